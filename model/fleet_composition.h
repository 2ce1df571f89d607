#ifndef FLEET_COMPOSITION_H
#define FLEET_COMPOSITION_H

#include <QObject>
#include <QString>
#include <QStringList>

class tablemodel;
class table_row;

// One kind of a fleet's composition observations: the fleet's options for
// that kind and a table whose first columns are the kind's fixed labels and
// whose remaining columns are its bins (females, then males with two
// genders). The options are read and written directly by the data-file
// readers, writers and the Fleets page.
class fleet_composition : public QObject
{
    Q_OBJECT

public:
    explicit fleet_composition(QObject *parent = nullptr);
    ~fleet_composition() override;

    // Writes the row, growing the table when the row lies past its end;
    // a negative row changes nothing.
    void setObservation(int row, const QStringList &values);
    void setObservation(int row, table_row values);
    // The fixed columns plus bins times genders; the labels stay as they are.
    void setNumberBins(int bins, int genders);

    float minTailComp;
    float addToData;
    int combineGen;
    int compressBins;
    int compError;
    int compErrorParm;
    tablemodel *obsModel;
    QStringList header;

protected:
    fleet_composition(const QStringList &fixedLabels, QObject *parent);
    // The fixed labels followed by these; column count first, then labels.
    void setBinColumns(const QStringList &binLabels);
    void setGenderBins(int bins, int genders);
};

class fleet_comp_length : public fleet_composition
{
    Q_OBJECT

public:
    explicit fleet_comp_length(QObject *parent = nullptr);
    ~fleet_comp_length() override;

    void setNumberBins(int bins, int genders);
};

class fleet_comp_age : public fleet_composition
{
    Q_OBJECT

public:
    explicit fleet_comp_age(QObject *parent = nullptr);
    ~fleet_comp_age() override;

    void setNumberBins(int bins, int genders);

    // Age-error definitions: rows 2i ("mean i+1") and 2i+1 ("stdv i+1").
    void setNumberErrorDefs(int count);
    // A definition index outside the definitions writes nothing and
    // reads an empty row.
    void setErrorDefMean(int index, const QStringList &values);
    void setErrorDefStdv(int index, const QStringList &values);
    QStringList getErrorDefMean(int index) const;
    QStringList getErrorDefStdv(int index) const;
    // True when some definition's stdv row starts with a negative value.
    bool useParameters();
    // Columns "Age0" to "Age<ages>".
    void setNumberAges(int ages);

    tablemodel *errorModel;
    int numErrorDefs;
    bool useParams;

private:
    bool hasErrorDef(int index) const;
    void setErrorDefRow(int row, const QStringList &values, const QString &label);
};

class fleet_comp_morph : public fleet_composition
{
    Q_OBJECT

public:
    explicit fleet_comp_morph(QObject *parent = nullptr);
    ~fleet_comp_morph() override;

    void setNumberMorphs(int morphs);
};

class fleet_comp_general : public fleet_composition
{
    Q_OBJECT

public:
    explicit fleet_comp_general(QObject *parent = nullptr);
    ~fleet_comp_general() override;

    void setNumberBins(int bins, int genders);
};

#endif // FLEET_COMPOSITION_H
