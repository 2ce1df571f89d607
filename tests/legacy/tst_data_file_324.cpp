/*
 * Checks a data file reader and writer by round trips, by exact bytes and by deliberately damaged
 * input. Control mostly runs from a reset model through the writer to a file in one temporary
 * directory, then through the reader into a fresh model, whose rows or rewritten bytes are
 * compared. Where messages matter, a recorder stands beside the calls, so that a good file must
 * stay silent and a bad one must give exactly one message. Models built by hand get their fleet
 * count and types first, then their fleet numbers, then their observations, because the rows carry
 * those numbers.
 */
#include "legacy_test_support.h"

#include "data_file.h"
#include "message_presenter.h"
#include "qv_file.h"
#include "qv_version.h"
#include "test_support.h"

#include "compositiongeneral.h"
#include "compositionlength.h"
#include "fleet.h"
#include "fleet_composition.h"
#include "qv_model.h"
#include "tablemodel.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace legacytest;

namespace {

// A data file of many surveys, large compositions and many size-frequency
// methods, with morph compositions when `morphs` is set; size-frequency
// rows are given as {method, fleet}, grouped by method as the layout holds
// them.
struct many_methods_file {
    int fleets = 1;
    int lengthBins = 1;
    int ageBins = 1;
    int morphs = 0;
    int methods = 0;
    int methodBins = 1;
    // Both numbers in a pair count from 1, and a method must lie in 1 to `methods`, since text()
    // uses it less one as an index. The rows are written in list order, so a list not grouped by
    // method would disagree with the counts that precede them. With no methods the list is
    // ignored.
    QList<QPair<int, int>> sizeRows;

    // Builds the file as a list of lines, one entry or one row of repeated entries to a line. The
    // order of the pushes is the layout itself: the reader knows values by position, so a line
    // added or dropped shifts everything after it.
    QString text() const
    {
        // Puts `count` copies on one line, so repeat("1", 3) gives "1 1 1". A count of 0 gives an
        // empty line.
        const auto repeat = [](const QString &value, int count) {
            return QStringList(QVector<QString>(count, value).toList()).join(QLatin1Char(' '));
        };
        // The 0 before the fleet count means no fisheries, so all the fleets are surveys and no
        // catch columns are needed. There is one season of 12 months and each survey has timing
        // 0.5, which places season 1 in month 1 + 0.5 * 12 = 7; tablesBeyondTheFile relies on that
        // month.
        QStringList l{"1990", "1991", "1", "12", "1", "0", QString::number(fleets), "1", "S",
                      repeat("0.5", fleets), repeat("1", fleets), "2", "1", "0", "0"};
        for (int i = 1; i <= fleets; ++i)
            l << QStringLiteral("%1 1 0").arg(i);
        // The bins all have the same value because only their number matters to the size of the
        // tables. The 0 that ends the line group stands where rows would follow, so the
        // compositions have bins but no rows.
        l << "0" << "0" << "0" << "30" << "1" << "0" << "0.0001" << "0"
          << QString::number(lengthBins) << repeat("10", lengthBins) << "0";
        l << QString::number(ageBins) << repeat("1", ageBins) << "0" << "0" << "1" << "0" << "0"
          << "0" << "0";
        l << QString::number(methods);
        if (methods > 0) {
            // The row counts stand before the rows in the file, so they are gathered in a first
            // pass. QVector starts them at 0, and a method without rows still gets its 0. The rows
            // {3,2}, {3,2}, {200,200} with 200 methods give 2 for the third method, 1 for the last
            // and 0 elsewhere.
            QVector<int> counts(methods);
            for (const auto &row : sizeRows)
                ++counts[row.first - 1];
            QStringList countTexts;
            for (int c : counts)
                countTexts << QString::number(c);
            // One value per method on each of these lines. The 0.001 is read back later through
            // getMinComp() to show that a method without rows keeps its settings.
            l << repeat(QString::number(methodBins), methods) << repeat("2", methods)
              << repeat("3", methods) << repeat("0.001", methods) << countTexts.join(' ');
            // Beyond the allowance the read stops before the bins are read.
            for (int j = 0; j < methods && qint64(methods) * methodBins < 100000; ++j)
                l << repeat("2", methodBins);
            // Seven leading fields, then two values per bin. With 20 bins the pair {3, 2} becomes
            // "3 1990 1 2 3 0 10 " and 40 ones, 47 fields in all, the width expected of
            // getGenObsLength().
            for (const auto &row : sizeRows)
                l << QStringLiteral("%1 1990 1 %2 3 0 10 ").arg(row.first).arg(row.second)
                         + repeat("1", 2 * methodBins);
        }
        l << "0";
        // The morph count is given with no morph rows after it, so the file stays small however
        // many morphs it claims.
        if (morphs > 0)
            l << "1" << "0" << QString::number(morphs) << "0.0001";
        else
            l << "0";
        // The end marker has to be the last entry, and the text ends with a line break after it.
        l << "999";
        return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
};

// Counts the tables that exist as child objects of the fleets. findChildren() only looks, whereas
// asking a fleet for a table might make one and spoil the count.
int madeSizeFrequencyTables(const qv_model &model)
{
    int made = 0;
    for (int i = 0; i < model.get_num_fleets(); ++i)
        made += model.getFleet(i)->findChildren<fleet_comp_general *>().count();
    return made;
}

} // namespace

// QtTest calls initTestCase() first and then the other slots in declared order. A slot ending in
// _data is not a test: it fills the table for the slot of the same name, which then runs once per
// row and fetches its columns by name and type.
class tst_data_file_324 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void goldenFiles_data();
    void goldenFiles();
    void writeThenReadGivesTheSameModel();
    void conversionKeepsEveryValue();

