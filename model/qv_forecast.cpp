/*
 * Holds the benchmark and forecast settings of a model, with tables for relative F, catch caps,
 * allocation groups, allocation fractions and fixed catches. Scalars are stored directly, but the
 * dimension setters also resize the tables that depend on them: a fleet count drives three tables,
 * a year count the rows of the fractions, a group count their columns. Cell writes go through
 * whole-row writes that put the row label back. Edits to the group cells arrive by signal and
 * recount the groups, while the object's own group writes raise writing_groups to keep that
 * recount from running.
 */
#include "qv_forecast.h"

#include "fleet_positions.h"
#include "model_changes.h"
#include "tablemodel.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

// These limits guard every indexed access to bmark_years and fcast_years, so they must not exceed
// the lengths of those arrays.
const int kNumBenchmarkYears = 10;
const int kNumForecastYears = 6;

// Numbers the object writes into cells: %g style, 6 significant digits.
QString cellText(float value)
{
    // Six digits hide the noise of widening a float: 0.1f becomes about 0.10000000149 as a double
    // but is written as "0.1", and -1 is written as "-1".
    return QString::number(static_cast<double>(value), 'g', 6);
}

QString numbered(const QString &format, int number)
{
    return format.arg(number);
}

QStringList numberedLabels(const QString &format, int count)
{
    // Numbers start at 1 while columns start at 0, so "Area_%1" with a count of 3 labels columns 0
    // to 2 as Area_1, Area_2 and Area_3. A count of 0 gives an empty list.
    QStringList labels;
    for (int i = 1; i <= count; ++i)
        labels.append(numbered(format, i));
    return labels;
}

float cellFloat(const tablemodel *table, int row, int col)
{
    // The check comes first because at() needs a valid index. A cell outside the table reads as 0,
    // and so does text that is not a number, so a result of 0 does not prove that the cell exists.
    if (row < 0 || col < 0 || row >= table->rowCount() || col >= table->columnCount())
        return 0.0f;
    return table->getRowData(row).at(col).toFloat();
}

QStringList rowOf(const tablemodel *table, int row)
{
    return table->getRowData(row);
}

} // namespace

qv_forecast::qv_forecast(int fleets, int seasons, QObject *parent)
    : QObject(parent)
{
    // The tables come before everything else because reset() and the dimension setters below write
    // into them.
    seas_fleet_relf = new tablemodel(this);
    seas_fleet_relf->setRowCount(1);

    max_catch_fleets = new tablemodel(this);
    max_catch_fleets->setRowCount(1);
    max_catch_fleets->setRowHeader(0, QStringLiteral("Catch"));

    max_catch_areas = new tablemodel(this);
    max_catch_areas->setRowCount(1);
    max_catch_areas->setRowHeader(0, QStringLiteral("Catch"));

    alloc_groups = new tablemodel(this);
    alloc_groups->setRowCount(1);
    alloc_groups->setRowHeader(0, QStringLiteral("Group"));
    alloc_groups->setWholeColumns({}, 0);

    alloc_fractions = new tablemodel(this);
    alloc_fractions->setRowCount(1);
    // One column is the layout for no groups: the year, followed by one column per group.
    alloc_fractions->setColumnCount(1);
    alloc_fractions->setHeader(QStringList{QStringLiteral("Year")});
    alloc_fractions->setWholeColumns({0});

    fixed_catches = new tablemodel(this);
    fixed_catches->setColumnCount(5);
    fixed_catches->setHeader(QStringList{QStringLiteral("Year"), QStringLiteral("Season"),
                                         QStringLiteral("Fleet"), QStringLiteral("Catch"),
                                         QStringLiteral("Basis")});
    fixed_catches->setWholeColumns({0, 1, 2});

    // Connected to catch edits made directly in the group table, since the number of groups
    // follows from its cells.
    connect(alloc_groups, &tablemodel::dataChanged, this, &qv_forecast::groupCellsEdited);

    // Both counts must be zero before reset(), which reads them to size and fill the tables. The
    // setters after it then treat every season and fleet as new and give it starting cells.
    num_seasons = 0;
    num_fleets = 0;
    reset();
    set_num_seasons(seasons);
    set_num_fleets(fleets);
    set_num_areas(1);
    num_loops = 3;
    set_num_forecast_years(10);
    add_seas_fleet_rel_f(seasons, fleets, 0);
}

