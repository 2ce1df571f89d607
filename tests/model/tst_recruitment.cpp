/*
 * Checks the default values, setters and tables of the recruitment, movement, fecundity and
 * fishing-mortality settings, mostly on objects built on their own without a population. The table
 * setters share one pattern that the tests rely on: writing past the last row makes the table
 * grow. The last tests write small control files, feed them to readFishingMort through a qv_file,
 * and compare the settings, the rows and the number of messages recorded while reading.
 */
#include <QtTest>

#include "message_presenter.h"
#include "parametermodel.h"
#include "qv_fecundity.h"
#include "qv_file.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "qvobservation.h"
#include "spawn_recruit.h"
#include "tablemodel.h"
#include "test_support.h"

#include <QTemporaryDir>

// Defaults and setters of the recruitment, movement, fecundity and
// fishing-mortality settings, and the older fishing-mortality reader.
class tst_recruitment : public QObject
{
    Q_OBJECT

private slots:
    void spawnRecruitDefaults_data();
    void spawnRecruitDefaults();
    void spawnRecruitTables();
    void interactionFlag_data();
    void interactionFlag();
    void settlementAssignments();

    void movementDefaults();
    void movementYears_data();
    void movementYears();

    void fecundityDefaults();
    void hermaphroditism_data();
    void hermaphroditism();

    void mortalityDefaults();
    void mortalityReset();
    void mortalityYears();
    void readFishingMort_data();
    void readFishingMort();
    void readFishingMortStopsAtEnd();
};

void tst_recruitment::spawnRecruitDefaults_data()
{
    // Integers, decimals and row counts are all carried as double, so a single check serves the
    // whole table of defaults.
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");

    // The values are copied into the test rows here, so this object need not outlive the function.
    const spawn_recruit sr;
    QTest::newRow("SR function") << double(sr.sr_function) << 3.0;
    QTest::newRow("do_recdev") << double(sr.do_recdev) << 1.0;
    QTest::newRow("recdev_start_yr") << double(sr.recdev_start_yr) << 1980.0;
    QTest::newRow("recdev_end_yr") << double(sr.recdev_end_yr) << 2009.0;
    QTest::newRow("recdev_phase") << double(sr.recdev_phase) << -3.0;
    QTest::newRow("advanced_opts") << double(sr.advanced_opts) << 1.0;
    QTest::newRow("recdev_early_start") << double(sr.recdev_early_start) << 0.0;
    QTest::newRow("recdev_early_phase") << double(sr.recdev_early_phase) << -4.0;
    QTest::newRow("fcast_recr_phase") << double(sr.fcast_recr_phase) << 0.0;
    QTest::newRow("fcast_recr_lambda") << double(sr.fcast_recr_lambda) << 1.0;
    QTest::newRow("nobias_last_early_yr") << double(sr.nobias_last_early_yr) << 971.0;
    QTest::newRow("fullbias_first_yr") << double(sr.fullbias_first_yr) << 1931.0;
    QTest::newRow("fullbias_last_yr") << double(sr.fullbias_last_yr) << 2010.0;
    QTest::newRow("nobias_first_recent_yr") << double(sr.nobias_first_recent_yr) << 2011.0;
    QTest::newRow("max_bias_adj") << double(sr.max_bias_adj) << 0.0;
    QTest::newRow("rec_cycles") << double(sr.rec_cycles) << 0.0;
    QTest::newRow("recdev_min") << double(sr.recdev_min) << -5.0;
    QTest::newRow("recdev_max") << double(sr.recdev_max) << 5.0;
    QTest::newRow("num_rec_devs") << double(sr.num_rec_devs) << 0.0;
    QTest::newRow("env_link") << double(sr.env_link) << 0.0;
    QTest::newRow("env_target") << double(sr.env_target) << 0.0;
    // From here on the numbers are sizes of tables rather than settings. Five recruitment lines
    // and two distribution lines exist from the start, while the cycle and interaction tables
    // start empty.
    QTest::newRow("SR lines") << double(sr.sr_params->rowCount()) << 5.0;
    QTest::newRow("SR line width") << double(sr.sr_params->columnCount()) << 14.0;
    QTest::newRow("cycle lines") << double(sr.cycle_params->rowCount()) << 0.0;
    QTest::newRow("specified devs") << double(sr.rec_devs->getNumObs()) << 0.0;
    QTest::newRow("distribution lines") << double(sr.dist_params->rowCount()) << 2.0;
    QTest::newRow("interaction lines") << double(sr.dist_interact_params->rowCount()) << 0.0;
    QTest::newRow("time-vary width") << double(sr.sr_timevary->columnCount()) << 7.0;
    QTest::newRow("assignments") << double(sr.getNumAssignments()) << 0.0;
}