    void fisheriesBeforeSurveys();
    void catchLinesByYearAndSeason();
    void everyAbundanceRowCounted();
    void seasonsAndMonths();
    void manyFisheries();
    void savingMakesNoSizeFrequencyTables();
    void tablesBeyondTheFile_data();
    void tablesBeyondTheFile();

    void readingRules_data();
    void readingRules();
    void hostileFiles_data();
    void hostileFiles();
    void hostileValues_data();
    void hostileValues();
    void truncatedAnywhere();
    void unreadableAndUnwritable();

private:
    // Shared by all tests and removed with the object. The test functions use different file
    // names, so none reads what another left behind; a new test should keep to that, and must not
    // create missing.dat, which unreadableAndUnwritable() needs absent.
    QTemporaryDir m_dir;
    QString temp(const QString &name) const { return m_dir.filePath(name); }
    QString richPath() const { return qvtest::fixture(QStringLiteral("legacy/data/rich.dat")); }
};

void tst_data_file_324::initTestCase()
{
    // A failure here stops the whole run, as QtTest runs no test function once initTestCase() has
    // failed. Every temp() path depends on this directory.
    QVERIFY(m_dir.isValid());
    // Neighbouring floats near 3.3 are about 0.00000024 apart, so the small addend is not lost in
    // rounding and the version set is strictly above 3.30f.
    setFileVersion(3.30f + 0.000001f);
}

void tst_data_file_324::goldenFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("reset model") << QStringLiteral("legacy/data/reset.dat");
    QTest::newRow("rich model") << QStringLiteral("legacy/data/rich.dat");
}

// A just-reset model is written as the reset fixture; each fixture reads
// without a message and is written back byte for byte, and so is that.
void tst_data_file_324::goldenFiles()
{
    QFETCH(QString, fixture);
    message_recorder rec;
    const QByteArray golden = qvtest::readAll(qvtest::fixture(fixture));
    // An empty golden text would leave the byte comparisons below with nothing to prove.
    QVERIFY(!golden.isEmpty());

    qv_model reset;
    reset.reset();
    // The choice hangs on the fixture's path: only a path containing "reset" is compared with a
    // model that has read nothing. A new fixture with that word in its name would have to equal
    // the written form of a reset model.
    if (fixture.contains(QStringLiteral("reset"))) {
        const QByteArray bytes = written(write_data_file_324, temp(QStringLiteral("reset.dat")), reset);
        QVERIFY2(bytes == golden, qPrintable(qvtest::firstDifference(golden, bytes)));
    }

    qv_model model;
    model.reset();
    // The comments travel beside the model, out of the first read and into the writer. The second
    // read below does not ask for them, so the second write is given this same list; otherwise the
    // two outputs could differ for want of comments alone.
    QStringList comments;
    QVERIFY(readData(qvtest::fixture(fixture), model, &comments));
    QCOMPARE(rec.texts(), QStringList());
    const QByteArray first = written(write_data_file_324, temp(QStringLiteral("first.dat")), model,
                                     comments);
    QVERIFY2(first == golden, qPrintable(qvtest::firstDifference(golden, first)));

    qv_model again;
    again.reset();
    QVERIFY(readData(temp(QStringLiteral("first.dat")), again));
    const QByteArray second = written(write_data_file_324, temp(QStringLiteral("second.dat")), again,
                                      comments);
    QVERIFY2(second == first, qPrintable(qvtest::firstDifference(first, second)));
    QCOMPARE(rec.count(), 0);
}

