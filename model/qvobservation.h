#ifndef QVOBSERVATION_H
#define QVOBSERVATION_H

#include <QStringList>
#include <QVector>

class QObject;
class tablemodel;
class table_row;

// A table of observations with a fixed set of leading columns; each value
// is held as the text the data file gave. The kinds below differ only in
// their labels (and a few owner-held values).
class qvObservation
{
public:
    // The parent is accepted for callers that name an owner; an observation
    // is not a Qt object and owns its table itself.
    explicit qvObservation(QObject *parent = nullptr);
    virtual ~qvObservation();
    qvObservation(const qvObservation &) = delete;
    qvObservation &operator=(const qvObservation &) = delete;

    void setNumObs(int n);
    int getNumObs();
    void setObservation(int i, const QStringList &values);
    void setObservation(int i, table_row values);
    void addObservation(const QStringList &values);
    void addObservation(table_row values);
    void addObservationText(const QString &text);
    QStringList getObservation(int i) const;
    QString getText() const;

    int getNumBins() const { return numBins; }
    int getNumBinColumns() const;
    // Size-at-age bins: F, M (two genders only), FS, MS per bin.
    void setNumBins(int n, int genders);
    // Composition bins: F, M (two genders only) per bin.
    void setNumCompBins(int n, int genders);
    void setNumMorphs(int morphs);

    QStringList getHeader() const { return header; }
    tablemodel *getTable() const { return table; }

    // Handed by the owners to the views of the editor pages.
    tablemodel *const table;

protected:
    // Used by the kinds' constructors: their own leading labels, and those
    // of them that hold whole numbers (years, seasons, fleets).
    void setLeadingLabels(const QStringList &labels, const QVector<int> &whole);

private:
    void applyLabels(const QStringList &labels);

    int numBins = 0;
    int numObs = 0;
    QStringList header;
};

class mbwtObservation : public qvObservation
{
public:
    mbwtObservation();
};

class saaObservation : public qvObservation
{
public:
    saaObservation();
};

class recapObservation : public qvObservation
{
public:
    recapObservation();
};

class environObservation : public qvObservation
{
public:
    environObservation();
    int numVars = 0;
};

class tagObservation : public qvObservation
{
public:
    tagObservation();
    int latency = 0;
    int maxPeriods = 0;
};

class recdevObservation : public qvObservation
{
public:
    recdevObservation();
};

class lenObservation : public qvObservation
{
public:
    lenObservation();
};

class ageObservation : public qvObservation
{
public:
    ageObservation();
};

class morphObservation : public qvObservation
{
public:
    morphObservation();
};

class genObservation : public qvObservation
{
public:
    genObservation();
};

#endif // QVOBSERVATION_H
