// The 3.24 data file from the dimensions through the mean body weights.

#include "data_file_324_sections.h"

#include "line_forms.h"
#include "qv_file.h"

#include "fleet.h"
#include "qv_model.h"
#include "season.h"
#include "tablemodel.h"

#include <QHash>
#include <QPair>

namespace legacy {

namespace {

using data_file::max_dimension;
using data_file::max_rows;

// Marks an equilibrium catch among the ordinary catch rows. It is text because rows hold text and
// the year is compared as such.
const QString equilibrium_year = QStringLiteral("-999");
// Year, season, fleet, partition, value, CV.
const int body_weight_width = 6;
// Counted from 0, so this is the third value of the row, after the year and the season.
const int body_weight_fleet = 2;

// Names a fleet in messages by its number in the file, which counts from 1: index 0 gives "fleet
// 1".
QString fleet_name(int index)
{
    return QStringLiteral("fleet %1").arg(index + 1);
}

// ---- reading --------------------------------------------------------------

int read_fleet_counts(data_reader_324 &in)
{
    // The number of fisheries is kept in the reader because later sections need it: it divides
    // fisheries from surveys in the fleet list and gives the number of columns in a catch line.
    in.fisheries = in.count(QStringLiteral("number of fisheries"),
                            QStringLiteral("number of fisheries"), 0, max_dimension);
    const QString surveys_text = in.text(QStringLiteral("number of surveys"));
    // A negative count gets a message of its own. Text that is no number converts to 0 here and
    // goes on to the check below.
    if (surveys_text.toLongLong() < 0)
        in.stop(QStringLiteral("The number of survey fleets is incorrect."));
    // The ceiling is what the fisheries have left over, so both counts together stay within
    // max_dimension.
    const int surveys = in.checked(surveys_text, QStringLiteral("number of surveys"), 0,
                                   max_dimension - in.fisheries);
    // Later sections take the first fleet without asking whether there is one, so a file without
    // fleets must stop here.
    if (in.fisheries + surveys == 0)
        in.stop(QStringLiteral("The file defines no fisheries and no surveys."));
    return in.fisheries + surveys;
}

// The fleets are made afresh: fisheries first, then surveys.
void build_fleets(data_reader_324 &in, int fleets)
{
    // Each fleet copies the number of seasons, the start year and the total years from the model,
    // so those must have been read before this runs.
    qv_model *model = in.model();
    model->set_num_fleets(fleets);
    for (int i = 0; i < fleets; ++i) {
        Fleet *fleet = model->getFleet(i);
        fleet->reset();
        fleet->setActive(true);
        // The type follows from the position alone: with 2 fisheries and 1 survey, indexes 0 and 1
        // become fishing fleets and index 2 a survey.
        fleet->setTypeInt(i < in.fisheries ? Fleet::Fishing : Fleet::Survey);
        fleet->setNumSeasons(model->get_num_seasons());
        fleet->setStartYear(model->get_start_year());
        fleet->setTotalYears(model->getTotalYears());
    }
    model->assignFleetNumbers();
}

void read_fleet_lists(data_reader_324 &in)
{
    // Each attribute is a whole list over the fleets, one list after another, which is why there
    // is a loop for each. Joining the loops would take the values in the wrong order.
    qv_model *model = in.model();
    const int fleets = model->get_num_fleets();
    // Every "%" parts the names; a fleet without a part is named "NONE".
    const QStringList names = in.text(QStringLiteral("fleet names")).split(QLatin1Char('%'));
    // An empty part is still a part: "A%%C" gives the second fleet an empty name, while "A%B" with
    // three fleets names the third "NONE". Parts beyond the last fleet are ignored.
    for (int i = 0; i < fleets; ++i)
        model->getFleet(i)->setName(names.value(i, QStringLiteral("NONE")));
    for (int i = 0; i < fleets; ++i)
        model->getFleet(i)->setSeasTiming(
            double(in.real(QStringLiteral("fishery timing in season"))));
    for (int i = 0; i < fleets; ++i) {
        // Areas count from 1 to the model's number of areas, which must therefore be read before
        // these lists.
        model->getFleet(i)->setArea(in.count(QStringLiteral("fishery area"),
                                             QStringLiteral("area of ") + fleet_name(i), 1,
                                             model->get_num_areas()));
    }
    // From here on the lists cover the fisheries only, which are the first fleets of the model.
    for (int i = 0; i < in.fisheries; ++i)
        model->getFleet(i)->setCatchUnits(in.integer(QStringLiteral("catch units")));
    // Emptied first so that entry i belongs to fishery i. The text is kept beside the numbers set
    // on the fleet because the equilibrium and catch rows built later carry it as their error
    // value.
    in.catch_se.clear();
    for (int i = 0; i < in.fisheries; ++i) {
        const QString se = in.text(QStringLiteral("se of log (catch)"));
        model->getFleet(i)->set_catch_se(se.toDouble());
        // The file gives one error per fishery, which serves both the yearly and the equilibrium
        // catch.
        model->getFleet(i)->set_equ_catch_se(se.toDouble());
        in.catch_se.append(se);
    }
}

// A line read in the layout of the model's rows, its fleet entry the fleet's
// own with the line's sign.
QStringList timed(const Fleet *fleet, const QStringList &line)
{
    // The line must be Fleet::TimedColumns long. A fleet entry such as "-3" has already led to the
    // fleet; here only its minus sign matters, and it is passed on as a flag.
    return fleet->timedRow(line.at(Fleet::YearColumn), line.at(Fleet::TimeColumn),
                           line.at(Fleet::ValueColumn), line.at(Fleet::ErrorColumn),
                           line.at(Fleet::FleetColumn).startsWith(QLatin1Char('-')));
}

// ---- writing --------------------------------------------------------------

QStringList fleet_values(const QList<Fleet *> &fleets, QString (*value)(const Fleet *))
{
    // One text per fleet, in the order of the list given. `value` is a plain function pointer, so
    // the lambdas passed here cannot capture anything.
    QStringList values;
    for (const Fleet *fleet : fleets)
        values.append(value(fleet));
    return values;
}

// A fishery's equilibrium row, which the 3.30 layout keeps among the
// catches; empty without one.
QStringList equilibrium_row(const Fleet *fleet)
{
    // The first row with the equilibrium year wins. It is fitted to the full width so that callers
    // can take its value and error by position even from a short row.
    const tablemodel *catches = fleet->getCatchModel();
    for (int r = 0; r < catches->rowCount(); ++r) {
        const QStringList row = catches->getRowData(r);
        if (row.value(Fleet::YearColumn).trimmed() == equilibrium_year)
            return fitted_row(row, Fleet::TimedColumns);
    }
    return QStringList();
}

// The equilibrium catch and its se: those of the equilibrium row, or else
// the fleet's own.
QString equilibrium_catch(const Fleet *fleet)
{
    // The row goes before the fleet's own number because the reader stores an equilibrium catch in
    // both places and the row holds the text as it was read.
    const QStringList row = equilibrium_row(fleet);
    return row.isEmpty() ? real_text(fleet->catch_equil()) : row.at(Fleet::ValueColumn);
}

// The file has one error per fishery, so the errors of the ordinary catch rows are not looked at
// here; the equilibrium row supplies it, or else the fleet.
QString catch_se(const Fleet *fleet)
{
    const QStringList row = equilibrium_row(fleet);
    return row.isEmpty() ? real_text(fleet->catch_se()) : row.at(Fleet::ErrorColumn);
}

// One catch line: the year and season of a row, and how many rows of that
// year and season came before it in its fishery's table.
struct catch_key {
    // Year and season are compared as text, so "1" and "1.0" make different lines.
    QString year;
    QString season;
    int repeat;
    bool operator==(const catch_key &other) const
    {
        return year == other.year && season == other.season && repeat == other.repeat;
    }
};

uint qHash(const catch_key &key, uint seed = 0)
{
    // The season is hashed with another seed because equal texts hashed alike would cancel out:
    // year "1" and season "1" would always give 0. Every field used here is also compared in
    // operator==, so equal keys hash equally.
    return ::qHash(key.year, seed) ^ ::qHash(key.season, seed + 1) ^ uint(key.repeat);
}

} // namespace

// ---- reading --------------------------------------------------------------

void read_dimensions(data_reader_324 &in)
{
    // The order is that of the file and also of need: years and seasons before the fleets that
    // copy them, areas before the lists checked against them, and the fleets' errors before the
    // equilibrium rows that carry them.
    qv_model *model = in.model();
    data_file::read_years_and_seasons(in);
    // Not read from the file but set to the same number for every model in this layout.
    model->set_num_subseasons(2);
    // The model keeps a spawning season of its own only: another would be
    // dropped and the first season kept in its place.
    model->set_spawn_season(in.count(QStringLiteral("spawning season"),
                                     QStringLiteral("spawning season"), 1,
                                     model->get_num_seasons()));

    build_fleets(in, read_fleet_counts(in));
    data_file::read_areas(in);
    read_fleet_lists(in);

    data_file::read_genders_and_ages(in);
    // Each equilibrium catch is also a catch row of year -999, season 1.
    for (int i = 0; i < in.fisheries; ++i) {
        // The value goes to the fleet as a number and to its catch table as text. equilibrium_row
        // finds that row again on writing, and write_catch leaves it out of the yearly lines.
        Fleet *fleet = model->getFleet(i);
        const QString value = in.text(QStringLiteral("equilibrium catch"));
        fleet->set_catch_equil(value.toDouble());
        fleet->addCatchObservation(fleet->timedRow(equilibrium_year, QStringLiteral("1"), value,
                                                   in.catch_se.at(i)));
    }
}

void read_catch(data_reader_324 &in)
{
    // A line holds one catch per fishery and then its year and season. With two fisheries, "10 20
    // 1990 1" adds a row of 1990, season 1, with 10 to the first and one with 20 to the second.
    qv_model *model = in.model();
    const int lines = in.count(QStringLiteral("number catch input lines"),
                               QStringLiteral("number of catch lines"), 0, max_rows);
    for (int line = 0; line < lines; ++line) {
        const QStringList catches = in.values(in.fisheries);
        const QString year = in.text(QStringLiteral("year"));
        // Called for the check alone: a year out of range stops the read, while the row keeps the
        // text. Negative years are let through down to -max_year.
        in.checked(year, QStringLiteral("year of a catch line"), -max_year, max_year);
        const QString season = in.text(QStringLiteral("season"));
        in.checked(season, QStringLiteral("season of a catch line"), 1, model->get_num_seasons());
        // Every fishery gets a row for every line, also where its catch is 0, with the one error
        // read for it among the fleet lists.
        for (int i = 0; i < in.fisheries; ++i) {
            Fleet *fleet = model->getFleet(i);
            fleet->addCatchObservation(fleet->timedRow(year, season, catches.at(i),
                                                       in.catch_se.at(i)));
        }
    }
}

void read_abundance(data_reader_324 &in)
{
    // The number of observations comes first, then a setup line for each fleet, then the
    // observations, so the count is held while the setup is read.
    qv_model *model = in.model();
    const QString list = QStringLiteral("abundance");
    const int lines = in.count(QStringLiteral("number abundance input lines"),
                               QStringLiteral("number of abundance lines"), 0, max_rows);
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        const QStringList setup = in.values(3);
        // The setup line names its fleet in its first value, so the lines need not stand in fleet
        // order; `i` only counts them.
        Fleet *fleet = model->getFleet(in.fleet_index(setup, 0, QStringLiteral("abundance setup")));
        fleet->setAbundUnits(setup.at(1).toInt());
        fleet->setAbundErrType(setup.at(2).toInt());
    }
    for (int line = 0; line < lines; ++line) {
        QStringList row;
        Fleet *fleet = in.observation(row, Fleet::TimedColumns, Fleet::TimeColumn,
                                      Fleet::FleetColumn, list);
        // The row is rebuilt by `timed` in the layout of the model's tables before it is added.
        fleet->addAbundanceObs(timed(fleet, row));
    }
}

