#ifndef COMPOSITIONAGE_H
#define COMPOSITIONAGE_H

#include "composition.h"

#include <QList>
#include <QStringList>

class parametermodel;

// Per-age values of one age-error definition.
class ageErrorDefinition
{
public:
    explicit ageErrorDefinition(int ages);

    void setNumAges(int ages);
    int getNumAges() const { return numAges; }

private:
    int numAges = 0;
    QList<float> means;
    QList<float> stdvs;
};

// The age composition: data bins, the size-at-age header, the age-error
// definitions (a mean and a stdv row each) and the age-key parameter lines.
class compositionAge : public composition
{
    Q_OBJECT

public:
    explicit compositionAge(QObject *parent = nullptr);
    ~compositionAge() override;

    void reset();

    // Data bins and the size-at-age observation header for them.
    void setNumberBins(int n);
    // One age-error column per age 0..n.
    void setNumberAges(int n);
    void setNumberErrorDefs(int n);
    int getNumberErrorDefs() const { return numErrorDefs; }

    void setErrorDefMean(int i, const QStringList &values);
    void setErrorDefStdv(int i, const QStringList &values);
    QStringList getErrorDefMean(int i) const;
    QStringList getErrorDefStdv(int i) const;

    tablemodel *getErrorModel() const { return errorModel; }
    tablemodel *getObsHeaderModel() const { return obsHeaderModel; }
    parametermodel *getParamModel() const { return paramModel; }

    // True when some definition's first stdv value is negative: the age-key
    // parameter lines are then read and written.
    bool useParameters();

private:
    void setErrorRow(int row, const QString &label, int definition, const QStringList &values);
    static int meanRow(int i);

    tablemodel *errorModel;
    tablemodel *obsHeaderModel;
    int numErrorDefs = 0;
    QList<ageErrorDefinition *> errorDefs;
    bool useParams = false;
    parametermodel *paramModel;
};

#endif // COMPOSITIONAGE_H
