/*
 * Turns the model's settings into a flat list of parameter lines, each pointing at a row of one of
 * the model's tables. The constructor does all the work: its steps append to m_lines through
 * add_table, so the order of the calls is the order of the lines in the file. The list is a
 * snapshot and must be built again after a setting such as the number of areas changes. The table
 * pointers are borrowed from the model, which has to outlive the list.
 */
#include "biology_lines_324.h"

#include "compositionage.h"
#include "growth_pattern.h"
#include "line_forms.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_fecundity.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_movement.h"
#include "spawn_recruit.h"

namespace {

// Fills the form's one remaining place marker with first, first + 1 and so on.
// "NatM_p_%1_Fem_GP_1" with first 1 and count 2 gives NatM_p_1_Fem_GP_1 and NatM_p_2_Fem_GP_1; a
// count of 0 or less gives an empty list.
QStringList numbered(const QString &form, int first, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(form.arg(first + i));
    return list;
}

QStringList suffixed(const QStringList &names, const QString &suffix)
{
    QStringList list;
    for (const QString &name : names)
        list.append(name + suffix);
    return list;
}

// Counted from 0, so this is the ninth value of a row.
const int devColumn = 8;
const int mgDevKind = 2;

} // namespace

// Reads the row as it is now, so the answer is meaningful once the table is filled and changes if
// the dev cell is edited. A row too short to have the cell, or text that is no whole number,
// counts as 0 and gives false.
bool biology_line_324::asks_mg_devs() const
{
    return mg_dev && table->getRowData(row).value(devColumn).trimmed().toInt() == mgDevKind;
}

biology_lines_324::biology_lines_324(const qv_model *model) : m_model(model)
{
    const qv_growth *growth = model->getPopulation()->Grow();
    for (int gp = 1; gp <= growth->getNumGrowthPatterns(); ++gp) {
        add_pattern(gp, female);
        if (model->get_num_genders() > 1)
            add_pattern(gp, male);
    }
    add_model_wide();
    add_recruitment_distribution();
    add_table(growth->cohort_dev, nullptr, 0, -1, {QStringLiteral("CohortGrowDev")}, {});
    add_movement();
    add_age_keys();
}

// Breakpoints for type 1, none for the age-specific types 3 and 4, else one.
int biology_lines_324::natmort_lines() const
{
    const qv_growth *growth = m_model->getPopulation()->Grow();
    switch (growth->getNatMortType()) {
    case 1:
        return qMax(growth->getNumNatMortBreakpoints(), 0);
    case 3:
    case 4:
        return 0;
    default:
        return 1;
    }
}

