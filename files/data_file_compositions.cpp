// The data file's length and age compositions and mean size-at-age.

#include "data_file_sections.h"

#include "qv_file.h"

#include "compositionage.h"
#include "compositionlength.h"
#include "fleet.h"
#include "qv_model.h"
#include "tablemodel.h"

#include <climits>

namespace data_file {

namespace {

// Counted from zero after year and month; length, age and size-at-age rows all have the fleet in
// this place.
const int fleet_column = 2;

// The six options of a fleet's length or age composition, as its opts.
struct option_slots {
    // Pointers to the setters and getters let one reader and one writer serve both kinds of
    // composition. The setters stand in the order in which the file gives the options.
    void (Fleet::*setMinTail)(QString);
    void (Fleet::*setAddToData)(QString);
    void (Fleet::*setCombineGen)(int);
    void (Fleet::*setCompressBins)(int);
    void (Fleet::*setCompError)(int);
    void (Fleet::*setCompErrorParm)(int);
    QString (Fleet::*minTail)() const;
    QString (Fleet::*addToData)() const;
    int (Fleet::*combineGen)() const;
    int (Fleet::*compressBins)() const;
    int (Fleet::*compError)() const;
    int (Fleet::*compErrorParm)() const;
};

// The entries are matched by position alone: six setters, then six getters. Two of the same
// signature in the wrong order would still compile and would swap options silently.
const option_slots length_options = {
    &Fleet::setLengthMinTailComp, &Fleet::setLengthAddToData, &Fleet::setLengthCombineGen,
    &Fleet::setLengthCompressBins, &Fleet::setLengthCompError, &Fleet::setLengthCompErrorParm,
    &Fleet::getLengthMinTailComp, &Fleet::getLengthAddToData, &Fleet::getLengthCombineGen,
    &Fleet::getLengthCompressBins, &Fleet::getLengthCompError, &Fleet::getLengthCompErrorParm};

const option_slots age_options = {
    &Fleet::setAgeMinTailComp, &Fleet::setAgeAddToData, &Fleet::setAgeCombineGen,
    &Fleet::setAgeCompressBins, &Fleet::setAgeCompError, &Fleet::setAgeCompErrorParm,
    &Fleet::getAgeMinTailComp, &Fleet::getAgeAddToData, &Fleet::getAgeCombineGen,
    &Fleet::getAgeCompressBins, &Fleet::getAgeCompError, &Fleet::getAgeCompErrorParm};

// One option line per fleet of the file, in list order.
void read_options(data_reader &in, const option_slots &opts)
{
    qv_model *model = in.model();
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        // Each option is read in a statement of its own, because every call takes the next value
        // of the file; as arguments of one call they could be read in any order.
        Fleet *fleet = model->getFleet(i);
        (fleet->*opts.setMinTail)(in.text());
        (fleet->*opts.setAddToData)(in.text());
        (fleet->*opts.setCombineGen)(in.integer());
        (fleet->*opts.setCompressBins)(in.integer());
        (fleet->*opts.setCompError)(in.integer());
        (fleet->*opts.setCompErrorParm)(in.integer());
    }
}

void write_options(data_writer &out, const option_slots &opts)
{
    for (const Fleet *fleet : out.numbering().fleets()) {
        // Each arg() fills the lowest marker still open, so the arguments must follow the order of
        // the numbers. The name goes in last, so a percent sign in it is not filled by a later
        // argument.
        out.line(QStringLiteral("%1 %2 %3 %4 %5 %6 #_fleet:%7_%8")
                     .arg((fleet->*opts.minTail)())
                     .arg((fleet->*opts.addToData)())
                     .arg((fleet->*opts.combineGen)())
                     .arg((fleet->*opts.compressBins)())
                     .arg((fleet->*opts.compError)())
                     .arg((fleet->*opts.compErrorParm)())
                     .arg(out.numbering().number(fleet))
                     .arg(fleet_numbering::name(fleet)));
    }
}

void write_option_comments(data_writer &out)
{
    // The length and age sections both write these lines, so new wording appears in both.
    out.line(QStringLiteral("#_mintailcomp: upper and lower distribution for females and males separately are accumulated until exceeding this level."));
    out.line(QStringLiteral("#_addtocomp:  after accumulation of tails; this value added to all bins"));
    out.line(QStringLiteral("#_males and females treated as combined gender below this bin number "));
    out.line(QStringLiteral("#_compressbins: accumulate upper tail by this number of bins; acts simultaneous with mintailcomp; set=0 for no forced accumulation"));
    out.line(QStringLiteral("#_Comp_Error:  0=multinomial, 1=dirichlet"));
    out.line(QStringLiteral("#_Comp_Error2:  parm number  for dirichlet"));
    out.line(QStringLiteral("#_mintailcomp_addtocomp_combM+F_CompressBins_CompError_ParmSelect"));
}

void write_code_comments(data_writer &out)
{
    out.line(QStringLiteral("# sex codes:  0=combined; 1=use female only; 2=use male only; 3=use both as joint sexxlength distribution"));
    out.line(QStringLiteral("# partition codes:  (0=combined; 1=discard; 2=retained"));
}

// The data bins as one line, a blank before each.
QString bins_line(const composition *comp)
{
    if (comp == nullptr)
        return QString();
    // The row is fitted to the bin count, so that it agrees with the number written on the line
    // before it.
    return spaced(fitted_row(comp->getBinsModel()->getRowData(0), bin_count(comp)));
}

int length_width(const qv_model *model)
{
    // The six fixed columns are year, month, fleet, sex, partition and sample size. With 25 bins
    // and two genders a row has 6 + 25 * 2 = 56 cells.
    return 6 + bin_count(model->get_length_composition()) * gender_columns(model);
}

int age_width(const qv_model *model)
{
    // Age rows add the age error and the two length-bin limits to the six columns of a length row:
    // 12 bins and two genders give 9 + 24 = 33.
    return 9 + bin_count(model->get_age_composition()) * gender_columns(model);
}

int size_at_age_width(const qv_model *model)
{
    // The bins count twice because the sample sizes follow the values: 12 bins and two genders
    // give 7 + 2 * 12 * 2 = 55.
    return 7 + 2 * bin_count(model->get_age_composition()) * gender_columns(model);
}

QString zeros(int count, const QString &zero)
{
    return zero.repeated(qMax(0, count));
}

void read_generated_bins(data_reader &in, compositionLength *comp)
{
    // The lower limit of 1 also keeps the division below from dividing by zero.
    const int width = in.truncated(QStringLiteral("population length bin width"), 1, INT_MAX);
    const int min = in.truncated(QStringLiteral("minimum population length"), INT_MIN, INT_MAX);
    const int max = in.truncated(QStringLiteral("maximum population length"), INT_MIN, INT_MAX);
    // Taking the difference in 64 bits keeps extreme limits from overflowing. From 10 to 100 by 5
    // there are 90 / 5 + 1 = 19 bins, as both ends count.
    const qint64 bins = (qint64(max) - min) / width + 1;
    // The number is checked before the composition is touched, so a tiny width over a huge range
    // stops the read instead of building the bins.
    if (bins > max_dimension) {
        in.stop(QStringLiteral("The population length bins from %1 to %2 by %3 are more than %4 bins.")
                    .arg(min).arg(max).arg(width).arg(max_dimension));
    }
    // generateAltBins() takes no arguments and works from these three values, so they are set
    // first.
    comp->setAltBinWidth(width);
    comp->setAltBinMin(min);
    comp->setAltBinMax(max);
    comp->generateAltBins();
}

} // namespace

