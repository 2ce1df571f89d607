/*
 * Reads and writes the forecast file in its 3.30 layout. The value lines and year codes are
 * defined once and used by both directions, and the two public functions go through the sections
 * in the same order, so a section moved in one must be moved in the other. The reader sizes the
 * forecast from the model, stores per-fleet values under the model's list index and ends at the
 * first bad value through the stopped exception. The writer goes through the active fleets by
 * written number and uses written_column to find each one's stored value. Several sections depend
 * on a value read or worked out just before them.
 */
#include "forecast_file.h"

#include "fleet.h"
#include "fleet_numbering.h"
#include "forecast_values.h"
#include "line_forms.h"
#include "model_reader.h"
#include "model_writer.h"
#include "qv_file.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "tablemodel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

// Stands in the first field of a row to end a list. A stored row that carries it as its year is
// not written, see has_year.
const int terminator = -9999;
// The last value of the file: the writer puts it out and read_end_check looks for it.
const int end_marker = 999;
const int value_width = 5;
// Ceilings far beyond any real model; larger numbers mean a damaged file.
const int max_fraction_rows = 1000;
// Shared by the three lists of two values a row: fleet caps, area caps and allocation groups.
const int max_pairs = 1000;
const int max_fixed_catches = 10000000;

// ---- value lines, shared by the reader and the writer -----------------------

const QList<forecast_value> &benchmark_lines()
{
    // Built on the first call and then kept, so the reader and the writer go through one and the
    // same list, and a line added here appears in both.
    static const QList<forecast_value> lines = benchmark_values({{
        {"benchmarks type", "Benchmarks: 0=skip; 1=calc F_spr,F_btgt,F_msy"},
        {"Forecast method",
         "MSY: 1=set to F(SPR); 2=calc F(MSY); 3=set to F(Btgt); 4=set to F(endyr)"},
        {"SPR target", "SPR target (e.g. 0.40)"},
        {"biomass target", "Biomass target (e.g. 0.40)"},
    }});
    return lines;
}

// Kept apart from benchmark_lines because the benchmark years stand between the two in the file.
const QList<forecast_value> &benchmark_basis_lines()
{
    static const QList<forecast_value> lines{benchmark_rel_f_value(
        {"bmark rel f basis",
         "Bmark_relF_Basis: 1 = use year range; 2 = set relF same as forecast below"})};
    return lines;
}

// The forecast years follow these lines in the file, which is why the control lines form a list of
// their own.
const QList<forecast_value> &forecast_lines()
{
    static const QList<forecast_value> lines = forecast_values({{
        {"forecast type",
         "Forecast: 0=none; 1=F(SPR); 2=F(MSY) 3=F(Btgt); 4=Ave F (uses first-last relF yrs); "
         "5=input annual F scalar"},
        {"number of forecast years", "N forecast years"},
        {"F scalar", "F scalar (only used for Do_Forecast==5)"},
    }});
    return lines;
}

// The last of these values, the fleet relative F, decides whether the writer puts out a table of
// seasons by fleets further down: with 2 it does, otherwise a comment line takes the table's
// place.
const QList<forecast_value> &control_lines()
{
    static const QList<forecast_value> lines = control_values({{
        {"control rule method", "Control rule method (1=catch=f(SSB) west coast; 2=F=f(SSB))"},
        {"control rule upper limit",
         "Control rule Biomass level for constant F (as frac of Bzero, e.g. 0.40); "
         "(Must be > the no F level below)"},
        {"control rule lower limit",
         "Control rule Biomass level for no F (as frac of Bzero, e.g. 0.10)"},
        {"control rule buffer", "Control rule target as fraction of Flimit (e.g. 0.75)"},
        {"number of loops",
         "N forecast loops (1=OFL only; 2=ABC; 3=get F from forecast ABC catch with "
         "allocations applied)"},
        {"loop with recruitment", "First forecast loop with stochastic recruitment"},
        {"loop control 3", "Forecast loop control #3 (reserved for future bells&whistles)"},
        {"loop control 4", "Forecast loop control #4 (reserved for future bells&whistles)"},
        {"loop control 5", "Forecast loop control #5 (reserved for future bells&whistles)"},
        {"caps and allocs first yr",
         "First Year for caps and allocations (should be after years with fixed inputs)"},
        {"std dev log(catch/tgt)",
         "stddev of log(realized catch/target catch) in forecast (set value>0.0 to cause "
         "active impl_error)"},
        {"West Coast rebuilder", "Do West Coast gfish rebuilder output (0/1)"},
        {"rebuilder: first year",
         "Rebuilder: first year catch could have been set to zero (Ydecl)(-1 to set to 1999)"},
        {"rebuilder: curr year",
         "Rebuilder: year for current age structure (Yinit) (-1 to set to endyear+1)"},
        {"fleet relative F",
         "fleet relative F: 1=use first-last alloc year; 2=read seas(row) x fleet(col) below"},
    }});
    return lines;
}

