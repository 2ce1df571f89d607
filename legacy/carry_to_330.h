#ifndef CARRY_TO_330_H
#define CARRY_TO_330_H

#include <QString>
#include <QStringList>

class qv_model;
class tablemodel;

// Readies a model read in the 3.24 layout for the 3.30 writers: each value
// the 3.24 layout keeps in another place is moved to its 3.30 place, and
// each value the 3.30 layout cannot hold is named in a message (and, where
// the 3.30 file would otherwise declare lines it lacks, set to no effect).
//
//   the MG and selectivity dev phases   -> dev_PH of every line with devs,
//                                          where 3.24 keeps the dev sd
//   an SR environmental link on R0 or   -> env-var of that line and its
//   steepness                              _ENV_add short line
//   links of biology lines that have    -> 0, named
//   no time-vary lines in 3.30
//   time-vary lines the 3.24 file lacks -> named; written with defaults
//   what 3.30 has no place for          -> named: the SR link on the
//                                          recruitment devs, SR_R1_offset,
//                                          the initial F of a fleet without
//                                          equilibrium catch, the selectivity
//                                          dev adjust method
//   a fishery's catchability setup      -> carried, named (the 3.30 reader
//                                          notes it)
class carry_to_330
{
public:
    explicit carry_to_330(qv_model *model);

    // Runs every step once; answers one message per value named.
    QStringList carry();

private:
    // A full line that may vary in time, with the dev phase of its kind.
    struct varying_line
    {
        tablemodel *table;
        int row;
        QString name;
        tablemodel *timevary;
        QString phase;      // empty when the 3.24 file holds none
    };

    QList<varying_line> varying_lines() const;
    void drop_links_without_timevary();
    void dev_phase(const varying_line &line);
    void missing_timevary_lines(const varying_line &line);
    void spawn_recruit_link();
    void r1_offset();
    void initial_f();
    void selectivity_adjust_method();
    void fishery_setups();

    qv_model *m_model;
    QStringList m_messages;
};

#endif // CARRY_TO_330_H
