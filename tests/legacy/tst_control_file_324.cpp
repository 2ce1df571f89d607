// The 3.24 control file: golden files of a reset and a rich model, round
// trips, the conversions to and from the model's 3.30 form, and the
// reader's messages on damaged input.

#include "control_file_324.h"
#include "control_file.h"
#include "control_test_support.h"

#include "../../fuzz/legacy_runs.h"

#include "message_presenter.h"
#include "qv_file.h"
#include "test_support.h"

#include "compositionage.h"
#include "fleet.h"
#include "growth_pattern.h"
#include "longparameter.h"
#include "parametermodel.h"
#include "population.h"
#include "q_ratio.h"
#include "qv_fecundity.h"
#include "qv_forecast.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "qvobservation.h"
#include "sd_reporting.h"
#include "selectivity.h"
#include "spawn_recruit.h"
#include "tablemodel.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

QString richSource()
{
    // The rich control file as an assessor would write it, read as input. The tests compare
    // written bytes with rich_written.ctl instead, since a rewrite need not keep the layout of the
    // source.
    return qvtest::fixture(QStringLiteral("legacy/control/rich.ctl"));
}

QString richGolden()
{
    return qvtest::fixture(QStringLiteral("legacy/control/rich_written.ctl"));
}

QString resetGolden()
{
    return qvtest::fixture(QStringLiteral("legacy/control/reset.ctl"));
}

void richShape(qv_model &model)
{
    // Sets up the model so that it fits the rich control file. Call it after reset() and before
    // the read, as the tests here do; the one test that takes the model from a data file leaves it
    // out. It lives in legacy_runs, so a change there reaches these tests too.
    legacy_runs::control_324_shape(model);
}

// One file object read and then written, so that the kept comments go from
// the one to the other, as the file set holds its files.
class control_io
{
public:
    // The file starts without a name, because read() and write() each set their own path on the
    // same object.
    control_io() : file(QString()) {}

    bool read(qv_model &model, const QString &path)
    {
        file.setFileName(path);
        return read_control_file_324(&file, &model);
    }

    QByteArray write(qv_model &model, const QString &path)
    {
        file.setFileName(path);
        // A result of zero or less counts as a failed write and gives an empty array, so callers
        // test isEmpty(). On success the bytes are read back from disk, which makes the
        // comparisons cover what really reached the file, line ends included.
        if (write_control_file_324(&file, &model) <= 0)
            return QByteArray();
        return qvtest::readAll(path);
    }

    qv_file file;
};

// The bytes of the golden file; with QV_WRITE_GOLDEN set, the file is made
// from `bytes` first (look at it before committing it).
QByteArray golden(const QString &path, const QByteArray &bytes)
{
    // With the variable set, the golden file is overwritten before it is read back, so the caller
    // compares the new bytes with themselves and passes. A run in this mode therefore proves
    // nothing about the writer until the changed golden file has been looked at.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        qvtest::writeAll(path, bytes);
    return qvtest::readAll(path);
}

QStringList row(const tablemodel *table, int r)
{
    return table->getRowData(r);
}

QStringList named(const tablemodel *table, const QString &name)
{
    // A name that is not in the table gives an empty list instead of a row. In a comparison with
    // expected values an absent line then shows up as values that are lacking.
    const int r = table->findRow(name);
    return r < 0 ? QStringList() : table->getRowData(r);
}

