/*
 * Ties each value line of the forecast file to a getter and a setter of the forecast, so that one
 * table of lines serves both reading and writing. The builder functions join a layout's texts to
 * these accessors, and the order of the returned list is the order of the lines in the file.
 * read_values checks a text, hands it to the setter and, for whole numbers, asks the getter what
 * was kept; write_values walks the same kind of list through the getters. Year codes and relative
 * F have their own loops, and relative F depends on the choice that the last of the control values
 * stores.
 */
#include "forecast_values.h"

#include "line_forms.h"
#include "model_reader.h"
#include "model_writer.h"
#include "qv_file.h"
#include "qv_forecast.h"
#include "qv_model.h"

namespace {

// A ceiling far beyond any real model; a larger number means a damaged file.
const int max_forecast_years = 1000;

QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

// The texts are copied into QStrings and the lambdas capture the member pointers by value, so the
// returned line does not depend on `texts` staying alive.
forecast_value int_value(const value_texts &texts, int (qv_forecast::*get)() const,
                         void (qv_forecast::*set)(int))
{
    forecast_value line{latin1(texts.label), latin1(texts.comment),
                        [get](const qv_forecast &fc) { return QString::number((fc.*get)()); },
                        [set](qv_forecast &fc, const QString &value) { (fc.*set)(value.toInt()); }};
    // Turns on the int range check and the comparison after the setter in read_values.
    line.whole = true;
    return line;
}

// `whole` stays false here, so a real that its setter changes is stored without a warning. The
// text is parsed as a float before it is widened for the setter, so digits beyond float precision
// are dropped.
forecast_value real_value(const value_texts &texts, float (qv_forecast::*get)() const,
                          void (qv_forecast::*set)(double))
{
    return {latin1(texts.label), latin1(texts.comment),
            [get](const qv_forecast &fc) { return real_text(double((fc.*get)())); },
            [set](qv_forecast &fc, const QString &value) { (fc.*set)(value.toFloat()); }};
}

// Position alone binds a text to its accessors: reordering the entries here changes which file
// line feeds which setting, so the order must stay that of the file.
QList<forecast_value> benchmark_values(const std::array<value_texts, 4> &texts)
{
    return {
        int_value(texts[0], &qv_forecast::get_benchmarks, &qv_forecast::set_benchmarks),
        int_value(texts[1], &qv_forecast::get_MSY, &qv_forecast::set_MSY),
        real_value(texts[2], &qv_forecast::get_spr_target, &qv_forecast::set_spr_target),
        real_value(texts[3], &qv_forecast::get_biomass_target, &qv_forecast::set_biomass_target),
    };
}

forecast_value benchmark_rel_f_value(const value_texts &texts)
{
    return int_value(texts, &qv_forecast::get_benchmark_rel_f, &qv_forecast::set_benchmark_rel_f);
}

QList<forecast_value> forecast_values(const std::array<value_texts, 3> &texts)
{
    forecast_value years = int_value(texts[1], &qv_forecast::get_num_forecast_years,
                                     &qv_forecast::set_num_forecast_years);
    // 1000 years pass and 1001 stop the read. The lower bound works differently: it only chooses
    // the wording of the warning, and the setter decides what is stored.
    years.max = max_forecast_years;
    years.min = 1;
    return {
        int_value(texts[0], &qv_forecast::get_forecast, &qv_forecast::set_forecast),
        years,
        real_value(texts[2], &qv_forecast::get_f_scalar, &qv_forecast::set_f_scalar),
    };
}

QList<forecast_value> control_values(const std::array<value_texts, 15> &texts)
{
    // Only 1 switches it on. A 2 is stored as false and reads back as 0, so the warning says that
    // 2 is read as 0.
    forecast_value rebuilder{
        latin1(texts[11].label), latin1(texts[11].comment),
        [](const qv_forecast &fc) { return QString::number(fc.get_do_rebuilder() ? 1 : 0); },
        [](qv_forecast &fc, const QString &value) { fc.set_do_rebuilder(value.toInt() == 1); }};
    rebuilder.whole = true;
    return {
        int_value(texts[0], &qv_forecast::get_cr_method, &qv_forecast::set_cr_method),
        real_value(texts[1], &qv_forecast::get_cr_biomass_const_f,
                   &qv_forecast::set_cr_biomass_const_f),
        real_value(texts[2], &qv_forecast::get_cr_biomass_no_f, &qv_forecast::set_cr_biomass_no_f),
        real_value(texts[3], &qv_forecast::get_cr_target, &qv_forecast::set_cr_target),
        int_value(texts[4], &qv_forecast::get_num_forecast_loops,
                  &qv_forecast::set_num_forecast_loops),
        int_value(texts[5], &qv_forecast::get_forecast_loop_recruitment,
                  &qv_forecast::set_forecast_loop_recruitment),
        int_value(texts[6], &qv_forecast::get_forecast_loop_ctl3,
                  &qv_forecast::set_forecast_loop_ctl3),
        int_value(texts[7], &qv_forecast::get_forecast_loop_ctl4,
                  &qv_forecast::set_forecast_loop_ctl4),
        int_value(texts[8], &qv_forecast::get_forecast_loop_ctl5,
                  &qv_forecast::set_forecast_loop_ctl5),
        int_value(texts[9], &qv_forecast::get_caps_alloc_st_year,
                  &qv_forecast::set_caps_alloc_st_year),
        real_value(texts[10], &qv_forecast::get_log_catch_std_dev,
                   &qv_forecast::set_log_catch_std_dev),
        rebuilder,
        int_value(texts[12], &qv_forecast::get_rebuilder_first_year,
                  &qv_forecast::set_rebuilder_first_year),
        int_value(texts[13], &qv_forecast::get_rebuilder_curr_year,
                  &qv_forecast::set_rebuilder_curr_year),
        int_value(texts[14], &qv_forecast::get_fleet_rel_f, &qv_forecast::set_fleet_rel_f),
    };
}

forecast_value tuning_basis_value(const value_texts &texts)
{
    return int_value(texts, &qv_forecast::get_catch_tuning_basis,
                     &qv_forecast::set_catch_tuning_basis);
}

forecast_value input_catch_basis_value(const value_texts &texts)
{
    // The setter takes its basis by reference.
    forecast_value line{latin1(texts.label), latin1(texts.comment),
                        [](const qv_forecast &fc) { return QString::number(fc.get_input_catch_basis()); },
                        [](qv_forecast &fc, const QString &value) {
                            // The reference needs a named variable to bind to. What the setter may
                            // do to `basis` is not used; read_values learns the stored basis from
                            // the getter.
                            int basis = value.toInt();
                            fc.set_input_catch_basis(basis);
                        }};
    // Set by hand because this line does not go through int_value; without it a replaced basis
    // would bring no warning.
    line.whole = true;
    return line;
}

namespace {

// The setters of some values take another than the one read (a word reads
// as 0): the file's is named, with the one the model holds now.
void warn_if_replaced(model_reader &in, const forecast_value &line, const QString &value,
                      const QString &taken, bool quoted)
{
    const int number = value.toInt();
    // Compared as numbers, not as texts, so "05" stored as 5 counts as unchanged.
    if (number == taken.toInt())
        return;
    const QString shown = quoted ? quoted_value(value) : value;
    // A line without its own `min` has INT_MIN here, which no int is below, so it always gets the
    // second message.
    if (number < line.min) {
        in.warn(QStringLiteral("The %1 is %2, below %3; it is read as %4.")
                    .arg(line.label, shown, QString::number(line.min), taken));
    } else {
        in.warn(QStringLiteral("The %1 is %2, which the model does not take; it is read as %3.")
                    .arg(line.label, shown, taken));
    }
}

} // namespace

void read_values(model_reader &in, qv_forecast &fc, const QList<forecast_value> &values,
                 bool quoted)
{
    for (const forecast_value &line : values) {
        const QString value = in.text(line.label);
        // Every value line holds a number: "nan" or "inf" stops the read.
        in.real_of(value, line.label);
        // The limit is tested in 64 bits and ahead of the int check, so 3000000000 forecast years
        // are reported against the limit of 1000. A text that is no 64-bit whole number leaves
        // `ok` false and goes on to integer_of. A `max` of 0 means no limit.
        if (line.max > 0) {
            bool ok = false;
            const qint64 number = value.toLongLong(&ok);
            if (ok && number > line.max)
                in.stop(QStringLiteral("The %1 is %2, beyond the limit of %3.")
                            .arg(line.label, quoted ? quoted_value(value) : value)
                            .arg(line.max));
        }
        if (line.whole)
            in.integer_of(value, line.label);
        // Storing comes before the comparison: line.text(fc) then returns what the setter kept, so
        // its rules need not be repeated here.
        line.take(fc, value);
        if (line.whole)
            warn_if_replaced(in, line, value, line.text(fc), quoted);
    }
}

void write_values(model_writer &out, const qv_forecast &fc, const QList<forecast_value> &values,
                  int width)
{
    for (const forecast_value &line : values) {
        if (width > 0)
            out.padded_value(line.text(fc), width, line.comment);
        else
            out.value(line.text(fc), line.comment);
    }
}

year_codes benchmark_year_codes(int count)
{
    // The label is kept as a bare pointer, which holds because a string literal lives as long as
    // the program.
    return {count, "benchmark year", &qv_forecast::get_benchmark_year,
            &qv_forecast::set_benchmark_years};
}

year_codes forecast_year_codes(int count)
{
    return {count, "forecast year", &qv_forecast::get_forecast_year,
            &qv_forecast::set_forecast_year};
}

void read_year_codes(model_reader &in, qv_forecast &fc, const year_codes &years)
{
    const QString label = latin1(years.label);
    // Codes are stored as read, by position from 0; they are turned into years only when written.
    // A count of 0 reads nothing.
    for (int i = 0; i < years.count; ++i)
        (fc.*years.set)(i, in.integer(label));
}

void write_year_codes(model_writer &out, const qv_forecast &fc, const year_codes &years)
{
    // One pass builds both lines, so each year stands at the same position as its code. Codes 0
    // and -10 give " 0 -10", with a leading blank. The years come from the writer's model, the
    // codes from `fc`.
    QString codes, processed = QStringLiteral("# ");
    for (int i = 0; i < years.count; ++i) {
        const int code = (fc.*years.get)(i);
        codes += QStringLiteral(" %1").arg(code);
        processed += QStringLiteral(" %1").arg(out.model()->refyearvalue(code));
    }
    out.line(codes);
    out.line(processed + QStringLiteral(" # after processing "));
}

void read_relative_f(model_reader &in, qv_forecast &fc)
{
    // The control values must be read first, since they set this choice. For any other choice
    // nothing is taken from the file, and the next read starts at the same place.
    if (fc.get_fleet_rel_f() != 2)
        return;
    // Seasons are the outer loop: with 2 seasons and 3 fleets six values are read, and the fourth
    // goes to season index 1, fleet index 0. Both counts must be known by now, as they decide how
    // many values are consumed.
    for (int s = 0; s < fc.get_num_seasons(); ++s) {
        for (int f = 0; f < in.model()->get_num_fleets(); ++f)
            fc.set_seas_fleet_rel_f(s, f, in.real(QStringLiteral("relative F")));
    }
}
