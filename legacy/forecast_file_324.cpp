/*
 * Reads and writes the 3.24 forecast file, moving values between its text and the model's forecast
 * object. Lines with a single value are described by lists that pair each value with its comment;
 * reader and writer walk the same lists, so the order of a list is the order in the file. Caps,
 * allocation groups and fixed catches have a function for each direction. Both entry points run
 * their steps in the same fixed sequence, and moving a step in one means moving it in the other.
 * Caps and groups are listed per fishery in the file but stored by fleet index, so both sides
 * translate between the two.
 */
#include "forecast_file_324.h"

#include "forecast_values.h"
#include "legacy_reader.h"
#include "legacy_writer.h"
#include "line_forms.h"
#include "qv_file.h"

#include "fleet.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "tablemodel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

using namespace legacy;

namespace {

// Stands in the year cell of a fixed catch to close the list, so no real row may have it as its
// year.
const int end_marker = 999;
const int benchmark_years = 6;
const int forecast_years = 4;
// Year, season, fleet, catch: the layout has no basis column.
const int fixed_catch_width = 4;
// Counted from zero: the third cell.
const int fixed_catch_fleet = 2;
// A ceiling far beyond any real model; a larger number means a damaged file.
const int max_fixed_catches = 10000000;

// ---- value lines, shared by the reader and the writer -----------------------

// The comments bring their own "#".
const QList<forecast_value> &benchmark_lines()
{
    // Built on the first call and shared afterwards. The order of the entries matters, since both
    // directions go through them from first to last; adding or moving one changes the layout read
    // and the layout written.
    static const QList<forecast_value> lines = benchmark_values({{
        {"benchmarks type", "# Benchmarks: 0=skip; 1=calc F_spr, F_btgt, and F_msy "},
        {"MSY", "# MSY: 1=set to F(SPR); 2=calc F(MSY); 3=set to F(Btgt); 4=set to F(endyr) "},
        {"SPR target", "# SPR target (e.g. 0.40) "},
        {"biomass target", "# Biomass target (e.g. 0.40)"},
    }});
    return lines;
}

const QList<forecast_value> &forecast_lines()
{
    // The relative F basis is put in front of the forecast values because it follows the benchmark
    // years directly in the file, ahead of the forecast type.
    static const QList<forecast_value> lines =
        QList<forecast_value>{benchmark_rel_f_value(
            {"rel f basis",
             "#_Bmark_relF_Basis: 1 = use year range; 2 = set relF same as forecast below"})}
        + forecast_values({{
            {"forecast type",
             "# Forecast: 0=none; 1=F(SPR); 2=F(MSY) 3=F(Btgt); 4=Ave F (uses first-last relF "
             "yrs); 5=input annual F scalar"},
            {"number of forecast years", "# N forecast years"},
            {"F scalar", "# F scalar (only used for Do_Forecast==5)"},
        }});
    return lines;
}

const QList<forecast_value> &control_lines()
{
    // Later steps depend on two of these values: the first year of caps and allocations starts the
    // row of allocation fractions, and the fleet relative F choice decides whether relative F
    // values are written.
    static const QList<forecast_value> lines = control_values({{
        {"control rule method", "# Control rule method (1=catch=f(SSB) west coast; 2=F=f(SSB) )"},
        {"control rule biomass const f",
         "# Control rule Biomass level for constant F (as frac of Bzero, e.g. 0.40); "
         "(Must be > the no F level below)"},
        {"control rule biomass no f",
         "# Control rule Biomass level for no F (as frac of Bzero, e.g. 0.40)"},
        {"control rule target", "# Control rule target as fraction of Flimit (e.g. 0.75)"},
        {"number of loops",
         "#_N forecast loops (1=OFL only; 2=ABC; 3=get F from forecast ABC catch with "
         "allocations applied)"},
        {"loop with recruitment", "#_First forecast loop with stochastic recruitment"},
        {"loop control 3", "#_Forecast loop control #3 (reserved for future bells&whistles) "},
        {"loop control 4", "#_Forecast loop control #4 (reserved for future bells&whistles) "},
        {"loop control 5", "#_Forecast loop control #5 (reserved for future bells&whistles) "},
        {"caps and allocs first yr",
         "# First Year for caps and allocations (should be after years with fixed inputs)"},
        {"std dev log(catch/tgt)",
         "# stddev of log (realized catch/target catch) in forecast (set value>0.0 to "
         "cause active impl_error)"},
        {"West Coast rebuilder", "# Do West Coast gfish rebuilder output (0/1)"},
        {"rebuilder: first year",
         "# Rebuilder: first year catch could have been set to zero (Ydecl)(-1 to set to "
         "1999)"},
        {"rebuilder: curr year",
         "# Rebuilder: year for current age structure (Yinit) (-1 to set to endyear+1)"},
        {"fleet relative F",
         "# fleet relative F: 1=use first-last alloc year; 2=read seas(row) x fleet(col) "
         "below"},
    }});
    return lines;
}

const QList<forecast_value> &tuning_lines()
{
    // A list of its own, although it follows the control lines directly, because the writer puts a
    // note between the two.
    static const QList<forecast_value> lines{tuning_basis_value(
        {"catch tuning basis",
         "# basis for fcast catch tuning and for fcast catch caps and allocation  (2=deadbio; "
         "3=retainbio; 5=deadnum; 6=retainnum)"})};
    return lines;
}

const QList<forecast_value> &catch_input_lines()
{
    // Read right before the fixed catches. The first entry names the getter and the setter it
    // works through, so one description serves both directions.
    static const QList<forecast_value> lines{
        int_value({"number forecast catch levels",
                   "# Number of forecast catch levels to input (else calc catch from forecast F)"},
                  &qv_forecast::num_catch_levels, &qv_forecast::set_num_catch_levels),
        input_catch_basis_value(
            {"input catch basis",
             "# basis for input Fcast catch:  2=dead catch; 3=retained catch; "
             "99=input Hrate(F) (units are from fleetunits; note new codes in QVV3.20)"}),
    };
    return lines;
}

// The benchmark years (6) and the forecast years (4) go on lines of their own.
const year_codes benchmark_codes = benchmark_year_codes(benchmark_years);
const year_codes forecast_codes = forecast_year_codes(forecast_years);

// ---- reading ---------------------------------------------------------------

class forecast_reader_324 : public legacy_reader
{
public:
    // The forecast is fetched from the model once and kept for the reader's lifetime, so the model
    // must not be null. The entry point checks that before it makes a reader.
    forecast_reader_324(qv_file *file, qv_model *model)
        : legacy_reader(file, model), forecast(model->getForecast())
    {
    }

