// The converter from the 3.24 layout, run as a program: a model directory
// into a new one, and the "-nohess" mode the editor's conversion runs in
// the model's own directory. The converted model opens in the 3.30 readers
// without a message and holds the 3.24 model's values wherever both
// layouts hold them.

#include "control_file.h"
#include "control_file_324.h"
#include "control_test_support.h"
#include "data_file.h"
#include "file_widget.h"
#include "forecast_file.h"
#include "message_presenter.h"
#include "model_conversion_324.h"
#include "model_host.h"
#include "save_set.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// Tests that change a model do so on a copy from copyRich(); this directory itself is only read or
// given to the converter as a source, which must leave it as it is.
QString richModel()
{
    return qvtest::fixture(QStringLiteral("legacy/models/rich"));
}

// What one run of the converter leaves for the tests: its status and its two output channels, kept
// apart because messages about the model are looked for in out and complaints about the arguments
// in err.
struct run_result
{
    // Stays -1 when the program did not start, did not end in time or crashed. The tests expect 0,
    // 1 or 2, so -1 never passes for a result.
    int exit = -1;
    QString out;
    QString err;
};

// Runs the converter as a child process and waits for it. Without a directory the child inherits
// the test's own working directory, which does for calls that name their directories; the
// "-nohess" calls pass dir, since that mode works on the current directory.
run_result convert(const QStringList &arguments, const QString &dir = QString())
{
    QProcess process;
    if (!dir.isEmpty())
        process.setWorkingDirectory(dir);
    // QV_CONVERT is a macro that must expand to a string literal, as QStringLiteral takes nothing
    // else.
    process.start(QStringLiteral(QV_CONVERT), arguments);
    run_result result;
    // False both for a program that could not be started and for one still running after 60
    // seconds. The default result goes back, and the destructor of QProcess kills a child that
    // still runs.
    if (!process.waitForFinished(60000))
        return result;
    // The exit code means something only after a normal exit, so a crash is turned into -1 and
    // cannot be taken for status 0 or 1.
    result.exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The model as the 3.24 readers leave it.
void read324(qv_model &model, const QString &dir)
{
    // The three files fill one model, which is emptied first so that nothing of an earlier read is
    // compared. A QVERIFY that fails here leaves only this helper: the test is marked as failed,
    // but its caller goes on with the model as far as it was read.
    const QDir d(dir);
    model.reset();
    QVERIFY(legacytest::readData(d.filePath(QStringLiteral("data.dat")), model));
    QVERIFY(legacytest::readForecast(d.filePath(QStringLiteral("forecast.qv")), model));
    qv_file control(d.filePath(QStringLiteral("control.ctl")));
    QVERIFY(read_control_file_324(&control, &model));
}

// The model as the 3.30 readers leave it, with no message.
void read330(qv_model &model, const QString &dir, const QString &data, const QString &forecast,
             const QString &control)
{
    // The recorder has to stand before the first read, because the check at the end covers the
    // messages of all three readers together.
    message_recorder rec;
    const QDir d(dir);
    model.reset();
    qv_file dataFile(d.filePath(data));
    QVERIFY(read_data_file_330(&dataFile, &model));
    qv_file forecastFile(d.filePath(forecast));
    QVERIFY(read_forecast_file_330(&forecastFile, &model));
    qv_file controlFile(d.filePath(control));
    // The control file comes last, after data and forecast, in the same order as in read324(), so
    // that both models are built up the same way before they are compared.
    QVERIFY(read_control_file_330(&controlFile, &model));
    QVERIFY2(rec.count() == 0, qPrintable(rec.texts().join(QLatin1Char('\n'))));
}

// The first line that differs, for a readable failure.
QString firstDifference(const QString &a, const QString &b)
{
    const QStringList x = a.split(QLatin1Char('\n'));
    const QStringList y = b.split(QLatin1Char('\n'));
    // The loop runs to the longer list, and value() gives an empty string past the end of the
    // shorter one. Extra lines are therefore reported against an empty one, while texts that
    // differ only in empty lines at the end give an empty result.
    for (int i = 0; i < qMax(x.size(), y.size()); ++i) {
        // The two texts go in through one call of arg(), which fills both places in a single pass.
        // With two calls, a "%3" inside the first text would be taken for a place to fill;
        // parameter names such as Mat50%_Fem do hold percent signs.
        if (x.value(i) != y.value(i))
            return QStringLiteral("line %1:\n[%2]\n[%3]").arg(i + 1).arg(x.value(i), y.value(i));
    }
    return QString();
}

// Taken before and after a run, the two maps are compared whole to show that the converter left a
// source directory alone.
QMap<QString, QByteArray> contents(const QString &dir)
{
    return qvtest::dirContents(dir);
}

// The data snapshot without two copies the 3.24 reader makes on every
// fleet, of values both layouts carry elsewhere and compared there: the
// catch se (on every catch line) and the generalized comps' minimum (per
// method).
QString carriedData(qv_model *model)
{
    // Matches the two values after each " se " in the snapshot: " se 0.1 2 " becomes " se - - ".
    // The snapshots of both models go through the same masks, so the masked values cannot make a
    // difference, while the text around them still counts.
    static const QRegularExpression fleetSe(QStringLiteral(" se \\S+ \\S+ "));
    // Keeps the captured start and drops the rest, so "general 3 tail 0.01" becomes "general 3".
    // The number stays in the text and is still compared.
    static const QRegularExpression genTail(QStringLiteral("(general \\d+) tail \\S+"));
    return legacytest::dataSnapshot(model)
        .replace(fleetSe, QStringLiteral(" se - - "))
        .replace(genTail, QStringLiteral("\\1"));
}

// The forecast snapshot without the number of forecast catch levels, which
// the 3.30 layout does not have; a maximum catch of -1 (none) is an empty
// cell there.
QString carriedForecast(qv_model *model)
{
    // This changes the model it is given, not only the text made from it: the cells are rewritten
    // in both maximum catch tables before the snapshot is taken. A test that needs the -1
    // afterwards has to read it first.
    for (tablemodel *table : {model->getForecast()->getMaxCatchFleetTable(),
                              model->getForecast()->getMaxCatchAreaTable()}) {
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells = table->getRowData(r);
            // The pattern is anchored at both ends, so only a cell that is exactly -1 is emptied;
            // -10 or -1.5 stays. The list is a local copy, which is why the row is set again
            // below.
            cells.replaceInStrings(QRegularExpression(QStringLiteral("^-1$")), QString());
            table->setRowData(r, cells);
        }
    }
    // Cuts the word and its value out of the text, so " levels 3" leaves nothing behind. The
    // number is thus left out of the comparison for both models.
    static const QRegularExpression levels(QStringLiteral(" levels \\S+"));
    return legacytest::forecastSnapshot(model).replace(levels, QString());
}

// A copy of the rich model in a directory of its own.
bool copyRich(const QString &to)
{
    return qvtest::copyDir(richModel(), to);
}

