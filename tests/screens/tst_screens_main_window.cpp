// The editor's window with the example model open, on the screen of a
// laptop: where it opens, how small it can be made, every page at the
// first-start size and at 1280 x 800 and 1366 x 768 with nothing cut off,
// and one picture of each.

#include "../shell/window_test_support.h"
#include "message_presenter.h"
#include "page_test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace {

const char *const pageCommands[] = {"action_Files", "action_Model_Data", "action_Forecast",
                                    "action_Populations", "action_Fleets"};

// The first-start size, which the window must reach on every page.
const QSize firstStart(700, 600);

// Lets the layouts follow a change: a page filled when its tab shows asks
// for room, and its scroll area answers, each in an event of its own.
void settle()
{
    QTest::qWait(30);
}

QString sizeName(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A text control on the screen with less room than its text needs: a
// label (a wrapped one by its height at its width), a combo box by its
// widest item, a button or check box.
QString clipping(QWidget *w)
{
    QSize needs;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty())
            return QString();
        needs = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                  : label->sizeHint();
    } else if (qobject_cast<QComboBox *>(w)) {
        needs = w->sizeHint();
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return QString();
        needs = w->sizeHint();
    } else {
        return QString();
    }
    if (w->width() >= needs.width() && w->height() >= needs.height())
        return QString();
    return QStringLiteral("%1 has %2, needs %3")
        .arg(w->objectName(), sizeName(w->size()), sizeName(needs));
}

QStringList clippedNow(QWidget *root, const QString &where)
{
    QStringList found;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const QString clip = clipping(w);
        if (!clip.isEmpty())
            found << where + QStringLiteral(": ") + clip;
    }
    return found;
}

// Makes every tab that holds `w` the current one of its tab widget.
void bringForward(QWidget *w, QWidget *root)
{
    for (QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(p);
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(w))
                tabs->setCurrentIndex(i);
    }
}

// The controls cut off on `page`, tab by tab.
QStringList clippedOnEveryTab(QWidget *page)
{
    QStringList found = clippedNow(page, QStringLiteral("page"));
    for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            bringForward(tabs, page);
            tabs->setCurrentIndex(i);
            settle();
            found << clippedNow(tabs->currentWidget(), tabs->tabText(i));
        }
        tabs->setCurrentIndex(0);
    }
    found.removeDuplicates();
    return found;
}

QWidget *currentPageWidget(MainWindow &window)
{
    QWidget *place = qvtest::child<QStackedWidget>(window, "stackedWidget")->currentWidget();
    return place->findChild<QScrollArea *>()->widget();
}

} // namespace

class tst_screens_main_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exampleModelOpensWithoutMessages();
    void opensWithinTheScreen_data();
    void opensWithinTheScreen();
    void firstStartSizeOnEveryPage_data();
    void firstStartSizeOnEveryPage();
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
    for (const char *page : pageCommands)
        qvtest::action(window, page)->trigger();
    QCOMPARE(messages.count(), 0);
    auto *dock = qvtest::child<QDockWidget>(window, "dockWidget_help");
    // In the window's top area for the picture; it starts floating.
    dock->setFloating(false);
    QVERIFY(qvtest::screenshot(&window, QStringLiteral("main_window"), QSize(1280, 800)));
    // Only opened and shown: closing asks nothing.
    QVERIFY(window.close());
    QCOMPARE(messages.count(), 0);
}

void tst_screens_main_window::opensWithinTheScreen_data()
{
    QTest::addColumn<QSize>("storedSize");
    QTest::addColumn<QPoint>("storedPos");
    QTest::addColumn<QPoint>("dockPos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos");
    const QSize none;
    const QPoint dockDefault(300, 300);
    QTest::newRow("first start") << none << QPoint() << QPoint() << firstStart << QPoint(200, 200);
    QTest::newRow("on the screen") << QSize(1000, 700) << QPoint(300, 100) << QPoint(50, 60)
                                   << QSize(1000, 700) << QPoint(300, 100);
    QTest::newRow("beyond the right and the bottom")
        << QSize(1000, 700) << QPoint(5000, 4000) << QPoint(9000, 9000) << QSize(1000, 700)
        << QPoint(920, 500);
    QTest::newRow("left of and above") << QSize(800, 600) << QPoint(-3000, -2000)
                                       << QPoint(-500, -900) << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("partly off the right") << QSize(800, 600) << QPoint(1500, 100) << dockDefault
                                          << QSize(800, 600) << QPoint(1120, 100);
    QTest::newRow("larger than the screen") << QSize(2500, 1600) << QPoint(100, 100)
                                            << dockDefault << QSize(1920, 1200) << QPoint(0, 0);
}

