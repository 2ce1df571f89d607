// Running the model program and converting an older model from the main
// window, with the stand-in program: the set saved first, the program run
// in the model directory, the run number read back; the converter run on a
// copy of the model, its outputs imported into a new directory and read,
// the old directory left as it was.

#include "dialog_run.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "qv_model.h"
#include "save_set.h"
#include "standin_support.h"
#include "user_dialogs.h"
#include "window_test_support.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

namespace {

using env_t = qvtest::window_env;

// Both findChild and the cast to the pane's type are used unchecked, so the dialog must be a
// Dialog_run, and `pane` one of its two plain text panes.
QString paneText(QDialog *dialog, const char *pane)
{
    return dialog->findChild<QPlainTextEdit *>(QLatin1String(pane))->toPlainText();
}

// What the user does in the run window: Run, wait for the ending, Exit.
// `seen` gets the window's output and options.
std::function<int(QDialog *)> runOnce(QString *output = nullptr, QString *options = nullptr)
{
    // The two pointers are captured by value and written when the dialog is shown, so the caller's
    // strings must outlive the call that opens it. Another kind of dialog is turned down
    // untouched, which leaves both strings empty and lets the test's own comparisons fail.
    return [output, options](QDialog *dialog) {
        if (!qobject_cast<Dialog_run *>(dialog))
            return int(QDialog::Rejected);
        // Read before Run is clicked, so this is what the main window put in the field.
        if (options)
            *options = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_options"))->text();
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_run"))->click();
        // Every ending the run window writes, whether success, crash, stop, exit code or failed
        // start, has the word Quorvel in it, so this wait also ends for a converter that fails.
        // The program's own error text must not hold that word, or the wait would end early.
        const bool ended = QTest::qWaitFor(
            [dialog] { return paneText(dialog, "plainTextEdit_error").contains(QLatin1String("Quorvel")); },
            10000);
        // A warning and no QVERIFY, because that macro returns nothing and this lambda must return
        // an int.
        if (!ended)
            qWarning("the program never ended");
        // The output pane comes first and nothing is put between the two, so the working directory
        // line stays whole for runDirectory().
        if (output)
            *output = paneText(dialog, "plainTextEdit_output") + paneText(dialog, "plainTextEdit_error");
        // The same result as the Exit button gives. The conversion tests import their files after
        // it, so the main window does not take Rejected to mean that the conversion was given up.
        return int(QDialog::Rejected);
    };
}

using qvtest::modelOf;

// Trimmed, so that blanks around the number in the label do not matter to the comparisons.
QString runNumberShown(MainWindow &window)
{
    return qvtest::child<QLabel>(window, "label_run_num_val")->text().trimmed();
}

// An older model: the small one, its starter declaring 3.24, with the error
// log an open leaves (empty), so that the directory's bytes after a
// conversion can be compared with those before it.
std::unique_ptr<QTemporaryDir> olderModel()
{
    // No error log: opening and converting the model add nothing to it.
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    // qFail records the failure but does not leave the function, and QVERIFY cannot be used where
    // a value is returned. The directory is handed back either way.
    if (!qvtest::setVersion(dir->path(), "3.24"))
        QTest::qFail("cannot make the older model", __FILE__, __LINE__);
    return dir;
}

// The four names the converter writes in the directory it runs in. The tests use them to plant
// outputs of an earlier conversion.
QStringList convertedNames()
{
    return {QStringLiteral("starter.qv_new"), QStringLiteral("forecast.qv_new"),
            QStringLiteral("data.qv_new"), QStringLiteral("control.qv_new")};
}

// The directory the stand-in ran in, as it printed it.
QString runDirectory(const QString &output)
{
    // The mark "cwd: " is five characters long, so the path starts at `at + 5` and goes up to the
    // next line feed: "cwd: /tmp/a\nargs:" gives "/tmp/a". Without the mark the result is empty,
    // and callers must check for that before they ask whether the path exists.
    const int at = output.indexOf(QLatin1String("cwd: "));
    return at < 0 ? QString() : output.mid(at + 5).section(QLatin1Char('\n'), 0, 0);
}

// The rest of a starter line after its value. Tests put the value in front, as "8" + phaseLine, to
// edit the line, and a line feed before that to check it, so that "\n6" cannot match a line that
// says 16.
const QByteArray phaseLine = "    # Turn off estimation";
const QByteArray parLine = "    # 0=use init values in control file; 1=use qv.par";

} // namespace