qv_forecast::~qv_forecast()
{
    // clear() still resizes tables, so it has to run before they are deleted. Deleting a child by
    // hand is fine in Qt, as it takes itself off its parent's list and is not deleted a second
    // time.
    clear();
    delete fixed_catches;
    delete alloc_fractions;
    delete alloc_groups;
    delete max_catch_areas;
    delete max_catch_fleets;
    delete seas_fleet_relf;
}

// Restores the default settings but keeps the current numbers of seasons, fleets and areas,
// refilling the relative F and cap cells at those sizes.
void qv_forecast::reset()
{
    model_changes::note();
    benchmarks = 1;
    msy = 2;
    spr_target = 0.45f;
    biomass_target = 0.4f;
    std::fill(std::begin(bmark_years), std::end(bmark_years), 0);
    bmark_rel_f = 1;
    forecast = 1;
    // A previous model's allocation fractions must not survive into the next.
    alloc_fractions->setRowCount(0);
    // Comes after the fraction rows were dropped, so the single row it makes starts without old
    // values.
    set_num_forecast_years(1);
    f_scalar = 1.0f;
    std::fill(std::begin(fcast_years), std::end(fcast_years), 0);
    cr_method = 1;
    cr_biomass_const_f = 0.4f;
    cr_biomass_no_f = 0.1f;
    cr_target = 0.75f;
    num_loops = 3;
    loop_recruitment = 3;
    loop_ctl3 = 0;
    loop_ctl4 = 0;
    loop_ctl5 = 0;
    caps_alloc_st_year = 2015;
    log_catch_std_dev = 0.0f;
    do_rebuilder = false;
    rebuilder_first_year = 2004;
    rebuilder_curr_year = -1;
    fleet_rel_f = 1;
    catch_tuning_basis = 2;

    reset_seas_fleet_relf();
    // One cap per fleet and per area, none set, so that a cap can be typed
    // in a new model and in one whose file lists none. An area without a cap
    // holds 0, as the reader leaves an area the file does not list.
    max_catch_fleets->setRowCount(0);
    // The table has no rows at this point, and the write makes row 0 again and labels it. With no
    // fleets nothing is written, and the row appears once set_num_fleets() adds some.
    writeRange(max_catch_fleets, 0, 0, num_fleets, cellText(-1));
    max_catch_areas->setRowCount(0);
    writeRange(max_catch_areas, 0, 0, max_catch_areas->columnCount(), cellText(0));
    max_catch_areas->setRowHeader(0, QStringLiteral("Catch"));
    set_num_alloc_groups(0);
    // A named variable is needed because set_input_catch_basis() takes a reference that it may
    // overwrite.
    int basis = 2;
    set_input_catch_basis(basis);
    fixed_catches->setRowCount(0);
}

// Sets most settings to zero instead of the defaults reset() uses, and leaves the season, fleet
// and area dimensions alone.
void qv_forecast::clear()
{
    benchmarks = 0;
    msy = 0;
    spr_target = 0.0f;
    biomass_target = 0.0f;
    std::fill(std::begin(bmark_years), std::end(bmark_years), 0);
    bmark_rel_f = 0;
    forecast = 0;
    // Assigned directly because set_num_forecast_years() would raise 0 to 1. The fraction table
    // gets its single row at the end of this method.
    num_fcast_years = 0;
    f_scalar = 0.0f;
    std::fill(std::begin(fcast_years), std::end(fcast_years), 0);
    cr_method = 1;
    cr_biomass_const_f = 0.0f;
    cr_biomass_no_f = 0.0f;
    cr_target = 0.0f;
    num_loops = 1;
    loop_recruitment = 1;
    loop_ctl3 = 0;
    loop_ctl4 = 0;
    loop_ctl5 = 0;
    caps_alloc_st_year = 0;
    log_catch_std_dev = 0.0f;
    do_rebuilder = false;
    rebuilder_first_year = 0;
    rebuilder_curr_year = 0;
    fleet_rel_f = 0;
    catch_tuning_basis = 0;
    // Through the setter, so the fraction table keeps one column per group.
    set_num_alloc_groups(0);
    catch_levels = 0;
    // Written directly because set_input_catch_basis() would turn 0 into 2. The column count is
    // therefore set separately below.
    input_catch_basis = 0;
    // No fifth column without basis -1.
    fixed_catches->setColumnCount(4);
    alloc_fractions->setRowCount(1);
}

