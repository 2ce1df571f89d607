/*
 * Tests the forecast reader and writer mainly by round trips: a model is shaped, written to a
 * temporary directory, and read into a second model that is compared with the first. Other tests
 * edit single lines of the fixture and check which values are corrected, which are refused and
 * with what message. A model has to be shaped before a read, since fleets, areas and groups in the
 * file are checked against it. The file version is set once before the first test. A
 * message_recorder collects the messages, so a clean run is shown by an empty list and a refusal
 * by the text it begins with.
 */
#include "fleet_numbering.h"
#include "forecast_file.h"
#include "message_presenter.h"
#include "model_test_support.h"
#include "qv_file.h"
#include "qv_version.h"
#include "test_support.h"

#include "fleet.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "tablemodel.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString fixtureName = QStringLiteral("forecast/forecast.qv");

// The fixture's model: two seasons, two areas, two fishing fleets and a survey.
void shapeModel(qv_model &model, const QStringList &names = {QStringLiteral("FISHERY1"),
                                                             QStringLiteral("FISHERY2"),
                                                             QStringLiteral("SURVEY1")})
{
    // Starts from the reset state, so the function can also be used on a model that already holds
    // something.
    model.reset();
    model.set_num_seasons(2);
    model.set_num_areas(2);
    model.set_num_fleets(names.count());
    for (int i = 0; i < names.count(); ++i) {
        Fleet *fleet = model.getFleet(i);
        fleet->setName(names.at(i));
        fleet->setActive(true);
        fleet->setTypeInt(qvtest::fleetTypeOfName(names.at(i)));
    }
    // Numbers depend on type and activity, so this comes last. A test that changes either
    // afterwards has to call it again.
    model.assignFleetNumbers();
}

// The list index of the fleet of that name; -1 for none.
int indexOfName(const qv_model &model, const QString &name)
{
    for (int i = 0; i < model.get_num_fleets(); ++i) {
        if (model.getFleet(i)->getName() == name)
            return i;
    }
    return -1;
}

// Takes the caller's qv_file because the comments read from the file are kept in it; writing
// through the same object afterwards puts them back. The overload below drops them with its local
// file.
bool readForecast(qv_file &file, const QString &path, qv_model &model)
{
    file.setFileName(path);
    return read_forecast_file_330(&file, &model);
}

bool readForecast(const QString &path, qv_model &model)
{
    qv_file file(path);
    return readForecast(file, path, model);
}

QByteArray writeForecast(qv_file &file, const QString &path, qv_model &model)
{
    file.setFileName(path);
    const int bytes = write_forecast_file_330(&file, &model);
    const QByteArray written = qvtest::readAll(path);
    // The writer's return value is compared with the size on disk at every write, so a wrong byte
    // count is found by whichever test writes.
    if (bytes != written.size()) {
        QTest::qFail(qPrintable(QStringLiteral("write_forecast_file_330 reported %1 bytes for %2")
                                    .arg(bytes).arg(written.size())),
                     __FILE__, __LINE__);
    }
    return written;
}

// The fixture with LF line ends, for editing in the tests.
QString fixtureText()
{
    QString text = QString::fromUtf8(qvtest::readAll(qvtest::fixture(fixtureName)));
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The fixture with whole lines replaced (each old line must occur once).
QString fixtureWith(const QList<QPair<QString, QString>> &replacements)
{
    QString text = fixtureText();
    for (const auto &r : replacements) {
        const QString old = r.first + QLatin1Char('\n');
        // The search is not tied to the start of a line, so a longer line ending in the same text
        // counts too. A line that occurs more than once has to be given with a neighbour to single
        // it out.
        if (text.count(old) != 1)
            QTest::qFail(qPrintable(QStringLiteral("line not found once: ") + r.first), __FILE__, __LINE__);
        // An empty replacement takes the line end with it, so the line disappears instead of
        // leaving an empty one.
        text.replace(old, r.second.isEmpty() ? QString() : r.second + QLatin1Char('\n'));
    }
    return text;
}

// Expects text with plain LF ends, as fixtureText gives it. Text that already had CRLF would get a
// second carriage return.
bool saveText(const QString &path, const QString &text)
{
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return qvtest::writeAll(path, crlf.toUtf8());
}

// True when a cell of any forecast table holds the end-of-file sentinel.
bool holdsSentinel(const qv_forecast *fc)
{
    const QList<tablemodel *> tables{fc->getSeasFleetRelFTable(), fc->getMaxCatchFleetTable(),
                                     fc->getMaxCatchAreaTable(), fc->getAllocGrps(),
                                     fc->getAllocFractModel(), fc->getFixedFcastCatchModel()};
    for (const tablemodel *table : tables) {
        for (int r = 0; r < table->rowCount(); ++r) {
            // Compares whole cells, so a cell that merely has these letters inside it does not
            // count.
            if (table->getRowData(r).contains(QStringLiteral("EOF")))
                return true;
        }
    }
    return false;
}

// Every setting and table of the forecast through its setters, none at its
// default. Fleets by list position: 0 and 1 fish, 2 is the survey.
void fillForecast(qv_forecast *fc)
{
    fc->set_benchmarks(0);
    fc->set_MSY(4);
    fc->set_spr_target(0.5);
    fc->set_biomass_target(0.3);
    for (int i = 0; i < 10; ++i)
        fc->set_benchmark_years(i, i == 3 ? 1995 : -i);
    fc->set_benchmark_rel_f(2);
    fc->set_forecast(5);
    fc->set_num_forecast_years(12);
    fc->set_f_scalar(0.85);
    for (int i = 0; i < 6; ++i)
        fc->set_forecast_year(i, i == 1 ? -999 : 2000 + i);
    fc->set_cr_method(2);
    fc->set_cr_biomass_const_f(0.45);
    fc->set_cr_biomass_no_f(0.05);
    fc->set_cr_target(0.8);
    fc->set_num_forecast_loops(2);
    fc->set_forecast_loop_recruitment(1);
    fc->set_forecast_loop_ctl3(1);
    fc->set_forecast_loop_ctl4(2);
    fc->set_forecast_loop_ctl5(3);
    fc->set_caps_alloc_st_year(2020);
    fc->set_log_catch_std_dev(0.1);
    fc->set_do_rebuilder(true);
    fc->set_rebuilder_first_year(1999);
    fc->set_rebuilder_curr_year(2010);
    fc->set_fleet_rel_f(2);
    fc->set_catch_tuning_basis(5);
    const float relf[2][3] = {{0.7f, 0.3f, 0.0f}, {0.25f, 0.75f, 0.0f}};
    for (int s = 0; s < 2; ++s) {
        for (int f = 0; f < 3; ++f)
            fc->set_seas_fleet_rel_f(s, f, relf[s][f]);
    }
    // The second fleet is skipped on purpose: it gets no line in the file and has to read back as
    // -1, next to the caps of 750.5 and 20.
    fc->set_max_catch_fleet(0, 750.5f);
    fc->set_max_catch_fleet(2, 20);
    fc->set_max_catch_area(0, 300);
    fc->set_max_catch_area(1, -1);
    fc->setAllocGrp(0, 2);
    fc->setAllocGrp(1, 1);
    // The later year goes into the first row, so that the round trip also shows the writer's
    // sorting.
    fc->set_alloc_fractions(0, {QStringLiteral("2012"), QStringLiteral("0.3"), QStringLiteral("0.7")});
    fc->set_alloc_fractions(1, {QStringLiteral("2010"), QStringLiteral("0.5"), QStringLiteral("0.5")});
    int basis = 3;
    fc->set_input_catch_basis(basis);
    fc->addFixedFcastCatch({QStringLiteral("2010"), QStringLiteral("1"), QStringLiteral("2"),
                            QStringLiteral("33.3")});
    fc->addFixedFcastCatch({QStringLiteral("2011"), QStringLiteral("2"), QStringLiteral("1"),
                            QStringLiteral("44")});
}

// Makes one string of each row, so that a single comparison covers a whole table and a failure
// shows the full row.
QStringList rowsOf(const tablemodel *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows.append(table->getRowData(r).join(QLatin1Char('|')));
    return rows;
}

} // namespace

