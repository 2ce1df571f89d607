// The main window's help: the about boxes and their links, the toolkit's
// box, and finding and opening the two PDF documents.

#include "documentdialog.h"
#include "message_presenter.h"
#include "user_dialogs.h"
#include "window_test_support.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>

#include <functional>

namespace {

using env_t = qvtest::window_env;

// Clicks the named button of every dialog of the class shown; the dialog
// answers Rejected. Other dialogs are rejected untouched.
std::function<int(QDialog *)> clicking(const QMap<QString, QString> &buttonOf)
{
    // The map is captured by value because callers may pass a temporary, as
    // manualFromTheModelBox() does, and the lambda runs long after this function has returned.
    return [buttonOf](QDialog *dialog) {
        // The key is the dialog's run-time class name. A class that is not in the map yields an
        // empty string, which means no click.
        const QString button = buttonOf.value(QLatin1String(dialog->metaObject()->className()));
        if (!button.isEmpty()) {
            auto *b = dialog->findChild<QAbstractButton *>(button);
            // QFAIL contains a bare return, which does not compile in a lambda returning int, so
            // qFail is called directly. It records the failure and the dialog is still answered.
            if (b == nullptr)
                QTest::qFail(qPrintable(QStringLiteral("no button ") + button), __FILE__, __LINE__);
            else
                b->click();
        }
        return int(QDialog::Rejected);
    };
}

// An entry that was not stored reads as an empty string, so tests can compare with QString() to
// check that nothing was saved.
QString storedManual()
{
    return env_t::setting(QStringLiteral("Documents"), QStringLiteral("manual")).toString();
}

// The content is one header line, since the tests compare paths and URLs, not what a document
// holds. Callers wrap the result in QVERIFY, so a failed write ends the test during its setup.
bool touch(const QString &path)
{
    return qvtest::writeAll(path, "%PDF-1.4\n");
}

} // namespace

// Lets the button type be a column in documentNotFound_data() and be fetched again. The macro has
// to stand outside the anonymous namespace, at global scope, and before that use.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class tst_main_window_help : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once, init() before each test and
    // each data row, and a slot ending in _data fills the table for its namesake.
    void initTestCase();
    void init();

    void boxes_data();
    void boxes();
    void websiteButtons_data();
    void websiteButtons();
    void editorBoxOpensTheOthersOnTop();
    void manualFromTheModelBox();

    void storedDocument();
    void documentFoundByPrefix();
    void documentNotFound_data();
    void documentNotFound();
    void technicalDescription();
    void documentsDialogAndHelpShareTheirPaths();

private:
    // Made once and kept for the whole run. Members are destroyed in reverse order, so the last
    // appDir goes before it.
    std::unique_ptr<qvtest::window_env> env;
    std::unique_ptr<QTemporaryDir> appDir;
};

void tst_main_window_help::initTestCase()
{
    env.reset(new qvtest::window_env);
}

// Each test has an application directory of its own.
void tst_main_window_help::init()
{
    // Without this, a path stored by one test would be opened by the next in place of a search of
    // the directory.
    env_t::clearSettings();
    appDir.reset(new QTemporaryDir);
    // Set on the class and not on a window, so it is in place before a test creates its
    // MainWindow. It has to follow the reset, which deletes the previous directory.
    MainWindow::setApplicationDir(appDir->path());
}

void tst_main_window_help::boxes_data()
{
    // The start of the name matters: boxes() treats "action..." as a menu action and anything else
    // as a button.
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("title");
    QTest::newRow("editor, Help menu") << "actionAbout_QV_GUI" << "dialog" << "Dialog_about_gui"
                                       << "About Quorvel Interface";
    QTest::newRow("editor, dock") << "pushButton_about_gui" << "dialog" << "Dialog_about_gui"
                                  << "About Quorvel Interface";
    QTest::newRow("model, Help menu") << "action_About" << "dialog" << "Dialog_about"
                                      << "About Quorvel";
    QTest::newRow("model, dock") << "pushButton_about_qv" << "dialog" << "Dialog_about"
                                 << "About Quorvel";
    QTest::newRow("Pellanor, Help menu") << "action_About_PLN" << "dialog" << "Dialog_About_PLN"
                                         << "About Pellanor";
    QTest::newRow("Pellanor, dock") << "pushButton_about_pln" << "dialog" << "Dialog_About_PLN"
                                    << "About Pellanor";
    QTest::newRow("ADMB, Help menu") << "action_About_ADMB" << "dialog" << "Dialog_About_ADMB"
                                     << "About ADMB";
    QTest::newRow("ADMB, dock") << "pushButton_about_admb" << "dialog" << "Dialog_About_ADMB"
                                << "About ADMB";
    // The toolkit's box is recorded under a kind of its own and without a class name, hence the
    // empty detail.
    QTest::newRow("Qt, Help menu") << "action_About_Qt" << "aboutQt" << ""
                                   << "About the Qt toolkit";
    QTest::newRow("Qt, dock") << "pushButton_about_qt" << "aboutQt" << ""
                              << "About the Qt toolkit";
}

