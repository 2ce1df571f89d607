// Sections 2 to 8 of the 3.24 control file: growth patterns and morphs,
// recruitment designs, movement, block patterns, fraction female, natural
// mortality and the growth, maturity and fecundity settings.

#include "control_file_324.h"

#include "blockpattern.h"
#include "compositionmorph.h"
#include "growth_pattern.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_file.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "spawn_recruit.h"
#include "tablemodel.h"

namespace control_324 {

namespace {

// The model's own count, as set from section 2; the design sections depend on it to know whether
// they have any values.
int growth_patterns(const qv_model *model)
{
    return model->getPopulation()->Grow()->getNumGrowthPatterns();
}

// Recruitment designs are read only when more than one can exist.
int possible_designs(const qv_model *model)
{
    // Two patterns, one season and one area give 2, so the designs are in the file; one of each
    // gives 1 and the section holds only comments. Reader and writer use the same product and so
    // agree on this.
    return growth_patterns(model) * model->get_num_seasons() * model->get_num_areas();
}

// The settlement of a recruitment design: a season in this layout, a month
// (the first of that season) in the model. A season the model does not
// have is kept as it stands.
QString settle_month(reader &in, const QString &season)
{
    const qv_model *model = in.model();
    bool whole = false;
    const int number = season.toInt(&whole);
    // Seasons count from 1. Text that is no whole number falls under the same test, as the
    // conversion then reports failure.
    if (!whole || number < 1 || number > model->get_num_seasons()) {
        in.warn(QStringLiteral("The recruitment design season %1 is not a season of the model; "
                               "it is kept as it stands.").arg(season));
        return season;
    }
    // Month 1 plus the lengths of the seasons before this one. With seasons of 3, 3 and 6 months,
    // season 3 begins in month 1 + 3 + 3 = 7, and season 1 in month 1.
    float months = 1.0f;
    for (int s = 0; s < number - 1; ++s)
        months += model->get_months_per_season(s);
    return real_text(double(months));
}

// The way back from month to season for the writer; month 7 in the example above is season 3
// again. Any month within a season gives that season, not just its first.
QString settle_season(const qv_model *model, const QString &month)
{
    bool number = false;
    const float value = month.toFloat(&number);
    // The upper end is open: in a year of 12 months 12.5 still belongs to the last season, 13 does
    // not. What lies outside, or is no number, is returned unchanged.
    if (!number || value < 1.0f || value >= float(model->getTotalMonths()) + 1.0f)
        return month;
    return QString::number(model->getSeasonByMonth(value));
}

} // namespace

// ---- section 2: growth patterns and morphs ----------------------------------

void read_growth_patterns(reader &in)
{
    qv_model *model = in.model();
    const int patterns = in.count(QStringLiteral("number of growth patterns"), 1,
                                  control_file::max_growth_patterns);
    const compositionMorph *morphs = model->get_morph_composition();
    // Compared only when the model uses morph compositions, where the number of bins has to equal
    // the number of growth patterns.
    if (model->getDoMorphComp() && morphs != nullptr && morphs->getNumberBins() != patterns)
        in.file()->error(QStringLiteral("Number of growth patterns doesn't match number of stocks."));
    // Set before the sections that depend on it: the fraction female, for one, is stored once for
    // each pattern counted here.
    in.growth()->setNumGrowthPatterns(patterns);
    // The morphs with their ratio and distribution as in the 3.30 layout.
    control_file::read_platoons(in, true);
}

// With fewer than two morphs the distribution is not needed, and the commented placeholder is
// offered in its place.
void write_growth_patterns(writer &out)
{
    out.value(out.growth()->getNumGrowthPatterns(), QStringLiteral("#_N_Growth_Patterns"));
    control_file::write_platoons(out, QStringLiteral("#_N_Morphs_Within_Growth_Pattern"),
                                 out.growth()->getNumMorphs() < 2,
                                 QStringLiteral("#_Cond 1 #vector_Morphdist_(-1_in_first_val_"
                                                "gives_normal_approx)"));
}

// ---- section 3: recruitment designs -------------------------------------------

void read_recruitment_designs(reader &in)
{
    spawn_recruit *sr = in.pop()->SR();
    // Neither value stands in this layout, so both are set here; otherwise the model would keep
    // whatever it had before.
    sr->rec_dist_method = 1;
    sr->rec_dist_area = 1;
    // Nothing is read in this case, as the section then has only comments. The model still needs
    // one assignment, so pattern 1, month 1, area 1 is set, without interaction.
    if (possible_designs(in.model()) < 2) {
        sr->setNumAssignments(1);
        sr->setAssignment(0, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                              QStringLiteral("0")});
        sr->setDoInteraction(false);
        return;
    }
    const int designs = in.count(QStringLiteral("number of recruitment designs"), 0, max_list);
    // The interaction request stands between the number of designs and the designs themselves, so
    // it has to be taken here.
    sr->setDoInteraction(in.integer());
    sr->setNumAssignments(designs);
    for (int i = 0; i < designs; ++i) {
        const QStringList design = in.values(3);
        // A design is pattern, season and area in the file. The model's row has the month in
        // second place and a fourth value, which this layout lacks and which is set to 0.
        sr->setAssignment(i, {design.at(0), settle_month(in, design.at(1)), design.at(2),
                              QStringLiteral("0")});
    }
}

