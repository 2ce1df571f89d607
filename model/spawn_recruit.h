#ifndef SPAWN_RECRUIT_H
#define SPAWN_RECRUIT_H

#include <QString>
#include <QStringList>

class tablemodel;
class parametermodel;
class recdevObservation;

// Spawner-recruitment settings: the SR function and its lines, the
// recruitment deviations with their bias-adjustment ramp, the settlement
// assignments and the recruitment-distribution lines. The control-file code
// and the Populations page read and write the public members directly.
class spawn_recruit
{
public:
    spawn_recruit();
    ~spawn_recruit();

    // Back to the defaults of a new object, tables emptied (between models).
    void reset();

    int getNumAssignments() const;
    void setNumAssignments(int n);
    tablemodel *getAssignmentTable() const;
    QStringList getAssignment(int row) const;
    void setAssignment(int row, const QStringList &values);

    bool getDoInteraction() const;
    void setDoInteraction(bool flag);
    void setDoInteraction(int flag);

    void setDistParam(int row, const QStringList &values);
    void setDistInteractParam(int row, const QStringList &values);
    void setCycleParam(int row, const QStringList &values);
    void setTimeVaryParam(int row, const QStringList &values);

    // The spawner-recruitment section of the 3.24 control file, from the SR
    // function to the specified recruitment deviations (the 3.24 control
    // reader reads it): its parameter lines by name, each as the file holds
    // it (seven places, the prior type before its sd). The lines are
    // separated by line feeds, without one at the end.
    QString writeSpawnRecruit() const;
    // The names of the 3.24 parameter lines of an SR function, in file order.
    static QStringList lineNames324(int function);

    // 2 Ricker, 3 Beverton-Holt, 4 SCAA, 5 hockey stick, 6 B-H flat top,
    // 7 survival-based, 8 Shepherd.
    int sr_function = 3;
    // 1: use steepness in the initial equilibrium recruitment.
    int init_eq_steepness = 0;
    // Older layout.
    float env_link = 0.0f;
    int env_target = 0;

    int do_recdev = 1;
    int recdev_start_yr = 1980;
    int recdev_end_yr = 2009;
    int recdev_phase = -3;
    bool advanced_opts = true;
    int recdev_early_start = 0;
    int recdev_early_phase = -4;
    int fcast_recr_phase = 0;
    float fcast_recr_lambda = 1.0f;
    int nobias_last_early_yr = 971;
    int fullbias_first_yr = 1931;
    int fullbias_last_yr = 2010;
    int nobias_first_recent_yr = 2011;
    float max_bias_adj = 0.0f;
    int rec_cycles = 0;
    int recdev_min = -5;
    int recdev_max = 5;
    int num_rec_devs = 0;

    // 1 as in the older layout, 2 main effects, 3 each settlement entity, 4 none.
    int rec_dist_method = 2;
    // 1 global, 2 by area.
    int rec_dist_area = 1;

    // "GP", "seas", "area", "Settle_age"; one row per settlement assignment.
    tablemodel *const assignments;
    QStringList assignment_header;
    // Full lines of the SR function (five at first).
    parametermodel *const sr_params;
    // Output of the older-layout writer.
    QString text_buffer;
    // One full line per cycle period.
    parametermodel *const cycle_params;
    // One (year, deviation) row per specified recruitment deviation.
    recdevObservation *const rec_devs;
    parametermodel *const dist_interact_params;
    // Full lines per growth pattern, area and settlement.
    parametermodel *const dist_params;
    parametermodel *const sr_timevary;

private:
    spawn_recruit(const spawn_recruit &) = delete;
    spawn_recruit &operator=(const spawn_recruit &) = delete;

    bool do_interaction = false;
};

#endif // SPAWN_RECRUIT_H