class tst_forecast_file : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fixtureReadsAndRewritesItself();
    void setterModelReadsBack();
    void writtenLineForms();
    void yearsAfterProcessing();
    void fleetsFollowTheWrittenNumbering();
    void fleetFieldsNameListPositions_data();
    void fleetFieldsNameListPositions();
    void writtenRowsHaveTheReadersWidth();
    void allocationFractionsSortByYearValue();
    void readingRules();
    void forecastYearsBelowOne_data();
    void forecastYearsBelowOne();
    void endCheck_data();
    void endCheck();

    void hostileFiles_data();
    void hostileFiles();
    void truncatedAnywhere();
    void unreadableAndUnwritable();

private:
    // Lives as long as the test object and is removed with it. Tests that reuse a name write the
    // file anew before they read it.
    QTemporaryDir m_dir;
    QString temp(const QString &name) const { return m_dir.filePath(name); }
};

void tst_forecast_file::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The version is kept outside the model, so setting it once serves all tests. The small
    // addition is not lost in a float, since neighbouring values near 3.3 lie about 0.00000024
    // apart.
    setFileVersion(3.30f + 0.000001f);
}

void tst_forecast_file::fixtureReadsAndRewritesItself()
{
    message_recorder rec;
    qv_model model;
    shapeModel(model);
    qv_file file{QString()};
    QVERIFY(readForecast(file, qvtest::fixture(fixtureName), model));
    // Comparing the texts instead of the count makes a failure print the unexpected message
    // itself.
    QCOMPARE(rec.texts(), QStringList());

    const qv_forecast *fc = model.getForecast();
    QCOMPARE(fc->get_forecast(), 2);
    QCOMPARE(fc->get_num_forecast_years(), 10);
    QCOMPARE(fc->get_benchmark_year(6), -999);
    QCOMPARE(fc->getSeasFleetRelF(1), QStringList({"0.5", "0.5", "0"}));
    QCOMPARE(fc->getMaxCatchFleets(), QStringList({"500", "-1", "-1"}));
    QCOMPARE(fc->getMaxCatchAreas(), QStringList({"-1", "1000"}));
    QCOMPARE(fc->getAllocGrpList(), QStringList({"1", "2", "0"}));
    // The group is held in two places, the forecast's list and the fleet, and a read has to fill
    // both.
    QCOMPARE(model.getFleet(1)->getAllocGroup(), 2);
    QCOMPARE(fc->get_num_alloc_groups(), 2);
    QCOMPARE(fc->get_alloc_fractions(1), QStringList({"2015", "0.5", "0.5"}));
    // Two rows were read; a row beyond them holds empty cells at the full width of year and two
    // groups.
    QCOMPARE(fc->get_alloc_fractions(2), QStringList({"", "", ""}));
    QCOMPARE(fc->get_input_catch_basis(), -1);
    QCOMPARE(fc->getNumFixedFcastCatch(), 3);
    // With basis -1 each catch row carries its own basis, here 99, as a fifth value.
    QCOMPARE(fc->getFixedFcastCatch(2), QStringList({"2011", "1", "1", "120", "99"}));
    QCOMPARE(file.get_comments(),
             QStringList{"forecast fixture with allocation groups and fixed catches"});

    // Written through the qv_file used for reading, so the comment line comes back as well and the
    // bytes can match the fixture.
    const QByteArray first = writeForecast(file, temp("first.qv"), model);
    const QByteArray fixture = qvtest::readAll(qvtest::fixture(fixtureName));
    QVERIFY2(first == fixture, qPrintable(qvtest::firstDifference(first, fixture)));

    // Starts from the file just written instead of the fixture, which shows that the reader takes
    // the writer's own output without loss.
    qv_model again;
    shapeModel(again);
    QVERIFY(readForecast(file, temp("first.qv"), again));
    const QByteArray second = writeForecast(file, temp("second.qv"), again);
    QVERIFY2(second == first, qPrintable(qvtest::firstDifference(second, first)));
    QCOMPARE(rec.count(), 0);
}

