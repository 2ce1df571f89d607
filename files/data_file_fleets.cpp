// The data file from the dimensions through the mean body size.

#include "data_file.h"
#include "data_file_sections.h"

#include "qv_file.h"

#include "fleet.h"
#include "population.h"
#include "qv_model.h"
#include "qv_movement.h"
#include "season.h"
#include "tablemodel.h"

namespace data_file {

namespace {

// Labels are in column order, so index 3 of a catch row is the catch itself and fleet_column (2)
// points at the fleet.
const QStringList catch_labels = {QStringLiteral("year"), QStringLiteral("season"),
                                  QStringLiteral("fleet"), QStringLiteral("catch"),
                                  QStringLiteral("catch_se")};
// The abundance and the discard rows both have this layout, with the fleet again at index 2.
const QStringList observation_labels = {QStringLiteral("year"), QStringLiteral("month"),
                                        QStringLiteral("fleet"), QStringLiteral("obs"),
                                        QStringLiteral("err")};
// The fleet is the third value of these rows.
const int fleet_column = 2;

// Position counts from 0 and the text from 1, so position 0 gives "fleet 1". The messages use it
// because a fleet's own name is the sixth value of its row, read after the type and the area that
// may have to be reported.
QString fleet_name(int position)
{
    return QStringLiteral("fleet %1").arg(position + 1);
}

// The model takes more than 0 and less than 12.1 months, and would keep
// the months a season had (0 for a new one) for any other value.
void read_months(data_reader &in, int season)
{
    const QString label = QStringLiteral("months per season");
    // The value is taken as text first and converted afterwards, so the message below can quote it
    // as it stood in the file.
    const QString value = in.text(label);
    const float months = in.real_of(value, label);
    // The test is written as a negated "inside the range" so that a NaN fails it too: each
    // comparison with NaN is false, which makes the whole condition true.
    if (!(months > 0 && months < 12.1f)) {
        in.stop(QStringLiteral("The months of season %1 are %2; a season has more than 0 and "
                               "less than 12.1 months.").arg(season).arg(quoted_value(value)));
    }
    in.model()->set_months_per_season(season, months);
}

// The model takes a season of its own and keeps its spawning season for
// any other value; a file of another program may hold a month there.
void read_spawn_season(data_reader &in)
{
    // Needs the number of seasons in the model already, which is why read_dimensions calls
    // read_years_and_seasons first.
    qv_model *model = in.model();
    const QString label = QStringLiteral("spawning season");
    const QString value = in.text(label);
    const int season = in.integer_of(value, label);
    // With 4 seasons in the model, a 7 gives the warning and the read goes on, whereas a bad month
    // count in read_months ends it.
    if (season < 1 || season > model->get_num_seasons()) {
        // The two-argument form of arg fills both places in one pass, so a "%2" inside the quoted
        // value is not taken for a place marker.
        in.warn(QStringLiteral("The spawning season %1 is not a season of the model (1 to %2); "
                               "the spawning season stays as it was.")
                    .arg(quoted_value(value), QString::number(model->get_num_seasons())));
    }
    model->set_spawn_season(season);
}

// Only fishing and bycatch fleets have a catch.
tablemodel *catch_table(Fleet *fleet)
{
    // Types 1 and 2 pass; 3 (survey) and 4 (ignore) give a null table. take_out_rows_without_year
    // counts a null table as no rows removed, so a new caller has to expect null as well.
    return fleet->getTypeInt() <= 2 ? fleet->getCatchModel() : nullptr;
}

tablemodel *abundance_table(Fleet *fleet)
{
    return fleet->getAbundanceModel();
}

tablemodel *discard_table(Fleet *fleet)
{
    return fleet->getDiscardModel();
}

// The tables whose rows are deleted by emptying their year.
struct timed_table {
    const char *name;
    // One signature for the three table functions lets take_out_rows_without_year treat them in a
    // single loop, and fleet_rows takes the same functions when writing.
    tablemodel *(*of)(Fleet *);
};
// The order here is the order in which a fleet's tables are reported. The name goes into the
// message through rows_text.
const timed_table timed_tables[] = {
    {"catch", catch_table}, {"abundance", abundance_table}, {"discard", discard_table}};

// A count of 1 gives "1 catch row", a count of 3 "3 catch rows".
QString rows_text(int rows, const char *table)
{
    return rows == 1 ? QStringLiteral("1 %1 row").arg(QLatin1String(table))
                     : QStringLiteral("%1 %2 rows").arg(rows).arg(QLatin1String(table));
}

} // namespace

// ---- shared with the 3.24 layout --------------------------------------------

void read_years_and_seasons(data_reader &in)
{
    qv_model *model = in.model();
    model->set_start_year(in.count(QStringLiteral("start year"), QStringLiteral("start year"),
                                   -max_year, max_year));
    // The start and end year are each checked against the same limits on their own, not against
    // each other.
    model->set_end_year(in.count(QStringLiteral("end year"), QStringLiteral("end year"),
                                 -max_year, max_year));
    // Has to be in the model before the loop below, which takes its bound from there and reads one
    // month value per season.
    model->set_num_seasons(in.count(QStringLiteral("seasons per year"),
                                    QStringLiteral("number of seasons"), 1, max_dimension));
    for (int season = 1; season <= model->get_num_seasons(); ++season)
        read_months(in, season);
    // Comes after the loop, so that it works on the months of this file for all seasons and not on
    // a mix with earlier ones.
    model->rescale_months_per_season();
}

void read_areas(data_reader &in)
{
    const int areas = in.count(QStringLiteral("number of areas"),
                               QStringLiteral("number of areas"), 1, max_dimension);
    in.model()->set_num_areas(areas);
    // The population's movement keeps its own number of areas; changing one count without the
    // other would leave the two in disagreement.
    in.model()->getPopulation()->Move()->setNumAreas(areas);
}

void read_genders_and_ages(data_reader &in)
{
    in.model()->set_num_genders(in.count(QStringLiteral("number of genders"),
                                         QStringLiteral("number of genders"), 1, 2));
    // Zero ages are accepted, while seasons, areas, genders and fleets need at least 1.
    in.model()->set_num_ages(in.count(QStringLiteral("number of ages"),
                                      QStringLiteral("number of ages"), 0, max_dimension));
}

// ---- reading --------------------------------------------------------------

void read_dimensions(data_reader &in)
{
    // Each call takes the next values of the file, so the order of the calls is the layout itself
    // and has to match write_dimensions. Later sections size their tables and check their values
    // with the counts set here.
    qv_model *model = in.model();
    read_years_and_seasons(in);
    model->set_num_subseasons(in.integer(QStringLiteral("subseasons")));
    read_spawn_season(in);
    read_genders_and_ages(in);
    read_areas(in);
    // At least one fleet is required; read_morph_compositions relies on that when it asks fleet 0
    // for the length of a row.
    model->set_num_fleets(in.count(QStringLiteral("number of fleets"),
                                   QStringLiteral("number of fleets"), 1, max_dimension));
}

void read_fleet_table(data_reader &in)
{
    qv_model *model = in.model();
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        Fleet *fleet = model->getFleet(i);
        // Stands before all the setters, so that the values of the file are laid over a reset
        // fleet and are not reset themselves.
        fleet->reset();
        fleet->setActive(true);
        fleet->setNumAges(model->get_num_ages());
        // Types outside 1 to 4 get no fleet number and areas outside the
        // model no population: both would misplace the fleet on writing.
        fleet->setTypeInt(in.count(QStringLiteral("fleet type"),
                                   QStringLiteral("type of ") + fleet_name(i), 1, 4));
        fleet->setSeasTiming(double(in.real(QStringLiteral("timing"))));
        // The upper limit is the model's number of areas, so read_areas must have run before the
        // fleet table is read.
        fleet->setArea(in.count(QStringLiteral("area"), QStringLiteral("area of ") + fleet_name(i),
                                1, model->get_num_areas()));
        fleet->setCatchUnits(in.integer(QStringLiteral("catch units")));
        fleet->setCatchMultiplier(in.integer(QStringLiteral("use_catch_mult")));
        fleet->setName(in.text(QStringLiteral("fleet name")));
        // These dimensions come from the model, not from the fleet's row. Each fleet holds a copy,
        // so the years, seasons and genders must be final before this loop.
        fleet->setNumGenders(model->get_num_genders());
        fleet->setNumSeasons(model->get_num_seasons());
        fleet->setStartYear(model->get_start_year());
        fleet->setTotalYears(model->getTotalYears());
    }
    // The numbers depend on the types, so they are given out once the loop has set the type of
    // every fleet.
    model->assignFleetNumbers();
}

