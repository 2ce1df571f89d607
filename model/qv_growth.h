#ifndef QV_GROWTH_H
#define QV_GROWTH_H

#include <QList>
#include <QStringList>

class growth_pattern;
class tablemodel;
class parametermodel;

// Growth, natural-mortality and maturity settings of the population, with
// its list of growth patterns. Owned by the population for its whole life.
class qv_growth
{
public:
    qv_growth();
    ~qv_growth();
    void reset();

    int getNumGrowthPatterns() const;
    // Appends default patterns or deletes them from the end; n <= 0 empties.
    void setNumGrowthPatterns(int n);
    // Null for an index outside the list.
    growth_pattern *getPattern(int index) const;

    int getNumMorphs() const;
    // Rounds to 1, 3 or 5 platoons and puts in the default distribution.
    void setNumMorphs(int n);
    float getMorphStdevRatio() const;
    void setMorphStdevRatio(float ratio);
    // 0 for an index outside the distribution.
    float getMorphDist(int index) const;
    // Widens the distribution to index + 1 columns when needed; a negative
    // index does nothing.
    void setMorphDist(int index, float value);
    QStringList getMorphDistRow() const;
    void setMorphDistRow(const QStringList &values);
    // The default distribution for the current number of platoons.
    void setDefaultMorphDist();
    // Scales the platoon shares to sum to 1. A sum of 0 (or not finite)
    // cannot be scaled: the default distribution is put back and the answer
    // is false, so that the reader can say so.
    bool normalizeMorphDist();

    int getNumAges() const;
    void setNumAges(int ages);

    int getNatMortType() const;
    // Stores the type and, for 0 to 4, sizes every pattern's tables for it.
    void setNatMortType(int type);
    int getNumNatMortBreakpoints() const;
    void setNumNatMortBreakpoints(int n);
    QStringList getNatMortBreakpoints() const;
    void setNatMortBreakpoints(const QStringList &ages);

    // Older layout: one row per pattern for females, then the male rows.
    void setNatMortAgeRows(int n);
    void setNatMortAges(const QStringList &lines);
    // The first cell of every row, one string per row.
    QStringList getNatMortAges() const;

    int getGrowthModel() const;
    void setGrowthModel(int model);
    float getAmin() const;
    void setAmin(float age);
    float getAmax() const;
    void setAmax(float age);
    float getExpDecay() const;
    void setExpDecay(float decay);
    float getSDadd() const;
    void setSDadd(float sd);
    int getCVmethod() const;
    void setCVmethod(int method);

    int getMaturityOpt() const;
    void setMaturityOpt(int option);
    float getFirstMatureAge() const;
    void setFirstMatureAge(float age);

    void setWtLenParam(int row, const QStringList &values);
    void setWtLenTimeVaryParam(int row, const QStringList &values);
    // Weight-length lines with a dev, environment or block link.
    int getNumDevParams() const;
    int getNumEnvLinkParams() const;
    int getNumBlockParams() const;

    int getParamOffsetApproach() const;
    void setParamOffsetApproach(int approach);
    int getAdjustMethod() const;
    void setAdjustMethod(int method);
    int getMGparmDevPhase() const;
    void setMGparmDevPhase(int phase);
    int getCustomEnvSetup() const;
    void setCustomEnvSetup(int setup);
    int getCustomBlockSetup() const;
    void setCustomBlockSetup(int setup);

    int getTimeVaryMethod() const;
    void setTimeVaryMethod(int method);
    int getTimeVaryRead() const;
    void setTimeVaryRead(int flag);

    // Read and written directly by the control-file code and the pages.
    int lorenzen_ref_age = 0;
    float k_age_min = 5.0f;
    float k_age_max = 7.0f;

    // One row labelled "Age(real) at M Breakpoints", a column per breakpoint.
    tablemodel *const natmort_breakpoints;
    // Older layout: age-specific natural mortality, "F_GP%1" then "M_GP%1" rows.
    tablemodel *const natmort_ages;
    // One row: the age or length vector of maturity options 3, 4 and 6.
    tablemodel *const maturity_vector;
    // Female weight-length 1 and 2 in rows 0 and 1, male in rows 2 and 3.
    parametermodel *const wtlen_params;
    parametermodel *const wtlen_timevary;
    // One row: the platoon shares as texts.
    tablemodel *const morph_dist;
    // One full line.
    parametermodel *const cohort_dev;
    // Older layout.
    parametermodel *const env_link_params;
    parametermodel *const block_params;

private:
    qv_growth(const qv_growth &) = delete;
    qv_growth &operator=(const qv_growth &) = delete;

    void sizeNatMortTables();
    void labelNatMortAgeRows();

    QList<growth_pattern *> patterns;
    int num_morphs = 1;
    float morph_sd_ratio = 1.0f;
    int num_ages = 0;
    int natmort_type = 0;
    int num_breakpoints = 0;
    int growth_model = 1;
    float age_l1 = 1.66f;
    float age_l2 = 25.0f;
    float exp_decay = 0.2f;
    float sd_add = 0.0f;
    int cv_method = 0;
    int maturity_opt = 2;
    float first_mature_age = 1.0f;
    int param_offset_approach = 1;
    int adjust_method = 1;
    int mg_dev_phase = 0;
    int custom_env_setup = -1;
    int custom_block_setup = -1;
    int timevary_method = 1;
    int timevary_read = 0;
};

#endif // QV_GROWTH_H