// Must choose between comments and values by the same product as the reader, or the next read
// would lose its place in the file.
void write_recruitment_designs(writer &out)
{
    const qv_model *model = out.model();
    const spawn_recruit *sr = out.pop()->SR();
    if (possible_designs(model) < 2) {
        out.line(QStringLiteral("#_Cond 0 # N recruitment designs goes here if N_GP*nseas*area>1"));
        out.line(QStringLiteral("#_Cond 0 # placeholder for recruitment interaction request"));
        out.line(QStringLiteral("#_Cond 1 1 1  # example recruitment design element for GP=1, "
                                "seas=1, area=1"));
    } else {
        out.value(sr->getNumAssignments(),
                  QStringLiteral("# N recruitment designs (overrides N_GP*nseas*area parameter "
                                 "values)"));
        out.value(sr->getDoInteraction() ? 1 : 0, QStringLiteral("# recruitment interaction requested"));
        out.line(QStringLiteral("# GP seas area for each recruitment assignment"));
        for (int i = 0; i < sr->getNumAssignments(); ++i) {
            // Cut to the three values this layout has; the model's fourth is not written.
            QStringList design = fitted_row(sr->getAssignment(i), 3);
            // The model holds a month and the file wants a season, the reverse of what the reader
            // did.
            design[1] = settle_season(model, design.at(1));
            out.line(spaced(design) + QLatin1Char('\n'));
        }
    }
    out.line(QStringLiteral("#"));
    out.newline();
}

// ---- section 4: movement -----------------------------------------------------

void read_movement(reader &in)
{
    control_file::read_movement(in, true);
}

void write_movement(writer &out)
{
    control_file::write_movement(out, QStringLiteral("# N_movement_definitions"),
                                 QStringLiteral("# seas, GP, source_area, dest_area, minage, "
                                                "maxage"), true);
}

// ---- section 5: block patterns -------------------------------------------------

// A block that ends before it begins is a damaged file; one wholly outside
// the model's years changes nothing, which the user may not expect.
void read_block_patterns(reader &in)
{
    control_file::read_block_patterns(in);
    const qv_model *model = in.model();
    // The checks run on what the shared reader has stored, once all patterns are in, so a message
    // can name the block and its pattern, both counted from 1.
    for (int k = 0; k < model->getNumBlockPatterns(); ++k) {
        const BlockPattern *pattern = model->getBlockPattern(k);
        for (int b = 0; b < pattern->getNumBlocks(); ++b) {
            const QStringList years = pattern->getBlock(b);
            const int begin = in.integer_of(years.value(0), QStringLiteral("block begin"));
            const int end = in.integer_of(years.value(1), QStringLiteral("block end"));
            const QString block = QStringLiteral("Block %1 of block pattern %2").arg(b + 1).arg(k + 1);
            // A block of a single year, with begin equal to end, passes; only an end before the
            // begin stops the read.
            if (end < begin)
                in.stop(QStringLiteral("%1 ends in %2, before it begins in %3.")
                            .arg(block).arg(end).arg(begin));
            // Only a block without any year in common with the model is reported. For a model from
            // 1980 to 2010, a block from 1970 to 1979 gives the warning, one from 1970 to 1980
            // does not.
            if (end < model->get_start_year() || begin > model->get_end_year())
                in.warn(QStringLiteral("%1 (%2 to %3) lies wholly outside the model's years, "
                                       "%4 to %5.")
                            .arg(block).arg(begin).arg(end).arg(model->get_start_year())
                            .arg(model->get_end_year()));
        }
    }
}