// Every table of the rich model comes back; reading a second time into the
// same model gives the same model again.
void tst_data_file_324::writeThenReadGivesTheSameModel()
{
    message_recorder rec;
    qv_model model;
    model.reset();
    QVERIFY(readData(richPath(), model));
    const QString before = dataSnapshot(&model);
    // Shows that the snapshot really holds rows, here an equilibrium catch of 250 with year -999.
    // Without it, two empty snapshots would compare equal and the test would pass on nothing.
    QVERIFY(before.contains(QStringLiteral("-999|1|1|250|0.05")));

    written(write_data_file_324, temp(QStringLiteral("rich.dat")), model);
    qv_model again;
    again.reset();
    QVERIFY(readData(temp(QStringLiteral("rich.dat")), again));
    QCOMPARE(dataSnapshot(&again), before);

    // `again` is deliberately not reset, so this read meets a model that is already full. Rows
    // appended to the old ones instead of replacing them would show as a longer snapshot.
    QVERIFY(readData(temp(QStringLiteral("rich.dat")), again));
    QCOMPARE(dataSnapshot(&again), before);
    QCOMPARE(rec.count(), 0);
}

// Through the 3.30 layout and back, the file stays byte for byte: excluded
// observations keep their negative fleet, marked seasons their sign, and
// the equilibrium catch and its se their values.
void tst_data_file_324::conversionKeepsEveryValue()
{
    message_recorder rec;
    qv_model model;
    model.reset();
    QStringList comments;
    QVERIFY(readData(richPath(), model, &comments));
    written(write_data_file_330, temp(QStringLiteral("rich330.dat")), model, comments);

    qv_model converted;
    converted.reset();
    qv_file file(temp(QStringLiteral("rich330.dat")));
    QVERIFY(read_data_file_330(&file, &converted));
    // The model is examined halfway, so a lost sign is caught in the 3.30 form itself. In the
    // first row the fleet is -1, an excluded observation; in the second the month is -4, a marked
    // season.
    const QString discards = tableText(converted.getFleet(0)->getDiscardModel(), QString());
    QVERIFY2(discards.contains(QStringLiteral("1980|4|-1|0.15|0.3")), qPrintable(discards));
    QVERIFY2(discards.contains(QStringLiteral("1981|-4|1|0.12|0.3")), qPrintable(discards));

    const QByteArray back = written(write_data_file_324, temp(QStringLiteral("back.dat")), converted,
                                    comments);
    const QByteArray golden = qvtest::readAll(richPath());
    // Compared with the fixture itself and not with an earlier output, so a loss common to both
    // writers cannot pass unseen.
    QVERIFY2(back == golden, qPrintable(qvtest::firstDifference(golden, back)));
    QCOMPARE(rec.count(), 0);
}

// The layout knows fisheries and surveys by position: a survey listed first
// is written after the fisheries, a bycatch fleet with them, an inactive
// fleet not at all, and the counts and numbers follow what is written.
void tst_data_file_324::fisheriesBeforeSurveys()
{
    qv_model model;
    model.reset();
    model.set_num_fleets(4);
    const QStringList names{"SURVEY", "TRAWL", "IDLE", "BYCATCH"};
    const QList<int> types{Fleet::Survey, Fleet::Fishing, Fleet::Fishing, Fleet::Bycatch};
    for (int i = 0; i < 4; ++i) {
        model.getFleet(i)->setName(names.at(i));
        model.getFleet(i)->setTypeInt(types.at(i));
    }
    model.getFleet(2)->setActive(false);
    // Numbers are assigned only after the types and the inactive fleet are settled. These are the
    // model's own numbers; the written ones differ: TRAWL becomes 1, BYCATCH 2 and SURVEY 3, with
    // IDLE left out.
    model.assignFleetNumbers();
    model.getFleet(0)->addAbundanceObs({"1990", "7", "1", "2.5", "0.2"});
    model.getFleet(3)->add_catch_per_season(1990, 1, 30, 0.1);

    const QStringList lines = qvtest::linesOf(written(write_data_file_324, temp(QStringLiteral("order.dat")), model));
    QVERIFY(lines.contains(QStringLiteral("2 #_N_fleets")));
    QVERIFY(lines.contains(QStringLiteral("1 #_N_surveys")));
    QVERIFY(lines.contains(QStringLiteral("TRAWL%BYCATCH%SURVEY")));
    // The columns are the fisheries in written order, then year and season: 0 for TRAWL, which has
    // no catch, and 30 for BYCATCH.
    QVERIFY(lines.contains(QStringLiteral(" 0 30 1990 1")));
    // The row was added with fleet 1 and month 7. It is written with fleet 3, the survey's place
    // in the file, and season 1, which holds that month.
    QVERIFY(lines.contains(QStringLiteral(" 1990 1 3 2.5 0.2 # SURVEY")));

    qv_model read;
    read.reset();
    QVERIFY(readData(temp(QStringLiteral("order.dat")), read));
    QCOMPARE(read.get_num_fleets(), 3);
    QCOMPARE(read.getFleet(2)->getName(), QStringLiteral("SURVEY"));
    QCOMPARE(read.getFleet(2)->getTypeInt(), int(Fleet::Survey));
    // The bycatch type does not survive the trip. Position tells only a fishery from a survey, so
    // BYCATCH reads back as a plain fishery.
    QCOMPARE(read.getFleet(1)->getTypeInt(), int(Fleet::Fishing));
    // Season 1 at the survey's timing.
    QCOMPARE(read.getFleet(2)->getAbundanceObs(0), (QStringList{"1990", "7", "3", "2.5", "0.2"}));
}