// ---- plain settings ----

void qv_forecast::set_benchmarks(int value) { benchmarks = value; model_changes::note(); }
void qv_forecast::set_benchmarks(bool flag) { benchmarks = flag ? 1 : 0; model_changes::note(); }
void qv_forecast::set_MSY(int value) { msy = value; }

// Turns a list index into the stored option, which is one higher: index 0 gives 1 and index 3
// gives 4. Any other index, such as the -1 Qt uses for no selection, also gives 1.
void qv_forecast::set_combo_box_MSY(int index)
{
    model_changes::note();
    switch (index) {
    case 1: msy = 2; break;
    case 2: msy = 3; break;
    case 3: msy = 4; break;
    default: msy = 1; break;
    }
}

void qv_forecast::set_spr_target(double value)
{
    spr_target = static_cast<float>(value);
    model_changes::note();
}

void qv_forecast::set_biomass_target(double value)
{
    biomass_target = static_cast<float>(value);
    model_changes::note();
}

void qv_forecast::set_benchmark_years(int i, int yr)
{
    model_changes::note();
    // An index outside 0 to 9 changes no year, although the change has already been noted.
    if (i >= 0 && i < kNumBenchmarkYears)
        bmark_years[i] = yr;
}

// The named setters use the array as begin and end pairs, begin in the even slot and end in the
// odd one. They cover slots 0 to 7; slots 8 and 9 are reached only through set_benchmark_years().
void qv_forecast::set_benchmark_bio_beg(int yr) { set_benchmark_years(0, yr); }
void qv_forecast::set_benchmark_bio_end(int yr) { set_benchmark_years(1, yr); }
void qv_forecast::set_benchmark_sel_beg(int yr) { set_benchmark_years(2, yr); }
void qv_forecast::set_benchmark_sel_end(int yr) { set_benchmark_years(3, yr); }
void qv_forecast::set_benchmark_relf_beg(int yr) { set_benchmark_years(4, yr); }
void qv_forecast::set_benchmark_relf_end(int yr) { set_benchmark_years(5, yr); }
void qv_forecast::set_benchmark_rec_beg(int yr) { set_benchmark_years(6, yr); }
void qv_forecast::set_benchmark_rec_end(int yr) { set_benchmark_years(7, yr); }

int qv_forecast::get_benchmark_year(int i) const
{
    return (i >= 0 && i < kNumBenchmarkYears) ? bmark_years[i] : 0;
}

void qv_forecast::set_benchmark_rel_f(int value) { bmark_rel_f = value; }
void qv_forecast::set_combo_box_relf_basis(int index)
{
    bmark_rel_f = (index == 1) ? 2 : 1;
    model_changes::note();
}

void qv_forecast::set_forecast(int value) { forecast = value; model_changes::note(); }
void qv_forecast::set_combo_box_forecast(int index) { forecast = index; }

// Keeps one fraction row per forecast year. Zero or a negative count becomes 1, so after this call
// the table has at least the row Year_1. A smaller count cuts rows off the end together with their
// fractions.
void qv_forecast::set_num_forecast_years(int n)
{
    model_changes::note();
    if (n <= 0)
        n = 1;
    num_fcast_years = n;
    alloc_fractions->setRowCount(n);
    for (int i = 0; i < n; ++i)
        alloc_fractions->setRowHeader(i, numbered(QStringLiteral("Year_%1"), i + 1));
}

void qv_forecast::set_f_scalar(double value)
{
    f_scalar = static_cast<float>(value);
    model_changes::note();
}

// Works like set_benchmark_years() with six slots, which the setters below fill as three begin and
// end pairs.
void qv_forecast::set_forecast_year(int i, int yr)
{
    model_changes::note();
    if (i >= 0 && i < kNumForecastYears)
        fcast_years[i] = yr;
}

void qv_forecast::set_forecast_sel_beg(int yr) { set_forecast_year(0, yr); }
void qv_forecast::set_forecast_sel_end(int yr) { set_forecast_year(1, yr); }
void qv_forecast::set_forecast_relf_beg(int yr) { set_forecast_year(2, yr); }
void qv_forecast::set_forecast_relf_end(int yr) { set_forecast_year(3, yr); }
void qv_forecast::set_forecast_rec_beg(int yr) { set_forecast_year(4, yr); }
void qv_forecast::set_forecast_rec_end(int yr) { set_forecast_year(5, yr); }