// Complements the fixture test with values the fixture does not hold: what the setters store must
// survive a write and a read into a separate model, and a second write must give the same bytes.
void tst_forecast_file::setterModelReadsBack()
{
    message_recorder rec;
    qv_model model;
    shapeModel(model);
    qv_forecast *fc = model.getForecast();
    fillForecast(fc);
    qv_file file{QString()};
    const QByteArray written = writeForecast(file, temp("setters.qv"), model);
    QVERIFY(!written.isEmpty());

    qv_model back;
    shapeModel(back);
    QVERIFY(readForecast(file, temp("setters.qv"), back));
    QCOMPARE(rec.texts(), QStringList());
    const qv_forecast *in = back.getForecast();

    QCOMPARE(in->get_benchmarks(), 0);
    QCOMPARE(in->get_MSY(), 4);
    QCOMPARE(in->get_spr_target(), 0.5f);
    QCOMPARE(in->get_biomass_target(), 0.3f);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(in->get_benchmark_year(i), fc->get_benchmark_year(i));
    QCOMPARE(in->get_benchmark_rel_f(), 2);
    QCOMPARE(in->get_forecast(), 5);
    QCOMPARE(in->get_num_forecast_years(), 12);
    QCOMPARE(in->get_f_scalar(), 0.85f);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(in->get_forecast_year(i), fc->get_forecast_year(i));
    QCOMPARE(in->get_cr_method(), 2);
    QCOMPARE(in->get_cr_biomass_const_f(), 0.45f);
    QCOMPARE(in->get_cr_biomass_no_f(), 0.05f);
    QCOMPARE(in->get_cr_target(), 0.8f);
    QCOMPARE(in->get_num_forecast_loops(), 2);
    QCOMPARE(in->get_forecast_loop_recruitment(), 1);
    QCOMPARE(in->get_forecast_loop_ctl3(), 1);
    QCOMPARE(in->get_forecast_loop_ctl4(), 2);
    QCOMPARE(in->get_forecast_loop_ctl5(), 3);
    QCOMPARE(in->get_caps_alloc_st_year(), 2020);
    QCOMPARE(in->get_log_catch_std_dev(), 0.1f);
    QCOMPARE(in->get_do_rebuilder(), true);
    QCOMPARE(in->get_rebuilder_first_year(), 1999);
    QCOMPARE(in->get_rebuilder_curr_year(), 2010);
    QCOMPARE(in->get_fleet_rel_f(), 2);
    QCOMPARE(in->get_catch_tuning_basis(), 5);
    QCOMPARE(rowsOf(in->getSeasFleetRelFTable()), rowsOf(fc->getSeasFleetRelFTable()));
    // The -1 belongs to the fleet that fillForecast left out, which is how a fleet without a cap
    // reads back.
    QCOMPARE(in->getMaxCatchFleets(), QStringList({"750.5", "-1", "20"}));
    QCOMPARE(in->getMaxCatchAreas(), QStringList({"300", "-1"}));
    QCOMPARE(in->getAllocGrpList(), QStringList({"2", "1", "0"}));
    QCOMPARE(back.getFleet(0)->getAllocGroup(), 2);
    QCOMPARE(in->get_num_alloc_groups(), 2);
    // The writer sorted the fractions by year.
    QCOMPARE(in->get_alloc_fractions(0), QStringList({"2010", "0.5", "0.5"}));
    QCOMPARE(in->get_alloc_fractions(1), QStringList({"2012", "0.3", "0.7"}));
    // The writer sorts the source model's table itself, not just its output: row 0 was set to 2012
    // and holds 2010 after the write.
    QCOMPARE(fc->get_alloc_fractions(0), in->get_alloc_fractions(0));
    QCOMPARE(in->get_input_catch_basis(), 3);
    QCOMPARE(rowsOf(in->getFixedFcastCatchModel()), rowsOf(fc->getFixedFcastCatchModel()));

    // Equal bytes on the second write also cover settings that have no comparison of their own
    // above.
    QCOMPARE(writeForecast(file, temp("setters2.qv"), back), written);
}

void tst_forecast_file::writtenLineForms()
{
    message_recorder rec;
    qv_model model;
    shapeModel(model);
    qv_forecast *fc = model.getForecast();
    fc->set_fleet_rel_f(1);
    fc->set_benchmark_years(0, -999);
    fc->set_max_catch_fleet(0, 0);
    fc->set_max_catch_fleet(1, -1);
    fc->set_max_catch_area(1, -1);
    int basis = -1;
    fc->set_input_catch_basis(basis);
    fc->addFixedFcastCatch({"2010", "1", "1", "100"});
    // One write serves all the checks that follow; they look at the exact text of lines, including
    // the leading spaces.
    qv_file file{QString()};
    const QStringList lines = qvtest::linesOf(writeForecast(file, temp("forms.qv"), model));

    QVERIFY(lines.contains(" -999 0 0 0 0 0 0 0 0 0"));
    // The test sets no years, so the model's own 1980 and 2009 appear: -999 gives the first and
    // the nine zeros the second.
    QVERIFY(lines.contains("#  1980 2009 2009 2009 2009 2009 2009 2009 2009 2009 # after processing "));
    // Relative F 1: the marks, not a matrix.
    const int names = lines.indexOf("#_Fleet:  FISHERY1 FISHERY2 SURVEY1");
    QVERIFY(names > 0);
    // The two fishing fleets are marked with 1 and the survey with 0, behind a comment sign, so
    // the reader passes over them.
    QCOMPARE(lines.value(names + 1), QStringLiteral("#  1 1 0"));
    // No fleet caps (0 and -1 are not caps), area 2 with -1 is written.
    QCOMPARE(lines.value(names + 2).left(29), QStringLiteral("# enter list of fleet number "));
    QCOMPARE(lines.value(names + 3), QStringLiteral("-9999 -1"));
    QCOMPARE(lines.value(names + 5), QStringLiteral("2 -1"));
    // No groups.
    QCOMPARE(lines.value(names + 8), QStringLiteral("-9999 -1"));
    QVERIFY(lines.contains("# no allocation groups"));
    // Basis -1: a fifth value for a four-value row, and a wide terminator.
    QVERIFY(lines.contains("#_Year Seas Fleet Catch(or_F) Basis"));
    // The row was added with four values; the writer supplies the 2 in the fifth column, which the
    // reader then expects under basis -1.
    QVERIFY(lines.contains(" 2010     1     1   100     2 "));
    QVERIFY(lines.contains("-9999  1    1    0    2"));
    QCOMPARE(lines.last(), QStringLiteral("999   # verify end of input"));

    // Read back: relative F 1 reads no matrix, every cell "1.0".
    qv_model back;
    shapeModel(back);
    QVERIFY(readForecast(file, temp("forms.qv"), back));
    // The text is "1.0" and not "1", which tells cells filled in by default from cells read out of
    // a matrix.
    QCOMPARE(back.getForecast()->getSeasFleetRelF(1), QStringList({"1.0", "1.0", "1.0"}));
    QCOMPARE(back.getForecast()->getFixedFcastCatch(0), QStringList({"2010", "1", "1", "100", "2"}));
    QCOMPARE(rec.count(), 0);
}

