// The run window with the stand-in program: what it starts and where, what
// it shows of the program's output and error output, how each ending reads,
// Stop, a program that cannot start, the viewers of the warning and echo
// files, and the modal run as the main window does it.

#include "dialog_fileview.h"
#include "dialog_run.h"
#include "page_test_support.h"
#include "qv_resources.h"
#include "standin_support.h"
#include "test_support.h"
#include "user_dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <signal.h>

namespace {

// The endings as the error pane holds them, line feed included. Tests compare them with the whole
// pane, so a change of wording in the run window has to be made here too.
const QString success = QStringLiteral("Quorvel executed with no errors.\n");
const QString crashed = QStringLiteral("Quorvel crashed.\n");
const QString stopped = QStringLiteral("Quorvel was stopped.\n");
const QString notStarted = QStringLiteral("Quorvel failed to start\n");

// exitCode(2) gives "Quorvel ended with exit code 2." and a line feed.
QString exitCode(int code)
{
    return QStringLiteral("Quorvel ended with exit code %1.\n").arg(code);
}

// Callers use the result unchecked, so the warning is what names a renamed or missing widget in
// the test log.
template <typename T>
T *part(QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s in the dialog", name);
    return found;
}

QPushButton *button(QWidget &d, const char *name) { return part<QPushButton>(d, name); }
QString errorText(QWidget &d) { return part<QPlainTextEdit>(d, "plainTextEdit_error")->toPlainText(); }

// Splitting keeps empty paragraphs, so the positions are fixed: 0 is the command line, 1 the empty
// paragraph, 2 the working directory and 3 the arguments.
QStringList outputParagraphs(QWidget &d)
{
    return part<QPlainTextEdit>(d, "plainTextEdit_output")->toPlainText().split(QLatin1Char('\n'));
}

// The program's own lines: the pane less the command line, the empty
// paragraph after it, and the stand-in's working directory and arguments.
QStringList programLines(QWidget &d)
{
    // While fewer than five paragraphs are there this is an empty list, so it can be polled from
    // the start of a run.
    return outputParagraphs(d).mid(4);
}

// The ending is looked for at the end of the pane and not as a line of its own, since error output
// without a line feed runs straight into it, as in "bad inputQuorvel ended with exit code 1.".
bool ended(QWidget &d)
{
    const QString errors = errorText(d);
    for (const QString &ending : {success, crashed, stopped, notStarted})
        if (errors.endsWith(ending))
            return true;
    // The code may be any number, negative ones included, so it is matched by pattern and not by
    // text.
    return errors.contains(QRegularExpression(QStringLiteral("exit code -?\\d+\\.\n$")));
}

// Relies on the click clearing the panes before it returns. If the ending of an earlier run were
// still there, the wait would be over at once and the test would read old text.
bool runToEnd(QWidget &d)
{
    button(d, "pushButton_run")->click();
    return QTest::qWaitFor([&] { return ended(d); }, 10000);
}

// Finds the process as a child of the dialog, so the dialog must own one; Running also means that
// the start has succeeded.
bool isRunning(QWidget &d)
{
    return d.findChild<QProcess *>()->state() == QProcess::Running;
}

// Run, Pause, Stop, Exit, the viewer buttons, the options field and Change,
// as a word: an upper-case letter enabled, lower-case disabled.
QString controlStates(QWidget &d)
{
    // The order here is the order of the letters in every expected word, so a control may not be
    // moved without changing those words.
    const QList<QPair<QWidget *, QChar>> controls{
        {button(d, "pushButton_run"), QLatin1Char('R')},
        {button(d, "pushButton_pause"), QLatin1Char('P')},
        {button(d, "pushButton_stop"), QLatin1Char('S')},
        {button(d, "pushButton_cancel"), QLatin1Char('X')},
        {button(d, "pushButton_showEcho"), QLatin1Char('E')},
        {button(d, "pushButton_showWarn"), QLatin1Char('W')},
        {part<QLineEdit>(d, "lineEdit_options"), QLatin1Char('O')},
        {button(d, "pushButton_changeExe"), QLatin1Char('C')}};
    QString word;
    // An idle window gives "RpsXEWOC": all but Pause and Stop can be used. During a run it is
    // "rPSxewoC", with only Pause, Stop and Change enabled.
    for (const auto &c : controls)
        word += c.first->isEnabled() ? c.second : c.second.toLower();
    return word;
}

// Signal 0 sends nothing and only asks whether the process exists. ESRCH is the one error that
// means it does not, as a process of another user fails too, with EPERM. A child that has ended
// but was not waited for still counts as existing.
bool processGone(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
}

} // namespace

