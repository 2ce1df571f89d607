#ifndef LEGACY_WRITER_H
#define LEGACY_WRITER_H

#include "legacy_fleets.h"
#include "model_writer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Fleet;
class tablemodel;

namespace legacy {

// One observation row as a line of the 3.24 layout, with its fleet.
struct legacy_row {
    QStringList values;
    const Fleet *fleet = nullptr;
};

// The writer of the 3.24 files: single values as "%1 #comment", lists as
// " %1" per value, the fleets in the layout's order and numbering, and the
// seasons the layout holds where the model keeps months.
class legacy_writer : public model_writer
{
public:
    legacy_writer(qv_file *file, qv_model *model);

    const legacy_fleets &fleets() const { return m_fleets; }

    // The line naming the editor and the kept "#C" comments; the layout has
    // no version line.
    void head();
    // " %1" per value, then the comment, which brings its own leading blank.
    void list_line(const QStringList &values, const QString &comment = QString());
    // The same, ended by a line feed before the line's CR LF.
    void list_line_lf(const QStringList &values);

    // The season a month of the model falls in, from 1 to the number of
    // seasons (an empty month counts as month 1); a negative month gives the
    // negative season.
    QString season_of(const QString &month) const;

    // The rows of one table of every written fleet, in the layout's order:
    // each row with a first value, fitted to `width` values, its month at
    // `month_column` turned into a season and its fleet at `fleet_column`
    // renumbered with the row's sign (-1: no such column). `table` may
    // answer null for a fleet whose rows are not written.
    QList<legacy_row> rows(const std::function<tablemodel *(const Fleet *)> &table, int width,
                           int month_column, int fleet_column) const;
    QStringList converted(const QStringList &cells, int width, int month_column,
                          int fleet_column, const Fleet *fleet) const;
    void write_rows(const QList<legacy_row> &written, bool line_feed, bool named = false);

private:
    legacy_fleets m_fleets;
};

} // namespace legacy

#endif // LEGACY_WRITER_H