void read_discards(data_reader_324 &in)
{
    qv_model *model = in.model();
    // Unlike the abundance setup, only fleets with discards have a setup line here, so their count
    // is read first and may not exceed the number of fleets.
    const int fleets = in.count(QStringLiteral("num fleets with discard"),
                                QStringLiteral("number of fleets with discards"), 0,
                                model->get_num_fleets());
    if (fleets == 0) {
        // Without such fleets the file still gives a number of observations. It has to be 0, since
        // no fleet has been set up to take them, and the section ends there.
        if (in.text(QStringLiteral("num discard observations")).toDouble() != 0)
            in.stop(QStringLiteral("Reading number discard observations. No fleets."));
        return;
    }
    for (int i = 0; i < fleets; ++i) {
        const QStringList setup = in.values(3);
        Fleet *fleet = model->getFleet(in.fleet_index(setup, 0, QStringLiteral("discard setup")));
        fleet->setDiscardUnits(setup.at(1).toInt());
        fleet->setDiscardErrType(setup.at(2).toInt());
    }
    // Here the count of observations follows the setup lines, whereas in the abundance section it
    // precedes them.
    const int lines = in.count(QStringLiteral("number of discard observations"),
                               QStringLiteral("number of discard observations"), 0, max_rows);
    for (int line = 0; line < lines; ++line) {
        QStringList row;
        Fleet *fleet = in.observation(row, Fleet::TimedColumns, Fleet::TimeColumn,
                                      Fleet::FleetColumn, QStringLiteral("discard"));
        fleet->addDiscard(timed(fleet, row));
    }
}

