// The main window's file commands: opening by argument and by dialog, the
// version question, saving, saving the data or control file under another
// name, creating a new model, and the question about unsaved edits before
// the model is closed or replaced.

#include "message_presenter.h"
#include "page_test_support.h"
#include "qv_model.h"
#include "save_set.h"
#include "user_dialogs.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QSpinBox>
#include <QToolButton>

namespace {

using contents = QMap<QString, QByteArray>;

using qvtest::modelOf;

// The start year as the Configuration page shows it.
int startYearShown(MainWindow &window)
{
    // Read from the widget, not from the model, so a test that compares this with
    // modelOf(window)->get_start_year() shows that the page was refreshed along with the model.
    return qvtest::child<QSpinBox>(window, "spinBox_year_start")->value();
}

// An edit made on the Configuration page, as the user makes it.
void editStartYear(MainWindow &window, int year)
{
    // The page is brought up first, as a user would have to do. setValue() emits its change signal
    // only when the value differs from the one shown, so a test must pass a year other than the
    // current one: the small model starts in 1980 and the rich one in 1971, and asking for 1980 in
    // small would be no edit.
    qvtest::action(window, "action_Model_Data")->trigger();
    qvtest::child<QSpinBox>(window, "spinBox_year_start")->setValue(year);
}

// Looks for an exact title anywhere in the recorded list, whatever its position and whatever else
// was shown. Earlier messages stay in the list until clear(), so a test that wants to know about a
// second attempt has to clear the recorder in between.
bool asked(const message_recorder &messages, const QString &title)
{
    return messages.titles().contains(title);
}

// The lines of a side file after its comment head, which a save keeps.
QByteArray bodyOf(const QString &path)
{
    // Lines starting with #C are dropped wherever they stand and the rest are joined again.
    // split() yields an empty last piece for a file that ends in a newline, so "#C own\nown
    // values\n" comes back as "own values\n\n". The extra newline does no harm as long as both
    // sides of a comparison have passed through this function.
    QByteArray body;
    for (const QByteArray &line : qvtest::readAll(path).split('\n')) {
        if (!line.startsWith("#C"))
            body += line + '\n';
    }
    return body;
}

// The commands that put another model in place of the one in memory, as the
// user reaches them; `dialogs` gets the file each one asks for.
void replaceModel(MainWindow &window, const QString &command, dialog_script &dialogs,
                  const QString &dir)
{
    // The path is queued before the command is started, because trigger(), click() and
    // invokeMethod() on an object of the same thread run the handler before they return, file
    // dialog included. A path queued afterwards would come too late and the dialog would count as
    // cancelled.
    if (command == QLatin1String("open")) {
        dialogs.queuePath(QDir(dir).filePath(QStringLiteral("starter.qv")));
        qvtest::action(window, "action_Open")->trigger();
    } else if (command == QLatin1String("data")) {
        dialogs.queuePath(QDir(dir).filePath(QStringLiteral("small.dat")));
        // The slot is reached by its name through the meta-object system, so the compiler does not
        // check the string. If the slot is renamed, the call merely returns false here, and the
        // caller notices it by the question that was not asked.
        QMetaObject::invokeMethod(qvtest::filesPage(window), "choose_data_file");
    } else if (command == QLatin1String("control")) {
        dialogs.queuePath(QDir(dir).filePath(QStringLiteral("control.ctl")));
        QMetaObject::invokeMethod(qvtest::filesPage(window), "choose_control_file");
    } else {
        // Whatever is not one of the three names above ends here, "read" in practice. This command
        // takes the files already named on the page, so no path is queued for it.
        qvtest::child<QToolButton>(window, "toolButton_file_read")->click();
    }
}

} // namespace

// Makes the enum usable as a test data column: QTest stores column values by meta-type, and QFETCH
// needs the same declaration to get them back. It has to stand at file scope, outside the unnamed
// namespace, and before the first addColumn() or QFETCH with this type.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class tst_main_window_files : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the private slots of this class as tests. This one is called a single time before
    // the first test, and a failure in it keeps the tests from running.
    void initTestCase();
    // Called before each test and again before each row of a table-driven one, so rows do not
    // depend on each other's settings.
    void init();

    void openByArgument();
    void openByDialog();
    void cancelledDialogChangesNothing();
    // A slot whose name ends in _data is not a test itself. QTest calls it to fill the table for
    // the slot of the same name without the suffix, which then runs once per row, so the two names
    // must change together.
    void unreadableStarter_data();
    void unreadableStarter();
    void starterUnderAnotherName();
    void versionQuestion_data();
    void versionQuestion();
    void unreadableStarterAfterOlderModel();
    void newerVersion();
    void nothingWrittenAfterFailedRead_data();
    void nothingWrittenAfterFailedRead();
    void nothingWrittenBeforeAModelIsOpened_data();
    void nothingWrittenBeforeAModelIsOpened();

    void save();
    void saveUnderAnotherName_data();
    void saveUnderAnotherName();
    void openAnotherDataFile();
    void newModel_data();
    void newModel();
    void newModelFromNothing();
    void newModelKeepsWeightAtAge();
    void newModelCarriesSideFiles_data();
    void newModelCarriesSideFiles();

    void closing_data();
    void closing();
    void closingAnswers_data();
    void closingAnswers();
    void replacingAsks_data();
    void replacingAsks();
    void failedSaveCancels_data();
    void failedSaveCancels();
    void chooseAnotherAsksNoMore();

private:
    // Shared by the tests of the class and kept until the test object goes. Tests ask it for the
    // application directory, where file dialogs start while no model is open.
    std::unique_ptr<qvtest::window_env> env;
};

void tst_main_window_files::initTestCase()
{
    env.reset(new qvtest::window_env);
}

void tst_main_window_files::init()
{
    // A setting saved by one window, or by an earlier row, would otherwise be read by the next
    // window and change how it starts.
    qvtest::window_env::clearSettings();
}

// ---- opening ----------------------------------------------------------------

