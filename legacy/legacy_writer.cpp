/*
 * Lays out the model's tables as 3.24 lines. rows() walks the written fleets in file order and
 * passes each table row through converted(), which fits the width, turns the month into a season
 * and renumbers the fleet; write_rows() then puts the collected rows out in one of three line
 * styles.
 */
#include "legacy_writer.h"

#include "line_forms.h"
#include "qv_file.h"
#include "qv_version.h"

#include "fleet.h"
#include "qv_model.h"
#include "tablemodel.h"

#include <algorithm>
#include <cmath>

namespace legacy {

legacy_writer::legacy_writer(qv_file *file, qv_model *model)
    : model_writer(file, model), m_fleets(model)
{
}

void legacy_writer::head()
{
    add(write_file_header(file()));
    add(file()->write_comments());
}

void legacy_writer::list_line(const QStringList &values, const QString &comment)
{
    line(spaced(values) + comment);
}

void legacy_writer::list_line_lf(const QStringList &values)
{
    line(spaced(values) + QLatin1Char('\n'));
}

// With two seasons of six months, month -7.5 is looked up as 7.5, falls in season 2 and gives
// "-2".
QString legacy_writer::season_of(const QString &month) const
{
    float value = month.trimmed().isEmpty() ? 1.0f : month.toFloat();
    if (!std::isfinite(value))
        value = 1.0f;
    // Any month past the year's end falls in the last season.
    const float magnitude = std::min(std::fabs(value), 100.0f);
    // The upper bound is held at 1 or more, so the range stays valid even for a model without
    // seasons.
    const int seasons = model()->get_num_seasons();
    const int season = qBound(1, model()->getSeasonByMonth(magnitude), qMax(seasons, 1));
    return QString::number(value < 0 ? -season : season);
}

QStringList legacy_writer::converted(const QStringList &cells, int width, int month_column,
                                     int fleet_column, const Fleet *fleet) const
{
    // The month is taken from the unfitted cells, so a row too short to hold one counts as month
    // 1.
    QStringList values = fitted_row(cells, width);
    if (month_column >= 0 && month_column < width)
        values[month_column] = season_of(cells.value(month_column));
    if (fleet_column >= 0 && fleet_column < width) {
        // The cell supplies the sign alone; the number comes from the fleet itself, so a stale
        // "-5" for the file's fleet 2 is written as "-2".
        const bool excluded = values.at(fleet_column).startsWith(QLatin1Char('-'));
        const int number = m_fleets.number(fleet);
        values[fleet_column] = QString::number(excluded ? -number : number);
    }
    return values;
}

QList<legacy_row> legacy_writer::rows(const std::function<tablemodel *(const Fleet *)> &table,
                                      int width, int month_column, int fleet_column) const
{
    QList<legacy_row> written;
    for (const Fleet *fleet : m_fleets.fleets()) {
        const tablemodel *model = table(fleet);
        if (model == nullptr)
            continue;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QStringList cells = model->getRowData(r);
            // A row with a blank first cell counts as unfilled and is left out.
            if (cells.value(0).trimmed().isEmpty())
                continue;
            written.append({converted(cells, width, month_column, fleet_column, fleet), fleet});
        }
    }
    return written;
}

void legacy_writer::write_rows(const QList<legacy_row> &written, bool line_feed, bool named)
{
    // The fleet name wins over the line feed when both are asked for.
    for (const legacy_row &row : written) {
        if (named)
            list_line(row.values, QStringLiteral(" # ") + legacy_fleets::name(row.fleet));
        else if (line_feed)
            list_line_lf(row.values);
        else
            list_line(row.values);
    }
}

} // namespace legacy
