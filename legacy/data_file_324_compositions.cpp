// The 3.24 data file's length and age compositions and mean size-at-age.

#include "data_file_324_sections.h"

#include "line_forms.h"
#include "qv_file.h"

#include "compositionage.h"
#include "compositionlength.h"
#include "fleet.h"
#include "qv_model.h"
#include "tablemodel.h"

namespace legacy {

namespace {

using data_file::age_composition;
using data_file::length_composition;
using data_file::max_dimension;
using data_file::max_rows;

// The season and the fleet of composition and size-at-age rows.
const int season_column = 1;
// Places in a row count from 0, so the year is at 0, the season at 1 and the fleet at 2, as in the
// "Yr Seas Flt/Svy" headings below.
const int fleet_column = 2;

// Takes exactly `bins` values from the file into the single row of the bins table. Both callers
// pass the checked count they have just given to setNumberBins, and call this only after the
// fleets' tables are sized.
void read_bins(data_reader_324 &in, composition *comp, int bins)
{
    comp->getBinsModel()->setRowData(0, in.values(bins));
}

// Rows of `width` values appended to the fleets they name.
void read_rows(data_reader_324 &in, int lines, int width, const QString &list,
               void (Fleet::*add)(QStringList))
{
    for (int line = 0; line < lines; ++line) {
        QStringList row;
        // The reader fills `row` and returns the fleet that the row's own fleet entry names, so
        // rows of different fleets may be mixed in the file. `add` then appends the row to that
        // fleet's table.
        Fleet *fleet = in.observation(row, width, season_column, fleet_column, list);
        (fleet->*add)(row);
    }
}

// The first fleet in the writer's order, which need not be the first in the model's list. Null
// when there is no fleet to write, so callers must test it before use.
const Fleet *first_fleet(const legacy_writer &out)
{
    const QList<Fleet *> &fleets = out.fleets().fleets();
    return fleets.isEmpty() ? nullptr : fleets.first();
}

// The width of one kind of row: the first fleet's table, as the reader
// takes it.
int row_width(const legacy_writer &out, tablemodel *(Fleet::*table)() const)
{
    // Without a fleet the width is 0 and no table is touched. One fleet can speak for the others
    // because the reader gives every fleet the same number of bins.
    const Fleet *first = first_fleet(out);
    return first == nullptr ? 0 : (first->*table)()->columnCount();
}

// Gathers the rows of one kind of table from the fleets being written. `table` is the getter to
// call on each fleet, so the length, age and size-at-age sections share this code and differ only
// in the getter they pass.
QList<legacy_row> fleet_rows(const legacy_writer &out, tablemodel *(Fleet::*table)() const)
{
    return out.rows([table](const Fleet *fleet) { return (fleet->*table)(); },
                    row_width(out, table), season_column, fleet_column);
}

// The bins as the file lists them, fitted to the width of the bins table. The callers write the
// count of this list ahead of it, so the count and the values agree; a missing composition gives
// an empty list and a count of 0.
QStringList bins_of(const composition *comp)
{
    if (comp == nullptr)
        return QStringList();
    const tablemodel *bins = comp->getBinsModel();
    return fitted_row(bins->getRowData(0), bins->columnCount());
}

void write_population_bins(legacy_writer &out, const compositionLength *comp)
{
    // A missing composition is written as method 1, which has no further data. The branches for
    // methods 2 and 3 use `comp` without a test and rely on this.
    const int method = comp == nullptr ? 1 : comp->getAltBinMethod();
    out.value(method, QStringLiteral("# length bin method: 1=use databins; 2=generate from "
                                     "binwidth,min,max below; 3=read vector "));
    if (method == 1) {
        out.line(QStringLiteral("#_COND_1 no additional data."));
    } else if (method == 2) {
        out.value(comp->getAltBinWidth(), QStringLiteral("# binwidth for population size comp"));
        out.value(comp->getAltBinMin(), QStringLiteral("# minimum size in the population (lower "
                                                       "edge of first bin and size at age 0.00)"));
        out.value(comp->getAltBinMax(),
                  QStringLiteral("# maximum size in the population (lower edge of last bin)"));
    } else if (method == 3) {
        // The count line comes from the table's width and the bins are fitted to the same width,
        // so five columns give a 5 followed by five values.
        const tablemodel *alt = comp->getAltBinsModel();
        out.value(alt->columnCount(), QStringLiteral("# number of population bins to be read"));
        out.list_line_lf(fitted_row(alt->getRowData(0), alt->columnCount()));
    }
}

} // namespace

// ---- reading --------------------------------------------------------------

void size_fleet_tables(data_reader_324 &in, const QString &what,
                       const std::function<void(Fleet *)> &size, int (*width)(const Fleet *))
{
    // Sizes one kind of table in every fleet. The width of a row is known only once a table has
    // been sized, so the first fleet is sized and measured, its width is claimed for each fleet,
    // and only then are the others sized.
    qv_model *model = in.model();
    const int fleets = model->get_num_fleets();
    if (fleets == 0)
        return;
    size(model->getFleet(0));
    in.claim_per_fleet(width(model->getFleet(0)), what);
    for (int i = 1; i < fleets; ++i)
        size(model->getFleet(i));
}

void read_length_compositions(data_reader_324 &in)
{
    // Reads the population bins, the settings shared by all fleets, the data bins and then the
    // observations. The number of bins has to be applied to the fleets before the observations,
    // since it decides how many values make up a row.
    qv_model *model = in.model();
    compositionLength *comp = length_composition(model);
    data_file::read_population_bins(in, comp, QStringLiteral("number of population length bins"));

    // One tail compression and one added value for every length and age
    // composition; the combining bin for the length compositions.
    const QString tail = in.text();
    // The tail compression and the added value are kept as text and passed to the fleets as the
    // file gives them; only the combining bin is read as a number.
    const QString added = in.text();
    const int combine = in.integer();
    const int fleets = model->get_num_fleets();
    for (int i = 0; i < fleets; ++i) {
        Fleet *fleet = model->getFleet(i);
        fleet->setLengthMinTailComp(tail);
        fleet->setAgeMinTailComp(tail);
        fleet->setLengthAddToData(added);
        fleet->setAgeAddToData(added);
        fleet->setLengthCombineGen(combine);
    }

    // The count is held between 0 and max_dimension before it sizes any table.
    const int bins = in.count(QStringLiteral("number of length bins"), 0, max_dimension);
    comp->setNumberBins(bins);
    size_fleet_tables(in, QStringLiteral("length compositions"),
                      [bins](Fleet *fleet) { fleet->setLengthNumBins(bins); },
                      [](const Fleet *fleet) { return fleet->getLengthObsLength(); });
    read_bins(in, comp, bins);

    const int lines = in.count(QStringLiteral("number of length observations"), 0, max_rows);
    // The row width is taken from the first fleet after size_fleet_tables has run. That fleet
    // exists because read_fleet_counts stops on a file with neither fisheries nor surveys.
    read_rows(in, lines, model->getFleet(0)->getLengthObsLength(),
              QStringLiteral("length composition"), &Fleet::addLengthObservation);
}

void read_age_compositions(data_reader_324 &in)
{
    // Reads the age bins, the age-error definitions and the age observations. It also sizes the
    // size-at-age tables, so it must run before read_size_at_age.
    qv_model *model = in.model();
    compositionAge *comp = age_composition(model);
    const int bins = in.count(QStringLiteral("number of age bins"), 0, max_dimension);
    comp->setNumberBins(bins);
    // Each fleet has an age composition and a size-at-age table.
    size_fleet_tables(in, QStringLiteral("age compositions"),
                      [bins](Fleet *fleet) {
                          fleet->setAgeNumBins(bins);
                          fleet->setSaaNumBins(bins);
                      },
                      [](const Fleet *fleet) {
                          // One bin count sizes two tables in each fleet, so the claim is the sum
                          // of both widths.
                          return fleet->getAgeObsLength() + fleet->getSaaModel()->columnCount();
                      });
    read_bins(in, comp, bins);

    const int definitions = in.count(QStringLiteral("number of age-error definitions"), 0,
                                     max_dimension);
    comp->setNumberErrorDefs(definitions);
    // Ages run from 0 to the model's number of ages, so 20 ages take 21 values per line. The
    // number was set by read_dimensions.
    const int ages = model->get_num_ages() + 1;
    for (int k = 0; k < definitions; ++k) {
        // Each definition is two lines, all the means and then all the deviations, so these two
        // reads must stay in this order.
        comp->setErrorDefMean(k, in.values(ages));
        comp->setErrorDefStdv(k, in.values(ages));
    }

    // The number of observations stands before the bin method and the combining bin, while the
    // rows come after them, so the count is held until both are read.
    const int lines = in.count(QStringLiteral("number of age observations"), 0, max_rows);
    comp->setAltBinMethod(in.integer());
    const int combine = in.integer();
    for (int i = 0; i < model->get_num_fleets(); ++i)
        model->getFleet(i)->setAgeCombineGen(combine);
    read_rows(in, lines, model->getFleet(0)->getAgeObsLength(),
              QStringLiteral("age composition"), &Fleet::addAgeObservation);
}

void read_size_at_age(data_reader_324 &in)
{
    qv_model *model = in.model();
    const int lines = in.count(QStringLiteral("number of mean size-at-age observations"), 0,
                               max_rows);
    // The file has no switch of its own for these data; the flag follows from the count, so 0
    // lines turns it off even if the model had it on.
    model->setUseMeanSAA(lines > 0 ? 1 : 0);
    // The width is that of the table sized with the age bins in read_age_compositions.
    read_rows(in, lines, model->getFleet(0)->getSaaModel()->columnCount(),
              QStringLiteral("size-at-age"), &Fleet::addSaaObservation);
}

// ---- writing --------------------------------------------------------------

void write_length_compositions(legacy_writer &out)
{
    const qv_model *model = out.model();
    const compositionLength *comp = model->get_length_composition();
    write_population_bins(out, comp);
    // The file has a single place for each of these settings, filled from the first fleet in the
    // writer's order. Without a fleet all three are written as 0, so the reader still finds its
    // values in place.
    const Fleet *first = first_fleet(out);
    out.value(first ? first->getLengthMinTailComp() : QStringLiteral("0"),
              QStringLiteral("#_comp_tail_compression"));
    out.value(first ? first->getLengthAddToData() : QStringLiteral("0"),
              QStringLiteral("#_add_to_comp"));
    out.value(first ? first->getLengthCombineGen() : 0,
              QStringLiteral("#_combine males into females at or below this bin number"));
    const QStringList bins = bins_of(comp);
    out.value(int(bins.count()), QStringLiteral("#_N_LengthBins"));
    out.list_line_lf(bins);

    // The rows are gathered before anything is written about them, because their count goes first.
    const QList<legacy_row> rows = fleet_rows(out, &Fleet::getLengthModel);
    out.value(int(rows.count()), QStringLiteral("#_N_Length_obs"));
    out.line(QStringLiteral("#Yr Seas Flt/Svy Gender Part Nsamp datavector(female-male)"));
    out.write_rows(rows, true);
    out.line(QString());
}

void write_age_compositions(legacy_writer &out)
{
    const qv_model *model = out.model();
    const compositionAge *comp = model->get_age_composition();
    const QStringList bins = bins_of(comp);
    out.value(int(bins.count()), QStringLiteral("#_N_age_bins"));
    out.list_line_lf(bins);
    // A missing composition gives 0 definitions, which also keeps the loop below from using a null
    // `comp`.
    const int definitions = comp == nullptr ? 0 : comp->getNumberErrorDefs();
    out.value(definitions, QStringLiteral("#_N_ageerror_definitions"));
    const int ages = model->get_num_ages() + 1;
    for (int k = 0; k < definitions; ++k) {
        // The mean line goes before the deviation line, each fitted to one value per age from 0,
        // which is the number read_age_compositions takes.
        out.list_line_lf(fitted_row(comp->getErrorDefMean(k), ages));
        out.list_line_lf(fitted_row(comp->getErrorDefStdv(k), ages));
    }

    const QList<legacy_row> rows = fleet_rows(out, &Fleet::getAgeModel);
    const Fleet *first = first_fleet(out);
    out.value(int(rows.count()), QStringLiteral("#_N_Agecomp_obs"));
    // The bin method and the combining bin go between the count and the rows, the order in which
    // the reader expects them. The defaults are method 1 without a composition and bin 0 without a
    // fleet.
    out.value(comp == nullptr ? 1 : comp->getAltBinMethod(),
              QStringLiteral("#_Lbin_method: 1=poplenbins; 2=datalenbins; 3=lengths"));
    out.value(first ? first->getAgeCombineGen() : 0,
              QStringLiteral("#_combine males into females at or below this bin number"));
    out.line(QStringLiteral("#Yr Seas Flt/Svy Gender Part Ageerr Lbin_lo Lbin_hi Nsamp "
                            "datavector(female-male)"));
    out.write_rows(rows, true);
    out.line(QString());
}

void write_size_at_age(legacy_writer &out)
{
    // The count is written even when it is 0, since read_size_at_age takes it in any case and sets
    // the model's flag from it.
    const QList<legacy_row> rows = fleet_rows(out, &Fleet::getSaaModel);
    out.value(int(rows.count()), QStringLiteral("#_N_MeanSize-at-Age_obs"));
    out.line(QStringLiteral("#Yr Seas Flt/Svy Gender Part Ageerr Ignore datavector(female-male)")
             + QStringLiteral("#") + QString(42, QLatin1Char(' '))
             + QStringLiteral("samplesize(female-male)"));
    out.write_rows(rows, true);
    out.line(QString());
}

} // namespace legacy