void tst_recruitment::spawnRecruitDefaults()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a small relative difference, which means that a default of zero has
    // to be exactly zero.
    QCOMPARE(actual, expected);
}

void tst_recruitment::spawnRecruitTables()
{
    spawn_recruit sr;
    QCOMPARE(sr.rec_devs->table->getColumnHeader(0), QStringLiteral("Year"));
    QCOMPARE(sr.rec_devs->table->getColumnHeader(1), QStringLiteral("Dev"));

    // Writing row 2 of the empty cycle table gives three rows. In the same way the distribution
    // table goes from its two default rows to five when row 4 is written.
    sr.setCycleParam(2, qvtest::texts("0 1 0.5"));
    QCOMPARE(sr.cycle_params->rowCount(), 3);
    sr.setDistParam(4, qvtest::texts("-4 4 0"));
    QCOMPARE(sr.dist_params->rowCount(), 5);
    sr.setDistInteractParam(0, qvtest::texts("-4 4 0"));
    QCOMPARE(sr.dist_interact_params->rowCount(), 1);
    sr.setTimeVaryParam(1, qvtest::texts("1 2 3 4 5 6 7"));
    QCOMPARE(sr.sr_timevary->getRowData(1), qvtest::texts("1 2 3 4 5 6 7"));
    // A negative row is ignored, so the cycle table keeps its three rows.
    sr.setCycleParam(-1, qvtest::texts("9"));
    QCOMPARE(sr.cycle_params->rowCount(), 3);
}

// Every value other than 0 tried here counts as on, negative ones included. This differs from the
// population's seasonal flags, where only 1 does.
void tst_recruitment::interactionFlag_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("stored");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("-1") << -1 << true;
}

void tst_recruitment::interactionFlag()
{
    QFETCH(int, value);
    QFETCH(bool, stored);
    spawn_recruit sr;
    // The flag is first set to the opposite of what is expected, so the second call has to change
    // it and a default cannot pass by chance.
    sr.setDoInteraction(!stored);
    sr.setDoInteraction(value);
    QCOMPARE(sr.getDoInteraction(), stored);
}

void tst_recruitment::settlementAssignments()
{
    spawn_recruit sr;
    tablemodel *table = sr.getAssignmentTable();
    // The getter hands out the settings' own table and not a copy, so edits made through it change
    // the stored assignments.
    QCOMPARE(table, sr.assignments);
    QCOMPARE(table->columnCount(), 4);
    const QStringList header = qvtest::texts("GP seas area Settle_age");
    for (int col = 0; col < 4; ++col)
        QCOMPARE(table->getColumnHeader(col), header.at(col));

    sr.setNumAssignments(2);
    QCOMPARE(sr.getNumAssignments(), 2);
    // Row 3 lies past the two rows set above, so the table grows to four.
    sr.setAssignment(3, qvtest::texts("1 1 1 0"));
    QCOMPARE(sr.getNumAssignments(), 4);
    QCOMPARE(sr.getAssignment(3), qvtest::texts("1 1 1 0"));
    // Reading a row that does not exist gives four blank cells, one for each column.
    QCOMPARE(sr.getAssignment(9), QStringList({"", "", "", ""}));
    sr.setNumAssignments(1);
    QCOMPARE(sr.getNumAssignments(), 1);
    // The settlement month may be a fraction; a word is no month.
    QVERIFY(table->setData(table->index(0, 1), QStringLiteral("7.5")));
    QCOMPARE(sr.getAssignment(0).at(1), QStringLiteral("7.5"));
    // setData returns false for text it refuses, and the cell must keep the 7.5 entered before.
    QVERIFY(!table->setData(table->index(0, 1), QStringLiteral("July")));
    QCOMPARE(sr.getAssignment(0).at(1), QStringLiteral("7.5"));
}

