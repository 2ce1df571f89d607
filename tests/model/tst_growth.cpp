/*
 * Drives a qv_growth object, and the growth_pattern and growth_morph records below it, through
 * their public calls and compares the getters and tables with fixed values. Each test builds its
 * own objects, so no state passes from one test to the next. A slot whose name ends in _data fills
 * a table of rows, and Qt Test runs the slot it is named after once for each row. Much of the
 * checking is about sizes: a setter for a count or a type also resizes tables held by the object
 * or by its patterns, so the order of the setter calls is part of what is tested.
 */
#include <QtTest>

#include "growth_morph.h"
#include "growth_pattern.h"
#include "parametermodel.h"
#include "qv_growth.h"
#include "tablemodel.h"
#include "test_support.h"

#include <cmath>

class tst_growth : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAfterConstructionAndReset();
    void resetKeepsTypeAndAges();

    void morphDistribution_data();
    void morphDistribution();
    void morphDistOutOfRange();
    void normalizeMorphDist_data();
    void normalizeMorphDist();

    void natMortTables_data();
    void natMortTables();
    void breakpointSequence();
    void natMortAgeRows();

    void growthPatternList();
    void patternMorphRecords();
    void patternCopy();
    void patternRowSetters();
    void weightLengthLinkCounts();
};

void tst_growth::defaultsAfterConstructionAndReset()
{
    qv_growth growth;
    // The first pass checks what the constructor sets, the second what reset() at the end of the
    // first pass restores. A field that only the constructor sets up fails in the second pass
    // alone.
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(growth.getNumGrowthPatterns(), 1);
        QCOMPARE(growth.getNumMorphs(), 1);
        QCOMPARE(growth.getMorphDistRow(), QStringList{"1"});
        QCOMPARE(growth.getMorphStdevRatio(), 1.0f);
        QCOMPARE(growth.getGrowthModel(), 1);
        QCOMPARE(growth.getAmin(), 1.66f);
        QCOMPARE(growth.getAmax(), 25.0f);
        QCOMPARE(growth.k_age_min, 5.0f);
        QCOMPARE(growth.k_age_max, 7.0f);
        QCOMPARE(growth.getExpDecay(), 0.2f);
        // QCOMPARE compares floats with a relative tolerance, which shrinks to nothing at zero:
        // this line accepts only an exact 0, while 1.66f above may differ in the last digits.
        QCOMPARE(growth.getSDadd(), 0.0f);
        QCOMPARE(growth.getCVmethod(), 0);
        QCOMPARE(growth.getMaturityOpt(), 2);
        QCOMPARE(growth.getFirstMatureAge(), 1.0f);
        QCOMPARE(growth.maturity_vector->rowCount(), 1);
        QCOMPARE(growth.wtlen_params->rowCount(), 2);
        QCOMPARE(growth.wtlen_timevary->columnCount(), 7);
        QCOMPARE(growth.cohort_dev->rowCount(), 1);
        QCOMPARE(growth.getTimeVaryMethod(), 1);
        QCOMPARE(growth.getTimeVaryRead(), 0);
        QCOMPARE(growth.getCustomEnvSetup(), -1);
        QCOMPARE(growth.getCustomBlockSetup(), -1);
        QCOMPARE(growth.env_link_params->rowCount(), 0);
        QCOMPARE(growth.block_params->rowCount(), 0);
        QCOMPARE(growth.natmort_breakpoints->rowCount(), 1);
        QCOMPARE(growth.natmort_breakpoints->getRowHeader(0),
                 QStringLiteral("Age(real) at M Breakpoints"));
        QCOMPARE(growth.natmort_ages->rowCount(), 0);
        QCOMPARE(growth.natmort_ages->columnCount(), 1);

        // Change what reset restores, then reset and check again.
        growth.setNumGrowthPatterns(3);
        growth.setNumMorphs(5);
        growth.setMorphStdevRatio(0.7f);
        growth.setGrowthModel(3);
        growth.setAmin(0.5f);
        // k_age_max is written directly as a public field, so no setter gets a chance to note the
        // change before reset() has to undo it.
        growth.k_age_max = 12.0f;
        growth.setMaturityOpt(6);
        growth.wtlen_params->setRowCount(4);
        growth.block_params->setRowCount(3);
        growth.setTimeVaryRead(1);
        growth.reset();
    }
}