class tst_run_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void outputOfARun_data();
    void outputOfARun();
    void commandLineAndArguments_data();
    void commandLineAndArguments();
    void controlsThroughARunAndStop();
    void failedStart_data();
    void failedStart();
    void runsFollowEachOther();
    void runRightAfterStop();
    void changeProgram();
    void setOptions();
    void warningAndEchoViewers();
    void exitEscapeAndClose();
    void converterStandIn_data();
    void converterStandIn();
    void modalRunAsTheMainWindowDoesIt();

private:
    // Declared before the dialog, and so destroyed after it, as a program the dialog started may
    // still be working in this directory.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Dialog_run> dialog;
    // Cwd as the stand-in prints it.
    QString cwdLine() const
    {
        // The canonical path, because the program reports its real directory even if the temporary
        // path goes through a link.
        return QStringLiteral("cwd: ") + QFileInfo(dir->path()).canonicalFilePath();
    }
};

void tst_run_window::initTestCase()
{
    // Done before the first dialog is made, as form() expects icons on the Run, Pause and Stop
    // buttons.
    qv_load_resources();
    QVERIFY2(QFileInfo(qvtest::standin()).isExecutable(), qPrintable(qvtest::standin()));
}

void tst_run_window::init()
{
    // Each row gets an empty directory, since a run leaves files such as warning.qvo and a raised
    // run number that the next would read.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    dialog.reset(new Dialog_run);
    dialog->setDir(dir->path());
    dialog->setExe(qvtest::standin());
}

void tst_run_window::cleanup()
{
    // The dialog goes first: destroying it ends a program that is still running, and only then can
    // its directory be removed.
    dialog.reset();
    dir.reset();
}