void tst_main_window_files::openByArgument()
{
    // The recorder and the dialog script are declared before the window, here and in the tests
    // below. Locals are destroyed in reverse order, so both are in place while the window is built
    // and still there when it is torn down. The model copy comes before the window for the same
    // reason: its directory is removed last.
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    QCOMPARE(messages.count(), 0);
    QVERIFY(dialogs.requests().isEmpty());
    // Opening a model makes its directory the current one. Both sides are resolved to canonical
    // paths because the temporary directory may be reached through a symbolic link, in which case
    // the two spellings differ although the directory is the same.
    QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(),
             QFileInfo(dir->path()).canonicalFilePath());
    QCOMPARE(qvtest::filesPage(window)->get_starter_file(), qvtest::starterOf(*dir));
    QCOMPARE(modelOf(window)->get_num_fleets(), 2);
    QCOMPARE(modelOf(window)->getDataFileName(), QStringLiteral("small.dat"));
    // The pages were filled: the current one stays the Files page.
    QCOMPARE(qvtest::currentPage(window), 0);
    // Small starts in 1980. The value is read from a page that is not the current one, so it shows
    // that the pages are filled on opening, not when they are first visited.
    QCOMPARE(startYearShown(window), 1980);
    QVERIFY(!window.quit_requested());
}

void tst_main_window_files::openByDialog()
{
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("rich"));
    MainWindow window;
    // Queued before the trigger, since the dialog is answered while trigger() is still running.
    dialogs.queuePath(qvtest::starterOf(*dir));
    qvtest::action(window, "action_Open")->trigger();
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialogs.requests().at(0).kind, QStringLiteral("open"));
    QCOMPARE(dialogs.requests().at(0).caption, QStringLiteral("Select Starter File"));
    // For an open dialog the detail is the directory it starts in. With no model opened yet that
    // is the application directory.
    QCOMPARE(dialogs.requests().at(0).detail, env->applicationDir());
    QCOMPARE(messages.count(), 0);
    QCOMPARE(modelOf(window)->get_num_fleets(), 3);
    QCOMPARE(startYearShown(window), 1971);

    // The next dialog opens in the model directory.
    dialogs.clear();
    // Called without an argument, openDirectory() shows the dialog. No path is queued after
    // clear(), so the dialog is cancelled, but the request is still recorded and its start
    // directory can be checked.
    window.openDirectory();
    QCOMPARE(dialogs.requests().at(0).detail, QFileInfo(dir->path()).absoluteFilePath());
}

void tst_main_window_files::cancelledDialogChangesNothing()
{
    message_recorder messages;
    dialog_script dialogs;
    MainWindow window;
    // The state of the fresh window is noted instead of being written out as constants, so the
    // test holds whatever default model the window starts with. With nothing queued, the dialog
    // that follows counts as cancelled.
    const QString starter = qvtest::filesPage(window)->get_starter_file();
    const int year = modelOf(window)->get_start_year();
    window.openDirectory();
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(qvtest::filesPage(window)->get_starter_file(), starter);
    QCOMPARE(modelOf(window)->get_start_year(), year);
}

void tst_main_window_files::unreadableStarter_data()
{
    QTest::addColumn<bool>("again");
    QTest::newRow("No") << false;
    QTest::newRow("Yes, then a readable one") << true;
}

// A name that cannot be read is asked about and never shown on the Files
// page; Yes brings the dialog back under its own title.
void tst_main_window_files::unreadableStarter()
{
    QFETCH(bool, again);
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    MainWindow window;
    // Noted before the failed open, for the "No" row: the page has to go on showing this name and
    // not the one that could not be read.
    const QString starter = qvtest::filesPage(window)->get_starter_file();
    // queueAnswer() replies to a box with standard buttons. Boxes with choices of their own are
    // answered by index through queueChoice(), as in versionQuestion().
    messages.queueAnswer(again ? QMessageBox::Yes : QMessageBox::No);
    if (again)
        dialogs.queuePath(qvtest::starterOf(*dir));
    // The path leads into a subdirectory that does not exist, while the message expected below
    // names just the file, "starter.qv", without its directory.
    window.openDirectory(dir->filePath(QStringLiteral("missing/starter.qv")));

    // value(0) gives an empty string when no message was shown, so the test fails with a readable
    // comparison. at(0) would stop the whole program on an empty list, and is used below only once
    // this comparison has passed.
    QCOMPARE(messages.titles().value(0), QStringLiteral("Unreadable file"));
    QCOMPARE(messages.texts().value(0),
             QStringLiteral("starter.qv is unreadable. Do you wish to select another file?"));
    QCOMPARE(messages.messages().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    if (again) {
        QCOMPARE(dialogs.requests().value(0).caption,
                 QStringLiteral("Invalid Starter File - Select File"));
        // Two fleets identify the small model, so the file picked in the second dialog was really
        // read. A window that has read nothing holds a model with one fleet, which the other
        // branch looks for.
        QCOMPARE(modelOf(window)->get_num_fleets(), 2);
        QCOMPARE(messages.count(), 1);
    } else {
        QVERIFY(dialogs.requests().isEmpty());
        QCOMPARE(qvtest::filesPage(window)->get_starter_file(), starter);
        QCOMPARE(modelOf(window)->get_num_fleets(), 1);
    }
}

void tst_main_window_files::starterUnderAnotherName()
{
    message_recorder messages;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    // QFile::copy() does not overwrite, so this also fails if the fixture ever gains an other.qv
    // of its own.
    QVERIFY(QFile::copy(qvtest::starterOf(*dir), dir->filePath(QStringLiteral("other.qv"))));
    MainWindow window;
    window.openDirectory(dir->filePath(QStringLiteral("other.qv")));
    // The page names starter.qv although other.qv was asked for: the model found in that directory
    // goes by the standard name.
    QCOMPARE(qvtest::filesPage(window)->get_starter_file(), qvtest::starterOf(*dir));
    QCOMPARE(modelOf(window)->get_num_fleets(), 2);
}

void tst_main_window_files::versionQuestion_data()
{
    // The answer is an index into the box's list of choices, with -1 for a box closed without a
    // choice. "then" names the branch of checks in the test, so two answers with the same outcome
    // can share one.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("then");
    QTest::newRow("Convert Model") << 0 << "convert";
    QTest::newRow("Choose Another") << 1 << "choose";
    QTest::newRow("closed: as Choose Another") << -1 << "choose";
    QTest::newRow("Quit GUI") << 2 << "quit";
}

void tst_main_window_files::versionQuestion()
{
    QFETCH(int, answer);
    QFETCH(QString, then);
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    QVERIFY(qvtest::setVersion(dir->path(), "3.24"));
    MainWindow window;
    // Needed for the visibility checks at the end. In a window that was not shown, the check that
    // Quit hides it would pass without meaning anything, and the check that Convert leaves it open
    // would fail.
    window.show();
    messages.queueChoice(answer);
    window.openDirectory(qvtest::starterOf(*dir));

    QVERIFY(messages.count() >= 1);
    const message_presenter::request &box = messages.messages().at(0);
    QCOMPARE(box.title, QStringLiteral("Datafile version mis-match"));
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.text, QStringLiteral("This program does not support datafiles earlier than "
                                      "3.30\nWhat do you wish to do?"));
    QCOMPARE(box.detailedText,
             QStringLiteral("You may proceed in one of three ways:\n 1) convert the model (the "
                            "program will use qv_trans.exe)\n    (select Run, then Exit, then "
                            "select a new directory),\n 2) choose another starter.qv (a "
                            "different model), or\n 3) quit the program."));
    QCOMPARE(box.choices, QStringList({"Convert Model", "Choose Another", "Quit GUI"}));
    // Nothing beyond the starter was read: the model is reset.
    QCOMPARE(modelOf(window)->get_num_fleets(), 1);

    if (then == QLatin1String("choose")) {
        // No path was queued, so the dialog that follows "Choose Another" is cancelled. That ends
        // the matter: the message count of 1 shows that the version question does not return.
        QCOMPARE(dialogs.requests().size(), 1);
        QCOMPARE(dialogs.requests().at(0).caption, QStringLiteral("Select Starter File"));
        QCOMPARE(messages.count(), 1);
    } else if (then == QLatin1String("quit")) {
        QVERIFY(window.quit_requested());
        QVERIFY(!window.isVisible());
        QCOMPARE(messages.count(), 1);
    } else {
        // For a conversion the number of messages is left open. What counts here is that the
        // window neither closes nor asks the program to quit.
        QVERIFY(!window.quit_requested());
        QVERIFY(window.isVisible());
    }
}