// Replaces each `from` of the pairs (from, to, from, to, ...) in the file,
// where it stands exactly once.
bool edit(const QString &path, const QStringList &pairs)
{
    // The whole file is held as one text with its line ends as they are, so a `from` that spans
    // lines must spell them exactly, "\r\n" or "\n" as the file has them.
    QString text = QString::fromUtf8(qvtest::readAll(path));
    // The pairs are applied one after another, so a later `from` is looked for in the text the
    // earlier pairs have already changed. An odd string at the end has no partner and is ignored.
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        // None or several matches stop the edit before anything is written, so the file is
        // unchanged when false is returned. Without this check a row whose text no longer fits the
        // fixture would convert an unedited model, or change a second line unnoticed.
        if (text.count(pairs.at(i)) != 1) {
            qWarning("not once in %s: %s", qPrintable(path), qPrintable(pairs.at(i)));
            return false;
        }
        text.replace(pairs.at(i), pairs.at(i + 1));
    }
    return qvtest::writeAll(path, text.toUtf8());
}

// The first difference of the models wherever both layouts hold values;
// empty when there is none.
QString firstModelDifference(qv_model *old, qv_model *converted)
{
    using snapshot = QString (*)(qv_model *);
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // type. The order of the list decides which difference is reported when several tables differ:
    // data comes before forecast, forecast before biology.
    const QList<QPair<const char *, snapshot>> snapshots = {
        {"data", [](qv_model *m) { return carriedData(m); }},
        {"forecast", [](qv_model *m) { return carriedForecast(m); }},
        {"biology", [](qv_model *m) { return controltest::biologySnapshot(m); }},
        {"recruitment",
         [](qv_model *m) {
             // The time-vary rows are added to the recruitment text because an environmental link
             // of 3.24 ends up there as a row of its own. valuesReachTheir330Place() counts on
             // seeing it in this comparison.
             return controltest::recruitmentSnapshot(m)
                 + controltest::namedRows(m->getPopulation()->SR()->sr_timevary,
                                          QStringLiteral("SR time-vary"));
         }},
        {"estimation", [](qv_model *m) { return controltest::estimationSnapshot(m); }}};
    for (const auto &entry : snapshots) {
        // Each snapshot is taken of both models in the same way. The forecast one rewrites cells
        // in each of them as it goes.
        const QString a = entry.second(old);
        const QString b = entry.second(converted);
        // The texts themselves decide, not the result of firstDifference(). Should they differ
        // only in empty lines at the end, that result is empty, but the name in front still makes
        // the returned text non-empty, and the callers' isEmpty() check fails as it should.
        if (a != b)
            return QStringLiteral("%1: %2").arg(QLatin1String(entry.first), firstDifference(a, b));
    }
    return QString();
}

// A cell of the named row of a table, changed in place.
void setNamed(tablemodel *table, const QString &name, int column, const QString &value)
{
    // findRow() gives a negative number for a name the table does not have. The check returns
    // before such a row is used for an index, and names the row in the failure.
    const int row = table->findRow(name);
    QVERIFY2(row >= 0, qPrintable(name));
    table->setData(table->index(row, column), value);
}

// Columns count from 0. In the line of CV_young_Fem_GP_3 below, 0.01 is column 0, the years 1975
// and 2000 are columns 9 and 10, and the 0 after them is column 11. By the same count the
// environmental link is column 7, use_dev column 8 and the block pattern column 12.
const int devPhaseColumn = 11;

// The dev phases of the rich model stand where 3.24 keeps the dev sd: the
// MG phase on its one MG line with devs, the selectivity phase on its one
// selectivity line with devs.
void setDevPhases(qv_model &model, const QString &mg, const QString &selectivity)
{
    // Tests call this on the model from the 3.24 files to make it the expected one: there column
    // 11 still holds the dev sd, while the converted model has the phase in that place. For the
    // unedited model the phases are 5 and 4, from the #_MGparm_Dev_Phase and #_selparm_Dev_Phase
    // lines.
    setNamed(model.getPopulation()->Grow()->getPattern(2)->cv_params,
             QStringLiteral("CV_young_Fem_GP_3"), devPhaseColumn, mg);
    // Patterns and fleets are fetched by an index from 0 but named from 1: index 2 goes with GP_3
    // above, index 3 with ACOUSTIC(4).
    setNamed(model.getFleet(3)->getSizeSelectivity()->getParameterModel(),
             QStringLiteral("SizeSel_P1_ACOUSTIC(4)"), devPhaseColumn, selectivity);
}

using model_change = std::function<void(qv_model &)>;

// The rich control file's lines that the tables below change.
const QString cvYoung3 =
    QStringLiteral(" 0.01 0.5 0.13 0.1 -1 0.8 -3 0 2 1975 2000 0 0 0 # CV_young_Fem_GP_3");
// The name in the file's remark, SizeSel_4P_1_ACOUSTIC, is not the one the model gives the row,
// SizeSel_P1_ACOUSTIC(4). Edits of the file need this text, changes of the model the other.
const QString acoustic1 =
    QStringLiteral(" 10 50 20 20 -1 0.05 2 0 1 1975 2000 0 0 0 # SizeSel_4P_1_ACOUSTIC");
// Two lines of the file in one string, joined by its "\r\n", so that one pair of edit() changes
// variable and target together.
const QString envLink = QStringLiteral("0 #_SR_env_link\r\n0 #_SR_env_target");
// The parameter line of the link itself. Tests that turn the link on give it other values and
// expect them in the short line of the parameter it acts on.
const QString envLine = QStringLiteral(" -5 5 0 0 -1 1 -3 # SR_envlink");

// The file set of a directory as the editor's main window holds it.
class host_window : public QWidget, public model_host
{
public:
    // Null until the test sets it, and both functions below use it without a check. The order is
    // forced: the model is built with the window as its host, and the file_widget with the model,
    // so `files` can only be set after both and before anything asks for a file name.
    file_widget *files = nullptr;
    QString getDataFile() const override { return files->getDataFileName(); }
    QString getControlFile() const override { return files->getControlFileName(); }
};

// Stands in for the file chooser and answers at once with an empty name, so that no test waits for
// a person at a dialog.
QString noFile(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

} // namespace

// Qt Test hands a table's values on as QVariant, so a column of this type needs it known to the
// meta-type system. The macro has to stand outside any namespace and before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(model_change)

class tst_qv_convert : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs before the others, and a slot ending
    // in _data fills the table for the slot of the same name without the ending, which then runs
    // once for each row. A new table needs both names to agree.
    void initTestCase();
    void convertedModelHoldsTheValues();
    void nohessWritesTheNewFilesForTheImport();
    void weightAtAgeGoesAlong();
    void problemsEndWithStatusOne_data();
    void problemsEndWithStatusOne();
    void linksWithoutTimeVaryLinesAreDropped_data();
    void linksWithoutTimeVaryLinesAreDropped();
    void valuesReachTheir330Place_data();
    void valuesReachTheir330Place();
    void valuesWithoutA330PlaceAreNamed_data();
    void valuesWithoutA330PlaceAreNamed();
    void singleAllocationGroupTakesAll();
    void starterInAnotherCase();
    void unwrittenFileNamedWithItsReason();
    void wrongArguments_data();
    void wrongArguments();
    void linksAreReported();
    void stoppedSaveIsFinishedInTheCopy();
};

