/*
 * Checks with QtTest how a selectivity object turns its pattern, discard, male, special and age
 * settings into table rows and a shape object. Setters resize the tables at once, so the order of
 * calls inside a test is part of what it checks. Helper functions flatten whole tables into string
 * lists, which lets one comparison cover every cell. Data slots feed rows of settings and expected
 * counts to the test slots, while the other tests build their cases by hand for text forms, rows
 * out of range and copies. Each test makes its own selectivity objects, so no test depends on what
 * another one left behind.
 */
#include "model_test_support.h"
#include "parametermodel.h"
#include "selectivity.h"
#include "selex_equation.h"

#include <QtTest>

#include <limits>
#include <typeinfo>

namespace {

// The exact class of the shape object, so that a base class never passes
// for one of its subclasses.
QString shapeName(const selex_equation *equation)
{
    // Null has to be answered first, because typeid on a dereferenced null pointer to a
    // polymorphic class throws std::bad_typeid.
    if (equation == nullptr)
        return QStringLiteral("(null)");
    const std::type_info &type = typeid(*equation);
// Each use expands to a test that returns the class name as text, so the string compared in the
// tests cannot drift from the type. A new shape class needs its own line here, or it is reported
// as "(unknown)".
#define QV_SHAPE(name) if (type == typeid(name)) return QStringLiteral(#name);
    QV_SHAPE(none)
    QV_SHAPE(simple_logistic)
    QV_SHAPE(mirror_range)
    QV_SHAPE(linear_segments)
    QV_SHAPE(double_logistic)
    QV_SHAPE(simple_double_logistic)
    QV_SHAPE(constant_for_range)
    QV_SHAPE(each_age)
    QV_SHAPE(mirror)
    QV_SHAPE(coleraine)
    QV_SHAPE(random_walk)
    QV_SHAPE(double_normal_plateau)
    QV_SHAPE(double_normal_plateau_ends)
    QV_SHAPE(exponent_logistic)
    QV_SHAPE(cubic_spline)
#undef QV_SHAPE
    return QStringLiteral("(unknown)");
}

// Builds values that differ by column, so a shifted or swapped cell shows up in a comparison: tag
// "v" with count 3 gives v0, v1, v2.
QStringList line(const QString &tag, int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QStringLiteral("%1%2").arg(tag).arg(i);
    return values;
}

// Joins each row with commas into one string. Two tables then compare equal only if their row
// counts and cell texts agree, and a failure names the first row that differs.
QStringList rows(const tablemodel *table)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << table->getRowData(r).join(QLatin1Char(','));
    return texts;
}

// The 14 headings of a full parameter line. The first seven, Lo to Phase, are also the headings of
// a short line, so tests take mid(0, 7) instead of keeping a second list.
const QStringList longLabels = {"Lo", "Hi", "Init", "Prior", "P_sd", "P_type", "Phase",
                                "Env", "Use_Dev", "Dev_min", "Dev_max", "Dev_PH",
                                "Use_Blk", "B_type"};

// Writes a labelled row into every table, so a copy can be checked whole.
void fillAllTables(selectivity &sel)
{
    // The position in this list becomes the number in the cell texts and row headers, so a value
    // that lands in the wrong table can be recognised: table 2, row 1 starts with t2r1v0 and has
    // the header T2_P2.
    const QList<tablemodel *> tables = {
        sel.getParameterModel(), sel.getTimeVaryParameterModel(),
        sel.getRetainParameterModel(), sel.getDiscMortParameterModel(),
        sel.getMaleParameterModel(), sel.getDevParameterModel()};
    for (int t = 0; t < tables.count(); ++t) {
        tablemodel *table = tables.at(t);
        // At least two rows are written even into an empty table, so tables that the settings
        // leave without rows also hold data to copy. The count is taken before the loop because
        // writing rows grows the table.
        const int count = qMax(table->rowCount(), 2);
        for (int r = 0; r < count; ++r) {
            // Fourteen values also widen the tables that start with seven columns, which gives the
            // copy tests a changed column count to check.
            table->setRowData(r, line(QStringLiteral("t%1r%2v").arg(t).arg(r), 14));
            table->setRowHeader(r, QStringLiteral("T%1_P%2").arg(t).arg(r + 1));
        }
    }
}

} // namespace