// Stands between the control lines and the relative F section.
const QList<forecast_value> &tuning_lines()
{
    static const QList<forecast_value> lines{tuning_basis_value(
        {"max forecast catch basis",
         "basis for fcast catch tuning and for fcast catch caps and allocation  "
         "(2=deadbio; 3=retainbio; 5=deadnum; 6=retainnum)"})};
    return lines;
}

// Goes directly before the fixed catches, since its value sets how many columns their rows have.
const QList<forecast_value> &input_basis_lines()
{
    static const QList<forecast_value> lines{input_catch_basis_value(
        {"input catch basis",
         "basis for input Fcast catch: -1=read basis with each obs; 2=dead catch; "
         "3=retained catch; 99=input Hrate(F)"})};
    return lines;
}

// The benchmark years (10) and the forecast years (6) go on lines of their own.
const year_codes benchmark_years = benchmark_year_codes(10);
const year_codes forecast_years = forecast_year_codes(6);

// A row holds year, season, fleet and catch; with an input basis of -1 it carries its own basis as
// a fifth value. The answer follows the basis held in the forecast at the time of the call.
int fixed_catch_width(const qv_forecast *fc)
{
    return fc->get_input_catch_basis() == -1 ? 5 : 4;
}

// The column of the forecast's per-fleet values (the model's list index)
// of the fleet written as number k + 1; -1 for none.
int written_column(const fleet_numbering &numbers, int k)
{
    // When the fleet written as number 2 stands third in the model's list, k = 1 gives position 3
    // and so column 2. Position 0, for no such fleet, becomes -1.
    return numbers.position_of_number(k + 1) - 1;
}

// ---- reading ---------------------------------------------------------------

// Fleet fields name a fleet by its place in the data file's fleet table,
// which is the model's list.
class forecast_reader : public model_reader
{
public:
    forecast_reader(qv_file *file, qv_model *model)
        : model_reader(file, model), forecast(model->getForecast())
    {
    }

    int fleet_count() const { return model()->get_num_fleets(); }

    void read_lines(const QList<forecast_value> &lines)
    {
        read_values(*this, *forecast, lines, true);
    }

    // The model's list index of the fleet that a value of the file names;
    // a signed field names the fleet by its magnitude.
    int fleet_column(const QString &value, const QString &list, bool is_signed = false)
    {
        // Text that is not a whole number gives n = 0, which no fleet answers to. A value of -2
        // names index 1 when is_signed is set and ends the read when it is not.
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        const int column = read_fleet_index(model(), n);
        // The callers use the answer as an index without looking at it again, so a bad fleet has
        // to end the read here.
        if (!ok || column < 0 || (!is_signed && n < 0))
            stop(QStringLiteral("The fleet %1 in the %2 list is not a fleet of the model (1 to %3).")
                     .arg(quoted_value(value), list).arg(fleet_count()));
        return column;
    }

    qv_forecast *const forecast;
};

void read_max_catch_fleets(forecast_reader &in)
{
    const QString list = QStringLiteral("max catch by fleet");
    // Each pair is a fleet and its cap. The cap is stored under the list index, so a file line for
    // fleet 2 goes to index 1.
    in.terminated_rows(2, list, max_pairs, [&](const table_row &pair) {
        in.forecast->set_max_catch_fleet(in.fleet_column(pair.text(0), list),
                                         in.real_of(pair.text(1), QStringLiteral("max catch")));
    });
}

void read_max_catch_areas(forecast_reader &in)
{
    qv_forecast *fc = in.forecast;
    // The file lists just the areas that have a cap, so the others must hold 0, which
    // write_max_catches takes as no cap.
    for (int a = 0; a < fc->get_num_areas(); ++a)
        fc->set_max_catch_area(a, 0);
    const int areas = in.model()->get_num_areas();
    in.terminated_rows(2, QStringLiteral("max catch by area"), max_pairs,
                       [&](const table_row &pair) {
                           // Areas count from 1 in the file and from 0 in the forecast. The check
                           // against the model's number of areas keeps the index below in range.
                           const int area = in.checked(pair.text(0), QStringLiteral("area"), 1, areas);
                           fc->set_max_catch_area(area - 1,
                                                  in.real_of(pair.text(1), QStringLiteral("max catch")));
                       });
}