// The male lines follow the female ones in each table; the file numbers
// them on from the female lines.
void biology_lines_324::add_pattern(int gp, gender g)
{
    // gp counts from 1, as the names do; getPattern and the line's pattern field count from 0.
    growth_pattern *pattern = m_model->getPopulation()->Grow()->getPattern(gp - 1);
    const int model = m_model->getPopulation()->Grow()->getGrowthModel();
    const QString sex = g == female ? QStringLiteral("Fem") : QStringLiteral("Mal");
    const QString tail = QStringLiteral("_%1_GP_%2").arg(sex).arg(gp);
    const QString written = QStringLiteral("_%1_GP_%2")
                                .arg(g == female ? QStringLiteral("Fem") : QStringLiteral("Male"))
                                .arg(gp);

    const QStringList natmNames = numbered(QStringLiteral("NatM_p_%1") + tail, 1, natmort_lines());
    QStringList growthNames = {QStringLiteral("L_at_Amin"), QStringLiteral("L_at_Amax"),
                               QStringLiteral("VonBert_K")};
    // Model 3 adds the same name once for each age, so those lines are told apart by their row and
    // not by their name.
    if (model == 2)
        growthNames.append(QStringLiteral("Richards"));
    else if (model == 3)
        for (int age = 0; age < qMax(m_model->get_num_ages(), 0); ++age)
            growthNames.append(QStringLiteral("Dev_age"));
    growthNames = suffixed(growthNames, tail);
    const QStringList cvNames = suffixed({QStringLiteral("CV_young"), QStringLiteral("CV_old")}, tail);

    const struct {
        tablemodel *table;
        tablemodel *timevary;
        QStringList names;
        QString prefix;
    } tables[] = {{pattern->natmort_params, pattern->natmort_timevary, natmNames,
                   QStringLiteral("NatM_p_%1")},
                  {pattern->growth_params, pattern->growth_timevary, growthNames,
                   QStringLiteral("Growth_p_%1")},
                  {pattern->cv_params, pattern->cv_timevary, cvNames, QStringLiteral("CV_p_%1")}};
    for (const auto &entry : tables) {
        // Both sexes have equally many names, so the size of this list is also the number of
        // female rows. With growth model 2 there are four: the female lines take rows 0 to 3 and
        // start at Growth_p_1_Fem_GP_1, the male ones take rows 4 to 7 and start at
        // Growth_p_5_Male_GP_1.
        const int first = g == female ? 0 : entry.names.size();
        // The sexes share the table, so the female pass alone lists it for clearing. It does so
        // even when there are no names, as with natural mortality types 3 and 4.
        if (g == female)
            m_cleared.append(entry.table);
        add_table(entry.table, entry.timevary, first, gp - 1, entry.names,
                  suffixed(numbered(entry.prefix, first + 1, entry.names.size()), written));
        // Marks the lines add_table has just appended, which are the last names.size() of the
        // list. Weight-length lines also have a time-vary table but are not marked.
        for (int i = m_lines.size() - entry.names.size(); i < m_lines.size(); ++i)
            m_lines[i].mg_dev = true;
    }
}

// Appends one line per name, for consecutive rows from first_row. An empty comments list means the
// file uses the names themselves; otherwise it needs an entry for every name. Whether the table
// has these rows is not checked, so users of the list compare row with rowCount(). Listing the
// table in m_cleared is left to the caller.
void biology_lines_324::add_table(tablemodel *table, tablemodel *timevary, int first_row, int gp,
                                  const QStringList &names, const QStringList &comments)
{
    for (int i = 0; i < names.size(); ++i) {
        biology_line_324 line;
        line.table = table;
        line.row = first_row + i;
        line.name = names.at(i);
        line.comment = comments.isEmpty() ? names.at(i) : comments.at(i);
        line.timevary = timevary;
        line.pattern = gp;
        m_lines.append(line);
    }
}

void biology_lines_324::add_model_wide()
{
    qv_growth *growth = m_model->getPopulation()->Grow();
    const qv_fecundity *fecundity = m_model->getPopulation()->Fec();
    m_cleared.append(growth->wtlen_params);
    add_table(growth->wtlen_params, growth->wtlen_timevary, 0, -1,
              {QStringLiteral("Wtlen_1_Fem"), QStringLiteral("Wtlen_2_Fem")}, {});
    add_table(fecundity->fecund_params, nullptr, 0, -1,
              {QStringLiteral("Mat50%_Fem"), QStringLiteral("Mat_slope_Fem"),
               QStringLiteral("Eggs/kg_inter_Fem"), QStringLiteral("Eggs/kg_slope_wt_Fem")},
              {});
    // The male weight-length lines come after maturity and fecundity in the file but sit in rows 2
    // and 3 of the table that holds the female ones.
    if (m_model->get_num_genders() > 1) {
        add_table(growth->wtlen_params, growth->wtlen_timevary, 2, -1,
                  {QStringLiteral("Wtlen_1_Mal"), QStringLiteral("Wtlen_2_Mal")},
                  {QStringLiteral("Wtlen_1_Male"), QStringLiteral("Wtlen_2_Male")});
    }
    if (fecundity->getHermaphOption() != 0) {
        add_table(fecundity->hermaph_params, nullptr, 0, -1,
                  {QStringLiteral("Hermaph_inflect_age"), QStringLiteral("Hermaph_std_dev"),
                   QStringLiteral("Hermaph_asymp_rate")},
                  numbered(QStringLiteral("Hermaph_p_%1"), 1, 3));
    }
}