void read_mean_body_weight(data_reader_324 &in)
{
    qv_model *model = in.model();
    const int lines = in.count(QStringLiteral("number of mean body weight observations"), 0,
                               max_rows);
    // The flag follows from the count, so a file without these observations turns their use off.
    model->setUseMeanBwt(lines > 0 ? 1 : 0);
    // The degrees of freedom are read even when there are no observations, and the one value is
    // given to every fleet.
    const int df = in.integer();
    for (int i = 0; i < model->get_num_fleets(); ++i)
        model->getFleet(i)->setMbwtDF(df);
    for (int line = 0; line < lines; ++line) {
        QStringList row;
        // These rows have six values, with a partition after the fleet, so they are added as read
        // and do not go through `timed`.
        in.observation(row, body_weight_width, 1, body_weight_fleet,
                       QStringLiteral("mean body weight"))
            ->addMbwtObservation(row);
    }
}

// ---- writing --------------------------------------------------------------

void write_dimensions(legacy_writer &out)
{
    // The values must leave in the order in which read_dimensions and the routines it calls take
    // them.
    const qv_model *model = out.model();
    const legacy_fleets &fleets = out.fleets();
    out.value(model->get_start_year(), QStringLiteral("#_styr"));
    out.value(model->get_end_year(), QStringLiteral("#_endyr"));
    out.value(model->get_num_seasons(), QStringLiteral("#_N_seasons"));
    QStringList months;
    // Seasons are numbered from 1 in the model, unlike fleets and table rows.
    for (int season = 1; season <= model->get_num_seasons(); ++season)
        months.append(real_text(double(model->getSeason(season)->getNumMonths())));
    out.list_line(months, QStringLiteral(" #_N_months/season"));
    out.value(model->get_spawn_season(), QStringLiteral("#_spawn_season"));
    out.value(fleets.fishery_count(), QStringLiteral("#_N_fleets"));
    // Whatever is not a fishery counts as a survey: 5 fleets with 3 fisheries give 2 surveys.
    out.value(fleets.count() - fleets.fishery_count(), QStringLiteral("#_N_surveys"));
    out.value(model->get_num_areas(), QStringLiteral("#_N_areas"));

    // The names form one line joined by "%", the mark at which read_fleet_lists splits them.
    out.line(fleet_values(fleets.fleets(), legacy_fleets::name).join(QLatin1Char('%')));
    const auto timing = [](const Fleet *f) { return real_text(double(f->getSeasTiming())); };
    out.list_line(fleet_values(fleets.fleets(), timing),
                  QStringLiteral(" #_surveytiming_in_season"));
    out.list_line(fleet_values(fleets.fleets(),
                               [](const Fleet *f) { return QString::number(f->getArea()); }),
                  QStringLiteral(" #_area_assignments_for_each_fishery_and_survey"));
    // Units, errors and equilibrium catches are written for the fisheries only, the number of
    // values the reader takes for each list.
    const QList<Fleet *> fisheries = fleets.fisheries();
    out.list_line(fleet_values(fisheries,
                               [](const Fleet *f) { return QString::number(f->getCatchUnits()); }),
                  QStringLiteral(" #_units of catch: 1=bio; 2=num"));
    out.list_line(fleet_values(fisheries, catch_se),
                  QStringLiteral(" #_se of log(catch) only used for init_eq_catch and for Fmethod 2 "
                                 "and 3; use -1 for discard only fleets"));
    out.value(model->get_num_genders(), QStringLiteral("#_N_genders"));
    out.value(model->get_num_ages(), QStringLiteral("#_N_ages"));
    out.list_line(fleet_values(fisheries, equilibrium_catch),
                  QStringLiteral(" #_init_equil_catch_for_each_fishery"));
}

