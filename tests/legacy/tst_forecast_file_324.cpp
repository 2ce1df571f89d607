/*
 * Tests reading and writing of the 3.24 forecast layout through readForecast and
 * write_forecast_file_324. Tests mostly fill a qv_model by reset() or from the rich data fixture,
 * then read a forecast into it, write it to a temporary folder, or do both. The data comes first
 * because the layout has one value per fishery, so the reader depends on the model's fleets.
 * Results are compared as whole bytes, as single lines, as model values or as a snapshot text, and
 * a message_recorder counts the messages a read or write raises.
 */
#include "legacy_test_support.h"

#include "message_presenter.h"
#include "qv_file.h"
#include "test_support.h"

#include "fleet.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "tablemodel.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace legacytest;

namespace {

// The model of the rich data fixture: three fisheries, then a survey; four
// seasons, two areas, last year 2001.
void readRichData(qv_model &model)
{
    // A failed read only warns: a QVERIFY here would return from this helper alone and let the
    // calling test run on. When this warning shows up, later failures in the same test may just
    // follow from a model without its data.
    model.reset();
    if (!readData(qvtest::fixture(QStringLiteral("legacy/data/rich.dat")), model))
        qWarning("the rich data fixture did not read");
}

QString richForecast()
{
    return qvtest::fixture(QStringLiteral("legacy/forecast/rich.qv"));
}

} // namespace

// Qt Test runs initTestCase first, then the private slots in the order declared. A slot ending in
// _data supplies the rows for the test of the same name, which runs once per row. The object lives
// for the whole run, so all tests write into the same m_dir, and files of the same name replace
// one another.
class tst_forecast_file_324 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void goldenFiles_data();
    void goldenFiles();
    void writeThenReadGivesTheSameModel();

    void yearsAfterProcessing();
    void perFleetListsSkipSurveys();
    void fillRule_data();
    void fillRule();
    void groupsReadDecideFractions();
    void fewerThanTwoGroups();
    void fixedCatchesHaveFourValues();
    void tuningBasisRule();

    void hostileFiles_data();
    void hostileFiles();
    void truncatedAnywhere();
    void unreadableAndUnwritable();

private:
    // The folder and what was written into it are removed when the test object is destroyed.
    QTemporaryDir m_dir;
    QString temp(const QString &name) const { return m_dir.filePath(name); }
    // The rich forecast with one line replaced.
    QString richWith(const QString &line, const QString &replacement,
                     const QString &line2 = QString(), const QString &replacement2 = QString());
};

void tst_forecast_file_324::initTestCase()
{
    // A failure here stops the run before any test, since nothing could be written without the
    // folder.
    QVERIFY(m_dir.isValid());
}

QString tst_forecast_file_324::richWith(const QString &line, const QString &replacement,
                                        const QString &line2, const QString &replacement2)
{
    QString text = fixtureText(QStringLiteral("forecast/rich.qv"));
    // The line break is part of the match, so a text that is only the start of a longer line is
    // not found. The beginning is not anchored, though: the tail of a longer line would match. A
    // count other than one only warns, and the file is still written, unchanged if nothing
    // matched.
    const auto replace = [&text](const QString &from, const QString &to) {
        if (text.count(from + QLatin1Char('\n')) != 1)
            qWarning("line not found once: %s", qPrintable(from));
        text.replace(from + QLatin1Char('\n'), to + QLatin1Char('\n'));
    };
    // The second replacement works on the text the first one left, so the first must not create or
    // remove the line the second looks for.
    replace(line, replacement);
    if (!line2.isEmpty())
        replace(line2, replacement2);
    // Each call uses the same file name, so a test must read its edited file before it asks for
    // another.
    const QString path = temp(QStringLiteral("edited.qv"));
    writeText(path, text);
    return path;
}

void tst_forecast_file_324::goldenFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("reset model") << QStringLiteral("legacy/forecast/reset.qv");
    QTest::newRow("rich model") << QStringLiteral("legacy/forecast/rich.qv");
}