void tst_main_window_help::boxes()
{
    QFETCH(QString, trigger);
    QFETCH(QString, kind);
    QFETCH(QString, detail);
    QFETCH(QString, title);
    // Both helpers are declared before the window, so they exist while it is built and are
    // destroyed after it.
    message_recorder messages;
    dialog_script dialogs;
    MainWindow window;
    if (trigger.startsWith(QLatin1String("action")))
        qvtest::action(window, qPrintable(trigger))->trigger();
    else
        qvtest::child<QAbstractButton>(window, qPrintable(trigger))->click();
    // The exact count also catches a trigger that opens its box twice, and it guards the at(0)
    // calls below, which need a non-empty list.
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialogs.requests().at(0).kind, kind);
    QCOMPARE(dialogs.requests().at(0).caption, title);
    QCOMPARE(dialogs.requests().at(0).detail, detail);
    // The box is gone once it has run.
    QVERIFY(window.findChildren<QDialog *>().isEmpty());
    QCOMPARE(messages.count(), 0);
}

void tst_main_window_help::websiteButtons_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("box");
    QTest::newRow("model") << "action_About" << "Dialog_about";
    QTest::newRow("Pellanor") << "action_About_PLN" << "Dialog_About_PLN";
    QTest::newRow("ADMB") << "action_About_ADMB" << "Dialog_About_ADMB";
}

// One address a click, handed to the desktop; the box closes.
void tst_main_window_help::websiteButtons()
{
    QFETCH(QString, command);
    QFETCH(QString, box);
    message_recorder messages;
    dialog_script dialogs;
    bool closed = false;
    // The click happens while the box is running. The callback writes to closed by reference, so a
    // box that never appears leaves it false and the test fails.
    dialogs.onDialog([&](QDialog *dialog) {
        dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_website"))->click();
        closed = !dialog->isVisible();
        return int(QDialog::Rejected);
    });
    MainWindow window;
    qvtest::action(window, qPrintable(command))->trigger();
    // value(0) gives a default request when the list is empty, so a missing box shows as a failed
    // comparison and not as an out-of-range access.
    QCOMPARE(dialogs.requests(QStringLiteral("dialog")).value(0).detail, box);
    QCOMPARE(dialogs.openedUrls().size(), 1);
    // Accepts both http and https; the address itself is not pinned.
    QVERIFY(dialogs.openedUrls().at(0).scheme().startsWith(QLatin1String("http")));
    QVERIFY(closed);
}

void tst_main_window_help::editorBoxOpensTheOthersOnTop()
{
    message_recorder messages;
    dialog_script dialogs;
    dialogs.onDialog([](QDialog *dialog) {
        // The callback is entered again for the model box that the first click opens. The class
        // check keeps that inner call from looking for buttons which belong to the editor's box.
        if (QLatin1String(dialog->metaObject()->className()) == QLatin1String("Dialog_about_gui")) {
            dialog->findChild<QAbstractButton *>(QStringLiteral("toolButton_aboutQV"))->click();
            dialog->findChild<QAbstractButton *>(QStringLiteral("toolButton_aboutQt"))->click();
        }
        return int(QDialog::Rejected);
    });
    MainWindow window;
    qvtest::action(window, "actionAbout_QV_GUI")->trigger();
    QStringList asked;
    for (const dialog_script::request &r : dialogs.requests())
        asked << r.kind + QLatin1Char(' ') + r.caption;
    // Kind and caption are joined so that one comparison covers number, order and content. The
    // editor's box comes first although it is still running when the other two open.
    QCOMPARE(asked, QStringList({"dialog About Quorvel Interface", "dialog About Quorvel",
                                 "aboutQt About the Qt toolkit"}));
}