// The catch table has a line per year and season with a column per fishery:
// the lines come in the order their rows first appear, and a fishery without
// a row for a line gets 0. The equilibrium rows are written above.
void write_catch(legacy_writer &out)
{
    // The number of lines stands before the lines, so the whole table is built first. keys and
    // lines grow together, and line_of gives the shared index of a key in both.
    const QList<Fleet *> fisheries = out.fleets().fisheries();
    QList<catch_key> keys;
    QHash<catch_key, int> line_of;
    QList<QStringList> lines;
    for (int f = 0; f < fisheries.count(); ++f) {
        const tablemodel *catches = fisheries.at(f)->getCatchModel();
        // Begun anew for each fishery, so the first row of a year and season in one fishery shares
        // a line with the first such row in another.
        QHash<QPair<QString, QString>, int> seen;
        for (int r = 0; r < catches->rowCount(); ++r) {
            const QStringList row = fitted_row(catches->getRowData(r), Fleet::TimedColumns);
            // Rows without a year are unused and skipped. The test looks at the row as the table
            // holds it, before fitting.
            if (catches->getRowData(r).value(0).trimmed().isEmpty()
                || row.at(Fleet::YearColumn) == equilibrium_year)
                continue;
            const QPair<QString, QString> time(row.at(Fleet::YearColumn),
                                               row.at(Fleet::TimeColumn));
            // The count starts at 0 for a time not seen before and rises afterwards. Two rows of
            // 1990, season 1, in one fishery get repeats 0 and 1 and so go to two lines instead of
            // the second replacing the first.
            const catch_key key{time.first, time.second, seen[time]++};
            if (!line_of.contains(key)) {
                // The index is taken before the key is appended, so it is the place the new key
                // and its line are about to get.
                line_of.insert(key, keys.count());
                keys.append(key);
                lines.append(QStringList(QVector<QString>(fisheries.count(),
                                                          QStringLiteral("0")).toList()));
            }
            // If the first fishery has 10 and the second 20 for 1990, season 1, the line starts as
            // 0 0, becomes 10 0 and then 10 20.
            lines[line_of.value(key)][f] = row.at(Fleet::ValueColumn);
        }
    }
    out.value(int(keys.count()), QStringLiteral("#_N_lines_of_catch_to_read"));
    out.line(QStringLiteral("#_catch_biomass_(mtons):_columns_are_fisheries,year,season"));
    // The year and season follow the catches, as read_catch expects.
    for (int k = 0; k < keys.count(); ++k)
        out.list_line(lines.at(k) + QStringList{keys.at(k).year, keys.at(k).season});
    out.line(QString());
}