void read_catch(data_reader &in)
{
    in.terminated_rows(catch_labels, QStringLiteral("catch"), max_rows,
                       [&in](const table_row &row) {
        // The fleet is found through the number in the row, so rows of different fleets may be
        // mixed in any order.
        Fleet *fleet = in.fleet(row, fleet_column, QStringLiteral("catch"));
        // Year -999 marks the equilibrium catch. A row "-999 1 2 50 0.05" sets 50 on fleet 2 and
        // is then also added to its catch table like any other row, so that write_catch finds it
        // there. It differs from the -9999 that write_catch puts at the end of the section.
        if (row.text(0).toInt() == -999)
            fleet->set_catch_equil(double(row.text(3).toFloat()));
        fleet->addCatchObservation(row.texts());
    });
}

void read_abundance(data_reader &in)
{
    qv_model *model = in.model();
    bool told = false;
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        // Widened to 64 bits before qAbs, because the absolute value of the smallest int does not
        // fit an int. The sign is ignored: -2 matches the second fleet.
        const qint64 number = qAbs(qint64(in.integer()));
        Fleet *fleet = model->getFleet(i);
        // Units and error type go by position in the list, while the observations below go by the
        // fleet number in their row.
        fleet->setAbundUnits(in.integer());
        fleet->setAbundErrType(in.integer());
        // Once per file: the values go to the fleet at this position anyway.
        if (number != i + 1 && !told) {
            in.file()->error(QStringLiteral("Fleet number does not match."));
            told = true;
        }
    }
    in.terminated_rows(observation_labels, QStringLiteral("abundance"), max_rows,
                       [&in](const table_row &row) {
        in.fleet(row, fleet_column, QStringLiteral("abundance"))->addAbundanceObs(row.texts());
    });
}