void read_alloc_groups(forecast_reader &in)
{
    qv_forecast *fc = in.forecast;
    // Group 0 means no group. The file names just the fleets that belong to one, so all fleets go
    // back to 0 before the pairs are read; a fleet the list leaves out then has no group.
    fc->set_num_alloc_groups(0);
    for (int i = 0; i < in.model()->get_num_fleets(); ++i)
        in.model()->getFleet(i)->setAllocGroup(0);
    fc->setAllocGrps();
    const QString list = QStringLiteral("allocation group");
    in.terminated_rows(2, list, max_pairs, [&](const table_row &pair) {
        const int column = in.fleet_column(pair.text(0), list);
        // No more groups than fleets can be in use.
        const int group = in.checked(pair.text(1), QStringLiteral("allocation group"), 0,
                                     in.fleet_count());
        // The group is held both by the fleet and by the forecast, and the two must agree. The
        // writer takes it from the forecast.
        in.model()->getFleet(column)->setAllocGroup(group);
        fc->setAllocGrp(column, group);
    });
}

void read_alloc_fractions(forecast_reader &in)
{
    qv_forecast *fc = in.forecast;
    // Must run after read_alloc_groups, as the number of groups sets the row width: two groups
    // make rows of three values, the year and two fractions. Without groups the file has no such
    // list, not even a terminator, so nothing may be read here; rows then stays 0 and the whole
    // table is emptied below.
    const int groups = fc->get_num_alloc_groups();
    int rows = 0;
    if (groups > 0) {
        QStringList labels(QStringLiteral("alloc grp frac year"));
        for (int g = 0; g < groups; ++g)
            labels.append(QStringLiteral("alloc group fraction"));
        in.terminated_rows(labels, QStringLiteral("allocation fraction"), max_fraction_rows,
                           [&](const table_row &row) { fc->set_alloc_fractions(rows++, row.texts()); });
    }
    // What an earlier model left in the rows the file does not fill goes.
    const int table_rows = fc->getAllocFractModel()->rowCount();
    for (int r = rows; r < table_rows; ++r)
        fc->set_alloc_fractions(r, QStringList());
}

void read_fixed_catches(forecast_reader &in)
{
    qv_forecast *fc = in.forecast;
    fc->setNumFixedFcastCatch(0);
    // Has to come before the rows: fixed_catch_width below looks at the basis that this line
    // stores.
    in.read_lines(input_basis_lines());
    const QString list = QStringLiteral("fixed catch");
    in.terminated_rows(fixed_catch_width(fc), list, max_fixed_catches,
                       [&](const table_row &row) {
                           // Checked, then stored as read: the field is the list position.
                           in.fleet_column(row.text(2), list, true);
                           fc->addFixedFcastCatch(row.texts());
                       });
}

// The last value must be 999.
bool read_end_check(forecast_reader &in)
{
    qv_file *file = in.file();
    const QString value = file->get_next_value(QString());
    if (!file->eof_reached() && value.toInt() == end_marker)
        return true;
    // The marker was not found. A file that has ended is reported as cut short whatever the
    // forecast type is.
    if (file->atEnd()) {
        file->error(QStringLiteral("Must have 999 to verify end of forecast inputs!"));
        return false;
    }
    // There is more in the file, but the value read is not the marker. That fails the read when a
    // forecast is asked for; with a forecast type of 0 the read still counts as complete.
    if (in.forecast->get_forecast() > 0) {
        file->error(QStringLiteral("Stopped reading before end of data marker!"));
        return false;
    }
    return true;
}

// ---- writing ---------------------------------------------------------------

class forecast_writer : public model_writer
{
public:
    forecast_writer(qv_file *file, qv_model *model)
        : model_writer(file, model), forecast(model->getForecast())
    {
    }

    void write_lines(const QList<forecast_value> &lines)
    {
        write_values(*this, *forecast, lines, value_width);
    }

    qv_forecast *const forecast;
};

// A cell as one value of a row: an empty one is written as `if_empty`.
QString cell_value(const QStringList &row, int column, const QString &if_empty)
{
    // QStringList::value answers an empty text for a column outside the row, -1 included, so short
    // rows and fleets without a column also get if_empty.
    const QString cell = row.value(column);
    return cell.isEmpty() ? if_empty : cell;
}