// A starter that cannot be read says nothing of versions, whatever model
// was read before it.
void tst_main_window_files::unreadableStarterAfterOlderModel()
{
    message_recorder messages;
    dialog_script dialogs;
    auto old = qvtest::modelCopy(QStringLiteral("small"));
    QVERIFY(qvtest::setVersion(old->path(), "3.24"));
    auto broken = qvtest::modelCopy(QStringLiteral("small"));
    const QByteArray starter = qvtest::readAll(qvtest::starterOf(*broken));
    // Cutting the starter to its first third leaves a file that can be opened but ends too early.
    // That leads to "Problem reading files!", a different path from the missing file of
    // unreadableStarter(), which is asked about before it is read.
    QVERIFY(qvtest::writeAll(qvtest::starterOf(*broken), starter.left(starter.size() / 3)));

    MainWindow window;
    // Choice 1 is "Choose Another", and the dialog it opens is given the broken starter. One call
    // to openDirectory() therefore reads the older model first and the broken one straight after
    // it, in the same window.
    messages.queueChoice(1);
    dialogs.queuePath(qvtest::starterOf(*broken));
    window.openDirectory(qvtest::starterOf(*old));
    // A count of one is the point of the test. If the version found in the first starter were
    // still remembered during the second read, the question would come twice.
    QCOMPARE(messages.titles().count(QStringLiteral("Datafile version mis-match")), 1);
    QCOMPARE(messages.titles().last(), QStringLiteral("Reading file"));
    QCOMPARE(messages.texts().last(), QStringLiteral("Problem reading files!"));
}

void tst_main_window_files::newerVersion()
{
    message_recorder messages;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    QVERIFY(qvtest::setVersion(dir->path(), "3.40"));
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    // A version that is too new offers no conversion. One message says it is not supported and a
    // second reports the failed read, whereas 3.24 leads to the question with three choices.
    QCOMPARE(messages.count(), 2);
    QVERIFY(messages.texts().at(0).contains(QStringLiteral("not supported")));
    QCOMPARE(messages.texts().at(1), QStringLiteral("Problem reading files!"));
}

void tst_main_window_files::nothingWrittenAfterFailedRead_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QString>("command");
    // Two versions and three commands make six rows, with names such as "3.24, action_New". The
    // two versions fail in different ways, 3.24 after a question and 3.40 with messages alone, and
    // both must leave the window refusing to write.
    for (const char *version : {"3.24", "3.40"}) {
        for (const char *command : {"action_Save_data", "action_New", "saveDataFile"}) {
            QTest::addRow("%s, %s", version, command)
                << QByteArray(version) << QString::fromLatin1(command);
        }
    }
}

// A read that took in only part of the set leaves a reset model: no command
// writes it over the files it came from.
void tst_main_window_files::nothingWrittenAfterFailedRead()
{
    QFETCH(QByteArray, version);
    QFETCH(QString, command);
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    QVERIFY(qvtest::setVersion(dir->path(), version));
    // Taken after the version was changed and before the model is opened, so a write made by the
    // failed open would be caught as well as one made by the command.
    const contents before = qvtest::dirContents(dir->path());
    MainWindow window;
    // Used by the 3.24 rows, whose question is answered with "Choose Another". The dialog behind
    // it has no path queued yet and is cancelled.
    messages.queueChoice(1);
    window.openDirectory(qvtest::starterOf(*dir));
    // Drops what the failed open reported, so that the count of 1 below belongs to the command.
    // From here on questions are answered Yes and paths are ready, so a command that went ahead
    // would find nothing in its way: if the files stay as they are, it is because the command
    // itself refused.
    messages.clear();
    messages.setAnswer(QMessageBox::Yes);
    QTemporaryDir elsewhere;
    dialogs.queuePath(elsewhere.path());
    dialogs.queuePath(dir->filePath(QStringLiteral("small.dat")));

    // Commands come in two kinds. Names starting with "action" are menu actions found by object
    // name, and the others are slots of the window called by name. The QVERIFY around
    // invokeMethod() catches a slot that no longer exists, which would otherwise look like a
    // command that wrote nothing.
    if (command.startsWith(QLatin1String("action")))
        qvtest::action(window, qPrintable(command))->trigger();
    else
        QVERIFY(QMetaObject::invokeMethod(&window, qPrintable(command)));
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.texts().at(0).contains(QStringLiteral("Open a model first")),
             qPrintable(messages.texts().at(0)));
    QCOMPARE(qvtest::dirContents(dir->path()), before);
    QVERIFY(QDir(elsewhere.path()).isEmpty());

    // Closing asks nothing: there is nothing to save.
    messages.clear();
    QVERIFY(window.close());
    QCOMPARE(messages.count(), 0);
}