// An inactive fleet in the middle of a list that is not in type order: each
// fleet keeps its own values under its written number.
// The comments after the codes show the years the model uses: -999 is the
// start year, 0 and negative codes count back from the end year, a year
// stays itself; the codes are written as stored.
void tst_forecast_file::yearsAfterProcessing()
{
    message_recorder rec;
    qv_model model;
    shapeModel(model);
    model.set_start_year(1990);
    model.set_end_year(2019);
    qv_forecast *fc = model.getForecast();
    // Six codes for ten benchmark years: the last four keep their 0 and come out as the end year.
    const QList<int> codes{-999, 0, -5, 1995, -40, 2030};
    for (int i = 0; i < codes.count(); ++i) {
        fc->set_benchmark_years(i, codes.at(i));
        // The forecast years get the same codes in reverse, so the two output lines cannot be
        // mistaken for each other.
        fc->set_forecast_year(i, codes.at(codes.count() - 1 - i));
    }
    qv_file file{QString()};
    const QStringList lines = qvtest::linesOf(writeForecast(file, temp("years.qv"), model));

    QVERIFY(lines.contains(" -999 0 -5 1995 -40 2030 0 0 0 0"));
    // With 1990 to 2019, -5 gives 2019 - 5 = 2014 and -40 gives 1979. Neither 1979, before the
    // start year, nor 2030, after the end year, is pulled into the range.
    QVERIFY(lines.contains("#  1990 2019 2014 1995 1979 2030 2019 2019 2019 2019 # after processing "));
    QVERIFY(lines.contains(" 2030 -40 1995 -5 0 -999"));
    QVERIFY(lines.contains("#  2030 1979 1995 2014 2019 1990 # after processing "));
    QCOMPARE(rec.count(), 0);
}

// List positions 1, 2 and 4 become the numbers 3, 1 and 2, and the inactive fleet at position 3
// gets none. Caps, groups, relative F and catches are set by position and must appear in the file
// under those numbers, with nothing left of the inactive fleet.
void tst_forecast_file::fleetsFollowTheWrittenNumbering()
{
    message_recorder rec;
    qv_model model;
    shapeModel(model, {"SURVEY1", "FISHERY1", "INACTIVE", "FISHERY2"});
    model.getFleet(2)->setActive(false);
    // shapeModel numbered the fleet while it was still active, so the numbering has to be renewed
    // after the change.
    model.assignFleetNumbers();
    qv_forecast *fc = model.getForecast();
    fc->set_fleet_rel_f(2);
    const float relf[] = {0.1f, 0.2f, 0.9f, 0.4f};
    for (int f = 0; f < 4; ++f) {
        fc->set_seas_fleet_rel_f(0, f, relf[f]);
        fc->set_seas_fleet_rel_f(1, f, relf[f]);
    }
    fc->set_max_catch_fleet(1, 100);
    fc->set_max_catch_fleet(2, 500);
    fc->set_max_catch_fleet(3, 300);
    fc->setAllocGrp(1, 1);
    fc->setAllocGrp(2, 3);
    fc->setAllocGrp(3, 2);
    // Three fractions are stored, but the inactive fleet is the sole member of group 3, so two
    // groups remain and the third value is not written.
    fc->set_alloc_fractions(0, {"2010", "0.2", "0.8", "0"});
    fc->addFixedFcastCatch({"2010", "1", "2", "10"});
    // The third value is a list position: 2 is written as 1, -4 as -2 with its sign, 3 is left out
    // with its inactive fleet, and 1 is written as 3.
    fc->addFixedFcastCatch({"2010", "1", "-4", "20"});
    fc->addFixedFcastCatch({"2010", "1", "3", "30"});
    fc->addFixedFcastCatch({"2010", "1", "1", "40"});

    qv_file file{QString()};
    const QStringList lines = qvtest::linesOf(writeForecast(file, temp("numbering.qv"), model));
    QVERIFY(lines.contains("#_Fleet:  FISHERY1 FISHERY2 SURVEY1"));
    QVERIFY(lines.contains("  0.2   0.4   0.1 # Season 1"));
    QVERIFY(lines.contains("1 100"));
    QVERIFY(lines.contains("2 300"));
    QVERIFY(!lines.contains("3 500"));
    QVERIFY(lines.contains("1 1"));
    QVERIFY(lines.contains("2 2"));
    // The inactive fleet's group 3 is not counted.
    QVERIFY(lines.contains("#Yr alloc frac for each of: 2 alloc grps"));
    QVERIFY(lines.contains(" 2010 0.2 0.8"));
    QVERIFY(lines.contains("-9999 1 1"));
    QVERIFY(lines.contains(" 2010     1     1    10 "));
    QVERIFY(lines.contains(" 2010     1    -2    20 "));
    QVERIFY(lines.contains(" 2010     1     3    40 "));
    QVERIFY(!lines.contains(" 2010     1     3    30 "));

    qv_model back;
    // Shaped with the default names, which are exactly the active fleets in the order the file
    // uses.
    shapeModel(back);
    QVERIFY(readForecast(file, temp("numbering.qv"), back));
    QCOMPARE(rec.texts(), QStringList());
    const qv_forecast *in = back.getForecast();
    QCOMPARE(in->getSeasFleetRelF(0), QStringList({"0.2", "0.4", "0.1"}));
    QCOMPARE(in->getMaxCatchFleets(), QStringList({"100", "300", "-1"}));
    QCOMPARE(in->getAllocGrpList(), QStringList({"1", "2", "0"}));
    QCOMPARE(in->get_num_alloc_groups(), 2);
    // Four catches were added; the one for the inactive fleet did not reach the file.
    QCOMPARE(in->getNumFixedFcastCatch(), 3);
    QCOMPARE(in->getFixedFcastCatch(1).at(2), QStringLiteral("-2"));
}