// The lines of a file, split at every line feed (the 3.24 writers end some
// lines with a bare one), without their CR.
QStringList fileLines(const QString &path)
{
    // A line feed at the end of the file leaves an empty last entry, so joined() puts the final
    // line end back. For example "a\r\nb\n" becomes "a", "b", "" and is joined as "a\r\nb\r\n": a
    // bare line feed comes back as CR LF.
    QStringList lines = QString::fromUtf8(qvtest::readAll(path)).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QString joined(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

QStringList first(const QStringList &values, int n)
{
    // Gives fewer than n values when the list is shorter, so a short or absent row shows as a
    // mismatch and does not fail on an index.
    return values.mid(0, n);
}

growth_pattern *pattern(qv_model &model, int gp)
{
    // The index counts from 0, while the line names count from 1: pattern(model, 0) holds the
    // lines that end in GP_1.
    return model.getPopulation()->Grow()->getPattern(gp);
}

// The rich fixture read into its model.
struct rich_read
{
    rich_read()
    {
        // The order matters: reset() gives a known start, richShape() then fits the model to the
        // file, and the read comes last. The result is kept in ok because a constructor cannot use
        // QVERIFY; a test checks source.ok before it uses the model.
        model.reset();
        richShape(model);
        ok = io.read(model, richSource());
    }
    // Declared before the model and the file, so that it already exists when the constructor body
    // reads and can record messages from that read.
    message_recorder rec;
    qv_model model;
    // Kept with the model so that a later write through the same object has the comments of the
    // source file to put out again.
    control_io io;
    bool ok = false;
};

} // namespace

// QtTest runs the private slots as tests and takes a slot whose name ends in _data as the table of
// rows for the slot without that ending, so the two names must change together. The tests build
// their own models and temporary folders, so none depends on another having run.
class tst_control_file_324 : public QObject
{
    Q_OBJECT

private slots:
    void resetModelGolden();
    void richModelGolden();
    void richValuesInModelForm_data();
    void richValuesInModelForm();
    void settlementSeasonAsMonth();
    void sectionTexts();
    void readerCases_data();
    void readerCases();
    void truncatedFileEndsWithOneMessage();
    void hostileCounts_data();
    void hostileCounts();
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void fromThe330Form();
    void intoThe330Layout();
    void fleetsInTheDataFileOrder();
};

void tst_control_file_324::resetModelGolden()
{
    message_recorder rec;
    QTemporaryDir dir;
    qv_model model;
    model.reset();
    control_io io;
    // No richShape() here: the model goes out just as reset() leaves it, so a changed default in
    // the model shows up as a difference from the golden file.
    const QByteArray written = io.write(model, dir.filePath(QStringLiteral("reset.ctl")));
    QVERIFY(!written.isEmpty());
    const QByteArray expected = golden(resetGolden(), written);
    QVERIFY2(written == expected, qPrintable(qvtest::firstDifference(written, expected)));

    qv_model again;
    again.reset();
    control_io second;
    // Reads the golden file and not the one just written. Both hold the same bytes at this point,
    // as the check above has shown, so rewriting them must give those bytes once more.
    QVERIFY(second.read(again, resetGolden()));
    const QByteArray rewritten = second.write(again, dir.filePath(QStringLiteral("again.ctl")));
    QVERIFY2(rewritten == written, qPrintable(qvtest::firstDifference(rewritten, written)));
    // The recorder was made before the first write, so this one check covers both writes and the
    // read between them.
    QVERIFY2(rec.count() == 0, qPrintable(rec.texts().join(QLatin1Char('\n'))));
}

// Read as an assessor wrote it, written, then read and written again: the
// same bytes both times, and no message.
void tst_control_file_324::richModelGolden()
{
    rich_read source;
    QVERIFY(source.ok);
    QVERIFY2(source.rec.count() == 0, qPrintable(source.rec.texts().join(QLatin1Char('\n'))));
    QTemporaryDir dir;
    // Written through the object that read the source, so the kept comments are part of the
    // comparison with the golden file.
    const QByteArray written = source.io.write(source.model, dir.filePath(QStringLiteral("a.ctl")));
    const QByteArray expected = golden(richGolden(), written);
    QVERIFY2(written == expected, qPrintable(qvtest::firstDifference(written, expected)));

    // A second recorder, model and file object keep the second pass apart from the first: whatever
    // the rewritten file holds must have come from the golden file and not from state left over in
    // the source.
    message_recorder rec;
    qv_model again;
    again.reset();
    richShape(again);
    control_io second;
    QVERIFY(second.read(again, richGolden()));
    const QByteArray rewritten = second.write(again, dir.filePath(QStringLiteral("b.ctl")));
    QVERIFY2(rewritten == written, qPrintable(qvtest::firstDifference(rewritten, written)));
    QVERIFY2(rec.count() == 0, qPrintable(rec.texts().join(QLatin1Char('\n'))));
}

using value_of = std::function<QStringList(qv_model &)>;
// Lets QtTest store the function in a data column and lets QFETCH take it out again. It has to
// stand at global scope and before the first use of the type in addColumn.
Q_DECLARE_METATYPE(value_of)

// Where the rich file's values end up: the model holds the 3.30 form.
void tst_control_file_324::richValuesInModelForm_data()
{
    QTest::addColumn<value_of>("value");
    QTest::addColumn<QStringList>("expected");
    // Cuts an expected text at its blanks into a list, so that the rows below can be compared
    // value by value with what the tables return.
    auto t = qvtest::texts;

    // The file has the prior type in column five and its sd in column six; the model holds them
    // the other way round. Here the sd 0.8 must come before the type 0. The eighth value, 1,
    // follows the phase of -3.
    QTest::newRow("prior sd before prior type")
        << value_of([](qv_model &m) { return first(row(pattern(m, 0)->natmort_params, 0), 8); })
        << t("0.05 0.15 0.1 0.1 0.8 0 -3 1");
    // The table has four rows. Rows 0 and 1 belong to the females, so the first male line has to
    // carry its name at row 2, and the INIT of 0.01 is taken from the second male line at row 3.
    QTest::newRow("male natural mortality after the female lines")
        << value_of([](qv_model &m) {
               const tablemodel *natm = pattern(m, 0)->natmort_params;
               return QStringList{QString::number(natm->rowCount()), natm->getRowHeader(2),
                                  row(natm, 3).value(2)};
           })
        << t("4 NatM_p_1_Mal_GP_1 0.01");
    QTest::newRow("Richards line named as in 3.30")
        << value_of([](qv_model &m) {
               return QStringList{pattern(m, 0)->growth_params->getRowHeader(3),
                                  QString::number(pattern(m, 0)->growth_params->rowCount())};
           })
        << t("Richards_Fem_GP_1 8");
    // Looked up by name and not by row, so a line that was read but named otherwise fails. The
    // seven values are the whole row of a short line.
    QTest::newRow("biology environmental line by its 3.30 name")
        << value_of([](qv_model &m) {
               return named(pattern(m, 0)->natmort_timevary, QStringLiteral("NatM_p_1_Fem_GP_1_ENV_add"));
           })
        << t("-1 1 0.2 0 0.5 -1 4");
    // This table belongs to the growth object and not to a single growth pattern, unlike the
    // natural mortality line above.
    QTest::newRow("maturity environmental line in the biology's own table")
        << value_of([](qv_model &m) {
               return first(named(m.getPopulation()->Grow()->env_link_params,
                                  QStringLiteral("Mat50%_Fem_ENV_add")), 7);
           })
        << t("-1 1 0.3 0 0.5 -1 5");
    QTest::newRow("block line for the one block of its pattern")
        << value_of([](qv_model &m) {
               return named(pattern(m, 0)->growth_timevary,
                            QStringLiteral("L_at_Amax_Fem_GP_1_BLK1add_1990"));
           })
        << t("-10 10 1.5 0 5 -1 6");
    // Both blocks must have a line, and both lines hold the same values. The two rows are put end
    // to end, so fourteen values are expected; if one block were left without its line, seven
    // would remain.
    QTest::newRow("block line for every block of its pattern")
        << value_of([](qv_model &m) {
               const tablemodel *table = m.getPopulation()->Grow()->wtlen_timevary;
               return named(table, QStringLiteral("Wtlen_1_Fem_BLK2add_1980"))
                   + named(table, QStringLiteral("Wtlen_1_Fem_BLK2add_2000"));
           })
        << t("-1 1 0.01 0 0.1 -1 6 -1 1 0.01 0 0.1 -1 6");
    // Two short lines of seven values, the standard error and the autocorrelation, and then the
    // phase of the deviations, 4. The phase is one value held by the growth object, not a column
    // of the lines.
    QTest::newRow("MG dev lines")
        << value_of([](qv_model &m) {
               const tablemodel *table = pattern(m, 0)->cv_timevary;
               return named(table, QStringLiteral("CV_young_Fem_GP_1_dev_se"))
                   + named(table, QStringLiteral("CV_young_Fem_GP_1_dev_autocorr"))
                   + QStringList{QString::number(m.getPopulation()->Grow()->getMGparmDevPhase())};
           })
        << t("0.01 1 0.2 0.2 0.5 -1 -5 -1 1 0 0 0.5 -1 -6 4");
    // In the golden file this line reads -2 2 0.4 0 -1 99 -3. The swap of columns five and six
    // gives 99 -1 here, so the short lines are swapped as the long ones are.
    QTest::newRow("seasonal lines")
        << value_of([](qv_model &m) {
               return m.getPopulation()->getSeasParam(3);
           })
        << t("-2 2 0.4 0 99 -1 -3");
    // Steepness is found by name, since the rows of this table follow the spawner-recruitment
    // function. The third parameter stands at row 2 of eight. SR_regime must be there too, with a
    // negative phase so that it is not estimated.
    QTest::newRow("SR lines by name, the 3.30 regime line fixed")
        << value_of([](qv_model &m) {
               const tablemodel *sr = m.getPopulation()->SR()->sr_params;
               return first(named(sr, QStringLiteral("SR_BH_steep")), 7)
                   + QStringList{sr->getRowHeader(2), QString::number(sr->rowCount())}
                   + first(named(sr, QStringLiteral("SR_regime")), 7);
           })
        << t("0.2 1 0.7 0.7 0.16 1 4 SR_3rd_PARM 8 -2 2 0 0 99 -1 -2");
    // The recruitment years of the control file go to the forecast object, not to the
    // spawner-recruitment one. 1971 is the file's first year of the main deviations and has to
    // arrive as entry 6 of the benchmark years.
    QTest::newRow("recruitment years to the forecast")
        << value_of([](qv_model &m) {
               const qv_forecast *f = m.getForecast();
               return QStringList{QString::number(f->get_benchmark_year(6)),
                                  QString::number(f->get_forecast_year(5))};
           })
        << t("1971 2001");
    // The second cycle line, which the golden file holds as -1 1 -0.1 0 -1 0.5 -3, is followed by
    // the second specified deviation, a year and its value.
    QTest::newRow("cycles and specified deviations")
        << value_of([](qv_model &m) {
               const spawn_recruit *sr = m.getPopulation()->SR();
               return first(row(sr->cycle_params, 1), 7) + sr->rec_devs->getObservation(1);
           })
        << t("-1 1 -0.1 0 0.5 -1 -3 1980 -0.25");
    // Starts with the number of rows, so that a line dropped because its INIT is 0 would be seen
    // even if Fleet2 itself were found.
    QTest::newRow("one initial-F line per fishery, also with INIT 0")
        << value_of([](qv_model &m) {
               const tablemodel *f = m.getPopulation()->M()->init_f;
               return QStringList{QString::number(f->rowCount())} + named(f, QStringLiteral("Fleet2"));
           })
        << t("2 0 1 0 0.01 99 0 -1");
    QTest::newRow("detailed F rows")
        << value_of([](qv_model &m) { return row(m.getPopulation()->M()->detailed_f, 1); })
        << t("2 1990 2 0.1 0.05 -2");
    // The file's setup for this fleet is 1 0 1 2: power, no environment link, extra sd, and type 2
    // for a parameter. The model makes this link type 3, extra sd 1 and float 0, hence 3 0 1 0 0.
    // Three lines then follow, each found by the row that q_ratio reports for it.
    QTest::newRow("Q power, extra sd, parameter")
        << value_of([](qv_model &m) {
               const q_ratio *q = m.getFleet(2)->Q();
               return row(q->getSetupModel(), 0) + first(q->getParameter(q->getPowerParamRow()), 7)
                   + first(q->getParameter(q->getExtraSdParamRow()), 7)
                   + q->getParameter(q->getBaseParamRow());
           })
        << t("3 0 1 0 0 -3 3 0.5 0 1 -1 4 0 0.5 0.05 0.1 0.2 0 4 "
             "-7 5 0.515 0 1 -1 1 0 0 0 0 0 0 0");
    // The setup 0 1 0 -3 becomes 2 3 0 0 1: a negative type is a mirror of the fleet with that
    // number. The base line is compared as text, so -15.0 must keep its decimal. The environment
    // line -2 2 0.1 0 -1 1 5 moves to the time-varying table with its prior columns swapped.
    QTest::newRow("Q mirror with an environmental link")
        << value_of([](qv_model &m) {
               const q_ratio *q = m.getFleet(3)->Q();
               return row(q->getSetupModel(), 0) + q->getParameter(q->getBaseParamRow())
                   + named(q->getTimeVaryModel(), QStringLiteral("LnQ_base_ENV_add"));
           })
        << t("2 3 0 0 1 -15.0 15.0 0.0 0.0 1.0 -1.0 -1 1 0 0 0 0 0 0 -2 2 0.1 0 1 -1 5");
    // The four counts come first because the reader takes these groups of lines one after another:
    // a wrong count in one group would shift the lines of those behind it.
    QTest::newRow("retention, discard mortality and male lines")
        << value_of([](qv_model &m) {
               const selectivity *s = m.getFleet(0)->getSizeSelectivity();
               return QStringList{QString::number(s->getNumParameters()),
                                  QString::number(s->getNumRetainParameters()),
                                  QString::number(s->getNumDiscMortParameters()),
                                  QString::number(s->getNumMaleParameters())}
                   + first(s->getRetainParameterModel()->getRowData(2), 3)
                   + first(s->getDiscMortParameterModel()->getRowData(2), 3)
                   + first(s->getMaleParameterModel()->getRowData(3), 2);
           })
        << t("6 4 4 4 0.001 1 1 0.001 1 0.5 -20 20");
    // The number of lines of this pattern depends on the special value. The file's setup is 27 0 0
    // 3, and the special value 3 goes with nine lines. Were the pattern set while the special
    // value was still the old one, row 8 might not exist.
    QTest::newRow("special value before its pattern")
        << value_of([](qv_model &m) {
               const selectivity *s = m.getFleet(2)->getSizeSelectivity();
               return QStringList{QString::number(s->getNumParameters())}
                   + first(s->getParameterModel()->getRowData(8), 3);
           })
        << t("9 -1 1 0");
    // One line from each of three fleets, for an environment link, a block and a deviation. The
    // fleet's number stands in brackets in the name, so these names change when a fleet moves to
    // another place in the list.
    QTest::newRow("selectivity short lines by their 3.30 names")
        << value_of([](qv_model &m) {
               return named(m.getFleet(0)->getSizeSelectivity()->getTimeVaryParameterModel(),
                            QStringLiteral("SizeSel_P1_FISHERY1(1)_ENV_add"))
                   + named(m.getFleet(1)->getSizeSelectivity()->getTimeVaryParameterModel(),
                           QStringLiteral("SizeSel_P2_FISHERY2(2)_BLK1add_1990"))
                   + named(m.getFleet(2)->getSizeSelectivity()->getTimeVaryParameterModel(),
                           QStringLiteral("SizeSel_P1_SURVEY1(3)_dev_autocorr"));
           })
        << t("-2 2 0.3 0 99 -1 4 -2 2 0.5 0 99 -1 5 0 0.99 0 0.2 0.2 0 -5");
    QTest::newRow("the two values after the selectivity devs")
        << value_of([](qv_model &m) {
               return QStringList{QString::number(m.getCustomEnviroLink()),
                                  QString::number(m.getCustomBlockSetup()),
                                  QString::number(m.getCustomSelParmDevPhase()),
                                  QString::number(m.getCustomSelParmDevAdjust())};
           })
        << t("1 0 5 1");
    QTest::newRow("tag loss line value by value")
        << value_of([](qv_model &m) {
               return m.getTagLossParameter()->toText().split(QLatin1Char(' '),
                                                              Qt::SkipEmptyParts);
           })
        << t("-10 10 -5 -5 0.001 1 -4 0 0 0 0 0 0 0");
    // QString::number() prints six significant digits, so a value held in single precision still
    // compares as 0.1 and not as 0.100000001.
    QTest::newRow("variance flag as read and its rows")
        << value_of([](qv_model &m) {
               return QStringList{QString::number(m.getInputValueVariance()),
                                  QString::number(double(m.getFleet(3)->getAddToSurveyCV())),
                                  QString::number(double(m.getFleet(1)->getMultByAgeCompN()))};
           })
        << t("1 0.1 0.25");
    QTest::newRow("lambdas by fleet")
        << value_of([](qv_model &m) {
               return row(m.getFleet(2)->getLambdaModel(), 0)
                   + row(m.getFleet(1)->getLambdaModel(), 0);
           })
        << t("1 1 2 1 9 1 0 1");
    QTest::newRow("sd reporting")
        << value_of([](qv_model &m) {
               return QStringList{QString::number(m.getAddSdReprtActive())}
                   + first(m.getAddSdReprtGrwth(), 2);
           })
        << t("1 5 10");
}

void tst_control_file_324::richValuesInModelForm()
{
    QFETCH(value_of, value);
    QFETCH(QStringList, expected);
    // The file is read anew for each data row, so a value function may call anything on the model
    // without disturbing the next row.
    rich_read source;
    QVERIFY(source.ok);
    QCOMPARE(value(source.model), expected);
}

// A season of the 3.24 designs is the first month of that season in the
// model, and back.
void tst_control_file_324::settlementSeasonAsMonth()
{
    rich_read source;
    QVERIFY(source.ok);
    const spawn_recruit *sr = source.model.getPopulation()->SR();
    QCOMPARE(sr->getNumAssignments(), 3);
    // Growth pattern 2, month 7, area 1 and a trailing 0. The file gives season 2 for this design,
    // and month 7 is where that season starts.
    QCOMPARE(sr->getAssignment(1), qvtest::texts("2 7 1 0"));
    QVERIFY(sr->getDoInteraction());
    QTemporaryDir dir;
    const QByteArray written = source.io.write(source.model, dir.filePath(QStringLiteral("a.ctl")));
    // On the way out month 7 must become season 2 again. The text is compared as a whole line, so
    // its leading blank counts and no fourth value may follow.
    QVERIFY(fileLines(dir.filePath(QStringLiteral("a.ctl"))).contains(QStringLiteral(" 2 2 1")));
}

// The sections' texts of the spawner-recruitment and fishing-mortality
// writers: the lines the reader takes back, and no line without values.
void tst_control_file_324::sectionTexts()
{
    spawn_recruit sr;
    sr.sr_function = 3;
    sr.advanced_opts = true;
    sr.rec_cycles = 0;
    QStringList lines = sr.writeSpawnRecruit().split(QLatin1Char('\n'));
    // The sum follows the sections of the text, so that a failure can be traced: 3 opening lines,
    // 6 parameter lines for function 3, 13 lines of advanced options, and so on to 35. The count
    // includes the last entry of the split.
    QCOMPARE(lines.count(), 3 + 6 + 2 + 5 + 13 + 1 + 1 + 1 + 2 + 1);
    QCOMPARE(lines.at(3), QStringLiteral(" -2 2 0 0 -1 99 -2 # SR_LN(R0)"));
    // The last entry is "#" and not an empty string, so the text ends without a line feed.
    QCOMPARE(lines.last(), QStringLiteral("#"));

    sr.sr_function = 7;
    sr.advanced_opts = false;
    sr.rec_cycles = 2;
    lines = sr.writeSpawnRecruit().split(QLatin1Char('\n'));
    // Three opening lines come first, so index 5 is the third parameter line. Function 7 has one
    // such line more than function 3, which is why the sum below has 7 where the one above has 6.
    QCOMPARE(lines.at(5), QStringLiteral(" -2 2 0 0 -1 99 -2 # SR_3rd_PARM"));
    // Without the advanced options no cycle line: the placeholder.
    QCOMPARE(lines.count(), 3 + 7 + 2 + 5 + 1 + 1 + 2 + 1);
    QVERIFY(lines.contains(QStringLiteral("#_placeholder for full parameter lines for recruitment cycles")));

    qv_mortality mort;
    mort.setMethod(3);
    mort.setNumTuningIters(4);
    // Only the second fishery gets a line here, and its name is what the writer finds it by. The
    // first is left out on purpose, to see what is written for a fishery without a line.
    mort.init_f->setRowData(0, qvtest::texts("0 1 0.1 0 99 0.5 1"));
    mort.init_f->setRowHeader(0, QStringLiteral("Fleet2"));
    lines = mort.writeFishingMort({1, 2}).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("4 # N iterations for tuning Fin hybrid method "
                                          "(recommend 3 to 7)")));
    QVERIFY(lines.contains(QStringLiteral("#_initial_F_params; count = 2")));
    // Fishery 1 has no row in the table and still gets a line, with default values and a negative
    // phase, so the count stays at 2. Fishery 2 is stored with 99 0.5 in columns five and six and
    // goes out with 0.5 99, the order of this layout.
    QCOMPARE(lines.at(lines.count() - 3), QStringLiteral(" 0 1 0 0 0 99 -1 # InitF_1 "));
    QCOMPARE(lines.at(lines.count() - 2), QStringLiteral(" 0 1 0.1 0 0.5 99 1 # InitF_2 "));
}