// One line per growth pattern, area and season; the interaction lines the
// same again when the recruitment designs ask for them.
void biology_lines_324::add_recruitment_distribution()
{
    const int patterns = m_model->getPopulation()->Grow()->getNumGrowthPatterns();
    const int areas = qMax(m_model->get_num_areas(), 0);
    const int seasons = qMax(m_model->get_num_seasons(), 0);
    // The counts add up and are not multiplied: 2 patterns, 1 area and 4 seasons make 7 lines,
    // although the design test below works with their product, 8.
    const QStringList names = numbered(QStringLiteral("RecrDist_GP_%1"), 1, patterns)
        + numbered(QStringLiteral("RecrDist_Area_%1"), 1, areas)
        + numbered(QStringLiteral("RecrDist_Bseas_%1"), 1, seasons);
    const QStringList comments = numbered(QStringLiteral("RecrDist_GP_%1"), 1, patterns)
        + numbered(QStringLiteral("RecrDist_Area_%1"), 1, areas)
        + numbered(QStringLiteral("RecrDist_Seas_%1"), 1, seasons);
    spawn_recruit *sr = m_model->getPopulation()->SR();
    m_cleared.append(sr->dist_params);
    add_table(sr->dist_params, nullptr, 0, -1, names, comments);

    // The designs, and with them the interaction flag, are in the file only
    // when there can be more than one.
    const bool designs = patterns * areas * seasons > 1;
    if (designs && sr->getDoInteraction()) {
        QStringList interaction;
        // The interaction lines reuse the names of the distribution lines in a table of their own,
        // and the file gives them all one comment.
        for (int i = 0; i < names.size(); ++i)
            interaction.append(QStringLiteral("RecrDist_interaction"));
        m_cleared.append(sr->dist_interact_params);
        add_table(sr->dist_interact_params, nullptr, 0, -1, names, interaction);
    }
}

void biology_lines_324::add_movement()
{
    qv_movement *move = m_model->getPopulation()->Move();
    // The movement section holds definitions only with two or more areas.
    const int definitions = m_model->get_num_areas() > 1 ? move->move_defs->rowCount() : 0;
    QStringList names;
    QStringList comments;
    for (int k = 0; k < definitions; ++k) {
        // Each definition yields an A line and a B line, so definition k owns rows 2k and 2k + 1
        // of move_params. The names below read the first four cells of the definition.
        const QStringList def = fitted_row(move->getMoveDef(k), 6);
        for (const QString &letter : {QStringLiteral("A"), QStringLiteral("B")}) {
            names << QStringLiteral("MoveParm_%1_seas_%2_GP_%3from_%4to_%5")
                         .arg(letter, def.at(0), def.at(1), def.at(2), def.at(3));
            comments << QStringLiteral("MoveParm_%1_seas_%2_GP_%3_from_%4_to_%5")
                            .arg(letter, def.at(0), def.at(1), def.at(2), def.at(3));
        }
    }
    // Listed even when there are no definitions, so a model with one area has its movement
    // parameters emptied too.
    m_cleared.append(move->move_params);
    add_table(move->move_params, nullptr, 0, -1, names, comments);
}

// Runs last because these lines close the block. A model without an age composition, or one that
// does not use parameters, gets none.
void biology_lines_324::add_age_keys()
{
    compositionAge *ages = m_model->get_age_composition();
    if (ages != nullptr && ages->useParameters())
        add_table(ages->getParamModel(), nullptr, 0, -1,
                  numbered(QStringLiteral("AgeKeyParm%1"), 1, 7), {});
}