// Lets the button type be a test data column, which convertIntoTheSameDirectory() fetches. It has
// to stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class tst_main_window_run : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each data row as well as each test, so rows share
    // neither settings nor program copies.
    void init();
    void cleanup();

    void runSavesRunsAndReadsTheRunNumber();
    void runAsksForAMissingProgram_data();
    void runAsksForAMissingProgram();
    void runStopsWhenTheSaveFails();
    void runRefusedAfterFailedRead();

    void convertEndToEnd_data();
    void convertEndToEnd();
    void convertImportsWeightAtAge();
    void convertImportsNothingMissingOrStale_data();
    void convertImportsNothingMissingOrStale();
    void convertIntoTheSameDirectory_data();
    void convertIntoTheSameDirectory();
    void convertWritesNothingThroughALink_data();
    void convertWritesNothingThroughALink();
    void convertAsksForAMissingConverterOnce();

private:
    // Made once in initTestCase() and kept for all tests; init() clears the settings in place of
    // building it again.
    std::unique_ptr<qvtest::window_env> env;
    std::unique_ptr<QTemporaryDir> programs;
};

void tst_main_window_run::initTestCase()
{
    env.reset(new qvtest::window_env);
    // A failure here makes Qt Test skip all the tests, with the path in the message, where
    // otherwise each would fail by a long wait for a program that cannot run.
    QVERIFY2(QFileInfo(qvtest::standin()).isExecutable(), qPrintable(qvtest::standin()));
}

void tst_main_window_run::init()
{
    // Has to come before the two settings below, which it would wipe.
    env_t::clearSettings();
    programs.reset(new QTemporaryDir);
    env_t::setSetting("MainWindow", "executable", qvtest::standinCopy(programs->path(), "ok"));
    env_t::setSetting("MainWindow", "converter",
                      qvtest::standinCopy(programs->path(), "convert"));
}

void tst_main_window_run::cleanup()
{
    // Puts back faults that refuse nothing. It is done here and not at the end of the test that
    // sets them, because a failed check returns from the test at once and the next test would then
    // be unable to save.
    save_set::set_faults(save_set::faults());
}

// ---- running ----------------------------------------------------------------

void tst_main_window_run::runSavesRunsAndReadsTheRunNumber()
{
    // Declared before the window, here and in the other tests, so that they are there for whatever
    // opening a model asks and are destroyed after the window.
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    QCOMPARE(runNumberShown(window), QStringLiteral("3"));
    // A change made only in memory. The data file can hold 1978 only if the run command saves the
    // model.
    modelOf(window)->set_start_year(1978);
    QString output;
    bool savedFirst = false;
    // The file is read while the run window is up and before Run is clicked. Read after the
    // command, it would not tell whether the save came before the program or after it.
    dialogs.onDialog([&](QDialog *dialog) {
        savedFirst = qvtest::readAll(dir->filePath(QStringLiteral("small.dat"))).contains("1978 #_styr");
        return runOnce(&output)(dialog);
    });
    qvtest::action(window, "action_Run_Quorvel")->trigger();

    QCOMPARE(dialogs.requests(QStringLiteral("dialog")).size(), 1);
    QCOMPARE(dialogs.requests(QStringLiteral("dialog")).at(0).caption, QStringLiteral("Running Quorvel"));
    QVERIFY(savedFirst);
    // The stand-in names its working directory first.
    QVERIFY2(output.contains(QFileInfo(dir->path()).canonicalFilePath()), qPrintable(output));
    QVERIFY(output.contains(QStringLiteral("Quorvel executed with no errors.")));
    // The run raises runnumber.qv from 3 to 4. Label and model are both checked, as either could
    // keep the old number if the file were not read back.
    QCOMPARE(runNumberShown(window), QStringLiteral("4"));
    QCOMPARE(modelOf(window)->get_run_number(), 4);
    QCOMPARE(messages.count(), 0);
}

void tst_main_window_run::runAsksForAMissingProgram_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