void write_abundance(legacy_writer &out)
{
    const auto abundance = [](const Fleet *fleet) { return fleet->getAbundanceModel(); };
    const QList<legacy_row> rows = out.rows(abundance, Fleet::TimedColumns, Fleet::TimeColumn,
                                            Fleet::FleetColumn);
    out.line(QStringLiteral("#\n%1 #_N_cpue_and_surveyabundance_observations").arg(rows.count()));
    out.line(QStringLiteral("#_Units:  0=numbers; 1=biomass; 2=F"));
    out.line(QStringLiteral("#_Errtype:  -1=normal; 0=lognormal; >0=T"));
    out.line(QStringLiteral("#_Fleet Units Errtype"));
    // Every fleet gets a setup line, with or without observations, because read_abundance takes
    // one for each fleet. The name is put in last so that a "%1" within it is not taken for a
    // place to fill.
    for (const Fleet *fleet : out.fleets().fleets()) {
        out.line(QStringLiteral("%1 %2 %3 # %4")
                     .arg(out.fleets().number(fleet))
                     .arg(fleet->getAbundUnits())
                     .arg(fleet->getAbundErrType())
                     .arg(legacy_fleets::name(fleet)));
    }
    out.line(QStringLiteral("#_year seas fleet obs stderr"));
    out.write_rows(rows, false, true);
    out.line(QString());
}