    void read_lines(const QList<forecast_value> &lines)
    {
        read_values(*this, *forecast, lines, false);
    }

    // True when the current line holds another value (a comment is none).
    bool value_follows()
    {
        // Tested before a token is taken, so that the look ahead does not start when the line has
        // already ended.
        if (file()->at_line_end())
            return false;
        const QString token = file()->get_next_token();
        // The token is only looked at. Putting it back leaves it for the next read, whether it is
        // a value or the start of a comment.
        file()->unget_token(token);
        return !token.startsWith(QLatin1Char('#'));
    }

    // One value for each of `count` places; a value with no other after it
    // on its line fills every later place as well.
    void read_filled(const QString &label, int count,
                     const std::function<void(int, const QString &)> &take)
    {
        // With four places, a line "5 7" gives 5, 7, 7, 7: the 5 has a value after it and fills
        // one place, while the 7 is the last and fills the rest. A line "-1 # none" fills all
        // places with -1, as a comment does not count as a value. The values must therefore share
        // one line. With a count of 0 nothing is read.
        for (int i = 0; i < count; ++i) {
            const QString value = text(label);
            if (!value_follows()) {
                for (int j = i; j < count; ++j)
                    take(j, value);
                return;
            }
            take(i, value);
        }
    }

    // The list indices of the fisheries, whose values the per-fleet lists hold.
    QList<int> fishery_indices() const
    {
        // Position k holds the fleet index of the k-th fishery. If the fleets are a fishery, a
        // survey and a fishery, the result is 0, 2, and the second value of a list in the file
        // belongs to fleet index 2.
        QList<int> indices;
        for (int i = 0; i < model()->get_num_fleets(); ++i) {
            if (legacy_fleets::is_fishery(model()->getFleet(i)))
                indices.append(i);
        }
        return indices;
    }