void read_discards(data_reader &in)
{
    qv_model *model = in.model();
    const int fleets = in.count(QStringLiteral("num fleets with discard"),
                                QStringLiteral("number of fleets with discards"), 0,
                                model->get_num_fleets());
    // Without fleets there are no setup lines, rows or terminator to read; write_discards turns
    // its terminator into a comment in that case.
    if (fleets == 0)
        return;
    for (int i = 0; i < fleets; ++i) {
        // A setup line holds fleet, units and error type. The fleet comes from the line and not
        // from the loop index, since just the fleets with discards are listed: with 2 lines these
        // may be fleets 1 and 5.
        const table_row setup = in.row(3);
        Fleet *fleet = in.fleet(setup, 0, QStringLiteral("discard setup"));
        fleet->setDiscardUnits(setup.text(1).toInt());
        fleet->setDiscardErrType(setup.text(2).toInt());
    }
    in.terminated_rows(observation_labels, QStringLiteral("discard"), max_rows,
                       [&in](const table_row &row) {
        in.fleet(row, fleet_column, QStringLiteral("discard"))->addDiscard(row.texts());
    });
}

void read_mean_body_size(data_reader &in)
{
    qv_model *model = in.model();
    const int flag = in.integer();
    model->setUseMeanBwt(flag);
    // A flag of 0 or less ends the section here, so neither the degrees of freedom nor a
    // terminator may follow it in the file.
    if (flag <= 0)
        return;
    // The file has one value for all fleets. Every fleet gets a copy, and write_mean_body_size
    // takes it back from the first one.
    const int df = in.integer();
    for (int i = 0; i < model->get_num_fleets(); ++i)
        model->getFleet(i)->setMbwtDF(df);
    // These rows have a partition between the fleet and the observation, hence 6 columns; the
    // fleet is still at index 2.
    in.terminated_rows(6, QStringLiteral("mean body size"), max_rows,
                       [&in](const table_row &row) {
        in.fleet(row, fleet_column, QStringLiteral("mean body size"))->addMbwtObservation(row.texts());
    });
}

// ---- writing --------------------------------------------------------------

