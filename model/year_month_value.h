#ifndef YEAR_MONTH_VALUE_H
#define YEAR_MONTH_VALUE_H

#include "model_changes.h"

#include <QList>

// A real value at a year and a month; -1.0 until set.
class year_month_value
{
public:
    year_month_value() = default;
    year_month_value(int year, int month, double value);

    int getYear() const { return year; }
    int getMonth() const { return month; }
    double getValue() const { return value; }
    void setValue(double v) { value = v; model_changes::note(); }

    bool operator==(const year_month_value &other) const;
    bool operator!=(const year_month_value &other) const { return !(*this == other); }
    // By year, then month, then value.
    bool operator<(const year_month_value &other) const;
    bool operator>(const year_month_value &other) const { return other < *this; }

private:
    int year = 0;
    int month = 0;
    double value = -1.0;
};

// The first record of the list with that year and month; when there is
// none, a new record (year, month, -1.0) is appended and returned.
year_month_value *year_month_value_find(QList<year_month_value *> &list, int year, int month);

#endif // YEAR_MONTH_VALUE_H
