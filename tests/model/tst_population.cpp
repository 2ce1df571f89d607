/*
 * Checks a population's seasonal parameter table, whose rows follow from ten flags and the number
 * of seasons. The tests drive the population through its setters and change slots, then compare
 * the table's row labels with labels worked out from the population's own getters, and use marked
 * cells to see whether values travel with their rows. Further tests cover reset, the mean body
 * weight table, values handed on to the owned parts, and slots looked up by name. Every test
 * builds its own population, so no state passes from one test to the next.
 */
#include "population.h"

#include "parametermodel.h"
#include "qv_file.h"
#include "qv_growth.h"
#include "qv_fecundity.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "spawn_recruit.h"
#include "tablemodel.h"
#include "model_test_support.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The position in this array is the group order in the table, and it pairs by index with the list
// from flagsOf. Reordering one without the other would give wrong expected labels.
const char *const kFlagNames[] = {
    "FemWtLen1", "FemWtLen2", "Maturity1", "Maturity2", "Fecundity1",
    "Fecundity2", "MaleWtLen1", "MaleWtLen2", "L1", "K",
};

// Same order as kFlagNames: entry 0 is the first female weight-length flag and entry 9 is K.
QList<bool> flagsOf(const population &pop)
{
    return {pop.getFemwtlen1(), pop.getFemwtlen2(), pop.getMat1(), pop.getMat2(),
            pop.getFec1(), pop.getFec2(), pop.getMalewtlen1(), pop.getMalewtlen2(),
            pop.getL1(), pop.getK()};
}

// The labels the table must carry: one group per set flag, one row per season.
QStringList expectedLabels(const population &pop)
{
    QStringList labels;
    const QList<bool> flags = flagsOf(pop);
    for (int f = 0; f < flags.count(); ++f) {
        if (!flags.at(f))
            continue;
        // Seasons count from 1 and run fastest, so two seasons with FemWtLen1 and K set give Seas1
        // FemWtLen1, Seas2 FemWtLen1, Seas1 K, Seas2 K.
        for (int s = 1; s <= pop.getNumSeas(); ++s)
            labels << QString("Seas%1 %2").arg(s).arg(kFlagNames[f]);
    }
    return labels;
}

// Writes each row's own label into its Init cell, so that a later step
// shows whether values moved with their rows.
void tagRows(population &pop)
{
    tablemodel *t = pop.getSeasonalParams();
    for (int r = 0; r < t->rowCount(); ++r) {
        // The row is read whole, changed and written back, so the other six cells keep what they
        // had. Index 2 is the Init column, as construction_defaults confirms.
        QStringList values = pop.getSeasParam(r);
        values[2] = t->getRowHeader(r);
        pop.setSeasParam(r, values);
    }
}

} // namespace

// Qt Test runs the private slots in turn. A slot whose name ends in _data fills the table of cases
// for the test of the same name and is not a test itself.
class tst_population : public QObject
{
    Q_OBJECT

private slots:
    void construction_defaults();
    void seasonalTable_keepsLayoutThroughFlagAndSeasonChanges();
    void changeSlot_sameValueTwice_keepsLayout();
    void setNumSeas_outOfRangeCountsAsOne_data();
    void setNumSeas_outOfRangeCountsAsOne();
    void setSeasParam_pastEnd_growsAndKeepsGroupLabels();
    void seasonalEffects_readAndWrite_data();
    void seasonalEffects_readAndWrite();
    void reset_emptiesTablesAndKeepsParts();
    void reset_forgetsRecruitmentMovementFecundity();
    void meanBodyWeight_rows();
    void dimensions_reachTheOwnedSettings();
    void slotSignatures_data();
    void slotSignatures();
};