void write_dimensions(data_writer &out)
{
    const qv_model *model = out.model();
    out.line(QStringLiteral("%1 #_styr").arg(model->get_start_year()));
    out.line(QStringLiteral("%1 #_endyr").arg(model->get_end_year()));
    out.line(QStringLiteral("%1 #_nseas").arg(model->get_num_seasons()));
    // Every month value is preceded by a blank, so the line starts with one and no separator is
    // needed before the comment.
    QString months;
    for (int season = 1; season <= model->get_num_seasons(); ++season)
        months += QLatin1Char(' ') + real_text(double(model->getSeason(season)->getNumMonths()));
    out.line(months + QStringLiteral(" #_months/season"));
    out.line(QStringLiteral("%1 #_N_subseasons(even number, minimum is 2)")
                 .arg(model->get_num_subseasons()));
    // The value is the number of the spawning season, which read_spawn_season compares with the
    // number of seasons.
    out.line(QStringLiteral("%1 #_spawn_month").arg(model->get_spawn_season()));
    out.line(QStringLiteral("%1 #_Ngenders").arg(model->get_num_genders()));
    out.line(QStringLiteral("%1 #_Nages=accumulator age").arg(model->get_num_ages()));
    out.line(QStringLiteral("%1 #_N_areas").arg(model->get_num_areas()));
    // Counted from the numbering, not from the model, because write_fleet_table writes one row for
    // each fleet of that same list; the count and the rows cannot differ.
    out.line(QStringLiteral("%1 #_Nfleets (including surveys)").arg(out.numbering().fleets().count()));
}

void write_fleet_table(data_writer &out)
{
    out.line(QStringLiteral("#_fleet_type: 1=catch fleet; 2=bycatch only fleet; 3=survey; 4=ignore "));
    out.line(QStringLiteral("#_survey_timing: -1=for use of catch-at-age to override the month value associated with a datum "));
    out.line(QStringLiteral("#_fleet_area:  area the fleet/survey operates in "));
    out.line(QStringLiteral("#_units of catch:  1=bio; 2=num (ignored for surveys; their units read later)"));
    out.line(QStringLiteral("#_catch_mult: 0=no; 1=yes"));
    out.line(QStringLiteral("#_rows are fleets"));
    out.line(QStringLiteral("#_fleet_type, timing, area, units, need_catch_mult fleetname"));
    for (const Fleet *fleet : out.numbering().fleets()) {
        // The order must stay that of the calls in read_fleet_table, which takes the values one
        // after the other and has no labels to go by.
        const QStringList items = {QString::number(fleet->getTypeInt()),
                                   real_text(double(fleet->getSeasTiming())),
                                   QString::number(fleet->getArea()),
                                   QString::number(fleet->getCatchUnits()),
                                   QString::number(fleet->getCatchMultiplier()),
                                   fleet_numbering::name(fleet)};
        // The number is handed over apart from the six items, because read_fleet_table takes six
        // values per fleet and no number.
        out.list(items, 5, QString::number(out.numbering().number(fleet)));
    }
}

void write_catch(data_writer &out)
{
    out.line(QStringLiteral("#_Catch data: yr, seas, fleet, catch, catch_se"));
    out.line(QStringLiteral("#_catch_se:  standard error of log(catch); can be overridden in control file with detailed F input"));
    out.rows(out.fleet_rows(catch_table, 5, fleet_column), 5);
    // Five values, as many as a catch row has.
    out.line(QStringLiteral("-9999 0 0 0 0"));
    out.line(QStringLiteral("#"));
}

void write_abundance(data_writer &out)
{
    out.line(QStringLiteral(" #_CPUE_and_surveyabundance_observations"));
    out.line(QStringLiteral("#_Units:  0=numbers; 1=biomass; 2=F; >=30 for special types"));
    out.line(QStringLiteral("#_Errtype:  -1=normal; 0=lognormal; >0=T"));
    out.line(QStringLiteral("#_Fleet Units Errtype"));
    // Every numbered fleet gets a line, even one without observations, since read_abundance reads
    // three integers for each fleet before the rows.
    for (const Fleet *fleet : out.numbering().fleets()) {
        // The name is filled in last: a name that holds something like "%1" would otherwise have
        // it replaced by a later arg.
        out.line(QStringLiteral("%1 %2 %3 # %4")
                     .arg(out.numbering().number(fleet))
                     .arg(fleet->getAbundUnits())
                     .arg(fleet->getAbundErrType())
                     .arg(fleet_numbering::name(fleet)));
    }
    out.line(QStringLiteral("#_yr month fleet obs stderr"));
    out.rows(out.fleet_rows(abundance_table, 5, fleet_column), 4, true);
    out.line(QStringLiteral("-9999 1 1 1 1 # terminator for survey observations "));
    out.line(QStringLiteral("#"));
}