void write_block_patterns(writer &out)
{
    control_file::write_block_patterns(out, QStringLiteral("#_blocks_per_pattern"), false);
}

// ---- section 6: fraction female -------------------------------------------------

// One value for every pattern: the initial value and prior of a fixed line.
void read_fraction_female(reader &in)
{
    // Kept as text, so the value goes into the rows just as the file gives it, with no rounding
    // through a number.
    const QString f = in.text();
    // Laid out in the file's column order: low, high, initial value, prior, prior type, sd and
    // phase. The order matters, since held_line swaps the prior columns into the model's order and
    // then fills up to 14 places.
    const QStringList file_line = {QStringLiteral("0.000001"), QStringLiteral("0.999999"), f, f,
                                   QStringLiteral("-1"), f, QStringLiteral("-99")};
    const QStringList line = held_line(file_line, 14);
    qv_growth *growth = in.growth();
    // Each pattern gets the same values but a row name with its own number.
    for (int g = 0; g < growth->getNumGrowthPatterns(); ++g) {
        control_file::store_row(growth->getPattern(g)->frac_female, 0, line,
                                QStringLiteral("FracFemale_GP_%1").arg(g + 1));
    }
}

// The section has room for one value, so the initial value of the first pattern, at position 2 of
// its row, stands for all. Without a pattern 0 is written, which keeps the section at its one
// value.
void write_fraction_female(writer &out)
{
    const growth_pattern *first = out.growth()->getPattern(0);
    const float f = first ? first->frac_female->getRowData(0).value(2).toFloat() : 0.0f;
    out.value(double(f), QStringLiteral("#_fracfemale "));
}

// ---- section 7: natural mortality ---------------------------------------------

void read_natural_mortality(reader &in)
{
    control_file::read_natural_mortality(in);
}

void write_natural_mortality(writer &out)
{
    control_file::write_natural_mortality(out, QStringLiteral("#_N_breakpoints "), false);
}

// ---- section 8: growth, maturity, fecundity ---------------------------------------

void read_growth_settings(reader &in)
{
    control_file::read_growth(in, false);
    control_file::read_maturity(in, true);
    // One method for every time-varying line, and every line read as given.
    qv_growth *growth = in.growth();
    // The last value of the section, after the growth and maturity settings. The model keeps two
    // methods where this layout has one, so it goes to both.
    const int method = in.integer();
    growth->setAdjustMethod(method);
    growth->setTimeVaryMethod(method);
    growth->setTimeVaryRead(1);
}

void write_growth_settings(writer &out)
{
    control_file::write_growth(out, QStringLiteral("# GrowthModel: 1=vonBert with L1&L2; "
                                                   "2=Richards with L1&L2; 3=age_speciific_K; "
                                                   "4=not implemented"), false);
    control_file::write_maturity(out, false,
                                 QStringLiteral("#_hermaphroditism option:  0=none; "
                                                "1=age-specific fxn"), true);
    // Only the time-varying method is written; the reader gives the one value back to both
    // settings.
    out.value(out.growth()->getTimeVaryMethod(),
              QStringLiteral("#_env/block/dev_adjust_method (1=standard; 2=logistic transform "
                             "keeps in base parm bounds; 3=standard w/ no bound check)"));
}

} // namespace control_324