// QtTest runs the private slots as tests in the order declared. A slot whose name ends in _data is
// not run as a test: it supplies the rows for the slot with the same name without the suffix, so
// the two names must be changed together.
class tst_selectivity : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void patterns_data();
    void patterns();
    void discardAndMale_data();
    void discardAndMale();
    void lineCountFollowsSpecialAndAges_data();
    void lineCountFollowsSpecialAndAges();
    void hugeAndNegativeCounts();
    void resizeKeepsRows();
    void setupText_data();
    void setupText();
    void textForms();
    void outOfRangeRows();
    void copyIsDeep();
    void copyOntoUsedSelectivity();
    void evaluate();
};

// Pins the state of a default object: zero settings, a shape of class none rather than a null
// pointer, and empty tables that already carry their headings. The main table starts with 14
// columns, the five side tables with seven.
void tst_selectivity::construction()
{
    selectivity sel;
    QCOMPARE(sel.getPattern(), 0);
    QCOMPARE(sel.getDiscard(), 0);
    QCOMPARE(sel.getMale(), 0);
    QCOMPARE(sel.getSpecial(), 0);
    QCOMPARE(sel.getNumAges(), 0);
    QCOMPARE(shapeName(sel.getEquation()), QStringLiteral("none"));
    QCOMPARE(qvtest::columnLabels(sel.getParameterModel()), longLabels);
    QCOMPARE(sel.getNumParameters(), 0);
    const QList<tablemodel *> sideTables = {
        sel.getTimeVaryParameterModel(), sel.getRetainParameterModel(),
        sel.getDiscMortParameterModel(), sel.getMaleParameterModel(),
        sel.getDevParameterModel()};
    for (const tablemodel *table : sideTables) {
        QCOMPARE(qvtest::columnLabels(table), longLabels.mid(0, 7));
        QCOMPARE(table->rowCount(), 0);
    }

    // The constructor argument must have the same effect as setPattern, including the sizing:
    // pattern 24 gives six rows straight away.
    selectivity withPattern(24);
    QCOMPARE(withPattern.getPattern(), 24);
    QCOMPARE(withPattern.getNumParameters(), 6);
}