int qv_forecast::get_forecast_year(int i) const
{
    return (i >= 0 && i < kNumForecastYears) ? fcast_years[i] : 0;
}

void qv_forecast::set_cr_method(int value) { cr_method = value; }
void qv_forecast::set_combo_box_cr_method(int index)
{
    cr_method = (index == 1) ? 2 : 1;
    model_changes::note();
}

void qv_forecast::set_cr_biomass_const_f(double value)
{
    cr_biomass_const_f = static_cast<float>(value);
    model_changes::note();
}

void qv_forecast::set_cr_biomass_no_f(double value)
{
    cr_biomass_no_f = static_cast<float>(value);
    model_changes::note();
}

void qv_forecast::set_cr_target(double value)
{
    cr_target = static_cast<float>(value);
    model_changes::note();
}

void qv_forecast::set_num_forecast_loops(int value) { num_loops = value; model_changes::note(); }

void qv_forecast::set_forecast_loop_recruitment(int value)
{
    loop_recruitment = value;
    model_changes::note();
}

void qv_forecast::set_forecast_loop_ctl3(int value) { loop_ctl3 = value; }
void qv_forecast::set_forecast_loop_ctl4(int value) { loop_ctl4 = value; }
void qv_forecast::set_forecast_loop_ctl5(int value) { loop_ctl5 = value; }

void qv_forecast::set_caps_alloc_st_year(int year)
{
    caps_alloc_st_year = year;
    model_changes::note();
}

void qv_forecast::set_log_catch_std_dev(double value)
{
    log_catch_std_dev = static_cast<float>(value);
    model_changes::note();
}

void qv_forecast::set_do_rebuilder(bool flag) { do_rebuilder = flag; model_changes::note(); }

void qv_forecast::set_rebuilder_first_year(int year)
{
    rebuilder_first_year = year;
    model_changes::note();
}

void qv_forecast::set_rebuilder_curr_year(int year)
{
    rebuilder_curr_year = year;
    model_changes::note();
}

void qv_forecast::set_fleet_rel_f(int value) { fleet_rel_f = value; }
void qv_forecast::set_combo_box_fleet_relf(int index)
{
    fleet_rel_f = (index == 1) ? 2 : 1;
    model_changes::note();
}

// Only 2, 3, 5 and 6 are ever stored. Other values move to a neighbour: 1 and below become 2, 4
// becomes 3, and 7 and above become 6.
void qv_forecast::set_catch_tuning_basis(int basis)
{
    if (basis <= 1)
        catch_tuning_basis = 2;
    else if (basis >= 7)
        catch_tuning_basis = 6;
    else if (basis == 4)
        catch_tuning_basis = 3;
    else
        catch_tuning_basis = basis;
}

// The list leaves out 4, so index and basis do not run in parallel: indexes 0 to 3 give 2, 3, 5
// and 6.
void qv_forecast::set_combo_box_catch_tuning(int index)
{
    model_changes::note();
    switch (index) {
    case 1: catch_tuning_basis = 3; break;
    case 2: catch_tuning_basis = 5; break;
    case 3: catch_tuning_basis = 6; break;
    default: catch_tuning_basis = 2; break;
    }
}

void qv_forecast::set_num_genders(int n) { num_genders = n; model_changes::note(); }
void qv_forecast::set_num_catch_levels(int n) { catch_levels = n; }

// Stores the basis and fits the fixed-catch columns to it. An unsupported value is replaced by 2
// in the caller's variable too, so a caller passing 5 sees 2 afterwards. Only basis -1 has a fifth
// column, where each row carries its own basis. Year, season and fleet keep their positions in
// every layout, which delete_fleet() depends on.
void qv_forecast::set_input_catch_basis(int &basis)
{
    QString catchLabel;
    switch (basis) {
    case 3: catchLabel = QStringLiteral("Ret. Catch"); break;
    case 99: catchLabel = QStringLiteral("Hrate"); break;
    case -1: catchLabel = QStringLiteral("Catch or F"); break;
    case 2: catchLabel = QStringLiteral("Dead Catch"); break;
    default:
        basis = 2;
        catchLabel = QStringLiteral("Dead Catch");
        break;
    }
    input_catch_basis = basis;

    QStringList labels{QStringLiteral("Year"), QStringLiteral("Season"),
                       QStringLiteral("Fleet"), catchLabel};
    if (basis == -1)
        labels.append(QStringLiteral("Basis"));
    fixed_catches->setColumnCount(labels.count());
    fixed_catches->setHeader(labels);
}

