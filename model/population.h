#ifndef POPULATION_H
#define POPULATION_H

#include "model_changes.h"

#include <QObject>
#include <QString>
#include <QStringList>

class parametermodel;
class qv_fecundity;
class qv_file;
class qv_growth;
class qv_mortality;
class qv_movement;
class spawn_recruit;
class tablemodel;

// The biology of the modelled stock: owns the growth, recruitment,
// movement, fecundity and fishing-mortality settings and keeps the
// seasonal effects on biology parameters. The pages and the control file
// connect to the slots by name, so their names and argument types must
// not change.
//
// The seasonal parameter table holds one group of rows per set flag, in
// flag order, and one row per season in each group, labelled by its flag
// and season; the control-file writer prints exactly these rows.
class population : public QObject
{
    Q_OBJECT

public:
    explicit population(QObject *parent = nullptr);
    ~population() override;

    void reset();

public slots:
    void setStartYear(int year);
    void setTotalYears(int years);
    void setNumAges(int ages);
    void set_gender(int value);
    int gender() const { return genders; }
    void set_mean_bwt_df(int df);
    int mean_bwt_df() const { return mean_bwt_dof; }
    void set_mean_body_wt_count(int count);
    // The table's row count, not the stored count.
    int mean_bwt_count() const;
    void setMeanBwt(int index, QStringList values);
    QStringList getMeanBwt(int index) const;
    // Reads the ten flags; only the value 1 sets a flag. The table is not
    // touched: the reader calls setNumSeasParams afterwards.
    void readSeasonalEffects(qv_file *file);
    // The ten flags as 0 or 1, separated by single blanks.
    QString writeSeasonalEffects() const;
    float get_frac_female() const { return frac_female; }
    void set_frac_female(float value);

    spawn_recruit *SR() const { return sr; }
    qv_movement *Move() const { return move; }
    qv_fecundity *Fec() const { return fec; }
    qv_growth *Grow() const { return grow; }
    qv_mortality *M() const { return mort; }

    QStringList getFractionFemale() const { return frac_female_list; }
    void setFractionFemale(QStringList list);

    bool getFemwtlen1() const { return flags[FemWtLen1]; }
    bool getFemwtlen2() const { return flags[FemWtLen2]; }
    bool getMat1() const { return flags[Maturity1]; }
    bool getMat2() const { return flags[Maturity2]; }
    bool getFec1() const { return flags[Fecundity1]; }
    bool getFec2() const { return flags[Fecundity2]; }
    bool getMalewtlen1() const { return flags[MaleWtLen1]; }
    bool getMalewtlen2() const { return flags[MaleWtLen2]; }
    bool getL1() const { return flags[L1]; }
    bool getK() const { return flags[K]; }

    // Store a flag only; the table is rebuilt by setNumSeasParams.
    void setFemwtlen1(bool flag) { flags[FemWtLen1] = flag; }
    void setFemwtlen2(bool flag) { flags[FemWtLen2] = flag; }
    void setMat1(bool flag) { flags[Maturity1] = flag; }
    void setMat2(bool flag) { flags[Maturity2] = flag; }
    void setFec1(bool flag) { flags[Fecundity1] = flag; }
    void setFec2(bool flag) { flags[Fecundity2] = flag; }
    void setMalewtlen1(bool flag) { flags[MaleWtLen1] = flag; }
    void setMalewtlen2(bool flag) { flags[MaleWtLen2] = flag; }
    void setL1(bool flag) { flags[L1] = flag; }
    void setK(bool flag) { flags[K] = flag; }

    // Store a flag and insert or remove its group of rows.
    void changeFemWtLn1(bool flag) { changeFlag(FemWtLen1, flag); model_changes::note(); }
    void changeFemWtLn2(bool flag) { changeFlag(FemWtLen2, flag); model_changes::note(); }
    void changeMaturity1(bool flag) { changeFlag(Maturity1, flag); model_changes::note(); }
    void changeMaturity2(bool flag) { changeFlag(Maturity2, flag); model_changes::note(); }
    void changeFecundity1(bool flag) { changeFlag(Fecundity1, flag); model_changes::note(); }
    void changeFecundity2(bool flag) { changeFlag(Fecundity2, flag); model_changes::note(); }
    void changeMaleWtLn1(bool flag) { changeFlag(MaleWtLen1, flag); model_changes::note(); }
    void changeMaleWtLn2(bool flag) { changeFlag(MaleWtLen2, flag); model_changes::note(); }
    void changeL1(bool flag) { changeFlag(L1, flag); model_changes::note(); }
    void changeK(bool flag) { changeFlag(K, flag); model_changes::note(); }

    // Counts outside 1 to 12 become 1; every group keeps its first seasons.
    void setNumSeas(int seasons);
    int getNumSeas() const { return num_seasons; }
    void setNumSeasParams();
    int getNumSeasParams() const;
    void addSeasParam(QStringList values);
    void setSeasParam(int index, QStringList values);
    QStringList getSeasParam(int index) const;
    parametermodel *getSeasonalParams() const { return seas_params; }
    void insertSeasParams(int num);
    void removeSeasParams(int num);

private:
    Q_DISABLE_COPY(population)

    enum Flag {
        FemWtLen1, FemWtLen2, Maturity1, Maturity2, Fecundity1, Fecundity2,
        MaleWtLen1, MaleWtLen2, L1, K, NumFlags
    };

    void changeFlag(int flag, bool value);
    int setFlagsBefore(int flag) const;
    int numSetFlags() const;
    QString rowLabel(int flag, int season) const;
    void labelGroupRow(int row);

    tablemodel *mean_bwt;
    spawn_recruit *sr;
    qv_movement *move;
    qv_fecundity *fec;
    qv_growth *grow;
    qv_mortality *mort;
    float frac_female = 0.5f;
    QStringList frac_female_list;
    int genders = 1;
    int mean_bwt_dof = 1;
    int mean_bwt_obs = 1;
    bool flags[NumFlags] = {};
    int total_years = 0;
    int num_seasons = 1;
    int start_year = 0;
    int num_ages = 0;
    parametermodel *seas_params;
};

#endif // POPULATION_H