void tst_recruitment::movementDefaults()
{
    qv_movement move;
    QCOMPARE(move.getNumAreas(), 0);
    QCOMPARE(move.getFirstAge(), 0.0f);
    QCOMPARE(move.getFirstYear(), 0);
    QCOMPARE(move.getNumYears(), 0);
    QCOMPARE(move.move_defs->rowCount(), 0);
    QCOMPARE(move.move_params->rowCount(), 0);
    const QStringList header = qvtest::texts("seas GP source_area dest_area minage maxage");
    // The header list and the column labels of the table must agree, so both are compared with the
    // same expected names.
    QCOMPARE(move.header, header);
    QCOMPARE(move.move_defs->columnCount(), 6);
    for (int col = 0; col < 6; ++col)
        QCOMPARE(move.move_defs->getColumnHeader(col), header.at(col));

    // Definitions and parameters are separate tables that grow independently: row 1 gives two
    // definitions, row 3 gives four parameter lines.
    move.setMoveDef(1, qvtest::texts("1 1 1 2 4 10"));
    QCOMPARE(move.move_defs->rowCount(), 2);
    QCOMPARE(move.getMoveDef(1), qvtest::texts("1 1 1 2 4 10"));
    move.setMoveParam(3, qvtest::texts("-5 5 0"));
    QCOMPARE(move.move_params->rowCount(), 4);
}

void tst_recruitment::movementYears_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("years");
    // Both end years count, so 2001 to 2010 is 10 years and a single year is 1.
    QTest::newRow("2001-2010") << 2001 << 2010 << 10;
    QTest::newRow("same year") << 2005 << 2005 << 1;
    // A second value below the first is taken as a number of years and not as a year: 2010 and 5
    // mean five years from 2010.
    QTest::newRow("last below first") << 2010 << 5 << 5;
}

void tst_recruitment::movementYears()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, years);
    qv_movement move;
    move.setYears(first, last);
    QCOMPARE(move.getFirstYear(), first);
    QCOMPARE(move.getNumYears(), years);

    // qv_mortality has its own setYears and must read the two values by the same rule, so the
    // cases run against both classes.
    qv_mortality mort(1);
    mort.setYears(first, last);
    QCOMPARE(mort.getStartYear(), first);
    QCOMPARE(mort.getTotalYears(), years);
}

void tst_recruitment::fecundityDefaults()
{
    qv_fecundity fec;
    QCOMPARE(fec.getFecundityOption(), 0);
    QCOMPARE(fec.getHermaphSeason(), 1);
    QCOMPARE(fec.getHermaphMales(), 0);
    QVERIFY(!fec.getHermaphroditism());
    QCOMPARE(fec.hermaph_params->rowCount(), 3);
    QCOMPARE(fec.hermaph_params->getRowHeader(0), QStringLiteral("Hermaph_inflect_age"));
    QCOMPARE(fec.hermaph_params->getRowHeader(1), QStringLiteral("Hermaph_std_dev"));
    QCOMPARE(fec.hermaph_params->getRowHeader(2), QStringLiteral("Hermaph_asymp_rate"));
    QCOMPARE(fec.fecund_params->rowCount(), 4);
    QCOMPARE(fec.fecund_params->getRowHeader(0), QStringLiteral("Mat50%"));
    QCOMPARE(fec.fecund_params->getRowHeader(3), QStringLiteral("Eggs/kg_slope_wt"));

    // The table has four rows by default, so writing row 5 makes it six.
    fec.setFecundityParam(5, qvtest::texts("1 2"));
    QCOMPARE(fec.fecund_params->rowCount(), 6);
    fec.setHermaphParam(1, qvtest::texts("3 4"));
    // The row is wider than the two values written, so only its first two cells are compared.
    QCOMPARE(fec.hermaph_params->getRowData(1).mid(0, 2), qvtest::texts("3 4"));
}

// The sign of the option gives the direction of the change, and both directions count as on.
void tst_recruitment::hermaphroditism_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("on");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("female to male") << 1 << true;
    QTest::newRow("male to female") << -1 << true;
}

void tst_recruitment::hermaphroditism()
{
    QFETCH(int, option);
    QFETCH(bool, on);
    qv_fecundity fec;
    fec.setHermaphroditism(option);
    QCOMPARE(fec.getHermaphroditism(), on);
    // The option keeps its sign beside the plain yes or no above, because the flag alone could not
    // tell 1 from -1.
    QCOMPARE(fec.getHermaphOption(), option);
}