void qv_forecast::set_combo_box_catch_input(int index)
{
    model_changes::note();
    // The list order differs from the numbers: index 0 is -1, 1 is 2, 2 is 3 and 3 is 99.
    int basis = 2;
    switch (index) {
    case 0: basis = -1; break;
    case 2: basis = 3; break;
    case 3: basis = 99; break;
    default: basis = 2; break;
    }
    set_input_catch_basis(basis);
}

// ---- dimensions ----

void qv_forecast::set_num_seasons(int n)
{
    model_changes::note();
    n = std::max(n, 0);
    seas_fleet_relf->setRowCount(n);
    // Starts at the old count, so existing seasons keep their values. Going from 1 to 3 seasons
    // labels and zeroes rows 1 and 2 only. The label is set separately because the range write
    // does nothing while there are no fleets.
    for (int s = num_seasons; s < n; ++s) {
        seas_fleet_relf->setRowHeader(s, numbered(QStringLiteral("Season_%1"), s + 1));
        setRelFRange(s, 0, num_fleets, cellText(0));
    }
    // Updated last, as the loop above needs the old count.
    num_seasons = n;
}

int qv_forecast::get_num_fleets() const
{
    return max_catch_fleets->columnCount();
}

// Resizes the three tables that have one column per fleet together, so a column index means the
// same fleet in each. Shrinking only cuts columns from the end, and the remaining labels still
// fit.
void qv_forecast::set_num_fleets(int n)
{
    n = std::max(n, 0);
    seas_fleet_relf->setColumnCount(n);
    max_catch_fleets->setColumnCount(n);
    alloc_groups->setColumnCount(n);
    labelFleetRows();

    const int old = num_fleets;
    // Growing from 2 to 4 fleets fills columns 2 and 3 with relative F 0, cap -1 and group 0,
    // while columns 0 and 1 keep their cells.
    if (n > old) {
        num_fleets = n; // the cell writes below see the new width
        setFleetColumnLabels();
        for (int s = 0; s < seas_fleet_relf->rowCount(); ++s)
            setRelFRange(s, old, n, cellText(0));
        // New fleets: no catch cap, no allocation group.
        writeRange(max_catch_fleets, 0, old, n, cellText(-1));
        // Without the guard this write would reach groupCellsEdited() and be handled as an edit of
        // the groups.
        QScopedValueRollback<bool> guard(writing_groups, true);
        writeRange(alloc_groups, 0, old, n, QStringLiteral("0"));
    }
    num_fleets = n;
}

int qv_forecast::get_num_areas() const
{
    return max_catch_areas->columnCount();
}

void qv_forecast::set_num_areas(int n)
{
    model_changes::note();
    n = std::max(n, 0);
    const int old = max_catch_areas->columnCount();
    max_catch_areas->setColumnCount(n);
    max_catch_areas->setRowHeader(0, QStringLiteral("Catch"));
    // Only added areas are filled and only growth rewrites the header, since after a cut the
    // remaining labels are still right.
    if (old < n) {
        // One write of the row for all new areas: a cell at a time costs the
        // square of the areas.
        writeRange(max_catch_areas, 0, old, n, cellText(-1));
        max_catch_areas->setHeader(numberedLabels(QStringLiteral("Area_%1"), n));
    }
}

// The index counts from 0. All three fleet tables lose the same column, so the later fleets move
// down by one in each.
void qv_forecast::delete_fleet(int index)
{
    if (index < 0 || index >= num_fleets)
        return;
    seas_fleet_relf->removeColumn(index);
    max_catch_fleets->removeColumn(index);
    {
        // Keeps the removal from triggering a recount, so the number of groups stays as it was.
        QScopedValueRollback<bool> guard(writing_groups, true);
        alloc_groups->removeColumn(index);
    }
    // The count must drop before the labels are rebuilt from it. Deleting index 1 of three fleets
    // leaves two columns, and the former Fleet_3 is now labelled Fleet_2. The call below gets
    // index + 1 because fleets are numbered from 1 there.
    num_fleets -= 1;
    setFleetColumnLabels();
    // Fixed catches name their fleet in their third column.
    follow_deletion_in_rows(fixed_catches, 2, index + 1);
}