void tst_run_window::form()
{
    // Set up before the dialog, so that it catches warnings about signals and slots while the
    // dialog is being built. The dialog from init() already exists and would show none, so the
    // test makes its own.
    qvtest::connect_watch watch;
    Dialog_run d;
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(d.windowTitle(), QStringLiteral("Running Quorvel"));
    QCOMPARE(d.size(), QSize(784, 520));
    // The two blanks at the end of the first two labels are part of the text and must match.
    const QMap<QString, QString> labels{{"label_run", "Running executable  "},
                                        {"label_dir", "In this directory  "},
                                        {"label_options", "With these options"},
                                        {"label_output", "Output"},
                                        {"label_error", "Errors"}};
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        QCOMPARE(d.findChild<QLabel *>(it.key())->text(), it.value());
    const QMap<QString, QString> buttons{{"pushButton_changeExe", "Change"},
                                         {"pushButton_run", "Run"},
                                         {"pushButton_pause", "Pause"},
                                         {"pushButton_stop", "Stop"},
                                         {"pushButton_cancel", "Exit"},
                                         {"pushButton_showEcho", "Show Echoinput.qvo"},
                                         {"pushButton_showWarn", "Show Warning.qvo"}};
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        QCOMPARE(d.findChild<QPushButton *>(it.key())->text(), it.value());
    QCOMPARE(button(d, "pushButton_run")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QCOMPARE(button(d, "pushButton_pause")->shortcut(), QKeySequence(Qt::Key_Pause));
    QVERIFY(button(d, "pushButton_stop")->shortcut().isEmpty());
    for (const char *name : {"pushButton_run", "pushButton_pause", "pushButton_stop"}) {
        QVERIFY2(!button(d, name)->icon().isNull(), name);
        QCOMPARE(button(d, name)->iconSize(), QSize(32, 32));
    }
    QVERIFY(button(d, "pushButton_cancel")->isCheckable());
    QVERIFY(button(d, "pushButton_cancel")->isChecked());
    QVERIFY(part<QPlainTextEdit>(d, "plainTextEdit_output")->isReadOnly());
    QVERIFY(part<QPlainTextEdit>(d, "plainTextEdit_output")->centerOnScroll());
    QVERIFY(part<QPlainTextEdit>(d, "plainTextEdit_error")->isReadOnly());
    QCOMPARE(part<QPlainTextEdit>(d, "plainTextEdit_error")->maximumHeight(), 70);
    // Paths are shown as they are, never as markup.
    for (const char *name : {"label_executable", "label_directory"})
        QCOMPARE(part<QLabel>(d, name)->textFormat(), Qt::PlainText);
    d.setExe(QStringLiteral("/models/<b>bold</b>/qv.exe"));
    QCOMPARE(part<QLabel>(d, "label_executable")->text(), QStringLiteral("/models/<b>bold</b>/qv.exe"));

    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Checked after the dialog is shown, because before that isVisible() is false for every child
    // and would prove nothing.
    QVERIFY(!button(d, "pushButton_pause")->isVisible());
    QCOMPARE(controlStates(d), QStringLiteral("RpsXEWOC"));
    // Tab order: Run, Pause (hidden, so skipped), Stop (disabled), options, Exit...
    QWidget *w = button(d, "pushButton_run");
    QStringList order;
    // The focus chain also holds hidden and disabled widgets, so Pause and Stop appear in the list
    // although Tab would pass over them.
    for (int i = 0; i < 9; ++i, w = w->nextInFocusChain())
        order << w->objectName();
    QCOMPARE(order.mid(0, 9), (QStringList{"pushButton_run", "pushButton_pause", "pushButton_stop",
                                            "lineEdit_options", "pushButton_cancel",
                                            "pushButton_showEcho", "pushButton_showWarn",
                                            "pushButton_changeExe", "plainTextEdit_output"}));
}

void tst_run_window::outputOfARun_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("errors");
    QTest::newRow("LF and CR LF lines") << QByteArray("ok")
                                        << QStringList{"first line", "second line", "third line",
                                                       "crlf line"}
                                        << success;
    // "bad input" comes without a line feed, and none is added: the ending follows on the same
    // line.
    QTest::newRow("error output runs into the ending")
        << QByteArray("exit1") << QStringList{"checking the input"}
        << QString(QStringLiteral("bad input") + exitCode(1));
    // A line is shown in pieces of at most 255 characters, each a paragraph of its own: 255 + 255
    // + 90 = 600.
    QTest::newRow("600 characters in pieces of 255")
        << QByteArray("long")
        << QStringList{QString(255, 'x'), QString(255, 'x'), QString(90, 'x')} << success;
    // Shown at the end: the last words often have no line feed.
    QTest::newRow("output after the last line feed")
        << QByteArray("tail") << QStringList{"line1", "tail-without-newline"} << success;
    // The rest of the line after the zero byte is not shown, so "abc" is all that is left.
    QTest::newRow("NUL cuts the line") << QByteArray("nul") << QStringList{"abc"} << success;
    // 254 characters and the CR fill a piece of 255 exactly, which leaves the LF for the next one.
    // The pair must still count as one line end, with no CR shown and no empty paragraph after it.
    QTest::newRow("254 characters and CR LF") << QByteArray("crlf254")
                                              << QStringList{QString(254, 'c')} << success;
    // The last escape, EF BF BD, is the replacement character U+FFFD: the invalid byte turns into
    // it and the text around it stays whole.
    QTest::newRow("UTF-8 and an invalid byte")
        << QByteArray("utf8") << QStringList{QString::fromUtf8("B\xc3\xa9la \xe2\x82\xac \xef\xbf\xbd end")}
        << success;
    // The program reads end of file from its input at once, so one that waits for an answer cannot
    // hang the run.
    QTest::newRow("input closed") << QByteArray("stdin") << QStringList{"EOF"} << success;
    // The last words have no line feed. They are shown all the same, and the ending tells a crash
    // from an exit code.
    QTest::newRow("crash with last words")
        << QByteArray("crash") << QStringList{"line1", "last words"} << crashed;
}

void tst_run_window::outputOfARun()
{
    QFETCH(QByteArray, mode);
    QFETCH(QStringList, lines);
    QFETCH(QString, errors);
    qvtest::standin_env env(mode);
    QVERIFY(runToEnd(*dialog));
    QCOMPARE(programLines(*dialog), lines);
    QCOMPARE(errorText(*dialog), errors);
    // With no options the command line is the path and one blank, as the blank is added in any
    // case.
    QCOMPARE(outputParagraphs(*dialog).mid(0, 4),
             (QStringList{qvtest::standin() + QLatin1Char(' '), QString(), cwdLine(), "args:"}));
    QCOMPARE(controlStates(*dialog), QStringLiteral("RpsXEWOC"));
}

