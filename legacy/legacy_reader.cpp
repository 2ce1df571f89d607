/*
 * Turns the fleet numbers and seasons of 3.24 rows into the list indices and months the model
 * keeps. Each conversion first checks the value against the model and stops the read on a bad one,
 * then works with its magnitude; a season's sign is put back last, on the month.
 */
#include "legacy_reader.h"

#include "line_forms.h"

#include "fleet.h"
#include "qv_model.h"
#include "season.h"

#include <cmath>

namespace legacy {

int legacy_reader::fleet_index(const QStringList &row, int column, const QString &list)
{
    fleet(row, column, list);
    // Both 3 and -3 give index 2.
    return int(qAbs(row.value(column).toLongLong())) - 1;
}

int legacy_reader::season_number(const QString &season, const QString &list)
{
    bool ok = false;
    const qint64 number = season.toLongLong(&ok);
    const int seasons = model()->get_num_seasons();
    if (!ok || number == 0 || number < -seasons || number > seasons) {
        stop(QStringLiteral("The season %1 of this %2 row is not a season of the model (1 to %3).")
                 .arg(season, list).arg(seasons));
    }
    return int(qAbs(number));
}

QString legacy_reader::signed_month(float month, const QString &season) const
{
    return real_text(double(season.startsWith(QLatin1Char('-')) ? -month : month));
}

// Adds up the lengths of the earlier seasons: with seasons of 3, 3 and 6 months, season 3 starts
// at 1 + 3 + 3 = 7.
float legacy_reader::first_month(int season) const
{
    float month = 1;
    for (int s = 1; s < season; ++s)
        month += model()->getSeason(s)->getNumMonths();
    return month;
}

QString legacy_reader::first_month_of(const QString &season, const QString &list)
{
    return signed_month(first_month(season_number(season, list)), season);
}

QString legacy_reader::month_of(const QString &season, int index, const QString &list)
{
    const int number = season_number(season, list);
    const float first = first_month(number);
    float month = model()->getMonthBySeasonFleet(number, index);
    // A timing of 1 or more, or below 0, puts the month outside the season,
    // which would be written back as another season.
    if (!std::isfinite(month) || month < first
        || month >= first + model()->getSeason(number)->getNumMonths()
        || model()->getSeasonByMonth(month) != number)
        month = first;
    return signed_month(month, season);
}

Fleet *legacy_reader::observation(QStringList &row, int width, int season_column,
                                  int fleet_column, const QString &list)
{
    // Both columns must lie inside the row, because the season is replaced in place further down.
    if (width <= qMax(season_column, fleet_column))
        stop(QStringLiteral("The %1 rows hold too few values.").arg(list));
    row = values(width);
    // The fleet is resolved before the season, since the month depends on that fleet's timing.
    const int index = fleet_index(row, fleet_column, list);
    row[season_column] = month_of(row.at(season_column), index, list);
    return model()->getFleet(index);
}

} // namespace legacy
