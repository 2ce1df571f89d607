// The 3.24 data file's environmental data, generalized size compositions,
// tags, morph compositions and end marker.

#include "data_file_324_sections.h"

#include "line_forms.h"
#include "qv_file.h"

#include "compositiongeneral.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "qv_model.h"
#include "tablemodel.h"

#include <algorithm>

namespace legacy {

namespace {

using data_file::max_dimension;
using data_file::max_rows;

const int end_marker = 999;
// Year, variable, value.
const int environment_width = 3;
// Method, year, season, fleet, ...
const int general_season = 2;
// Cells are counted from zero, so the fleet is the fourth cell of a row. The reader passes these
// positions to observation() and the writer passes them to rows(), so a change in the layout has
// to reach both through them.
const int general_fleet = 3;
// Tag group, area, year, season, fill, gender, age, number released.
const int release_width = 8;
// The only cell of a release that is converted between file and model. A release has no fleet
// cell, so there is no fleet position for it.
const int release_season = 3;
// Tag group, year, season, fleet, number.
const int recapture_width = 5;
const int recapture_season = 2;
const int recapture_fleet = 3;
// Year, season, fleet, partition, ...
const int morph_season = 1;
const int morph_fleet = 2;

// Turns the zero-based index into the one-based number that the file uses: index 0 gives "method
// 1", which is also the number in the first cell of that method's rows.
QString method_name(int index)
{
    return QStringLiteral("generalized size-composition method %1").arg(index + 1);
}

// Per method, one value each, then the comment.
void per_method_line(legacy_writer &out, int methods,
                     const std::function<QString(const compositionGeneral *)> &value,
                     const QString &comment)
{
    QStringList values;
    for (int j = 0; j < methods; ++j)
        values.append(value(out.model()->getGeneralCompMethod(j)));
    out.list_line(values, comment);
}

// The first fleet's width stands for every fleet's. With no fleets it is 0, and the callback is
// not called, as first() must not be used on an empty list.
int first_width(const legacy_writer &out, const std::function<int(const Fleet *)> &width)
{
    const QList<Fleet *> &fleets = out.fleets().fleets();
    return fleets.isEmpty() ? 0 : width(fleets.first());
}

} // namespace

// ---- reading --------------------------------------------------------------

void read_environment(data_reader_324 &in)
{
    qv_model *model = in.model();
    model->setNumEnvironVars(in.count(QStringLiteral("number of environmental variables"), 0,
                                      max_dimension));
    // The declared number only drives the loop below. It is not handed to the model as its count
    // of observations.
    const int lines = in.count(QStringLiteral("number of environmental observations"), 0,
                               max_rows);
    // Set back to zero before the rows are stored by index from 0 on.
    model->setNumEnvironVarObs(0);
    for (int line = 0; line < lines; ++line)
        model->setEnvironVarObs(line, in.values(environment_width));
}

// The section comes in a fixed order: number of methods, setup lines, one minimum per method, one
// row count per method, one line of bin edges per method, and then the rows of each method. Each
// loop relies on what the earlier ones stored.
void read_general_compositions(data_reader_324 &in)
{
    qv_model *model = in.model();
    const int methods = in.count(QStringLiteral("number of generalized size-composition methods"),
                                 0, max_dimension);
    // The methods must exist before the loops below fetch them by index.
    data_file::make_size_frequency_methods(model, methods);
    // A fleet's table of a method is made with its first row, so that many
    // fleets and methods without rows cost no tables.
    data_file::read_size_frequency_setup(in, method_name);
    for (int j = 0; j < methods; ++j)
        model->getGeneralCompMethod(j)->setMinComp(in.text().toFloat());
    // Kept until the last loop, since the bin edges of every method stand between these counts and
    // the rows they count.
    QList<int> lines;
    for (int j = 0; j < methods; ++j) {
        lines.append(in.count(QStringLiteral("number of observations of ") + method_name(j), 0,
                              max_rows));
        model->getGeneralCompMethod(j)->setNumObs(lines.last());
    }
    for (int j = 0; j < methods; ++j) {
        // The column count of the bin table says how many edges to read, so the table must already
        // have its number of bins when this loop starts.
        tablemodel *bins = model->getGeneralCompMethod(j)->getBinsModel();
        bins->setRowData(0, in.values(bins->columnCount()));
    }
    for (int j = 0; j < methods; ++j) {
        // Fleet 0 gives the row length for all fleets, so at least one fleet must exist by now.
        // The length is asked per method, since methods can differ in their number of bins.
        const int width = model->getFleet(0)->getGenObsLength(j);
        for (int line = 0; line < lines.at(j); ++line) {
            QStringList row;
            // The call fills the row and returns the fleet named in it. The check that follows
            // passes j + 1 as both the lowest and the highest allowed value, so for j = 1 the row
            // must start with 2; only then is it stored.
            Fleet *fleet = in.observation(row, width, general_season, general_fleet,
                                          QStringLiteral("generalized size-composition"));
            // The rows stand grouped by method.
            in.checked(row.at(0), QStringLiteral("method of a row of ") + method_name(j), j + 1,
                       j + 1);
            fleet->addGenObservation(j, row);
        }
    }
}

// Releases belong to the model as a whole, while recaptures are spread over the tables of the
// fleets that made them.
void read_tags(data_reader_324 &in)
{
    qv_model *model = in.model();
    // Only the value 1 turns tags on. With anything else the section ends at this flag, and no
    // counts are read.
    const bool on = in.integer() == 1;
    model->set_do_tags(on);
    if (!on)
        return;
    const int groups = in.count(QStringLiteral("number of tag groups"), 0, max_rows);
    // Read here because both counts precede the release rows, but used only after the last
    // release.
    const int recaptures = in.count(QStringLiteral("number of recapture events"), 0, max_rows);
    model->set_tag_latency(in.integer());
    model->set_tag_max_periods(in.integer());
    // Read before the table is sized, so that a damaged count cannot
    // allocate more than the file holds.
    QList<QStringList> releases;
    for (int r = 0; r < groups; ++r) {
        QStringList row = in.values(release_width);
        // The file gives a season, and the model's cell receives the first month of that season.
        // The other seven cells are kept as read.
        row[release_season] = in.first_month_of(row.at(release_season),
                                                QStringLiteral("tag release"));
        releases.append(row);
    }
    // By now every release has been read, so the table gets its size once and is then filled by
    // index.
    model->set_num_tag_groups(groups);
    for (int r = 0; r < releases.count(); ++r)
        model->set_tag_observation(r, releases.at(r));
    for (int r = 0; r < recaptures; ++r) {
        QStringList row;
        // The returned fleet takes the row, so the file's order across fleets is not kept. This is
        // why write_tags has to collect the rows and sort them again.
        in.observation(row, recapture_width, recapture_season, recapture_fleet,
                       QStringLiteral("recapture"))
            ->addRecapObservation(row);
    }
}

void read_morph_compositions(data_reader_324 &in)
{
    qv_model *model = in.model();
    const bool on = in.integer() == 1;
    model->setDoMorphComp(on);
    if (!on)
        return;
    auto *morph = new compositionMorph(nullptr);
    // Given to the model before its counts are read, so a read that stops partway leaves the
    // object reachable from the model.
    model->set_morph_composition(morph);
    const int lines = in.count(QStringLiteral("number of morph observations"), 0, max_rows);
    morph->setNumObs(lines);
    const int morphs = in.count(QStringLiteral("number of morphs"), 0, max_dimension);
    morph->setNumberMorphs(morphs);
    // The file has one value for all fleets. It stands before the rows but is held as text until
    // the fleets' tables are sized.
    const QString min_comp = in.text();
    // The first function sizes a fleet's table and the second reports its row width. The second
    // must not capture anything, because the parameter is a plain function pointer.
    size_fleet_tables(in, QStringLiteral("morph compositions"),
                      [morphs](Fleet *fleet) { fleet->setMorphNumMorphs(morphs); },
                      [](const Fleet *fleet) { return fleet->getMorphObsLength(); });
    for (int i = 0; i < model->get_num_fleets(); ++i)
        model->getFleet(i)->setMorphMinTailComp(min_comp);
    // Asked only after the tables are sized for the number of morphs; fleet 0 again stands for
    // all.
    const int width = model->getFleet(0)->getMorphObsLength();
    for (int line = 0; line < lines; ++line) {
        QStringList row;
        in.observation(row, width, morph_season, morph_fleet, QStringLiteral("morph composition"))
            ->addMorphObservation(row);
    }
}

bool read_end(data_reader_324 &in)
{
    // Text that is no number converts to 0, so it fails the test just as a wrong number does. The
    // failure is reported on the file and returned to the caller.
    if (in.text().toInt() == end_marker)
        return true;
    in.file()->error(QStringLiteral("Found incorrect end of data marker."));
    return false;
}

// ---- writing --------------------------------------------------------------

void write_environment(legacy_writer &out)
{
    const qv_model *model = out.model();
    // The rows are collected first because their count is written ahead of them and must cover
    // only the rows kept.
    QList<QStringList> rows;
    for (int i = 0; i < model->getNumEnvironVarObs(); ++i) {
        const QStringList row = model->get_environ_var_obs(i);
        // A row with a blank year is left out. value(0) gives an empty string for an empty row, so
        // such a row is skipped too.
        if (!row.value(0).trimmed().isEmpty())
            rows.append(fitted_row(row, environment_width));
    }
    out.value(model->getNumEnvironVars(), QStringLiteral("#_N_environ_variables"));
    out.value(int(rows.count()), QStringLiteral("#_N_environ_observations"));
    if (!rows.isEmpty())
        out.line(QStringLiteral("#_year Variable value"));
    for (const QStringList &row : rows)
        out.list_line(row);
    out.line(QString());
}

void write_general_compositions(legacy_writer &out)
{
    const qv_model *model = out.model();
    const int methods = model->getNumGeneralCompMethods();
    out.value(methods, QStringLiteral("#_N_general_comp_methods_to_read"));
    if (methods > 0) {
        // Collected for all methods before anything else is written, since the counts and the bin
        // edges come ahead of the first row.
        QList<QList<legacy_row>> rows;
        for (int j = 0; j < methods; ++j) {
            const int width = first_width(out,
                                          [j](const Fleet *f) { return f->getGenObsLength(j); });
            // Fleets without rows of the method get no table of it.
            const auto table = [j](const Fleet *fleet) {
                return fleet->getGenNumObs(j) > 0 ? fleet->getGenModel(j) : nullptr;
            };
            QList<legacy_row> method_rows = out.rows(table, width, general_season, general_fleet);
            // A row is read back into the method it is written under.
            for (legacy_row &row : method_rows)
                row.values[0] = QString::number(j + 1);
            rows.append(method_rows);
        }
        per_method_line(out, methods,
                        [](const compositionGeneral *m) {
                            // The number of bins is the width of the bin table, and the edges
                            // below are fitted to that same width, so the count and the line of
                            // edges agree.
                            return QString::number(m->getBinsModel()->columnCount());
                        },
                        QStringLiteral(" #_nbins_per_method"));
        per_method_line(out, methods,
                        [](const compositionGeneral *m) { return QString::number(m->getUnits()); },
                        QStringLiteral(" #_units_per_each_method (1=biomass, 2=numbers)"));
        per_method_line(out, methods,
                        [](const compositionGeneral *m) { return QString::number(m->getScale()); },
                        QStringLiteral(" #_scale_per_each_method (1=kg, 2=lbs, 3=cm, 4=in)"));
        per_method_line(out, methods,
                        [](const compositionGeneral *m) {
                            return real_text(double(m->getMinComp()));
                        },
                        QStringLiteral(" #_mincomp_to_add_to_each_obs (entry for each method)"));
        // Counted from the collected rows and not taken from the methods' stored counts, so
        // read_general_compositions finds exactly as many rows as announced.
        QStringList counts;
        for (const QList<legacy_row> &method_rows : rows)
            counts.append(QString::number(method_rows.count()));
        out.list_line(counts, QStringLiteral(" #_N_observations (entry for each method)"));
        out.line(QStringLiteral("#_lower edge of bins for each method"));
        for (int j = 0; j < methods; ++j) {
            const tablemodel *bins = model->getGeneralCompMethod(j)->getBinsModel();
            out.list_line_lf(fitted_row(bins->getRowData(0), bins->columnCount()));
        }
        out.line(QStringLiteral("#Method Yr Seas Flt Gender Part Nsamp datavector(female-male)"));
        // Written method by method, as the reader requires each method's rows to stand together.
        for (const QList<legacy_row> &method_rows : rows)
            out.write_rows(method_rows, true);
    }
    out.line(QString());
}

void write_tags(legacy_writer &out)
{
    const qv_model *model = out.model();
    // A single 0 is enough here, because read_tags stops after a flag other than 1.
    if (!model->get_do_tags()) {
        out.value(0, QStringLiteral("# no tag data"));
        out.line(QString());
        return;
    }
    const auto recaptures_of = [](const Fleet *fleet) { return fleet->getRecapModel(); };
    QList<legacy_row> recaptures = out.rows(recaptures_of, recapture_width, recapture_season,
                                            recapture_fleet);
    // Each recapture once, ordered by tag group.
    std::stable_sort(recaptures.begin(), recaptures.end(),
                     [](const legacy_row &a, const legacy_row &b) {
                         // The stable sort keeps rows of one tag group in the order they were
                         // collected: groups 2, 1, 2 become 1, then the first 2, then the second
                         // 2.
                         return a.values.at(0).toInt() < b.values.at(0).toInt();
                     });
    const int groups = model->get_num_tag_groups();
    out.value(1, QStringLiteral("# Do_tags"));
    out.value(groups, QStringLiteral("# N_tag_groups"));
    out.value(int(recaptures.count()), QStringLiteral("# N_recapture_events"));
    out.value(model->get_tag_latency(), QStringLiteral("# Mixing_latency_period"));
    out.value(model->get_tag_max_periods(), QStringLiteral("# Max_periods"));
    out.line(QStringLiteral("#Release_Data\n#TG area yr season <tfill> gender age Nrelease"));
    // The -1 and the null pointer stand where a fleet position and a table would go, as a release
    // names no fleet.
    for (int r = 0; r < groups; ++r)
        out.list_line(out.converted(model->get_tag_observation(r), release_width, release_season,
                                    -1, nullptr));
    out.line(QStringLiteral("#Recapture_Data\n#TG year seas fleet Number"));
    out.write_rows(recaptures, false);
    out.line(QString());
}

void write_morph_compositions(legacy_writer &out)
{
    const qv_model *model = out.model();
    if (!model->getDoMorphComp()) {
        out.value(0, QStringLiteral("# no morph comp data"));
        out.line(QString());
        return;
    }
    const int width = first_width(out, [](const Fleet *f) { return f->getMorphObsLength(); });
    const auto morphs_of = [](const Fleet *fleet) { return fleet->getMorphModel(); };
    const QList<legacy_row> rows = out.rows(morphs_of, width, morph_season, morph_fleet);
    const compositionMorph *morph = model->get_morph_composition();
    const QList<Fleet *> &fleets = out.fleets().fleets();
    out.value(1, QStringLiteral("# Do_morphcomp"));
    out.value(int(rows.count()), QStringLiteral("# N_observations"));
    // Without a morph composition object the number of morphs is written as 0.
    out.value(morph == nullptr ? 0 : morph->getBinsModel()->columnCount(),
              QStringLiteral("# N_morphs"));
    // The first fleet's value speaks for all, matching the reader, which gives every fleet the
    // same one. Without fleets a 0 keeps the line filled.
    out.value(fleets.isEmpty() ? QStringLiteral("0") : fleets.first()->getMorphMinTailComp(),
              QStringLiteral("# Mincomp"));
    out.line(QStringLiteral("#Year seas fleet partition Nsamp data_vector"));
    out.write_rows(rows, false);
    out.line(QString());
}

void write_end(legacy_writer &out)
{
    out.line(QString::number(end_marker));
    out.line(QString());
}

} // namespace legacy