void tst_run_window::commandLineAndArguments_data()
{
    QTest::addColumn<QString>("programName");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("arguments");
    QTest::newRow("no options") << QString() << QString() << "args:";
    // Blanks at the ends and repeated blanks give no empty arguments: five blanks and two options
    // make two arguments.
    QTest::newRow("split at blanks") << QString() << "  -a   -b " << "args: [-a] [-b]";
    // No variable is replaced and no second command started; the text is cut at its one blank and
    // passed on as it is.
    QTest::newRow("no shell") << QString() << "$HOME;echo x|y" << "args: [$HOME;echo] [x|y]";
    // Only the options are split. The path is handed over as one program name, although both its
    // directory and its file name have a blank.
    QTest::newRow("program path with a blank") << "qv model.exe" << "-nohess" << "args: [-nohess]";
}

void tst_run_window::commandLineAndArguments()
{
    QFETCH(QString, programName);
    QFETCH(QString, options);
    QFETCH(QString, arguments);
    QString program = qvtest::standin();
    if (!programName.isEmpty()) {
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("with blank")));
        program = qvtest::standinCopy(dir->path() + QStringLiteral("/with blank"), programName);
        QVERIFY(!program.isEmpty());
        dialog->setExe(program);
    }
    dialog->setOptions(options);
    // The mode comes from the environment here, so the copy may have a name that is no mode.
    qvtest::standin_env env("exit1");
    QVERIFY(runToEnd(*dialog));
    // The command line as typed, then the working directory and arguments
    // the program got.
    QCOMPARE(outputParagraphs(*dialog).mid(0, 4),
             (QStringList{program + QLatin1Char(' ') + options, QString(), cwdLine(), arguments}));
}

void tst_run_window::controlsThroughARunAndStop()
{
    // In this mode the program runs until it is stopped, so the states in between can be checked
    // without a race against its end.
    qvtest::standin_env env("hang");
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    button(*dialog, "pushButton_run")->click();
    // Checked without running the event loop: the click itself switches Run, Pause and Stop, while
    // the other controls change only when the program has started, as the next check waits to see.
    QCOMPARE(controlStates(*dialog), QStringLiteral("rPSXEWOC"));
    QTRY_COMPARE(controlStates(*dialog), QStringLiteral("rPSxewoC"));
    QTRY_COMPARE(programLines(*dialog), QStringList{"waiting to be stopped"});
    // The Pause button is hidden: its key does nothing.
    QTest::keyClick(dialog.get(), Qt::Key_Pause);
    QVERIFY(isRunning(*dialog));
    QCOMPARE(controlStates(*dialog), QStringLiteral("rPSxewoC"));

    // The ending follows the error output, wherever a click in the pane has
    // put its cursor.
    QTRY_COMPARE(errorText(*dialog), QStringLiteral("still running\n"));
    // The cursor is moved only after the error text has arrived, so the ending is the one thing
    // still to be added after it.
    auto *errors = part<QPlainTextEdit>(*dialog, "plainTextEdit_error");
    QTest::mouseClick(errors->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    errors->moveCursor(QTextCursor::Start);

    button(*dialog, "pushButton_stop")->click();
    // Run is free as soon as Stop is clicked, while Exit, the viewers and the options wait for the
    // program's end. That is the gap runRightAfterStop() makes use of.
    QCOMPARE(controlStates(*dialog), QStringLiteral("RpsxewoC"));
    // Stopped, not crashed: the user ended it.
    QTRY_COMPARE(errorText(*dialog), QString(QStringLiteral("still running\n") + stopped));
    // Compared without a wait: by the time the ending is shown, the controls must be back.
    QCOMPARE(controlStates(*dialog), QStringLiteral("RpsXEWOC"));
}

void tst_run_window::failedStart_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("missing") << QStringLiteral("/no such dir/qv.exe");
    QTest::newRow("not executable") << QStringLiteral("plain.exe");
    QTest::newRow("empty") << QString();
}