// The counterpart of the test above: these five settings outlive reset(). Code that needs other
// values for them after a reset has to set them itself.
void tst_growth::resetKeepsTypeAndAges()
{
    qv_growth growth;
    growth.setNumAges(20);
    growth.setNumNatMortBreakpoints(2);
    growth.setNatMortType(1);
    growth.setParamOffsetApproach(2);
    growth.setAdjustMethod(3);
    growth.reset();
    QCOMPARE(growth.getNumAges(), 20);
    QCOMPARE(growth.getNatMortType(), 1);
    QCOMPARE(growth.getNumNatMortBreakpoints(), 2);
    QCOMPARE(growth.getParamOffsetApproach(), 2);
    QCOMPARE(growth.getAdjustMethod(), 3);
}

void tst_growth::morphDistribution_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<QStringList>("shares");

    // Only 1, 3 or 5 platoons exist. A request between two of them goes up, 2 to 3 and 4 to 5, and
    // one outside the range goes to the nearest end, -3 to 1 and 9 to 5. Each preset is symmetric
    // and sums to 1, as in 0.031 + 0.237 + 0.464 + 0.237 + 0.031.
    const QStringList one = qvtest::texts("1");
    const QStringList three = qvtest::texts("0.15 0.7 0.15");
    const QStringList five = qvtest::texts("0.031 0.237 0.464 0.237 0.031");
    QTest::newRow("-3") << -3 << one;
    QTest::newRow("0") << 0 << one;
    QTest::newRow("1") << 1 << one;
    QTest::newRow("2") << 2 << three;
    QTest::newRow("3") << 3 << three;
    QTest::newRow("4") << 4 << five;
    QTest::newRow("5") << 5 << five;
    QTest::newRow("9") << 9 << five;
}

void tst_growth::morphDistribution()
{
    QFETCH(int, requested);
    QFETCH(QStringList, shares);

    qv_growth growth;
    // Start from five platoons so that shrinking is covered as well.
    growth.setNumMorphs(5);
    growth.setNumMorphs(requested);
    // The getter answers the count in use, not the one asked for: after setNumMorphs(2) it gives
    // 3. Loops over the shares have to take their limit from it.
    QCOMPARE(growth.getNumMorphs(), shares.size());
    QCOMPARE(growth.morph_dist->columnCount(), shares.size());
    QCOMPARE(growth.getMorphDistRow(), shares);
    float sum = 0.0f;
    for (int i = 0; i < shares.size(); ++i) {
        QCOMPARE(growth.getMorphDist(i), shares.at(i).toFloat());
        sum += growth.getMorphDist(i);
    }
    // Sums of rounded floats can miss 1 in the last digits, so an exact comparison could fail for
    // correct shares.
    QVERIFY(std::fabs(sum - 1.0f) < 1e-6f);
}

// Reading and writing treat a bad index differently. A read outside the row gives 0, a write at a
// negative index is dropped, and a write past the end makes the row longer.
void tst_growth::morphDistOutOfRange()
{
    qv_growth growth;
    growth.setNumMorphs(5);
    QCOMPARE(growth.getMorphDist(-1), 0.0f);
    QCOMPARE(growth.getMorphDist(5), 0.0f);
    QCOMPARE(growth.getMorphDist(1000), 0.0f);

    growth.setMorphDist(-1, 0.5f);
    QCOMPARE(growth.morph_dist->columnCount(), 5);
    QCOMPARE(growth.getMorphDistRow(), qvtest::texts("0.031 0.237 0.464 0.237 0.031"));

    // Index 6 in a row of five adds columns 5 and 6. The skipped column 5 holds an empty text,
    // which reads as the number 0, so the row can have gaps after such a write.
    growth.setMorphDist(6, 0.25f);
    QCOMPARE(growth.morph_dist->columnCount(), 7);
    QCOMPARE(growth.getMorphDistRow().at(5), QString());
    QCOMPARE(growth.getMorphDistRow().at(6), QStringLiteral("0.25"));
    QCOMPARE(growth.getMorphDist(5), 0.0f);

    // Shares are kept as text with six significant digits, so 1/3 comes back as 0.333333 and not
    // as the float that was set.
    growth.setMorphDist(0, 1.0f / 3.0f);
    QCOMPARE(growth.getMorphDistRow().at(0), QStringLiteral("0.333333"));
}

