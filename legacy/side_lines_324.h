#ifndef SIDE_LINES_324_H
#define SIDE_LINES_324_H

#include <QString>
#include <QStringList>

class qv_model;
class tablemodel;

namespace control_324 {
class reader;
}

// The short lines that a parameter line of the 3.24 control file asks for
// with its Env, Use_Blk and Use_Dev places: one environmental line, one
// block line, two dev lines (standard error, autocorrelation). The model
// keeps them in a table of short lines under the names that the 3.30
// time-vary lines of the same parameter have, so that either layout finds
// them; the one block line of this layout stands for every block of its
// pattern.
class side_lines_324
{
public:
    enum kind { environment, block, devs };

    // True when the parameter line (as the model holds it) asks for lines
    // of the kind: its place holds a whole number above 0.
    static bool asks(const QStringList &base, kind which);

    // Reads the kind's lines of one parameter line into the table.
    static void read(control_324::reader &in, tablemodel *table, const QStringList &base,
                     const QString &base_name, kind which);
    // The kind's lines as written, each its values after blanks in the
    // file's order: the rows of the table by name, or lines fixed at no
    // effect where it has none.
    static QStringList written(const qv_model *model, const tablemodel *table,
                               const QStringList &base, const QString &base_name, kind which);

private:
    static QStringList names(const qv_model *model, const QStringList &base,
                             const QString &base_name, kind which);
};

#endif // SIDE_LINES_324_H