void tst_main_window_files::nothingWrittenBeforeAModelIsOpened_data()
{
    // The title differs from row to row because the refusal is shown under the title of the
    // command that was tried.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("Save") << "action_Save_data" << "Save current model";
    QTest::newRow("save the data file as") << "saveDataFile" << "Select Data File";
    QTest::newRow("save the control file as") << "saveControlFile" << "Select Control File";
    QTest::newRow("Run") << "action_Run_Quorvel" << "Run Quorvel";
}

// A model never opened or created has no directory of its own: nothing is
// written, in the program's folder or anywhere, even when it was edited.
void tst_main_window_files::nothingWrittenBeforeAModelIsOpened()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    message_recorder messages;
    dialog_script dialogs;
    QTemporaryDir elsewhere;
    // A usable path is ready, so a save that got as far as its dialog would write into this
    // directory and be found by the last check.
    dialogs.queuePath(elsewhere.filePath(QStringLiteral("data.dat")));
    MainWindow window;
    // The edit gives the model something worth saving. Without it, an untouched directory could
    // also mean that there was nothing to write.
    editStartYear(window, 1977);
    const contents before = qvtest::dirContents(env->applicationDir());
    messages.clear();

    if (command.startsWith(QLatin1String("action")))
        qvtest::action(window, qPrintable(command))->trigger();
    else
        QVERIFY(QMetaObject::invokeMethod(&window, qPrintable(command)));
    QCOMPARE(messages.titles(), QStringList(title));
    QVERIFY2(messages.texts().at(0).contains(QStringLiteral("No model was opened or created")),
             qPrintable(messages.texts().at(0)));
    // The refusal comes before the file dialog, so the user is not made to choose a name that
    // cannot be used.
    QVERIFY(dialogs.requests().isEmpty());
    // The model is without a directory of its own, and the application directory is where dialogs
    // would start, so this is where a stray write is looked for first.
    QCOMPARE(qvtest::dirContents(env->applicationDir()), before);
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

// ---- saving -----------------------------------------------------------------

void tst_main_window_files::save()
{
    message_recorder messages;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    // 1975 differs from the 1980 of the fixture, so finding it in the file can only be the result
    // of this edit.
    editStartYear(window, 1975);
    qvtest::action(window, "action_Save_data")->trigger();
    QCOMPARE(messages.count(), 0);
    const QByteArray data = qvtest::readAll(dir->filePath(QStringLiteral("small.dat")));
    // The check includes the line ending: the data file is written with CR LF, and a change to
    // bare newlines would fail here.
    QVERIFY(data.contains("1975 #_styr\r\n"));

    // A second window has nothing in memory from the first, so the year it reports must have come
    // from the files on disk.
    MainWindow again;
    again.openDirectory(qvtest::starterOf(*dir));
    QCOMPARE(modelOf(again)->get_start_year(), 1975);
}

void tst_main_window_files::saveUnderAnotherName_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("written");
    struct where_case {
        const char *row;
        const char *where;
        bool replace;
        bool written;
    };
    // The columns are the row's name, the place or name to try, the answer given if a question
    // comes, and whether the set ends up written. In the last two rows the answer is Yes and still
    // nothing is written: a name that belongs to another file of the set is refused outright, not
    // offered for replacement.
    const QList<where_case> cases = {{"new name", "new", false, true},
                                     {"same name", "same", false, true},
                                     {"existing file, replaced", "existing", true, true},
                                     {"existing file, kept", "existing", false, false},
                                     {"another directory", "outside", false, false},
                                     {"cleaned name of an existing file", "cleaned", false, false},
                                     {"the starter's name", "starter", true, false},
                                     {"the other file's name", "other", true, false}};
    // The eight cases run once for the data file and once for the control file, which makes
    // sixteen rows named like "saveDataFile, new name".
    for (const bool data : {true, false}) {
        const QString command = data ? QStringLiteral("saveDataFile") : QStringLiteral("saveControlFile");
        const QString title = data ? QStringLiteral("Select Data File")
                                   : QStringLiteral("Select Control File");
        const QString current = data ? QStringLiteral("small.dat") : QStringLiteral("control.ctl");
        for (const where_case &c : cases) {
            QTest::newRow(qPrintable(command + QStringLiteral(", ") + QLatin1String(c.row)))
                << command << title << current << QString::fromLatin1(c.where) << c.replace
                << c.written;
        }
    }
}