namespace {

// Changes to the rich golden file (whole lines replaced, "\n" making more
// lines of one) and what the reader makes of them.
struct reader_case
{
    const char *name;
    QStringList edits;      // line, replacement, line, replacement, ...
    // Takes the model without const because one case writes it again through written_lambda().
    value_of value;
    const char *expected;
    const char *message;    // a text the messages hold, or null for none
};

QString count_of(int n)
{
    return QString::number(n);
}

// The values of the k-th lambda line the writer writes for the model.
QStringList written_lambda(qv_model &model, int k)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.ctl"));
    // A new file object has no kept comments from the file that was read, so the section can be
    // found by the writer's own heading.
    control_io io;
    if (io.write(model, path).isEmpty())
        return QStringList();
    const QStringList lines = fileLines(path);
    // The heading must match the writer's text to the letter, two blanks between the words
    // included. If it is not found, the empty result makes the case fail.
    const int header = lines.indexOf(QStringLiteral("#like_comp fleet/survey  phase  value  sizefreq_method"));
    if (header < 0)
        return QStringList();
    // Up to the next comment, an empty line after each.
    QStringList lambdas;
    // The section ends at the first line with a comment sign in it. Empty lines are passed over,
    // so k counts lines with values, starting from 0.
    for (const QString &line : lines.mid(header + 1)) {
        if (line.contains(QLatin1Char('#')))
            break;
        if (!line.trimmed().isEmpty())
            lambdas.append(line);
    }
    return qvtest::texts(lambdas.value(k));
}

