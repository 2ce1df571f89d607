// Sections 2 to 8 of the 3.24 control file: growth patterns and morphs,
// recruitment designs, movement, block patterns, fraction female, natural
// mortality and the growth, maturity and fecundity settings.

#include "control_file_324.h"

#include "blockpattern.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "growth_pattern.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_fecundity.h"
#include "qv_file.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_movement.h"
#include "spawn_recruit.h"
#include "tablemodel.h"

#include <climits>
#include <cmath>

namespace control_324 {

namespace {

const char ratioComment[] = "#_Morph_between/within_stdev_ratio (no read if N_morphs=1)";
const char distComment[] = "#vector_Morphdist_(-1_in_first_val_gives_normal_approx)";
const char firstAgeComment[] = "# first age that moves (real age at begin of season, not integer)";

int growth_patterns(const qv_model *model)
{
    return model->getPopulation()->Grow()->getNumGrowthPatterns();
}

// Recruitment designs are read only when more than one can exist.
int possible_designs(const qv_model *model)
{
    return growth_patterns(model) * model->get_num_seasons() * model->get_num_areas();
}

// A real cut toward zero; beyond the int range (a damaged file) clamped.
int truncated(float value)
{
    if (!std::isfinite(value))
        return 0;
    const double cut = std::trunc(double(value));
    if (cut >= double(INT_MAX))
        return INT_MAX;
    if (cut <= double(INT_MIN))
        return INT_MIN;
    return int(cut);
}

// The settlement of a recruitment design: a season in this layout, a month
// (the first of that season) in the model. A season the model does not
// have is kept as it stands.
QString settle_month(reader &in, const QString &season)
{
    const qv_model *model = in.model();
    bool whole = false;
    const int number = season.toInt(&whole);
    if (!whole || number < 1 || number > model->get_num_seasons()) {
        in.warn(QStringLiteral("The recruitment design season %1 is not a season of the model; "
                               "it is kept as it stands.").arg(season));
        return season;
    }
    float months = 1.0f;
    for (int s = 0; s < number - 1; ++s)
        months += model->get_months_per_season(s);
    return real_text(double(months));
}

QString settle_season(const qv_model *model, const QString &month)
{
    bool number = false;
    const float value = month.toFloat(&number);
    if (!number || value < 1.0f || value >= float(model->getTotalMonths()) + 1.0f)
        return month;
    return QString::number(model->getSeasonByMonth(value));
}

// The length of the age-maturity vector of a maturity option, -1 for none.
int maturity_vector_length(const qv_model *model, int option)
{
    if (option == 3 || option == 4)
        return control_file::age_vector_length(model);
    if (option == 6)
        return qMax(model->get_length_composition()->getNumberBins(), 0);
    return -1;
}

} // namespace

// ---- section 2: growth patterns and morphs ----------------------------------

void read_growth_patterns(reader &in)
{
    qv_model *model = in.model();
    const int patterns = in.count(QStringLiteral("number of growth patterns"), 1,
                                  control_file::max_growth_patterns);
    const compositionMorph *morphs = model->get_morph_composition();
    if (model->getDoMorphComp() && morphs != nullptr && morphs->getNumberBins() != patterns)
        in.file()->error(QStringLiteral("Number of growth patterns doesn't match number of stocks."));
    in.growth()->setNumGrowthPatterns(patterns);
    // The morphs with their ratio and distribution as in the 3.30 layout.
    control_file::read_platoons(in);
}

void write_growth_patterns(writer &out)
{
    const qv_growth *growth = out.growth();
    const int morphs = growth->getNumMorphs();
    out.value(growth->getNumGrowthPatterns(), QStringLiteral("#_N_Growth_Patterns"));
    out.value(morphs, QStringLiteral("#_N_Morphs_Within_Growth_Pattern"));
    if (morphs < 2) {
        out.line(QStringLiteral("#_Cond 1 ") + QLatin1String(ratioComment));
        out.line(QStringLiteral("#_Cond 1 ") + QLatin1String(distComment));
    } else {
        out.value(double(growth->getMorphStdevRatio()), QLatin1String(ratioComment));
        QString shares;
        for (int i = 0; i < morphs; ++i)
            shares += real_text(double(growth->getMorphDist(i))) + QLatin1Char(' ');
        out.line(shares + QLatin1String(distComment));
    }
    out.line(QStringLiteral("#"));
}

// ---- section 3: recruitment designs -------------------------------------------

void read_recruitment_designs(reader &in)
{
    spawn_recruit *sr = in.pop()->SR();
    sr->rec_dist_method = 1;
    sr->rec_dist_area = 1;
    if (possible_designs(in.model()) < 2) {
        sr->setNumAssignments(1);
        sr->setAssignment(0, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                              QStringLiteral("0")});
        sr->setDoInteraction(false);
        return;
    }
    const int designs = in.count(QStringLiteral("number of recruitment designs"), 0, max_list);
    sr->setDoInteraction(in.integer());
    sr->setNumAssignments(designs);
    for (int i = 0; i < designs; ++i) {
        const QStringList design = in.values(3);
        sr->setAssignment(i, {design.at(0), settle_month(in, design.at(1)), design.at(2),
                              QStringLiteral("0")});
    }
}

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
            QStringList design = fitted_row(sr->getAssignment(i), 3);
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
    qv_movement *move = in.pop()->Move();
    move->move_defs->setRowCount(0);
    move->setFirstAge(0.0f);
    if (in.model()->get_num_areas() < 2)
        return;
    const int definitions =
        in.count(QStringLiteral("number of movement definitions"), 0, max_list);
    move->setFirstAge(in.real());
    move->move_defs->setRowCount(definitions);
    for (int i = 0; i < definitions; ++i)
        move->setMoveDef(i, in.values(6));
}