    qv_forecast *const forecast;
};

void read_max_catches(forecast_reader_324 &in)
{
    qv_forecast *fc = in.forecast;
    const QList<int> fisheries = in.fishery_indices();
    const QString name = QStringLiteral("max catch");
    in.read_filled(QStringLiteral("max catch by fleet"), fisheries.count(),
                   [&](int k, const QString &value) {
                       // k counts fisheries only and has to be turned into a fleet index before
                       // the value is stored.
                       fc->set_max_catch_fleet(fisheries.at(k), in.real_of(value, name));
                   });
    // The number of areas is taken from the width of the forecast's table, which must have its
    // columns before this call.
    in.read_filled(QStringLiteral("max catch by area"),
                   fc->getMaxCatchAreaTable()->columnCount(),
                   [&](int a, const QString &value) {
                       fc->set_max_catch_area(a, in.real_of(value, name));
                   });
}

// The groups go to the forecast, which counts them, and to the fleets.
void read_alloc_groups(forecast_reader_324 &in)
{
    qv_model *model = in.model();
    qv_forecast *fc = in.forecast;
    // Old groups are cleared for every fleet first. The file lists fisheries only, so a group left
    // on another fleet would otherwise remain.
    fc->set_num_alloc_groups(0);
    for (int i = 0; i < model->get_num_fleets(); ++i)
        model->getFleet(i)->setAllocGroup(0);
    fc->setAllocGrps();
    const QList<int> fisheries = in.fishery_indices();
    const QString name = QStringLiteral("allocation group");
    in.read_filled(QStringLiteral("alloc group assignment"), fisheries.count(),
                   [&](int k, const QString &value) {
                       // No more groups than fleets can be in use.
                       const int group = in.checked(value, name, 0, model->get_num_fleets());
                       // The group is kept in two places, on the fleet and in the forecast, and
                       // both must be set together. The forecast's count of groups decides how
                       // many fractions are read next.
                       model->getFleet(fisheries.at(k))->setAllocGroup(group);
                       fc->setAllocGrp(fisheries.at(k), group);
                   });
}

// One row of fractions, from the first year of caps and allocations on.
// The file holds them for two groups or more: a single group takes all,
// which the 3.30 layout says with a row of its own.
void read_alloc_fractions(forecast_reader_324 &in)
{
    qv_forecast *fc = in.forecast;
    // Depends on the assignments just stored, so this must run after read_alloc_groups. With no
    // groups nothing is read from the file.
    const int groups = fc->get_num_alloc_groups();
    if (groups < 1)
        return;
    // The row starts with a year that the file does not hold, taken from the control lines read
    // earlier. With 2015 as that year, two groups and "0.6 0.4" in the file, the stored row is
    // 2015, 0.6, 0.4.
    QStringList row(QString::number(fc->get_caps_alloc_st_year()));
    const QString name = QStringLiteral("alloc group fraction");
    for (int g = 0; g < groups; ++g) {
        // Kept as read, once it is a number.
        row.append(groups == 1 ? QStringLiteral("1") : in.text(name));
        // Called for its check alone; the converted number is dropped and the text is stored.
        in.real_of(row.last(), name);
    }
    fc->set_alloc_fractions(0, row);
    // The layout gives one row only, so any further rows of the table are overwritten with empty
    // ones and do not keep fractions from before.
    const int rows = fc->getAllocFractModel()->rowCount();
    for (int r = 1; r < rows; ++r)
        fc->set_alloc_fractions(r, QStringList());
}

void read_fixed_catches(forecast_reader_324 &in)
{
    qv_forecast *fc = in.forecast;
    // Starts from an empty list, as each row read below is added to it.
    fc->setNumFixedFcastCatch(0);
    int rows = 0;
    // The first cell is read by itself, because the end marker stands alone without the other
    // three values. A year that is no number converts to 0, so it does not end the list and meets
    // the number check below.
    for (QString year = in.text(); year.toInt() != end_marker; year = in.text()) {
        in.count_row(rows, QStringLiteral("fixed catch"), max_fixed_catches);
        const QStringList row = QStringList(year) + in.values(fixed_catch_width - 1);
        // The returned index is not used. The call is made to check the fleet cell, and the row
        // keeps the fleet number as read.
        in.fleet_index(row, fixed_catch_fleet, QStringLiteral("fixed catch"));
        for (const QString &value : row)
            in.real_of(value, QStringLiteral("fixed catch value"));
        fc->addFixedFcastCatch(row);
    }
}

// ---- writing ---------------------------------------------------------------

class forecast_writer_324 : public legacy_writer
{
public:
    // As in the reader, the forecast is fetched once, and the model must not be null.
    forecast_writer_324(qv_file *file, qv_model *model)
        : legacy_writer(file, model), forecast(model->getForecast())
    {
    }

    void write_lines(const QList<forecast_value> &lines)
    {
        write_values(*this, *forecast, lines, 0);
    }

    // One value per fishery, each from its column of a per-fleet row.
    QStringList per_fishery(const std::function<QString(int)> &value) const
    {
        // The counterpart of fishery_indices(): the values come out in the order of the fisheries,
        // but the callback receives the index among all fleets, since that is how the forecast
        // stores them.
        QStringList values;
        for (const Fleet *fleet : fleets().fisheries())
            values.append(value(fleets().index(fleet)));
        return values;
    }