// Every pattern number: what is stored, how many lines it takes under the
// special value and number of ages, and the shape with its own count.
void tst_selectivity::patterns_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("special");
    QTest::addColumn<int>("ages");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("shapeCount");

    // The stored number can differ from the one given: 2 and 7 become 8, 4 becomes 30, and numbers
    // such as 3, 21 or 35 fall back to 0. The table rows and the shape's own count are separate
    // figures too: pattern 6 with special 4 has 4 + 2 = 6 rows while its shape reports 9.
    struct Case { int pattern, special, ages, stored, lines; const char *shape; int count; };
    const Case cases[] = {
        {-1, 0, 0, 0, 0, "none", 0},
        {0, 0, 0, 0, 0, "none", 0},
        {1, 0, 0, 1, 2, "simple_logistic", 2},
        {2, 0, 0, 8, 8, "double_logistic", 8},
        {3, 0, 0, 0, 0, "none", 0},
        {4, 0, 0, 30, 0, "none", 0},
        {5, 0, 0, 5, 2, "mirror_range", 2},
        {6, 0, 0, 6, 2, "linear_segments", 9},
        {6, 4, 0, 6, 6, "linear_segments", 9},
        {7, 0, 0, 8, 8, "double_logistic", 8},
        {8, 0, 0, 8, 8, "double_logistic", 8},
        {9, 0, 0, 9, 6, "simple_double_logistic", 6},
        {10, 0, 0, 10, 0, "none", 0},
        {11, 0, 0, 11, 2, "constant_for_range", 2},
        {12, 0, 0, 12, 2, "simple_logistic", 2},
        {13, 0, 0, 13, 8, "double_logistic", 8},
        {14, 0, 0, 14, 1, "each_age", 0},
        {14, 0, 20, 14, 21, "each_age", 0},
        {15, 0, 0, 15, 0, "mirror", 0},
        {16, 0, 0, 16, 2, "coleraine", 0},
        {17, 0, 0, 17, 1, "random_walk", 0},
        {17, 0, 20, 17, 21, "random_walk", 0},
        {18, 0, 0, 18, 8, "double_logistic", 8},
        {19, 0, 0, 19, 6, "simple_double_logistic", 6},
        {20, 0, 0, 20, 6, "double_normal_plateau_ends", 6},
        {21, 0, 0, 0, 0, "none", 0},
        {22, 0, 0, 22, 4, "double_normal_plateau", 4},
        {23, 0, 0, 23, 6, "double_normal_plateau_ends", 6},
        {24, 0, 0, 24, 6, "double_normal_plateau_ends", 6},
        {25, 0, 0, 25, 3, "exponent_logistic", 3},
        {26, 0, 0, 26, 3, "exponent_logistic", 3},
        {27, 0, 0, 27, 3, "cubic_spline", 9},
        {27, 3, 0, 27, 9, "cubic_spline", 9},
        {28, 0, 0, 0, 0, "none", 0},
        {29, 0, 0, 0, 0, "none", 0},
        {30, 0, 0, 30, 0, "none", 0},
        {31, 0, 0, 31, 0, "none", 0},
        {32, 0, 0, 32, 0, "none", 0},
        {33, 0, 0, 33, 0, "none", 0},
        {34, 0, 0, 34, 0, "none", 0},
        {35, 0, 0, 0, 0, "none", 0},
        // Special and ages matter only to the patterns that use them.
        {24, 5, 20, 24, 6, "double_normal_plateau_ends", 6},
    };
    for (const Case &c : cases) {
        // Pattern, special and ages together make the row name unique, since patterns such as 6,
        // 14 and 27 occur more than once. The values must be streamed in the order and with the
        // types of the columns added above.
        QTest::addRow("pattern %d special %d ages %d", c.pattern, c.special, c.ages)
                << c.pattern << c.special << c.ages << c.stored << c.lines
                << QString::fromLatin1(c.shape) << c.count;
    }
}

void tst_selectivity::patterns()
{
    QFETCH(int, pattern);
    QFETCH(int, special);
    QFETCH(int, ages);
    QFETCH(int, stored);
    QFETCH(int, lines);
    QFETCH(QString, shape);
    QFETCH(int, shapeCount);

    // Special and ages are set before the pattern, so setPattern itself has to use the values
    // already stored. For pattern 27 with special 3 that means 2 * 3 + 3 = 9 rows. The opposite
    // order is covered by lineCountFollowsSpecialAndAges.
    selectivity sel;
    sel.setSpecial(special);
    sel.setNumAges(ages);
    sel.setPattern(pattern);

    QCOMPARE(sel.getPattern(), stored);
    QCOMPARE(sel.getNumParameters(), lines);
    QCOMPARE(sel.getParameterModel()->columnCount(), 14);
    QCOMPARE(shapeName(sel.getEquation()), shape);
    QCOMPARE(sel.getEquation()->getNumParameters(), shapeCount);
    // The pattern never sizes the other tables.
    QCOMPARE(sel.getNumRetainParameters(), 0);
    QCOMPARE(sel.getNumMaleParameters(), 0);
    QCOMPARE(sel.getNumTimeVaryParameters(), 0);
}