void tst_forecast_file::fleetFieldsNameListPositions_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("survey first") << QStringList{"SURVEY1", "FISHERY1", "FISHERY2"};
    QTest::newRow("mixed types")
        << QStringList{"SURVEY1", "BYCATCH1", "FISHERY1", "SURVEY2", "FISHERY2"};
    QTest::newRow("30 fleets") << qvtest::mixedFleetNames(30);
}

// A file names fleet k for the k-th fleet of the data file, whatever its
// type. Read into a list not in type order, every value lands on the fleet
// of its name; written back (in type order) and read into the list the data
// file then has, it stays there.
void tst_forecast_file::fleetFieldsNameListPositions()
{
    QFETCH(QStringList, names);
    message_recorder rec;
    // All fishing fleets: the file lists the fleets in list order.
    qv_model source;
    shapeModel(source, names);
    // With a single type there is nothing to sort by, so the written order is the list order and
    // the file becomes one whose fleet k is the k-th name.
    for (int i = 0; i < names.count(); ++i)
        source.getFleet(i)->setTypeInt(Fleet::Fishing);
    source.assignFleetNumbers();
    qv_forecast *fc = source.getForecast();
    fc->set_fleet_rel_f(2);
    int basis = 3;
    fc->set_input_catch_basis(basis);
    fc->set_alloc_fractions(0, {"2010", "0.4", "0.6"});
    for (int i = 0; i < names.count(); ++i) {
        fc->set_seas_fleet_rel_f(0, i, float(i + 1));
        fc->set_seas_fleet_rel_f(1, i, float(i + 1) + 0.5f);
        fc->set_max_catch_fleet(i, float(100 * (i + 1)));
        // Alternates between groups 1 and 2, matching the two fractions set above.
        fc->setAllocGrp(i, 1 + i % 2);
        // Fleets at odd indexes get a negative field, so the sign has to survive the move to
        // another number as well.
        const QString field = QString::number(i % 2 == 0 ? i + 1 : -(i + 1));
        // The catch value carries the fleet's index, 1000 + i, so a row can be traced to its fleet
        // after the field itself was renumbered.
        fc->addFixedFcastCatch({"2010", "1", field, QString::number(1000 + i)});
    }
    qv_file file{QString()};
    writeForecast(file, temp("positions.qv"), source);

    // What the fleet of each name must hold, by its index in `names`.
    const auto check = [&names](const qv_model &model) {
        const qv_forecast *in = model.getForecast();
        for (int i = 0; i < names.count(); ++i) {
            const int at = indexOfName(model, names.at(i));
            QVERIFY(at >= 0);
            const QString name = names.at(i);
            // The name is added to both sides so that a failure tells which fleet holds the wrong
            // value.
            QCOMPARE(in->getSeasFleetRelF(0).at(at) + name, QString::number(i + 1) + name);
            QCOMPARE(in->getSeasFleetRelF(1).at(at) + name, QString::number(i + 1.5) + name);
            QCOMPARE(in->getMaxCatchFleets().at(at) + name, QString::number(100 * (i + 1)) + name);
            QCOMPARE(in->getAllocGrp(at), 1 + i % 2);
            QCOMPARE(model.getFleet(at)->getAllocGroup(), 1 + i % 2);
        }
        QCOMPARE(in->getNumFixedFcastCatch(), names.count());
        for (int r = 0; r < in->getNumFixedFcastCatch(); ++r) {
            const QStringList row = in->getFixedFcastCatch(r);
            const int field = row.at(2).toInt();
            const int i = row.at(3).toInt() - 1000;
            // The field counts from 1 and may be negative, so its size minus one is the list
            // index: -3 stands for the fleet at index 2.
            QCOMPARE(model.getFleet(qAbs(field) - 1)->getName(), names.at(i));
            QCOMPARE(field < 0, i % 2 == 1);
        }
    };

    qv_model listed;
    shapeModel(listed, names);
    QVERIFY(readForecast(file, temp("positions.qv"), listed));
    check(listed);
    if (QTest::currentTestFailed())
        return;

    QStringList typeOrder;
    for (const Fleet *fleet : written_fleets(&listed))
        typeOrder.append(fleet->getName());
    // Guards the test data: with a list already in type order, position and number would agree and
    // the rest would prove nothing.
    QVERIFY(typeOrder != names);
    writeForecast(file, temp("positions_saved.qv"), listed);
    // The written file lists the fleets in type order, so the model that reads it has to be shaped
    // with that order.
    qv_model saved;
    shapeModel(saved, typeOrder);
    QVERIFY(readForecast(file, temp("positions_saved.qv"), saved));
    check(saved);
    QCOMPARE(rec.texts(), QStringList());
}