// A catch line per year and season across the fisheries, 0 where one has no
// catch; the equilibrium rows are not repeated as catch lines, so they do not
// multiply over round trips, and rows of the same year and season all stay.
void tst_data_file_324::catchLinesByYearAndSeason()
{
    qv_model model;
    model.reset();
    model.set_num_fleets(2);
    model.assignFleetNumbers();
    Fleet *first = model.getFleet(0);
    Fleet *second = model.getFleet(1);
    first->addCatchObservation({"-999", "1", "1", "40", "0.05"});
    first->addCatchObservation({"1990", "1", "1", "100", "0.05"});
    first->addCatchObservation({"1990", "1", "1", "101", "0.05"});
    // Added with the later year first, so that the order of the written lines cannot come merely
    // from the order of insertion.
    second->addCatchObservation({"1991", "1", "2", "7", "0.1"});
    second->addCatchObservation({"1990", "1", "2", "8", "0.1"});

    const QStringList lines = qvtest::linesOf(written(write_data_file_324, temp(QStringLiteral("catch.dat")), model));
    QVERIFY(lines.contains(QStringLiteral(" 40 0 #_init_equil_catch_for_each_fishery")));
    QVERIFY(lines.contains(QStringLiteral(" 0.05 0.1 #_se of log(catch) only used for init_eq_catch and for Fmethod 2 and 3; use -1 for discard only fleets")));
    const int count = lines.indexOf(QStringLiteral("3 #_N_lines_of_catch_to_read"));
    QVERIFY(count > 0);
    // Rows of the same year and season are paired in turn: 100 with 8, then 101 with 0 because the
    // second fishery has no more, then 0 with 7 for 1991. The offset of 2 passes over the line
    // between the count and the catches, and the empty fourth entry proves that no further catch
    // line follows.
    QCOMPARE(lines.mid(count + 2, 4), (QStringList{" 100 8 1990 1", " 101 0 1990 1", " 0 7 1991 1", ""}));

    qv_model read;
    read.reset();
    QVERIFY(readData(temp(QStringLiteral("catch.dat")), read));
    // One equilibrium row and three catch lines, since a 0 in a column is read back as an
    // observation too. The second fishery thus also has four, and its 1991 catch is at index 3.
    QCOMPARE(read.getFleet(0)->getNumCatchObs(), 4);
    QCOMPARE(read.getFleet(0)->getCatchObservation(0), (QStringList{"-999", "1", "1", "40", "0.05"}));
    QCOMPARE(read.getFleet(1)->getCatchObservation(3), (QStringList{"1991", "1", "2", "7", "0.1"}));
    written(write_data_file_324, temp(QStringLiteral("catch2.dat")), read);
    qv_model twice;
    twice.reset();
    QVERIFY(readData(temp(QStringLiteral("catch2.dat")), twice));
    // Still 4 after another trip. An equilibrium row that was also written as a catch line would
    // make it 5.
    QCOMPARE(twice.getFleet(0)->getNumCatchObs(), 4);
}

// The count is the number of lines written, and every fleet's rows are
// written: a value of 0 and a fishery's own index too.
void tst_data_file_324::everyAbundanceRowCounted()
{
    qv_model model;
    model.reset();
    model.set_num_fleets(2);
    model.getFleet(1)->setTypeInt(Fleet::Survey);
    model.assignFleetNumbers();
    model.getFleet(0)->addAbundanceObs({"1990", "1", "1", "5", "0.3"});
    model.getFleet(1)->addAbundanceObs({"1990", "1", "2", "0", "0.3"});
    // A row of empty fields is neither written nor counted, so three rows added make a count of 2.
    // A count that included it would send the reader one row too far, into the next section.
    model.getFleet(1)->addAbundanceObs({"", "", "", "", ""});
    const QStringList lines = qvtest::linesOf(written(write_data_file_324, temp(QStringLiteral("cpue.dat")), model));
    // This expected entry has a line break within it: the separator and the count come back from
    // linesOf() as a single element.
    QVERIFY(lines.contains(QStringLiteral("#\n2 #_N_cpue_and_surveyabundance_observations")));
    QVERIFY(lines.contains(QStringLiteral(" 1990 1 1 5 0.3 # new_fleet")));
    QVERIFY(lines.contains(QStringLiteral(" 1990 1 2 0 0.3 # New_Fleet")));
    qv_model read;
    read.reset();
    QVERIFY(readData(temp(QStringLiteral("cpue.dat")), read));
    QCOMPARE(read.getFleet(0)->getAbundanceCount(), 1);
    QCOMPARE(read.getFleet(1)->getAbundanceCount(), 1);
}