void qv_forecast::setFleetColumnLabels()
{
    const QStringList labels = numberedLabels(QStringLiteral("Fleet_%1"), num_fleets);
    seas_fleet_relf->setHeader(labels);
    max_catch_fleets->setHeader(labels);
    alloc_groups->setHeader(labels);
}

void qv_forecast::labelFleetRows()
{
    seas_fleet_relf->setRowHeader(0, QStringLiteral("Season_1"));
    max_catch_fleets->setRowHeader(0, QStringLiteral("Catch"));
    alloc_groups->setRowHeader(0, QStringLiteral("Group"));
}

// Writes one cell by rewriting its row, then restores the row's label,
// which a row write drops.
void qv_forecast::writeCell(tablemodel *table, int row, int col, const QString &text)
{
    QStringList values = table->getRowData(row);
    if (col < 0 || col >= values.count())
        return;
    values[col] = text;
    table->setRowData(row, values);
    labelRow(table, row);
}

void qv_forecast::labelRow(tablemodel *table, int row)
{
    // Tables are told apart by pointer, and whatever is not relative F or groups is labelled
    // "Catch". That suits the two cap tables; the fraction and fixed-catch tables must not be
    // passed here.
    if (table == seas_fleet_relf)
        table->setRowHeader(row, numbered(QStringLiteral("Season_%1"), row + 1));
    else if (table == alloc_groups)
        table->setRowHeader(row, QStringLiteral("Group"));
    else
        table->setRowHeader(row, QStringLiteral("Catch"));
}

// Sets relative-F cells [firstCol, endCol) of one season row in one write.
void qv_forecast::setRelFRange(int row, int firstCol, int endCol, const QString &text)
{
    // The check stops writeRange() from making a season row beyond the current count.
    if (row < seas_fleet_relf->rowCount())
        writeRange(seas_fleet_relf, row, firstCol, endCol, text);
}

// Sets cells [firstCol, endCol) of one row in one write (a row past the end
// is made), so that filling a row costs one row write whatever its width;
// the row keeps its label.
void qv_forecast::writeRange(tablemodel *table, int row, int firstCol, int endCol,
                             const QString &text)
{
    // The range is clipped to the table, so [1, 5) in a table of 3 columns writes cells 1 and 2.
    // An empty range returns before the row write and therefore makes no row.
    endCol = std::min(endCol, table->columnCount());
    if (row < 0 || firstCol >= endCol)
        return;
    // The loop assigns by index, so the list must already span the table's width, also for a row
    // that does not exist yet.
    QStringList values = table->getRowData(row);
    for (int f = std::max(firstCol, 0); f < endCol; ++f)
        values[f] = text;
    table->setRowData(row, values);
    labelRow(table, row);
}

// ---- relative F ----

QStringList qv_forecast::getSeasFleetRelF(int seas) const
{
    return rowOf(seas_fleet_relf, seas);
}

void qv_forecast::setSeasFleetRelF(int seas, QStringList values)
{
    if (seas < 0)
        return;
    seas_fleet_relf->setRowData(seas, values);
    // The row write drops the label, so it is set again. Seasons count from 0 here and from 1 in
    // the label.
    seas_fleet_relf->setRowHeader(seas, numbered(QStringLiteral("Season_%1"), seas + 1));
}

float qv_forecast::get_seas_fleet_rel_f(int seas, int flt) const
{
    return cellFloat(seas_fleet_relf, seas, flt);
}

void qv_forecast::set_seas_fleet_rel_f(int seas, int flt, float f)
{
    if (seas < 0 || flt < 0)
        return;
    const int rows = seas_fleet_relf->rowCount();
    const int cols = seas_fleet_relf->columnCount();
    // Grows the table to reach the cell; taking the larger of old and needed sizes keeps it from
    // shrinking. Writing season 2, fleet 0 in a 1 by 2 table first makes it 3 by 2. More fleets
    // also widen the cap and group tables.
    if (seas >= rows || flt >= cols)
        add_seas_fleet_rel_f(std::max(rows, seas + 1), std::max(cols, flt + 1), 0);
    writeCell(seas_fleet_relf, seas, flt, cellText(f));
}

