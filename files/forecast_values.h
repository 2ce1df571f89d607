#ifndef FORECAST_VALUES_H
#define FORECAST_VALUES_H

#include <QList>
#include <QString>

#include <array>
#include <climits>
#include <functional>

class model_reader;
class model_writer;
class qv_forecast;

// The value lines of the forecast file, which the 3.30 and the 3.24 layouts
// hold in the same order, each under its own label and comment, and the
// year-code and relative-F lines they read and write alike. Each layout
// gives its texts; what a line holds is bound here once.

// One line's texts in a layout: the reader's label (the end-of-file box and
// the messages) and the writer's comment.
struct value_texts {
    const char *label;
    const char *comment;
};

// One value line: its texts, the value as written and how the text read
// goes into the forecast.
struct forecast_value {
    QString label;
    QString comment;
    std::function<QString(const qv_forecast &)> text;
    std::function<void(qv_forecast &, const QString &)> take;
    int max = 0;     // above 0: a larger whole number stops the read
    // A number below it is warned about: the setter takes another.
    int min = INT_MIN;
    // A whole number: one beyond an int stops the read, and one the setter
    // replaces is warned about.
    bool whole = false;
};

forecast_value int_value(const value_texts &texts, int (qv_forecast::*get)() const,
                         void (qv_forecast::*set)(int));
forecast_value real_value(const value_texts &texts, float (qv_forecast::*get)() const,
                          void (qv_forecast::*set)(double));

// Benchmarks type, MSY method, SPR target, biomass target.
QList<forecast_value> benchmark_values(const std::array<value_texts, 4> &texts);
// The relative-F basis of the benchmarks.
forecast_value benchmark_rel_f_value(const value_texts &texts);
// Forecast type, number of forecast years, F scalar.
QList<forecast_value> forecast_values(const std::array<value_texts, 3> &texts);
// Control rule method, its upper and lower limit and buffer, the number of
// loops, the loop with recruitment, loop controls 3 to 5, the first year
// of caps and allocations, the sd of log(catch/target), the rebuilder
// switch, its first and current year, and the fleet relative-F choice.
QList<forecast_value> control_values(const std::array<value_texts, 15> &texts);
// The basis of catch tuning, caps and allocations.
forecast_value tuning_basis_value(const value_texts &texts);
// The basis of the fixed catches.
forecast_value input_catch_basis_value(const value_texts &texts);

// Reads the values into the forecast. A value that is no finite number, or
// a whole number beyond its line's max, stops the read; the limit message
// shows the value `quoted` short as messages quote it, or else whole. A
// whole number the setter replaces (one below its line's min, a catch basis
// the model does not take) is named in a warning with the value taken.
void read_values(model_reader &in, qv_forecast &fc, const QList<forecast_value> &values,
                 bool quoted);
// Writes each value, then its comment: padded to `width` with "# " before
// the comment, or with `width` 0 one blank and the comment as given.
void write_values(model_writer &out, const qv_forecast &fc, const QList<forecast_value> &values,
                  int width);

// A line of year codes: the benchmark or the forecast years.
struct year_codes {
    int count;
    const char *label;
    int (qv_forecast::*get)(int) const;
    void (qv_forecast::*set)(int, int);
};

year_codes benchmark_year_codes(int count);
year_codes forecast_year_codes(int count);

void read_year_codes(model_reader &in, qv_forecast &fc, const year_codes &years);
// The codes as stored, then a comment with the years they stand for.
void write_year_codes(model_writer &out, const qv_forecast &fc, const year_codes &years);

// The season-by-fleet relative F, read only when the fleet relative-F
// choice is 2: one value per season and fleet of the model's list.
void read_relative_f(model_reader &in, qv_forecast &fc);

#endif // FORECAST_VALUES_H
