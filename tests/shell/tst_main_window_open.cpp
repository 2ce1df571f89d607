// Opening a model in the main window where the directory holds what a
// file system blind to case, or a save that was stopped, left there.

#include "message_presenter.h"
#include "user_dialogs.h"
#include "window_test_support.h"

#include <QProcess>

class tst_main_window_open : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void starterInAnotherCase_data();
    void starterInAnotherCase();
    void stoppedSaveIsFinishedOnOpen();

private:
    std::unique_ptr<qvtest::window_env> env;
};

void tst_main_window_open::initTestCase()
{
    env.reset(new qvtest::window_env);
}

void tst_main_window_open::init()
{
    qvtest::window_env::clearSettings();
}

void tst_main_window_open::starterInAnotherCase_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("byDialog");
    QTest::newRow("Starter.qv, from the open dialog") << QStringList({"Starter.qv"}) << true;
    QTest::newRow("STARTER.QV, from the command line") << QStringList({"STARTER.QV"}) << false;
    QTest::newRow("two cases") << QStringList({"STARTER.QV", "Starter.qv"}) << true;
}

// The open dialog (or the command line) gives Starter.qv: the model opens
// without a box, and the save writes under the name read. Of two such
// names, none is read and the message names both.
void tst_main_window_open::starterInAnotherCase()
{
    QFETCH(QStringList, names);
    QFETCH(bool, byDialog);
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    for (const QString &name : names)
        QVERIFY(QFile::copy(qvtest::starterOf(*dir), dir->filePath(name)));
    QVERIFY(QFile::remove(qvtest::starterOf(*dir)));
    const QString starter = dir->filePath(names.first());
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());

    MainWindow window;
    if (byDialog) {
        dialogs.queuePath(starter);
        qvtest::action(window, "action_Open")->trigger();
    } else {
        window.openDirectory(starter);
    }
    if (names.size() > 1) {
        QCOMPARE(messages.titles().value(0), QStringLiteral("File Read Error"));
        const QString text = messages.texts().value(0);
        for (const QString &name : names)
            QVERIFY2(text.contains(name), qPrintable(text));
        QCOMPARE(qvtest::modelOf(window)->get_num_fleets(), 1);
        QCOMPARE(qvtest::dirContents(dir->path()), before);
        return;
    }
    QCOMPARE(messages.count(), 0);
    QCOMPARE(qvtest::modelOf(window)->get_num_fleets(), 2);
    QCOMPARE(qvtest::filesPage(window)->get_starter_file(), starter);

    window.saveFiles();
    QCOMPARE(messages.count(), 0);
    QCOMPARE(qvtest::dirContents(dir->path()), before);
}

// One message says the stopped save was finished; the model read is the
// one it saved.
void tst_main_window_open::stoppedSaveIsFinishedOnOpen()
{
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("small"));
    QProcess child;
    child.start(QStringLiteral(QV_STOPPED_SAVE), {dir->path(), qvtest::fixture(QStringLiteral("models/rich")),
                                                  QStringLiteral("file_placed"), QStringLiteral("1")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    MainWindow window;
    window.openDirectory(qvtest::starterOf(*dir));
    QCOMPARE(messages.titles(), QStringList(QStringLiteral("Interrupted Save")));
    QVERIFY2(messages.texts().first().contains(QStringLiteral("so the save was finished")),
             qPrintable(messages.texts().first()));
    QCOMPARE(qvtest::modelOf(window)->get_num_fleets(), 3);
    QCOMPARE(QDir(dir->path()).entryList({QStringLiteral(".qv*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

QTEST_MAIN(tst_main_window_open)
#include "tst_main_window_open.moc"