// A stored place that no screen shows whole is moved onto the screen; the
// floating dock, a window of its own, likewise.
void tst_screens_main_window::opensWithinTheScreen()
{
    QFETCH(QSize, storedSize);
    QFETCH(QPoint, storedPos);
    QFETCH(QPoint, dockPos);
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen == QRect(0, 0, 1920, 1200), "made for the screen ctest gives xvfb-run");
    using env_t = qvtest::window_env;
    env_t::clearSettings();
    if (storedSize.isValid()) {
        env_t::setSetting(QStringLiteral("MainWindow"), QStringLiteral("size"), storedSize);
        env_t::setSetting(QStringLiteral("MainWindow"), QStringLiteral("pos"), storedPos);
        env_t::setSetting(QStringLiteral("HelpWindow"), QStringLiteral("pos"), dockPos);
    }
    message_recorder messages;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), size);
    QCOMPARE(window.pos(), pos);
    QVERIFY(screen.contains(window.frameGeometry()));

    auto *dock = qvtest::child<QDockWidget>(window, "dockWidget_help");
    QVERIFY(dock->isVisible() && dock->isFloating());
    QVERIFY2(screen.contains(dock->frameGeometry()), qPrintable(sizeName(dock->size())));
    if (!storedSize.isValid()) {
        QCOMPARE(dock->pos(), QPoint(300, 300));
        // Its contents whole once the dock window is laid out: a scrolling
        // dock could be drawn at its least size, or at the few lines a
        // scroll area asks for.
        QVERIFY(QTest::qWaitForWindowExposed(dock));
        settle();
        auto *area = qvtest::child<QScrollArea>(window, "dockWidget_help_scroll");
        const QSize whole = area->widget()->sizeHint();
        QVERIFY2(area->viewport()->width() >= whole.width()
                     && area->viewport()->height() >= whole.height(),
                 qPrintable(sizeName(area->viewport()->size()) + QStringLiteral(" for ")
                            + sizeName(whole)));
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
    }
    QCOMPARE(messages.count(), 0);
}

void tst_screens_main_window::firstStartSizeOnEveryPage_data()
{
    QTest::addColumn<bool>("docked");
    QTest::newRow("dock floating") << false;
    QTest::newRow("dock in the window") << true;
}

// The least size the window can take is within the first-start size on
// every page, whether the dock floats or sits in the window.
void tst_screens_main_window::firstStartSizeOnEveryPage()
{
    QFETCH(bool, docked);
    qvtest::window_env::clearSettings();
    MainWindow window;
    QVERIFY(openExample(window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    qvtest::child<QDockWidget>(window, "dockWidget_help")->setFloating(!docked);
    for (const char *command : pageCommands) {
        qvtest::action(window, command)->trigger();
        window.resize(firstStart);
        settle();
        const QSize least = window.minimumSizeHint();
        QVERIFY2(least.width() <= firstStart.width() && least.height() <= firstStart.height(),
                 qPrintable(QStringLiteral("%1: %2").arg(command, sizeName(least))));
        QCOMPARE(window.size(), firstStart);
        // The page keeps the room it needs and scrolls within the window.
        // The scroll area lays its page out on a later turn of the event
        // loop, later still on a busy machine.
        QWidget *page = currentPageWidget(window);
        QTRY_VERIFY(page->width() >= page->minimumSizeHint().width());
        QTRY_VERIFY(page->height() >= page->minimumSizeHint().height());
    }
}

void tst_screens_main_window::pages_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("docked");
    QTest::addColumn<QString>("name");
    const QStringList names{"files", "configuration", "forecast", "populations", "fleets"};
    for (const QSize &size : {firstStart, QSize(1280, 800), QSize(1366, 768)}) {
        for (int p = 0; p < names.size(); ++p) {
            const QString name = QStringLiteral("main_window_%1_%2").arg(names[p], sizeName(size));
            QTest::newRow(qPrintable(name)) << pageCommands[p] << size << false << name;
        }
        // The page whose buttons sit at its bottom, under the docked dock.
        const QString docked = QStringLiteral("main_window_docked_fleets_%1").arg(sizeName(size));
        QTest::newRow(qPrintable(docked)) << "action_Fleets" << size << true << docked;
    }
}

// No label, combo box or button is cut off on any tab of any page.
void tst_screens_main_window::pages()
{
    QFETCH(QString, command);
    QFETCH(QSize, size);
    QFETCH(bool, docked);
    QFETCH(QString, name);
    qvtest::window_env::clearSettings();
    qvtest::window_env::setSetting(QStringLiteral("HelpWindow"), QStringLiteral("visible"), docked);
    MainWindow window;
    QVERIFY(openExample(window));
    qvtest::child<QDockWidget>(window, "dockWidget_help")->setFloating(!docked);
    qvtest::action(window, qPrintable(command))->trigger();
    QVERIFY(qvtest::screenshot(&window, name, size));
    QCOMPARE(window.size(), size);
    settle();
    const QStringList clipped = clippedOnEveryTab(currentPageWidget(window))
                                + clippedNow(qvtest::child<QDockWidget>(window, "dockWidget_help"),
                                             QStringLiteral("dock"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_screens_main_window)
#include "tst_screens_main_window.moc"