void tst_population::construction_defaults()
{
    population pop;
    QCOMPARE(pop.getNumSeas(), 1);
    QCOMPARE(pop.getNumSeasParams(), 0);
    // One digit for each of the ten flags, in the order of kFlagNames.
    QCOMPARE(pop.writeSeasonalEffects(), QString("0 0 0 0 0 0 0 0 0 0"));
    QCOMPARE(pop.get_frac_female(), 0.5f);
    QCOMPARE(pop.gender(), 1);
    QCOMPARE(pop.mean_bwt_df(), 1);
    // The five parts must exist straight after construction, because later tests dereference them
    // without a check.
    QVERIFY(pop.SR() && pop.Move() && pop.Fec() && pop.Grow() && pop.M());
    // This differs from the 3 that tst_recruitment expects of a qv_mortality built on its own, so
    // the two defaults must not be mixed up.
    QCOMPARE(pop.M()->getMethod(), 1);

    parametermodel *seas = pop.getSeasonalParams();
    QCOMPARE(seas->columnCount(), 7);
    QStringList headers;
    for (int c = 0; c < 7; ++c)
        headers << seas->getColumnHeader(c);
    QCOMPARE(headers, (QStringList{"Lo", "Hi", "Init", "Prior", "P_sd", "P_type", "Phase"}));
}

// Runs a chain of changes on one population. A step starts from the state the step before it left,
// so inserting or moving a step changes what the later ones test.
void tst_population::seasonalTable_keepsLayoutThroughFlagAndSeasonChanges()
{
    population pop;
    struct Step {
        const char *name;
        std::function<void()> apply;
        QStringList labels; // empty: only the invariant is checked
    };
    // The first step uses plain setters and then setNumSeasParams to build the rows. The change
    // slots in later steps must bring the table up to date without that call, and so must
    // setNumSeas.
    const QList<Step> steps = {
        {"femwtlen1 and K read, 2 seasons",
         [&] { pop.setNumSeas(2); pop.setFemwtlen1(true); pop.setK(true); pop.setNumSeasParams(); },
         {"Seas1 FemWtLen1", "Seas2 FemWtLen1", "Seas1 K", "Seas2 K"}},
        {"maturity1 on", [&] { pop.changeMaturity1(true); },
         {"Seas1 FemWtLen1", "Seas2 FemWtLen1", "Seas1 Maturity1", "Seas2 Maturity1",
          "Seas1 K", "Seas2 K"}},
        {"maturity1 off", [&] { pop.changeMaturity1(false); },
         {"Seas1 FemWtLen1", "Seas2 FemWtLen1", "Seas1 K", "Seas2 K"}},
        {"3 seasons", [&] { pop.setNumSeas(3); },
         {"Seas1 FemWtLen1", "Seas2 FemWtLen1", "Seas3 FemWtLen1", "Seas1 K", "Seas2 K",
          "Seas3 K"}},
        {"first flag on", [&] { pop.changeFemWtLn2(true); }, {}},
        {"last-but-one flag on", [&] { pop.changeL1(true); }, {}},
        {"5 seasons", [&] { pop.setNumSeas(5); }, {}},
        {"femwtlen1 off", [&] { pop.changeFemWtLn1(false); }, {}},
        {"male flags on", [&] { pop.changeMaleWtLn1(true); pop.changeMaleWtLn2(true); }, {}},
        {"2 seasons", [&] { pop.setNumSeas(2); }, {}},
        {"K off", [&] { pop.changeK(false); }, {}},
        {"fecundity on", [&] { pop.changeFecundity1(true); pop.changeFecundity2(true); }, {}},
        {"1 season", [&] { pop.setNumSeas(1); }, {}},
        {"all off",
         [&] {
             // These six flags are the ones still on here. With none left, expectedLabels returns
             // an empty list, so the table must have no row, although this step gives no labels of
             // its own to check.
             pop.changeFemWtLn2(false); pop.changeL1(false); pop.changeMaleWtLn1(false);
             pop.changeMaleWtLn2(false); pop.changeFecundity1(false);
             pop.changeFecundity2(false);
         },
         QStringList()},
        {"seasons with no flag", [&] { pop.setNumSeas(4); }, {}},
        {"a flag with 4 seasons", [&] { pop.changeMaturity2(true); },
         {"Seas1 Maturity2", "Seas2 Maturity2", "Seas3 Maturity2", "Seas4 Maturity2"}},
        {"reset", [&] { pop.reset(); }, {}},
    };

    for (const Step &step : steps) {
        // Tagging comes before the labels are noted and the step is applied, so each old row
        // carries its old label as its value when the table is rebuilt.
        tagRows(pop);
        const QStringList before = qvtest::rowLabels(pop.getSeasonalParams());
        step.apply();

        parametermodel *t = pop.getSeasonalParams();
        const QStringList labels = qvtest::rowLabels(t);
        // The expected labels come from the flags and season count after the step, so this check
        // holds for steps without a written list too.
        QVERIFY2(labels == expectedLabels(pop), step.name);
        if (!step.labels.isEmpty())
            QVERIFY2(labels == step.labels, step.name);
        // Rows that were there keep their values; new rows are empty.
        for (int r = 0; r < t->rowCount(); ++r) {
            const QString init = pop.getSeasParam(r).at(2);
            // Labels are unique, so they identify a row wherever it ends up. Going from 2 to 3
            // seasons, "Seas2 K" moves from row 3 to row 4 and must bring its text along, while
            // "Seas3 K" is new and must be blank.
            const QString expected = before.contains(labels.at(r)) ? labels.at(r) : QString();
            QVERIFY2(init == expected, qPrintable(QString("%1: row %2").arg(step.name).arg(r)));
        }
    }
    // The last step was reset, so the four seasons and the Maturity2 group set just before it must
    // be gone.
    QCOMPARE(pop.getNumSeasParams(), 0);
    QCOMPARE(pop.getNumSeas(), 1);
}

