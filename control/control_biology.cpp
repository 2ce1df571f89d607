// Sections 11 to 13: the biology (MG) parameter lines, their time-varying
// short lines and the seasonal effects on biology parameters.

#include "control_file.h"
#include "timevary_lines.h"

#include "compositionage.h"
#include "growth_pattern.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_fecundity.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_movement.h"
#include "spawn_recruit.h"

#include <QHash>
#include <QList>

namespace control_file {

namespace {

// Consecutive full lines of one table. The reader stores line i at row
// `row` + i; the writer takes line i from row `source_row` + i while the
// table has it there (up to `source_count` rows), else writes a line of
// zeros, so that the written lines always match the counts written before.
struct line_group
{
    tablemodel *table = nullptr;
    int row = 0;
    // Equal to `row` except in the tables that take_half splits by gender, where the writer goes
    // by the table's present size and the reader by the number of lines.
    int source_row = 0;
    int source_count = 0;
    // The length of this list is the number of lines read and written, so a name must be added or
    // dropped together with its line. An empty name leaves the stored row without a header.
    QStringList names;      // the rows' names, one per line ("" for none)
    QStringList comments;   // written comments; the names when empty
    // Set on the first group of a table only; on a later group it would wipe the rows read just
    // before.
    bool clear = false;     // the reader empties the table first

    int lines() const { return names.size(); }
    QString comment(int i) const { return comments.isEmpty() ? names.at(i) : comments.at(i); }
};

enum gender { female, male };

// Fills %1 of `form` with consecutive numbers: RecrDist_GP_%1 from 1 with count 3 gives
// RecrDist_GP_1 to RecrDist_GP_3. A count of 0 or less gives an empty list, and so no lines.
QStringList numbered(const QString &form, int first, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(form.arg(first + i));
    return list;
}

QStringList repeated(const QString &text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(text);
    return list;
}

QString gender_text(gender g)
{
    return g == female ? QStringLiteral("Fem") : QStringLiteral("Mal");
}

// With two genders the female lines are the first half of a table and the
// male lines the second half; with one the whole table is female.
void take_half(line_group &group, gender g, bool two_genders)
{
    const int rows = group.table->rowCount();
    // Integer division leaves an odd row to the males: 7 rows split into 3 female rows from row 0
    // and 4 male rows from row 3.
    const int half = two_genders ? rows / 2 : rows;
    group.source_row = g == female ? 0 : half;
    group.source_count = g == female ? half : rows - half;
}

line_group fixed_rows(tablemodel *table, int row, const QStringList &names)
{
    line_group group;
    group.table = table;
    group.row = row;
    group.source_row = row;
    // A table that ends before `row` gives 0 instead of a negative count. For the male
    // weight-length lines at row 2, a table of 3 rows leaves 1, so the second line is written as
    // zeros.
    group.source_count = qMax(table->rowCount() - row, 0);
    group.names = names;
    return group;
}

class layout_builder
{
public:
    explicit layout_builder(qv_model *model) : m_model(model), m_growth(model->getPopulation()->Grow()) {}

    // Call once per builder: the groups are appended to m_groups, which is not emptied first.
    QList<line_group> build();

private:
    bool two_genders() const { return m_model->get_num_genders() > 1; }
    QStringList natmort_names(int gp, gender g) const;
    QStringList growth_names(int gp, gender g) const;
    void add_pattern_block(int gp, gender g);
    void add_model_wide(gender g);
    void add_recruitment_distribution();
    void add_movement();
    void add(const line_group &group) { m_groups.append(group); }