void tst_selectivity::discardAndMale_data()
{
    QTest::addColumn<int>("discard");
    QTest::addColumn<int>("male");
    QTest::addColumn<int>("retainRows");
    QTest::addColumn<int>("discMortRows");
    QTest::addColumn<int>("maleRows");

    // Retention takes four rows for options 1 and 2 but seven for option 4, and mortality takes
    // four for options 2 and 4. Among the male values used here only 1 adds rows. Values without a
    // meaning for the sizes are still stored as given, as the test checks for 5 and -1.
    QTest::newRow("none") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("retention") << 1 << 0 << 4 << 0 << 0;
    QTest::newRow("retention and mortality") << 2 << 0 << 4 << 4 << 0;
    QTest::newRow("all discarded dead") << 3 << 0 << 0 << 0 << 0;
    QTest::newRow("option 4") << 4 << 0 << 7 << 4 << 0;
    QTest::newRow("unknown option") << 5 << 0 << 0 << 0 << 0;
    QTest::newRow("negative option") << -1 << 0 << 0 << 0 << 0;
    QTest::newRow("male offsets") << 0 << 1 << 0 << 0 << 4;
    QTest::newRow("male 2") << 0 << 2 << 0 << 0 << 0;
    QTest::newRow("male -1") << 0 << -1 << 0 << 0 << 0;
    QTest::newRow("both") << 2 << 1 << 4 << 4 << 4;
}

void tst_selectivity::discardAndMale()
{
    QFETCH(int, discard);
    QFETCH(int, male);
    QFETCH(int, retainRows);
    QFETCH(int, discMortRows);
    QFETCH(int, maleRows);

    // Pattern 24 gives the main table six rows, so the later check can show that discard and male
    // leave that table alone.
    selectivity sel(24);
    sel.setDiscard(discard);
    sel.setMale(male);
    QCOMPARE(sel.getDiscard(), discard);
    QCOMPARE(sel.getMale(), male);
    QCOMPARE(sel.getNumRetainParameters(), retainRows);
    QCOMPARE(sel.getNumDiscMortParameters(), discMortRows);
    QCOMPARE(sel.getNumMaleParameters(), maleRows);
    QCOMPARE(sel.getNumParameters(), 6);

    // These are full parameter lines: a table that holds lines has room
    // for all 14 values, each with its label.
    const QList<tablemodel *> sized = {sel.getRetainParameterModel(),
                                       sel.getDiscMortParameterModel(),
                                       sel.getMaleParameterModel()};
    for (const tablemodel *table : sized) {
        // Empty tables are skipped because they may still have the seven columns they were created
        // with; only a table with rows must have the full width.
        if (table->rowCount() > 0) {
            QCOMPARE(table->columnCount(), 14);
            QCOMPARE(qvtest::columnLabels(table), longLabels);
        }
    }

    // Switching the options off empties the tables again.
    sel.setDiscard(3);
    sel.setMale(0);
    QCOMPARE(sel.getNumRetainParameters(), 0);
    QCOMPARE(sel.getNumDiscMortParameters(), 0);
    QCOMPARE(sel.getNumMaleParameters(), 0);
}

// The control file gives pattern, discard, male and special in that order,
// and its reader reads as many lines as the table then has.
void tst_selectivity::lineCountFollowsSpecialAndAges_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("isAges");
    QTest::addColumn<int>("lines");

    // Pattern 6 takes special + 2 rows, pattern 27 takes 2 * special + 3, and patterns 14 and 17
    // take ages + 1. So special 5 with pattern 27 gives 13 rows, and 20 ages give 21.
    QTest::newRow("pattern 6, special 4 after the pattern") << 6 << 4 << false << 6;
    QTest::newRow("pattern 27, special 3 after the pattern") << 27 << 3 << false << 9;
    QTest::newRow("pattern 27, special 5 after the pattern") << 27 << 5 << false << 13;
    QTest::newRow("pattern 14, 20 ages after the pattern") << 14 << 20 << true << 21;
    QTest::newRow("pattern 17, 20 ages after the pattern") << 17 << 20 << true << 21;
    QTest::newRow("pattern 24 ignores special") << 24 << 5 << false << 6;
    QTest::newRow("pattern 20 ignores ages") << 20 << 30 << true << 6;
}