// ---- shared with the 3.24 layout --------------------------------------------

compositionLength *length_composition(qv_model *model)
{
    // Made at the first request. read_length_bins() comes first in the file, and
    // read_length_compositions() must then get the same object, with the bin method already in it.
    if (model->get_length_composition() == nullptr)
        model->set_length_composition(new compositionLength(nullptr));
    return model->get_length_composition();
}

compositionAge *age_composition(qv_model *model)
{
    // Made on request like the length composition, so the age section can start from a model that
    // has none.
    if (model->get_age_composition() == nullptr)
        model->set_age_composition(new compositionAge(nullptr));
    return model->get_age_composition();
}

void read_population_bins(data_reader &in, compositionLength *comp, const QString &count_name)
{
    // Only methods 2 and 3 have more values in the file. For method 1 the bins are not known yet;
    // read_length_compositions() copies them from the data bins.
    const int method = in.integer();
    comp->setAltBinMethod(method);
    if (method == 2) {
        read_generated_bins(in, comp);
    } else if (method == 3) {
        const int bins = in.count(count_name, 0, max_dimension);
        // The row gets its columns before its values, one for each bin read.
        comp->getAltBinsModel()->setColumnCount(bins);
        comp->getAltBinsModel()->setRowData(0, in.values(bins));
    }
}

