#ifndef LEGACY_READER_H
#define LEGACY_READER_H

#include "data_file_sections.h"

#include <QString>
#include <QStringList>

class Fleet;

namespace legacy {

// Years far beyond any real model; larger ones mean a damaged file.
using data_file::max_year;

// The reader of the 3.24 files: the data file's checks and fleets (a fleet
// number n names list index |n| - 1), and the seasons the layout holds
// where the model keeps months.
class legacy_reader : public data_file::data_reader
{
public:
    using data_reader::data_reader;

    // The list index of the fleet that the value at `column` of the row
    // names; a value that names no fleet of the model stops the read.
    int fleet_index(const QStringList &row, int column, const QString &list);

    // A season of the file, from 1 to the number of seasons, as the month
    // the model keeps: the month at the timing in the season of the fleet at
    // `index`, or the season's first month when that timing falls outside the
    // season. A negative season (a marker of the file) gives the negative
    // month. Any other value stops the read.
    QString month_of(const QString &season, int index, const QString &list);
    QString first_month_of(const QString &season, const QString &list);

    // Reads `width` values as one observation line holding a season at
    // `season_column` and a fleet at `fleet_column`: the season becomes its
    // month and the fleet is checked. Answers the fleet of the row.
    Fleet *observation(QStringList &row, int width, int season_column, int fleet_column,
                       const QString &list);

private:
    int season_number(const QString &season, const QString &list);
    float first_month(int season) const;
    QString signed_month(float month, const QString &season) const;
};

} // namespace legacy

#endif // LEGACY_READER_H