// The two counts are new totals, not amounts to add. Cells that already existed keep their values
// and only new ones receive f.
void qv_forecast::add_seas_fleet_rel_f(int seas, int flt, float f)
{
    // Read before the setters run, because afterwards the old cells could not be told from the
    // new.
    const int oldRows = seas_fleet_relf->rowCount();
    const int oldCols = seas_fleet_relf->columnCount();
    set_num_seasons(seas);
    set_num_fleets(flt);
    const QString text = cellText(f);
    const int rows = seas_fleet_relf->rowCount();
    const int cols = seas_fleet_relf->columnCount();
    // The setters have put 0 in the new cells; these loops replace it with f. Going from 1 by 2 to
    // 2 by 3, the first loop writes cell 2 of row 0 and the second writes all of row 1.
    for (int s = 0; s < std::min(oldRows, rows); ++s)
        setRelFRange(s, oldCols, cols, text);
    for (int s = oldRows; s < rows; ++s)
        setRelFRange(s, 0, cols, text);
}

void qv_forecast::reset_seas_fleet_relf()
{
    // Brings the row count back in line with num_seasons before every cell is set to 1.0.
    set_num_seasons(num_seasons);
    for (int s = 0; s < seas_fleet_relf->rowCount(); ++s)
        setRelFRange(s, 0, num_fleets, QStringLiteral("1.0"));
}

// ---- maximum catches ----

QStringList qv_forecast::getMaxCatchFleets() const
{
    return rowOf(max_catch_fleets, 0);
}

void qv_forecast::setMaxCatchFleets(QStringList values)
{
    max_catch_fleets->setRowData(0, values);
    max_catch_fleets->setRowHeader(0, QStringLiteral("Catch"));
}

float qv_forecast::getMaxCatchFleet(int flt) const
{
    return cellFloat(max_catch_fleets, 0, flt);
}

float qv_forecast::max_catch_fleet(int flt) const
{
    return getMaxCatchFleet(flt);
}

void qv_forecast::set_max_catch_fleet(int flt, float ctch)
{
    if (flt < 0)
        return;
    // Growing goes through set_num_fleets(), so the relative F and group tables gain the same
    // fleets. With 3 fleets, a cap for index 4 makes 5, and the skipped index 3 keeps the cap -1.
    if (flt >= max_catch_fleets->columnCount())
        set_num_fleets(flt + 1);
    writeCell(max_catch_fleets, 0, flt, cellText(ctch));
}

QStringList qv_forecast::getMaxCatchAreas() const
{
    return rowOf(max_catch_areas, 0);
}

void qv_forecast::setMaxCatchAreas(QStringList values)
{
    max_catch_areas->setRowData(0, values);
    max_catch_areas->setRowHeader(0, QStringLiteral("Catch"));
}

float qv_forecast::getMaxCatchArea(int ar) const
{
    return cellFloat(max_catch_areas, 0, ar);
}

float qv_forecast::max_catch_area(int ar) const
{
    return getMaxCatchArea(ar);
}

void qv_forecast::set_max_catch_area(int ar, float ctch)
{
    if (ar < 0)
        return;
    // Areas skipped over by the growth hold -1.
    if (ar >= max_catch_areas->columnCount())
        set_num_areas(ar + 1);
    writeCell(max_catch_areas, 0, ar, cellText(ctch));
}

// ---- allocation groups ----

void qv_forecast::set_num_alloc_groups(int n)
{
    n = std::max(n, 0);
    // An unchanged count leaves the fraction table untouched. This works only while its column
    // count is changed nowhere else after construction.
    if (n == num_alloc_groups)
        return;
    num_alloc_groups = n;
    // The extra column is the year, so 2 groups give Year, Group_1 and Group_2. Lowering the count
    // cuts the fraction columns of the highest groups.
    alloc_fractions->setColumnCount(n + 1);
    alloc_fractions->setHeader(QStringList{QStringLiteral("Year")}
                               + numberedLabels(QStringLiteral("Group_%1"), n));
}

QStringList qv_forecast::getAllocGrpList() const
{
    return rowOf(alloc_groups, 0);
}