void tst_selectivity::lineCountFollowsSpecialAndAges()
{
    QFETCH(int, pattern);
    QFETCH(int, value);
    QFETCH(bool, isAges);
    QFETCH(int, lines);

    // The setters run in the order of the control file, with special or ages last. The table is
    // first sized with a zero value and must be resized by the later call, or a reader would take
    // too few lines.
    selectivity sel;
    sel.setPattern(pattern);
    sel.setDiscard(0);
    sel.setMale(0);
    if (isAges)
        sel.setNumAges(value);
    else
        sel.setSpecial(value);
    QCOMPARE(sel.getNumParameters(), lines);
    QCOMPARE(sel.getPattern(), pattern);
}

// Counts worked out from negative values must end at zero rows: pattern 27 with special -5 gives
// -7, pattern 6 gives 0 for special -2 and -1 for -3, and pattern 17 with -4 ages gives -3.
void tst_selectivity::hugeAndNegativeCounts()
{
    selectivity sel;
    sel.setPattern(27);
    sel.setSpecial(-5);
    QCOMPARE(sel.getNumParameters(), 0);
    sel.setPattern(6);
    sel.setSpecial(-2);
    QCOMPARE(sel.getNumParameters(), 0);
    sel.setSpecial(-3);
    QCOMPARE(sel.getNumParameters(), 0);
    sel.setPattern(17);
    sel.setNumAges(-4);
    QCOMPARE(sel.getNumParameters(), 0);
    // 2 * special + 3 must not wrap around to a small count.
    sel.setPattern(0);
    // Twice the smallest int wraps to 0 in 32 bits, and adding 3 would give three rows. Special is
    // set while pattern 0 is active, so the count is first worked out in the setPattern(27) call
    // that follows.
    sel.setSpecial(std::numeric_limits<int>::min());
    sel.setPattern(27);
    QCOMPARE(sel.getNumParameters(), 0);
}

void tst_selectivity::resizeKeepsRows()
{
    selectivity sel(8);
    for (int r = 0; r < 8; ++r) {
        sel.setParameter(r, line(QStringLiteral("p%1v").arg(r), 14));
        sel.setParameterLabel(r, QStringLiteral("SizeSel_P%1_F(1)").arg(r + 1));
    }
    const QStringList before = rows(sel.getParameterModel());
    const QStringList labels = qvtest::rowLabels(sel.getParameterModel());

    // Setting the same pattern again must not rebuild the table, or values already read would be
    // lost.
    sel.setPattern(8);
    QCOMPARE(rows(sel.getParameterModel()), before);
    QCOMPARE(qvtest::rowLabels(sel.getParameterModel()), labels);

    // Pattern 1 needs two rows, so the table is cut at the end and the first two rows keep their
    // values and labels.
    sel.setPattern(1);
    QCOMPARE(rows(sel.getParameterModel()), before.mid(0, 2));
    QCOMPARE(qvtest::rowLabels(sel.getParameterModel()), labels.mid(0, 2));

    // The table grows in two steps, to three rows for special 0 and then to 2 * 2 + 3 = 7. Row 6
    // held p6v0 and so on before the cut; it must come back as 14 empty strings, not with its old
    // values.
    sel.setPattern(27);
    sel.setSpecial(2);
    QCOMPARE(sel.getNumParameters(), 7);
    QCOMPARE(rows(sel.getParameterModel()).mid(0, 2), before.mid(0, 2));
    QCOMPARE(sel.getParameter(6), QStringList() << QString() << QString() << QString()
             << QString() << QString() << QString() << QString() << QString() << QString()
             << QString() << QString() << QString() << QString() << QString());
}

void tst_selectivity::setupText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("discard");
    QTest::addColumn<int>("male");
    QTest::addColumn<int>("special");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("retainRows");

    // The expected pattern is the stored one, so the text 7 0 0 0 comes back as 8. Missing fields
    // and words that are not numbers count as 0, and tabs separate fields just as blanks do.
    QTest::newRow("own text form") << " 24 1 0 0" << 24 << 1 << 0 << 0 << 6 << 4;
    QTest::newRow("runs of blanks and a tab") << "  27   0\t1  3 " << 27 << 0 << 1 << 3 << 9 << 0;
    QTest::newRow("alias pattern") << "7 0 0 0" << 8 << 0 << 0 << 0 << 8 << 0;
    QTest::newRow("short text") << "5" << 5 << 0 << 0 << 0 << 2 << 0;
    QTest::newRow("not numbers") << "x y z w" << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0 << 0 << 0 << 0 << 0;
}