// ---- reading --------------------------------------------------------------

void read_length_bins(data_reader &in)
{
    read_population_bins(in, length_composition(in.model()),
                         QStringLiteral("number of population size bins"));
}

void read_length_compositions(data_reader &in)
{
    qv_model *model = in.model();
    const int flag = in.integer();
    model->setUseLengthComp(flag);
    // With any flag but 1 nothing more belongs to this section, and the next value read is the
    // number of age bins.
    if (flag != 1)
        return;
    read_options(in, length_options);

    compositionLength *comp = length_composition(model);
    const int bins = in.count(QStringLiteral("number of length bins"), 0, max_dimension);
    // length_width() counts the columns of the bins table, so the number of bins is set before the
    // claim. The claim in turn comes before the fleets' tables are widened.
    comp->setNumberBins(bins);
    in.claim_per_fleet(length_width(model), QStringLiteral("length compositions"));
    for (int i = 0; i < model->get_num_fleets(); ++i)
        model->getFleet(i)->setLengthNumBins(bins);
    comp->getBinsModel()->setRowData(0, in.values(bins));
    // Method 1 means that the population bins are the data bins, which are known only now.
    if (comp->getAltBinMethod() == 1) {
        comp->getAltBinsModel()->setColumnCount(bins);
        comp->getAltBinsModel()->setRowData(0, comp->getBinsModel()->getRowData(0));
    }

    // The first fleet can stand for all, since the loop above gave each the same number of bins.
    // Asked before that loop, it would answer with the old width.
    const int width = model->getFleet(0)->getLengthObsLength();
    in.terminated_rows(width, QStringLiteral("length composition"), max_rows,
                       [&in](table_row row) {
        // The fleet is looked up before the row is moved into its table, because the lookup reads
        // one of the row's cells.
        Fleet *fleet = in.fleet(row, fleet_column, QStringLiteral("length composition"));
        fleet->addLengthObservation(std::move(row));
    });
}