void write_discards(data_writer &out)
{
    // The rows are gathered before anything is written, because the number of fleets and their
    // setup lines precede the rows and are derived from them.
    const QList<written_row> rows = out.fleet_rows(discard_table, 5, fleet_column);
    QList<const Fleet *> fleets;
    for (const written_row &row : rows) {
        // Keeps the fleets in the order of their first row: rows of fleets 2, 2 and 5 give a count
        // of 2 and setup lines for 2 and 5.
        if (!fleets.contains(row.fleet))
            fleets.append(row.fleet);
    }
    out.line(QStringLiteral("%1 #_N_fleets_with_discard").arg(fleets.count()));
    out.line(QStringLiteral("#_discard_units (1=same_as_catchunits(bio/num); 2=fraction; 3=numbers)"));
    out.line(QStringLiteral("#_discard_errtype:  >0 for DF of T-dist(read CV below); 0 for normal with CV; -1 for normal with se; -2 for lognormal"));
    out.line(QStringLiteral("# note, only have units and errtype for fleets with discard "));
    out.line(QStringLiteral("#_Fleet units errtype"));
    for (const Fleet *fleet : fleets) {
        out.line(QStringLiteral("%1 %2 %3 # %4")
                     .arg(out.numbering().number(fleet))
                     .arg(fleet->getDiscardUnits())
                     .arg(fleet->getDiscardErrType())
                     .arg(fleet_numbering::name(fleet)));
    }
    out.line(QStringLiteral("#_yr month fleet obs stderr"));
    out.rows(rows, 5, true);
    const QString terminator = QStringLiteral("-9999 0 0 0.0 0.0 # terminator for discard data ");
    // After a count of 0 read_discards returns at once. A live terminator would then be taken for
    // the first values of the next section, so it is written as a comment.
    out.line(fleets.isEmpty() ? QStringLiteral("# ") + terminator : terminator);
    out.line(QStringLiteral("#"));
}

void write_mean_body_size(data_writer &out)
{
    const auto body_size = [](Fleet *fleet) { return fleet->getMbwtModel(); };
    const QList<written_row> rows = out.fleet_rows(body_size, 6, fleet_column);
    // Whether the section is in use is decided by the rows present and not by the flag in the
    // model, so a 1 is never written without rows.
    const bool used = !rows.isEmpty();
    out.line(QStringLiteral("%1 #_use meanbodysize_data (0/1)").arg(used ? 1 : 0));
    const QString df = QStringLiteral("#_DF_for_meanbodysize_T-distribution_like");
    // The rows come from numbered fleets, so with rows there is a first fleet to ask. Without rows
    // the line becomes a comment, as read_mean_body_size reads nothing after a flag of 0.
    if (used)
        out.line(QStringLiteral("%1 ").arg(out.numbering().first()->getMbwtDF()) + df);
    else
        out.line(QStringLiteral("#_COND_0 ") + df);
    out.line(QStringLiteral("# note:  use positive partition value for mean body wt, negative partition for mean body length"));
    out.line(QStringLiteral("#_yr month fleet part obs stderr"));
    out.rows(rows, 4);
    const QString terminator = QStringLiteral("-9999 0 0 0 0 0 # terminator for mean body size data ");
    // Commented out without rows for the same reason as the degrees of freedom above.
    out.line(used ? terminator : QStringLiteral("# ") + terminator);
    out.line(QStringLiteral("#"));
}

} // namespace data_file

// Deletes the emptied rows from the model itself and returns one text for each table that lost
// some, such as "2 catch rows of fleet 1" followed by the fleet's name. An empty list means that
// nothing was removed.
QStringList take_out_rows_without_year(qv_model *model)
{
    using namespace data_file;
    const fleet_numbering numbering(model);
    QStringList left_out;
    // Goes through the numbered fleets only, the ones the writing functions also go through; a
    // fleet outside the numbering keeps its rows.
    for (Fleet *fleet : numbering.fleets()) {
        for (const timed_table &table : timed_tables) {
            tablemodel *rows = table.of(fleet);
            const int removed = rows == nullptr ? 0 : rows->removeEmptiedRows();
            if (removed > 0) {
                left_out << QStringLiteral("%1 of fleet %2 %3")
                                .arg(rows_text(removed, table.name))
                                .arg(numbering.number(fleet))
                                .arg(fleet_numbering::name(fleet));
            }
        }
    }
    return left_out;
}