void tst_run_window::failedStart()
{
    QFETCH(QString, program);
    // Only this name is turned into a real file, in the directory of this row. The other two are
    // used as they are.
    if (program == QLatin1String("plain.exe")) {
        program = dir->filePath(program);
        QVERIFY(qvtest::writeAll(program, "#!/bin/sh\necho started\n"));
        // The file is a valid script and lacks nothing but the right to execute, so that alone
        // makes the start fail.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner);
    }
    dialog->setExe(program);
    // A failed start must bring an ending of its own, or this would wait the full ten seconds.
    QVERIFY(runToEnd(*dialog));
    QCOMPARE(errorText(*dialog), notStarted);
    // No working directory and no arguments follow the command line, since no program ran to print
    // them. For the empty name the command line is a single blank.
    QCOMPARE(outputParagraphs(*dialog), (QStringList{program + QLatin1Char(' '), QString()}));
    QCOMPARE(controlStates(*dialog), QStringLiteral("RpsXEWOC"));
    // And it can be run again once the program is there.
    dialog->setExe(qvtest::standin());
    QVERIFY(runToEnd(*dialog));
    QCOMPARE(errorText(*dialog), success);
}

void tst_run_window::runsFollowEachOther()
{
    // Each run starts on clear panes, and its ending is its own: no stop or
    // crash of an earlier run shows in a later one.
    qvtest::standin_env env("hang");
    button(*dialog, "pushButton_run")->click();
    // Stop is clicked only when the program is known to be running, so it is a real run that is
    // stopped and not a start still under way.
    QTRY_VERIFY(isRunning(*dialog));
    button(*dialog, "pushButton_stop")->click();
    QTRY_VERIFY(ended(*dialog));
    QVERIFY(errorText(*dialog).endsWith(stopped));
    // Changes the mode for the next program started; one that already runs keeps the environment
    // it was given.
    env.set("crash");
    QVERIFY(runToEnd(*dialog));
    // The whole pane is compared, so neither "still running" nor the stopped ending of the run
    // before may be left in it.
    QCOMPARE(errorText(*dialog), crashed);
    env.set("exit1");
    QVERIFY(runToEnd(*dialog));
    QCOMPARE(errorText(*dialog), QString(QStringLiteral("bad input") + exitCode(1)));
    QCOMPARE(programLines(*dialog), QStringList{"checking the input"});
    env.set("ok");
    QVERIFY(runToEnd(*dialog));
    QCOMPARE(errorText(*dialog), success);
}

void tst_run_window::runRightAfterStop()
{
    qvtest::standin_env env("hang");
    button(*dialog, "pushButton_run")->click();
    QTRY_VERIFY(isRunning(*dialog));
    button(*dialog, "pushButton_stop")->click();
    // Set between Stop and Run, so the two programs behave differently and their output can be
    // told apart.
    env.set("ok");
    // Before the stopped program has reported its end.
    QVERIFY(runToEnd(*dialog));
    // The wait above may have been ended by the stopped program's ending. This one goes on until
    // the pane holds the new run's success and nothing else.
    QTRY_COMPARE(errorText(*dialog), success);
    // The first line belongs to the new program: nothing the stopped one printed has come in
    // before it.
    QCOMPARE(programLines(*dialog).value(0), QStringLiteral("first line"));
}

void tst_run_window::changeProgram()
{
    // Nothing is queued yet, so the first click on Change gets a cancelled dialog.
    dialog_script script;
    button(*dialog, "pushButton_changeExe")->click();
    QCOMPARE(script.requests().size(), 1);
    QCOMPARE(script.requests().at(0).kind, QStringLiteral("open"));
    QCOMPARE(script.requests().at(0).caption, QStringLiteral("Executable"));
    QCOMPARE(script.requests().at(0).detail, QCoreApplication::applicationDirPath());
    // Programs here have no ending: every file is shown.
    QCOMPARE(script.requests().at(0).filter, QStringLiteral("applications (*)"));
    // Cancelled: the program stays.
    QCOMPARE(part<QLabel>(*dialog, "label_executable")->text(), qvtest::standin());

    // No mode is set in the environment here, so the copy goes by its name and prints the lines of
    // "tail". The output thus proves that the chosen program ran, and not the one set in init().
    const QString other = qvtest::standinCopy(dir->path(), QStringLiteral("tail.exe"));
    script.queuePath(other);
    button(*dialog, "pushButton_changeExe")->click();
    QCOMPARE(part<QLabel>(*dialog, "label_executable")->text(), other);
    QVERIFY(runToEnd(*dialog));
    QCOMPARE(outputParagraphs(*dialog).value(0), other + QLatin1Char(' '));
    QCOMPARE(programLines(*dialog), (QStringList{"line1", "tail-without-newline"}));
}