void write_movement(writer &out)
{
    const qv_movement *move = out.pop()->Move();
    if (out.model()->get_num_areas() < 2) {
        out.line(QStringLiteral("#_Cond 0 # N_movement_definitions goes here if N_areas > 1"));
        out.line(QStringLiteral("#_Cond 1.0 ") + QLatin1String(firstAgeComment)
                 + QStringLiteral(" also cond on do_migration>0"));
        out.line(QStringLiteral("#_Cond 1 1 1 2 4 10 # example move definition for seas=1, "
                                "morph=1, source=1 dest=2, age1=4, age2=10"));
    } else {
        const int definitions = move->move_defs->rowCount();
        out.value(definitions, QStringLiteral("# N_movement_definitions"));
        out.value(double(move->getFirstAge()), QLatin1String(firstAgeComment));
        out.line(QStringLiteral("# seas, GP, source_area, dest_area, minage, maxage"));
        for (int i = 0; i < definitions; ++i)
            out.line(spaced(fitted_row(move->getMoveDef(i), 6)));
    }
    out.line(QStringLiteral("#"));
}

// ---- section 5: block patterns -------------------------------------------------

void read_block_patterns(reader &in)
{
    control_file::read_block_patterns(in);
}

void write_block_patterns(writer &out)
{
    const qv_model *model = out.model();
    QList<const BlockPattern *> patterns;
    for (int k = 0; k < model->getNumBlockPatterns(); ++k) {
        if (const BlockPattern *pattern = model->getBlockPattern(k))
            patterns.append(pattern);
    }
    out.value(patterns.size(), QStringLiteral("#_N_block_Patterns"));
    QString counts = patterns.isEmpty() ? QStringLiteral("#_Cond 0 ") : QString();
    for (const BlockPattern *pattern : qAsConst(patterns))
        counts += QString::number(pattern->getNumBlocks()) + QLatin1Char(' ');
    out.line(counts + QStringLiteral("#_blocks_per_pattern"));
    out.line(QStringLiteral("# begin and end years of blocks"));
    for (const BlockPattern *pattern : qAsConst(patterns)) {
        QString years;
        for (int m = 0; m < pattern->getNumBlocks(); ++m)
            years += spaced(fitted_row(pattern->getBlock(m), 2));
        out.line(years + QStringLiteral(" #"));
    }
    out.line(QStringLiteral("#"));
}