// The file holds seasons, the model months: a month goes to the season it
// falls in, a season to the month at the fleet's timing within it, and a
// timing at or beyond the season's end to the season's first month.
void tst_data_file_324::seasonsAndMonths()
{
    qv_model model;
    model.reset();
    model.set_num_seasons(2);
    model.set_months_per_season(1, 6);
    model.set_months_per_season(2, 6);
    model.set_num_fleets(2);
    model.getFleet(1)->setTypeInt(Fleet::Survey);
    model.getFleet(0)->setSeasTiming(0.5);
    model.getFleet(1)->setSeasTiming(1.0);
    model.assignFleetNumbers();
    // With two seasons of six months, month 12 falls in season 2. Of the rows that follow, an
    // empty month goes to season 1, month 13 past the year's end to the last season, and -8 to
    // season 2 with its minus sign kept.
    model.getFleet(0)->addAbundanceObs({"1990", "12", "1", "5", "0.3"});
    model.getFleet(0)->addAbundanceObs({"1991", "", "1", "5", "0.3"});
    model.getFleet(0)->addAbundanceObs({"1992", "13", "1", "5", "0.3"});
    model.getFleet(1)->addAbundanceObs({"1990", "-8", "-2", "1", "0.3"});
    const QStringList lines = qvtest::linesOf(written(write_data_file_324, temp(QStringLiteral("months.dat")), model));
    QVERIFY(lines.contains(QStringLiteral(" 1990 2 1 5 0.3 # new_fleet")));
    QVERIFY(lines.contains(QStringLiteral(" 1991 1 1 5 0.3 # new_fleet")));
    QVERIFY(lines.contains(QStringLiteral(" 1992 2 1 5 0.3 # new_fleet")));
    QVERIFY(lines.contains(QStringLiteral(" 1990 -2 -2 1 0.3 # New_Fleet")));

    qv_model read;
    read.reset();
    QVERIFY(readData(temp(QStringLiteral("months.dat")), read));
    QCOMPARE(read.getFleet(0)->getAbundanceObs(0).at(1), QStringLiteral("10"));
    QCOMPARE(read.getFleet(0)->getAbundanceObs(1).at(1), QStringLiteral("4"));
    QCOMPARE(read.getFleet(1)->getAbundanceObs(0).mid(1, 2), (QStringList{"-7", "-2"}));
}

// Forty fisheries: every catch column reaches its fishery.
void tst_data_file_324::manyFisheries()
{
    qv_model model;
    model.reset();
    model.set_num_fleets(40);
    model.assignFleetNumbers();
    for (int i = 0; i < 40; ++i)
        model.getFleet(i)->add_catch_per_season(1990, 1, 100 + i, 0.1);
    written(write_data_file_324, temp(QStringLiteral("forty.dat")), model);
    message_recorder rec;
    qv_model read;
    read.reset();
    QVERIFY(readData(temp(QStringLiteral("forty.dat")), read));
    QCOMPARE(read.get_num_fleets(), 40);
    // Index 0 is the equilibrium row, which the reader makes for each fishery, so the 1990 catch
    // is at index 1.
    QCOMPARE(read.getFleet(39)->getCatchObservation(1), (QStringList{"1990", "1", "40", "139", "0.1"}));
    QCOMPARE(rec.count(), 0);
}

// Saving asks every fleet about every size-frequency method; the answers
// make no tables, so the model holds the same tables after the save.
void tst_data_file_324::savingMakesNoSizeFrequencyTables()
{
    qv_model model;
    model.reset();
    model.set_num_fleets(3);
    model.assignFleetNumbers();
    // The method numbers start at 1, while the fleets' own calls below take an index from 0. Each
    // fleet is told the number of methods and their bins separately from the model.
    for (int k = 1; k <= 2; ++k) {
        auto *method = new compositionGeneral(nullptr);
        model.addGeneralCompMethod(method);
        method->setAltBinMethod(k);
        method->setNumberBins(2);
    }
    for (int i = 0; i < 3; ++i) {
        model.getFleet(i)->setGenModelTotal(2);
        for (int j = 0; j < 2; ++j)
            model.getFleet(i)->setGenNumBins(j, 2);
    }
    const auto tables = [&model] {
        int made = 0;
        for (int i = 0; i < model.get_num_fleets(); ++i)
            made += model.getFleet(i)->findChildren<fleet_comp_general *>().count();
        return made;
    };
    QCOMPARE(tables(), 0);
    written(write_data_file_324, temp(QStringLiteral("no_tables.dat")), model);
    QCOMPARE(tables(), 0);

    // A row of the second fleet, fitted to the width the first fleet's
    // table would have.
    model.getFleet(1)->addGenObservation(1, {"2", "1990", "1", "2", "3", "0", "10", "1", "2",
                                             "3", "4"});
    // The row belongs to method 2, index 1, and has 7 leading fields and 2 * 2 values. Adding it
    // makes the one table; the saves before and after must leave the count as it was.
    QCOMPARE(tables(), 1);
    const QByteArray text = written(write_data_file_324, temp(QStringLiteral("one_table.dat")),
                                    model);
    QCOMPARE(tables(), 1);
    QVERIFY(text.contains(" 2 1990 1 2 3 0 10 1 2 3 4\n"));
}