void tst_qv_convert::initTestCase()
{
    // When this fails Qt Test runs none of the other functions, so a program that is not there
    // shows as one clear failure and not as a wrong status in every test.
    QVERIFY2(QFileInfo(QStringLiteral(QV_CONVERT)).isExecutable(), QV_CONVERT);
    // Both settings are static on file_widget and so hold for every widget made later. The import
    // test relies on them: its widget reads the converted control file with the 3.30 reader given
    // here.
    file_widget::set_file_chooser(noFile);
    file_widget::set_control_file_io(read_control_file_330, write_control_file_330);
}

// Table by table: data, forecast, biology, recruitment and fishing
// mortality, catchability, selectivity, variance, lambdas, tags.
void tst_qv_convert::convertedModelHoldsTheValues()
{
    QTemporaryDir tmp;
    // The path is named but not created, since the converter turns down an output that exists;
    // wrongArguments() has a row for that.
    const QString out = tmp.filePath(QStringLiteral("converted"));
    const QMap<QString, QByteArray> before = contents(richModel());
    const run_result result = convert({richModel(), out});
    QCOMPARE(result.exit, 0);
    // Status 0 and an empty output belong together: a warning, even one that loses nothing
    // important, would end with status 1.
    QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
    QCOMPARE(contents(richModel()), before);

    // The same source is read twice by different ways: here directly with the 3.24 readers, below
    // through the conversion and the 3.30 readers. What the two models hold is then compared.
    qv_model old;
    read324(old, richModel());
    qv_model converted;
    read330(converted, out, QStringLiteral("data.dat"), QStringLiteral("forecast.qv"),
            QStringLiteral("control.ctl"));
    // The one change the expected model needs, because the layouts use column 11 for different
    // values. Without it the biology and selectivity texts would differ at the two lines with
    // devs.
    setDevPhases(old, QStringLiteral("5"), QStringLiteral("4"));
    const QString difference = firstModelDifference(&old, &converted);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The lambda read for fleet -4 goes out with its sign.
    QVERIFY(qvtest::linesOf(qvtest::readAll(QDir(out).filePath(QStringLiteral("control.ctl"))))
                .contains(QStringLiteral(" 1 -4 1 2 1")));
}

// The converter in the model's own directory, then the import the editor
// does: the new files copied under the names the new starter gives them.
void tst_qv_convert::nohessWritesTheNewFilesForTheImport()
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    // No directory is named among the arguments, so the copy has to be the working directory of
    // the run.
    const run_result result = convert({QStringLiteral("-nohess")}, dir);
    QCOMPARE(result.exit, 0);
    QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
    const QDir old(dir);
    for (const char *name : {"starter.qv_new", "data.qv_new", "forecast.qv_new", "control.qv_new"})
        QVERIFY2(old.exists(QLatin1String(name)), name);
    // The rich model does not read weight at age, so no such file may appear;
    // weightAtAgeGoesAlong() covers the model that does.
    QVERIFY(!old.exists(QStringLiteral("wtatage.qv_new")));
    // The new files stand beside the 3.24 ones, which must still be byte for byte those of the
    // fixture.
    for (const char *name : {"starter.qv", "data.dat", "forecast.qv", "control.ctl"})
        QCOMPARE(qvtest::readAll(old.filePath(QLatin1String(name))),
                 qvtest::readAll(QDir(richModel()).filePath(QLatin1String(name))));

    const QStringList starter = qvtest::linesOf(qvtest::readAll(old.filePath(QStringLiteral("starter.qv_new"))));
    QVERIFY(starter.first().startsWith(QStringLiteral("#V330")));
    const QString imported = tmp.filePath(QStringLiteral("new"));
    QVERIFY(QDir().mkpath(imported));
    const QDir next(imported);
    // Only data and control change more than their ending: the new starter names data.dat and
    // control.ctl, as checked below, and the widget looks for them under these names.
    const QList<QPair<QString, QString>> copies = {{"starter.qv_new", "starter.qv"},
                                                   {"forecast.qv_new", "forecast.qv"},
                                                   {"data.qv_new", "data.dat"},
                                                   {"control.qv_new", "control.ctl"}};
    for (const auto &copy : copies)
        QVERIFY(QFile::copy(old.filePath(copy.first), next.filePath(copy.second)));

    // Made before the window and the model, so that a message from any step of the import is
    // counted.
    message_recorder rec;
    host_window window;
    auto *model = new qv_model(&window);
    window.files = new file_widget(model, &window);
    // The steps build on each other: the directory is set, the starter read from it gives the
    // names of the data and control files, and read_files() then reads the model by those names.
    window.files->new_directory(imported);
    QVERIFY(window.files->read_starter_file(next.filePath(QStringLiteral("starter.qv"))));
    QCOMPARE(window.files->getDataFileName(), QStringLiteral("data.dat"));
    QCOMPARE(window.files->getControlFileName(), QStringLiteral("control.ctl"));
    QVERIFY(window.files->read_files(model));
    QVERIFY2(rec.count() == 0, qPrintable(rec.texts().join(QLatin1Char('\n'))));
    // Shows that the data really arrived in the model, which the absence of messages alone would
    // not.
    QCOMPARE(model->get_num_fleets(), 4);
}

// Maturity option 5 reads weight at age: the file goes along.
void tst_qv_convert::weightAtAgeGoesAlong()
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    const QString control = QDir(dir).filePath(QStringLiteral("control.ctl"));
    QString text = QString::fromUtf8(qvtest::readAll(control));
    // The line break in front ties the 1 to the start of its line, so that an 11 or 21 before the
    // same remark would not match. The number of matches is not checked here; the first run below,
    // which has to ask for wtatage.qv, shows that the change took hold.
    text.replace(QStringLiteral("\n1 #_maturity_option"), QStringLiteral("\n5 #_maturity_option"));
    QVERIFY(qvtest::writeAll(control, text.toUtf8()));

    // With option 5 set and no weight file there yet, the run must fail and name the file. This
    // comes before the file is written, so that both outcomes are seen on the same model.
    run_result result = convert({QStringLiteral("-nohess")}, dir);
    QCOMPARE(result.exit, 1);
    QVERIFY2(result.out.contains(QStringLiteral("wtatage.qv does not exist")), qPrintable(result.out));

    // The content need not be a real table of weights, because the file is expected back byte for
    // byte and not rewritten in another layout.
    const QByteArray weights("#C weights\r\n1 2 3\r\n");
    QVERIFY(qvtest::writeAll(QDir(dir).filePath(QStringLiteral("wtatage.qv")), weights));
    result = convert({QStringLiteral("-nohess")}, dir);
    QCOMPARE(result.exit, 0);
    QCOMPARE(qvtest::readAll(QDir(dir).filePath(QStringLiteral("wtatage.qv_new"))), weights);
    QVERIFY(qvtest::readAll(QDir(dir).filePath(QStringLiteral("control.qv_new")))
                .startsWith("#V330.0.0\r\n"));
    // The converted control file must also ask for the weights: the flag in front of this remark
    // is 1, where 0 would mean that the copied file is not read.
    QVERIFY(qvtest::readAll(QDir(dir).filePath(QStringLiteral("control.qv_new")))
                .contains("1 #  0 means do not read wtatage.qv"));
}