void tst_growth::normalizeMorphDist_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("scaled");
    QTest::addColumn<QStringList>("expected");

    // Each share is divided by the sum: 1, 1 and 2 add up to 4 and become 1/4, 1/4 and 2/4. The
    // rows marked false cannot be scaled and get the preset for three platoons instead.
    QTest::newRow("sums to 4") << qvtest::texts("1 1 2") << true << qvtest::texts("0.25 0.25 0.5");
    QTest::newRow("sums to 1") << qvtest::texts("0.2 0.6 0.2") << true << qvtest::texts("0.2 0.6 0.2");
    QTest::newRow("all zero") << qvtest::texts("0 0 0") << false << qvtest::texts("0.15 0.7 0.15");
    // -1 + 0.5 + 0.5 is 0, so there is nothing to divide by although no single share is zero.
    QTest::newRow("cancel out") << qvtest::texts("-1 0.5 0.5") << false << qvtest::texts("0.15 0.7 0.15");
    QTest::newRow("not numbers") << qvtest::texts("a b c") << false << qvtest::texts("0.15 0.7 0.15");
    // One nan makes the whole sum nan, and nan is not equal to 0. A check for a zero sum alone
    // would let it through and turn all three shares into nan.
    QTest::newRow("not finite") << qvtest::texts("nan 1 1") << false << qvtest::texts("0.15 0.7 0.15");
}

void tst_growth::normalizeMorphDist()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, scaled);
    QFETCH(QStringList, expected);

    qv_growth growth;
    // The count comes first because the fallback preset depends on it; with three platoons it is
    // 0.15 0.7 0.15.
    growth.setNumMorphs(3);
    growth.setMorphDistRow(stored);
    QCOMPARE(growth.normalizeMorphDist(), scaled);
    QCOMPARE(growth.getMorphDistRow(), expected);
}

void tst_growth::natMortTables_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("natMortRows");
    QTest::addColumn<int>("ageColumns");

    // Two patterns, 10 ages and 3 breakpoints set before the type; the
    // breakpoint setter already gives every pattern 6 rows.
    QTest::newRow("0 one parameter") << 0 << 2 << 0;
    // Type 1 uses two rows for each breakpoint, 3 * 2 = 6.
    QTest::newRow("1 breakpoints") << 1 << 6 << 0;
    QTest::newRow("2 Lorenzen") << 2 << 2 << 0;
    // Types 3 and 4 leave the six rows from the breakpoint setter in place and give the age table
    // one column for each of the 10 ages.
    QTest::newRow("3 age-specific") << 3 << 6 << 10;
    QTest::newRow("4 age-specific seasonal") << 4 << 6 << 10;
    // A type outside 0 to 4 is stored and returned as it is but resizes nothing: the six rows stay
    // and the age table gets no columns.
    QTest::newRow("5 stored only") << 5 << 6 << 0;
    QTest::newRow("-1 stored only") << -1 << 6 << 0;
}