// A program that is not there is asked for; choosing none ends the command
// with the model saved.
void tst_main_window_run::runAsksForAMissingProgram()
{
    QFETCH(bool, chosen);
    message_recorder messages;
    dialog_script dialogs;
    // A path in the programs directory where nothing is ever made, so the setting is filled in but
    // its program is missing.
    const QString missing = programs->filePath(QStringLiteral("gone"));
    env_t::setSetting("MainWindow", "executable", missing);
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    modelOf(window)->set_start_year(1978);
    const QString program = qvtest::standinCopy(programs->path(), "ok2");
    // In the cancelled row nothing is queued, and the script answers a request without a queued
    // path as a cancelled dialog.
    if (chosen)
        dialogs.queuePath(program);
    // Set in both rows, so that the count of "dialog" requests below shows whether the run window
    // came up, and not whether the test was ready for it.
    dialogs.onDialog(runOnce());
    window.run();

    const QList<dialog_script::request> asked = dialogs.requests(QStringLiteral("open"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).caption, QStringLiteral("Select Executable File"));
    QCOMPARE(asked.at(0).detail, QFileInfo(dir->path()).absoluteFilePath());
    // Holds in both rows: the save is done before the question, so cancelling does not lose the
    // change.
    QVERIFY(qvtest::readAll(dir->filePath(QStringLiteral("small.dat"))).contains("1978 #_styr"));
    QCOMPARE(dialogs.requests(QStringLiteral("dialog")).size(), chosen ? 1 : 0);
    // A chosen program is remembered for the next run. A cancelled choice leaves the old setting,
    // although its program is missing.
    QCOMPARE(env_t::setting("MainWindow", "executable").toString(), chosen ? program : missing);
}

void tst_main_window_run::runStopsWhenTheSaveFails()
{
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    // Set after the model is open, so that the first save to meet the refusal is the one the run
    // command makes.
    save_set::faults faults;
    faults.refuse_temporary = [](const QString &) { return true; };
    save_set::set_faults(faults);
    qvtest::action(window, "action_Run_Quorvel")->trigger();
    QCOMPARE(messages.titles(), QStringList(QStringLiteral("File Write Error")));
    // Asked without a kind, this covers file dialogs as well as the run window: after a failed
    // save the command goes no further.
    QVERIFY(dialogs.requests().isEmpty());
}

void tst_main_window_run::runRefusedAfterFailedRead()
{
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    // With this version in its starter the model is not read, and the window is left without an
    // open model.
    QVERIFY(qvtest::setVersion(dir->path(), "3.40"));
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    // Drops what the failed open reported, so that the one message counted below is the run
    // command's own.
    messages.clear();
    window.run();
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.texts().at(0).contains(QStringLiteral("Open a model first")));
    QVERIFY(dialogs.requests().isEmpty());
    // The refusal comes before the save. Otherwise the empty model in the window could be written
    // over files that were never read.
    QCOMPARE(qvtest::dirContents(dir->path()), before);
}

// ---- converting -------------------------------------------------------------

void tst_main_window_run::convertEndToEnd_data()
{
    QTest::addColumn<bool>("usedPar");
    QTest::newRow("qv3.par not used") << false;
    QTest::newRow("qv3.par used") << true;
}