void tst_qv_convert::problemsEndWithStatusOne_data()
{
    // `to` is a replacement, or one of two markers: "<cut>" ends the file where `from` first
    // stands, and "<remove>" deletes it. `message` need only be a part of the output.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // Everything from this heading on is lost, so the reader runs into the end of the file.
    QTest::newRow("control file cut short") << "control.ctl" << "#_Spawner-Recruitment" << "<cut>"
                                            << "EOF";
    QTest::newRow("control end marker") << "control.ctl" << "\n999" << "\n998"
                                        << "does not match '999'";
    // With "<remove>" the column `from` is not used, so it is left empty.
    QTest::newRow("no control file") << "control.ctl" << "" << "<remove>" << "does not exist";
    // A damaged file stops before it is converted into another model.
    QTest::newRow("SR function outside the codes")
        << "control.ctl" << "\n3 #_SR_function" << "\n1 #_SR_function"
        << "The spawner-recruitment function 1 is outside the range 2 to 8.";
    // The lines after it move up one: the SR function reads the phase's 1.
    QTest::newRow("MG dev line dropped")
        << "control.ctl" << " -1 1 0.1 0 -1 0.5 -6 # CV_young_Fem_GP_3 dev rho\r\n" << ""
        << "The spawner-recruitment function 1 is outside the range 2 to 8.";
    // Only the two years change places, so 1985 is now the end and 1995 the start.
    QTest::newRow("block ends before it begins")
        << "control.ctl" << " 1985 1995 #" << " 1995 1985 #"
        << "Block 1 of block pattern 1 ends in 1985, before it begins in 1995.";
    // The model has 4 seasons, so 5 is the first value above the range.
    QTest::newRow("spawning season beyond the seasons")
        << "data.dat" << "2 #_spawn_season" << "5 #_spawn_season"
        << "The spawning season is 5, outside the range 1 to 4.";
    // The last number of the line is the fleet that is mirrored. It goes from 1 to 5 in a model
    // with 4 fleets, while the rest of the line stays.
    QTest::newRow("size selectivity mirrors no fleet")
        << "control.ctl" << " 5 0 0 1 # 3 BYCATCH" << " 5 0 0 5 # 3 BYCATCH"
        << "The size selectivity of fleet 3 mirrors fleet 5, which the model does not have (it "
           "has 4 fleets).";
    // Here the first number changes and turns the line into a mirror, whose fleet is the last
    // number, still 0. As fleets count from 1, that names none.
    QTest::newRow("age selectivity mirrors fleet 0")
        << "control.ctl" << " 10 0 0 0 # 1 TRAWL" << " 15 0 0 0 # 1 TRAWL"
        << "The age selectivity of fleet 1 mirrors fleet 0";
    // The mirrored fleet is given as a negative number in the file: -31 is reported as fleet 31.
    QTest::newRow("catchability mirrors no fleet")
        << "control.ctl" << " 0 0 0 0 # 2 LONGLINE" << " 0 0 0 -31 # 2 LONGLINE"
        << "The catchability of fleet 2 mirrors fleet 31, which the model does not have";
}

void tst_qv_convert::problemsEndWithStatusOne()
{
    QFETCH(QString, file);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    const QString path = QDir(dir).filePath(file);
    QString text = QString::fromUtf8(qvtest::readAll(path));
    if (to == QLatin1String("<remove>"))
        QVERIFY(QFile::remove(path));
    else if (to == QLatin1String("<cut>"))
        QVERIFY(qvtest::writeAll(path, text.left(text.indexOf(from)).toUtf8()));
    else {
        // The replacement below changes each match, so more than one would damage further places
        // and the message could come from the wrong one.
        QCOMPARE(text.count(from), 1);
        // replace() changes the text in place and returns it, so what is written is the edited
        // text.
        QVERIFY(qvtest::writeAll(path, text.replace(from, to).toUtf8()));
    }

    const QString out = tmp.filePath(QStringLiteral("out"));
    const run_result result = convert({dir, out});
    QCOMPARE(result.exit, 1);
    QVERIFY2(result.out.contains(message), qPrintable(result.out));
    // No half-converted model is left behind, and the source is as it was.
    QVERIFY(!QFileInfo::exists(out));
    QVERIFY(!QFileInfo::exists(QDir(dir).filePath(QStringLiteral("qv_error.txt"))));
}

// A biology line whose links the 3.30 layout has no time-vary lines for:
// named in a message, written with its place at 0, the rest converted.
void tst_qv_convert::linksWithoutTimeVaryLinesAreDropped_data()
{
    // `from` and `to` edit the parameter's own line to switch the link on, and the side pair adds
    // the line the 3.24 file then needs for it. `name` and `column` point to the cell that must be
    // 0 after the conversion.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("sideFrom");
    QTest::addColumn<QString>("sideTo");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    // Column 7 goes from 0 to 2, which asks for environmental variable 2. The 3.24 reader then
    // expects one more link line, and it is put behind that of NatM_p_1_Fem_GP_1. Without it the
    // lines that follow would be read one place too early.
    QTest::newRow("maturity environmental link")
        << " 10 50 30 30 -1 0.8 -3 0 0 0 0 0 0 0 # Mat50%_Fem"
        << " 10 50 30 30 -1 0.8 -3 2 0 0 0 0 0 0 # Mat50%_Fem"
        << " -1 1 0.2 0 -1 0.5 4 # NatM_p_1_Fem_GP_1 env"
        << " -1 1 0.2 0 -1 0.5 4 # NatM_p_1_Fem_GP_1 env\r\n -1 1 0.3 0 -1 0.5 5 # Mat50%_Fem env"
        << "Mat50%_Fem" << 7
        << "The parameter Mat50%_Fem has an environmental link (env-var 2), which the 3.30 "
           "layout holds no line for; its env-var is written as 0 and the link is left out.";
    // Columns 12 and 13 both become 1, but only the block pattern in column 12 is expected at 0
    // afterwards. The cell behind it is compared as the 3.24 file has it.
    QTest::newRow("cohort growth block")
        << " 0.1 10 1 1 -1 1 -1 0 0 0 0 0 0 0 # CohortGrowDev"
        << " 0.1 10 1 1 -1 1 -1 0 0 0 0 0 1 1 # CohortGrowDev"
        << " -10 10 2 0 -1 5 6 # L_at_Amax_Fem_GP_2 block"
        << " -10 10 2 0 -1 5 6 # L_at_Amax_Fem_GP_2 block\r\n -1 1 0 0 -1 0.5 -6 # CohortGrowDev block"
        << "CohortGrowDev" << 12
        << "The parameter CohortGrowDev has a block (block pattern 1), which the 3.30 layout "
           "holds no line for; its block pattern is written as 0 and the link is left out.";
    // The 3.24 file holds no dev lines for it either: nothing beside to edit.
    QTest::newRow("fecundity deviation")
        << " -3 3 1 1 -1 0.8 -3 0 0 0 0 0 0 0 # Eggs/kg_inter_Fem"
        << " -3 3 1 1 -1 0.8 -3 0 1 1990 2000 0.5 0 0 # Eggs/kg_inter_Fem" << QString()
        << QString() << "Eggs/kg_inter_Fem" << 8
        << "The parameter Eggs/kg_inter_Fem has a deviation link (use_dev 1), which the 3.30 "
           "layout holds no line for; its use_dev is written as 0 and the link is left out.";
}

