// The editor's window with the example model open: the whole window, with
// its menus, tool bar and information dock, and one picture per page.

#include "../shell/window_test_support.h"
#include "message_presenter.h"
#include "page_test_support.h"

#include <QDockWidget>

class tst_screens_main_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exampleModelOpensWithoutMessages();
    void pages_data();
    void pages();

private:
    bool openExample(MainWindow &window);

    std::unique_ptr<qvtest::window_env> env;
    QTemporaryDir copy;
};

void tst_screens_main_window::initTestCase()
{
    env.reset(new qvtest::window_env);
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("../../example")), copy.path()));
}

bool tst_screens_main_window::openExample(MainWindow &window)
{
    message_recorder messages;
    window.openDirectory(copy.filePath(QStringLiteral("starter.qv")));
    if (messages.count() > 0)
        qWarning("%s", qPrintable(messages.texts().join(QLatin1Char('\n'))));
    return messages.count() == 0;
}

// What ./build.sh run shows first: every page filled, not a single box.
void tst_screens_main_window::exampleModelOpensWithoutMessages()
{
    qvtest::window_env::clearSettings();
    message_recorder messages;
    MainWindow window;
    QVERIFY(openExample(window));
    for (const char *page : {"action_Model_Data", "action_Forecast", "action_Populations",
                             "action_Fleets", "action_Files"})
        qvtest::action(window, page)->trigger();
    QCOMPARE(messages.count(), 0);
    auto *dock = qvtest::child<QDockWidget>(window, "dockWidget_help");
    // In the window's top area for the picture; it starts floating.
    dock->setFloating(false);
    QVERIFY(qvtest::screenshot(&window, QStringLiteral("main_window"), QSize(1400, 1150)));
    // Only opened and shown: closing asks nothing.
    QVERIFY(window.close());
    QCOMPARE(messages.count(), 0);
}

void tst_screens_main_window::pages_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("Files") << "action_Files" << "main_window_files";
    QTest::newRow("Configuration") << "action_Model_Data" << "main_window_configuration";
    QTest::newRow("Forecast") << "action_Forecast" << "main_window_forecast";
    QTest::newRow("Populations") << "action_Populations" << "main_window_populations";
    QTest::newRow("Fleets") << "action_Fleets" << "main_window_fleets";
}

void tst_screens_main_window::pages()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    qvtest::window_env::clearSettings();
    qvtest::window_env::setSetting(QStringLiteral("HelpWindow"), QStringLiteral("visible"), false);
    MainWindow window;
    QVERIFY(openExample(window));
    qvtest::action(window, qPrintable(command))->trigger();
    QVERIFY(qvtest::screenshot(&window, name, QSize(1400, 950)));
}

QTEST_MAIN(tst_screens_main_window)
#include "tst_screens_main_window.moc"