// A change slot must act on a change of state, not on the call. Turning K on twice with two
// seasons leaves two rows, not four, and turning it off twice removes its group once.
void tst_population::changeSlot_sameValueTwice_keepsLayout()
{
    population pop;
    pop.setNumSeas(2);
    pop.changeK(true);
    pop.changeK(true);
    QCOMPARE(qvtest::rowLabels(pop.getSeasonalParams()), (QStringList{"Seas1 K", "Seas2 K"}));
    pop.changeMaturity1(false); // was not set: nothing to remove
    QCOMPARE(pop.getNumSeasParams(), 2);
    pop.changeK(false);
    pop.changeK(false);
    QCOMPARE(pop.getNumSeasParams(), 0);
}

// Seasons from 1 to 12 are the accepted range. The cases take the upper limit and a value just
// past it, and also zero and a negative number.
void tst_population::setNumSeas_outOfRangeCountsAsOne_data()
{
    QTest::addColumn<int>("seasons");
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-2") << -2 << 1;
    QTest::newRow("13") << 13 << 1;
    QTest::newRow("12") << 12 << 12;
    QTest::newRow("4") << 4 << 4;
}

void tst_population::setNumSeas_outOfRangeCountsAsOne()
{
    QFETCH(int, seasons);
    QFETCH(int, stored);
    population pop;
    // Starting from three seasons makes the fallback visible: with 0, -2 or 13 the Fecundity1
    // group has to shrink from three rows to one, while 12 makes it grow.
    pop.setNumSeas(3);
    pop.changeFecundity1(true);
    pop.setNumSeas(seasons);
    QCOMPARE(pop.getNumSeas(), stored);
    QCOMPARE(pop.getNumSeasParams(), stored);
    QCOMPARE(qvtest::rowLabels(pop.getSeasonalParams()), expectedLabels(pop));
}

void tst_population::setSeasParam_pastEnd_growsAndKeepsGroupLabels()
{
    population pop;
    pop.setNumSeas(2);
    // setL1 is followed by setNumSeasParams, which builds the two rows that are then filled by
    // index.
    pop.setL1(true);
    pop.setNumSeasParams();

    // The reader writes every row after the rebuild: the names stay.
    const QStringList line{"0.1", "2", "1", "1", "0", "99", "-3"};
    pop.setSeasParam(0, line);
    pop.setSeasParam(1, line);
    QCOMPARE(qvtest::rowLabels(pop.getSeasonalParams()), (QStringList{"Seas1 L1", "Seas2 L1"}));
    QCOMPARE(pop.getSeasParam(1), line);

    // The table has two rows, so writing at index 5 makes it six. Rows 2 to 4 come in as blank
    // filler, with their 1-based numbers "3" to "5" as headers instead of a season label.
    pop.setSeasParam(5, line);
    parametermodel *t = pop.getSeasonalParams();
    QCOMPARE(t->rowCount(), 6);
    for (int r = 2; r <= 4; ++r) {
        QCOMPARE(pop.getSeasParam(r), QStringList(QVector<QString>(7).toList()));
        QCOMPARE(t->getRowHeader(r), QString::number(r + 1));
    }
    // Reading past the end gives seven blank cells. The row count checked below shows that neither
    // this read nor the write at -1 adds a row.
    QCOMPARE(pop.getSeasParam(9), QStringList(QVector<QString>(7).toList()));

    pop.setSeasParam(-1, line);
    QCOMPARE(t->rowCount(), 6);
}