void tst_run_window::setOptions()
{
    auto *options = part<QLineEdit>(*dialog, "lineEdit_options");
    dialog->setOptions(QStringLiteral("-nohess"));
    QCOMPARE(options->text(), QStringLiteral("-nohess"));
    // An empty string, and a call without an argument, leave the field as it is. Options once set
    // therefore cannot be cleared this way.
    dialog->setOptions(QString());
    dialog->setOptions();
    QCOMPARE(options->text(), QStringLiteral("-nohess"));
    dialog->setDir(QStringLiteral("/models/<i>x</i>"));
    QCOMPARE(part<QLabel>(*dialog, "label_directory")->text(), QStringLiteral("/models/<i>x</i>"));
}

void tst_run_window::warningAndEchoViewers()
{
    // A comment line before the number and a CR LF after it: the number has to be found among
    // both.
    QVERIFY(qvtest::writeAll(dir->filePath(QStringLiteral("runnumber.qv")), "#C runs\n3\r\n"));
    // Before a run there is no warning file: the viewer says so.
    button(*dialog, "pushButton_showWarn")->click();
    // Both viewers exist from the start and are found whether shown or not. The one for warnings
    // is told by being the visible one, so this must come before the echo viewer is opened.
    const QList<Dialog_fileView *> views = dialog->findChildren<Dialog_fileView *>();
    QCOMPARE(views.size(), 2);
    Dialog_fileView *shown = nullptr;
    for (Dialog_fileView *v : views)
        if (v->isVisible())
            shown = v;
    QVERIFY(shown);
    QCOMPARE(part<QLabel>(*shown, "label_filename")->text(), dir->filePath("warning.qvo"));
    QCOMPARE(part<QPlainTextEdit>(*shown, "plainTextEdit")->toPlainText(),
             QStringLiteral("File '%1' does not exist.").arg(dir->filePath("warning.qvo")));

    QVERIFY(runToEnd(*dialog));
    // The run counts up from 3 to 4 and leaves the number alone in the file, without the comment
    // line and with a plain line feed.
    QCOMPARE(qvtest::readAll(dir->filePath(QStringLiteral("runnumber.qv"))), QByteArray("4\n"));
    button(*dialog, "pushButton_showWarn")->click();
    QCOMPARE(part<QPlainTextEdit>(*shown, "plainTextEdit")->toPlainText(),
             QStringLiteral("N warnings: 1\nwarning: stand-in warning\n"));
    // A second click reads the file again, in the same viewer.
    QVERIFY(qvtest::writeAll(dir->filePath(QStringLiteral("warning.qvo")), "changed\n"));
    button(*dialog, "pushButton_showWarn")->click();
    QCOMPARE(part<QPlainTextEdit>(*shown, "plainTextEdit")->toPlainText(), QStringLiteral("changed\n"));
    // Still the same two: showing a file again does not add a viewer.
    QCOMPARE(dialog->findChildren<Dialog_fileView *>().size(), 2);

    button(*dialog, "pushButton_showEcho")->click();
    Dialog_fileView *echo = views.at(0) == shown ? views.at(1) : views.at(0);
    QVERIFY(echo->isVisible());
    QCOMPARE(part<QLabel>(*echo, "label_filename")->text(), dir->filePath("echoinput.qvo"));
    QCOMPARE(part<QPlainTextEdit>(*echo, "plainTextEdit")->toPlainText(),
             QStringLiteral("echo of the input\nread starter.qv\n"));
    // The viewer must not block the run window, which stays in use beside it.
    QVERIFY(!echo->isModal());
}