    qv_model *m_model;
    qv_growth *m_growth;
    QList<line_group> m_groups;
};

QStringList layout_builder::natmort_names(int gp, gender g) const
{
    const QString sex = gender_text(g);
    // The type decides how many lines the file holds for a pattern and gender, so it must be set
    // before the layout is built.
    switch (m_growth->getNatMortType()) {
    case 0:
    case 2:
        return {QStringLiteral("NatM_p_1_%1_GP_%2").arg(sex).arg(gp)};
    case 1:
        // The arg(gp) call binds to the last literal alone, so the first %1 stays open for
        // numbered() to fill. With females, pattern 2 and 3 breakpoints the names run from
        // NatM_p_1_Fem_GP_2 to NatM_p_3_Fem_GP_2.
        return numbered(QStringLiteral("NatM_p_%1_") + sex + QStringLiteral("_GP_%1").arg(gp), 1,
                        m_growth->getNumNatMortBreakpoints());
    default:
        return {};  // age-specific types have no full line; so has an unknown type
    }
}

QStringList layout_builder::growth_names(int gp, gender g) const
{
    const QString tail = QStringLiteral("_%1_GP_%2").arg(gender_text(g)).arg(gp);
    QStringList names = {QStringLiteral("L_at_Amin") + tail, QStringLiteral("L_at_Amax") + tail,
                         QStringLiteral("VonBert_K") + tail};
    // Three lines stand for every growth model; model 2 adds one, and model 3 adds one per age, so
    // 20 ages make 23 lines. The added age lines share a single name.
    if (m_growth->getGrowthModel() == 2)
        names.append(QStringLiteral("Richards") + tail);
    else if (m_growth->getGrowthModel() == 3)
        names += repeated(QStringLiteral("Dev_age") + tail, qMax(m_model->get_num_ages(), 0));
    return names;
}

void layout_builder::add_pattern_block(int gp, gender g)
{
    growth_pattern *pattern = m_growth->getPattern(gp - 1);
    const QString tail = QStringLiteral("_%1_GP_%2").arg(gender_text(g)).arg(gp);
    const QList<QPair<tablemodel *, QStringList>> tables = {
        {pattern->natmort_params, natmort_names(gp, g)},
        {pattern->growth_params, growth_names(gp, g)},
        {pattern->cv_params, {QStringLiteral("CV_young") + tail, QStringLiteral("CV_old") + tail}},
    };
    for (const auto &entry : tables) {
        line_group group;
        group.table = entry.first;
        group.names = entry.second;
        // The male lines go into the same table later, after the female blocks of all patterns, so
        // emptying it again there would lose the female rows.
        group.clear = g == female;
        // The reader appends the male lines after as many female ones.
        group.row = g == female ? 0 : group.lines();
        // The writer splits by the table's present size, not by the number of lines. With 8 rows
        // and 3 lines per gender it takes rows 0 to 2 for females and 4 to 6 for males, while the
        // reader stores the males at 3 to 5.
        take_half(group, g, two_genders());
        add(group);
    }
}

void layout_builder::add_model_wide(gender g)
{
    // Both genders share the weight-length table, females in rows 0 and 1 and males in rows 2 and
    // 3, so the emptying belongs to the female call, which build() makes first.
    if (g == female) {
        line_group wtlen = fixed_rows(m_growth->wtlen_params, 0,
                                      {QStringLiteral("Wtlen_1_Fem"), QStringLiteral("Wtlen_2_Fem")});
        wtlen.source_count = qMin(wtlen.source_count, 2);
        wtlen.clear = true;
        add(wtlen);
        add(fixed_rows(m_model->getPopulation()->Fec()->fecund_params, 0,
                       {QStringLiteral("Mat50%_Fem"), QStringLiteral("Mat_slope_Fem"),
                        QStringLiteral("Eggs/kg_inter_Fem"), QStringLiteral("Eggs/kg_slope_wt_Fem")}));
    } else {
        add(fixed_rows(m_growth->wtlen_params, 2,
                       {QStringLiteral("Wtlen_1_Mal"), QStringLiteral("Wtlen_2_Mal")}));
    }
}

void layout_builder::add_recruitment_distribution()
{
    const int patterns = m_growth->getNumGrowthPatterns();
    // Patterns, areas and seasons follow one another instead of being multiplied: 2 patterns, 3
    // areas and 4 seasons make 2 + 3 + 4 = 9 lines.
    const QStringList names = numbered(QStringLiteral("RecrDist_GP_%1"), 1, patterns)
        + numbered(QStringLiteral("RecrDist_Area_%1"), 1, qMax(m_model->get_num_areas(), 0))
        + numbered(QStringLiteral("RecrDist_Bseas_%1"), 1, qMax(m_model->get_num_seasons(), 0));
    spawn_recruit *sr = m_model->getPopulation()->SR();
    line_group dist = fixed_rows(sr->dist_params, 0, names);
    dist.clear = true;
    add(dist);
    // Section 4 writes and reads the interaction flag only for method 1.
    if (sr->rec_dist_method == 1 && sr->getDoInteraction()) {
        line_group interaction = fixed_rows(sr->dist_interact_params, 0, names);
        interaction.clear = true;
        add(interaction);
    }
}

void layout_builder::add_movement()
{
    qv_movement *move = m_model->getPopulation()->Move();
    // Section 5 holds definitions only with two or more areas.
    const int definitions = m_model->get_num_areas() > 1 ? move->move_defs->rowCount() : 0;
    QStringList names;
    for (int k = 0; k < definitions; ++k) {
        const QStringList def = fitted_row(move->getMoveDef(k), 6);
        // A definition starting 1 2 1 3 gives the tail _seas_1_GP_2from_1to_3, shared by its A and
        // B lines. The one arg() call with four texts fills the markers in a single pass, so a
        // percent sign in a cell is not taken for a marker.
        const QString tail = QStringLiteral("_seas_%1_GP_%2from_%3to_%4")
                                 .arg(def.at(0), def.at(1), def.at(2), def.at(3));
        names << QStringLiteral("MoveParm_A") + tail << QStringLiteral("MoveParm_B") + tail;
    }
    line_group group = fixed_rows(move->move_params, 0, names);
    // Emptied even when there are no definitions, so a read for a model with one area leaves no
    // earlier movement rows behind.
    group.clear = true;
    add(group);
}

// With several growth patterns every model-wide line stands once: the
// female blocks of all patterns, the female model-wide lines, then the
// male blocks and the male weight-length lines.
QList<line_group> layout_builder::build()
{
    const int patterns = m_growth->getNumGrowthPatterns();
    for (int gp = 1; gp <= patterns; ++gp)
        add_pattern_block(gp, female);
    add_model_wide(female);
    if (two_genders()) {
        for (int gp = 1; gp <= patterns; ++gp)
            add_pattern_block(gp, male);
        add_model_wide(male);
    }

    qv_fecundity *fecundity = m_model->getPopulation()->Fec();
    if (fecundity->getHermaphOption() != 0) {
        line_group hermaph = fixed_rows(fecundity->hermaph_params, 0,
                                        {QStringLiteral("Hermaph_inflect_age"),
                                         QStringLiteral("Hermaph_std_dev"),
                                         QStringLiteral("Hermaph_asymp_rate")});
        hermaph.comments = numbered(QStringLiteral("Hermaph_p_%1"), 1, 3);
        add(hermaph);
    }
    add_recruitment_distribution();
    add(fixed_rows(m_growth->cohort_dev, 0, {QStringLiteral("CohortGrowDev")}));
    add_movement();

    compositionAge *ages = m_model->get_age_composition();
    if (ages != nullptr && ages->useParameters()) {
        // Seven empty names make seven lines whose rows are given no header when read; the file
        // still labels them AgeKeyParm1 to AgeKeyParm7.
        line_group keys = fixed_rows(ages->getParamModel(), 0, repeated(QString(), 7));
        keys.comments = numbered(QStringLiteral("AgeKeyParm%1"), 1, 7);
        add(keys);
    }
    for (int gp = 1; gp <= patterns; ++gp) {
        add(fixed_rows(m_growth->getPattern(gp - 1)->frac_female, 0,
                       {QStringLiteral("FracFemale_GP_%1").arg(gp)}));
    }
    return m_groups;
}

// Sections 11 and 12 both take their cells from here, so the short lines follow the full lines as
// they were written, lines of zeros included.
QStringList written_cells(const line_group &group, int i)
{
    const QStringList cells = i < group.source_count
                                  ? group.table->getRowData(group.source_row + i)
                                  : QStringList();
    return fitted_row(cells, 14);
}

// A base table of section 12 and its time-vary table.
struct timevary_table
{
    tablemodel *base;
    tablemodel *timevary;
};

// `gp` counts from 0 here, unlike in layout_builder. The last pair is the same for each pattern,
// since the weight-length tables belong to the growth object.
QList<timevary_table> timevary_tables(const qv_growth *growth, int gp)
{
    const growth_pattern *pattern = growth->getPattern(gp);
    return {{pattern->natmort_params, pattern->natmort_timevary},
            {pattern->growth_params, pattern->growth_timevary},
            {pattern->cv_params, pattern->cv_timevary},
            {growth->wtlen_params, growth->wtlen_timevary}};
}

QList<QStringList> rows_of(const tablemodel *table)
{
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows.append(table->getRowData(row));
    return rows;
}

// "1", "1 and 2", "1, 2 and 4".
QString listed(const QList<int> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts.append(QString::number(number));
    // Needs at least one number, because takeLast() must not be called on an empty list; the
    // caller passes over lines without differences before it comes here.
    const QString last = texts.takeLast();
    return texts.isEmpty() ? last : texts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// The file repeats the weight-length short lines for every growth pattern,
// the model holds them once and keeps the last copy: a line whose copies
// differ is named with the patterns whose values are lost. `copies` holds
// the lines read for each pattern, in pattern order.
void warn_differing_copies(control_reader &in, const tablemodel *kept,
                           const QList<QList<QStringList>> &copies)
{
    // With one pattern `last` is 0 and with none -1; the loop condition then fails at once, before
    // copies.at(last) is reached.
    const int last = copies.size() - 1;
    for (int row = 0; last > 0 && row < kept->rowCount(); ++row) {
        QList<int> differing;
        for (int gp = 0; gp < last; ++gp) {
            // value() answers an empty row where a copy is shorter, so a missing line counts as a
            // difference. With three patterns holding 0.1, 0.2 and 0.2, pattern 1 alone is named.
            if (copies.at(gp).value(row) != copies.at(last).value(row))
                differing.append(gp + 1);
        }
        if (differing.isEmpty())
            continue;
        in.warn(QStringLiteral("The time-varying line %1 stands once for each growth pattern, and "
                               "the values of growth %2 %3 differ from those of growth pattern %4. "
                               "The model holds the line once and keeps the values of growth "
                               "pattern %4.")
                    .arg(kept->getRowHeader(row),
                         differing.size() == 1 ? QStringLiteral("pattern") : QStringLiteral("patterns"),
                         listed(differing), QString::number(last + 1)));
    }
}

} // namespace

// Section 11

void read_biology_lines(control_reader &in)
{
    // The layout is built before the first line is taken, from settings that earlier sections
    // read, such as the natural mortality type, the growth model and the movement definitions.
    // Line counts come from the names and not from the tables being filled, so emptying those does
    // not change them.
    const QList<line_group> groups = layout_builder(in.model()).build();
    for (const line_group &group : groups) {
        if (group.clear)
            group.table->setRowCount(0);
        for (int i = 0; i < group.lines(); ++i)
            store_row(group.table, group.row + i, in.full_line(), group.names.at(i));
    }
}

void write_biology_lines(control_writer &out)
{
    out.line(QStringLiteral("#_growth_parms"));
    out.line(QStringLiteral("#_ LO HI INIT PRIOR PR_SD PR_type PHASE env_var&link dev_link "
                            "dev_minyr dev_maxyr dev_PH Block Block_Fxn"));
    const QList<line_group> groups = layout_builder(out.model()).build();
    for (const line_group &group : groups) {
        for (int i = 0; i < group.lines(); ++i)
            out.full_line(written_cells(group, i), group.comment(i));
    }
}

// Section 12. The weight-length table is taken again for every growth
// pattern, in both directions.

void read_biology_timevary(control_reader &in)
{
    const QList<line_group> groups = layout_builder(in.model()).build();
    const qv_growth *growth = in.growth();
    QList<QList<QStringList>> wtlen_copies;
    for (int gp = 0; gp < growth->getNumGrowthPatterns(); ++gp) {
        for (const timevary_table &pair : timevary_tables(growth, gp)) {
            pair.timevary->setRowCount(0);
            for (const line_group &group : groups) {
                // Groups are matched by table address, so a pattern's female group and then its
                // male group feed one time-vary table, in the order of the full lines.
                if (group.table != pair.base)
                    continue;
                for (int i = 0; i < group.lines(); ++i) {
                    // The stored full line goes along with its name, so section 11 must have
                    // filled the base table before. The row is `row`, not `source_row`, since that
                    // is where read_biology_lines put it.
                    timevary_lines::read(in, pair.timevary,
                                         group.table->getRowData(group.row + i), group.names.at(i));
                }
            }
        }
        // Taken before the next pattern empties the weight-length table; rows_of copies the values
        // out, so the earlier patterns' lines survive for the comparison.
        wtlen_copies.append(rows_of(growth->wtlen_timevary));
    }
    warn_differing_copies(in, growth->wtlen_timevary, wtlen_copies);
}

void write_biology_timevary(control_writer &out)
{
    out.line(QStringLiteral("#"));
    out.line(QStringLiteral("# timevary MG parameters "));
    out.line(QStringLiteral("#_ LO HI INIT PRIOR PR_SD PR_type PHASE"));
    const QList<line_group> groups = layout_builder(out.model()).build();
    // The groups of each base table, in layout order, found once: a model
    // with many growth patterns must not cost the square of their number.
    QHash<const tablemodel *, QList<const line_group *>> groups_of;
    // The pointers lead into `groups`, which must stay unchanged and alive until the loops below
    // are done.
    for (const line_group &group : groups)
        groups_of[group.table].append(&group);
    const qv_growth *growth = out.growth();
    int written = 0;
    for (int gp = 0; gp < growth->getNumGrowthPatterns(); ++gp) {
        for (const timevary_table &pair : timevary_tables(growth, gp)) {
            timevary_lines lines(out, pair.timevary, 2);
            for (const line_group *group : groups_of.value(pair.base))
                for (int i = 0; i < group->lines(); ++i)
                    lines.write(written_cells(*group, i), group->names.at(i));
            written += lines.written();
        }
    }
    // The count covers all patterns, so the placeholder stands at most once, when not one short
    // line was written.
    if (written == 0)
        out.line(QStringLiteral("#_Cond -2 2 0 0 -1 99 -2 #_placeholder when no time-vary parameters"));
    out.line(QStringLiteral("# info on dev vectors created for MGparms are reported with other "
                            "devs after tag parameter section "));
}

// Section 13

namespace {

using flag_setter = void (population::*)(bool);
using flag_getter = bool (population::*)() const;

struct seasonal_flag
{
    flag_setter set;
    flag_getter get;
};

// The order is that of the values on the flag line, for reader and writer alike, so it must agree
// with the column names that write_seasonal_effects puts after them.
const seasonal_flag seasonal_flags[] = {
    {&population::setFemwtlen1, &population::getFemwtlen1},
    {&population::setFemwtlen2, &population::getFemwtlen2},
    {&population::setMat1, &population::getMat1},
    {&population::setMat2, &population::getMat2},
    {&population::setFec1, &population::getFec1},
    {&population::setFec2, &population::getFec2},
    {&population::setMalewtlen1, &population::getMalewtlen1},
    {&population::setMalewtlen2, &population::getMalewtlen2},
    {&population::setL1, &population::getL1},
    {&population::setK, &population::getK},
};

} // namespace

void read_seasonal_effects(control_reader &in)
{
    population *pop = in.pop();
    for (const seasonal_flag &flag : seasonal_flags)
        (pop->*flag.set)(in.integer() == 1);
    // The flags must be set first: the number of lines that follow is the number of flags on times
    // the number of seasons, so 3 flags and 4 seasons give 12 short lines.
    pop->setNumSeasParams();
    for (int row = 0; row < pop->getNumSeasParams(); ++row)
        pop->setSeasParam(row, in.short_line());
}

void write_seasonal_effects(control_writer &out)
{
    const population *pop = out.pop();
    out.line(QStringLiteral("#"));
    out.line(QStringLiteral("#_seasonal_effects_on_biology_parms"));
    QStringList flags;
    int set = 0;
    for (const seasonal_flag &flag : seasonal_flags) {
        const bool on = (pop->*flag.get)();
        flags.append(on ? QStringLiteral("1") : QStringLiteral("0"));
        set += on ? 1 : 0;
    }
    out.line(spaced(flags)
             + QStringLiteral(" #_femwtlen1,femwtlen2,mat1,mat2,fec1,fec2,Malewtlen1,malewtlen2,L1,K"));
    out.line(QStringLiteral("#_ LO HI INIT PRIOR PR_SD PR_type PHASE"));
    // As many lines as the reader rebuilds the table with.
    const int rows = set * pop->getNumSeas();
    if (rows == 0)
        out.line(QStringLiteral("#_Cond -2 2 0 0 -1 99 -2 #_placeholder when no seasonal MG parameters"));
    for (int row = 0; row < rows; ++row) {
        out.line(spaced(fitted_row(pop->getSeasParam(row), 7))
                 + QStringLiteral(" # MG-environ param %1").arg(row));
    }
}

} // namespace control_file