// A row without a year, or with the terminator as its year, would end or
// shift its list when read.
bool has_year(const QStringList &row)
{
    const QString year = row.value(0);
    return !year.isEmpty() && year.toInt() != terminator;
}

void write_head(forecast_writer &out)
{
    out.file_head();
    out.line(QStringLiteral("# for all year entries except rebuilder; enter either: actual year, "
                            "-999 for styr, 0 for endyr, neg number for rel. endyr"));
}

void write_relative_f(forecast_writer &out)
{
    // These headings and the fleet names are written for either choice; the season rows follow for
    // choice 2 alone.
    out.line(QStringLiteral("# Conditional input if relative F choice = 2"));
    out.line(QStringLiteral("# Fleet relative F:  rows are seasons, columns are fleets"));
    QString names = QStringLiteral("#_Fleet: ");
    for (const Fleet *fleet : out.numbering().fleets())
        names += QLatin1Char(' ') + fleet_numbering::name(fleet);
    out.line(names);

    if (out.forecast->get_fleet_rel_f() == 2) {
        for (int s = 0; s < out.model()->get_num_seasons(); ++s) {
            // The stored row is in list order and the written one in fleet-number order. If list
            // positions 3 and 1 are written as numbers 1 and 2, the cells at index 2 and then 0
            // are taken.
            const QStringList row = out.forecast->getSeasFleetRelF(s);
            QStringList items;
            for (int k = 0; k < out.numbering().count(); ++k)
                items.append(cell_value(row, written_column(out.numbering(), k),
                                        QStringLiteral("0")));
            out.list(items, value_width, QStringLiteral("Season %1").arg(s + 1));
        }
        return;
    }
    // The default relative F: 1 for the fishing fleets, 0 for the others.
    QString marks = QStringLiteral("# ");
    for (const Fleet *fleet : out.numbering().fleets())
        marks += fleet->getTypeInt() == Fleet::Fishing ? QStringLiteral(" 1") : QStringLiteral(" 0");
    // The line starts with #, so the marks are a note in the file and not values to be read back.
    out.line(marks);
}

void write_terminator_pair(forecast_writer &out)
{
    // Two values, because the lists it ends are read in rows of two.
    out.line(QStringLiteral("-9999 -1"));
}

void write_max_catches(forecast_writer &out)
{
    out.line(QStringLiteral("# enter list of fleet number and max for fleets with max annual "
                            "catch; terminate with fleet=-9999"));
    // A negative cap (-1) is no cap; 0 is a cap, of no catch.
    const QStringList fleet_cells = out.forecast->getMaxCatchFleets();
    for (int k = 0; k < out.numbering().count(); ++k) {
        const QString cell = fleet_cells.value(written_column(out.numbering(), k));
        bool number = false;
        // toFloat has to be called first, as it sets number. An empty cell converts to 0 but
        // leaves number false, so it is not mistaken for a cap of 0: "" and "-1" give no line, "0"
        // and "250" do.
        if (cell.toFloat(&number) >= 0 && number)
            out.line(QStringLiteral("%1 %2").arg(k + 1).arg(cell));
    }
    write_terminator_pair(out);

    out.line(QStringLiteral("# enter list of area ID and max annual catch; terminate with area=-9999"));
    const QStringList area_cells = out.forecast->getMaxCatchAreas();
    for (int a = 0; a < out.model()->get_num_areas(); ++a) {
        const QString cell = area_cells.value(a);
        // Unlike for fleets, 0 means no cap here, and an empty cell converts to 0 as well, so
        // neither gets a line. Reading the file back restores the 0.
        if (cell.toFloat() != 0)
            out.line(QStringLiteral("%1 %2").arg(a + 1).arg(cell));
    }
    write_terminator_pair(out);
}

// The highest group of a written fleet: the groups the reader will count.
int written_groups(const forecast_writer &out)
{
    // Inactive fleets do not count: with written fleets in groups 1 and 2 and an inactive one in
    // group 3 the answer is 2, and the fraction rows get two fractions. Counting the third would
    // make the rows wider than the reader expects.
    int groups = 0;
    for (int k = 0; k < out.numbering().count(); ++k)
        groups = std::max(groups, out.forecast->getAllocGrp(written_column(out.numbering(), k)));
    return groups;
}

