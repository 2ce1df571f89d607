/*
 * Orders and compares records of a year, a month and a value, and looks one up in a list by year
 * and month, adding it on a miss.
 */
#include "year_month_value.h"

year_month_value::year_month_value(int year, int month, double value)
    : year(year), month(month), value(value)
{
}

bool year_month_value::operator==(const year_month_value &other) const
{
    return year == other.year && month == other.month && value == other.value;
}

bool year_month_value::operator<(const year_month_value &other) const
{
    if (year != other.year)
        return year < other.year;
    if (month != other.month)
        return month < other.month;
    return value < other.value;
}

year_month_value *year_month_value_find(QList<year_month_value *> &list, int year, int month)
{
    for (year_month_value *record : list) {
        if (record && record->getYear() == year && record->getMonth() == month)
            return record;
    }
    // The list holds plain pointers and deletes nothing, so the new record outlives its removal
    // from the list.
    auto *record = new year_month_value(year, month, -1.0);
    list.append(record);
    return record;
}