void tst_qv_convert::linksWithoutTimeVaryLinesAreDropped()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, sideFrom);
    QFETCH(QString, sideTo);
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    // The line end belongs to the searched text, so a longer line that merely begins with the same
    // words, such as one ending in "env", is not a match.
    QStringList edits{from + QStringLiteral("\r\n"), to + QStringLiteral("\r\n")};
    if (!sideFrom.isEmpty())
        edits << sideFrom + QStringLiteral("\r\n") << sideTo + QStringLiteral("\r\n");
    QVERIFY(edit(QDir(dir).filePath(QStringLiteral("control.ctl")), edits));

    const QString out = tmp.filePath(QStringLiteral("out"));
    const run_result result = convert({dir, out});
    QCOMPARE(result.exit, 1);
    // The whole output is compared and not searched, so a second message would fail the test as
    // well.
    QCOMPARE(result.out.trimmed(), QStringLiteral("Warning: ") + message);

    qv_model old;
    read324(old, dir);
    qv_model converted;
    read330(converted, out, QStringLiteral("data.dat"), QStringLiteral("forecast.qv"),
            QStringLiteral("control.ctl"));
    // Every biology table of the 3.24 model, with the one place at 0.
    tablemodel *table = old.getPopulation()->Fec()->fecund_params;
    if (table->findRow(name) < 0)
        table = old.getPopulation()->Grow()->cohort_dev;
    const int row = table->findRow(name);
    QVERIFY(row >= 0);
    QStringList cells = table->getRowData(row);
    // A cell that is 0 already would mean the edit did not reach the model, and the comparison
    // below would then pass without testing anything.
    QVERIFY(cells.value(column) != QLatin1String("0"));
    // The link is taken out of the expected model in just this one cell. Any other change the
    // conversion made to the biology tables shows as a difference.
    cells[column] = QStringLiteral("0");
    table->setRowData(row, cells);
    setDevPhases(old, QStringLiteral("5"), QStringLiteral("4"));
    const QString a = controltest::biologySnapshot(&old);
    const QString b = controltest::biologySnapshot(&converted);
    QVERIFY2(a == b, qPrintable(firstDifference(a, b)));
}

// Values the 3.24 layout keeps elsewhere, each in its 3.30 place: the
// converted model is the 3.24 one with these places changed, and nothing
// else, compared value by value.
void tst_qv_convert::valuesReachTheir330Place_data()
{
    // `edits` are pairs for the control file, `messages` the warnings without their title, and
    // `carried` is a function that turns the model read from the edited 3.24 file into the one the
    // conversion should give.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<model_change>("carried");
    // Before, a dev sd of 0.2 became the phase and the phase was lost.
    QTest::newRow("MG dev phase over the dev sd")
        << QStringList{cvYoung3, QString(cvYoung3).replace(" 2000 0 ", " 2000 0.2 "),
                       QStringLiteral("5 #_MGparm_Dev_Phase"), QStringLiteral("6 #_MGparm_Dev_Phase")}
        << QStringList{QStringLiteral(
               "The parameter CV_young_Fem_GP_3 has the dev standard deviation 0.2, which the "
               "3.30 layout has no place for; its dev_PH is the dev phase 6 of the 3.24 file.")}
        << model_change([](qv_model &m) { setDevPhases(m, QStringLiteral("6"), QStringLiteral("4")); });
    // A negative phase is carried with its sign. The dev sd in the line is still 0, so nothing is
    // lost and no message is expected.
    QTest::newRow("negative MG dev phase")
        << QStringList{QStringLiteral("5 #_MGparm_Dev_Phase"), QStringLiteral("-5 #_MGparm_Dev_Phase")}
        << QStringList()
        << model_change([](qv_model &m) { setDevPhases(m, QStringLiteral("-5"), QStringLiteral("4")); });
    // The edits set the dev sd to 0.3 and the phase to 3. Column 11 of the converted line must
    // hold 3, and the 0.3 is only named in the warning.
    QTest::newRow("selectivity dev phase over the dev sd")
        << QStringList{acoustic1, QString(acoustic1).replace(" 2000 0 ", " 2000 0.3 "),
                       QStringLiteral("4 #_selparm_Dev_Phase"), QStringLiteral("3 #_selparm_Dev_Phase")}
        << QStringList{QStringLiteral(
               "The parameter SizeSel_P1_ACOUSTIC(4) has the dev standard deviation 0.3, which "
               "the 3.30 layout has no place for; its dev_PH is the dev phase 3 of the 3.24 file.")}
        << model_change([](qv_model &m) { setDevPhases(m, QStringLiteral("5"), QStringLiteral("3")); });
    // The link line becomes the short line of the parameter it acts on.
    const QString linkLine = QStringLiteral(" -2 2 0.4 0 -1 0.5 3 # SR_envlink");
    // One row per target that 3.30 has a parameter for: target 2 acts on SR_LN(R0) and target 3 on
    // SR_BH_steep. The variables differ too, 2 and 1, so that a mix-up of variable and target
    // would show.
    const struct {
        const char *name;
        const char *variable;
        const char *target;
        QString line;
    } links[] = {{"SR link on R0", "2", "2", QStringLiteral("SR_LN(R0)")},
                 {"SR link on steepness", "1", "3", QStringLiteral("SR_BH_steep")}};
    for (const auto &link : links) {
        const QString variable = QLatin1String(link.variable);
        const QString line = link.line;
        QTest::newRow(link.name)
            << QStringList{envLink,
                           QStringLiteral("%1 #_SR_env_link\r\n%2 #_SR_env_target")
                               .arg(variable, QLatin1String(link.target)),
                           envLine, linkLine}
            << QStringList()
            << model_change([variable, line](qv_model &m) {
                   // The lambda holds copies of `variable` and `line`, because it runs in the test
                   // function, when the locals of this loop are long gone.
                   setDevPhases(m, QStringLiteral("5"), QStringLiteral("4"));
                   spawn_recruit *sr = m.getPopulation()->SR();
                   // The link shows in column 7 of the parameter it acts on, which holds the
                   // number of the variable.
                   setNamed(sr->sr_params, line, 7, variable);
                   // The seven numbers of the link line in the order of a short line: "-2 2 0.4 0
                   // -1 0.5 3" becomes "-2 2 0.4 0 0.5 -1 3", with the fifth and the sixth
                   // exchanged.
                   sr->sr_timevary->setRowData(0, qvtest::texts("-2 2 0.4 0 0.5 -1 3"));
                   // The row is compared together with its name, so the name has to follow the
                   // converted one: the parameter's, then _ENV_add.
                   sr->sr_timevary->setRowHeader(0, line + QStringLiteral("_ENV_add"));
               });
    }
}