// Empty cells are written as 0 and rows without a year are left out, so
// that what is written is what the reader takes.
void tst_forecast_file::writtenRowsHaveTheReadersWidth()
{
    message_recorder rec;
    qv_model model;
    shapeModel(model);
    qv_forecast *fc = model.getForecast();
    fc->set_fleet_rel_f(2);
    fc->setSeasFleetRelF(0, {"0.5", "", "1"});
    fc->setAllocGrp(0, 1);
    fc->setAllocGrp(1, 2);
    // One value short of the two groups, so the missing cell has to be written as 0 to give " 2010
    // 0.4 0".
    fc->set_alloc_fractions(0, {"2010", "0.4"});
    fc->set_alloc_fractions(1, {"", "0.1", "0.9"});
    fc->addFixedFcastCatch({"2010", "1", "1", ""});
    fc->addFixedFcastCatch({"", "2", "2", "5"});
    fc->addFixedFcastCatch({"2012", "2", "2", "6"});

    qv_file file{QString()};
    const QStringList lines = qvtest::linesOf(writeForecast(file, temp("widths.qv"), model));
    QVERIFY(lines.contains("  0.5     0     1 # Season 1"));
    QVERIFY(lines.contains(" 2010 0.4 0"));
    // The row without a year leaves no trace. Written anyway, it would be one value short and
    // every later value would be read one place too early.
    QVERIFY(lines.filter("0.1 0.9").isEmpty());
    QVERIFY(lines.contains(" 2010     1     1     0 "));
    QVERIFY(lines.filter("    2     2     5 ").isEmpty());

    qv_model back;
    shapeModel(back);
    QVERIFY(readForecast(file, temp("widths.qv"), back));
    QCOMPARE(rec.texts(), QStringList());
    QCOMPARE(back.getForecast()->get_alloc_fractions(0), QStringList({"2010", "0.4", "0"}));
    // Three catches were added and the one without a year was left out; the 2012 row moves up to
    // index 1.
    QCOMPARE(back.getForecast()->getNumFixedFcastCatch(), 2);
    QCOMPARE(back.getForecast()->getFixedFcastCatch(1), QStringList({"2012", "2", "2", "6"}));
}

// Rows are read in order and fill the forecast from their year on, so
// year 99 goes before year 100.
void tst_forecast_file::allocationFractionsSortByYearValue()
{
    message_recorder rec;
    qv_model model;
    shapeModel(model);
    qv_forecast *fc = model.getForecast();
    fc->setAllocGrp(0, 1);
    // The rows have gaps and are out of order. Sorted as text, "100" would come ahead of "99", so
    // the expected order shows that years are compared as numbers.
    fc->set_alloc_fractions(0, {"100", "0.5"});
    fc->set_alloc_fractions(2, {"99", "0.25"});
    fc->set_alloc_fractions(4, {"-5", "1"});
    qv_file file{QString()};
    const QStringList lines = qvtest::linesOf(writeForecast(file, temp("sorted.qv"), model));
    const int first = lines.indexOf(" -5 1");
    QVERIFY(first > 0);
    QCOMPARE(lines.mid(first, 4), QStringList({" -5 1", " 99 0.25", " 100 0.5", "-9999 1"}));
    QCOMPARE(fc->get_alloc_fractions(1), QStringList({"99", "0.25"}));
    // The sorted rows close up at the top of the model's own table, so the gaps are now at its
    // end.
    QCOMPARE(fc->get_alloc_fractions(3), QStringList({"", ""}));
}

void tst_forecast_file::readingRules()
{
    message_recorder rec;
    // Basis 7 becomes 2 and the rows have four values; a rebuilder flag of 2
    // is off; rows left over from an earlier model are emptied.
    const QString text = fixtureWith({
        {"0    # Do West Coast gfish rebuilder output (0/1)", "2    # rebuilder"},
        {"-1   # basis for input Fcast catch: -1=read basis with each obs; 2=dead catch; "
         "3=retained catch; 99=input Hrate(F)", "7 # basis"},
        {" 2010     1     1   100     2 ", " 2010 1 1 100"},
        {" 2010     2     2  50.5     3 ", " 2011 2 2 50"},
        {" 2011     1     1   120    99 ", ""},
        {"-9999  1    1    0    2", "-9999 1 1 0"},
    });
    QVERIFY(saveText(temp("rules.qv"), text));
    qv_model model;
    shapeModel(model);
    qv_forecast *fc = model.getForecast();
    // Placed well below the rows the file fills, so that finding it empty after the read shows
    // that old rows are cleared and not merely overwritten.
    fc->set_alloc_fractions(7, {"1999", "1", "0"});
    QVERIFY(readForecast(temp("rules.qv"), model));
    QCOMPARE(rec.texts(), QStringList());
    QCOMPARE(fc->get_do_rebuilder(), false);
    QCOMPARE(fc->get_input_catch_basis(), 2);
    // Four cells per row: with a basis other than -1 the reader must not look for a fifth value,
    // or it would swallow the year of the next row.
    QCOMPARE(rowsOf(fc->getFixedFcastCatchModel()), QStringList({"2010|1|1|100", "2011|2|2|50"}));
    QCOMPARE(fc->get_alloc_fractions(7), QStringList({"", "", ""}));
}

void tst_forecast_file::forecastYearsBelowOne_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("message");
    // A null message marks the row for which the read has to stay silent.
    QTest::newRow("1") << "1" << QString();
    QTest::newRow("0") << "0" << "The number of forecast years is 0, below 1; it is read as 1.";
    QTest::newRow("negative") << "-3" << "The number of forecast years is -3, below 1; it is read as 1.";
    QTest::newRow("a word") << "ten" << "The number of forecast years is ten, below 1; it is read as 1.";
}

