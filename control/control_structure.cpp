// Sections 1 to 10: the structure of the population model. The counts and
// options read here decide which parameter lines the later sections hold.

#include "control_file.h"

#include "qv_file.h"
#include "blockpattern.h"
#include "compositionlength.h"
#include "growth_pattern.h"
#include "population.h"
#include "qv_fecundity.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_movement.h"
#include "spawn_recruit.h"
#include "tablemodel.h"

#include <climits>
#include <cmath>

namespace control_file {

namespace {

const char wtAtAgeComment[] = " 0 means do not read wtatage.qv; 1 means read and use wtatage.qv "
                              "and also read and use growth parameters";
// Used both behind a real value and behind a #_Cond placeholder, so the wording is the same
// whether or not the line is to be read.
const char ratioComment[] = "#_Morph_between/within_stdev_ratio (no read if N_morphs=1)";
const char distComment[] = "#vector_Morphdist_(-1_in_first_val_gives_normal_approx)";
const char interactionComment[] = "# year_x_area_x_settlement_event interaction requested "
                                  "(only for recr_dist_method=1)";
const char firstAgeComment[] = "# first age that moves (real age at begin of season, not integer)";

// A real cut toward zero; beyond the int range (a damaged file) clamped.
int truncated(float value)
{
    // NaN and the infinities give 0, since converting them to int is undefined in C++.
    if (!std::isfinite(value))
        return 0;
    // The comparison is done in double because float cannot hold INT_MAX exactly. So -1.7 gives
    // -1, and 3e9 gives INT_MAX instead of an undefined conversion.
    const double cut = std::trunc(double(value));
    if (cut >= double(INT_MAX))
        return INT_MAX;
    if (cut <= double(INT_MIN))
        return INT_MIN;
    return int(cut);
}

int length_bins(const qv_model *model)
{
    // A negative bin count becomes 0. This matters to maturity_vector_length, where a negative
    // length means that there is no vector at all.
    return qMax(model->get_length_composition()->getNumberBins(), 0);
}

// Types 3 and 4: one line per growth pattern and gender, a value per age
// as stored, the female lines first, as they are read.
void write_age_natmort(control_writer &out, bool named)
{
    const qv_growth *growth = out.growth();
    const int length = age_vector_length(out.model());
    const bool males = out.model()->get_num_genders() > 1;
    // The gender is the outer loop: two patterns and two genders give female GP1, female GP2, male
    // GP1, male GP2, the order read_age_natmort expects. With one gender only row 0 is written.
    for (int row = 0; row < (males ? 2 : 1); ++row) {
        const QString comment = row == 0 ? QStringLiteral(" #_Fem_M_GP%1")
                                         : QStringLiteral(" #_Male_M_GP%1");
        for (int g = 0; g < growth->getNumGrowthPatterns(); ++g) {
            // Cells are fitted to the age vector length, which is the number of values the reader
            // asks for on each line, even if the table has another width.
            const QStringList cells = growth->getPattern(g)->age_natmort->getRowData(row);
            out.line(spaced(fitted_row(cells, length)) + (named ? comment.arg(g + 1) : QString()));
        }
    }
}

// Options 3 and 4 take a value per age, option 6 one per length bin. The result -1 means the
// option has no vector, which differs from a vector of length 0. Reader and writer both ask here,
// so they agree on whether the line exists and how long it is.
int maturity_vector_length(const qv_model *model, int option)
{
    if (option == 3 || option == 4)
        return age_vector_length(model);
    if (option == 6)
        return length_bins(model);
    return -1;
}

} // namespace

// Needs the number of genders, the number of growth patterns and the age range to be in the model
// already, as they set how many lines are taken and how long each one is.
void read_age_natmort(control_reader &in)
{
    qv_growth *growth = in.growth();
    const int length = age_vector_length(in.model());
    const int rows = in.model()->get_num_genders() > 1 ? 2 : 1;
    // All tables get their width before a value is stored, because the loop below goes through the
    // patterns once per gender and not pattern by pattern.
    for (int g = 0; g < growth->getNumGrowthPatterns(); ++g)
        growth->getPattern(g)->age_natmort->setColumnCount(length);
    for (int row = 0; row < rows; ++row) {
        for (int g = 0; g < growth->getNumGrowthPatterns(); ++g)
            growth->getPattern(g)->age_natmort->setRowData(row, in.values(length));
    }
}

// Section 1

void read_weight_at_age(control_reader &in)
{
    // Any nonzero value switches the option on, and only the switch is kept: a 2 in the file is
    // written back as 1.
    in.model()->setReadWtAtAge(in.integer() != 0);
}

void write_weight_at_age(control_writer &out)
{
    out.padded_value(QString::number(out.model()->getReadWtAtAge() ? 1 : 0), 1,
                     QLatin1String(wtAtAgeComment));
}

// Section 2

void read_growth_patterns(control_reader &in)
{
    // At least one pattern is required. The count has to be stored before natural mortality is
    // read, where it decides how many age vectors follow.
    in.growth()->setNumGrowthPatterns(
        in.count(QStringLiteral("number of growth patterns"), 1, max_growth_patterns));
}

void write_growth_patterns(control_writer &out)
{
    out.value(out.growth()->getNumGrowthPatterns(), QStringLiteral("#_N_Growth_Patterns"));
}

// Section 3

void read_platoons(control_reader &in)
{
    // Takes the strict form: a count the model cannot hold stops the reading instead of being
    // rounded.
    read_platoons(in, false);
}

// The model holds 1, 3 or 5 platoons and rounds any other count; the
// distribution read after it would then be out of step with the file.
void read_platoons(control_reader &in, bool rounded_count)
{
    qv_growth *growth = in.growth();
    const QString name = QStringLiteral("number of platoons");
    // The range 1 to 5 still lets 2 and 4 through, which the next test turns away. With
    // rounded_count the wider range is accepted and the model settles on a count it can hold.
    const int count = rounded_count ? in.count(name, 0, max_count) : in.count(name, 1, 5);
    if (!rounded_count && count != 1 && count != 3 && count != 5)
        in.stop(QStringLiteral("The number of platoons is %1; a growth pattern has 1, 3 or 5 "
                               "platoons.").arg(count));
    growth->setNumMorphs(count);
    // The count is asked back from the model, as it may differ from the one in the file when
    // rounding is allowed. The loops below follow the count the model holds.
    const int platoons = growth->getNumMorphs();
    // A single platoon has no ratio line in the file, so the ratio is reset here; otherwise one
    // from an earlier model would remain.
    growth->setMorphStdevRatio(1.0f);
    if (platoons == 1)
        return;

    growth->setMorphStdevRatio(in.real());
    // The first value doubles as a flag. If it cuts to -1, as -1 and -1.5 do, no further shares
    // are read; any other value is the share of the first platoon.
    const float first = in.real();
    if (std::trunc(first) == -1.0f)
        return;     // the default distribution for the count stays
    growth->setMorphDist(0, first);
    float sum = first;
    for (int i = 1; i < platoons; ++i) {
        const float share = in.real();
        growth->setMorphDist(i, share);
        sum += share;
    }
    // A sum of 0, as from shares 1, -1 and 0, or one that is not finite cannot be a divisor. All
    // shares have been read by then, so falling back to the default leaves the reader at the right
    // place in the file.
    if (sum == 0.0f || !std::isfinite(sum)) {
        growth->setDefaultMorphDist();
        in.warn(QStringLiteral("The platoon distribution sums to %1, so it cannot be scaled; "
                               "the default distribution is kept.").arg(real_text(double(sum))));
    } else if (sum != 1.0f) {
        // Scales the shares to sum to 1: 1, 2 and 1 sum to 4 and become 0.25, 0.5 and 0.25.
        for (int i = 0; i < platoons; ++i)
            growth->setMorphDist(i, growth->getMorphDist(i) / sum);
    }
}

void write_platoons(control_writer &out)
{
    // One platoon is the case in which read_platoons returns right after the count, so the ratio
    // and the distribution are then written as comments.
    const int platoons = out.growth()->getNumMorphs();
    write_platoons(out, QStringLiteral("#_N_platoons_Within_GrowthPattern "), platoons == 1,
                   QStringLiteral("#_Cond 1 # vector_Morphdist_(-1_in_first_val_gives_normal_approx)"));
}

// The caller decides through unread whether the two lines after the count are data or comments;
// the choice has to match what the reader of that layout takes. As data, one share is written per
// platoon, never the -1 shortcut.
void write_platoons(control_writer &out, const QString &count_comment, bool unread,
                    const QString &unread_dist_line)
{
    const qv_growth *growth = out.growth();
    const int platoons = growth->getNumMorphs();
    out.value(platoons, count_comment);
    if (unread) {
        out.line(QStringLiteral("#_Cond 1 ") + QLatin1String(ratioComment));
        out.line(unread_dist_line);
    } else {
        out.value(double(growth->getMorphStdevRatio()), QLatin1String(ratioComment));
        QString shares;
        for (int i = 0; i < platoons; ++i)
            shares += real_text(double(growth->getMorphDist(i))) + QLatin1Char(' ');
        out.line(shares + QLatin1String(distComment));
    }
    out.line(QStringLiteral("#"));
}

// Section 4

void read_recruitment_distribution(control_reader &in)
{
    spawn_recruit *sr = in.pop()->SR();
    sr->rec_dist_method = in.integer();
    sr->rec_dist_area = in.integer();
    const int assignments =
        in.count(QStringLiteral("number of recruitment settlement assignments"), 0, max_list);
    // The list is sized before the loop below stores into it by index.
    sr->setNumAssignments(assignments);
    // The interaction flag stands in the file for method 1 only. Clearing it first keeps a flag
    // from an earlier model from surviving under another method.
    sr->setDoInteraction(false);
    if (sr->rec_dist_method == 1)
        sr->setDoInteraction(in.integer());
    for (int i = 0; i < assignments; ++i)
        sr->setAssignment(i, in.values(4));
}

void write_recruitment_distribution(control_writer &out)
{
    const spawn_recruit *sr = out.pop()->SR();
    out.value(sr->rec_dist_method,
              QStringLiteral("# recr_dist_method for parameters:  1=like 3.24; 2=main effects for "
                             "GP, Settle timing, Area; 3=each Settle entity; 4=none when "
                             "N_GP*Nsettle*pop==1"));
    out.value(sr->rec_dist_area, QStringLiteral("# Recruitment: 1=global; 2=by area (future option)"));
    const int assignments = sr->getNumAssignments();
    out.value(assignments, QStringLiteral("# number of recruitment settlement assignments "));
    // The same test as in the reader: with another method the flag goes out as a comment, because
    // a bare value here would be taken for the start of the first assignment.
    if (sr->rec_dist_method == 1)
        out.value(sr->getDoInteraction() ? 1 : 0, QLatin1String(interactionComment));
    else
        out.line(QStringLiteral("#_COND 1 ") + QLatin1String(interactionComment));
    out.line(QStringLiteral("#GPat month area age (for each settlement assignment)"));
    for (int i = 0; i < assignments; ++i)
        out.line(spaced(fitted_row(sr->getAssignment(i), 4)));
    out.line(QStringLiteral("#"));
}

// Section 5

void read_movement(control_reader &in)
{
    read_movement(in, false);
}

void read_movement(control_reader &in, bool first_age_always)
{
    qv_movement *move = in.pop()->Move();
    // Definitions and first age are cleared before the area test, so a model with one area ends
    // with no movement and a first age of 0, and nothing is read from the file.
    move->move_defs->setRowCount(0);
    move->setFirstAge(0.0f);
    if (in.model()->get_num_areas() < 2)
        return;
    const int definitions =
        in.count(QStringLiteral("number of movement definitions"), 0, max_list);
    // The two layouts differ when the count is 0. With first_age_always the age still follows and
    // must be consumed; without it the next value already belongs to the next section.
    if (first_age_always)
        move->setFirstAge(in.real());
    move->move_defs->setRowCount(definitions);
    if (!first_age_always && definitions > 0)
        move->setFirstAge(in.real());
    // Six values per definition: season, pattern, source area, destination area, minimum age and
    // maximum age.
    for (int i = 0; i < definitions; ++i)
        move->setMoveDef(i, in.values(6));
}

void write_movement(control_writer &out)
{
    write_movement(out, QStringLiteral("#_N_movement_definitions"),
                   QStringLiteral("# seas,GP,source_area,dest_area,minage,maxage"), false);
}

void write_movement(control_writer &out, const QString &count_comment,
                    const QString &columns_comment, bool first_age_always)
{
    const qv_movement *move = out.pop()->Move();
    // The same area test as in read_movement. With fewer than two areas even the count is a
    // comment, since the reader does not look for it.
    if (out.model()->get_num_areas() < 2) {
        out.line(QStringLiteral("#_Cond 0 ") + count_comment
                 + QStringLiteral(" goes here if N_areas > 1"));
        out.line(QStringLiteral("#_Cond 1.0 ") + QLatin1String(firstAgeComment)
                 + QStringLiteral(" also cond on do_migration>0"));
        out.line(QStringLiteral("#_Cond 1 1 1 2 4 10 # example move definition for seas=1, "
                                "morph=1, source=1 dest=2, age1=4, age2=10"));
    } else {
        const int definitions = move->move_defs->rowCount();
        out.value(definitions, count_comment);
        // Mirrors the two layouts of the reader: the age is a value if the layout always has it or
        // if there is at least one definition, and a comment otherwise.
        if (first_age_always || definitions > 0)
            out.value(double(move->getFirstAge()), QLatin1String(firstAgeComment));
        else
            out.line(QStringLiteral("#_Cond 1.0 ") + QLatin1String(firstAgeComment)
                     + QStringLiteral(" also cond on do_migration>0"));
        out.line(columns_comment);
        for (int i = 0; i < definitions; ++i)
            out.line(spaced(fitted_row(move->getMoveDef(i), 6)));
    }
    out.line(QStringLiteral("#"));
}

// Section 6

void read_block_patterns(control_reader &in)
{
    qv_model *model = in.model();
    const int patterns = in.count(QStringLiteral("number of block patterns"), 0, max_count);
    model->setNumBlockPatterns(patterns);
    // The file lists the block counts of all patterns before any years, hence two passes. Counts 2
    // and 1 are followed by three pairs of years, two for the first pattern and one for the
    // second.
    for (int k = 0; k < patterns; ++k) {
        const QString name = QStringLiteral("number of blocks of block pattern %1").arg(k + 1);
        model->getBlockPattern(k)->setNumBlocks(in.count(name, 0, max_count));
    }
    for (int k = 0; k < patterns; ++k) {
        BlockPattern *pattern = model->getBlockPattern(k);
        for (int m = 0; m < pattern->getNumBlocks(); ++m)
            pattern->setBlock(m, in.values(2));
    }
}

void write_block_patterns(control_writer &out)
{
    write_block_patterns(out, QStringLiteral("#_N_blocks_per_pattern "), true);
}

void write_block_patterns(control_writer &out, const QString &counts_comment, bool numbered)
{
    const qv_model *model = out.model();
    // Patterns the model returns as null are left out. The number of patterns, the counts and the
    // year lines are all taken from this list, so they agree with each other even then.
    QList<const BlockPattern *> patterns;
    for (int k = 0; k < model->getNumBlockPatterns(); ++k) {
        if (const BlockPattern *pattern = model->getBlockPattern(k))
            patterns.append(pattern);
    }
    out.value(patterns.size(), QStringLiteral("#_N_block_Patterns"));
    // Without patterns the reader takes no counts, so the whole line is turned into a comment.
    QString counts = patterns.isEmpty() ? QStringLiteral("#_Cond 0 ") : QString();
    for (const BlockPattern *pattern : patterns)
        counts += QString::number(pattern->getNumBlocks()) + QLatin1Char(' ');
    out.line(counts + counts_comment);
    out.line(QStringLiteral("# begin and end years of blocks"));
    // All blocks of a pattern share one line. A pattern with no blocks gives a line holding only
    // its comment, which adds no values. The number in that comment counts the patterns written,
    // from 1.
    for (int k = 0; k < patterns.size(); ++k) {
        QString years;
        for (int m = 0; m < patterns.at(k)->getNumBlocks(); ++m)
            years += spaced(fitted_row(patterns.at(k)->getBlock(m), 2));
        out.line(years + (numbered ? QStringLiteral(" # pattern %1").arg(k + 1)
                                   : QStringLiteral(" #")));
    }
    out.line(QStringLiteral("#"));
}

// Section 7. The read-or-generate flag is stored only: the short lines
// follow their base lines whatever it says.

void read_timevary_controls(control_reader &in)
{
    in.growth()->setTimeVaryMethod(in.integer());
    in.growth()->setTimeVaryRead(in.integer());
}

void write_timevary_controls(control_writer &out)
{
    out.line(QStringLiteral("# controls for all timevary parameters "));
    out.value(out.growth()->getTimeVaryMethod(),
              QStringLiteral("#_env/block/dev_adjust_method for all time-vary parms (1=warn "
                             "relative to base parm bounds; 3=no bound check)"));
    out.value(out.growth()->getTimeVaryRead(),
              QStringLiteral("# 0 means to autogenerate time-varying parameters; 1 means to "
                             "read each time-varying parameter line"));
    out.line(QStringLiteral("#"));
    out.line(QStringLiteral("# setup for M, growth, maturity, fecundity, recruitment "
                            "distibution, movement "));
    out.line(QStringLiteral("#"));
}

// Section 8

void read_natural_mortality(control_reader &in)
{
    qv_growth *growth = in.growth();
    const int type = in.integer();
    // The type is stored as read, and the switch below then takes the extra input that belongs to
    // it. A missed or surplus value here would shift everything read after it.
    growth->setNatMortType(type);
    switch (type) {
    case 1: {
        const int breakpoints =
            in.count(QStringLiteral("number of natural-mortality breakpoints"), 0, max_count);
        // The count is stored before the values, and the same count says how many of them are
        // read. With 0 breakpoints no ages are asked for.
        growth->setNumNatMortBreakpoints(breakpoints);
        growth->setNatMortBreakpoints(in.values(breakpoints));
        break;
    }
    case 2:
        growth->lorenzen_ref_age = in.integer();
        break;
    case 3:
    case 4:
        read_age_natmort(in);
        break;
    // Type 0 and types not listed above bring no input of their own, so reading goes on with the
    // growth section.
    default:
        break;
    }
}

void write_natural_mortality(control_writer &out)
{
    write_natural_mortality(out, QStringLiteral("#_N_breakpoints"), true);
}

void write_natural_mortality(control_writer &out, const QString &breakpoints_comment,
                             bool named_vectors)
{
    const qv_growth *growth = out.growth();
    const int type = growth->getNatMortType();
    out.value(type, QStringLiteral("#_natM_type:_0=1Parm; 1=N_breakpoints;_2=Lorenzen;"
                                   "_3=agespecific;_4=agespec_withseasinterpolate"));
    // The cases follow those of read_natural_mortality, so that each type is written with the
    // input it is read with. Type 0 gets only a comment line, and an unlisted type nothing beyond
    // its number.
    switch (type) {
    case 0:
        out.line(QStringLiteral("  #_no additional input for selected M option; read 1P per morph"));
        break;
    case 1: {
        const int breakpoints = growth->getNumNatMortBreakpoints();
        // The ages are fitted to this count, so the line holds as many values as the reader will
        // ask for.
        out.value(breakpoints, breakpoints_comment);
        out.line(spaced(fitted_row(growth->getNatMortBreakpoints(), breakpoints))
                 + QStringLiteral(" # age(real) at M breakpoints"));
        break;
    }
    case 2:
        out.value(growth->lorenzen_ref_age, QStringLiteral("#_Lorenzen ref age "));
        break;
    case 3:
    case 4:
        write_age_natmort(out, named_vectors);
        break;
    default:
        break;
    }
}

// Section 9

void read_growth(control_reader &in)
{
    read_growth(in, true);
}

namespace {

// Reserved for a future feature: the model holds no value there, and the
// writer writes 0.
void reserved_value(control_reader &in)
{
    const QString label = QStringLiteral("placeholder for a future growth feature");
    // Kept as text so that the warning can quote the value as it stands in the file.
    const QString value = in.text(label);
    in.real_of(value, label);
    bool number = false;
    if (value.toDouble(&number) != 0.0 || !number) {
        in.warn(QStringLiteral("The %1 is %2; the model holds no value there and writes 0.")
                    .arg(label, quoted_value(value)));
    }
}

} // namespace

// decay_read says whether the layout has the decay and the placeholder after it. Both lines are
// present or both are absent, and the values before and after them are the same in either layout.
void read_growth(control_reader &in, bool decay_read)
{
    qv_growth *growth = in.growth();
    growth->setGrowthModel(in.integer());
    growth->setAmin(in.real());
    growth->setAmax(in.real());
    // Only model 3 has the two K ages, and they stand between the L2 age and the decay. The model
    // number is therefore stored before this test.
    if (growth->getGrowthModel() == 3) {
        growth->k_age_min = in.real();
        growth->k_age_max = in.real();
    }
    if (decay_read) {
        growth->setExpDecay(in.real());
        reserved_value(in);
    } else {
        // No decay in the file: it is the fixed value the model used then.
        growth->setExpDecay(0.2f);
    }
    growth->setSDadd(in.real());
    growth->setCVmethod(in.integer());
}

void write_growth(control_writer &out)
{
    write_growth(out, QStringLiteral("# GrowthModel: 1=vonBert with L1&L2; 2=Richards with L1&L2; "
                                     "3=age_specific_K; 4=not implemented"), true);
}

// with_decay is the counterpart of decay_read and has to be the same for one layout. If they
// differed, the SD and CV values would be read two lines off.
void write_growth(control_writer &out, const QString &model_comment, bool with_decay)
{
    const qv_growth *growth = out.growth();
    out.value(growth->getGrowthModel(), model_comment);
    out.value(double(growth->getAmin()), QStringLiteral("#_Growth_Age_for_L1"));
    out.value(double(growth->getAmax()), QStringLiteral("#_Growth_Age_for_L2 (999 to use as Linf)"));
    if (growth->getGrowthModel() == 3) {
        out.value(double(growth->k_age_min), QStringLiteral("#_Min age for age-specific K"));
        out.value(double(growth->k_age_max), QStringLiteral("#_Max age for age-specific K"));
    }
    if (with_decay) {
        out.value(double(growth->getExpDecay()),
                  QStringLiteral("#_exponential decay for growth above maxage (fixed at 0.2 in "
                                 "3.24; value should approx initial Z; -999 replicates 3.24)"));
        // A fixed 0, since the growth model keeps nothing for this line; reserved_value accepts it
        // without a warning.
        out.value(0, QStringLiteral("#_placeholder for future growth feature"));
    }
    out.value(double(growth->getSDadd()),
              QStringLiteral("#_SD_add_to_LAA (set to 0.1 for DE2 V1.x compatibility)"));
    out.value(growth->getCVmethod(),
              QStringLiteral("#_CV_Growth_Pattern:  0 CV=f(LAA); 1 CV=F(A); 2 SD=F(LAA); "
                             "3 SD=F(A); 4 logSD=F(A)"));
}

// Section 10

void read_maturity(control_reader &in)
{
    read_maturity(in, false);
}

// The maturity option decides whether a vector follows, and the hermaphroditism option whether two
// more values do. Both are stored as soon as they are read, before the lines that depend on them.
// The offset approach closes the section in either case.
void read_maturity(control_reader &in, bool option_sets_wtatage)
{
    qv_growth *growth = in.growth();
    qv_fecundity *fecundity = in.pop()->Fec();
    const int option = in.integer();
    growth->setMaturityOpt(option);
    // Option 5 alone takes its values from wtatage.qv.
    if (option_sets_wtatage)
        in.model()->setReadWtAtAge(option == 5);
    // A negative length means that the option has no vector line. A length of 0, as from option 6
    // without length bins, still passes the test and leaves an empty vector.
    const int length = maturity_vector_length(in.model(), option);
    if (length >= 0) {
        growth->maturity_vector->setColumnCount(length);
        growth->maturity_vector->setRowData(0, in.values(length));
    }
    growth->setFirstMatureAge(in.real());
    fecundity->setFecundityOption(in.integer());
    fecundity->setHermaphroditism(in.integer());
    // Season and male option are in the file only if the hermaphroditism option is not 0, and -1
    // counts as set.
    if (fecundity->getHermaphOption() != 0) {
        // The season is read as a real and cut toward zero, so a file that holds 1.0 or 1.5 gives
        // season 1.
        fecundity->setHermaphSeason(truncated(in.real()));
        fecundity->setHermaphMales(in.integer());
    }
    growth->setParamOffsetApproach(in.integer());
}

void write_maturity(control_writer &out)
{
    write_maturity(out, true,
                   QStringLiteral("#_hermaphroditism option:  0=none; 1=female-to-male "
                                  "age-specific fxn; -1=male-to-female age-specific fxn"),
                   false);
    out.line(QStringLiteral("#"));
}

// The flags choose between layouts: without_blank_line leaves out the extra line break after the
// maturity vector, and hermaph_as_flag writes the hermaphroditism option as 0 or 1.
void write_maturity(control_writer &out, bool without_blank_line, const QString &hermaph_comment,
                    bool hermaph_as_flag)
{
    const qv_growth *growth = out.growth();
    const qv_fecundity *fecundity = out.pop()->Fec();
    const int option = growth->getMaturityOpt();
    out.value(option, QStringLiteral("#_maturity_option:  1=length logistic; 2=age logistic; "
                                     "3=read age-maturity matrix by growth_pattern; 4=read "
                                     "age-fecundity; 5=read fec and wt from wtatage.qv"));
    // As many values as the reader takes for the option, as stored: a
    // real of 6 digits would cut 0.1234567.
    const int length = maturity_vector_length(out.model(), option);
    // For an option without a vector a comment takes the place of the line, so the reader finds
    // the first mature age next.
    if (length >= 0)
        out.line(spaced(fitted_row(growth->maturity_vector->getRowData(0), length))
                 + (without_blank_line ? QString() : QStringLiteral("\n")));
    else
        out.line(QStringLiteral("#_placeholder for empirical age-maturity by growth pattern"));
    out.value(double(growth->getFirstMatureAge()), QStringLiteral("#_First_Mature_Age"));
    out.value(fecundity->getFecundityOption(),
              QStringLiteral("#_fecundity option:(1)eggs=Wt*(a+b*Wt);(2)eggs=a*L^b;(3)eggs=a*Wt^b; "
                             "(4)eggs=a+b*L; (5)eggs=a+b*W"));
    // Kept in a variable because the written value may differ from it: with hermaph_as_flag an
    // option of -1 goes out as 1. The test for the two extra lines uses the stored option, and
    // both values are nonzero in the same cases.
    const int hermaphroditism = fecundity->getHermaphOption();
    out.value(hermaph_as_flag && hermaphroditism != 0 ? 1 : hermaphroditism, hermaph_comment);
    if (hermaphroditism != 0) {
        out.value(fecundity->getHermaphSeason(),
                  QStringLiteral("#_hermaphroditism Season:  -1 trans at end of each seas; or "
                                 "specific seas"));
        out.value(fecundity->getHermaphMales(),
                  QStringLiteral("#_include males in spawning biomass:  0=no males; 1=add males "
                                 "to females; xx=reserved."));
    }
    out.value(growth->getParamOffsetApproach(),
              QStringLiteral("#_parameter_offset_approach (1=none, 2= M, G, CV_G as offset from "
                             "female-GP1, 3=like DE2 V1.x)"));
}

} // namespace control_file