// The data and control files live beside the starter: a name is chosen in
// the model directory, a name elsewhere is refused, and a file of another
// name there is replaced only when the user agrees. The whole set is saved.
void tst_main_window_files::saveUnderAnotherName()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(QString, current);
    QFETCH(QString, where);
    QFETCH(bool, replace);
    QFETCH(bool, written);
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    QTemporaryDir outside;
    // Both files stand in the directory before the snapshot below, so a row that must keep them
    // compares their contents as well.
    QVERIFY(qvtest::writeAll(dir->filePath(QStringLiteral("notes.txt")), "kept\n"));
    QVERIFY(qvtest::writeAll(dir->filePath(QStringLiteral("my_notes.txt")), "kept\n"));
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    editStartYear(window, 1977);
    // Taken after the model was opened and edited. The edit is still in memory only, so the
    // directory holds the 1980 model, and any difference later comes from the save command.
    const contents before = qvtest::dirContents(dir->path());

    // The default name serves the "new" and "outside" rows, which differ in the directory alone.
    // For "other" the name is the partner of the file being saved: control.ctl for the data file
    // and small.dat for the control file.
    QString name = QStringLiteral("renamed.txt");
    if (where == QLatin1String("same"))
        name = current;
    else if (where == QLatin1String("existing"))
        name = QStringLiteral("notes.txt");
    else if (where == QLatin1String("cleaned"))
        name = QStringLiteral("my notes.txt");   // the starter records my_notes.txt
    else if (where == QLatin1String("starter"))
        name = QStringLiteral("starter.qv");
    else if (where == QLatin1String("other"))
        name = current == QLatin1String("small.dat") ? QStringLiteral("control.ctl")
                                                     : QStringLiteral("small.dat");
    const QString chosen = (where == QLatin1String("outside") ? QDir(outside.path()) : QDir(dir->path()))
                               .filePath(name);
    dialogs.queuePath(chosen);
    messages.setAnswer(replace ? QMessageBox::Yes : QMessageBox::No);
    QVERIFY(QMetaObject::invokeMethod(&window, qPrintable(command)));

    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialogs.requests().at(0).kind, QStringLiteral("save"));
    QCOMPARE(dialogs.requests().at(0).caption, title);
    // For a save dialog, too, the detail is the directory it starts in: the model's own, even in
    // the row where the user then goes elsewhere.
    QCOMPARE(dialogs.requests().at(0).detail, QFileInfo(dir->path()).absoluteFilePath());
    if (where == QLatin1String("outside")) {
        QCOMPARE(messages.count(), 1);
        // The refusal points to the command meant for another directory. Keeping the file beside
        // the starter matters because the starter records its name without a directory.
        QVERIFY(messages.texts().at(0).contains(QStringLiteral("\"Create a new model\"")));
        QVERIFY(QDir(outside.path()).isEmpty());
    } else if (where == QLatin1String("existing") || where == QLatin1String("cleaned")) {
        // The question comes under the dialog's title. In the "cleaned" row the chosen "my
        // notes.txt" does not exist, but its space becomes an underscore when recorded and
        // my_notes.txt does exist. The test for an existing file therefore has to use the cleaned
        // name, or that file would be overwritten without a question.
        QCOMPARE(messages.titles(), QStringList(title));
        QVERIFY(messages.texts().at(0).startsWith(
            where == QLatin1String("existing") ? QStringLiteral("notes.txt already exists")
                                                : QStringLiteral("my_notes.txt already exists")));
    } else if (where == QLatin1String("starter") || where == QLatin1String("other")) {
        // Saving would write two files of the set into one.
        QCOMPARE(messages.count(), 1);
        QVERIFY(messages.texts().at(0).contains(name + QStringLiteral(" is the name of another file")));
    } else {
        // The "new" and "same" rows: saving a file under the name it already has is an ordinary
        // save and asks nothing.
        QCOMPARE(messages.count(), 0);
    }
    if (!written) {
        // The whole directory is compared, so this covers the file that was refused as well as the
        // rest of the set, which must not be saved on its own when the name is turned down.
        QCOMPARE(qvtest::dirContents(dir->path()), before);
        return;
    }
    // The second condition lets through the rows whose file has another name, so the year is
    // really looked for in one row, "saveDataFile, same name". The other written rows have their
    // year checked through the reopened model below.
    QVERIFY(qvtest::readAll(dir->filePath(QStringLiteral("small.dat"))).contains("1977 #_styr")
            || name != QLatin1String("small.dat"));
    // Both the data file and the control file begin with this version line, so one check serves
    // either command.
    QVERIFY(qvtest::readAll(dir->filePath(name)).startsWith("#V330.0.0"));
    // Every file of the set was written, under the new name.
    MainWindow again;
    // Opening through the starter shows that the starter was saved with the new name in it. In the
    // control file rows it also shows that the data file was saved, since the year 1977 is kept
    // there and not in the control file.
    again.openDirectory(qvtest::starterOf(*dir));
    QCOMPARE(modelOf(again)->get_start_year(), 1977);
    const QString named = command == QLatin1String("saveDataFile") ? modelOf(again)->getDataFileName()
                                                                   : modelOf(again)->getControlFileName();
    QCOMPARE(named, name);
}

void tst_main_window_files::openAnotherDataFile()
{
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    auto other = qvtest::modelCopy(QStringLiteral("small"));
    // The second copy now differs from the first in its start year alone, 1982 against 1980, which
    // tells which of the two data files was read.
    QVERIFY(qvtest::editFile(other->filePath(QStringLiteral("small.dat")), "1980 #_styr",
                             "1982 #_styr"));
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    dialogs.queuePath(other->filePath(QStringLiteral("small.dat")));
    QVERIFY(QMetaObject::invokeMethod(window.findChild<file_widget *>(), "choose_data_file"));
    QCOMPARE(dialogs.requests().at(0).caption, QStringLiteral("Select Data File"));
    // The model and the page are checked separately: a data file chosen on the Files page has to
    // reach both. Nothing was edited before, so no question about unsaved changes is expected
    // either.
    QCOMPARE(modelOf(window)->get_start_year(), 1982);
    QCOMPARE(startYearShown(window), 1982);
    QCOMPARE(messages.count(), 0);
}

// ---- new models -------------------------------------------------------------

void tst_main_window_files::newModel_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("moved");
    // "chosen" selects which path the test queues, and an empty one queues nothing, which cancels
    // the dialog. The "No" row has a path ready as well, so if the dialog opened in spite of the
    // answer, the model would move and the test would fail.
    QTest::newRow("Yes, new directory") << QMessageBox::Yes << "new" << true;
    QTest::newRow("Yes, same directory") << QMessageBox::Yes << "same" << false;
    QTest::newRow("Yes, same directory by another path") << QMessageBox::Yes << "same, by a link"
                                                         << false;
    QTest::newRow("Yes, cancelled") << QMessageBox::Yes << "" << false;
    QTest::newRow("No") << QMessageBox::No << "new" << false;
}