void tst_selectivity::setupText()
{
    QFETCH(QString, text);
    QFETCH(int, pattern);
    QFETCH(int, discard);
    QFETCH(int, male);
    QFETCH(int, special);
    QFETCH(int, lines);
    QFETCH(int, retainRows);

    // Starting from pattern 1 with its two rows makes the empty and non-numeric texts meaningful:
    // they have to reset the pattern and clear the rows, not leave the object as it was.
    selectivity sel(1);
    sel.setSetupText(text);
    QCOMPARE(sel.getPattern(), pattern);
    QCOMPARE(sel.getDiscard(), discard);
    QCOMPARE(sel.getMale(), male);
    QCOMPARE(sel.getSpecial(), special);
    QCOMPARE(sel.getNumParameters(), lines);
    QCOMPARE(sel.getNumRetainParameters(), retainRows);
    QCOMPARE(sel.getSetupText(), QStringLiteral(" %1 %2 %3 %4")
             .arg(pattern).arg(discard).arg(male).arg(special));

    // The text form reads back unchanged.
    selectivity again;
    // The second object is fed the normalised text, so this holds for alias and short input as
    // well: 5 is written out as 5 0 0 0 with a leading blank and must read back to the same text.
    again.setSetupText(sel.getSetupText());
    QCOMPARE(again.getSetupText(), sel.getSetupText());
}

void tst_selectivity::textForms()
{
    selectivity sel(1);
    sel.setParameterText(0, QStringLiteral("  -1  5\t 0.5   0 "));
    QCOMPARE(sel.getParameter(0).mid(0, 4), QStringList() << "-1" << "5" << "0.5" << "0");
    sel.setParameter(1, line(QStringLiteral("v"), 14));
    // The main and time-varying texts start with a blank, while the retain, mortality, male and
    // dev texts below do not. Code that joins these strings into lines depends on the difference.
    QCOMPARE(sel.getParameterText(1), QStringLiteral(" v0 v1 v2 v3 v4 v5 v6 v7 v8 v9 v10 v11 v12 v13"));

    sel.setTimeVaryParameter(0, line(QStringLiteral("t"), 7));
    QCOMPARE(sel.getTimeVaryParameterText(0), QStringLiteral(" t0 t1 t2 t3 t4 t5 t6"));
    // Only the first seven values, even when the row was written wider.
    sel.setTimeVaryParameter(1, line(QStringLiteral("w"), 9));
    QCOMPARE(sel.getTimeVaryParameterText(1), QStringLiteral(" w0 w1 w2 w3 w4 w5 w6"));

    // Pattern 1 alone gives these side tables no rows, so each write to row 0 also has to create
    // the row.
    sel.setRetainParameter(0, line(QStringLiteral("r"), 7));
    sel.setDiscMortParameter(0, line(QStringLiteral("d"), 7));
    sel.setMaleParameter(0, line(QStringLiteral("m"), 7));
    sel.setDevParameter(0, line(QStringLiteral("e"), 7));
    QCOMPARE(sel.getRetainParameterText(0), QStringLiteral("r0 r1 r2 r3 r4 r5 r6"));
    QCOMPARE(sel.getDiscMortParameterText(0), QStringLiteral("d0 d1 d2 d3 d4 d5 d6"));
    QCOMPARE(sel.getMaleParameterText(0), QStringLiteral("m0 m1 m2 m3 m4 m5 m6"));
    QCOMPARE(sel.getDevParameterText(0), QStringLiteral("e0 e1 e2 e3 e4 e5 e6"));

    // A row written with more values widens its table.
    sel.setMaleParameter(1, line(QStringLiteral("f"), 14));
    QCOMPARE(sel.getMaleParameterModel()->columnCount(), 14);
    QCOMPARE(sel.getNumMaleParameters(), 2);

    sel.setRetainParameterLabel(0, QStringLiteral("Retain_P1_F(1)"));
    sel.setDiscMortParameterLabel(0, QStringLiteral("DiscMort_P1_F(1)"));
    sel.setMaleParameterLabel(0, QStringLiteral("Male_P1_F(1)"));
    sel.setDevParameterLabel(0, QStringLiteral("Dev_P1_F(1)"));
    sel.setTimeVaryParameterLabel(0, QStringLiteral("SizeSel_P1_F(1)_BLK1add_1990"));
    QCOMPARE(sel.getRetainParameterModel()->getRowHeader(0), QStringLiteral("Retain_P1_F(1)"));
    QCOMPARE(sel.getDiscMortParameterModel()->getRowHeader(0), QStringLiteral("DiscMort_P1_F(1)"));
    QCOMPARE(sel.getMaleParameterModel()->getRowHeader(0), QStringLiteral("Male_P1_F(1)"));
    QCOMPARE(sel.getDevParameterModel()->getRowHeader(0), QStringLiteral("Dev_P1_F(1)"));
    QCOMPARE(sel.getTimeVaryParameterModel()->getRowHeader(0),
             QStringLiteral("SizeSel_P1_F(1)_BLK1add_1990"));
}