// The converter runs on a copy with phase 0 and without qv3.par; the old
// directory stays byte for byte as it was, and the converted model gets the
// user's last phase back and keeps qv3.par off.
void tst_main_window_run::convertEndToEnd()
{
    QFETCH(bool, usedPar);
    message_recorder messages;
    dialog_script dialogs;
    auto old = olderModel();
    // The phase 6 is neither the 8 of the fixture nor the 0 the converter is given, so a 6 in the
    // new directory can only come from the old starter.
    QVERIFY(qvtest::editFile(qvtest::starterOf(*old), "8" + phaseLine, "6" + phaseLine));
    if (usedPar)
        QVERIFY(qvtest::editFile(qvtest::starterOf(*old), "0" + parLine, "1" + parLine));
    // The converted model: the small one with a start year of its own, and
    // the phase and qv3.par choice of the starter the converter was given.
    auto source = qvtest::modelCopy(QStringLiteral("small"));
    // 1983 marks the converted data, since the old model keeps 1980. The year checked at the end
    // thus shows which of the two was read.
    QVERIFY(qvtest::editFile(source->filePath(QStringLiteral("small.dat")), "1980 #_styr",
                             "1983 #_styr"));
    QVERIFY(qvtest::editFile(qvtest::starterOf(*source), "8" + phaseLine, "0" + phaseLine));
    qvtest::standin_env from("QV_STANDIN_SOURCE", source->path().toUtf8());
    // A run number and a file in a subdirectory are not part of the converted set. They show that
    // the rest of the old directory is left alone as well.
    QVERIFY(qvtest::writeAll(old->filePath(QStringLiteral("runnumber.qv")), "7\r\n"));
    QVERIFY(qvtest::writeAll(old->filePath(QStringLiteral("notes/read.me")), "mine\n"));
    // Bytes and listing are both taken after the last edit of the old directory, or the test's own
    // changes would count as differences.
    const QMap<QString, QByteArray> before = qvtest::dirContents(old->path());
    const QStringList listing = qvtest::agedListing(old->path());
    QTemporaryDir target;
    QString output, options, given;
    // The starter is read while the dialog is up, from the directory its label shows, because that
    // copy is removed before openDirectory() returns.
    dialogs.onDialog([&](QDialog *dialog) {
        const QString dir = dialog->findChild<QLabel *>(QStringLiteral("label_directory"))->text();
        given = qvtest::readAll(QDir(dir).filePath(QStringLiteral("starter.qv")));
        return runOnce(&output, &options)(dialog);
    });
    // The directory and the choice must be queued before the open: the version question, the
    // converter's run and the import all take place inside openDirectory().
    dialogs.queuePath(target.path());
    messages.queueChoice(0);
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*old));

    QCOMPARE(messages.titles().mid(0, 2),
             QStringList({"Datafile version mis-match", "NOTICE"}));
    QCOMPARE(messages.texts().at(1),
             QStringLiteral("If the model has complex features, it may not convert completely."));
    QCOMPARE(options, QStringLiteral("-nohess"));
    QVERIFY2(output.contains(QStringLiteral("converted")), qPrintable(output));
    // The converter was given phase 0 and no qv3.par, in a copy that is gone.
    QVERIFY(given.contains("\n0" + phaseLine));
    // In the row that uses qv3.par the old starter has 1 here, so the 0 was set in the copy.
    QVERIFY(given.contains("\n0" + parLine));
    const QString ranIn = runDirectory(output);
    // The empty path is ruled out first, because the check that the directory is gone would pass
    // for it too. The canonical path is compared, as a program prints its real working directory
    // even where the temporary path goes through a link.
    QVERIFY2(!ranIn.isEmpty() && ranIn != QFileInfo(old->path()).canonicalFilePath(),
             qPrintable(ranIn));
    QVERIFY(!QFileInfo::exists(ranIn));
    QCOMPARE(qvtest::dirContents(old->path()), before);
    QCOMPARE(qvtest::treeListing(old->path()), listing);
    // The converted set, under the set's names, read as the new model.
    for (const char *name : {"starter.qv", "forecast.qv", "small.dat", "control.ctl"})
        QVERIFY2(QFile::exists(target.filePath(QLatin1String(name))), name);
    // The data file is written as data.qv_new and arrives as small.dat, the name the old starter
    // gives it, with its bytes unchanged.
    QCOMPARE(qvtest::readAll(target.filePath(QStringLiteral("small.dat"))),
             qvtest::readAll(source->filePath(QStringLiteral("small.dat"))));
    const QByteArray starter = qvtest::readAll(target.filePath(QStringLiteral("starter.qv")));
    // The phase went from 6 in the old starter to 0 in the copy and in the converter's output, and
    // back to 6 on import.
    QVERIFY(starter.contains("\n6" + phaseLine));
    QVERIFY(starter.contains("\n0" + parLine));
    QCOMPARE(modelOf(window)->get_last_estim_phase(), 6);
    QCOMPARE(modelOf(window)->get_num_fleets(), 2);
    QCOMPARE(modelOf(window)->get_start_year(), 1983);
    QCOMPARE(qvtest::filesPage(window)->get_starter_file(), target.filePath(QStringLiteral("starter.qv")));
    // The version question and the notice come in both rows; the third message comes only where
    // qv3.par had been in use and was turned off.
    QCOMPARE(messages.count(), usedPar ? 3 : 2);
    if (usedPar)
        QVERIFY2(messages.texts().at(2).contains(QStringLiteral("\"use qv3.par\" is off")),
                 qPrintable(messages.texts().at(2)));
    // The model read matches its files: nothing to ask about.
    messages.clear();
    // A close without a question shows that putting the phase back did not leave the model marked
    // as changed.
    QVERIFY(window.close());
    QCOMPARE(messages.count(), 0);
}