const QList<reader_case> &reader_cases()
{
    // Built once, at the first call, and shared by the data slot and the test through an index.
    // The edits name whole lines of the golden file, blanks and comments included, so they must be
    // renewed when the writer's text changes. A line replaced by an empty text stays in the file
    // as a blank line, which the reader passes over.
    static const QList<reader_case> cases = {
        {"morph count 2 gives 3",
         {"3 #_N_Morphs_Within_Growth_Pattern", "2"},
         [](qv_model &m) { return QStringList{count_of(m.getPopulation()->Grow()->getNumMorphs())}; },
         "3", nullptr},
        // As the model's setter rounds it: 4 asks for more than 3.
        {"morph count 4 gives 5 and reads five shares",
         {"3 #_N_Morphs_Within_Growth_Pattern", "4",
          "0.2 0.6 0.2 #vector_Morphdist_(-1_in_first_val_gives_normal_approx)",
          "0.1 0.2 0.4 0.2 0.1"},
         [](qv_model &m) {
             // Entry 4 is the last of the five shares. It is 0.1 only if the reader takes as many
             // shares as the rounded count asks for, not the 4 that stands in the file.
             const qv_growth *g = m.getPopulation()->Grow();
             return QStringList{count_of(g->getNumMorphs()), real_text(double(g->getMorphDist(4)))};
         },
         "5 0.1", nullptr},
        {"morph count 0 gives 1 and reads no distribution",
         {"3 #_N_Morphs_Within_Growth_Pattern", "0",
          "0.7 #_Morph_between/within_stdev_ratio (no read if N_morphs=1)", "",
          "0.2 0.6 0.2 #vector_Morphdist_(-1_in_first_val_gives_normal_approx)", ""},
         [](qv_model &m) { return QStringList{count_of(m.getPopulation()->Grow()->getNumMorphs())}; },
         "1", nullptr},
        {"distribution from -1.5 keeps the default",
         {"0.2 0.6 0.2 #vector_Morphdist_(-1_in_first_val_gives_normal_approx)", "-1.5"},
         [](qv_model &m) {
             // The golden file has 0.6 as its middle share, so 0.7 shows that the default
             // distribution was kept and not that of the file.
             return QStringList{real_text(double(m.getPopulation()->Grow()->getMorphDist(1)))};
         },
         "0.7", nullptr},
        {"hermaphroditism season cut toward zero",
         {"-1 #_hermaphroditism Season:  -1 trans at end of each seas; or specific seas", "2.6"},
         [](qv_model &m) { return QStringList{count_of(m.getPopulation()->Fec()->getHermaphSeason())}; },
         "2", nullptr},
        {"seasonal flag 2 is off",
         {" 1 0 0 0 0 0 0 0 1 0 #_FemWtLn1,FemWtLn2,Mat1,Mat2,Fec1,Fec2,MaleWtLn1,MaleWtLn2,L1,K",
          " 1 0 0 0 0 0 0 0 2 0", " -2 2 0.3 0 -1 99 -3 # MG-environ param 2", "",
          " -2 2 0.4 0 -1 99 -3 # MG-environ param 3", ""},
         [](qv_model &m) {
             // The golden flags are on at the first and ninth place and have four lines in all.
             // With 2 in the ninth place the two lines for L1 are not expected any more, so the
             // edit blanks them and two remain. If 2 counted as on, the reader would take the
             // lines that follow as seasonal ones.
             return QStringList{count_of(m.getPopulation()->getNumSeasParams()),
                                count_of(m.getPopulation()->getL1())};
         },
         "2 0", nullptr},
        {"advanced token 1.0 counts as on", {"1 # (0/1) to read 13 advanced options", "1.0"},
         [](qv_model &m) { return QStringList{count_of(m.getPopulation()->SR()->num_rec_devs)}; },
         "2", nullptr},
        {"random deviations of Q read in step",
         {"      0      1      0      -3 # 4 SURVEY2", "0 1 0 3",
          "#_Cond 0 #_If q has random component, then 0=read one parm for each fleet with random q; "
          "1=read a parm for each year of index",
          "0",
          "  -7   5   0.515   0   -1   1   1  # Q_base_3_SURVEY1",
          "  -7    5    0.515    0    -1    1    1  # Q_base_3_SURVEY1\n"
          " -5 5 0.2 0 -1 1 2 # Q_base_4_SURVEY2\n -1 1 0 0 -1 1 -3 # random"},
         [](qv_model &m) {
             // The setup is changed to type 3 with its environment flag still 1. The base line -5
             // 5 0.2 0 -1 1 2 is kept with its prior columns swapped, and the eighth value, 1,
             // comes from that flag. The line of the random part has no place in the model, so it
             // is read past and the message names it.
             const q_ratio *q = m.getFleet(3)->Q();
             return row(q->getSetupModel(), 0) + first(q->getParameter(0), 8);
         },
         "1 0 0 0 0 -5 5 0.2 0 1 -1 2 1", "random deviations of Q"},
        {"Q with power and no type reads its power line",
         {"      1      0      1      2 # 3 SURVEY1", "1 0 0 0",
          "  -7   5   0.515   0   -1   1   1  # Q_base_3_SURVEY1", "",
          "  0   0.5   0.05   0.1   0   0.2   4  # Q_extraSD_3_SURVEY1", ""},
         [](qv_model &m) {
             // The setup 1 0 0 0 asks for power alone, so the base and extra sd lines of this
             // fleet are blanked. Type 0 shows as float 1 at the end of the model's setup, and the
             // power line must still be read.
             const q_ratio *q = m.getFleet(2)->Q();
             return row(q->getSetupModel(), 0) + first(q->getParameter(q->getPowerParamRow()), 3);
         },
         "3 0 0 0 1 -3 3 0.5", nullptr},
        // The selectivity types after the Q lines read in step.
        {"Q type 1 with power reads its power and base lines",
         {"      0      1      0      -3 # 4 SURVEY2", "1 0 0 1",
          "  -2   2   0.1   0   -1   1   5  # Q_env_var_4_SURVEY2", "",
          "  -3   3   0.5   0   -1   1   4  # Q_den_dep_3_SURVEY1",
          "  -3   3   0.5   0   -1   1   4  # Q_den_dep_3_SURVEY1\n"
          " -2 2 0.7 0 -1 1 3 # Q_den_dep_4_SURVEY2",
          "  -7   5   0.515   0   -1   1   1  # Q_base_3_SURVEY1",
          "  -7   5   0.515   0   -1   1   1  # Q_base_3_SURVEY1\n"
          " -4 4 0.3 0 -1 1 2 # Q_base_4_SURVEY2"},
         [](qv_model &m) {
             // The file groups these lines by kind and, within a kind, by fleet, so the lines of
             // SURVEY2 are put right behind those of SURVEY1. The setup 1 0 0 1 gives 3 0 0 1 1.
             // The last two values are the first selectivity setup, 24 and 2; they come out right
             // only if the Q reader took neither a line too many nor one too few.
             const q_ratio *q = m.getFleet(3)->Q();
             const selectivity *s = m.getFleet(0)->getSizeSelectivity();
             return row(q->getSetupModel(), 0) + first(q->getParameter(q->getPowerParamRow()), 7)
                 + first(q->getParameter(q->getBaseParamRow()), 8)
                 + QStringList{count_of(s->getPattern()), count_of(s->getDiscard())};
         },
         "3 0 0 1 1 -2 2 0.7 0 1 -1 3 -4 4 0.3 0 1 -1 2 0 24 2", nullptr},
        {"Q type 5 with extra sd reads its extra sd and base lines",
         {"      0      1      0      -3 # 4 SURVEY2", "0 0 1 5",
          "  -2   2   0.1   0   -1   1   5  # Q_env_var_4_SURVEY2", "",
          "  0   0.5   0.05   0.1   0   0.2   4  # Q_extraSD_3_SURVEY1",
          "  0   0.5   0.05   0.1   0   0.2   4  # Q_extraSD_3_SURVEY1\n"
          " 0 0.5 0.07 0.1 0 0.3 3 # Q_extraSD_4_SURVEY2",
          "  -7   5   0.515   0   -1   1   1  # Q_base_3_SURVEY1",
          "  -7   5   0.515   0   -1   1   1  # Q_base_3_SURVEY1\n"
          " -6 6 0.4 0 -1 1 3 # Q_base_4_SURVEY2"},
         [](qv_model &m) {
             const q_ratio *q = m.getFleet(3)->Q();
             const selectivity *s = m.getFleet(0)->getSizeSelectivity();
             return row(q->getSetupModel(), 0)
                 + first(q->getParameter(q->getExtraSdParamRow()), 7)
                 + first(q->getParameter(q->getBaseParamRow()), 8)
                 + QStringList{count_of(s->getPattern()), count_of(s->getDiscard())};
         },
         "1 0 1 1 1 0 0.5 0.07 0.1 0.3 0 3 -6 6 0.4 0 1 -1 3 0 24 2", nullptr},
        {"lambda of fleet -2 on the second fleet, written so", {" 9 2 1 0 1", " 9 -2 1 0 1"},
         [](qv_model &m) {
             // The row goes to the second fleet as if the number were 2, but the sign is not lost:
             // the second lambda line that is written has -2 again.
             return QStringList{count_of(m.getFleet(1)->getLambdaModel()->rowCount())}
                 + written_lambda(m, 1);
         },
         "1 9 -2 1 0 1", nullptr},
        {"lambda of fleet 9 skipped", {" 9 2 1 0 1", " 9 9 1 0 1"},
         [](qv_model &m) { return QStringList{count_of(m.getFleet(1)->getLambdaModel()->rowCount())}; },
         "0", "names fleet 9"},
        {"a word for a count of recruitment cycles reads as 0",
         {" 2 #_period of cycles in recruitment (N parms read below)", "two",
          " -1 1 0.1 0 -1 0.5 -3 0 0 0 0 0 0 0 # ", "",
          " -1 1 -0.1 0 -1 0.5 -3 0 0 0 0 0 0 0 # ", ""},
         [](qv_model &m) {
             // Since the count reads as 0, the two cycle lines are blanked by the edit. The two
             // specified deviations come later in the file, so their count shows that the reader
             // went on at the right line.
             const spawn_recruit *sr = m.getPopulation()->SR();
             return QStringList{count_of(sr->rec_cycles), count_of(sr->cycle_params->rowCount()),
                                count_of(sr->rec_devs->getTable()->rowCount())};
         },
         "0 0 2", nullptr},
        {"a word for a number reads as 0", {"1.5 #_Growth_Age_for_L1", "one"},
         [](qv_model &m) { return QStringList{real_text(double(m.getPopulation()->Grow()->getAmin()))}; },
         "0", nullptr},
        {"end token 998", {"999", "998"}, [](qv_model &) { return QStringList(); }, "",
         "'998' does not match '999'"},
    };
    return cases;
}

} // namespace