void tst_qv_convert::valuesReachTheir330Place()
{
    QFETCH(QStringList, edits);
    QFETCH(QStringList, messages);
    QFETCH(model_change, carried);
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    QVERIFY(edit(QDir(dir).filePath(QStringLiteral("control.ctl")), edits));

    const QString out = tmp.filePath(QStringLiteral("out"));
    const run_result result = convert({dir, out});
    // A warning alone gives status 1, although the model is converted and is read back below.
    // Status 0 is only for a run that had nothing to say.
    QCOMPARE(result.exit, messages.isEmpty() ? 0 : 1);
    // Every message has its own title, so for two messages the text is "Warning: " and the first,
    // a line break, then "Warning: " and the second.
    QCOMPARE(result.out.trimmed(),
             messages.isEmpty() ? QString()
                                : QStringLiteral("Warning: ") + messages.join(QStringLiteral("\nWarning: ")));

    qv_model old;
    read324(old, dir);
    qv_model converted;
    read330(converted, out, QStringLiteral("data.dat"), QStringLiteral("forecast.qv"),
            QStringLiteral("control.ctl"));
    // Applied to the old model only. The converted one is compared as it was read, so a value that
    // did not reach its place cannot be hidden here.
    carried(old);
    const QString difference = firstModelDifference(&old, &converted);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// What the 3.30 layout has no place for: a warning names it, the status is
// 1, and the outputs of the editor's run are written all the same.
void tst_qv_convert::valuesWithoutA330PlaceAreNamed_data()
{
    // `file` is the one the edits go to, as these rows also cover the data and starter files. The
    // order of `messages` counts, since the lists are compared whole.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("messages");
    // A line the converted files hold ("file|line"), or empty.
    QTest::addColumn<QString>("written");
    // Only INIT changes, from 0 to 0.1, with the phase still at -1. With INIT 0 and a phase below
    // 0, as in the unedited model, the line is dropped without a word, because nothing is lost.
    QTest::newRow("initial F without equilibrium catch")
        << "control.ctl"
        << QStringList{QStringLiteral(" 0 1 0 0 0 99 -1 # InitF_2 LONGLINE"),
                       QStringLiteral(" 0 1 0.1 0 0 99 -1 # InitF_2 LONGLINE")}
        << QStringList{QStringLiteral(
               "The initial F of fleet LONGLINE (INIT 0.1, PHASE -1) has no place in the 3.30 "
               "layout, which holds initial F only for a fleet with an equilibrium catch; it is "
               "left out.")}
        << QString();
    // The other half of the same rule: INIT stays 0, but a phase of 2 means the value is
    // estimated, and that is worth a warning too.
    QTest::newRow("estimated initial F without equilibrium catch")
        << "control.ctl"
        << QStringList{QStringLiteral(" 0 1 0 0 0 99 -1 # InitF_3 BYCATCH"),
                       QStringLiteral(" 0 1 0 0 0 99 2 # InitF_3 BYCATCH")}
        << QStringList{QStringLiteral(
               "The initial F of fleet BYCATCH (INIT 0, PHASE 2) has no place in the 3.30 layout, "
               "which holds initial F only for a fleet with an equilibrium catch; it is left out.")}
        << QString();
    // Targets 2 and 3 have a parameter to go to; target 1, the deviations, has none, so this link
    // is named and left out.
    QTest::newRow("SR link on the recruitment deviations")
        << "control.ctl"
        << QStringList{envLink, QStringLiteral("1 #_SR_env_link\r\n1 #_SR_env_target")}
        << QStringList{QStringLiteral(
               "The spawner-recruitment environmental link (variable 1, target 1) acts on the "
               "recruitment deviations, which the 3.30 layout has no place for; it is left out.")}
        << QString();
    QTest::newRow("SR link on no target")
        << "control.ctl"
        << QStringList{envLink, QStringLiteral("1 #_SR_env_link\r\n4 #_SR_env_target")}
        << QStringList{QStringLiteral(
               "The spawner-recruitment environmental link (variable 1, target 4) names no "
               "target or variable the 3.30 layout can hold; it is left out.")}
        << QString();
    // As with the initial F, either part is enough for a warning: here the phase goes from -4 to 3
    // while INIT stays 0, and in the next row INIT goes to 0.2 while the phase stays -4.
    QTest::newRow("estimated SR_R1_offset")
        << "control.ctl"
        << QStringList{QStringLiteral(" -5 5 0 0 -1 1 -4 # SR_R1_offset"),
                       QStringLiteral(" -5 5 0 0 -1 1 3 # SR_R1_offset")}
        << QStringList{QStringLiteral("The parameter SR_R1_offset (INIT 0, PHASE 3) has no place "
                                      "in the 3.30 layout; it is left out.")}
        << QString();
    QTest::newRow("SR_R1_offset not 0")
        << "control.ctl"
        << QStringList{QStringLiteral(" -5 5 0 0 -1 1 -4 # SR_R1_offset"),
                       QStringLiteral(" -5 5 0.2 0 -1 1 -4 # SR_R1_offset")}
        << QStringList{QStringLiteral("The parameter SR_R1_offset (INIT 0.2, PHASE -4) has no "
                                      "place in the 3.30 layout; it is left out.")}
        << QString();
    // The phase line before it is part of the searched text, which ties the edit to the adjust
    // method of the selectivity parameters and not to another line that looks the same.
    QTest::newRow("selectivity dev adjust method")
        << "control.ctl"
        << QStringList{QStringLiteral("4 #_selparm_Dev_Phase\r\n1 #_env"),
                       QStringLiteral("4 #_selparm_Dev_Phase\r\n2 #_env")}
        << QStringList{QStringLiteral(
               "The selectivity dev adjust method 2 has no place in the 3.30 layout, which has "
               "one adjust method for all time-varying parameters (1, that of the MG "
               "parameters); it is left out.")}
        << QString();
    // The 3.24 file holds neither dev lines nor a phase for devs of kind 1.
    QTest::newRow("MG devs of kind 1")
        << "control.ctl"
        << QStringList{cvYoung3, QString(cvYoung3).replace(" 0 2 1975 ", " 0 1 1975 "),
                       QStringLiteral(" 0.01 1 0.2 0.2 -1 0.5 -5 # CV_young_Fem_GP_3 dev se\r\n"),
                       QString(),
                       QStringLiteral(" -1 1 0.1 0 -1 0.5 -6 # CV_young_Fem_GP_3 dev rho\r\n"),
                       QString(), QStringLiteral("5 #_MGparm_Dev_Phase\r\n"), QString()}
        << QStringList{QStringLiteral("The parameter CV_young_Fem_GP_3 has deviations (use_dev "
                                      "1), but the 3.24 file holds no dev phase for them; its "
                                      "dev_PH is written as 0."),
                       QStringLiteral("The parameter CV_young_Fem_GP_3 asks for the time-varying "
                                      "lines CV_young_Fem_GP_3_dev_se, "
                                      "CV_young_Fem_GP_3_dev_autocorr, which the 3.24 file does "
                                      "not hold; they are written with default values.")}
        << QStringLiteral("control.qv_new|-2  2  0  0 -1 99 -2 # CV_young_Fem_GP_3_dev_se");
    // 1960 lies before the first year, 1971, so the block covers no year of the model. Unlike a
    // block whose years are reversed, it does not stop the conversion.
    QTest::newRow("block wholly outside the years")
        << "control.ctl"
        << QStringList{QStringLiteral(" 1985 1995 #"), QStringLiteral(" 1950 1960 #")}
        << QStringList{QStringLiteral("Block 1 of block pattern 1 (1950 to 1960) lies wholly "
                                      "outside the model's years, 1971 to 2001.")}
        << QString();
    // The count goes from 2 to 3 together with the added line, as the reader takes just that many.
    // The third number of an observation is the fleet: 4 is ACOUSTIC, and the 1 of the new line is
    // TRAWL. The line ends are "\n" here, not the "\r\n" of the control file edits.
    QTest::newRow("fishery index")
        << "data.dat"
        << QStringList{QStringLiteral("2 #_N_cpue_and_surveyabundance_observations"),
                       QStringLiteral("3 #_N_cpue_and_surveyabundance_observations"),
                       QStringLiteral(" 1986 3 4 1.50e4 0.3 # ACOUSTIC\n"),
                       QStringLiteral(" 1986 3 4 1.50e4 0.3 # ACOUSTIC\n 1980 2 1 250 0.2\n")}
        << QStringList{QStringLiteral("Fleet TRAWL is a fishery with a catchability setup (for "
                                      "its abundance index); the setup is carried, and the 3.30 "
                                      "reader notes it.")}
        << QStringLiteral("control.qv_new|      1      1      0      0      0      1  #  TRAWL");
    // The edit switches the use of the parameter file on, and the converted starter must have it
    // at 0 again.
    QTest::newRow("starter uses qv3.par")
        << "starter.qv"
        << QStringList{QStringLiteral("0    # 0=use init values"),
                       QStringLiteral("1    # 0=use init values")}
        << QStringList{QStringLiteral("The starter uses qv3.par, whose values are in the order "
                                      "of the 3.24 parameter lines; the converted starter does "
                                      "not use it.")}
        << QStringLiteral("starter.qv_new|0    # 0=use init values in control file; 1=use qv.par");
}

void tst_qv_convert::valuesWithoutA330PlaceAreNamed()
{
    QFETCH(QString, file);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, messages);
    QFETCH(QString, written);
    QTemporaryDir tmp;
    const QDir dir(tmp.filePath(QStringLiteral("old")));
    QVERIFY(copyRich(dir.path()));
    QVERIFY(edit(dir.filePath(file), edits));

    // In this mode the outputs go beside the sources, so the checks below look for the new names
    // in the same directory.
    const run_result result = convert({QStringLiteral("-nohess")}, dir.path());
    QCOMPARE(result.exit, 1);
    // Each message after its title; a reader's names the place it was read at.
    QStringList shown = result.out.trimmed().split(QLatin1Char('\n'));
    // Strips the title up to the first ": " and anything from "   File: " on. A later ": " inside
    // a message stays, because section() from part 1 takes all the rest.
    for (QString &line : shown)
        line = line.section(QStringLiteral(": "), 1).section(QStringLiteral("   File: "), 0, 0).trimmed();
    QCOMPARE(shown, messages);
    for (const char *name : {"starter.qv_new", "data.qv_new", "forecast.qv_new", "control.qv_new"})
        QVERIFY2(dir.exists(QLatin1String(name)), name);
    // Split at the first "|": the file's name stands before it, the line after it. The line has to
    // match as a whole, with its spaces.
    if (!written.isEmpty()) {
        const QStringList lines =
            qvtest::linesOf(qvtest::readAll(dir.filePath(written.section(QLatin1Char('|'), 0, 0))));
        QVERIFY2(lines.contains(written.section(QLatin1Char('|'), 1)), qPrintable(written));
    }
}