// The forecast has at least one year: a number below is named and the
// read goes on with one year.
void tst_forecast_file::forecastYearsBelowOne()
{
    QFETCH(QString, years);
    QFETCH(QString, message);
    message_recorder rec;
    QVERIFY(saveText(temp("years.qv"), fixtureWith({{"10   # N forecast years", years + " # N forecast years"}})));
    qv_model model;
    shapeModel(model);
    QVERIFY(readForecast(temp("years.qv"), model));
    // The result is 1 in all rows, whether it was read or put in place of a lower value or a word.
    QCOMPARE(model.getForecast()->get_num_forecast_years(), 1);
    if (message.isEmpty()) {
        QCOMPARE(rec.texts(), QStringList());
        return;
    }
    QCOMPARE(rec.count(), 1);
    // Including the start of the file line fixes where the message ends, so extra words after it
    // would be noticed.
    QVERIFY2(rec.texts().first().startsWith(message + QStringLiteral("\n  File: ")), qPrintable(rec.texts().first()));
}

void tst_forecast_file::endCheck_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<int>("forecast");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("messages");

    // Names the same temporary file that endCheck writes; the two have to stay in step because the
    // path is part of the message.
    const QString eofBox = QStringLiteral("Found EOF when  reading file %1.").arg(temp("end.qv"));
    QTest::newRow("999") << "999 # end" << 2 << true << QStringList();
    // An empty tail removes the line, so the reader meets the end of the file first and then
    // misses the 999, which gives two messages.
    QTest::newRow("no 999") << "" << 2 << false
                            << QStringList{eofBox, "Must have 999 to verify end of forecast inputs!"};
    QTest::newRow("last value not 999") << "998" << 0 << false
                            << QStringList{"Must have 999 to verify end of forecast inputs!"};
    // The same tail is accepted or refused by the forecast setting: with 0 the extra 5 is passed
    // over until 999 is found, with 1 it ends the read as an error.
    QTest::newRow("extra values, no forecast") << "5\n999" << 0 << true << QStringList();
    QTest::newRow("extra values, forecast") << "5\n999" << 1 << false
                            << QStringList{"Stopped reading before end of data marker!"};
}

void tst_forecast_file::endCheck()
{
    QFETCH(QString, tail);
    QFETCH(int, forecast);
    QFETCH(bool, ok);
    QFETCH(QStringList, messages);

    const QString path = temp("end.qv");
    const QString text = fixtureWith({{"2    # Forecast: 0=none; 1=F(SPR); 2=F(MSY) 3=F(Btgt); 4=Ave F "
                                 "(uses first-last relF yrs); 5=input annual F scalar",
                                 QString::number(forecast) + " # forecast"},
                                {"999   # verify end of input", tail}});
    QVERIFY(saveText(path, text));
    message_recorder rec;
    qv_model model;
    shapeModel(model);
    QCOMPARE(readForecast(path, model), ok);
    QCOMPARE(rec.count(), messages.count());
    // Messages are compared in the order they were shown, so the rows have to list them that way.
    for (int i = 0; i < messages.count(); ++i)
        QVERIFY2(rec.texts().at(i).startsWith(messages.at(i)), qPrintable(rec.texts().at(i)));
}

// A row gives either the name of a fixture file or the text of a file to write, with its CRLF ends
// already in place. The message is a beginning, since the reader may add the file and line after
// it.
void tst_forecast_file::hostileFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString eof = QStringLiteral("Found EOF when ");
    QTest::newRow("truncated in groups") << "truncated_in_groups.qv" << QString() << eof;
    QTest::newRow("truncated in fixed catches") << "truncated_in_fixed_catches.qv" << QString() << eof;
    QTest::newRow("word as fleet number") << "words_for_numbers.qv" << QString()
        << "The fleet one in the max catch by fleet list is not a fleet of the model (1 to 3).";
    QTest::newRow("huge forecast years") << "huge_forecast_years.qv" << QString()
        << "The number of forecast years is 2000000000, beyond the limit of 1000.";
    QTest::newRow("area outside model") << "area_outside_model.qv" << QString()
        << "The area 3 is outside the range 1 to 2.";
    QTest::newRow("group outside model") << "group_outside_model.qv" << QString()
        << "The allocation group 7 is outside the range 0 to 3.";
    // A negative fleet is allowed in this list, so the sign is no error; its size, 4, is beyond
    // the three fleets.
    QTest::newRow("fixed catch fleet outside model") << "fleet_outside_model.qv" << QString()
        << "The fleet -4 in the fixed catch list is not a fleet of the model (1 to 3).";

    QTest::newRow("fleet 0") << QString() << fixtureWith({{"1 500", "0 500"}}).replace("\n", "\r\n")
        << "The fleet 0 in the max catch by fleet list";
    QTest::newRow("fleet -5") << QString() << fixtureWith({{"1 500", "-5 500"}}).replace("\n", "\r\n")
        << "The fleet -5 in the max catch by fleet list";
    // Does not fit into 32 bits. The number has to be refused as written, not wrapped into
    // something that might pass for a fleet.
    QTest::newRow("huge fleet") << QString()
        << fixtureWith({{"1 500", "99999999999 500"}}).replace("\n", "\r\n")
        << "The fleet 99999999999 in the max catch by fleet list";
    QTest::newRow("area 0") << QString() << fixtureWith({{"1 -1", "0 -1"}}).replace("\n", "\r\n")
        << "The area 0 is outside the range 1 to 2.";
    QTest::newRow("group fleet beyond fleets") << QString()
        << fixtureWith({{"2 2", "4 2"}}).replace("\n", "\r\n")
        << "The fleet 4 in the allocation group list";
    QTest::newRow("negative group") << QString()
        << fixtureWith({{"2 2", "2 -1"}}).replace("\n", "\r\n")
        << "The allocation group -1 is outside the range 0 to 3.";
    // The line "-9999 -1" ends more than one list, so it is given together with the row before it.
    // Written as a real number it no longer ends the list and is taken for a fleet.
    QTest::newRow("terminator as a real") << QString()
        << fixtureWith({{"1 500\n-9999 -1", "1 500\n-9999.0 -1"}})
               .replace("\n", "\r\n")
        << "The fleet -9999.0 in the max catch by fleet list";
    // One row more than the limit of 1000 named in the message, with the terminator kept behind
    // the rows so that nothing but their number is wrong.
    QString many = fixtureWith({{"-9999 1 1", QString(" 2020 0.5 0.5\n").repeated(1001) + "-9999 1 1"}});
    QTest::newRow("fraction rows beyond any model") << QString() << many.replace("\n", "\r\n")
        << "The allocation fraction list holds more than 1000 rows.";
    // Without a fixture name and without text, the test writes a file of zero bytes.
    QTest::newRow("empty file") << QString() << QString() << eof;

    const QString floats = QStringLiteral("-3.40282e+38 to 3.40282e+38.");
    QTest::newRow("real not finite") << QString()
        << fixtureWith({{"0.4  # SPR target (e.g. 0.40)", "nan # SPR target"}}).replace("\n", "\r\n")
        << "The SPR target nan is outside the range " + floats;
    QTest::newRow("switch not finite") << QString()
        << fixtureWith({{"3    # N forecast loops (1=OFL only; 2=ABC; 3=get F from forecast ABC catch with allocations applied)",
                         "inf"}}).replace("\n", "\r\n")
        << "The number of loops inf is outside the range " + floats;
    // Too large even for a double, so it cannot become a whole number; the message gives the range
    // of a 32-bit integer.
    QTest::newRow("year not finite") << QString()
        << fixtureWith({{" 0 0 -10 0 -999 0", " 0 0 -10 0 -999 1e999"}}).replace("\n", "\r\n")
        << "The forecast year 1e999 is outside the range -2147483648 to 2147483647.";
    QTest::newRow("relative F not finite") << QString()
        << fixtureWith({{"  0.5   0.5     0 # Season 2", "  0.5   nan     0 # Season 2"}})
               .replace("\n", "\r\n")
        << "The relative F nan is outside the range " + floats;
    QTest::newRow("max catch not finite") << QString()
        << fixtureWith({{"2 1000", "2 -inf"}}).replace("\n", "\r\n")
        << "The max catch -inf is outside the range " + floats;
}