void tst_growth::natMortTables()
{
    QFETCH(int, type);
    QFETCH(int, natMortRows);
    QFETCH(int, ageColumns);

    qv_growth growth;
    growth.setNumGrowthPatterns(2);
    growth.setNumAges(10);
    growth.setNumNatMortBreakpoints(3);
    // Set last, so that the sizes checked below are the ones the type leaves behind after the
    // other counts have done their work.
    growth.setNatMortType(type);

    QCOMPARE(growth.getNatMortType(), type);
    // The count is kept apart from the rows. It stays 3 even for types 0 and 2, which cut the rows
    // to two.
    QCOMPARE(growth.getNumNatMortBreakpoints(), 3);
    for (int p = 0; p < 2; ++p) {
        growth_pattern *pattern = growth.getPattern(p);
        QVERIFY(pattern != nullptr);
        QCOMPARE(pattern->natmort_params->rowCount(), natMortRows);
        QCOMPARE(pattern->age_natmort->rowCount(), 2);
        QCOMPARE(pattern->age_natmort->columnCount(), ageColumns);
    }
}

// Follows one object through changes of type and count. Type 0 shrinks the rows of every pattern
// from 6 to 2 but does not forget the three breakpoints, so their ages can still be stored
// afterwards.
void tst_growth::breakpointSequence()
{
    qv_growth growth;
    growth.setNumGrowthPatterns(2);
    growth.setNumNatMortBreakpoints(3);
    growth.setNatMortType(1);
    QCOMPARE(growth.getPattern(1)->natmort_params->rowCount(), 6);
    QCOMPARE(growth.natmort_breakpoints->columnCount(), 3);

    growth.setNatMortType(0);
    QCOMPARE(growth.getPattern(0)->natmort_params->rowCount(), 2);
    QCOMPARE(growth.getPattern(1)->natmort_params->rowCount(), 2);
    QCOMPARE(growth.getNumNatMortBreakpoints(), 3);

    growth.setNatMortBreakpoints(qvtest::texts("1.5 4 10"));
    QCOMPARE(growth.getNatMortBreakpoints(), qvtest::texts("1.5 4 10"));
    QCOMPARE(growth.natmort_breakpoints->getRowHeader(0),
             QStringLiteral("Age(real) at M Breakpoints"));

    // A negative count from a damaged file sizes nothing below zero.
    growth.setNumNatMortBreakpoints(-2);
    QCOMPARE(growth.getNumNatMortBreakpoints(), 0);
    // The breakpoint setter sizes the rows by its own count whatever the type: type 0 is still set
    // here, yet no breakpoints means no rows instead of the two seen above.
    QCOMPARE(growth.getPattern(0)->natmort_params->rowCount(), 0);
}