// ---- section 6: fraction female -------------------------------------------------

// One value for every pattern: the initial value and prior of a fixed line.
void read_fraction_female(reader &in)
{
    const QString f = in.text();
    const QStringList file_line = {QStringLiteral("0.000001"), QStringLiteral("0.999999"), f, f,
                                   QStringLiteral("-1"), f, QStringLiteral("-99")};
    const QStringList line = held_line(file_line, 14);
    qv_growth *growth = in.growth();
    for (int g = 0; g < growth->getNumGrowthPatterns(); ++g) {
        control_file::store_row(growth->getPattern(g)->frac_female, 0, line,
                                QStringLiteral("FracFemale_GP_%1").arg(g + 1));
    }
}

void write_fraction_female(writer &out)
{
    const growth_pattern *first = out.growth()->getPattern(0);
    const float f = first ? first->frac_female->getRowData(0).value(2).toFloat() : 0.0f;
    out.value(double(f), QStringLiteral("#_fracfemale "));
}

// ---- section 7: natural mortality ---------------------------------------------

void read_natural_mortality(reader &in)
{
    qv_growth *growth = in.growth();
    const int type = in.integer();
    growth->setNatMortType(type);
    switch (type) {
    case 1: {
        const int breakpoints =
            in.count(QStringLiteral("number of natural-mortality breakpoints"), 0, max_count);
        growth->setNumNatMortBreakpoints(breakpoints);
        growth->setNatMortBreakpoints(in.values(breakpoints));
        break;
    }
    case 2:
        growth->lorenzen_ref_age = in.integer();
        break;
    case 3:
    case 4:
        control_file::read_age_natmort(in);
        break;
    default:
        break;
    }
}

// Types 3 and 4: one line per growth pattern and gender, a value per age
// as stored, the female lines first, as they are read.
void write_age_natmort(writer &out)
{
    const qv_growth *growth = out.growth();
    const int length = control_file::age_vector_length(out.model());
    const int rows = out.model()->get_num_genders() > 1 ? 2 : 1;
    for (int row = 0; row < rows; ++row) {
        for (int g = 0; g < growth->getNumGrowthPatterns(); ++g)
            out.line(spaced(fitted_row(growth->getPattern(g)->age_natmort->getRowData(row),
                                       length)));
    }
}

void write_natural_mortality(writer &out)
{
    const qv_growth *growth = out.growth();
    const int type = growth->getNatMortType();
    out.value(type, QStringLiteral("#_natM_type:_0=1Parm; 1=N_breakpoints;_2=Lorenzen;"
                                   "_3=agespecific;_4=agespec_withseasinterpolate"));
    switch (type) {
    case 0:
        out.line(QStringLiteral("  #_no additional input for selected M option; read 1P per morph"));
        break;
    case 1: {
        const int breakpoints = growth->getNumNatMortBreakpoints();
        out.value(breakpoints, QStringLiteral("#_N_breakpoints "));
        out.line(spaced(fitted_row(growth->getNatMortBreakpoints(), breakpoints))
                 + QStringLiteral(" # age(real) at M breakpoints"));
        break;
    }
    case 2:
        out.value(growth->lorenzen_ref_age, QStringLiteral("#_Lorenzen ref age "));
        break;
    case 3:
    case 4:
        write_age_natmort(out);
        break;
    default:
        break;
    }
}

// ---- section 8: growth, maturity, fecundity ---------------------------------------