void tst_run_window::exitEscapeAndClose()
{
    // Exit closes as rejected.
    dialog->show();
    button(*dialog, "pushButton_cancel")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));

    // Escape during a run closes the dialog; the program ends with it.
    qvtest::standin_env env("hang");
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    button(*dialog, "pushButton_run")->click();
    QTRY_VERIFY(isRunning(*dialog));
    // Taken while the program runs, as QProcess gives 0 once it has ended.
    const qint64 pid = dialog->findChild<QProcess *>()->processId();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // Escape only hides the dialog. The program lives on until the dialog is destroyed.
    QVERIFY(!processGone(pid));
    dialog.reset();
    // Checked without a wait, so the dialog's destructor must not only end the program but also
    // wait for it; otherwise the process would still be found.
    QVERIFY(processGone(pid));

    // So does the close control.
    Dialog_run other;
    other.setDir(dir->path());
    other.setExe(qvtest::standin());
    other.show();
    button(other, "pushButton_run")->click();
    QTRY_VERIFY(isRunning(other));
    // Closing is accepted during a run. The program is ended when `other` goes out of scope.
    QVERIFY(other.close());
}

void tst_run_window::converterStandIn_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("errors");
    // In alphabetical order, as the directory is listed by name below. The control file comes
    // first, so mid(1) is the set without it.
    const QStringList four{"control.qv_new", "data.qv_new", "forecast.qv_new", "starter.qv_new"};
    QTest::newRow("convert") << QByteArray("convert") << "-nohess" << four << success;
    QTest::newRow("no control file") << QByteArray("convert_missing") << "-nohess"
                                     << QStringList(four.mid(1)) << success;
    QTest::newRow("fails") << QByteArray("convert_fail") << "-nohess" << QStringList()
                           << QString(QStringLiteral("cannot convert\n") + exitCode(2));
    // The converter takes "-nohess" and nothing more; any other option gives the usage text and
    // exit code 3, with no file written.
    QTest::newRow("other options") << QByteArray("convert") << "-nohess -x" << QStringList()
                                   << QString(QStringLiteral("usage: converter -nohess\n") + exitCode(3));
}

void tst_run_window::converterStandIn()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, options);
    QFETCH(QStringList, written);
    QFETCH(QString, errors);
    qvtest::standin_env env(mode);
    qvtest::standin_env source("QV_STANDIN_SOURCE",
                               qvtest::fixture(QStringLiteral("models/small")).toLocal8Bit());
    dialog->setOptions(options);
    QVERIFY(runToEnd(*dialog));
    QCOMPARE(errorText(*dialog), errors);
    // Lists whatever has the ending .qv_new, so an unexpected output fails the row as well as a
    // missing one.
    QCOMPARE(QDir(dir->path()).entryList({"*.qv_new"}, QDir::Files, QDir::Name), written);
    if (!written.isEmpty())
        QCOMPARE(qvtest::readAll(dir->filePath(QStringLiteral("data.qv_new"))),
                 qvtest::readAll(qvtest::fixture(QStringLiteral("models/small/small.dat"))));
}

void tst_run_window::modalRunAsTheMainWindowDoesIt()
{
    // The main window: a dialog with itself as parent, directory, program,
    // options, then the modal loop through the current dialogs.
    QWidget window;
    auto *d = new Dialog_run(&window);
    d->setDir(dir->path());
    d->setExe(qvtest::standin());
    d->setOptions(QStringLiteral("-nohess"));
    dialog_script script;
    QString shownErrors;
    // Must be set before exec() below, which calls it with the dialog and returns its result.
    script.onDialog([&](QDialog *shown) {
        // -1 is not a result the test expects, so a run that never ends fails the comparison with
        // Rejected.
        if (!runToEnd(*shown))
            return -1;
        // Read while the dialog is still up, before Exit closes it.
        shownErrors = errorText(*shown);
        button(*shown, "pushButton_cancel")->click();
        return shown->result();
    });
    // Goes through the current dialogs, where the script has taken its place, so no modal loop
    // waits for a user.
    QCOMPARE(user_dialogs::current()->exec(d), int(QDialog::Rejected));
    QCOMPARE(script.requests("dialog").size(), 1);
    QCOMPARE(script.requests("dialog").at(0).detail, QStringLiteral("Dialog_run"));
    QCOMPARE(shownErrors, success);
    // Deleted by hand, which also takes it off its parent's list, so the window does not delete it
    // a second time.
    delete d;
}

QTEST_MAIN(tst_run_window)
#include "tst_run_window.moc"