void qv_forecast::setAllocGrpList(QStringList values)
{
    // The guard makes groupCellsEdited() return early, so num_alloc_groups does not follow the new
    // list, and it restores the earlier flag value on leaving.
    QScopedValueRollback<bool> guard(writing_groups, true);
    alloc_groups->setRowData(0, values);
    alloc_groups->setRowHeader(0, QStringLiteral("Group"));
}

int qv_forecast::getAllocGrp(int flt) const
{
    if (flt < 0 || flt >= alloc_groups->columnCount())
        return 0;
    return getAllocGrpList().at(flt).toInt();
}

void qv_forecast::setAllocGrp(int flt, int grp)
{
    if (flt < 0 || flt >= alloc_groups->columnCount())
        return;
    // Raises the count but never lowers it: moving a fleet to group 3 of 2 makes 3 groups, and
    // moving it back to 1 leaves 3. Only changeAllocGrps() counts down.
    if (grp > num_alloc_groups)
        set_num_alloc_groups(grp);
    QScopedValueRollback<bool> guard(writing_groups, true);
    writeCell(alloc_groups, 0, flt, QString::number(grp));
}

void qv_forecast::set_alloc_group(int flt, int grp)
{
    if (flt < 0)
        return;
    // Done first because setAllocGrp() ignores a fleet that has no column.
    if (flt >= num_fleets)
        set_num_fleets(flt + 1);
    setAllocGrp(flt, grp);
}

void qv_forecast::setAllocGrps()
{
    if (num_fleets <= 0)
        return;
    QStringList zeros;
    for (int f = 0; f < num_fleets; ++f)
        zeros.append(QStringLiteral("0"));
    setAllocGrpList(zeros);
}

void qv_forecast::changeAllocGrps(QModelIndex, QModelIndex)
{
    // The whole row is scanned, not just the edited cells, because lowering one cell may leave the
    // highest group in another. Cells 1, 0, 3 give 3 groups even though nobody is in group 2.
    // Starting at 0 means that negative numbers and unreadable text add no group.
    int highest = 0;
    for (const QString &cell : getAllocGrpList()) {
        if (!cell.isEmpty())
            highest = std::max(highest, cell.toInt());
    }
    set_num_alloc_groups(highest);
}

void qv_forecast::groupCellsEdited(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Writes by this object stop here, so only edits from outside cause a recount and a signal.
    // The signal comes last, when the count and the fraction columns already match the cells.
    if (writing_groups)
        return;
    changeAllocGrps(topLeft, bottomRight);
    emit allocGrpsChanged();
}

// ---- allocation fractions ----

void qv_forecast::set_alloc_fractions(int yr, QStringList values)
{
    if (yr < 0)
        return;
    // The values follow the column order, year first and then one fraction per group. Row 0 is
    // labelled Year_1.
    alloc_fractions->setRowData(yr, values);
    alloc_fractions->setRowHeader(yr, numbered(QStringLiteral("Year_%1"), yr + 1));
}

void qv_forecast::setAllocFractions(int index, QStringList values)
{
    set_alloc_fractions(index, values);
}

QStringList qv_forecast::get_alloc_fractions(int yr) const
{
    return rowOf(alloc_fractions, yr);
}

QStringList qv_forecast::getAllocFractions(int index) const
{
    return get_alloc_fractions(index);
}

// ---- fixed catches ----

void qv_forecast::setNumFixedFcastCatch(int rows)
{
    model_changes::note();
    // A negative count leaves the rows as they are.
    if (rows >= 0)
        fixed_catches->setRowCount(rows);
}

int qv_forecast::getNumFixedFcastCatch() const
{
    return fixed_catches->rowCount();
}

void qv_forecast::addFixedFcastCatch(QStringList values)
{
    // Writing one past the last row appends: with rows 0 to 2 present the values go to row 3. They
    // must follow the column layout chosen by set_input_catch_basis().
    fixed_catches->setRowData(fixed_catches->rowCount(), values);
}

void qv_forecast::add_fixed_catch_value(QStringList values)
{
    addFixedFcastCatch(values);
}

void qv_forecast::setFixedFcastCatch(int row, QStringList values)
{
    if (row >= 0)
        fixed_catches->setRowData(row, values);
}

QStringList qv_forecast::getFixedFcastCatch(int row) const
{
    return rowOf(fixed_catches, row);
}