void tst_selectivity::outOfRangeRows()
{
    selectivity sel(1);
    // A negative row is ignored by the setters, and a label for a row past the end does not create
    // that row. Writing values past the end does grow the table, as checked further down.
    sel.setParameter(-1, line(QStringLiteral("x"), 14));
    sel.setRetainParameter(-1, line(QStringLiteral("x"), 7));
    sel.setParameterLabel(5, QStringLiteral("none"));
    QCOMPARE(sel.getNumParameters(), 2);
    QCOMPARE(sel.getNumRetainParameters(), 0);

    // With pattern 1 the valid rows of the main table are 0 and 1, so 2 is the first row past the
    // end. The side tables are empty, which puts these rows outside them too.
    const QList<int> outside = {-1, 2, 1000};
    for (int row : outside) {
        QVERIFY(sel.getParameter(row).isEmpty());
        QCOMPARE(sel.getParameterLabel(row), QString());
        QCOMPARE(sel.getParameterText(row), QString());
        QCOMPARE(sel.getTimeVaryParameterText(row), QString());
        QCOMPARE(sel.getRetainParameterText(row), QString());
        QCOMPARE(sel.getDiscMortParameterText(row), QString());
        QCOMPARE(sel.getMaleParameterText(row), QString());
        QCOMPARE(sel.getDevParameterText(row), QString());
    }

    // A row past the end grows the table to it, as the readers expect.
    sel.setParameter(4, line(QStringLiteral("p"), 14));
    QCOMPARE(sel.getNumParameters(), 5);
    // A negative row count is taken as zero, so it empties the table.
    sel.setNumParameters(-3);
    QCOMPARE(sel.getNumParameters(), 0);
}