void tst_data_file_324::tablesBeyondTheFile_data()
{
    QTest::addColumn<int>("fleets");
    QTest::addColumn<int>("lengthBins");
    QTest::addColumn<int>("ageBins");
    QTest::addColumn<int>("morphs");
    QTest::addColumn<int>("methods");
    QTest::addColumn<int>("methodBins");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("tables");
    const QString beyond = QStringLiteral(" would make the model hold more than");
    // An empty message marks the case that must read well. Its 200 fleets and 200 methods form
    // 40000 pairs, yet the three rows touch just two of them, hence 2 tables.
    QTest::newRow("many fleets and methods, few rows")
        << 200 << 1 << 1 << 0 << 200 << 20 << QString() << 2;
    // 1000 methods of 1000 bins make 1000000, above the 100000 in text(), so the file leaves the
    // bin lines out. The read has to stop before it would need them.
    QTest::newRow("every count at its cap") << 1000 << 100 << 1 << 0 << 1000 << 1000
        << "The bins of the size-frequency methods" + beyond << 0;
    QTest::newRow("fleets x length bins") << 1000 << 1000 << 1 << 0 << 0 << 1
        << "The length compositions of 1000 fleets" + beyond << 0;
    QTest::newRow("fleets x age bins") << 1000 << 1 << 400 << 0 << 0 << 1
        << "The age compositions of 1000 fleets" + beyond << 0;
    // The 100 length bins pass on their own, as the message names the morphs and not the lengths.
    QTest::newRow("fleets x morphs, after the lengths") << 1000 << 100 << 1 << 1000 << 0 << 1
        << "The morph compositions of 1000 fleets" + beyond << 0;
}

// Many fleets and size-frequency methods cost tables only where there are
// rows; the others still answer, and the rows go back where they were.
// Counts each in range that multiply into tables far larger than the file
// stop the read before those are made.
void tst_data_file_324::tablesBeyondTheFile()
{
    QFETCH(int, fleets);
    QFETCH(int, lengthBins);
    QFETCH(int, ageBins);
    QFETCH(int, morphs);
    QFETCH(int, methods);
    QFETCH(int, methodBins);
    QFETCH(QString, message);
    QFETCH(int, tables);
    many_methods_file file;
    file.fleets = fleets;
    file.lengthBins = lengthBins;
    file.ageBins = ageBins;
    file.morphs = morphs;
    file.methods = methods;
    file.methodBins = methodBins;
    // Two rows share method 3 and fleet 2, and the third sits at the last method and last fleet,
    // to reach the far corner of the table. The failing cases get no rows.
    if (message.isEmpty())
        file.sizeRows = {{3, 2}, {3, 2}, {methods, fleets}};
    QVERIFY(writeText(temp(QStringLiteral("methods.dat")), file.text()));

    message_recorder rec;
    qv_model model;
    model.reset();
    const bool read = readData(temp(QStringLiteral("methods.dat")), model);
    // Counted before looking at the result, so a refused file must also have made no tables.
    QCOMPARE(madeSizeFrequencyTables(model), tables);
    if (!message.isEmpty()) {
        QVERIFY(!read);
        QCOMPARE(rec.count(), 1);
        QVERIFY2(rec.texts().first().startsWith(message), qPrintable(rec.texts().first()));
        return;
    }
    QVERIFY(read);
    QCOMPARE(rec.texts(), QStringList());
    // Fleet and method are taken from the middle, away from every row. The pointer is const, so
    // only const getters can be called, and these must answer without a table: no rows, the full
    // width of 47, and the same tail compression as a fleet that has one.
    const Fleet *unused = model.getFleet(fleets / 2);
    QCOMPARE(unused->getGenNumObs(methods / 2), 0);
    QCOMPARE(unused->getGenObsLength(methods / 2), 7 + 2 * methodBins);
    QCOMPARE(unused->getGenMinTailComp(methods / 2), model.getFleet(1)->getGenMinTailComp(2));
    QCOMPARE(model.getGeneralCompMethod(methods / 2)->getMinComp(), 0.001f);
    // Counted again because the questions just asked are the ones that might have made tables.
    QCOMPARE(madeSizeFrequencyTables(model), tables);
    QCOMPARE(model.getFleet(1)->getGenNumObs(2), 2);
    // Season 1 is kept as the month at the survey's timing, 7.
    QCOMPARE(model.getFleet(fleets - 1)->getGenObservation(methods - 1, 0).mid(0, 4),
             (QStringList{QString::number(methods), "1990", "7", QString::number(fleets)}));

    const QByteArray text = written(write_data_file_324, temp(QStringLiteral("methods_out.dat")),
                                    model);
    qv_model again;
    again.reset();
    QVERIFY(readData(temp(QStringLiteral("methods_out.dat")), again));
    QCOMPARE(madeSizeFrequencyTables(again), tables);
    // The first output is compared with the second, not with the input, since the writer adds
    // comments and formatting the built text lacks.
    QCOMPARE(written(write_data_file_324, temp(QStringLiteral("methods_again.dat")), again), text);
    QCOMPARE(rec.count(), 0);
}