void write_alloc_groups(forecast_writer &out, int groups)
{
    out.line(QStringLiteral("# enter list of fleet number and allocation group assignment, if any; "
                            "terminate with fleet=-9999"));
    if (groups > 0) {
        for (int k = 0; k < out.numbering().count(); ++k) {
            const int group = out.forecast->getAllocGrp(written_column(out.numbering(), k));
            // A fleet without a line is read back as group 0, so that group need not be written.
            if (group > 0)
                out.line(QStringLiteral("%1 %2").arg(k + 1).arg(group));
        }
    }
    write_terminator_pair(out);
}

// Years in ascending order as numbers, rows without a year last; the
// fractions fill the forecast from their year on, so the order matters.
void sort_alloc_fractions(qv_forecast *fc)
{
    const int count = fc->getAllocFractModel()->rowCount();
    QList<QStringList> rows;
    for (int r = 0; r < count; ++r)
        rows.append(fc->get_alloc_fractions(r));
    // The order found is kept in rows for comparison, so that below only the rows whose content
    // changes are set again.
    QList<QStringList> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QStringList &a, const QStringList &b) {
        const bool a_empty = a.value(0).isEmpty(), b_empty = b.value(0).isEmpty();
        // When just one of the two years is empty, the row that has a year goes first. Rows with
        // equal years keep their order, since the sort is stable.
        if (a_empty != b_empty)
            return b_empty;
        return a.value(0).toDouble() < b.value(0).toDouble();
    });
    for (int r = 0; r < count; ++r) {
        if (sorted.at(r) != rows.at(r))
            fc->set_alloc_fractions(r, sorted.at(r));
    }
}

void write_alloc_fractions(forecast_writer &out, int groups)
{
    qv_forecast *fc = out.forecast;
    // This changes the forecast itself and not just the output: after a save the model's table
    // stands in the sorted order too.
    sort_alloc_fractions(fc);
    out.line(QStringLiteral("#_if N allocation groups >0, list year, allocation fraction for each group"));
    out.line(QStringLiteral("# list sequentially because read values fill to end of N forecast"));
    out.line(QStringLiteral("# terminate with -9999 in year field"));
    // Ends without a terminator, to match read_alloc_fractions, which reads no rows when there are
    // no groups. A -9999 here would be taken for the next value, the input catch basis.
    if (groups < 1) {
        out.line(QStringLiteral("# no allocation groups"));
        return;
    }
    out.line(QStringLiteral("#Yr alloc frac for each of: %1 alloc grps").arg(groups));
    const int count = fc->getAllocFractModel()->rowCount();
    for (int r = 0; r < count; ++r) {
        const QStringList row = fc->get_alloc_fractions(r);
        if (!has_year(row))
            continue;
        QString text = QLatin1Char(' ') + row.at(0);
        // Starts at 1 because cell 0 is the year; the fraction of group g is in cell g.
        for (int g = 1; g <= groups; ++g)
            text += QLatin1Char(' ') + cell_value(row, g, QStringLiteral("0"));
        out.line(text);
    }
    // The terminator row is as wide as the rows before it: two groups give "-9999 1 1".
    out.line(QStringLiteral("-9999") + QStringLiteral(" 1").repeated(groups));
}

// A fixed catch as written: exactly the reader's width, the fleet field
// renumbered (sign kept). Empty when its fleet is not written.
QStringList fixed_catch_items(const forecast_writer &out, const QStringList &row, int width)
{
    QStringList items;
    // The fifth cell, present when each row has its own basis, falls back to 2; the others fall
    // back to 0. Cells beyond the width are dropped, so a row stored with five values is written
    // with four when the basis is common to all rows.
    for (int c = 0; c < width; ++c)
        items.append(cell_value(row, c, c == 4 ? QStringLiteral("2") : QStringLiteral("0")));
    // An empty fleet cell is "0" by now, and written_field hands that back as it stands. An empty
    // answer therefore means that the row's fleet is not written, and the caller leaves out the
    // whole row.
    items[2] = out.numbering().written_field(items.at(2));
    return items.at(2).isEmpty() ? QStringList() : items;
}