void tst_selectivity::copyIsDeep()
{
    selectivity source;
    source.setNumAges(5);
    source.setPattern(27);
    source.setDiscard(2);
    source.setMale(2);       // male 2 sizes no male lines
    source.setSpecial(3);
    fillAllTables(source);
    // The shape would report 9 by default, so 11 can only reach the target if the copy takes over
    // the shape's own count instead of just making a new shape from the pattern.
    source.getEquation()->setNumParameters(11);

    selectivity target;
    target.copy(source);

    // Discard 2 and male 2 must be copied as settings, while the two male rows written by
    // fillAllTables must be copied as data, since male 2 would not create them.
    QCOMPARE(target.getSetupText(), QStringLiteral(" 27 2 2 3"));
    QCOMPARE(target.getNumAges(), 5);
    QCOMPARE(shapeName(target.getEquation()), QStringLiteral("cubic_spline"));
    QCOMPARE(target.getEquation()->getNumParameters(), 11);
    QVERIFY(target.getEquation() != source.getEquation());

    const QList<QPair<tablemodel *, tablemodel *>> pairs = {
        {target.getParameterModel(), source.getParameterModel()},
        {target.getTimeVaryParameterModel(), source.getTimeVaryParameterModel()},
        {target.getRetainParameterModel(), source.getRetainParameterModel()},
        {target.getDiscMortParameterModel(), source.getDiscMortParameterModel()},
        {target.getMaleParameterModel(), source.getMaleParameterModel()},
        {target.getDevParameterModel(), source.getDevParameterModel()}};
    for (const auto &pair : pairs) {
        // Separate table objects are needed as well as equal contents; a shared pointer would pass
        // the comparisons below but let edits to one object show in the other.
        QVERIFY(pair.first != pair.second);
        QCOMPARE(pair.first->columnCount(), pair.second->columnCount());
        QCOMPARE(rows(pair.first), rows(pair.second));
        QCOMPARE(qvtest::rowLabels(pair.first), qvtest::rowLabels(pair.second));
        QCOMPARE(qvtest::columnLabels(pair.first), qvtest::columnLabels(pair.second));
    }
    QCOMPARE(target.getNumParameters(), 9);
    QCOMPARE(target.getNumRetainParameters(), 4);
    QCOMPARE(target.getNumDiscMortParameters(), 4);

    // Nothing is shared: changing the source leaves the copy alone.
    const QStringList kept = target.getParameter(0);
    source.setParameter(0, line(QStringLiteral("changed"), 14));
    source.setPattern(0);
    QCOMPARE(target.getParameter(0), kept);
    QCOMPARE(target.getNumParameters(), 9);
}

void tst_selectivity::copyOntoUsedSelectivity()
{
    selectivity source(1);
    source.setParameter(0, line(QStringLiteral("s"), 14));

    // The target begins with larger tables, wider columns, other settings and labels in all six
    // tables, so anything the copy fails to clear is visible afterwards.
    selectivity target(24);
    target.setDiscard(4);
    target.setMale(1);
    target.setSpecial(7);
    fillAllTables(target);
    target.copy(source);

    QCOMPARE(target.getSetupText(), QStringLiteral(" 1 0 0 0"));
    QCOMPARE(target.getNumParameters(), 2);
    QCOMPARE(target.getParameter(0), source.getParameter(0));
    // Row 1 was never labelled in the source, and stays unlabelled.
    QCOMPARE(target.getParameterLabel(1), QStringLiteral("2"));
    QCOMPARE(target.getNumTimeVaryParameters(), 0);
    QCOMPARE(target.getNumRetainParameters(), 0);
    QCOMPARE(target.getNumDiscMortParameters(), 0);
    QCOMPARE(target.getNumMaleParameters(), 0);
    QCOMPARE(target.getNumDevParameters(), 0);
    // fillAllTables had widened this table to 14 columns, so the copy must also narrow it to the
    // source's seven, even though it has no rows.
    QCOMPARE(target.getRetainParameterModel()->columnCount(), 7);

    // Copying an object onto itself must keep its data; a copy that cleared the target before
    // reading the source would lose the row here.
    target.copy(target);
    QCOMPARE(target.getParameter(0), source.getParameter(0));
}

// Pins the present result of 0.0 for both forms of evaluate and for the shape's own. QCOMPARE
// allows doubles only a relative difference, so against 0.0 nothing but zero passes.
void tst_selectivity::evaluate()
{
    selectivity sel(24);
    QCOMPARE(sel.evaluate(), 0.0);
    QCOMPARE(sel.evaluate(10.0, 2.0), 0.0);
    QCOMPARE(sel.getEquation()->evaluate(), 0.0);
}

// Supplies main for this test program. The moc file is included after it because the Q_OBJECT
// class is defined in this source file rather than in a header.
QTEST_MAIN(tst_selectivity)
#include "tst_selectivity.moc"