void tst_recruitment::mortalityDefaults()
{
    qv_mortality mort(1);
    QCOMPARE(mort.num_fisheries, 1);
    QCOMPARE(mort.getBallpark(), 0.3f);
    QCOMPARE(mort.getBallparkYear(), -2001);
    QCOMPARE(mort.getMethod(), 3);
    QCOMPARE(mort.getMaxF(), 2.9f);
    QCOMPARE(mort.getStartF(), 0.0f);
    QCOMPARE(mort.getPhase(), 0);
    QCOMPARE(mort.num_detailed_inputs, 0);
    QCOMPARE(mort.getNumTuningIters(), 4);
    QCOMPARE(mort.init_f->rowCount(), 0);
    QCOMPARE(mort.init_f->columnCount(), 7);
    QCOMPARE(mort.detailed_f->rowCount(), 0);
    QCOMPARE(mort.detailed_f->columnCount(), 6);
    const QStringList header = qvtest::texts("fleet year seas F se phase");
    for (int col = 0; col < 6; ++col)
        QCOMPARE(mort.detailed_f->getColumnHeader(col), header.at(col));

    // The constructor's argument is the number of fisheries.
    qv_mortality three(3);
    QCOMPARE(three.num_fisheries, 3);
}

// Reset restores the options but not everything. The detailed inputs are emptied, while the
// initial F row and the years must stay.
void tst_recruitment::mortalityReset()
{
    // Built with four fisheries, so the 1 expected after reset shows that the constructor's value
    // is not kept.
    qv_mortality mort(4);
    mort.setYears(1971, 2001);
    mort.setMethod(2);
    mort.setBallpark(0.1f);
    mort.setMaxF(4.0f);
    mort.setNumTuningIters(7);
    mort.detailed_f->setRowData(1, qvtest::texts("1 1990 1 0.2 0.05 -1"));
    mort.init_f->setRowData(0, qvtest::texts("0 1 0.1 0 99 0 1"));

    mort.reset();
    QCOMPARE(mort.num_fisheries, 1);
    QCOMPARE(mort.getMethod(), 3);
    QCOMPARE(mort.getBallpark(), 0.3f);
    QCOMPARE(mort.getMaxF(), 2.9f);
    QCOMPARE(mort.getNumTuningIters(), 4);
    QCOMPARE(mort.detailed_f->rowCount(), 0);
    // The rows go but the six columns have to remain, so that the table can be filled again.
    QCOMPARE(mort.detailed_f->columnCount(), 6);
    QCOMPARE(mort.init_f->rowCount(), 1);
    QCOMPARE(mort.getStartYear(), 1971);
    // The years 1971 to 2001 set above count both ends, which makes 31.
    QCOMPARE(mort.getTotalYears(), 31);
}

void tst_recruitment::mortalityYears()
{
    qv_mortality mort(1);
    // The two values are stored as given. The rule that setYears uses to tell a last year from a
    // count does not come in here.
    mort.setStartYear(1980);
    mort.setTotalYears(25);
    QCOMPARE(mort.getStartYear(), 1980);
    QCOMPARE(mort.getTotalYears(), 25);
}

void tst_recruitment::readFishingMort_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("method");
    QTest::addColumn<float>("startF");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("tuning");
    QTest::addColumn<QStringList>("detailedRows");

    // After the first line, method 2 has a line with start F, phase and the number of detailed
    // inputs, here 3, followed by that many lines of six values. The last two lines are the
    // initial F lines of seven values, one for each fleet.
    QTest::newRow("method 2, three inputs")
        << QByteArray("0.2 -1990 2 4.0 # F settings\n"
                      "0.1 3 3 # start F, phase, inputs\n"
                      "1 1990 1 0.2 0.05 -1\n"
                      "1 1991 1 0.3 0.05 -1\n"
                      "2 1990 1 0.1 0.05 2\n"
                      "0 1 0.1 0 99 0 1\n"
                      "0 1 0.2 0 99 0 -1\n")
        << 2 << 0.1f << 3 << 0
        << QStringList{"1 1990 1 0.2 0.05 -1", "1 1991 1 0.3 0.05 -1",
                       "2 1990 1 0.1 0.05 2"};
    // For method 3 a single number follows the first line, the tuning iterations. There are no
    // detailed inputs, and start F and phase are 0.
    QTest::newRow("method 3, tuning")
        << QByteArray("0.2 -1990 3 4.0\n6\n"
                      "0 1 0.1 0 99 0 1\n0 1 0.2 0 99 0 -1\n")
        << 3 << 0.0f << 0 << 6 << QStringList();
    // Method 1 has no lines of its own, so the initial F lines follow at once. The tuning count
    // must come out as 0, although a new qv_mortality starts with 4.
    QTest::newRow("method 1")
        << QByteArray("0.2 -1990 1 0.9\n"
                      "0 1 0.1 0 99 0 1\n0 1 0.2 0 99 0 -1\n")
        << 1 << 0.0f << 0 << 0 << QStringList();
}