// The weight-at-age file this conversion wrote replaces the one the new
// directory had; the old directory's is not copied over it.
void tst_main_window_run::convertImportsWeightAtAge()
{
    message_recorder messages;
    dialog_script dialogs;
    auto old = olderModel();
    // The old, the converted and the new directory's weights all differ, so the bytes at the end
    // tell which file won.
    QVERIFY(qvtest::writeAll(old->filePath(QStringLiteral("wtatage.qv")), "old weights\n"));
    auto source = qvtest::modelCopy(QStringLiteral("small"));
    QVERIFY(qvtest::writeAll(source->filePath(QStringLiteral("wtatage.qv")), "converted weights\n"));
    qvtest::standin_env from("QV_STANDIN_SOURCE", source->path().toUtf8());
    // Replaces the converter set in init() with one that also writes a weight-at-age file.
    env_t::setSetting("MainWindow", "converter",
                      qvtest::standinCopy(programs->path(), "convert_wtatage"));
    QTemporaryDir target;
    QVERIFY(qvtest::writeAll(target.filePath(QStringLiteral("wtatage.qv")), "own weights\n"));
    dialogs.onDialog(runOnce());
    dialogs.queuePath(target.path());
    messages.queueChoice(0);
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*old));
    QCOMPARE(qvtest::readAll(target.filePath(QStringLiteral("wtatage.qv"))),
             QByteArray("converted weights\n"));
    QCOMPARE(modelOf(window)->get_num_fleets(), 2);
}

void tst_main_window_run::convertImportsNothingMissingOrStale_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("stale");
    QTest::newRow("no control file written") << "convert_missing" << false;
    QTest::newRow("an earlier conversion's control file in the model") << "convert_missing" << true;
    QTest::newRow("converter failed, an earlier one's outputs in the model") << "convert_fail"
                                                                             << true;
}

// When an output this conversion needs is missing, the message names it and
// nothing is copied or read; outputs an earlier conversion left in the model
// directory are never taken for it.
void tst_main_window_run::convertImportsNothingMissingOrStale()
{
    QFETCH(QString, mode);
    QFETCH(bool, stale);
    message_recorder messages;
    dialog_script dialogs;
    auto old = olderModel();
    // This model has 3 fleets, the old one 2 and an empty window 1, so the count at the end would
    // give away any file that was read.
    auto source = qvtest::modelCopy(QStringLiteral("rich"));
    qvtest::standin_env from("QV_STANDIN_SOURCE", source->path().toUtf8());
    env_t::setSetting("MainWindow", "converter", qvtest::standinCopy(programs->path(), mode));
    if (stale) {
        // Only the outputs this mode does not write are planted: the control file for
        // convert_missing, all four for convert_fail. Each planted file could thus pass for the
        // missing one.
        const QStringList names = mode == QLatin1String("convert_fail") ? convertedNames()
                                                                        : QStringList("control.qv_new");
        for (const QString &name : names)
            QVERIFY(qvtest::writeAll(old->filePath(name), "from before\n"));
    }
    const QMap<QString, QByteArray> before = qvtest::dirContents(old->path());
    QTemporaryDir target;
    dialogs.onDialog(runOnce());
    dialogs.queuePath(target.path());
    messages.queueChoice(0);
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*old));

    QCOMPARE(messages.titles().last(), QStringLiteral("Converted Files"));
    QVERIFY2(messages.texts().last().contains(QStringLiteral("control.qv_new")),
             qPrintable(messages.texts().last()));
    // convert_missing does write a starter, so naming it as missing would be wrong there;
    // convert_fail writes none of the four.
    QCOMPARE(messages.texts().last().contains(QStringLiteral("starter.qv_new")),
             mode == QLatin1String("convert_fail"));
    // The filter matches ".qv" anywhere in a name, so a file left under its .qv_new name would be
    // found too.
    QVERIFY(QDir(target.path()).entryList(QDir::Files | QDir::NoDotAndDotDot)
                .filter(QStringLiteral(".qv")).isEmpty());
    QCOMPARE(modelOf(window)->get_num_fleets(), 1);
    // The planted files are part of `before`: they are not imported, but not removed either.
    QCOMPARE(qvtest::dirContents(old->path()), before);
}

void tst_main_window_run::convertIntoTheSameDirectory_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("again");
    QTest::addColumn<bool>("imported");
    QTest::newRow("No") << QMessageBox::No << false;
    QTest::newRow("Yes, then a new directory") << QMessageBox::Yes << true;
}