void write_fixed_catches(forecast_writer &out)
{
    qv_forecast *fc = out.forecast;
    out.write_lines(input_basis_lines());
    const bool with_basis = fc->get_input_catch_basis() == -1;
    out.line(QStringLiteral("#enter list of Fcast catches; terminate with line having year=-9999"));
    out.line(QStringLiteral("#_Year Seas Fleet Catch(or_F)")
             + (with_basis ? QStringLiteral(" Basis") : QString()));
    const int width = fixed_catch_width(fc);
    for (int r = 0; r < fc->getNumFixedFcastCatch(); ++r) {
        const QStringList row = fc->getFixedFcastCatch(r);
        if (!has_year(row))
            continue;
        const QStringList items = fixed_catch_items(out, row, width);
        if (!items.isEmpty())
            out.list(items, value_width);
    }
    // Has four values, or five with a basis in each row, the same widths that fixed_catch_width
    // gives the reader.
    out.line(QStringLiteral("-9999  1    1    0 ") + (with_basis ? QStringLiteral("   2") : QString()));
}

} // namespace

bool read_forecast_file_330(qv_file *file, qv_model *model)
{
    if (file == nullptr || model == nullptr)
        return false;
    if (!file->open(QIODevice::ReadOnly)) {
        file->error(QStringLiteral("File is not readable."));
        return false;
    }
    qv_forecast *fc = model->getForecast();
    // Reset after the file has opened, so that a file that cannot be opened leaves the forecast as
    // it was.
    fc->reset();
    file->seek(0);
    file->read_comments();
    // The sizes come from the model, so the data file must be read before this one, as
    // file_widget::read_model_files does.
    fc->set_num_seasons(model->get_num_seasons());
    fc->set_num_fleets(model->get_num_fleets());
    fc->set_num_genders(model->get_num_genders());

    forecast_reader in(file, model);
    bool complete = false;
    // The steps follow the order of the file, and some need an earlier one: the fractions need the
    // groups, and the fixed catch rows need their basis. An exception skips the remaining steps,
    // and what was stored up to then stays in the forecast.
    try {
        in.read_lines(benchmark_lines());
        read_year_codes(in, *fc, benchmark_years);
        in.read_lines(benchmark_basis_lines());
        in.read_lines(forecast_lines());
        read_year_codes(in, *fc, forecast_years);
        in.read_lines(control_lines());
        in.read_lines(tuning_lines());
        read_relative_f(in, *fc);
        read_max_catch_fleets(in);
        read_max_catch_areas(in);
        read_alloc_groups(in);
        read_alloc_fractions(in);
        read_fixed_catches(in);
        complete = read_end_check(in);
    } catch (const model_reader::stopped &) {
        complete = false;
    }
    // Reached after a stopped read too, as the exception is caught above.
    file->close();
    return complete;
}

int write_forecast_file_330(qv_file *file, qv_model *model)
{
    if (file == nullptr || model == nullptr || !file->open(QIODevice::WriteOnly))
        return 0;

    forecast_writer out(file, model);
    write_head(out);
    out.write_lines(benchmark_lines());
    out.line(QStringLiteral("#_Bmark_years: beg_bio, end_bio, beg_selex, end_selex, beg_relF, "
                            "end_relF, beg_recr_dist, end_recr_dist, beg_SRparm, end_SRparm")
             + QStringLiteral(" (enter actual year, or values of 0 or -integer to be rel. endyr)"));
    write_year_codes(out, *out.forecast, benchmark_years);
    out.write_lines(benchmark_basis_lines());
    out.line(QStringLiteral("#"));
    out.write_lines(forecast_lines());
    out.line(QStringLiteral("#_Fcast_years:  beg_selex, end_selex, beg_relF, end_relF, "
                            "beg_recruits, end_recruits  (enter actual year, or values of 0 or "
                            "-integer to be rel. endyr)"));
    write_year_codes(out, *out.forecast, forecast_years);
    out.write_lines(control_lines());
    out.line(QStringLiteral("# Note that fleet allocation is used directly as average F if "
                            "Do_Forecast=4"));
    out.write_lines(tuning_lines());
    write_relative_f(out);
    write_max_catches(out);
    // Worked out once and handed to both sections, so that the group list and the number of
    // fractions in each row agree.
    const int groups = written_groups(out);
    write_alloc_groups(out, groups);
    write_alloc_fractions(out, groups);
    write_fixed_catches(out);
    out.line(QStringLiteral("#"));
    out.padded_value(QString::number(end_marker), 6, QStringLiteral("verify end of input"));
    file->close();
    // Asked after the close, when buffered data has been written out. An answer of 0 makes
    // file_widget::write_model_files list the file as failed, and then none of the set is put in
    // place.
    return file->write_ok() ? out.bytes() : 0;
}