void tst_population::seasonalEffects_readAndWrite_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("written");
    // The 2 in third place is written back as 0: a value other than 1 does not count as set.
    QTest::newRow("only 1 sets a flag") << QByteArray("1 0 2 0 0 0 0 0 0 1\r\n")
                                        << "1 0 0 0 0 0 0 0 0 1";
    QTest::newRow("not a number") << QByteArray("x 1 1.0 -1 0 0 0 0 1 0\r\n")
                                  << "0 1 0 0 0 0 0 0 1 0";
    // The ten values may be spread over several lines, and text after # is skipped: four zeros,
    // four ones, then 0 and 1.
    QTest::newRow("over lines, with comments")
        << QByteArray("0 0 0 0 # first\r\n1 1 1 1\r\n0 1 # rest\r\n") << "0 0 0 0 1 1 1 1 0 1";
}

void tst_population::seasonalEffects_readAndWrite()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, written);

    // The directory is declared before the file object, so the file object is destroyed first and
    // the directory can then be removed.
    QTemporaryDir dir;
    const QString path = dir.filePath("effects.qv");
    QVERIFY(qvtest::writeAll(path, text));
    qv_file file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));

    population pop;
    pop.readSeasonalEffects(&file);
    QCOMPARE(pop.writeSeasonalEffects(), written);
    QCOMPARE(pop.getNumSeasParams(), 0); // the caller rebuilds the table
}

// Every setting is first moved away from its default, so that a value reset leaves alone would
// show.
void tst_population::reset_emptiesTablesAndKeepsParts()
{
    population pop;
    qv_growth *grow = pop.Grow();
    pop.setFractionFemale({"0.4", "0.6"});
    pop.set_frac_female(0.3f);
    pop.set_gender(2);
    pop.set_mean_body_wt_count(3);
    pop.setNumSeas(4);
    pop.changeFemWtLn1(true);
    pop.M()->setMethod(2);

    pop.reset();

    QCOMPARE(pop.getNumSeasParams(), 0);
    QCOMPARE(pop.getNumSeas(), 1);
    QCOMPARE(pop.writeSeasonalEffects(), QString("0 0 0 0 0 0 0 0 0 0"));
    QCOMPARE(pop.mean_bwt_count(), 0); // the table's rows, though the count is 1
    QCOMPARE(pop.get_frac_female(), 0.5f);
    QCOMPARE(pop.gender(), 1);
    QCOMPARE(pop.M()->getMethod(), 1);
    // The list of fractions outlives reset, although the single fraction above goes back to 0.5.
    QCOMPARE(pop.getFractionFemale(), (QStringList{"0.4", "0.6"}));
    // The same pointer must come back: the part is cleared in place, so a pointer taken before
    // reset still refers to the population's own object.
    QCOMPARE(pop.Grow(), grow);
}