    qv_forecast *const forecast;
};

void write_relative_f(forecast_writer_324 &out)
{
    out.line(QStringLiteral("# Conditional input if relative F choice = 2"));
    out.line(QStringLiteral("# Fleet relative F:  rows are seasons, columns are fleets"));
    // Used for two comment lines only: the fishery names, and a -1 under each.
    QStringList names, marks;
    for (const Fleet *fleet : out.fleets().fisheries()) {
        names.append(legacy_fleets::name(fleet));
        marks.append(QStringLiteral("-1"));
    }
    out.line(QStringLiteral("#_Fleet: ") + spaced(names));
    out.line(QString());
    out.line(QStringLiteral("# ") + spaced(marks));
    out.line(QString());
    QStringList values;
    // Values are gathered only when the choice is 2, one season after the other with the fleets
    // inside each season. Otherwise the list stays empty.
    if (out.forecast->get_fleet_rel_f() == 2) {
        for (int s = 0; s < out.forecast->get_num_seasons(); ++s) {
            for (const Fleet *fleet : out.fleets().fleets())
                values.append(real_text(double(
                    out.forecast->get_seas_fleet_rel_f(s, out.fleets().index(fleet)))));
        }
    }
    out.list_line(values);
}

// The groups the reader will count: the highest of a fishery.
int written_groups(const forecast_writer_324 &out)
{
    // The highest number counts, not how many different ones are used: groups 1, 0 and 3 give 3,
    // so a place is written for group 2 as well. Without fisheries, or with every fishery in group
    // 0, the result is 0.
    int groups = 0;
    for (const Fleet *fleet : out.fleets().fisheries())
        groups = std::max(groups, out.forecast->getAllocGrp(out.fleets().index(fleet)));
    return groups;
}

// Follows the order in which the reader takes these parts: caps by fleet, caps by area, groups,
// fractions.
void write_allocations(forecast_writer_324 &out)
{
    qv_forecast *fc = out.forecast;
    out.line(QStringLiteral("# max totalcatch by fleet (-1 to have no max) must enter value for "
                            "each fleet"));
    out.list_line_lf(out.per_fishery(
        [fc](int i) { return real_text(double(fc->max_catch_fleet(i))); }));
    out.line(QStringLiteral("# max totalcatch by area (-1 to have no max); must enter value for "
                            "each area"));
    QStringList areas;
    for (int a = 0; a < fc->getMaxCatchAreaTable()->columnCount(); ++a)
        areas.append(real_text(double(fc->max_catch_area(a))));
    out.list_line_lf(areas);
    out.line(QStringLiteral("# fleet assignment to allocation group (enter group ID# for each "
                            "fleet, 0 for not included in an alloc group)"));
    out.list_line_lf(out.per_fishery([fc](int i) { return QString::number(fc->getAllocGrp(i)); }));
    out.line(QStringLiteral("#_Conditional on >1 allocation group"));
    const int groups = written_groups(out);
    // Only a comment is written for fewer than two groups. The reader takes no fraction from the
    // file for none or for one, so a value here would be read as the next item.
    if (groups < 2) {
        out.line(QStringLiteral(" # allocation fraction for each of: 0 allocation groups")
                 + QStringLiteral("# no allocation groups "));
        return;
    }
    // The first cell of the row is its year, which the layout does not hold.
    const QStringList fractions = fitted_row(fc->get_alloc_fractions(0), groups + 1).mid(1);
    // For two groups the row is fitted to three cells, and dropping the year leaves the two
    // fractions.
    out.list_line(fractions,
                  QStringLiteral(" # allocation fraction for each of: %1 allocation groups")
                      .arg(groups));
}

// A fixed catch as written: four values, the fleet renumbered (sign kept);
// empty when the row names no written fleet or would end the list early.
QStringList fixed_catch_values(const forecast_writer_324 &out, const QStringList &row)
{
    const QString year = row.value(0).trimmed();
    // A year of 999 would be read back as the end marker, and the rows after it would be lost.
    if (year.isEmpty() || year.toInt() == end_marker)
        return QStringList();
    QStringList values = fitted_row(row, fixed_catch_width);
    bool ok = false;
    // The sign is set aside for the lookup, because the fleet number may be negative.
    const int field = values.at(fixed_catch_fleet).toInt(&ok);
    const int position = qAbs(field);
    // Fleet numbers count from one and the model's list from zero. A cell that is no number, or
    // that lies outside the list, skips this block and is written as stored.
    if (ok && position >= 1 && position <= out.model()->get_num_fleets()) {
        // The number in the written file can differ from the position in the model. If the third
        // fleet is written as number 2, a cell of -3 becomes -2. A number of 0 means that the
        // fleet is not written, and the row is dropped with it.
        const int number = out.fleets().number(out.model()->getFleet(position - 1));
        if (number == 0)
            return QStringList();
        values[fixed_catch_fleet] = QString::number(field < 0 ? -number : number);
    }
    return values;
}

void write_fixed_catches(forecast_writer_324 &out)
{
    out.write_lines(catch_input_lines());
    out.line(QStringLiteral("# Input fixed catch values"));
    out.line(QStringLiteral("#Year Seas Fleet Catch(or_F) Basis"));
    for (int r = 0; r < out.forecast->getNumFixedFcastCatch(); ++r) {
        const QStringList values = fixed_catch_values(out, out.forecast->getFixedFcastCatch(r));
        // An empty list marks a row to leave out, so no blank line is written in its place.
        if (!values.isEmpty())
            out.list_line_lf(values);
    }
    out.line(QString());
    out.line(QStringLiteral("#"));
    // Written even when there are no rows, since read_fixed_catches stops only at this marker.
    out.value(end_marker, QStringLiteral("# verify end of input "));
}

} // namespace