void tst_forecast_file::hostileFiles()
{
    QFETCH(QString, fixture);
    QFETCH(QString, text);
    QFETCH(QString, message);

    QString path = qvtest::fixture("forecast/" + fixture);
    if (fixture.isEmpty()) {
        path = temp("hostile.qv");
        // Written as it is, without saveText, because the rows already carry CRLF line ends.
        QVERIFY(qvtest::writeAll(path, text.toUtf8()));
    }
    message_recorder rec;
    qv_model model;
    shapeModel(model);
    QVERIFY(!readForecast(path, model));
    // Exactly one message: the read stops at the first bad value instead of going on and reporting
    // errors that follow from it.
    QCOMPARE(rec.count(), 1);
    QVERIFY2(rec.texts().first().startsWith(message), qPrintable(rec.texts().first()));
    // A read that fails halfway has filled some tables already, but the marker for the end of the
    // file must not be left in a cell as if it were data.
    QVERIFY(!holdsSentinel(model.getForecast()));
}

// Cut at every line end and in the middle of every line: the read ends,
// fails, and says so in at most two messages.
void tst_forecast_file::truncatedAnywhere()
{
    const QByteArray whole = qvtest::readAll(qvtest::fixture(fixtureName));
    // Searches from the end, so that the same characters earlier in the file could not be taken
    // for the end marker.
    const int endMarker = whole.lastIndexOf("999   #");
    QList<int> cuts;
    int start = 0;
    while (start < whole.size()) {
        // Needs a fixture that ends with a line end. Otherwise indexOf returns -1 for the last
        // line, end becomes 0 and the loop starts over.
        const int end = whole.indexOf('\n', start) + 1;
        // A line of 20 bytes starting at 100 is cut at 110 and at 120, so both a broken value and
        // a missing next line are tried.
        cuts << start + (end - start) / 2 << end;
        start = end;
    }
    const QString path = temp("cut.qv");
    for (int cut : qAsConst(cuts)) {
        QVERIFY(qvtest::writeAll(path, whole.left(cut)));
        // New for every cut, together with the model, so that neither messages nor table rows of
        // one cut count for the next.
        message_recorder rec;
        qv_model model;
        shapeModel(model);
        // Three characters are enough: once the digits 999 are in the file, the comment after them
        // may be missing and the read still succeeds.
        const bool complete = cut >= endMarker + 3;
        QVERIFY2(readForecast(path, model) == complete, qPrintable(QString::number(cut)));
        QVERIFY2(rec.count() <= 2, qPrintable(QString::number(cut)));
        QCOMPARE(rec.count() == 0, complete);
        QVERIFY(!holdsSentinel(model.getForecast()));
    }
}

void tst_forecast_file::unreadableAndUnwritable()
{
    message_recorder rec;
    qv_model model;
    shapeModel(model);
    // Set beforehand so that the check after the failed read shows the model's forecast value
    // untouched; a file that cannot be opened must not clear it first.
    model.getForecast()->set_forecast(4);
    const QString missing = temp("missing.qv");
    QVERIFY(!readForecast(missing, model));
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.texts().first(),
             QStringLiteral("File is not readable.\n  File: %1  Line: 0").arg(missing));
    QCOMPARE(model.getForecast()->get_forecast(), 4);

    qv_file file(temp("no/such/dir/forecast.qv"));
    // The directory does not exist, so nothing is written and the result is 0 bytes. The count
    // below stays at 1, which means that the writer itself shows no message and the caller has to
    // look at the return value.
    QCOMPARE(write_forecast_file_330(&file, &model), 0);
    QCOMPARE(rec.count(), 1);
}

QTEST_MAIN(tst_forecast_file)
#include "tst_forecast_file.moc"