// The set moves to the chosen directory and is written there; without a
// directory other than its own, nothing is written anywhere.
void tst_main_window_files::newModel()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, chosen);
    QFETCH(bool, moved);
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    QTemporaryDir target;
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    editStartYear(window, 1979);
    // The edit to 1979 has not been saved at this point. The old directory must still equal this
    // afterwards, even in the row where the set moves: the edit goes to the new directory and the
    // old files keep 1980.
    const contents before = qvtest::dirContents(dir->path());
    messages.queueAnswer(answer);
    const QString cwd = QDir::currentPath();
    if (chosen == QLatin1String("new")) {
        dialogs.queuePath(target.path());
    } else if (chosen == QLatin1String("same")) {
        dialogs.queuePath(QFileInfo(dir->path()).absoluteFilePath());
    } else if (chosen == QLatin1String("same, by a link")) {
        // The link lies inside the target directory and leads back to the model's own. As text the
        // two paths have nothing in common, so the window has to compare what they resolve to, or
        // it would write the set over itself as if it were a new place.
        const QString link = target.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(dir->path(), link));
        dialogs.queuePath(link);
    }
    qvtest::action(window, "action_New")->trigger();

    QCOMPARE(messages.titles().value(0), QStringLiteral("Select New Directory"));
    QCOMPARE(messages.texts().value(0),
             QStringLiteral("This will over-write any duplicate files in the selected "
                            "directory.\nDo you wish to continue?"));
    QCOMPARE(messages.count(), 1);
    // The question comes first and the directory dialog follows a Yes, so after No the dialog must
    // not have been shown.
    QCOMPARE(dialogs.requests(QStringLiteral("directory")).size(),
             answer == QMessageBox::Yes ? 1 : 0);
    QCOMPARE(QFile::exists(target.path() + QStringLiteral("/starter.qv")), moved);
    QCOMPARE(qvtest::dirContents(dir->path()), before);
    if (!moved) {
        QCOMPARE(qvtest::filesPage(window)->get_starter_file(), qvtest::starterOf(*dir));
        // Files are counted, not entries, because in the row with the link the target holds that
        // link, which leads to a directory and is not listed as a file.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), 0);
        return;
    }
    // The data file keeps its name in the new directory and holds the edit that was still unsaved
    // when the command was given.
    QVERIFY(qvtest::readAll(target.filePath(QStringLiteral("small.dat"))).contains("1979 #_styr"));
    QCOMPARE(qvtest::filesPage(window)->get_starter_file(),
             target.path() + QStringLiteral("/starter.qv"));
    // The process stays where the model was opened.
    QCOMPARE(QDir::currentPath(), cwd);
}

// A model made from nothing gets its directory from "Create a new model",
// and is then saved there like any other.
void tst_main_window_files::newModelFromNothing()
{
    message_recorder messages;
    dialog_script dialogs;
    QTemporaryDir target;
    MainWindow window;
    editStartYear(window, 1979);
    messages.queueAnswer(QMessageBox::Yes);
    dialogs.queuePath(target.path());
    qvtest::action(window, "action_New")->trigger();
    // The window does not refuse here as Save does without a model directory. The overwrite
    // question is the single message, and the directory chosen after it becomes the model's own.
    QCOMPARE(messages.titles(), QStringList(QStringLiteral("Select New Directory")));

    editStartYear(window, 1981);
    qvtest::action(window, "action_Save_data")->trigger();
    // The count is still 1, so the second save went to the new directory without a word. The file
    // then has to hold 1981, from the edit made after the model was created, and not the 1979
    // written first.
    QCOMPARE(messages.count(), 1);
    MainWindow again;
    again.openDirectory(target.filePath(QStringLiteral("starter.qv")));
    QCOMPARE(modelOf(again)->get_start_year(), 1981);
    QCOMPARE(messages.count(), 1);
}

void tst_main_window_files::newModelKeepsWeightAtAge()
{
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    QVERIFY(qvtest::writeAll(dir->filePath(QStringLiteral("wtatage.qv")), "old weights\n"));
    QTemporaryDir copied, kept;
    // This target holds a weight file of its own before the model arrives, while the other one is
    // empty. The different contents tell a copied file from one that was left alone.
    QVERIFY(qvtest::writeAll(kept.filePath(QStringLiteral("wtatage.qv")), "own weights\n"));
    // The loop goes over pointers because a QTemporaryDir cannot be copied. Each target gets a
    // fresh window: after the command a window's model belongs to the new directory, so a second
    // round in the same window would start from the first target and not from the original.
    for (QTemporaryDir *target : {&copied, &kept}) {
        MainWindow window;
        window.openDirectory(qvtest::starterOf(*dir));
        messages.queueAnswer(QMessageBox::Yes);
        dialogs.queuePath(target->path());
        qvtest::action(window, "action_New")->trigger();
    }
    QCOMPARE(qvtest::readAll(copied.filePath(QStringLiteral("wtatage.qv"))), QByteArray("old weights\n"));
    QCOMPARE(qvtest::readAll(kept.filePath(QStringLiteral("wtatage.qv"))), QByteArray("own weights\n"));
}

void tst_main_window_files::newModelCarriesSideFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("used");
    // The rich model reads qv3.par; the user turns ProfileValues.qv on.
    for (const char *file : {"qv3.par", "ProfileValues.qv"}) {
        QTest::addRow("%s copied", file) << file << "empty" << true;
        QTest::addRow("%s of the new directory kept", file) << file << "own" << true;
        QTest::addRow("%s gone: no longer used", file) << file << "gone" << false;
    }
}

// The side files the model uses go with it as weight-at-age does; one the
// new directory holds stays. One that cannot go is no longer used, and the
// user is told.
void tst_main_window_files::newModelCarriesSideFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, target);
    QFETCH(bool, used);
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("rich"));
    QTemporaryDir into;
    const QString source = dir->filePath(file);
    const QString copied = into.filePath(file);
    // Written before the command, with a comment head and one line of values, so the kept file can
    // be told from the model's by its body.
    if (target == QLatin1String("own"))
        QVERIFY(qvtest::writeAll(copied, "#C own\nown values\n"));
    // Read before the window touches anything, because the source is removed in the "gone" row and
    // a save may write the head of the copied file anew. In that row the value is not used.
    const QByteArray expected =
        target == QLatin1String("own") ? bodyOf(copied) : bodyOf(source);
    const bool profile = file == QLatin1String("ProfileValues.qv");
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    QCOMPARE(messages.count(), 0);
    // The rich model already uses qv3.par, so its box is checked after opening and a click would
    // turn it off. The box for ProfileValues.qv has to be clicked on. The check after that makes
    // sure both start from the same state: the file is in use.
    auto *box = qvtest::child<QCheckBox>(window, profile ? "checkBox_pro_file" : "checkBox_par_file");
    if (profile)
        box->click();
    QVERIFY(box->isChecked());
    // Removed after the model was opened, so the window still counts the file as used when the
    // command goes to fetch it.
    if (target == QLatin1String("gone"))
        QVERIFY(QFile::remove(source));

    messages.queueAnswer(QMessageBox::Yes);
    dialogs.queuePath(into.path());
    qvtest::action(window, "action_New")->trigger();
    QCOMPARE(box->isChecked(), used);
    QCOMPARE(QFile::exists(copied), used);
    if (used) {
        QCOMPARE(messages.count(), 1);
        QCOMPARE(bodyOf(copied), expected);
    } else {
        // The overwrite question comes first and the notice second. The notice has to give the
        // full path of the file that could not be taken along, so the user knows where it was
        // expected.
        QCOMPARE(messages.count(), 2);
        QVERIFY2(messages.texts().at(1).contains(source), qPrintable(messages.texts().at(1)));
    }
    // The choice is the saved starter's too.
    MainWindow again;
    again.openDirectory(into.filePath(QStringLiteral("starter.qv")));
    // This reads the box for qv3.par whichever file the row is about. In the ProfileValues.qv rows
    // the parameter file is untouched and stays in use, so the box is checked. In the others it
    // follows "used": for "qv3.par gone" the expression is false || false, and the saved starter
    // no longer asks for the file.
    QCOMPARE(qvtest::child<QCheckBox>(again, "checkBox_par_file")->isChecked(), profile || used);
}