void tst_recruitment::readFishingMort()
{
    QFETCH(QByteArray, content);
    QFETCH(int, method);
    QFETCH(float, startF);
    QFETCH(int, phase);
    QFETCH(int, tuning);
    QFETCH(QStringList, detailedRows);

    // The recorder is set up before the read, so that messages raised while reading are counted
    // for the check at the end.
    message_recorder rec;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("control.qv"));
    QVERIFY(qvtest::writeAll(path, content));
    qv_file file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));

    qv_mortality mort(1);
    // Five rows are put in beforehand. Reading for two fleets must leave exactly two, so old rows
    // may not stay behind the new ones.
    mort.init_f->setRowCount(5);
    // The second argument is the number of fleets and decides how many initial F lines are read.
    // It need not match the number the object was built with, here 1.
    mort.readFishingMort(&file, 2);

    QCOMPARE(mort.getBallpark(), 0.2f);
    QCOMPARE(mort.getBallparkYear(), -1990);
    QCOMPARE(mort.getMethod(), method);
    QCOMPARE(mort.getStartF(), startF);
    QCOMPARE(mort.getPhase(), phase);
    QCOMPARE(mort.getNumTuningIters(), tuning);
    QCOMPARE(mort.num_detailed_inputs, detailedRows.size());
    // The row count and the stored number of inputs must agree, also when both are 0.
    QCOMPARE(mort.detailed_f->rowCount(), detailedRows.size());
    for (int row = 0; row < detailedRows.size(); ++row)
        QCOMPARE(mort.detailed_f->getRowData(row), qvtest::texts(detailedRows.at(row)));

    QCOMPARE(mort.init_f->rowCount(), 2);
    QCOMPARE(mort.init_f->getRowData(0), qvtest::texts("0 1 0.1 0 99 0 1"));
    QCOMPARE(mort.init_f->getRowData(1), qvtest::texts("0 1 0.2 0 99 0 -1"));
    // The reader labels the initial F rows by fleet number, counted from 1.
    QCOMPARE(mort.init_f->getRowHeader(0), QStringLiteral("Fleet1"));
    QCOMPARE(mort.init_f->getRowHeader(1), QStringLiteral("Fleet2"));
    // A well-formed file must be read without a message.
    QCOMPARE(rec.count(), 0);
}

// A damaged count of detailed inputs must not keep the reader asking for
// values past the end of the file, one message box each.
void tst_recruitment::readFishingMortStopsAtEnd()
{
    message_recorder rec;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("control.qv"));
    // The file promises two billion detailed inputs but holds one full line and the first two
    // values of another, so reading ends in the middle of a line.
    QVERIFY(qvtest::writeAll(path, QByteArray("0.2 -1990 2 4.0\n0.1 3 2000000000\n"
                                              "1 1990 1 0.2 0.05 -1\n1 1991\n")));
    qv_file file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));

    qv_mortality mort(1);
    mort.readFishingMort(&file, 1);
    // Only the complete line is kept. The broken one must not leave a half-filled row.
    QCOMPARE(mort.detailed_f->rowCount(), 1);
    QCOMPARE(mort.detailed_f->getRowData(0), qvtest::texts("1 1990 1 0.2 0.05 -1"));
    // The initial F table still gets its row and label for the one fleet, although the file ended
    // before that line.
    QCOMPARE(mort.init_f->rowCount(), 1);
    QCOMPARE(mort.init_f->getRowHeader(0), QStringLiteral("Fleet1"));
    // The end of the file is reported; the rest of the damaged list is not read.
    QVERIFY(rec.count() >= 1);

    // A null file changes nothing: the initial F table keeps its one row instead of taking three
    // for the fleets asked for.
    mort.readFishingMort(nullptr, 3);
    QCOMPARE(mort.init_f->rowCount(), 1);
}

QTEST_MAIN(tst_recruitment)
#include "tst_recruitment.moc"
