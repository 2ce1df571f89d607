#ifndef GROWTH_PATTERN_H
#define GROWTH_PATTERN_H

#include <QList>
#include <QString>
#include <QStringList>

struct growth_morph;
class tablemodel;
class parametermodel;

// The parameter tables of one growth pattern and its platoon records.
// The tables are owned and read or written in place by the control-file
// code and the Populations page.
class growth_pattern
{
public:
    growth_pattern();
    // A copy takes the source's platoon records (deep copies); its parameter
    // tables are its own, as a new pattern's.
    growth_pattern(const growth_pattern &other);
    growth_pattern &operator=(const growth_pattern &other);
    ~growth_pattern();

    int getNumMorphs() const;
    // Appends or deletes records at the end; a negative count gives none.
    void setNumMorphs(int n);
    void resetMorphs();
    // Null for an index outside the records.
    growth_morph *getMorph(int index) const;
    // Takes ownership of morph and deletes the record it replaces; false
    // (ownership stays with the caller) for an index outside the records.
    bool setMorph(int index, growth_morph *morph);

    void setNatMParam(int row, const QStringList &values);
    void setGrowthParam(int row, const QStringList &values);
    void setCVParam(int row, const QStringList &values);
    void setNatMDevParam(int row, const QStringList &values);
    void setNatMTimeVaryParam(int row, const QStringList &values);
    void setGrowthTimeVaryParam(int row, const QStringList &values);
    void setCVTimeVaryParam(int row, const QStringList &values);
    void setTimeVaryParam(int row, const QStringList &values);
    void setTimeVaryParamHeader(int row, const QString &label);
    void addGrowthParam(const QStringList &values);

    // One full line labelled "FracFemale".
    parametermodel *const frac_female;
    // Older layout: the dev lines of natural mortality, growth and CV (7 columns).
    parametermodel *const natmort_dev_params;
    // Full lines in file order: L at the age for L1, at the age for L2, K, ...
    parametermodel *const growth_params;
    parametermodel *const growth_timevary;
    // CV of the young, CV of the old.
    parametermodel *const cv_params;
    parametermodel *const cv_timevary;
    // 2 rows for natural-mortality types 0 and 2, 2 x breakpoints for type 1.
    parametermodel *const natmort_params;
    parametermodel *const natmort_timevary;
    // Age-specific natural mortality: row 0 female, row 1 male, one column per age.
    tablemodel *const age_natmort;
    // Short lines with a row label each (7 columns).
    parametermodel *const timevary_params;

private:
    void copyMorphs(const growth_pattern &other);
    void clearMorphs();

    QList<growth_morph *> morphs;
};

#endif // GROWTH_PATTERN_H