void tst_main_window_help::manualFromTheModelBox()
{
    message_recorder messages;
    dialog_script dialogs;
    // Nothing is stored at this point, so the button has to find the file by searching. The name
    // also shows that nothing need follow the prefix but the extension.
    const QString manual = appDir->filePath(QStringLiteral("QV_User_Manual.pdf"));
    QVERIFY(touch(manual));
    dialogs.onDialog(clicking({{QStringLiteral("Dialog_about"), QStringLiteral("pushButton_manual")}}));
    MainWindow window;
    qvtest::action(window, "action_About")->trigger();
    QCOMPARE(dialogs.openedUrls(), QList<QUrl>({QUrl::fromLocalFile(manual)}));
}

// ---- documents ----------------------------------------------------------------

// A stored path is opened as it is; the application directory is not
// searched then.
void tst_main_window_help::storedDocument()
{
    message_recorder messages;
    dialog_script dialogs;
    QTemporaryDir docs;
    const QString stored = docs.filePath(QStringLiteral("guide.pdf"));
    QVERIFY(touch(stored));
    // A decoy that a search would find. The stored guide.pdf lies in another directory and lacks
    // the prefix, so the opened URL tells which way was taken.
    QVERIFY(touch(appDir->filePath(QStringLiteral("QV_User_Manual_new.pdf"))));
    env_t::setSetting(QStringLiteral("Documents"), QStringLiteral("manual"), stored);
    MainWindow window;
    qvtest::action(window, "action_User_Manual")->trigger();
    QCOMPARE(dialogs.openedUrls(), QList<QUrl>({QUrl::fromLocalFile(stored)}));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(storedManual(), stored);
}

// The last name in character order that begins with the prefix, in that
// letter case; its full path is stored.
void tst_main_window_help::documentFoundByPrefix()
{
    message_recorder messages;
    dialog_script dialogs;
    // The lower-case 2099 fails on letter case, 2017 on its extension and Other.pdf on the prefix.
    // Of the two left, 2016.PDF sorts after 2015.pdf, and its upper-case extension is accepted.
    for (const char *name : {"QV_User_Manual_2015.pdf", "QV_User_Manual_2016.PDF",
                             "qv_user_manual_2099.pdf", "QV_User_Manual_2017.txt", "Other.pdf"})
        QVERIFY(touch(appDir->filePath(QLatin1String(name))));
    MainWindow window;
    window.show_manual();
    const QString found = QDir(appDir->path()).absoluteFilePath(QStringLiteral("QV_User_Manual_2016.PDF"));
    QCOMPARE(dialogs.openedUrls(), QList<QUrl>({QUrl::fromLocalFile(found)}));
    QCOMPARE(storedManual(), found);
    QCOMPARE(messages.count(), 0);
}

void tst_main_window_help::documentNotFound_data()
{
    // Stored and chosen are bare file names that the test places in its own directory. Empty means
    // no entry, or a file dialog that was cancelled.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("opened");
    QTest::newRow("nothing stored, No") << "" << QMessageBox::No << "" << false;
    QTest::newRow("nothing stored, Yes, cancelled") << "" << QMessageBox::Yes << "" << false;
    QTest::newRow("nothing stored, Yes, chosen") << "" << QMessageBox::Yes << "chosen.pdf" << true;
    QTest::newRow("stored gone, Yes, missing chosen")
        << "gone.pdf" << QMessageBox::Yes << "missing.pdf" << false;
    QTest::newRow("stored gone, Yes, chosen") << "gone.pdf" << QMessageBox::Yes << "chosen.pdf" << true;
}