// Returns true only when every step ran to its end. Null arguments and a file that cannot be
// opened give false before anything in the model is changed.
bool read_forecast_file_324(qv_file *file, qv_model *model)
{
    if (file == nullptr || model == nullptr)
        return false;
    if (!file->open(QIODevice::ReadOnly)) {
        file->error(QStringLiteral("File is not readable."));
        return false;
    }
    file->seek(0);
    file->read_comments();

    forecast_reader_324 in(file, model);
    bool complete = false;
    // A step that meets bad input leaves by an exception, which skips the remaining steps. Values
    // stored up to that point stay in the model, so false means a partly filled forecast and not
    // an unchanged one.
    try {
        in.read_lines(benchmark_lines());
        read_year_codes(in, *in.forecast, benchmark_codes);
        in.read_lines(forecast_lines());
        read_year_codes(in, *in.forecast, forecast_codes);
        in.read_lines(control_lines());
        in.read_lines(tuning_lines());
        read_relative_f(in, *in.forecast);
        // The next three steps build on each other: the groups are counted from the assignments,
        // and the fractions are read by that count.
        read_max_catches(in);
        read_alloc_groups(in);
        read_alloc_fractions(in);
        in.read_lines(catch_input_lines());
        read_fixed_catches(in);
        // Reached only after the last step.
        complete = true;
    } catch (const data_file::read_stopped &) {
        complete = false;
    }
    // Both the complete and the stopped read come through here, so the file is closed in either
    // case.
    file->close();
    return complete;
}

// Returns the number of bytes written, or 0 when an argument is null, the file cannot be opened or
// a write failed. The steps mirror read_forecast_file_324, with comment lines added between them.
int write_forecast_file_324(qv_file *file, qv_model *model)
{
    // The null tests come first, so open() is not called through a null pointer.
    if (file == nullptr || model == nullptr || !file->open(QIODevice::WriteOnly))
        return 0;

    forecast_writer_324 out(file, model);
    out.head();
    out.line(QStringLiteral("# for all year entries except rebuilder; enter either: actual year, "
                            "-999 for styr, 0 for endyr, neg number for rel. endyr"));
    out.write_lines(benchmark_lines());
    out.line(QStringLiteral("#_Bmark_years: beg_bio, end_bio, beg_selex, end_selex, beg_relF, "
                            "end_relF")
             + QStringLiteral("enter actual year, or values of 0 or -integer to be rel. endyr) "));
    write_year_codes(out, *out.forecast, benchmark_codes);
    out.write_lines(forecast_lines());
    out.line(QStringLiteral("#_Fcast_years:  beg_selex, end_selex, beg_relF, end_relF  (enter "
                            "actual year, or values of 0 or -integer to be rel. endyr)"));
    write_year_codes(out, *out.forecast, forecast_codes);
    out.write_lines(control_lines());
    out.line(QStringLiteral("# Note that fleet allocation is used directly as average F if "
                            "Do_Forecast=4"));
    out.write_lines(tuning_lines());
    write_relative_f(out);
    write_allocations(out);
    write_fixed_catches(out);
    file->close();
    // Asked after the file is closed. A failed write gives the same 0 as a file that could not be
    // opened, whatever was already put out.
    return file->write_ok() ? out.bytes() : 0;
}