void read_growth_settings(reader &in)
{
    qv_growth *growth = in.growth();
    qv_fecundity *fecundity = in.pop()->Fec();
    growth->setGrowthModel(in.integer());
    growth->setAmin(in.real());
    growth->setAmax(in.real());
    if (growth->getGrowthModel() == 3) {
        growth->k_age_min = in.real();
        growth->k_age_max = in.real();
    }
    // The layout has no decay: it is the fixed value the model used then.
    growth->setExpDecay(0.2f);
    growth->setSDadd(in.real());
    growth->setCVmethod(in.integer());

    const int option = in.integer();
    growth->setMaturityOpt(option);
    // The one option of this layout that takes its values from wtatage.qv.
    in.model()->setReadWtAtAge(option == 5);
    const int length = maturity_vector_length(in.model(), option);
    if (length >= 0) {
        growth->maturity_vector->setColumnCount(length);
        growth->maturity_vector->setRowData(0, in.values(length));
    }
    growth->setFirstMatureAge(in.real());
    fecundity->setFecundityOption(in.integer());
    fecundity->setHermaphroditism(in.integer());
    if (fecundity->getHermaphOption() != 0) {
        fecundity->setHermaphSeason(truncated(in.real()));
        fecundity->setHermaphMales(in.integer());
    }
    growth->setParamOffsetApproach(in.integer());
    // One method for every time-varying line, and every line read as given.
    const int method = in.integer();
    growth->setAdjustMethod(method);
    growth->setTimeVaryMethod(method);
    growth->setTimeVaryRead(1);
}

void write_growth_settings(writer &out)
{
    const qv_growth *growth = out.growth();
    const qv_fecundity *fecundity = out.pop()->Fec();
    out.value(growth->getGrowthModel(),
              QStringLiteral("# GrowthModel: 1=vonBert with L1&L2; 2=Richards with L1&L2; "
                             "3=age_speciific_K; 4=not implemented"));
    out.value(double(growth->getAmin()), QStringLiteral("#_Growth_Age_for_L1"));
    out.value(double(growth->getAmax()), QStringLiteral("#_Growth_Age_for_L2 (999 to use as Linf)"));
    if (growth->getGrowthModel() == 3) {
        out.value(double(growth->k_age_min), QStringLiteral("#_Min age for age-specific K"));
        out.value(double(growth->k_age_max), QStringLiteral("#_Max age for age-specific K"));
    }
    out.value(double(growth->getSDadd()),
              QStringLiteral("#_SD_add_to_LAA (set to 0.1 for DE2 V1.x compatibility)"));
    out.value(growth->getCVmethod(),
              QStringLiteral("#_CV_Growth_Pattern:  0 CV=f(LAA); 1 CV=F(A); 2 SD=F(LAA); "
                             "3 SD=F(A); 4 logSD=F(A)"));
    const int option = growth->getMaturityOpt();
    out.value(option, QStringLiteral("#_maturity_option:  1=length logistic; 2=age logistic; "
                                     "3=read age-maturity matrix by growth_pattern; 4=read "
                                     "age-fecundity; 5=read fec and wt from wtatage.qv"));
    // As many values as the reader takes for the option.
    const int length = maturity_vector_length(out.model(), option);
    if (length >= 0)
        out.line(spaced(fitted_row(growth->maturity_vector->getRowData(0), length))
                 + QLatin1Char('\n'));
    else
        out.line(QStringLiteral("#_placeholder for empirical age-maturity by growth pattern"));
    out.value(double(growth->getFirstMatureAge()), QStringLiteral("#_First_Mature_Age"));
    out.value(fecundity->getFecundityOption(),
              QStringLiteral("#_fecundity option:(1)eggs=Wt*(a+b*Wt);(2)eggs=a*L^b;(3)eggs=a*Wt^b; "
                             "(4)eggs=a+b*L; (5)eggs=a+b*W"));
    const bool hermaphroditism = fecundity->getHermaphOption() != 0;
    out.value(hermaphroditism ? 1 : 0,
              QStringLiteral("#_hermaphroditism option:  0=none; 1=age-specific fxn"));
    if (hermaphroditism) {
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
    out.value(growth->getTimeVaryMethod(),
              QStringLiteral("#_env/block/dev_adjust_method (1=standard; 2=logistic transform "
                             "keeps in base parm bounds; 3=standard w/ no bound check)"));
}

} // namespace control_324