void tst_main_window_help::documentNotFound()
{
    QFETCH(QString, stored);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, chosen);
    QFETCH(bool, opened);
    message_recorder messages;
    dialog_script dialogs;
    QTemporaryDir docs;
    // Made for every row, while gone.pdf and missing.pdf are never created. The directory is not
    // the application's, so the search cannot find this file by itself.
    QVERIFY(touch(docs.filePath(QStringLiteral("chosen.pdf"))));
    const QString storedPath = stored.isEmpty() ? QString() : docs.filePath(stored);
    if (!stored.isEmpty())
        env_t::setSetting(QStringLiteral("Documents"), QStringLiteral("manual"), storedPath);
    if (!chosen.isEmpty())
        dialogs.queuePath(docs.filePath(chosen));
    // The answer and the chosen path have to be queued first, because show_manual() asks for both
    // before it returns.
    messages.queueAnswer(answer);
    MainWindow window;
    window.show_manual();

    // A list of one title means a single question, also in the row where the chosen file is
    // missing: no second message follows.
    QCOMPARE(messages.titles(), QStringList(QStringLiteral("File Not Found")));
    QCOMPARE(messages.texts().at(0), QStringLiteral("The User Manual document was not found.\n"
                                                    "Would you like to find the document?"));
    QCOMPARE(messages.messages().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        QCOMPARE(dialogs.requests(QStringLiteral("open")).value(0).caption, QStringLiteral("Select File"));
        // The file dialog starts in the application directory, even in the rows whose stored path
        // points elsewhere.
        QCOMPARE(dialogs.requests(QStringLiteral("open")).value(0).detail,
                 QDir(appDir->path()).absolutePath());
    }
    QCOMPARE(dialogs.openedUrls().size(), opened ? 1 : 0);
    // A choice replaces the entry only if it could be opened. With gone.pdf stored, choosing
    // chosen.pdf stores that path, while choosing missing.pdf leaves gone.pdf in place.
    QCOMPARE(storedManual(), opened ? docs.filePath(chosen) : storedPath);
}

void tst_main_window_help::technicalDescription()
{
    message_recorder messages;
    dialog_script dialogs;
    QVERIFY(touch(appDir->filePath(QStringLiteral("QV_technical_description.pdf"))));
    // Both documents are present, so the test shows that each command looks for its own prefix
    // and, further down, that the manual's entry stays empty.
    QVERIFY(touch(appDir->filePath(QStringLiteral("QV_User_Manual.pdf"))));
    MainWindow window;
    qvtest::action(window, "action_Using_QV")->trigger();
    const QString found = QDir(appDir->path()).absoluteFilePath(QStringLiteral("QV_technical_description.pdf"));
    QCOMPARE(dialogs.openedUrls(), QList<QUrl>({QUrl::fromLocalFile(found)}));
    QCOMPARE(env_t::setting(QStringLiteral("Documents"), QStringLiteral("technical")).toString(), found);
    QCOMPARE(storedManual(), QString());

    // The stored path now leads nowhere and the manual left in the directory does not match, so
    // the next call has to ask.
    QVERIFY(QFile::remove(found));
    messages.setAnswer(QMessageBox::No);
    window.show_using();
    QCOMPARE(messages.texts().value(0), QStringLiteral("The Technical Description document was not "
                                                       "found.\nWould you like to find the document?"));
}

// The document locations dialog and the help commands address the same
// entries, both ways.
void tst_main_window_help::documentsDialogAndHelpShareTheirPaths()
{
    message_recorder messages;
    dialog_script dialogs;
    QTemporaryDir docs;
    const QString typed = docs.filePath(QStringLiteral("typed.pdf"));
    QVERIFY(touch(typed));
    QString shown;
    dialogs.onDialog([&](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_manual"));
        // Read before the field is overwritten, because the same callback serves both runs of the
        // dialog and the second run is checked by this value.
        shown = field->text();
        field->setText(typed);
        // Accepted here, unlike in the other tests, so that the typed path is saved.
        return int(QDialog::Accepted);
    });
    MainWindow window;
    qvtest::action(window, "actionLocate_documents")->trigger();
    QCOMPARE(dialogs.requests(QStringLiteral("dialog")).value(0).detail, QStringLiteral("documentDialog"));
    QVERIFY(window.findChildren<documentDialog *>().isEmpty());
    // The application directory is still empty, so the path can only come from the entry the
    // dialog wrote.
    window.show_manual();
    QCOMPARE(dialogs.openedUrls(), QList<QUrl>({QUrl::fromLocalFile(typed)}));

    // Found by the help command, shown by the dialog.
    env_t::clearSettings();
    // The entry had to be cleared first: typed.pdf still exists and would be opened without a
    // search.
    const QString found = QDir(appDir->path()).absoluteFilePath(QStringLiteral("QV_User_Manual.pdf"));
    QVERIFY(touch(found));
    // Has to run before the dialog opens, since this call stores the path that the dialog then
    // shows.
    window.show_manual();
    qvtest::action(window, "actionLocate_documents")->trigger();
    QCOMPARE(shown, found);
}

// Supplies main() with an application object for the widgets. The .moc include is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_main_window_help)
#include "tst_main_window_help.moc"