void read_age_compositions(data_reader &in)
{
    qv_model *model = in.model();
    compositionAge *comp = age_composition(model);
    // There is no use flag here: even with zero bins the definitions, options, method and rows are
    // still read.
    const int bins = in.count(QStringLiteral("number of age bins"), 0, max_dimension);
    comp->setNumberBins(bins);
    // Each fleet has an age composition and a size-at-age table.
    in.claim_per_fleet(age_width(model) + size_at_age_width(model),
                       QStringLiteral("age compositions"));
    // The size-at-age tables are widened here too, although their rows come in the next section,
    // because that section has no bin count of its own.
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        model->getFleet(i)->setAgeNumBins(bins);
        model->getFleet(i)->setSaaNumBins(bins);
    }
    comp->getBinsModel()->setRowData(0, in.values(bins));

    const int definitions = in.count(QStringLiteral("number of age-error definitions"),
                                     0, max_dimension);
    comp->setNumberErrorDefs(definitions);
    // Ages run from 0, so 20 ages mean 21 values on each line.
    const int ages = model->get_num_ages() + 1;
    for (int k = 0; k < definitions; ++k) {
        // Means come before deviations for each definition, and each call takes the next values of
        // the file, so the two lines cannot change places.
        comp->setErrorDefMean(k, in.values(ages));
        comp->setErrorDefStdv(k, in.values(ages));
    }
    read_options(in, age_options);
    // On the age composition this setting is the length-bin method of the age data, and the writer
    // puts it out under that name.
    comp->setAltBinMethod(in.integer());

    // A value holding -9999 ends its row and line, so a short terminator
    // line ends the list.
    const int width = model->getFleet(0)->getAgeObsLength();
    int rows = 0;
    for (;;) {
        table_row row = in.row_ended_by(width, QLatin1String("-9999"));
        // Only a -9999 in the first cell ends the list. In a later cell it ends just that row,
        // which is still stored, and reading goes on with the next line.
        if (row.text(0).toInt() == -9999)
            return;
        // Counted after the test above, so the terminator is not taken for an observation, and
        // before the row is stored.
        in.count_row(rows, QStringLiteral("age composition"), max_rows);
        Fleet *fleet = in.fleet(row, fleet_column, QStringLiteral("age composition"));
        fleet->addAgeObservation(std::move(row));
    }
}

void read_size_at_age(data_reader &in)
{
    qv_model *model = in.model();
    const int flag = in.integer();
    model->setUseMeanSAA(flag);
    // Any positive flag has rows after it, unlike the length section, where only 1 does.
    if (flag <= 0)
        return;
    // The width is that of the first fleet's first row, so the age section must have set the bins
    // before this one is read.
    const int width = model->getFleet(0)->getSaaObservation(0).count();
    in.terminated_rows(width, QStringLiteral("size-at-age"), max_rows,
                       [&in](table_row row) {
        Fleet *fleet = in.fleet(row, fleet_column, QStringLiteral("size-at-age"));
        fleet->addSaaObservation(std::move(row));
    });
}

// ---- writing --------------------------------------------------------------

void write_length_bins(data_writer &out)
{
    const compositionLength *comp = out.model()->get_length_composition();
    // A model without a length composition is written as method 1, which needs no further values,
    // so the branches that use comp are not reached without one.
    const int method = comp == nullptr ? 1 : comp->getAltBinMethod();
    out.line(QStringLiteral("# set up population length bin structure (note - irrelevant if not using size data and using empirical wtatage"));
    out.line(QStringLiteral("%1 # length bin method: 1=use databins; 2=generate from binwidth,min,max below; 3=read vector")
                 .arg(method));
    if (method == 1) {
        out.line(QStringLiteral("# no additional input required."));
    } else if (method == 2) {
        out.line(QStringLiteral("%1 # binwidth for population size comp ").arg(comp->getAltBinWidth()));
        out.line(QStringLiteral("%1 # minimum size in the population (lower edge of first bin and size at age 0.00) ")
                     .arg(comp->getAltBinMin()));
        out.line(QStringLiteral("%1 # maximum size in the population (lower edge of last bin) ")
                     .arg(comp->getAltBinMax()));
    } else if (method == 3) {
        const tablemodel *alt = comp->getAltBinsModel();
        out.line(QStringLiteral("%1 # number of population size bins ").arg(alt->columnCount()));
        // The count above and this row both take their length from the table's columns, so the
        // reader finds as many values as it is told to expect.
        out.line(spaced(fitted_row(alt->getRowData(0), alt->columnCount())));
    }
}