// ---- closing ----------------------------------------------------------------

void tst_main_window_files::closing_data()
{
    // An empty model name opens nothing, and "hand" rewrites a line of the data file before the
    // opening. "edit" names the change made before closing, and "asks" says whether the question
    // is due.
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("hand");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("asks");
    // In the rows without an edit the pages are still visited. A page that wrote its widgets'
    // values back to the model while being filled, perhaps rounded or limited to a range, would
    // look like an edit and bring up the question.
    QTest::newRow("nothing opened") << QString() << false << "" << false;
    QTest::newRow("nothing opened, edited") << QString() << false << "start year" << true;
    QTest::newRow("opened and shown") << "rich" << false << "" << false;
    QTest::newRow("opened, edited") << "rich" << false << "start year" << true;
    // What counts is the difference from the files, not that something was touched. A simple flag
    // set at the first change would ask here.
    QTest::newRow("opened, edited and edited back") << "rich" << false << "and back" << false;
    QTest::newRow("opened, a Files page option edited") << "rich" << false << "files page"
                                                        << true;
    // Nothing to compare while nothing was edited: files changed by another
    // program since hold no edit of the user's.
    QTest::newRow("opened, its files changed outside") << "rich" << false << "outside" << false;
    // The line "1980   # first year" holds the same value as the editor's "1980 #_styr". A
    // comparison of the file's raw bytes with what would be saved would find a difference the user
    // did not make.
    QTest::newRow("written by hand, opened and shown") << "small" << true << "" << false;
    QTest::newRow("written by hand, edited") << "small" << true << "start year" << true;
}

// Closing asks only when the model holds edits its files lack; the files
// are left as they were either way.
void tst_main_window_files::closing()
{
    QFETCH(QString, model);
    QFETCH(bool, hand);
    QFETCH(QString, edit);
    QFETCH(bool, asks);
    message_recorder messages;
    // Stays null in the rows where nothing is opened, which the checks on the directory below
    // allow for. It is declared before the window so that the directory outlives it.
    std::unique_ptr<QTemporaryDir> dir;
    MainWindow window;
    if (!model.isEmpty()) {
        dir = qvtest::modelCopy(model);
        // Laid out otherwise than the editor writes it: the same model.
        if (hand)
            QVERIFY(qvtest::editFile(dir->filePath(QStringLiteral("small.dat")),
                                     "1980 #_styr", "1980   # first year"));
        window.openDirectory(qvtest::starterOf(*dir));
        QCOMPARE(messages.count(), 0);
    }
    // Every page shown once.
    for (const char *page : {"action_Model_Data", "action_Forecast", "action_Populations",
                             "action_Fleets", "action_Files"})
        qvtest::action(window, page)->trigger();
    if (edit == QLatin1String("start year")) {
        editStartYear(window, 1966);
    } else if (edit == QLatin1String("and back")) {
        // The year is taken from the page before the edit, so the way back works for whatever
        // model the row opens: in rich it goes from 1971 to 1966 and back to 1971.
        const int year = startYearShown(window);
        editStartYear(window, 1966);
        editStartYear(window, year);
    } else if (edit == QLatin1String("files page")) {
        qvtest::child<QCheckBox>(window, "checkBox_checkup")->click();
    } else if (edit == QLatin1String("outside")) {
        // Changes the text of a comment in the data file after it was read. The window's model and
        // the file no longer match as text, yet the user has edited nothing.
        QVERIFY(qvtest::editFile(dir->filePath(QStringLiteral("rich.dat")), "#_styr",
                                 "#_first year"));
    }
    // Taken after the outside change, so the last check compares with the files as that change
    // left them, not as they were opened.
    const contents before = dir ? qvtest::dirContents(dir->path()) : contents();
    // Discard lets the window close in the rows where the question comes. In the others the answer
    // is not needed, and close() must succeed there too.
    messages.setAnswer(QMessageBox::Discard);
    QVERIFY(window.close());
    QCOMPARE(asked(messages, QStringLiteral("Unsaved Changes")), asks);
    if (dir)
        QCOMPARE(qvtest::dirContents(dir->path()), before);
}

void tst_main_window_files::closingAnswers_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save") << QMessageBox::Save << true << true;
    QTest::newRow("Discard") << QMessageBox::Discard << true << false;
    QTest::newRow("Cancel") << QMessageBox::Cancel << false << false;
}

void tst_main_window_files::closingAnswers()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    message_recorder messages;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    MainWindow window;
    // The test compares visibility after the close, and that says something only about a window
    // that was shown.
    window.show();
    window.openDirectory(qvtest::starterOf(*dir));
    editStartYear(window, 1966);
    messages.queueAnswer(answer);
    // close() returns false when the window refuses it, so the return value and the visibility
    // have to agree: after Cancel the result is false and the window is still there.
    QCOMPARE(window.close(), closed);
    QCOMPARE(window.isVisible(), !closed);
    const message_presenter::request &box = messages.messages().at(0);
    QCOMPARE(box.title, QStringLiteral("Unsaved Changes"));
    QCOMPARE(box.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(box.defaultButton, QMessageBox::Save);
    QCOMPARE(qvtest::readAll(dir->filePath(QStringLiteral("small.dat"))).contains("1966 #_styr"),
             saved);
    // Asked again until the edits are saved.
    messages.clear();
    // The window is closed a second time. After Discard it is hidden, but its model still holds
    // 1966 against the 1980 in the file, so the question comes again, as it does after Cancel.
    // After Save the files match the model and nothing is asked.
    messages.setAnswer(QMessageBox::Discard);
    window.close();
    QCOMPARE(asked(messages, QStringLiteral("Unsaved Changes")), !saved);
}