void tst_population::reset_forgetsRecruitmentMovementFecundity()
{
    population pop;
    pop.SR()->sr_function = 7;
    pop.SR()->recdev_end_yr = 1999;
    pop.SR()->setNumAssignments(3);
    pop.SR()->cycle_params->setRowData(0, QStringList{"1", "2"});
    pop.Move()->move_defs->setRowCount(4);
    pop.Move()->move_params->setRowCount(8);
    pop.Fec()->setFecundityOption(3);
    pop.Fec()->setHermaphroditism(-1);
    pop.Fec()->setFecundityParam(0, {"0.5", "1", "2"});

    pop.reset();

    // A newly built object supplies the expected defaults, so this test need not repeat their
    // numbers.
    const spawn_recruit fresh;
    QCOMPARE(pop.SR()->sr_function, fresh.sr_function);
    QCOMPARE(pop.SR()->recdev_end_yr, fresh.recdev_end_yr);
    QCOMPARE(pop.SR()->getNumAssignments(), 0);
    QCOMPARE(pop.SR()->cycle_params->rowCount(), 0);
    QCOMPARE(pop.SR()->sr_params->rowCount(), fresh.sr_params->rowCount());
    QCOMPARE(pop.Move()->move_defs->rowCount(), 0);
    QCOMPARE(pop.Move()->move_params->rowCount(), 0);
    QCOMPARE(pop.Fec()->getFecundityOption(), 0);
    QCOMPARE(pop.Fec()->getHermaphOption(), 0);
    // The joined text is empty when no cell of the row holds anything. The row and its label must
    // survive, since only the values are forgotten.
    QCOMPARE(pop.Fec()->fecund_params->getRowData(0).join(QString()), QString());
    QCOMPARE(pop.Fec()->fecund_params->getRowHeader(0), QString("Mat50%"));
}

void tst_population::meanBodyWeight_rows()
{
    population pop;
    pop.set_mean_body_wt_count(2);
    QCOMPARE(pop.mean_bwt_count(), 2);
    // Row 4 lies past the two rows set above, so the table grows to five. The six values given are
    // followed by blanks up to the 20 columns.
    pop.setMeanBwt(4, {"2001", "1", "1", "0", "2.5", "0.1"});
    QCOMPARE(pop.mean_bwt_count(), 5);
    const QStringList row = pop.getMeanBwt(4);
    QCOMPARE(row.count(), 20);
    QCOMPARE(row.mid(0, 6), (QStringList{"2001", "1", "1", "0", "2.5", "0.1"}));
    QCOMPARE(pop.getMeanBwt(-1), QStringList(QVector<QString>(20).toList()));
}

// The population hands these numbers on: start year and total years to M, the number of ages to
// Grow.
void tst_population::dimensions_reachTheOwnedSettings()
{
    population pop;
    pop.setStartYear(1971);
    pop.setTotalYears(50);
    pop.setNumAges(25);
    QCOMPARE(pop.M()->getStartYear(), 1971);
    QCOMPARE(pop.M()->getTotalYears(), 50);
    QCOMPARE(pop.Grow()->getNumAges(), 25);
}

void tst_population::slotSignatures_data()
{
    QTest::addColumn<QByteArray>("signature");
    // The signatures are in Qt's normalized form, so a QStringList argument is written without
    // const or a reference. The return type is not part of a signature, which is why getters look
    // like plain calls.
    for (const char *s : {
             "changeFemWtLn1(bool)", "changeFemWtLn2(bool)", "changeMaturity1(bool)",
             "changeMaturity2(bool)", "changeFecundity1(bool)", "changeFecundity2(bool)",
             "changeMaleWtLn1(bool)", "changeMaleWtLn2(bool)", "changeL1(bool)", "changeK(bool)",
             "setFemwtlen1(bool)", "setK(bool)", "getMat1()", "setNumSeas(int)",
             "setNumSeasParams()", "setSeasParam(int,QStringList)", "getSeasParam(int)",
             "readSeasonalEffects(qv_file*)", "writeSeasonalEffects()", "setStartYear(int)",
             "setTotalYears(int)", "setNumAges(int)", "set_gender(int)",
             "set_mean_body_wt_count(int)", "setMeanBwt(int,QStringList)",
             "set_frac_female(float)", "setFractionFemale(QStringList)", "insertSeasParams(int)",
             "removeSeasParams(int)", "getSeasonalParams()", "SR()", "M()"})
        QTest::newRow(s) << QByteArray(s);
}

void tst_population::slotSignatures()
{
    QFETCH(QByteArray, signature);
    // indexOfSlot returns -1 when no slot has that exact signature. Turning a listed slot into an
    // ordinary method would still compile but fail here.
    QVERIFY(population::staticMetaObject.indexOfSlot(signature.constData()) >= 0);
}

// The class with Q_OBJECT is defined in this source file rather than in a header, so the generated
// moc code has to be included after it.
QTEST_MAIN(tst_population)
#include "tst_population.moc"