void tst_growth::natMortAgeRows()
{
    qv_growth growth;
    growth.setNumGrowthPatterns(2);
    growth.setNatMortAgeRows(4);
    // With two patterns and four rows, the F rows come first and the M rows second. The number
    // after GP runs on through the rows, so the M rows are 3 and 4 and do not start again at 1.
    const QStringList labels = qvtest::texts("F_GP1 F_GP2 M_GP3 M_GP4");
    QCOMPARE(growth.natmort_ages->rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(growth.natmort_ages->getRowHeader(row), labels.at(row));

    // A negative count leaves this table alone, unlike setNumNatMortBreakpoints(), which takes it
    // as 0.
    growth.setNatMortAgeRows(-1);
    QCOMPARE(growth.natmort_ages->rowCount(), 4);

    // Each text is one whole row. The rows may differ in length, blanks around a value are
    // dropped, and the row labels have to survive the new data.
    growth.setNatMortAges({"0.2 0.3", "  0.25 ", "0.4", "0.5 0.6 0.7"});
    QCOMPARE(growth.natmort_ages->rowCount(), 4);
    QCOMPARE(growth.natmort_ages->getRowData(3).mid(0, 3), qvtest::texts("0.5 0.6 0.7"));
    for (int row = 0; row < 4; ++row)
        QCOMPARE(growth.natmort_ages->getRowHeader(row), labels.at(row));
    // Only the first value of each row comes back: 0.2 from the first text and 0.5 from the last.
    QCOMPARE(growth.getNatMortAges(), qvtest::texts("0.2 0.25 0.4 0.5"));
}

void tst_growth::growthPatternList()
{
    qv_growth growth;
    growth.setNumGrowthPatterns(0);
    QCOMPARE(growth.getNumGrowthPatterns(), 0);
    // An empty list is allowed, so callers of getPattern() have to expect null even for index 0.
    QVERIFY(growth.getPattern(0) == nullptr);

    growth.setNumGrowthPatterns(3);
    QCOMPARE(growth.getNumGrowthPatterns(), 3);
    for (int p = 0; p < 3; ++p) {
        growth_pattern *pattern = growth.getPattern(p);
        QVERIFY(pattern != nullptr);
        QCOMPARE(pattern->getNumMorphs(), 1);
        QCOMPARE(pattern->frac_female->rowCount(), 1);
        QCOMPARE(pattern->frac_female->getRowHeader(0), QStringLiteral("FracFemale"));
        QCOMPARE(pattern->natmort_params->rowCount(), 1);
        QCOMPARE(pattern->cv_params->rowCount(), 2);
        QCOMPARE(pattern->growth_params->rowCount(), 0);
        QCOMPARE(pattern->age_natmort->rowCount(), 2);
        QCOMPARE(pattern->timevary_params->columnCount(), 7);
        QCOMPARE(pattern->natmort_timevary->columnCount(), 7);
    }
    QVERIFY(growth.getPattern(-1) == nullptr);
    QVERIFY(growth.getPattern(3) == nullptr);

    growth_pattern *first = growth.getPattern(0);
    growth.setNumGrowthPatterns(1);
    // Shrinking takes patterns off the end. Pattern 0 remains the same object, so a pointer to it
    // stays usable.
    QCOMPARE(growth.getPattern(0), first);
    growth.setNumGrowthPatterns(-4);
    QCOMPARE(growth.getNumGrowthPatterns(), 0);
}

void tst_growth::patternMorphRecords()
{
    growth_pattern pattern;
    QCOMPARE(pattern.getNumMorphs(), 1);
    growth_morph *first = pattern.getMorph(0);
    QVERIFY(first != nullptr);
    QCOMPARE(first->value, 0);
    QCOMPARE(first->params[5].getInit(), 0.0f);

    pattern.setNumMorphs(3);
    QCOMPARE(pattern.getNumMorphs(), 3);
    // Growing the list must not rebuild the records already in it; the pointer taken at the start
    // has to be the same.
    QCOMPARE(pattern.getMorph(0), first);
    QVERIFY(pattern.getMorph(2) != nullptr);
    QVERIFY(pattern.getMorph(3) == nullptr);
    QVERIFY(pattern.getMorph(-1) == nullptr);

    // An accepted record is made with new and not deleted here. The refused one below lives on the
    // stack, so a refused setMorph() must neither keep nor delete it.
    growth_morph *replacement = new growth_morph;
    replacement->value = 7;
    QVERIFY(pattern.setMorph(1, replacement));
    QCOMPARE(pattern.getMorph(1)->value, 7);

    growth_morph outside;
    QVERIFY(!pattern.setMorph(3, &outside));
    QVERIFY(!pattern.setMorph(-1, &outside));
    QCOMPARE(pattern.getNumMorphs(), 3);

    pattern.resetMorphs();
    QCOMPARE(pattern.getNumMorphs(), 1);
    pattern.setNumMorphs(-2);
    QCOMPARE(pattern.getNumMorphs(), 0);
}

void tst_growth::patternCopy()
{
    growth_pattern source;
    source.setNumMorphs(2);
    source.getMorph(1)->value = 4;
    source.getMorph(1)->params[0].setLo(0.5f);
    source.addGrowthParam(qvtest::texts("1 2 3"));

    growth_pattern copy(source);
    QCOMPARE(copy.getNumMorphs(), 2);
    // Morph records are copied one by one. Sharing them would let the change to 9 below show up in
    // the source.
    QVERIFY(copy.getMorph(1) != source.getMorph(1));
    QCOMPARE(copy.getMorph(1)->value, 4);
    QCOMPARE(copy.getMorph(1)->params[0].getLo(), 0.5f);
    QVERIFY(copy.growth_params != source.growth_params);
    // The copy constructor gives the new pattern its own table and does not bring the rows along:
    // the source has one growth row, the copy none.
    QCOMPARE(copy.growth_params->rowCount(), 0);

    copy.getMorph(1)->value = 9;
    QCOMPARE(source.getMorph(1)->value, 4);

    growth_pattern assigned;
    assigned.addGrowthParam(qvtest::texts("7 8"));
    assigned = source;
    QCOMPARE(assigned.getNumMorphs(), 2);
    QCOMPARE(assigned.getMorph(1)->value, 4);
    QCOMPARE(assigned.growth_params->rowCount(), 1);
    const growth_pattern &self = assigned;
    // Assigning an object to itself must keep both morphs. An operator that dropped its own
    // records before copying would have nothing left to copy.
    assigned = self;
    QCOMPARE(assigned.getNumMorphs(), 2);
}

void tst_growth::patternRowSetters()
{
    growth_pattern pattern;
    // A row setter makes the table long enough for its index: row 3 turns the single starting row
    // into four. Row 1 of cv_params below exists already, so that table stays at two.
    pattern.setNatMParam(3, qvtest::texts("0.05 0.15 0.1"));
    QCOMPARE(pattern.natmort_params->rowCount(), 4);
    pattern.addGrowthParam(qvtest::texts("1 2"));
    pattern.addGrowthParam(qvtest::texts("3 4"));
    QCOMPARE(pattern.growth_params->getRowData(1).mid(0, 2), qvtest::texts("3 4"));
    pattern.setCVParam(1, qvtest::texts("0.1"));
    QCOMPARE(pattern.cv_params->rowCount(), 2);

    pattern.setTimeVaryParamHeader(2, QStringLiteral("L_at_Amin_Fem_GP_1_ENV_add"));
    QCOMPARE(pattern.timevary_params->rowCount(), 3);
    QCOMPARE(pattern.timevary_params->getRowHeader(2),
             QStringLiteral("L_at_Amin_Fem_GP_1_ENV_add"));
    // A negative row is ignored and adds nothing.
    pattern.setTimeVaryParamHeader(-1, QStringLiteral("x"));
    QCOMPARE(pattern.timevary_params->rowCount(), 3);
}

void tst_growth::weightLengthLinkCounts()
{
    qv_growth growth;
    //                            Lo Hi In Pr Pt Ps Ph Env Dev    Blk
    growth.setWtLenParam(0, qvtest::texts("0 1 1 0 0 0 -3 1  0 0 0 0 0 0"));
    // Counting from 0, Env is column 7, Dev column 8 and Blk column 12. This row has Dev 2 and Blk
    // 1, so it counts once as a deviation and once as a block parameter.
    growth.setWtLenParam(1, qvtest::texts("0 1 1 0 0 0 -3 0  2 0 0 0 1 0"));
    // Env is -1 here, and a negative link is not counted, which leaves row 0 as the only one. Dev
    // 1 makes this the second deviation row.
    growth.setWtLenParam(2, qvtest::texts("0 1 1 0 0 0 -3 -1 1 0 0 0 0 0"));
    // Blk 3 adds one to the count, not three: rows are counted, not the values in them. With row 1
    // that makes two.
    growth.setWtLenParam(3, qvtest::texts("0 1 1 0 0 0 -3 0  0 0 0 0 3 0"));
    QCOMPARE(growth.getNumEnvLinkParams(), 1);
    QCOMPARE(growth.getNumDevParams(), 2);
    QCOMPARE(growth.getNumBlockParams(), 2);

    growth.setWtLenTimeVaryParam(1, qvtest::texts("1 2 3 4 5 6 7"));
    QCOMPARE(growth.wtlen_timevary->rowCount(), 2);
}

// The class with Q_OBJECT stands in a .cpp file, so its generated .moc has to be included after
// it; without it the meta-object code would be missing at link time.
QTEST_MAIN(tst_growth)
#include "tst_growth.moc"
