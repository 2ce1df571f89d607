// The data file's environmental data, size frequencies, tags, morph
// compositions and end.

#include "data_file_sections.h"

#include "qv_file.h"

#include "compositiongeneral.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "qv_model.h"
#include "tablemodel.h"

#include <algorithm>

namespace data_file {

namespace {

// Year, variable, value.
const int environment_width = 3;

// Index 0 gives "method 1". read_size_frequencies passes this function to
// read_size_frequency_setup, so another layout can name its methods differently in the messages.
QString method_name(int index)
{
    return QStringLiteral("size-frequency method %1").arg(index + 1);
}

int size_frequency_width(const qv_model *model, int index)
{
    // The 7 leading values are method, year, month, fleet, gender, partition and sample size. With
    // 10 bins and 2 gender columns a row has 7 + 20 = 27 values.
    return 7 + bin_count(model->getGeneralCompMethod(index)) * gender_columns(model);
}

// One value per method, each followed by a blank, then the comment.
QString per_method_line(const QStringList &values, const QString &comment)
{
    QString text;
    for (const QString &value : values)
        text += value + QLatin1Char(' ');
    return text + comment;
}

void read_size_frequency_rows(data_reader &in, qint64 total)
{
    qv_model *model = in.model();
    const int methods = model->getNumGeneralCompMethods();
    for (qint64 r = 0; r < total; ++r) {
        // The method is read alone and as text: the length of the row is not known before it, and
        // the message can quote it unchanged.
        const QString method = in.text();
        bool ok = false;
        // A 64-bit conversion lets a number too large for an int be compared with the range as it
        // is. Text such as "2x" leaves ok false.
        const qint64 k = method.toLongLong(&ok);
        // The row's length depends on its method: an unknown one ends the read.
        if (!ok || k < 1 || k > methods) {
            in.stop(in.out_of_range(QStringLiteral("method of a size-frequency row"),
                                              method, 1, methods));
        }
        const int index = int(k) - 1;
        const int width = size_frequency_width(model, index);
        // The method has been consumed already, so it is handed in as the first value and one
        // value fewer is read: 26 for a width of 27. With it in front the fleet is at index 3.
        table_row row = in.row(method, width - 1);
        Fleet *fleet = in.fleet(row, 3, QStringLiteral("size-frequency"));
        // The row is given away here, so the fleet had to be looked up in it beforehand.
        fleet->addGenObservation(index, std::move(row));
    }
}

} // namespace

// ---- shared with the 3.24 layout --------------------------------------------

void make_size_frequency_methods(qv_model *model, int methods)
{
    // Index 0 is deleted until none is left, because the remaining methods move down after each
    // deletion; a rising index would skip some.
    while (model->getNumGeneralCompMethods() > 0)
        model->deleteGeneralCompMethod(0);
    for (int k = 1; k <= methods; ++k) {
        auto *method = new compositionGeneral(nullptr);
        model->addGeneralCompMethod(method);
        // The number counts from 1 while the list counts from 0, so method k ends up at index k -
        // 1.
        method->setAltBinMethod(k);
    }
    // Every fleet learns the number of methods here, before read_size_frequency_setup sets the
    // bins of each method on it.
    for (int i = 0; i < model->get_num_fleets(); ++i)
        model->getFleet(i)->setGenModelTotal(methods);
}

void read_size_frequency_setup(data_reader &in, QString (*method_name)(int))
{
    qv_model *model = in.model();
    // The count comes from the model, so make_size_frequency_methods must have run before.
    const int methods = model->getNumGeneralCompMethods();
    for (int j = 0; j < methods; ++j) {
        const int bins = in.count(QStringLiteral("number of bins of ") + method_name(j), 0,
                                  max_dimension);
        // The claim comes before the method and the fleets are sized, so the count is accounted
        // for before it is used.
        in.claim_cells(bins, QStringLiteral("bins of the size-frequency methods"));
        model->getGeneralCompMethod(j)->setNumberBins(bins);
        // Each fleet keeps its own copy of the bin count per method, which has to agree with the
        // one in the method.
        for (int i = 0; i < model->get_num_fleets(); ++i)
            model->getFleet(i)->setGenNumBins(j, bins);
    }
    // The file holds the bin counts of all methods, then all units, then all scales. Joining these
    // loops into one would read the values in the wrong order.
    for (int j = 0; j < methods; ++j)
        model->getGeneralCompMethod(j)->setUnits(in.integer());
    for (int j = 0; j < methods; ++j)
        model->getGeneralCompMethod(j)->setScale(in.integer());
}

// ---- reading --------------------------------------------------------------

void read_environment(data_reader &in)
{
    qv_model *model = in.model();
    const int variables = in.count(QStringLiteral("number of environmental variables"),
                                   0, max_dimension);
    model->setNumEnvironVars(variables);
    // Clears the observations of an earlier data set, also when the new file has no variables.
    model->setNumEnvironVarObs(0);
    // write_environment writes neither rows nor a terminator for 0 variables, so there is nothing
    // more to take.
    if (variables == 0)
        return;
    in.terminated_rows(environment_width, QStringLiteral("environmental"), max_rows,
                       [model](const table_row &row) { model->addEnvironVarObs(row.texts()); });
}

void read_size_frequencies(data_reader &in)
{
    qv_model *model = in.model();
    const int methods = in.count(QStringLiteral("number of size-frequency methods"),
                                 0, max_dimension);
    // After a count of 0 write_size_frequencies adds nothing but comment lines, so the section
    // ends here.
    if (methods == 0)
        return;
    // Method k must stand at index k - 1.
    make_size_frequency_methods(model, methods);
    // A fleet's table of a method is made with its first row.
    read_size_frequency_setup(in, method_name);
    for (int j = 0; j < methods; ++j)
        model->getGeneralCompMethod(j)->setMinComp(in.real());
    // 64 bits wide because the counts of all methods, each up to max_rows, are added up before the
    // sum is checked.
    qint64 total = 0;
    for (int j = 0; j < methods; ++j) {
        const int rows = in.count(QStringLiteral("number of observations of ") + method_name(j),
                                  0, max_rows);
        model->getGeneralCompMethod(j)->setNumObs(rows);
        total += rows;
    }
    if (total > max_rows) {
        in.stop(QStringLiteral("The size-frequency methods hold %1 observations, more than %2.")
                    .arg(total).arg(max_rows));
    }
    for (int j = 0; j < methods; ++j) {
        tablemodel *bins = model->getGeneralCompMethod(j)->getBinsModel();
        // The number of columns follows from the bin count set in read_size_frequency_setup, so
        // the bins can be read only after it.
        bins->setRowData(0, in.values(bins->columnCount()));
    }
    // Only the sum of the counts is passed on. Each row names its own method, so the rows of
    // different methods may come in any order.
    read_size_frequency_rows(in, total);
}

void read_tags(data_reader &in)
{
    qv_model *model = in.model();
    const int flag = in.integer();
    // Tags are read for a flag of exactly 1; any other value switches them off and ends the
    // section.
    model->set_do_tags(flag == 1);
    if (flag != 1)
        return;
    const int groups = in.count(QStringLiteral("number of tag groups"), 0, max_rows);
    // Both counts stand before the latency and the maximum of periods, although the recaptures
    // themselves come last.
    const int recaptures = in.count(QStringLiteral("number of recapture events"),
                                    0, max_rows);
    model->set_tag_latency(in.integer());
    model->set_tag_max_periods(in.integer());
    // The releases are read before the table is sized, so that a damaged
    // count cannot allocate more than the file holds.
    QList<QStringList> releases;
    for (int r = 0; r < groups; ++r)
        releases.append(in.values(8));
    // The table gets its size only now, and each release then goes to the row at its position in
    // the file.
    model->set_num_tag_groups(groups);
    for (int r = 0; r < releases.count(); ++r)
        model->set_tag_observation(r, releases.at(r));
    for (int r = 0; r < recaptures; ++r) {
        // A recapture has tag group, year, month, fleet and number, so the fleet is at index 3 and
        // not 2 as in the catch rows.
        const table_row row = in.row(5);
        in.fleet(row, 3, QStringLiteral("recapture"))->addRecapObservation(row.texts());
    }
}

void read_morph_compositions(data_reader &in)
{
    qv_model *model = in.model();
    const int flag = in.integer();
    model->setDoMorphComp(flag == 1);
    // A new composition is set whatever the flag says, so that a file without morph data does not
    // leave an earlier composition in the model.
    auto *morph = new compositionMorph(nullptr);
    model->set_morph_composition(morph);
    if (flag != 1)
        return;
    const int rows = in.count(QStringLiteral("number of morph observations"), 0, max_rows);
    morph->setNumObs(rows);
    const int morphs = in.count(QStringLiteral("number of morphs"), 0, max_dimension);
    // A row has year, month, fleet, partition and sample size, then one value per morph: 3 morphs
    // make 8 values. The claim precedes the sizing of the fleets.
    in.claim_per_fleet(5 + morphs, QStringLiteral("morph compositions"));
    morph->setNumberMorphs(morphs);
    const int fleets = model->get_num_fleets();
    for (int i = 0; i < fleets; ++i)
        model->getFleet(i)->setMorphNumMorphs(morphs);
    // Kept as text and given to every fleet; write_morph_compositions writes it back from the
    // first numbered one.
    const QString min_comp = in.text();
    for (int i = 0; i < fleets; ++i)
        model->getFleet(i)->setMorphMinTailComp(min_comp);
    // Asked after the loop above has given all fleets the same number of morphs, so the length
    // taken from fleet 0 holds for the rows of any fleet.
    const int width = model->getFleet(0)->getMorphObsLength();
    for (int r = 0; r < rows; ++r) {
        table_row row = in.row(width);
        Fleet *fleet = in.fleet(row, 2, QStringLiteral("morph composition"));
        // The fleet is looked up before the row is moved away; the row must not be used
        // afterwards.
        fleet->addMorphObservation(std::move(row));
    }
}

void read_end(data_reader &in)
{
    in.model()->setReadSelectivityPriors(in.integer() == 1);
    // Reads the marker straight after the priors flag, so no prior rows may stand between them. A
    // wrong marker is reported, and nothing read before it is undone here.
    if (in.integer() != 999)
        in.file()->error(QStringLiteral("Found incorrect end of data marker."));
}

// ---- writing --------------------------------------------------------------

void write_environment(data_writer &out)
{
    const qv_model *model = out.model();
    const int variables = model->getNumEnvironVars();
    out.line(QStringLiteral("%1 #_N_environ_variables").arg(variables));
    if (variables > 0) {
        out.line(QStringLiteral("#Year Variable Value"));
        for (int i = 0; i < model->getNumEnvironVarObs(); ++i) {
            const QStringList row = model->get_environ_var_obs(i);
            // A row with a blank year is left out. No number of observations is written, the
            // terminator ends the list, so a skipped row needs no correction elsewhere.
            if (!row.value(0).trimmed().isEmpty())
                out.line(spaced(fitted_row(row, environment_width)));
        }
        out.line(QStringLiteral("-9999  0  0  # terminator"));
    }
    out.line(QStringLiteral("#"));
}

void write_size_frequencies(data_writer &out)
{
    const qv_model *model = out.model();
    const int methods = model->getNumGeneralCompMethods();
    // Rows are gathered for all methods first, because the counts per method are written ahead of
    // them.
    QList<QList<written_row>> rows;
    QStringList bins, units, scales, min_comps, counts;
    for (int j = 0; j < methods; ++j) {
        const compositionGeneral *method = model->getGeneralCompMethod(j);
        // Fleets without rows of the method need no table of it.
        const auto table = [j](Fleet *fleet) {
            return fleet->getGenNumObs(j) > 0 ? fleet->getGenModel(j) : nullptr;
        };
        // The fleet is at index 3 here, as the method number comes before the year.
        QList<written_row> method_rows = out.fleet_rows(table, size_frequency_width(model, j), 3);
        // A row is read back into the method it is written under.
        for (written_row &row : method_rows)
            row.first = QString::number(j + 1);
        rows.append(method_rows);
        bins.append(QString::number(bin_count(method)));
        units.append(QString::number(method->getUnits()));
        scales.append(QString::number(method->getScale()));
        min_comps.append(real_text(double(method->getMinComp())));
        // Counts the rows about to be written rather than asking the method for its stored number;
        // read_size_frequencies adds these counts up to know how many rows to read.
        counts.append(QString::number(method_rows.count()));
    }
    out.line(QStringLiteral("%1 # N sizefreq methods to read ").arg(methods));
    if (methods > 0) {
        out.line(per_method_line(bins, QStringLiteral("#_Sizefreq N bins per method")));
        out.line(per_method_line(units, QStringLiteral("#_Sizetfreq units (bio/num) per method")));
        out.line(per_method_line(scales, QStringLiteral("#_Sizefreq scale (kg/lbs/cm/inches) per method")));
        out.line(per_method_line(min_comps, QStringLiteral("#_Sizefreq mincomp per method ")));
        out.line(per_method_line(counts, QStringLiteral("#_Sizefreq N obs per method")));
    }
    out.line(QStringLiteral("#_Sizefreq bins"));
    for (int j = 0; j < methods; ++j) {
        const tablemodel *table = model->getGeneralCompMethod(j)->getBinsModel();
        // One line per method, as wide as its bins table, which is what read_size_frequencies
        // reads back.
        out.line(spaced(fitted_row(table->getRowData(0), table->columnCount())));
    }
    out.line(QStringLiteral("#Method Yr Month Flt Gender Part Nsamp datavector(female-male)"));
    for (int j = 0; j < methods; ++j)
        out.rows(rows.at(j), 4);
    out.line(QStringLiteral("#"));
}

void write_tags(data_writer &out)
{
    const qv_model *model = out.model();
    out.line(QStringLiteral("%1 # do tags (0/1)").arg(model->get_do_tags() ? 1 : 0));
    if (model->get_do_tags()) {
        const auto recaptures_of = [](Fleet *fleet) { return fleet->getRecapModel(); };
        QList<written_row> recaptures = out.fleet_rows(recaptures_of, 5, 3);
        // Orders the recaptures of all fleets by tag group. Groups are compared as numbers, so 10
        // comes after 9. The sort is stable: groups 2, 1, 2 become 1, 2, 2 with the two rows of
        // group 2 in their former order.
        std::stable_sort(recaptures.begin(), recaptures.end(),
                         [&out](const written_row &a, const written_row &b) {
                             return out.written_value(a, 0).toInt()
                                    < out.written_value(b, 0).toInt();
                         });
        const int groups = model->get_num_tag_groups();
        out.line(QStringLiteral("%1 # N_tag_groups").arg(groups));
        out.line(QStringLiteral("%1 # N_recapture_events").arg(recaptures.count()));
        out.line(QStringLiteral("%1 # Mixing_latency_period").arg(model->get_tag_latency()));
        out.line(QStringLiteral("%1 # Max_periods").arg(model->get_tag_max_periods()));
        out.line(QStringLiteral("#Release_Data"));
        out.line(QStringLiteral("#TG area yr month <tfill> gender age Nrelease"));
        // Fitted to 8 values because read_tags takes exactly 8 for each group; a shorter or longer
        // row would shift everything after it.
        for (int r = 0; r < groups; ++r)
            out.list(fitted_row(model->get_tag_observation(r), 8), 4);
        out.line(QStringLiteral("#Recapture_Data"));
        out.line(QStringLiteral("#TG year month fleet Number"));
        out.rows(recaptures, 4);
    }
    out.line(QStringLiteral("#"));
}

void write_morph_compositions(data_writer &out)
{
    const qv_model *model = out.model();
    const bool used = model->getDoMorphComp();
    out.line(QStringLiteral("%1 # morphcomp data(0/1)").arg(used ? 1 : 0));
    out.line(QStringLiteral("#  Nobs, Nmorphs, mincomp"));
    out.line(QStringLiteral("#  yr, seas, type, partition, Nsamp, datavector_by_Nmorphs"));
    if (used) {
        const int morphs = bin_count(model->get_morph_composition());
        const auto morphs_of = [](Fleet *fleet) { return fleet->getMorphModel(); };
        const QList<written_row> rows = out.fleet_rows(morphs_of, 5 + morphs, 2);
        // May be null when no fleet is numbered; the minimum composition is then written as 0. The
        // reader expects a value at that place, so it cannot be left out.
        const Fleet *first = out.numbering().first();
        out.line(QStringLiteral("%1 # N_observations").arg(rows.count()));
        out.line(QStringLiteral("%1 # N_morphs").arg(morphs));
        out.line(QStringLiteral("%1 # Mincomp")
                     .arg(first == nullptr ? QStringLiteral("0") : first->getMorphMinTailComp()));
        out.line(QStringLiteral("#Year month fleet partition Nsamp data_vector"));
        out.rows(rows, 4);
    }
    out.line(QStringLiteral("#"));
}

void write_end(data_writer &out)
{
    out.line(QStringLiteral("%1 # Do dataread for selectivity priors(0/1)")
                 .arg(out.model()->getReadSelectivityPriors() ? 1 : 0));
    out.line(QStringLiteral("# Yr, Seas, Fleet,  Age/Size,  Bin,  selex_prior,  prior_sd"));
    out.line(QStringLiteral("# feature not yet implemented"));
    out.line(QStringLiteral("#"));
    // The marker read_end looks for. It has to be the next value after the priors flag, which is
    // why the lines between them are comments.
    out.line(QStringLiteral("999"));
    out.newline();
    // Stands after the marker, where read_end no longer reads.
    out.line(QStringLiteral("ENDDATA"));
}

} // namespace data_file