// A just-reset model is written as the reset fixture; the rich fixture, read
// into the model of the rich data file, is written back byte for byte.
void tst_forecast_file_324::goldenFiles()
{
    QFETCH(QString, fixture);
    message_recorder rec;
    const QByteArray golden = qvtest::readAll(qvtest::fixture(fixture));
    QVERIFY(!golden.isEmpty());
    qv_model model;
    // The fixture's path picks the setup: any path containing "reset" starts from a bare model,
    // any other from the rich data.
    if (fixture.contains(QStringLiteral("reset")))
        model.reset();
    else
        readRichData(model);
    // This write must come before the read below; afterwards the model would hold the fixture's
    // values, and the defaults of reset() would no longer be what is tested.
    if (fixture.contains(QStringLiteral("reset"))) {
        const QByteArray bytes = written(write_forecast_file_324, temp(QStringLiteral("reset.qv")), model);
        QVERIFY2(bytes == golden, qPrintable(qvtest::firstDifference(golden, bytes)));
    }
    // The comments collected by the read are handed to the write; without them, user comments in
    // the fixture could not come back byte for byte.
    QStringList comments;
    QVERIFY(readForecast(qvtest::fixture(fixture), model, &comments));
    const QByteArray first = written(write_forecast_file_324, temp(QStringLiteral("first.qv")), model,
                                     comments);
    QVERIFY2(first == golden, qPrintable(qvtest::firstDifference(golden, first)));
    QCOMPARE(rec.count(), 0);
}

void tst_forecast_file_324::writeThenReadGivesTheSameModel()
{
    message_recorder rec;
    qv_model model;
    readRichData(model);
    QVERIFY(readForecast(richForecast(), model));
    // The checks below pin values known from the fixture. Without them, two models that both lost
    // a value would still compare equal.
    const QString before = forecastSnapshot(&model);
    QVERIFY2(before.contains(QStringLiteral("fleet groups 1 2 2 0")), qPrintable(before));
    QVERIFY2(before.contains(QStringLiteral("2004|0.6|0.4")), qPrintable(before));
    QVERIFY2(before.contains(QStringLiteral("2002|2|-2|50.5")), qPrintable(before));
    QVERIFY2(before.contains(QStringLiteral("500|1e+06|-1")), qPrintable(before));

    written(write_forecast_file_324, temp(QStringLiteral("rich.qv")), model);
    // A second model is used so that a value missing from the written file cannot survive from the
    // first read.
    qv_model again;
    readRichData(again);
    QVERIFY(readForecast(temp(QStringLiteral("rich.qv")), again));
    QCOMPARE(forecastSnapshot(&again), before);
    QCOMPARE(rec.count(), 0);
}

// The comment lines show the years a code stands for: a code of 1 or more
// is a year, -999 the first year, any other counts back from the last year.
void tst_forecast_file_324::yearsAfterProcessing()
{
    qv_model model;
    model.reset();
    model.set_end_year(2010);
    qv_forecast *fc = model.getForecast();
    // With 2010 as the last year, 0 gives 2010 and -2 gives 2008; 1990, 1 and 5 stand as they are,
    // and -999 gives 1980, the first year after reset(). The codes themselves must be written
    // unchanged on the line of values.
    const QList<int> codes{0, -2, 1990, 1, -999, 5};
    for (int i = 0; i < codes.count(); ++i)
        fc->set_benchmark_years(i, codes.at(i));
    const QStringList lines = qvtest::linesOf(written(write_forecast_file_324, temp(QStringLiteral("years.qv")), model));
    QVERIFY(lines.contains(QStringLiteral(" 0 -2 1990 1 -999 5")));
    QVERIFY(lines.contains(QStringLiteral("#  2010 2008 1990 1 1980 5 # after processing ")));
}

// Maximum catches and groups stand for the fisheries only; a survey, even
// one listed between fisheries, keeps its own values.
void tst_forecast_file_324::perFleetListsSkipSurveys()
{
    qv_model model;
    model.reset();
    model.set_num_fleets(3);
    // The survey sits at index 1, between two fisheries, so code that merely stops after the first
    // two fleets would write 10 20 instead of 10 30.
    model.getFleet(1)->setTypeInt(Fleet::Survey);
    model.assignFleetNumbers();
    qv_forecast *fc = model.getForecast();
    fc->set_max_catch_fleet(0, 10);
    fc->set_max_catch_fleet(1, 20);
    fc->set_max_catch_fleet(2, 30);
    fc->setAllocGrp(0, 1);
    fc->setAllocGrp(1, 3);
    // Group 3 was given to the survey above, so the count written must be 2, taken from the
    // fisheries alone.
    fc->setAllocGrp(2, 2);
    fc->set_alloc_fractions(0, {"2004", "0.5", "0.5"});
    const QStringList lines = qvtest::linesOf(written(write_forecast_file_324, temp(QStringLiteral("skip.qv")), model));
    QVERIFY(lines.contains(QStringLiteral(" 10 30\n")));
    QVERIFY(lines.contains(QStringLiteral(" 1 2\n")));
    QVERIFY(lines.contains(QStringLiteral(" 0.5 0.5 # allocation fraction for each of: 2 allocation groups")));

    // Changed after the write, so 99 can only come from the model: the read must put 10 and 30 at
    // indexes 0 and 2 and step over index 1. The group list, in contrast, shows 0 for the survey
    // after the read.
    fc->set_max_catch_fleet(1, 99);
    QVERIFY(readForecast(temp(QStringLiteral("skip.qv")), model));
    QCOMPARE(fc->getMaxCatchFleets(), (QStringList{"10", "99", "30"}));
    QCOMPARE(fc->getAllocGrpList(), (QStringList{"1", "0", "2"}));
    QCOMPARE(model.getFleet(2)->getAllocGroup(), 2);
    QCOMPARE(fc->get_num_alloc_groups(), 2);
}