void tst_control_file_324::readerCases_data()
{
    // The rows carry an index and not the case itself, so reader_case needs no metatype of its
    // own.
    QTest::addColumn<int>("index");
    for (int i = 0; i < reader_cases().count(); ++i)
        QTest::newRow(reader_cases().at(i).name) << i;
}

void tst_control_file_324::readerCases()
{
    QFETCH(int, index);
    const reader_case &c = reader_cases().at(index);
    QStringList lines = fileLines(richGolden());
    // The edits are taken in pairs, the line and what replaces it. A line that is not found ends
    // the test with its text, which is the sign of an edit that no longer fits the golden file.
    for (int e = 0; e + 1 < c.edits.size(); e += 2) {
        const int at = lines.indexOf(c.edits.at(e));
        QVERIFY2(at >= 0, qPrintable(c.edits.at(e)));
        // A replacement may hold several lines. It stays one entry of the list, and its inner line
        // feeds go into the file bare, without a CR.
        lines[at] = c.edits.at(e + 1);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.ctl"));
    QVERIFY(qvtest::writeAll(path, joined(lines).toUtf8()));

    message_recorder rec;
    qv_model model;
    model.reset();
    richShape(model);
    control_io io;
    io.read(model, path);
    // The value is taken before the messages are gathered, so a message from a case that writes
    // the model also counts.
    QCOMPARE(c.value(model), qvtest::texts(QLatin1String(c.expected)));
    const QString all = rec.texts().join(QLatin1Char('\n'));
    if (c.message == nullptr)
        QVERIFY2(rec.count() == 0, qPrintable(all));
    else
        QVERIFY2(all.contains(QLatin1String(c.message)), qPrintable(all));
}

// A file cut after any line stops at its end with one message, keeps what
// came before, and is written whole afterwards.
void tst_control_file_324::truncatedFileEndsWithOneMessage()
{
    const QStringList lines = fileLines(richGolden());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.ctl"));
    // Looks from the end for the end token, so a 999 that stands alone on an earlier line is not
    // taken for it.
    int last_value_line = lines.size() - 1;
    while (last_value_line > 0 && lines.at(last_value_line).trimmed() != QLatin1String("999"))
        --last_value_line;
    // From an empty file upwards, one line more each time. None of these cuts reaches the end
    // token, so the read has to fail for each of them.
    for (int keep = 0; keep < last_value_line; ++keep) {
        qvtest::writeAll(path, joined(lines.mid(0, keep)).toUtf8());
        message_recorder rec;
        qv_model model;
        model.reset();
        richShape(model);
        control_io io;
        QVERIFY(!io.read(model, path));
        // At least one message is needed, or the early end would have gone unnoticed. The upper
        // bound keeps a cut from giving a message for every value that was not read.
        QVERIFY2(rec.count() >= 1 && rec.count() <= 3,
                 qPrintable(QStringLiteral("%1 lines: %2").arg(keep).arg(rec.texts().join(QLatin1Char('\n')))));
        // The half-read model is written through the same file object. The counts read before the
        // cut may be ahead of the lines that belong to them, and the writer has to cope with that.
        QVERIFY(!io.write(model, dir.filePath(QStringLiteral("out.ctl"))).isEmpty());
    }
}

void tst_control_file_324::hostileCounts_data()
{
    // Each row replaces one line of the golden file. The message is a part of the text to look
    // for, long enough to show which count was refused.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("growth patterns") << "2 #_N_Growth_Patterns" << "1000000000"
                                     << "number of growth patterns";
    QTest::newRow("negative growth patterns") << "2 #_N_Growth_Patterns" << "-2"
                                              << "number of growth patterns";
    QTest::newRow("recruitment designs")
        << "3 # N recruitment designs (overrides N_GP*nseas*area parameter values)" << "99999999"
        << "number of recruitment designs";
    // The largest 32-bit integer: it can be held, but adding one to it would overflow, so it has
    // to be refused before it is used as a size.
    QTest::newRow("block patterns") << "2 #_N_block_Patterns" << "2147483647"
                                    << "number of block patterns";
    QTest::newRow("breakpoints") << "2 #_N_breakpoints " << "-1"
                                 << "natural-mortality breakpoints";
    QTest::newRow("cycles") << " 2 #_period of cycles in recruitment (N parms read below)"
                            << "1000000000" << "period of recruitment cycles";
    // A comparison with nan is false both ways, so a plain test for too small or too large would
    // let it through. The full message is expected here, with the token as it stands in the file
    // and the allowed range.
    QTest::newRow("cycles nan") << " 2 #_period of cycles in recruitment (N parms read below)"
                                << "nan"
                                << "The period of recruitment cycles nan is outside the range 0 "
                                   "to 1000.";
    // Codes the layouts do not name: the function's lines would be misread.
    const QString function = QStringLiteral(
        "7 #_SR_function: 2=Ricker; 3=std_B-H; 4=SCAA; 5=Hockey; 6=B-H_flattop; 7=survival_3Parm; "
        "8=Shepard_3Parm");
    QTest::newRow("SR function 1") << function << "1"
                                   << "The spawner-recruitment function 1 is outside the range 2 "
                                      "to 8.";
    QTest::newRow("SR function 9") << function << "9" << "spawner-recruitment function 9";
    QTest::newRow("SR function word") << function << "seven"
                                      << "spawner-recruitment function seven";
    QTest::newRow("specified devs") << " 2 #_read rec_devs" << "123456789"
                                    << "specified recruitment deviations";
    // Larger than a 32-bit integer can hold, so the token has to be judged before it is cut down
    // to one.
    QTest::newRow("detailed F") << "2 # N detailed inputs" << "99999999999"
                                << "detailed F inputs";
    // For this pattern the special value sets the number of lines, so it is a count like the
    // others although it stands in the selectivity setup.
    QTest::newRow("special of pattern 27") << " 27 0 0 3 # 3 SURVEY1" << "27 0 0 500000"
                                           << "special value";
    QTest::newRow("lambdas")
        << "3 # number of changes to make to default Lambdas (default value is 1.0)"
        << "40000000" << "lambda changes";
    // The sixth value of the line, the number of growth ages, goes from 2 to 2000000000. The
    // others stay as they are, so the message must be about that one.
    QTest::newRow("sd bins")
        << " 1 1 -1 3 1 2 -1 2001 2 # selex type, len/age, year, N selex bins, Growth pattern, "
           "N growth ages, NatAge_area(-1 for all), NatAge_yr, N Natages"
        << "1 1 -1 3 1 2000000000 -1 2001 2" << "growth sd ages";
    // Numbers the 3.30 readers could not hold stop the read as they stop theirs.
    QTest::newRow("recruitment lambda not finite")
        << " 1 #_lambda for forecast_recr_like occurring before endyr+1"
        << " nan #_lambda for forecast_recr_like occurring before endyr+1"
        << "The value nan is outside the range -3.40282e+38 to 3.40282e+38.";
    // 1e999 is too large for a double as well, so converting it first and checking the result for
    // an integer would see infinity. The message still shows the token as it was written.
    QTest::newRow("recruitment year beyond a whole number")
        << "1971 #_first_year_of_main_rec_devs; early devs can preceed this era" << "1e999"
        << "The value 1e999 is outside the range -2147483648 to 2147483647.";
}

void tst_control_file_324::hostileCounts()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QStringList lines = fileLines(richGolden());
    const int at = lines.indexOf(from);
    QVERIFY2(at >= 0, qPrintable(from));
    lines[at] = to;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.ctl"));
    QVERIFY(qvtest::writeAll(path, joined(lines).toUtf8()));
    message_recorder rec;
    qv_model model;
    model.reset();
    richShape(model);
    control_io io;
    QVERIFY(!io.read(model, path));
    // Exactly one message: after refusing the count the reader must stop, and not go on to misread
    // the lines that follow and report them too.
    QCOMPARE(rec.count(), 1);
    QVERIFY2(rec.texts().first().contains(message), qPrintable(rec.texts().first()));
}

