#ifndef BIOLOGY_LINES_324_H
#define BIOLOGY_LINES_324_H

#include <QList>
#include <QString>

class qv_model;
class tablemodel;

// One full parameter line of the biology block of the 3.24 control file.
struct biology_line_324
{
    tablemodel *table = nullptr;    // the table holding it
    int row = 0;                    // its row there
    QString name;                   // the row's name, as the 3.30 layout names it
    QString comment;                // the name the 3.24 file gives it
    // The table of its time-vary lines, or null for a parameter that keeps
    // them in the biology's own tables of this layout.
    tablemodel *timevary = nullptr;
    int pattern = -1;               // its growth pattern from 0, -1 for none
    bool mg_dev = false;            // may ask for MG dev lines

    // The MG dev lines, and the MG dev phase after them, are in the file
    // for the lines of devs of kind 2 only.
    bool asks_mg_devs() const;
};

// The biology parameter lines of the 3.24 control file in file order, as
// the model's settings ask for them: natural mortality, growth and CV of
// every growth pattern (female, then male), weight-length, maturity and
// fecundity, hermaphroditism, recruitment distribution and its
// interaction, the cohort growth deviation, movement and age keys. Reader
// and writer both follow it, so a line the model lacks is written with
// values where the reader will look for one.
class biology_lines_324
{
public:
    explicit biology_lines_324(const qv_model *model);

    const QList<biology_line_324> &lines() const { return m_lines; }
    // The tables the reader empties before it fills them.
    const QList<tablemodel *> &cleared() const { return m_cleared; }

private:
    enum gender { female, male };

    void add_pattern(int gp, gender g);
    void add_table(tablemodel *table, tablemodel *timevary, int first_row, int gp,
                   const QStringList &names, const QStringList &comments);
    void add_model_wide();
    void add_recruitment_distribution();
    void add_movement();
    void add_age_keys();
    int natmort_lines() const;

    const qv_model *m_model;
    QList<biology_line_324> m_lines;
    QList<tablemodel *> m_cleared;
};

#endif // BIOLOGY_LINES_324_H