// A 3.24 file holds no fractions for a single allocation group; the 3.30
// layout reads a row of them for every count of groups.
void tst_qv_convert::singleAllocationGroupTakesAll()
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    // The fleets' groups go from 1, 2, 2 to all 1, and the row of fractions gives way to a remark,
    // since for one group the reader expects none. Changing only the groups would leave a row that
    // belongs to nothing.
    QVERIFY(edit(QDir(dir).filePath(QStringLiteral("forecast.qv")),
                 {QStringLiteral("\n 1 2 2"), QStringLiteral("\n 1 1 1"),
                  QStringLiteral(" 0.6 0.4 # allocation fraction for each of: 2 allocation groups"),
                  QStringLiteral("#_no fractions for one group")}));
    const QString out = tmp.filePath(QStringLiteral("out"));
    const run_result result = convert({dir, out});
    QCOMPARE(result.exit, 0);

    qv_model converted;
    read330(converted, out, QStringLiteral("data.dat"), QStringLiteral("forecast.qv"),
            QStringLiteral("control.ctl"));
    const qv_forecast *forecast = converted.getForecast();
    QCOMPARE(forecast->get_num_alloc_groups(), 1);
    // The row the conversion has to add: 2004 in the first cell, then the whole share, 1, for the
    // only group.
    QCOMPARE(forecast->get_alloc_fractions(0), QStringList({"2004", "1"}));
    // value(0) is empty for a row without cells as well as for one with an empty first cell, so
    // both count as no second row.
    QVERIFY(forecast->get_alloc_fractions(1).value(0).isEmpty());
}

// A model from a file system blind to case: its starter is read by the name
// the directory gives it, and the converted one takes that name.
void tst_qv_convert::starterInAnotherCase()
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    // From here on no starter.qv exists in the source, so the converter can only succeed by
    // finding the file in spite of its case.
    QVERIFY(QDir(dir).rename(QStringLiteral("starter.qv"), QStringLiteral("Starter.qv")));
    const QString out = tmp.filePath(QStringLiteral("converted"));
    const run_result result = convert({dir, out});
    QCOMPARE(result.exit, 0);
    QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
    const QDir converted(out);
    // The temporary directory must tell upper from lower case, or this name would find Starter.qv
    // as well.
    QVERIFY(!converted.exists(QStringLiteral("starter.qv")));
    QVERIFY(qvtest::readAll(converted.filePath(QStringLiteral("Starter.qv"))).startsWith("#V330"));
}

// A converted file that is not written whole is named with the system's
// reason, and the conversion fails: bytes handed to the file are not yet a
// file in place.
void tst_qv_convert::unwrittenFileNamedWithItsReason()
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    // The conversion is called directly in this test and not run as a program, because faults set
    // in this process would not reach a child.
    message_recorder rec;
    // A question raised on the way is answered with No, so that the run ends without a dialog.
    rec.setAnswer(QMessageBox::No);
    save_set::faults faults;
    // Asked with the name of a file to be written: 0 lets it pass, any other value is the error
    // its writing ends with. Only control.qv_new fails, as if the disk were full.
    faults.writing_errno = [](const QString &target) {
        return target.endsWith(QLatin1String("control.qv_new")) ? ENOSPC : 0;
    };
    save_set::set_faults(faults);
    model_conversion_324 conversion;
    const bool converted = conversion.convert(dir, dir, model_conversion_324::new_names());
    // The faults are static and outlive this function. They are cleared before the first check,
    // because a QVERIFY that fails returns at once and would leave them on for the tests that
    // follow.
    save_set::set_faults({});
    QVERIFY(!converted);
    const QString told = rec.texts().join(QLatin1Char('\n'));
    // The text is built from the same error number, so it agrees with the system's own wording
    // whatever the language.
    QVERIFY2(told.contains(QStringLiteral("control.qv_new could not be written: ")
                           + QString::fromLocal8Bit(std::strerror(ENOSPC))),
             qPrintable(told));
    // The file that failed must not be there under its final name, where it could be taken for a
    // converted one.
    QVERIFY(!QFileInfo::exists(QDir(dir).filePath(QStringLiteral("control.qv_new"))));
}