void write_length_compositions(data_writer &out)
{
    const qv_model *model = out.model();
    // The flag is 1 even when there are no rows, so the options, bins and terminator follow in any
    // case, as the reader expects after a 1.
    out.line(QStringLiteral("1 # use length composition data (0/1)"));
    write_option_comments(out);
    write_options(out, length_options);
    write_code_comments(out);
    out.line(QStringLiteral("%1 #_N_LengthBins; then enter lower edge of each length bin")
                 .arg(bin_count(model->get_length_composition())));
    out.line(bins_line(model->get_length_composition()));
    out.line(QStringLiteral("#_yr month fleet sex part Nsamp datavector(female-male)"));
    const int width = length_width(model);
    const auto lengths = [](Fleet *fleet) { return fleet->getLengthModel(); };
    out.rows(out.fleet_rows(lengths, width, fleet_column), 4);
    // The terminator fills a whole row: for a width of 56 it is -9999 and 55 zeros.
    out.line(QStringLiteral("-9999") + zeros(width - 1, QStringLiteral(" 0")) + QLatin1Char(' '));
    out.line(QStringLiteral("#"));
}

void write_age_compositions(data_writer &out)
{
    const qv_model *model = out.model();
    const compositionAge *comp = model->get_age_composition();
    out.line(QStringLiteral("%1 #_N_age_bins").arg(bin_count(comp)));
    out.line(bins_line(comp));
    // Without an age composition the section is still complete, with zero bins, zero definitions
    // and method 1.
    const int definitions = comp == nullptr ? 0 : comp->getNumberErrorDefs();
    out.line(QStringLiteral("%1 #_N_ageerror_definitions").arg(definitions));
    // Must match the number of values read_age_compositions() takes for each line, age 0 included.
    const int ages = model->get_num_ages() + 1;
    for (int k = 0; k < definitions; ++k) {
        out.line(spaced(fitted_row(comp->getErrorDefMean(k), ages)));
        out.line(spaced(fitted_row(comp->getErrorDefStdv(k), ages)));
    }
    write_option_comments(out);
    write_options(out, age_options);
    out.line(QStringLiteral("%1 #_Lbin_method_for_Age_Data: 1=poplenbins; 2=datalenbins; 3=lengths")
                 .arg(comp == nullptr ? 1 : comp->getAltBinMethod()));
    write_code_comments(out);
    out.line(QStringLiteral("#_yr month fleet sex part ageerr Lbin_lo Lbin_hi Nsamp datavector(female-male)"));
    const int width = age_width(model);
    const auto ages_of = [](Fleet *fleet) { return fleet->getAgeModel(); };
    out.rows(out.fleet_rows(ages_of, width, fleet_column), 4);
    // Written at full width, though the reader of this section would accept a line that stops
    // after -9999.
    out.line(QStringLiteral("-9999 ") + zeros(width - 1, QStringLiteral(" 0")));
    out.line(QStringLiteral("#"));
}

void write_size_at_age(data_writer &out)
{
    const int width = size_at_age_width(out.model());
    const auto sizes = [](Fleet *fleet) { return fleet->getSaaModel(); };
    // The rows are gathered before anything is written, because the flag on the first line depends
    // on whether there are any.
    const QList<written_row> rows = out.fleet_rows(sizes, width, fleet_column);
    out.line(QStringLiteral("%1 #_Use_MeanSize-at-Age_obs (0/1)").arg(rows.isEmpty() ? 0 : 1));
    // After a flag of 0 the reader leaves the section at once, so neither rows nor a terminator
    // may follow it.
    if (!rows.isEmpty()) {
        write_code_comments(out);
        out.line(QStringLiteral("# ageerr codes:  positive means mean length-at-age; negative means mean bodywt_at_age"));
        out.line(QStringLiteral("#_yr month fleet sex part ageerr ignore datavector(female-male)"));
        out.line(QStringLiteral("#") + QString(42, QLatin1Char(' ')) + QStringLiteral("samplesize(female-male)"));
        out.rows(rows, 4);
        out.line(QStringLiteral("-9999 ") + zeros(width - 1, QStringLiteral(" 0 ")));
    }
    out.line(QStringLiteral("#"));
}

} // namespace data_file