void write_discards(legacy_writer &out)
{
    // The rows are gathered first because the list of fleets comes from them.
    const auto discards = [](const Fleet *fleet) { return fleet->getDiscardModel(); };
    const QList<legacy_row> rows = out.rows(discards, Fleet::TimedColumns, Fleet::TimeColumn,
                                            Fleet::FleetColumn);
    QList<const Fleet *> fleets;
    for (const legacy_row &row : rows) {
        // Each fleet is listed once, in the order of its first row: rows of fleets 1, 1 and 3 give
        // two setup lines. With no rows both counts are 0, the case read_discards ends early on.
        if (!fleets.contains(row.fleet))
            fleets.append(row.fleet);
    }
    out.value(int(fleets.count()), QStringLiteral("#_N_fleets_with_discard"));
    out.line(QStringLiteral("#_discard_units (1=same_as_catchunits(bio/num); 2=fraction; 3=numbers)"));
    out.line(QStringLiteral("#_discard_errtype:  >0 for DF of T-dist(read CV below); 0 for normal "
                            "with CV; -1 for normal with se; -2 for lognormal"));
    out.line(QStringLiteral("#Fleet Disc_units err_type"));
    for (const Fleet *fleet : fleets) {
        out.line(QStringLiteral("%1 %2 %3")
                     .arg(out.fleets().number(fleet))
                     .arg(fleet->getDiscardUnits())
                     .arg(fleet->getDiscardErrType()));
    }
    out.value(int(rows.count()), QStringLiteral("#N discard obs"));
    out.line(QStringLiteral("#_year seas fleet obs stderr"));
    out.write_rows(rows, false);
    out.line(QStringLiteral("#"));
}

void write_mean_body_weight(legacy_writer &out)
{
    const auto body_weights = [](const Fleet *fleet) { return fleet->getMbwtModel(); };
    const QList<legacy_row> rows = out.rows(body_weights, body_weight_width, 1, body_weight_fleet);
    const QList<Fleet *> &fleets = out.fleets().fleets();
    out.value(int(rows.count()), QStringLiteral("#_N_meanbodywt_obs"));
    // The file has one value for all fleets, taken from the first one written, or 0 without a
    // fleet. It is written even when there are no rows, since the reader always takes it.
    out.value(fleets.isEmpty() ? 0 : fleets.first()->getMbwtDF(),
              QStringLiteral("#_DF_for_meanbodywt_T-distribution_like"));
    out.line(QStringLiteral("#_year seas type part obs cv"));
    out.write_rows(rows, true);
    out.line(QString());
}

} // namespace legacy