void tst_qv_convert::wrongArguments_data()
{
    // Each row is turned down for its arguments alone, with status 2, which keeps it apart from
    // the status 1 of a model with problems.
    QTest::addColumn<QStringList>("arguments");
    QTemporaryDir tmp;
    QTest::newRow("none") << QStringList();
    QTest::newRow("one directory") << QStringList{richModel()};
    QTest::newRow("three") << QStringList{richModel(), QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("other option") << QStringList{QStringLiteral("-x")};
    QTest::newRow("nohess and more") << QStringList{QStringLiteral("-nohess"), QStringLiteral("-x")};
    // The source is a good model and the temporary directory surely exists, so the output is the
    // only thing wrong.
    QTest::newRow("output exists") << QStringList{richModel(), QDir::tempPath()};
    // The reverse: the output is a path that does not exist, which is allowed, but the source is a
    // file.
    QTest::newRow("source no directory")
        << QStringList{QDir(richModel()).filePath(QStringLiteral("starter.qv")),
                       QDir::tempPath() + QStringLiteral("/qv_convert_never_made")};
}

void tst_qv_convert::wrongArguments()
{
    QFETCH(QStringList, arguments);
    const run_result result = convert(arguments);
    QCOMPARE(result.exit, 2);
    // The complaint goes to the error channel under the program's name, not to the output where
    // messages about a model stand.
    QVERIFY(result.err.contains(QStringLiteral("qv_convert:")));
}

// Each link of the source is reported and the converter exits with 1; the
// copy holds what the links lead to, and nothing outside OUT changes.
void tst_qv_convert::linksAreReported()
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    const QString outside = tmp.filePath(QStringLiteral("outside"));
    QVERIFY(copyRich(dir) && QDir().mkpath(outside));
    const QString forecast = QDir(dir).filePath(QStringLiteral("forecast.qv"));
    const QString theirs = QDir(outside).filePath(QStringLiteral("forecast.qv"));
    const QString log = QDir(outside).filePath(QStringLiteral("log.txt"));
    // The file is moved out first, which frees its name for the link that then leads to it. The
    // model still reads as before, but its forecast lies outside the directory.
    QVERIFY(QFile::rename(forecast, theirs));
    QVERIFY(QFile::link(theirs, forecast));
    QVERIFY(qvtest::writeAll(log, "their log\n"));
    // A second link, in the place of the log, leads to a file that would change if the converter
    // wrote its log through it.
    QVERIFY(QFile::link(log, QDir(dir).filePath(QStringLiteral("qv_error.txt"))));
    // Taken before the run and compared after it, since a conversion that wrote through the link
    // would change the file outside.
    const QByteArray theirForecast = qvtest::readAll(theirs);

    const QString out = tmp.filePath(QStringLiteral("out"));
    const run_result result = convert({dir, out});
    QCOMPARE(result.exit, 1);
    QVERIFY2(result.out.contains(QStringLiteral("Symbolic link: %1 is a symbolic link to %2;").arg(forecast, theirs)),
             qPrintable(result.out));
    QVERIFY2(result.out.contains(QStringLiteral("Symbolic link: %1/qv_error.txt is a symbolic link to %2;").arg(dir, log)),
             qPrintable(result.out));
    // One line for each of the two links and nothing else: status 1 comes from the links, not from
    // a problem in the model.
    QCOMPARE(result.out.count(QLatin1Char('\n')), 2);
    QCOMPARE(qvtest::readAll(theirs), theirForecast);
    QCOMPARE(qvtest::readAll(log), QByteArray("their log\n"));
    // No file was added beside the two, so nothing temporary was written next to a link's target
    // either.
    QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList({"forecast.qv", "log.txt"}));
    // The copy holds a file of its own in 3.30 layout. A copied link would have led the conversion
    // to the file outside.
    QVERIFY(!QFileInfo(QDir(out).filePath(QStringLiteral("forecast.qv"))).isSymLink());
    QVERIFY(qvtest::readAll(QDir(out).filePath(QStringLiteral("forecast.qv"))).startsWith("#V330"));
}

// A save stopped in the source is finished in the copy, with its message,
// before the copy is converted; the source stays as it is.
void tst_qv_convert::stoppedSaveIsFinishedInTheCopy()
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    // A second copy with one changed remark in its starter: this is the state the stopped save was
    // to bring the source to, and the remark tells later whether it got there.
    const QString fresh = tmp.filePath(QStringLiteral("saved"));
    QVERIFY(copyRich(dir) && copyRich(fresh));
    const QString starter = QDir(fresh).filePath(QStringLiteral("starter.qv"));
    QString text = QString::fromUtf8(qvtest::readAll(starter));
    text.replace(QStringLiteral("#C converted from an older model"), QStringLiteral("#C as saved last"));
    QVERIFY(qvtest::writeAll(starter, text.toUtf8()));
    QProcess child;
    child.start(QStringLiteral(QV_STOPPED_SAVE), {dir, fresh, QStringLiteral("file_placed"), QStringLiteral("1")});
    QVERIFY(child.waitForFinished(30000));
    // The helper has to die in the middle of its save. A normal end would mean there is no stopped
    // save to finish, and the rest would test nothing.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // Taken after the crash, so it includes what the stopped save left behind; that too must still
    // be in the source at the end.
    const QMap<QString, QByteArray> before = contents(dir);

    const QString out = tmp.filePath(QStringLiteral("out"));
    const run_result result = convert({dir, out});
    QCOMPARE(result.exit, 1);
    // The message names the copy and not the source, because that is where the save is finished.
    QVERIFY2(result.out.startsWith(QStringLiteral("Interrupted Save: A save in %1 was stopped").arg(out)),
             qPrintable(result.out));
    QCOMPARE(result.out.count(QLatin1Char('\n')), 1);
    // The remark was in the save that was stopped, so finding it here shows that the save was
    // finished before the conversion and that the conversion kept the remark.
    QVERIFY(qvtest::readAll(QDir(out).filePath(QStringLiteral("starter.qv"))).contains("#C as saved last"));
    // Names that begin with a dot are listed only with QDir::Hidden; without it this would be
    // empty whatever the copy held.
    QCOMPARE(QDir(out).entryList({QStringLiteral(".qv*")}, QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(contents(dir), before);
}

QTEST_MAIN(tst_qv_convert)
#include "tst_qv_convert.moc"