using change = std::function<void(qv_model &)>;
// Needed for the column of edits, as for value_of above.
Q_DECLARE_METATYPE(change)

// Settings the rich file does not have, each changed in the rich model:
// written, read and written again, the same bytes, and the value back.
void tst_control_file_324::settingsRoundTrip_data()
{
    QTest::addColumn<change>("edit");
    QTest::addColumn<value_of>("value");
    QTest::addColumn<QStringList>("expected");
    auto t = qvtest::texts;

    QTest::newRow("age-specific natural mortality, a value per age")
        << change([](qv_model &m) {
               // With this type the values stand in a row per age and there are no natural
               // mortality parameter lines, which is why the expected count is 0.
               m.getPopulation()->Grow()->setNatMortType(3);
               for (int gp = 0; gp < 2; ++gp) {
                   for (int row = 0; row < 2; ++row) {
                       // The values differ by pattern, row and age, so that swapped rows are seen.
                       // Pattern 1, row 1 starts at 0.1 * 2 + 0 + 1 = 1.2 and goes on with 1.21
                       // and 1.22.
                       QStringList ages;
                       for (int a = 0; a < m.get_num_ages(); ++a)
                           ages << QString::number(0.1 * (gp + 1) + 0.01 * a + row);
                       pattern(m, gp)->age_natmort->setRowData(row, ages);
                   }
               }
           })
        << value_of([](qv_model &m) {
               return QStringList{QString::number(pattern(m, 0)->natmort_params->rowCount())}
                   + first(pattern(m, 1)->age_natmort->getRowData(1), 3);
           })
        << t("0 1.2 1.21 1.22");
    QTest::newRow("maturity vector per length bin")
        << change([](qv_model &m) {
               m.getPopulation()->Grow()->setMaturityOpt(6);
               QStringList bins;
               // One value for each of the 20 length bins. The last is 19 * 0.05 = 0.95, and
               // checking that one shows that the vector was read to its end.
               for (int b = 0; b < 20; ++b)
                   bins << QString::number(b * 0.05);
               m.getPopulation()->Grow()->maturity_vector->setRowData(0, bins);
           })
        << value_of([](qv_model &m) {
               const tablemodel *v = m.getPopulation()->Grow()->maturity_vector;
               return QStringList{QString::number(v->columnCount()), v->getRowData(0).value(19)};
           })
        << t("20 0.95");
    QTest::newRow("age-specific natural mortality with all its digits")
        << change([](qv_model &m) {
               m.getPopulation()->Grow()->setNatMortType(3);
               QStringList ages;
               for (int a = 0; a < m.get_num_ages(); ++a)
                   ages << QStringLiteral("0.2");
               // Seven digits: a writer using the usual six would give 0.123457. The bytes of two
               // writes would still agree then, so the value itself has to be compared.
               ages[1] = QStringLiteral("0.1234567");
               for (int gp = 0; gp < 2; ++gp) {
                   for (int row = 0; row < 2; ++row)
                       pattern(m, gp)->age_natmort->setRowData(row, ages);
               }
           })
        << value_of([](qv_model &m) { return first(pattern(m, 1)->age_natmort->getRowData(1), 3); })
        << t("0.2 0.1234567 0.2");
    QTest::newRow("maturity vector with all its digits")
        << change([](qv_model &m) {
               m.getPopulation()->Grow()->setMaturityOpt(6);
               QStringList bins;
               for (int b = 0; b < 20; ++b)
                   bins << QStringLiteral("0.5");
               // The same seven digits for the maturity vector, at index 3, the last of the four
               // values compared below.
               bins[3] = QStringLiteral("0.1234567");
               m.getPopulation()->Grow()->maturity_vector->setRowData(0, bins);
           })
        << value_of([](qv_model &m) {
               return first(m.getPopulation()->Grow()->maturity_vector->getRowData(0), 4);
           })
        << t("0.5 0.5 0.5 0.1234567");
    QTest::newRow("age-specific K, a growth line per age")
        << change([](qv_model &m) {
               // The growth model decides how many lines a pattern has, so it is set before the
               // age limits. The 26 rows and the name at row 12 show that the reader made the same
               // table, and the 6 shows that the upper age limit came through.
               m.getPopulation()->Grow()->setGrowthModel(3);
               m.getPopulation()->Grow()->k_age_min = 2;
               m.getPopulation()->Grow()->k_age_max = 6;
           })
        << value_of([](qv_model &m) {
               return QStringList{QString::number(pattern(m, 1)->growth_params->rowCount()),
                                  pattern(m, 1)->growth_params->getRowHeader(12),
                                  QString::number(double(m.getPopulation()->Grow()->k_age_max))};
           })
        << t("26 Dev_age_Fem_GP_2 6");
    QTest::newRow("no hermaphroditism, no interaction")
        << change([](qv_model &m) {
               m.getPopulation()->Fec()->setHermaphroditism(0);
               m.getPopulation()->SR()->setDoInteraction(false);
           })
        << value_of([](qv_model &m) {
               return QStringList{QString::number(m.getPopulation()->Fec()->getHermaphOption()),
                                  QString::number(m.getPopulation()->SR()->getDoInteraction())};
           })
        << t("0 0");
    QTest::newRow("pattern 6 lines by its special value")
        << change([](qv_model &m) {
               selectivity *s = m.getFleet(1)->getSizeSelectivity();
               // The pattern comes first here and the special value second, so the model must work
               // out its lines again when the special value changes. The reader has to arrive at
               // the same six lines for a special value of 4.
               s->setPattern(6);
               s->setSpecial(4);
           })
        << value_of([](qv_model &m) {
               return QStringList{QString::number(m.getFleet(1)->getSizeSelectivity()->getNumParameters())};
           })
        << t("6");
    QTest::newRow("F method 3, no detailed inputs")
        << change([](qv_model &m) {
               // The detailed inputs of the rich model are not removed by this edit. The count of
               // 0 in the model read back therefore shows that the writer leaves them out for
               // method 3.
               m.getPopulation()->M()->setMethod(3);
               m.getPopulation()->M()->setNumTuningIters(4);
           })
        << value_of([](qv_model &m) {
               const qv_mortality *f = m.getPopulation()->M();
               return QStringList{QString::number(f->getNumTuningIters()),
                                  QString::number(f->detailed_f->rowCount())};
           })
        << t("4 0");
    // The model holds no fewer than one platoon, so the lines the writer
    // leaves out for one are the lines the reader skips.
    QTest::newRow("no platoons held as one")
        << change([](qv_model &m) { m.getPopulation()->Grow()->setNumMorphs(0); })
        << value_of([](qv_model &m) {
               const qv_growth *g = m.getPopulation()->Grow();
               return QStringList{QString::number(g->getNumMorphs()),
                                  real_text(double(g->getMorphStdevRatio()))}
                   + g->getMorphDistRow();
           })
        << t("1 1 1");
    // Without them the layout holds no specified deviations.
    QTest::newRow("no advanced recruitment options")
        << change([](qv_model &m) { m.getPopulation()->SR()->advanced_opts = false; })
        << value_of([](qv_model &m) {
               // The rich model has two specified deviations, and the edit leaves them in place.
               // They are gone from the model read back because the file has no lines for them.
               const spawn_recruit *sr = m.getPopulation()->SR();
               return QStringList{QString::number(sr->advanced_opts),
                                  QString::number(sr->rec_devs->getTable()->rowCount())};
           })
        << t("0 0");
}