void tst_forecast_file_324::fillRule_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("maxCatches");
    // The fourth entry is the survey's and stays -1 in every row. For " 7 8" the first fishery
    // gets 7, the second 8, and the third repeats the 8.
    QTest::newRow("one value") << " 7" << "7|7|7|-1";
    QTest::newRow("one value and a comment") << " 7 # for every fishery" << "7|7|7|-1";
    QTest::newRow("two values") << " 7 8" << "7|8|8|-1";
    QTest::newRow("every value and a comment") << " 7 8 9 # caps" << "7|8|9|-1";
}

// A value with no other after it on its line, whatever comment follows,
// stands for every later fishery; the survey is never one of them.
void tst_forecast_file_324::fillRule()
{
    QFETCH(QString, line);
    QFETCH(QString, maxCatches);
    qv_model model;
    readRichData(model);
    // The text searched for ends in a line break of its own and richWith adds another, so the
    // match includes the empty line after the values, and the replacement drops it.
    const QString path = richWith(QStringLiteral(" 500 1e+06 -1\n"), line);
    message_recorder rec;
    QVERIFY(readForecast(path, model));
    QCOMPARE(rec.count(), 0);
    QCOMPARE(model.getForecast()->getMaxCatchFleets().join(QLatin1Char('|')), maxCatches);
}

// Whether fractions follow is decided by the groups just read, not by the
// groups the model held before.
void tst_forecast_file_324::groupsReadDecideFractions()
{
    qv_model model;
    readRichData(model);
    qv_forecast *fc = model.getForecast();
    // The model starts with no groups while the file has two. A reader going by the old count
    // would skip the fractions and take their line for the next item.
    QCOMPARE(fc->get_num_alloc_groups(), 0);
    QVERIFY(readForecast(richForecast(), model));
    QCOMPARE(fc->get_num_alloc_groups(), 2);
    QCOMPARE(fc->get_alloc_fractions(0), (QStringList{"2004", "0.6", "0.4"}));
}

void tst_forecast_file_324::fewerThanTwoGroups()
{
    qv_model model;
    readRichData(model);
    // The groups 1 1 0 leave a single group, so the fractions line is turned into a comment. The
    // two catch levels checked below show that the reader is still in step with the file after the
    // groups.
    const QString path = richWith(QStringLiteral(" 1 2 2\n"), QStringLiteral(" 1 1 0"),
                                  QStringLiteral(" 0.6 0.4 # allocation fraction for each of: 2 allocation groups"),
                                  QStringLiteral("# none"));
    QVERIFY(readForecast(path, model));
    qv_forecast *fc = model.getForecast();
    QCOMPARE(fc->get_num_alloc_groups(), 1);
    QCOMPARE(fc->num_catch_levels(), 2);
    const QStringList lines = qvtest::linesOf(written(write_forecast_file_324, temp(QStringLiteral("one.qv")), model));
    QVERIFY(lines.contains(QStringLiteral(" # allocation fraction for each of: 0 allocation groups# no allocation groups ")));
}

// The layout has no basis column: a fifth cell is not written, and the fleet
// is renumbered as in the data file, its sign kept.
void tst_forecast_file_324::fixedCatchesHaveFourValues()
{
    qv_model model;
    readRichData(model);
    qv_forecast *fc = model.getForecast();
    int basis = -1;
    // Even with the basis set to -1, the 99 in the fifth cell must not reach the file.
    fc->set_input_catch_basis(basis);
    fc->addFixedFcastCatch({"2002", "1", "-4", "10", "99"});
    // A row whose year is empty is left out of the file, which the filter below confirms by
    // finding no trace of it.
    fc->addFixedFcastCatch({"", "1", "1", "10", "2"});
    const QStringList lines = qvtest::linesOf(written(write_forecast_file_324, temp(QStringLiteral("fixed.qv")), model));
    QVERIFY(lines.contains(QStringLiteral(" 2002 1 -4 10\n")));
    QCOMPARE(lines.filter(QStringLiteral(" 1 1 10")).count(), 0);
}