void tst_main_window_files::replacingAsks_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // The first string goes into the row's name and the second is the key replaceModel()
    // understands. With three answers to each of the four commands this makes twelve rows.
    const QList<QPair<const char *, const char *>> commands = {
        {"Open existing model", "open"},
        {"choose another data file", "data"},
        {"choose another control file", "control"},
        {"Read current files", "read"}};
    for (const auto &command : commands) {
        for (const QMessageBox::StandardButton answer :
             {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}) {
            const char *name = answer == QMessageBox::Save ? "Save"
                               : answer == QMessageBox::Discard ? "Discard" : "Cancel";
            QTest::addRow("%s, %s", command.first, name)
                << QString::fromLatin1(command.second) << answer;
        }
    }
}

// Every command that puts another model in place of the edited one asks
// first, before its file dialog: Save keeps the edits in the files, Discard
// gives them up, Cancel leaves everything as it was.
void tst_main_window_files::replacingAsks()
{
    QFETCH(QString, command);
    QFETCH(QMessageBox::StandardButton, answer);
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    editStartYear(window, 1966);
    const contents before = qvtest::dirContents(dir->path());
    messages.queueAnswer(answer);
    // The path given leads to the model's own directory, so the command reads the same model
    // again. The start year then tells what happened to the edit, with nothing else changed.
    replaceModel(window, command, dialogs, dir->path());

    QCOMPARE(messages.titles(), QStringList(QStringLiteral("Unsaved Changes")));
    const message_presenter::request &box = messages.messages().at(0);
    QCOMPARE(box.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(box.defaultButton, QMessageBox::Save);
    // Cancel stops a command before its dialog opens. "Read current files" has no dialog at all,
    // so it counts zero with any of the answers.
    QCOMPARE(dialogs.requests().size(),
             answer == QMessageBox::Cancel || command == QLatin1String("read") ? 0 : 1);
    const bool saved = answer == QMessageBox::Save;
    QCOMPARE(qvtest::readAll(dir->filePath(QStringLiteral("small.dat"))).contains("1966 #_styr"),
             saved);
    if (!saved)
        QCOMPARE(qvtest::dirContents(dir->path()), before);
    // The model read again, or the edit kept.
    QCOMPARE(modelOf(window)->get_start_year(),
             answer == QMessageBox::Discard ? 1980 : 1966);
    QCOMPARE(startYearShown(window), modelOf(window)->get_start_year());
}

void tst_main_window_files::failedSaveCancels_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("closing") << "close";
    QTest::newRow("Open existing model") << "open";
    QTest::newRow("choose another data file") << "data";
    QTest::newRow("Read current files") << "read";
}

// Save answered, and the save fails: the command goes no further, and the
// edits stay in the model and keep being asked about.
void tst_main_window_files::failedSaveCancels()
{
    QFETCH(QString, command);
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    MainWindow window;
    window.show();
    window.openDirectory(qvtest::starterOf(*dir));
    editStartYear(window, 1966);
    const contents before = qvtest::dirContents(dir->path());
    // A hook in the saving code makes one file fail: the save is refused its temporary file when
    // the target's path ends in "/small.dat". The slash keeps a name that merely ends the same way
    // from matching.
    save_set::faults faults;
    faults.refuse_temporary = [](const QString &target) {
        return target.endsWith(QLatin1String("/small.dat"));
    };
    // The faults are set without any window or object at hand and hold for whatever is saved from
    // now on, so they are put in place right before the command that is meant to fail.
    save_set::set_faults(faults);
    messages.queueAnswer(QMessageBox::Save);
    if (command == QLatin1String("close"))
        QVERIFY(!window.close());
    else
        replaceModel(window, command, dialogs, dir->path());
    // An empty set of faults lets saving work again. Without this the refusal would carry over
    // into the tests that follow.
    save_set::set_faults(save_set::faults());

    // The order matters: the question first, then the error from the save it led to. No third
    // message follows, so the command did not go on to read or close.
    QCOMPARE(messages.titles(), QStringList({"Unsaved Changes", "File Write Error"}));
    QCOMPARE(dialogs.requests().size(), 0);
    QVERIFY(window.isVisible());
    // One refused file leaves the whole set as it was. A save that had already replaced the
    // starter or the control file when small.dat failed would show here.
    QCOMPARE(qvtest::dirContents(dir->path()), before);
    QCOMPARE(modelOf(window)->get_start_year(), 1966);
    messages.clear();
    // Discard lets the window go this time. The question must still come, which shows that the
    // failed save did not mark the edits as saved.
    messages.setAnswer(QMessageBox::Discard);
    QVERIFY(window.close());
    QVERIFY(asked(messages, QStringLiteral("Unsaved Changes")));
}

// "Choose Another" follows a read that already took the model's place (the
// command that led to it asked): it opens the starter dialog at once.
void tst_main_window_files::chooseAnotherAsksNoMore()
{
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    auto old = qvtest::modelCopy(QStringLiteral("small"));
    QVERIFY(qvtest::setVersion(old->path(), "3.24"));
    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    editStartYear(window, 1966);
    // Two different boxes will be shown, so two kinds of reply are queued: a standard button for
    // the unsaved edit, then choice 1, "Choose Another", for the version question.
    messages.queueAnswer(QMessageBox::Discard);
    messages.queueChoice(1);
    // One path for two dialogs. The first receives the older model, and the second, opened by
    // "Choose Another", finds nothing queued and is cancelled, which ends the command.
    dialogs.queuePath(qvtest::starterOf(*old));
    qvtest::action(window, "action_Open")->trigger();
    // "Unsaved Changes" appears once, before the first dialog. The edit to 1966 was given up
    // there, and the second dialog has nothing left to ask about.
    QCOMPARE(messages.titles(),
             QStringList({"Unsaved Changes", "Datafile version mis-match"}));
    QCOMPARE(dialogs.requests(QStringLiteral("open")).size(), 2);
}

// Supplies main() with an application object and runs the class. The .moc file is included after
// it because a class with Q_OBJECT is defined in this source file and not in a header, so its
// generated code has to be compiled here.
QTEST_MAIN(tst_main_window_files)
#include "tst_main_window_files.moc"