void tst_control_file_324::settingsRoundTrip()
{
    QFETCH(change, edit);
    QFETCH(value_of, value);
    QFETCH(QStringList, expected);
    rich_read source;
    QVERIFY(source.ok);
    // The edit is made after the rich file was read, so what is written is the rich model with
    // this one setting changed.
    edit(source.model);
    QTemporaryDir dir;
    const QByteArray written = source.io.write(source.model, dir.filePath(QStringLiteral("a.ctl")));

    message_recorder rec;
    qv_model again;
    again.reset();
    richShape(again);
    control_io second;
    QVERIFY(second.read(again, dir.filePath(QStringLiteral("a.ctl"))));
    QVERIFY2(rec.count() == 0, qPrintable(rec.texts().join(QLatin1Char('\n'))));
    // Comparing the bytes alone is not enough: a setting that the writer drops both times would
    // give two equal files.
    QCOMPARE(value(again), expected);
    const QByteArray rewritten = second.write(again, dir.filePath(QStringLiteral("b.ctl")));
    QVERIFY2(rewritten == written, qPrintable(qvtest::firstDifference(rewritten, written)));
}

// A model read in the 3.30 layout goes out in this one and comes back in
// the same form: Q setups, SR lines by name, the prior columns.
void tst_control_file_324::fromThe330Form()
{
    rich_read source;
    QVERIFY(source.ok);
    QTemporaryDir dir;
    qv_model &model = source.model;
    // As the 3.30 reader leaves them: SR lines in its layout.
    tablemodel *sr = model.getPopulation()->SR()->sr_params;
    // Emptied first, since the rows left by the 3.24 reader stand in another layout and would
    // remain behind the six new ones.
    sr->setRowCount(0);
    const QStringList names{QStringLiteral("SR_LN(R0)"), QStringLiteral("SR_BH_steep"),
                            QStringLiteral("SR_3rd_PARM"), QStringLiteral("SR_sigmaR"),
                            QStringLiteral("SR_regime"), QStringLiteral("SR_autocorr")};
    for (int r = 0; r < names.size(); ++r) {
        // Every %1 takes the number of the row, so the lines can be told apart: steepness, at r =
        // 1, is -2 2 0.2. If the writer picked a line by its place and not by its name, these
        // numbers would show it.
        sr->setRowData(r, qvtest::texts(QStringLiteral("-%1 %1 0.%1 0 0.5 6 -2 0 0 0 0 0 0 0").arg(r + 1)));
        sr->setRowHeader(r, names.at(r));
    }
    model.getFleet(2)->Q()->setSetup(qvtest::texts("4 4 1 1 0"));
    // Called after the setup was replaced directly on the Q object, so that the fleet can follow
    // the change before the model is written.
    model.getFleet(2)->qSetupChanged();
    control_io io;
    QVERIFY(!io.write(model, dir.filePath(QStringLiteral("out.ctl"))).isEmpty());

    message_recorder rec;
    qv_model back;
    back.reset();
    richShape(back);
    control_io in;
    QVERIFY(in.read(back, dir.filePath(QStringLiteral("out.ctl"))));
    const tablemodel *srBack = back.getPopulation()->SR()->sr_params;
    // The six lines above have no SR_envlink, yet one comes back below: the writer puts a fixed
    // line in its place. It is read with its prior columns swapped, so the expected line is
    // swapped in the same way.
    QCOMPARE(first(named(srBack, QStringLiteral("SR_BH_steep")), 7), qvtest::texts("-2 2 0.2 0 0.5 6 -2"));
    QCOMPARE(first(named(srBack, QStringLiteral("SR_envlink")), 7),
             priorColumnsSwapped(fixedShortLine324()));
    // A mirror with an offset goes out as a mirror.
    QCOMPARE(row(back.getFleet(2)->Q()->getSetupModel(), 0), qvtest::texts("2 4 1 0 1"));
    // The other mirror was not touched and must come back unchanged, although the setup of the
    // fleet it mirrors has changed.
    QCOMPARE(row(back.getFleet(3)->Q()->getSetupModel(), 0),
             row(model.getFleet(3)->Q()->getSetupModel(), 0));
}