void tst_forecast_file_324::tuningBasisRule()
{
    qv_model model;
    readRichData(model);
    // The 4 is not among the codes listed in the line's own comment. The read still succeeds, and
    // the model ends up with 3.
    const QString path = richWith(QStringLiteral("3 # basis for fcast catch tuning and for fcast catch caps and allocation  (2=deadbio; 3=retainbio; 5=deadnum; 6=retainnum)"),
                                  QStringLiteral("4 # basis"));
    QVERIFY(readForecast(path, model));
    QCOMPARE(model.getForecast()->get_catch_tuning_basis(), 3);
}

void tst_forecast_file_324::hostileFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message");
    const QString eof = QStringLiteral("Found EOF when ");
    // The row's name is also the fixture's file name, so a new row needs a file of that name in
    // the hostile folder.
    const auto row = [](const char *name, const QString &message) {
        QTest::newRow(name) << QStringLiteral("legacy/forecast/hostile/%1.qv").arg(QLatin1String(name))
                            << message;
    };
    row("huge_forecast_years", "The number of forecast years is 5000, beyond the limit of 1000.");
    // The model has four fleets, three fisheries and a survey, which is where the upper limit of 4
    // comes from here and in the fixed catch row.
    row("group_outside_model", "The allocation group is 7, outside the range 0 to 4.");
    row("group_word", "The allocation group is \"two\", not a whole number.");
    row("fixed_catch_fleet", "The fleet 9 of this fixed catch row is not a fleet of the model (1 to 4).");
    row("truncated_in_fixed_catches", eof + " reading file");
    row("truncated_in_groups", eof + "looking for alloc group assignment in file");

    // What the 3.30 readers could not hold stops the read as it stops theirs.
    const QString floats = QStringLiteral("-3.40282e+38 to 3.40282e+38.");
    row("spr_target_nan", "The SPR target is nan, outside the range " + floats);
    row("forecast_year_beyond_int",
        "The forecast year is 1e999, outside the range -2147483648 to 2147483647.");
    row("max_catch_inf", "The max catch is -inf, outside the range " + floats);
    row("alloc_fraction_nan", "The alloc group fraction is nan, outside the range " + floats);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the check has to be
    // against the float range.
    row("fixed_catch_beyond_float", "The fixed catch value is 1e39, outside the range " + floats);
}

// A damaged file ends its read with one message and a failed result; one
// that ends before its end marker stops there.
void tst_forecast_file_324::hostileFiles()
{
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    qv_model model;
    readRichData(model);
    message_recorder rec;
    QVERIFY(!readForecast(qvtest::fixture(fixture), model));
    QCOMPARE(rec.count(), 1);
    // Only the beginning is compared, so the rows above may leave out whatever text follows, while
    // the count of one still rules out follow-up messages.
    QVERIFY2(rec.texts().first().startsWith(message), qPrintable(rec.texts().first()));
}

void tst_forecast_file_324::truncatedAnywhere()
{
    const QByteArray whole = qvtest::readAll(richForecast());
    // The last occurrence is taken because the same digits could appear earlier. A marker that is
    // not found gives -1 and fails the check below.
    const int marker = whole.lastIndexOf("999 # verify end of input");
    QVERIFY(marker > 0);
    const QString path = temp(QStringLiteral("cut.qv"));
    qv_model model;
    readRichData(model);
    message_recorder rec;
    // The lambda holds the model by reference, so successive cuts are read into the same model, on
    // top of what earlier reads left there.
    const auto read = [&model](const QString &cut) { return readForecast(cut, model); };
    const QString failure = qvtest::cutThatReads(whole, marker, 5, path, rec, read);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void tst_forecast_file_324::unreadableAndUnwritable()
{
    message_recorder rec;
    qv_model model;
    model.reset();
    const QString before = forecastSnapshot(&model);
    QVERIFY(!readForecast(temp(QStringLiteral("missing.qv")), model));
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().first().startsWith(QStringLiteral("File is not readable.")));
    // A file that cannot be opened must leave the model as it was, not half reset.
    QCOMPARE(forecastSnapshot(&model), before);

    // Cleared so that the last count covers the write alone. Unlike the failed read, a write into
    // a folder that does not exist reports itself only by returning 0, without a message.
    rec.clear();
    qv_file file(temp(QStringLiteral("no/such/folder/forecast.qv")));
    QCOMPARE(write_forecast_file_324(&file, &model), 0);
    QCOMPARE(rec.count(), 0);
}

// The class is declared in a .cpp file, so the moc output has to be included here, after the
// class, for its slots to be found and linked.
QTEST_MAIN(tst_forecast_file_324)
#include "tst_forecast_file_324.moc"