void tst_main_window_run::convertIntoTheSameDirectory()
{
    QFETCH(QMessageBox::StandardButton, again);
    QFETCH(bool, imported);
    message_recorder messages;
    dialog_script dialogs;
    auto old = olderModel();
    auto source = qvtest::modelCopy(QStringLiteral("small"));
    qvtest::standin_env from("QV_STANDIN_SOURCE", source->path().toUtf8());
    const QMap<QString, QByteArray> before = qvtest::dirContents(old->path());
    QTemporaryDir target;
    QString output;
    dialogs.onDialog(runOnce(&output));
    // The old directory is picked first, which brings up the question. The second path is used
    // only in the Yes row, where the directory is asked for again.
    dialogs.queuePath(QFileInfo(old->path()).absoluteFilePath());
    dialogs.queuePath(target.path());
    messages.queueChoice(0);
    // Answers are used up in order. This one is for the notice, so that the next reaches the
    // question about the same directory.
    messages.queueAnswer(QMessageBox::Ok);
    messages.queueAnswer(again);
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*old));

    QVERIFY(messages.titles().contains(QStringLiteral("Same Directory")));
    QCOMPARE(dialogs.requests(QStringLiteral("directory")).size(), again == QMessageBox::Yes ? 2 : 1);
    QCOMPARE(QFile::exists(target.filePath(QStringLiteral("starter.qv"))), imported);
    // Two fleets are the imported model; one is the empty model left when the user gives up.
    QCOMPARE(modelOf(window)->get_num_fleets(), imported ? 2 : 1);
    // The old directory gets none of the outputs, and the copy they were
    // written into is gone, whether they were imported or not.
    QCOMPARE(qvtest::dirContents(old->path()), before);
    QVERIFY(!runDirectory(output).isEmpty());
    QVERIFY(!QFileInfo::exists(runDirectory(output)));
}

void tst_main_window_run::convertWritesNothingThroughALink_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::newRow("forecast to a file outside") << "forecast.qv" << true;
    QTest::newRow("data file to no file outside") << "small.dat" << false;
}

// A new directory whose file of the set is a link out of it: the import
// writes nothing there nor through the link, and says so.
void tst_main_window_run::convertWritesNothingThroughALink()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    message_recorder messages;
    dialog_script dialogs;
    auto old = olderModel();
    auto source = qvtest::modelCopy(QStringLiteral("small"));
    qvtest::standin_env from("QV_STANDIN_SOURCE", source->path().toUtf8());
    QTemporaryDir target, outside;
    // In the second row this file is never made, so the link points to nothing and a write through
    // it would create the file.
    const QString theirs = outside.filePath(QStringLiteral("theirs"));
    if (existing)
        QVERIFY(qvtest::writeAll(theirs, "theirs\n"));
    QVERIFY(QFile::link(theirs, target.filePath(name)));
    // Taken after the outside file is written and before the open, so a changed file shows as well
    // as a new one.
    const QStringList outsideBefore = qvtest::agedListing(outside.path());
    dialogs.onDialog(runOnce());
    dialogs.queuePath(target.path());
    messages.queueChoice(0);
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*old));

    QCOMPARE(qvtest::treeListing(outside.path()), outsideBefore);
    QCOMPARE(messages.titles().last(), QStringLiteral("Converted Files"));
    // The message has to name both the link and where it leads, so that the user can tell which
    // file stood in the way.
    QVERIFY2(messages.texts().last().contains(target.filePath(name))
                 && messages.texts().last().contains(theirs),
             qPrintable(messages.texts().last()));
    // Only the link.
    const QStringList left = QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // QDir lists a link to nothing only with the System flag, and names with a leading dot only
    // with Hidden, so neither the link nor a left-over temporary file can be missed here.
    QCOMPARE(left, QStringList(name));
    QCOMPARE(modelOf(window)->get_num_fleets(), 1);
}

void tst_main_window_run::convertAsksForAMissingConverterOnce()
{
    message_recorder messages;
    dialog_script dialogs;
    env_t::setSetting("MainWindow", "converter", QString());
    auto old = olderModel();
    // The run window is turned down at once, so no converter runs in this test.
    dialogs.onDialog([](QDialog *) { return int(QDialog::Rejected); });
    messages.queueChoice(0);
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*old));
    const QList<dialog_script::request> asked = dialogs.requests(QStringLiteral("open"));
    // No path is queued, so the choice is cancelled. It is not asked again, and the run window
    // opens all the same, without a converter.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).caption, QStringLiteral("Select Converter File"));
    QCOMPARE(dialogs.requests(QStringLiteral("dialog")).size(), 1);
    // An absent setting and an empty one both read as an empty string. isValid() tells them apart:
    // the key is still there.
    QVERIFY(env_t::setting("MainWindow", "converter").isValid());
    QCOMPARE(env_t::setting("MainWindow", "converter").toString(), QString());
}

QTEST_MAIN(tst_main_window_run)
#include "tst_main_window_run.moc"