// The rich model written in the 3.30 layout opens there without a message
// and holds the same tables.
void tst_control_file_324::intoThe330Layout()
{
    rich_read source;
    QVERIFY(source.ok);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("control.ctl"));
    qv_file out(path);
    QVERIFY(write_control_file_330(&out, &source.model) > 0);

    message_recorder rec;
    qv_model back;
    back.reset();
    richShape(back);
    qv_file in(path);
    QVERIFY(read_control_file_330(&in, &back));
    // Checked before the tables are compared, because a message from the 3.30 reader would explain
    // a difference further down.
    QVERIFY2(rec.count() == 0, qPrintable(rec.texts().join(QLatin1Char('\n'))));

    const qv_model &a = source.model;
    // QVERIFY2 returns from this lambda and not from the test, so after a difference the next
    // tables are still compared and the test is marked as failed. The row counts are checked
    // first, and then the first 14 columns, or fewer in a shorter table.
    auto same = [](const tablemodel *x, const tablemodel *y, const char *what) {
        QVERIFY2(x->rowCount() == y->rowCount(), what);
        for (int r = 0; r < x->rowCount(); ++r)
            QVERIFY2(x->getRowData(r).mid(0, 14) == y->getRowData(r).mid(0, 14),
                     qPrintable(QStringLiteral("%1 row %2").arg(QLatin1String(what)).arg(r)));
    };
    for (int gp = 0; gp < 2; ++gp) {
        same(pattern(source.model, gp)->natmort_params, pattern(back, gp)->natmort_params, "natM");
        same(pattern(source.model, gp)->growth_params, pattern(back, gp)->growth_params, "growth");
        same(pattern(source.model, gp)->cv_params, pattern(back, gp)->cv_params, "CV");
    }
    same(a.getPopulation()->Grow()->wtlen_params, back.getPopulation()->Grow()->wtlen_params, "wtlen");
    same(a.getPopulation()->Fec()->fecund_params, back.getPopulation()->Fec()->fecund_params, "fecundity");
    same(a.getPopulation()->Move()->move_params, back.getPopulation()->Move()->move_params, "move");
    same(a.getPopulation()->getSeasonalParams(), back.getPopulation()->getSeasonalParams(), "seasonal");
    same(a.getPopulation()->M()->detailed_f, back.getPopulation()->M()->detailed_f, "detailed F");
    same(a.getPopulation()->SR()->getAssignmentTable(), back.getPopulation()->SR()->getAssignmentTable(),
         "settlement");
    for (int f = 0; f < a.get_num_fleets(); ++f) {
        same(a.getFleet(f)->Q()->getSetupModel(), back.getFleet(f)->Q()->getSetupModel(), "Q setup");
        same(a.getFleet(f)->Q()->getParamModel(), back.getFleet(f)->Q()->getParamModel(), "Q lines");
        same(a.getFleet(f)->getSizeSelectivity()->getParameterModel(),
             back.getFleet(f)->getSizeSelectivity()->getParameterModel(), "size selectivity");
        same(a.getFleet(f)->getLambdaModel(), back.getFleet(f)->getLambdaModel(), "lambdas");
        // Every line of the fleet, the retention and discard-mortality lines with them.
        const QString before = controltest::fleetSettings(a.getFleet(f));
        const QString after = controltest::fleetSettings(back.getFleet(f));
        QVERIFY2(before == after, qPrintable(before + QStringLiteral("---\n") + after));
    }
    const QString env = QStringLiteral("NatM_p_1_Fem_GP_1_ENV_add");
    QCOMPARE(named(pattern(back, 0)->natmort_timevary, env), named(pattern(source.model, 0)->natmort_timevary, env));
    const QString block = QStringLiteral("SizeSel_P2_FISHERY2(2)_BLK1add_1990");
    QCOMPARE(named(back.getFleet(1)->getSizeSelectivity()->getTimeVaryParameterModel(), block),
             named(source.model.getFleet(1)->getSizeSelectivity()->getTimeVaryParameterModel(), block));
}

namespace {

// A fleet's control settings with every fleet it names by position (a Q
// mirror, set to the fleet's name; the line names) named otherwise, so that
// two models whose lists differ in order compare fleet by fleet.
QString settingsOf(qv_model &model, const QString &name)
{
    // Takes the fleet's number out of line names, so that SizeSel_P1_FISHERY1(1)_ENV_add reads
    // ..._FISHERY1(n)_ENV_add wherever the fleet stands.
    static const QRegularExpression positions(QStringLiteral("\\(\\d+\\)"));
    Fleet *fleet = nullptr;
    for (int i = 0; i < model.get_num_fleets() && fleet == nullptr; ++i) {
        if (model.getFleet(i)->getName() == name)
            fleet = model.getFleet(i);
    }
    if (fleet == nullptr)
        return QStringLiteral("no fleet ") + name;
    QStringList setup = fleet->Q()->getSetupModel()->getRowData(0);
    // Link type 2 is a mirror, and its second value is a fleet number counted from 1. The setup 2
    // 3 0 0 1 therefore becomes 2 SURVEY1 0 0 1, by way of getFleet(2).
    if (fleet->getQSetupRead() && setup.value(0) == QLatin1String("2")) {
        setup[1] = model.getFleet(setup.at(1).toInt() - 1)->getName();
        // This changes the model: the setup now holds a name where a number was. Call the function
        // once per fleet and model, and do not write the model afterwards.
        fleet->Q()->getSetupModel()->setRowData(0, setup);
    }
    return controltest::fleetSettings(fleet).replace(positions, QStringLiteral("(n)"));
}

// The initial-F line of a fleet, found by its name.
QStringList initialF(const qv_model &model, const QString &name)
{
    for (int i = 0; i < model.get_num_fleets(); ++i) {
        // The initial-F lines are named by the fleet's position, counted from 1, and that differs
        // between the two models. Going from the fleet's name to its position finds the right line
        // in both.
        if (model.getFleet(i)->getName() == name)
            return named(model.getPopulation()->M()->init_f, qv_mortality::initFLineName(i + 1));
    }
    return QStringList();
}

QString sdFleet(const qv_model &model)
{
    // The first value of the setup is a fleet number counted from 1. A number that names no fleet,
    // 0 for an empty setup among them, is given back as text, so that two such models can still be
    // compared.
    const int position = model.getAddSdReprtSetup().value(0).toInt();
    return position >= 1 && position <= model.get_num_fleets()
        ? model.getFleet(position - 1)->getName() : QString::number(position);
}

} // namespace

// The control file follows the data file's fleets: a survey listed first
// goes after the fisheries, a bycatch fleet is a fishery with its initial
// F. Written with the data file and read back, every fleet keeps its own
// settings, and every reference to a fleet names the same fleet.
void tst_control_file_324::fleetsInTheDataFileOrder()
{
    rich_read source;
    QVERIFY(source.ok);
    qv_model &model = source.model;
    // The first fleet becomes a survey and the last a bycatch fleet, so that fisheries and surveys
    // are mixed in the list. The numbers are assigned again afterwards, since they depend on the
    // types.
    model.getFleet(0)->setTypeInt(Fleet::Survey);
    model.getFleet(3)->setTypeInt(Fleet::Bycatch);
    model.assignFleetNumbers();
    tablemodel *initF = model.getPopulation()->M()->init_f;
    // Appended behind the rows already there. SURVEY2, the fourth fleet, now counts as a fishery,
    // and its own values let the test see whether they stay with it.
    control_file::store_row(initF, initF->rowCount(), qvtest::texts("0 2 0.3 0 99 0.2 2"),
                            qv_mortality::initFLineName(4));

    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data.dat"));
    // The data file is written as well, because it sets the order of the fleets that the control
    // file has to follow.
    legacytest::written(write_data_file_324, data, model);
    QVERIFY(!source.io.write(model, dir.filePath(QStringLiteral("control.ctl"))).isEmpty());

    message_recorder rec;
    qv_model back;
    back.reset();
    // The model to be read into gets its shape from the data file and not from richShape(), so the
    // fleets already stand in their new order when the control file is read.
    QVERIFY(legacytest::readData(data, back));
    // Bycatch counts as a fishery, so FISHERY2 and SURVEY2 come first, although they were the
    // second and the fourth fleet.
    QCOMPARE(back.getFleet(0)->getName(), QStringLiteral("FISHERY2"));
    QCOMPARE(back.getFleet(1)->getName(), QStringLiteral("SURVEY2"));
    control_io io;
    QVERIFY(io.read(back, dir.filePath(QStringLiteral("control.ctl"))));
    QVERIFY2(rec.count() == 0, qPrintable(rec.texts().join(QLatin1Char('\n'))));

    for (const char *name : {"FISHERY1", "FISHERY2", "SURVEY1", "SURVEY2"}) {
        const QString fleet = QLatin1String(name);
        // One call per fleet and model, as settingsOf() puts names into the mirror setups.
        const QString before = settingsOf(model, fleet);
        const QString after = settingsOf(back, fleet);
        QVERIFY2(before == after, qPrintable(fleet + QLatin1Char('\n') + before + QStringLiteral("---\n") + after));
    }
    for (const char *name : {"FISHERY2", "SURVEY2"})
        QCOMPARE(initialF(back, QLatin1String(name)), initialF(model, QLatin1String(name)));
    // One line for each of the two fisheries. FISHERY1 is a survey now, so no line comes back for
    // it.
    QCOMPARE(back.getPopulation()->M()->init_f->rowCount(), 2);
    QCOMPARE(sdFleet(back), sdFleet(model));
}

// Supplies main(). The .moc file has to be included at the end of this source, because the class
// with Q_OBJECT is declared here and not in a header.
QTEST_MAIN(tst_control_file_324)
#include "tst_control_file_324.moc"