void tst_data_file_324::readingRules_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("months");
    // The empty second part leaves the second fleet with an empty name instead of moving B up. The
    // fourth fleet has no part at all and gets NONE.
    QTest::newRow("empty part names no fleet") << "TRAWL%LONGLINE%BYCATCH%ACOUSTIC" << "A%%B"
                                              << "A||B|NONE" << "3 3 3 3";
    // The fifth part has no fleet and is dropped without a message.
    QTest::newRow("more parts than fleets") << "TRAWL%LONGLINE%BYCATCH%ACOUSTIC" << "A%B%C%D%E"
                                           << "A|B|C|D" << "3 3 3 3";
    QTest::newRow("fractional months") << " 3 3 3 3 #_N_months/season" << " 2.5 3.5 3 3"
                                      << "TRAWL|LONGLINE|BYCATCH|ACOUSTIC" << "2.5 3.5 3 3";
}

void tst_data_file_324::readingRules()
{
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(QString, names);
    QFETCH(QString, months);
    QString text = fixtureText(QStringLiteral("data/rich.dat"));
    // The replacement would strike every match, so exactly one is demanded. Matching up to the
    // line break also keeps the text from being found in the middle of a longer line.
    QCOMPARE(text.count(line + QLatin1Char('\n')), 1);
    text.replace(line + QLatin1Char('\n'), replacement + QLatin1Char('\n'));
    QVERIFY(writeText(temp(QStringLiteral("rules.dat")), text));

    message_recorder rec;
    qv_model model;
    model.reset();
    QVERIFY(readData(temp(QStringLiteral("rules.dat")), model));
    QCOMPARE(rec.count(), 0);
    QStringList read;
    for (int i = 0; i < model.get_num_fleets(); ++i)
        read << model.getFleet(i)->getName();
    QCOMPARE(read.join(QLatin1Char('|')), names);
    QStringList seasons;
    for (int s = 1; s <= model.get_num_seasons(); ++s)
        seasons << QString::number(double(model.getSeason(s)->getNumMonths()));
    QCOMPARE(seasons.join(QLatin1Char(' ')), months);
}

void tst_data_file_324::hostileFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message");
    const QString eof = QStringLiteral("Found EOF when ");
    // The row's name is also the fixture's file name, so "end_marker" reads
    // hostile/end_marker.dat; renaming one means renaming the other.
    const auto row = [](const char *name, const QString &message) {
        QTest::newRow(name) << QStringLiteral("legacy/data/hostile/%1.dat").arg(QLatin1String(name))
                            << message;
    };
    row("huge_fisheries", "The number of fisheries is 5000, outside the range 0 to 1000.");
    row("negative_surveys", "The number of survey fleets is incorrect.");
    row("no_fleets", "The file defines no fisheries and no surveys.");
    row("word_seasons", "The number of seasons is \"four\", not a whole number.");
    row("fleet_area", "The area of fleet 2 is 3, outside the range 1 to 2.");
    row("three_genders", "The number of genders is 3, outside the range 1 to 2.");
    row("huge_catch_lines", "The number of catch lines is 2000000000, outside the range 0 to 10000000.");
    row("catch_season", "The season of a catch line is 5, outside the range 1 to 4.");
    row("abundance_fleet", "The fleet 9 of this abundance row is not a fleet of the model (1 to 4).");
    row("abundance_season", "The season 0 of this abundance row is not a season of the model (1 to 4).");
    row("discards_without_fleets", "Reading number discard observations. No fleets.");
    row("length_fleet_word", "The fleet TRAWL of this length composition row is not a fleet of the model (1 to 4).");
    row("negative_age_bins", "The number of age bins is -3, outside the range 0 to 1000.");
    // The range is a single number because each method's rows must carry the number of the method
    // being read.
    row("general_method_order", "The method of a row of generalized size-composition method 2 is 1, outside the range 2 to 2.");
    row("recapture_fleet", "The fleet -7 of this recapture row is not a fleet of the model (1 to 4).");
    row("release_season", "The season 5 of this tag release row is not a season of the model (1 to 4).");
    row("huge_morphs", "The number of morphs is 1001, outside the range 0 to 1000.");
    row("end_marker", "Found incorrect end of data marker.");
    row("empty", eof + "looking for start year in file");
    // `eof` already ends in a space, so two spaces are expected before "reading". Tidying either
    // string would break the match.
    row("truncated_length", eof + " reading file");
}

// A damaged file ends its read with one message and a failed result.
void tst_data_file_324::hostileFiles()
{
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    message_recorder rec;
    qv_model model;
    model.reset();
    QVERIFY(!readData(qvtest::fixture(fixture), model));
    QCOMPARE(rec.count(), 1);
    // Only the start is compared, so the message may go on with further detail after the expected
    // words.
    QVERIFY2(rec.texts().first().startsWith(message), qPrintable(rec.texts().first()));
}

void tst_data_file_324::hostileValues_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("message");
    const QString ints = QStringLiteral(", outside the range -2147483648 to 2147483647.");
    QTest::newRow("abundance units nan") << "3 0 0 # BYCATCH" << "3 nan 0"
                                         << "The abundance units is nan" + ints;
    QTest::newRow("abundance error type beyond int") << "4 0 -1 # ACOUSTIC" << "4 0 -1e30"
                                                     << "The abundance error type is -1e30" + ints;
    // This row and the next alter different columns of the same fixture line. The message repeats
    // the value as spelled in the file, so inf and NaN are matched with their letter case.
    QTest::newRow("discard units inf") << "1 2 0" << "1 inf 0" << "The discard units is inf" + ints;
    QTest::newRow("discard error type nan") << "1 2 0" << "1 2 NaN"
                                            << "The discard error type is NaN" + ints;
}

// A value no number the model holds stops the read with one message,
// where it once read as 0.
void tst_data_file_324::hostileValues()
{
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(QString, message);
    QString text = fixtureText(QStringLiteral("data/rich.dat"));
    // If the fixture no longer held this line, the replacement would do nothing and the unharmed
    // file would be read; the check reports that directly.
    QCOMPARE(text.count(line + QLatin1Char('\n')), 1);
    text.replace(line + QLatin1Char('\n'), replacement + QLatin1Char('\n'));
    QVERIFY(writeText(temp(QStringLiteral("hostile.dat")), text));
    message_recorder rec;
    qv_model model;
    model.reset();
    QVERIFY(!readData(temp(QStringLiteral("hostile.dat")), model));
    QCOMPARE(rec.count(), 1);
    QVERIFY2(rec.texts().first().startsWith(message), qPrintable(rec.texts().first()));
}

// Cut anywhere before its end marker, the rich file stops with one message.
void tst_data_file_324::truncatedAnywhere()
{
    const QByteArray whole = qvtest::readAll(richPath());
    // The search includes the line breaks, so a 999 within a data row is not taken for the marker.
    // Adding 2 passes the first break and lands on the first digit. A marker not found gives -1 +
    // 2 = 1, which the next check rejects.
    const int marker = whole.indexOf("\r\n999\r\n") + 2;
    QVERIFY(marker > 2);
    const QString path = temp(QStringLiteral("cut.dat"));
    message_recorder rec;
    // Each cut is read into a newly reset model, so that nothing left by a longer or shorter cut
    // can affect the result.
    const auto read = [](const QString &cut) {
        qv_model model;
        model.reset();
        return readData(cut, model);
    };
    // The recorder goes along so the messages of each cut can be examined. An empty text means
    // that no cut went wrong; otherwise it is shown as the failure.
    const QString failure = qvtest::cutThatReads(whole, marker, 7, path, rec, read);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void tst_data_file_324::unreadableAndUnwritable()
{
    message_recorder rec;
    qv_model model;
    model.reset();
    QVERIFY(!readData(temp(QStringLiteral("missing.dat")), model));
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().first().startsWith(QStringLiteral("File is unreadable.")));

    // Forgets the message of the failed read, so the count below speaks for the write alone.
    rec.clear();
    qv_file file(temp(QStringLiteral("no/such/folder/data.dat")));
    // The folder does not exist, so the file cannot be opened. The writer tells this only by
    // returning 0, without a message, unlike the reader; a caller has to look at the result.
    QCOMPARE(write_data_file_324(&file, &model), 0);
    QCOMPARE(rec.count(), 0);
}

// Supplies main(), which runs the class. The moc output is included after it because a Q_OBJECT
// class declared in a source file has its meta-object code compiled there; without it the program
// does not link.
QTEST_MAIN(tst_data_file_324)


#include "tst_data_file_324.moc"
