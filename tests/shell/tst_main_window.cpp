// The main window: what it is built of, its menus and tool bar, page
// switching with refresh, the font commands, the dock and the settings. Where
// it opens and how small it can be made on a real screen:
// tst_screens_main_window.

#include "data_widget.h"
#include "fleet_widget.h"
#include "forecast_widget.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "population_widget.h"
#include "qv_forecast.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "population.h"
#include "fleet.h"
#include "user_dialogs.h"
#include "window_test_support.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>

#include <functional>

namespace {

// The entries of a menu or tool bar: texts, "-" for a separator.
QStringList entries(const QList<QAction *> &actions)
{
    QStringList texts;
    // The texts keep their "&", so the comparisons cover the mnemonics as well as the wording.
    for (const QAction *a : actions)
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Gives the names in the fixed order of its list, not in the order of checking. Comparing the
// result with a list of one name also proves that the other page actions are unchecked.
QStringList checkedPageActions(MainWindow &window)
{
    QStringList names;
    for (const char *name : {"action_Files", "action_Model_Data", "action_Observed_data",
                             "action_Forecast", "action_Fleets", "action_Surveys",
                             "action_Populations"}) {
        if (qvtest::action(window, name)->isChecked())
            names << QLatin1String(name);
    }
    return names;
}

// A page's part in the switching test: a change made in the model behind
// the page's back, and what the page shows of it.
struct page_probe {
    // Writes the number into the model directly, without going through the page's widgets.
    std::function<void(qv_model *, int)> change;
    // Reads the number back from the page's widget, undoing any offset or prefix that change() put
    // on it.
    std::function<int(MainWindow &)> shown;
};

} // namespace

// Lets a page_probe travel through QTest::addColumn and QFETCH, which keep values by meta type.
// The macro has to stand outside the unnamed namespace, at global scope.
Q_DECLARE_METATYPE(page_probe)

class tst_main_window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void builtWithoutWarningsOrDialogs();
    void pagesInTheirPlaces();
    void dock();
    void menus();
    void toolBar();
    void unplacedActionsCannotBeUsed();

    void pageCommandsRefreshOnChange_data();
    void pageCommandsRefreshOnChange();
    void observationRequestsOpenFleetTables();
    void fonts();
    void dockAndTitleWindowFollowEachOther();

    void firstStartDefaults();
    void programChoosersShowEveryFile();
    void settingsKeptAcrossRestart();
    void defaultDirectoryForTheNextStart();

private:
    // Made once in initTestCase() and kept for the whole run, since the tests compare paths with
    // its applicationDir().
    std::unique_ptr<qvtest::window_env> env;
};

void tst_main_window::initTestCase()
{
    env.reset(new qvtest::window_env);
}

// Runs before each test function and data row, so a window made there finds no stored settings
// unless the test itself writes them first.
void tst_main_window::init()
{
    qvtest::window_env::clearSettings();
}

// ---- what the window is built of --------------------------------------------

void tst_main_window::builtWithoutWarningsOrDialogs()
{
    // The recorder, the dialog script and the watch come before the window, because it is the
    // window's constructor that they observe.
    message_recorder messages;
    dialog_script dialogs;
    qvtest::connect_watch watch;
    MainWindow window;
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(messages.count(), 0);
    QVERIFY(dialogs.requests().isEmpty());

    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel Interface"));
    QVERIFY(!window.windowIcon().isNull());
    auto *version = qvtest::child<QLabel>(window, "label_qv_ver");
    QCOMPARE(version->text(), QStringLiteral("Quorvel Interface 3.3.7"));
    QCOMPARE(version->font().pointSize(), 14);
    QVERIFY(version->font().bold());
    auto *serves = qvtest::child<QLabel>(window, "label_gui_ver");
    QCOMPARE(serves->text(), QStringLiteral("For use with Quorvel 3.30"));
    QCOMPARE(serves->font().pointSize(), 11);

    // The model is a hidden direct child, and asks the window for names.
    auto *model = window.findChild<qv_model *>();
    QVERIFY(model);
    QCOMPARE(model->parent(), &window);
    QVERIFY(model->isHidden());
    // The names must agree with those on the Files page, which shows that the model's request to
    // the window was answered from there.
    QCOMPARE(model->getDataFileName(), qvtest::filesPage(window)->getDataFileName());
    QCOMPARE(model->getControlFileName(), qvtest::filesPage(window)->getControlFileName());

    QCOMPARE(qvtest::currentPage(window), 0);
    QCOMPARE(checkedPageActions(window), QStringList(QStringLiteral("action_Files")));
}

void tst_main_window::pagesInTheirPlaces()
{
    message_recorder messages;
    MainWindow window;
    auto *stack = qvtest::child<QStackedWidget>(window, "stackedWidget");
    // Seven places but five pages: 3 and 6 are empty and are checked at the end. The indexes
    // matter because the page commands select by them.
    QCOMPARE(stack->count(), 7);
    // Pairs of a stack index and the page expected there. A page that was not built is null and
    // stops the loop's first check.
    const QList<QPair<int, QWidget *>> pages = {
        {0, window.findChild<file_widget *>()},  {1, window.findChild<data_widget *>()},
        {2, window.findChild<forecast_widget *>()}, {4, window.findChild<population_widget *>()},
        {5, window.findChild<fleet_widget *>()}};
    // Each in a scroll area of its place, so that the window can be smaller
    // than the page.
    for (const auto &page : pages) {
        QVERIFY(page.second);
        // QScrollArea puts its widget inside a viewport, so the area is the page's grandparent,
        // not its parent.
        auto *area = qobject_cast<QScrollArea *>(page.second->parentWidget()->parentWidget());
        QVERIFY(area);
        QCOMPARE(area->widget(), page.second);
        // Without this the page would keep its own size and not grow with the window.
        QVERIFY(area->widgetResizable());
        // The area must be a direct child of the stack's place, which ties the page to its index.
        QCOMPARE(area->parentWidget(), stack->widget(page.first));
    }
    for (int empty : {3, 6})
        QVERIFY(stack->widget(empty)->findChildren<QWidget *>().isEmpty());
}

void tst_main_window::dock()
{
    message_recorder messages;
    MainWindow window;
    auto *dock = qvtest::child<QDockWidget>(window, "dockWidget_help");
    QCOMPARE(dock->windowTitle(), QStringLiteral("Information and Resources"));
    QVERIFY(dock->isFloating());
    QCOMPARE(dock->allowedAreas(), Qt::TopDockWidgetArea);
    // The dock's widget is a scroll area too, and the contents built in the form sit inside it.
    auto *area = qobject_cast<QScrollArea *>(dock->widget());
    QVERIFY(area);
    QCOMPARE(area->widget(), qvtest::child<QWidget>(window, "dockWidgetContents"));
    QCOMPARE(qvtest::child<QLabel>(window, "label_banner")->toolTip(), QStringLiteral("Pellanor"));
    // The names stay const char * so that they can serve as the failure message of QVERIFY2. The
    // first button is expected to have no tool tip.
    const QList<QPair<const char *, QString>> buttons = {
        {"pushButton_about_gui", QString()},
        {"pushButton_about_qv", QStringLiteral("About Quorvel")},
        {"pushButton_about_pln", QStringLiteral("About the Pellanor")},
        {"pushButton_about_admb", QStringLiteral("About ADMB")},
        {"pushButton_about_qt", QStringLiteral("About Qt")}};
    for (const auto &b : buttons) {
        auto *button = qvtest::child<QPushButton>(window, b.first);
        QCOMPARE(button->toolTip(), b.second);
        QVERIFY(button->isFlat());
        QVERIFY2(!button->icon().isNull(), b.first);
    }
    // ReturnByValue selects the overload that returns a pixmap, not a pointer, so a label without
    // a picture gives a null pixmap that can be tested.
    for (const char *label : {"label_banner", "label_qv_icon"})
        QVERIFY2(!qvtest::child<QLabel>(window, label)->pixmap(Qt::ReturnByValue).isNull(), label);
}

void tst_main_window::menus()
{
    message_recorder messages;
    MainWindow window;
    QStringList titles;
    QMap<QString, QStringList> contents;
    for (QAction *entry : window.menuBar()->actions()) {
        titles << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        // Separators in the menu bar have no menu and go into the titles only.
        if (entry->menu())
            contents.insert(entry->text(), entries(entry->menu()->actions()));
    }
    QCOMPARE(titles, QStringList({"&File", "&Data", "&View", "&Run", "&Options", "&Windows", "-",
                                  "&Help"}));
    // Looking up a title that is missing gives an empty list, so a renamed menu fails the
    // comparison and does not crash.
    QCOMPARE(contents.value("&File"), QStringList({"&Open existing model", "&Save current model",
                                                   "Save &as a new model", "-", "E&xit"}));
    QCOMPARE(contents.value("&Data"), QStringList("&Remove blank lines from data grids"));
    QCOMPARE(contents.value("&View"), QStringList("Report &File"));
    QCOMPARE(contents.value("&Run"), QStringList("&Run Quorvel"));
    QCOMPARE(contents.value("&Options"), QStringList({"Select default directory",
                                                      "Locate QV executable", "Locate documents"}));
    QCOMPARE(contents.value("&Windows"), QStringList({"&Files", "&Configuration", "F&leets",
                                                      "&Populations", "F&orecast", "-",
                                                      "Title Window"}));
    QCOMPARE(contents.value("&Help"),
             QStringList({"&About Quorvel GUI", "About Quorvel", "About Pellanor", "-",
                          "About A&DMB", "About &Qt", "-", "&User Manual"}));
}

void tst_main_window::toolBar()
{
    message_recorder messages;
    MainWindow window;
    auto *bar = qvtest::child<QToolBar>(window, "mainToolBar");
    QCOMPARE(bar->windowTitle(), QStringLiteral("Quorvel tool bar"));
    QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);
    QCOMPARE(bar->iconSize(), QSize(32, 32));
    QCOMPARE(entries(bar->actions()),
             QStringList({"&Open existing model", "&Save current model", "Create a &new model",
                          "-", "&Run Quorvel", "-", "&Files", "&Configuration", "F&leets",
                          "&Populations", "F&orecast"}));
    // Separators carry no icon and are let through.
    for (QAction *a : bar->actions())
        QVERIFY2(a->isSeparator() || !a->icon().isNull(), qPrintable(a->text()));
    QCOMPARE(qvtest::action(window, "action_New")->toolTip(),
             QStringLiteral("Create a new model in a separate directory"));
    QCOMPARE(qvtest::action(window, "action_Run_Quorvel")->toolTip(),
             QStringLiteral("Save all inputs and run"));
}

// Actions that are in no menu and on no tool bar reach nothing, not even by
// their shortcuts.
void tst_main_window::unplacedActionsCannotBeUsed()
{
    message_recorder messages;
    MainWindow window;
    // associatedWidgets() lists the menus and bars an action was added to, so an empty list means
    // it was added to none.
    for (const char *name : {"action_Using_QV", "action_IncreaseFont", "action_DecreaseFont",
                             "action_Locate_QV", "action_Print", "action_Starter_wiz"})
        QVERIFY2(qvtest::action(window, name)->associatedWidgets().isEmpty(), name);
    QCOMPARE(qvtest::action(window, "action_IncreaseFont")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Up")));
    QVERIFY(!qvtest::action(window, "action_Print")->isEnabled());
    // Counts actions, not entries, so one that is both in a menu and on the tool bar counts once.
    // The menus hold 4 + 1 + 1 + 1 + 3 + 6 + 6 = 22, and "Create a new model", found on the tool
    // bar only, makes 23. Adding an action to a menu or the bar means changing this number.
    int placed = 0;
    for (QAction *a : window.findChildren<QAction *>()) {
        // The name prefix leaves out actions that are not named in this way, such as those Qt
        // makes for separators and menus.
        if (a->objectName().startsWith(QLatin1String("action")) && !a->associatedWidgets().isEmpty())
            ++placed;
    }
    QCOMPARE(placed, 23);
}

// ---- pages ------------------------------------------------------------------

void tst_main_window::pageCommandsRefreshOnChange_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("index");
    QTest::addColumn<page_probe>("probe");
    // The year is offset by 1900, so the probe value 3 is stored as 1903 and read back as 3. That
    // lets all four rows use the same small numbers.
    QTest::newRow("Configuration")
        << "action_Model_Data" << 1
        << page_probe{[](qv_model *m, int v) { m->set_start_year(1900 + v); },
                      [](MainWindow &w) {
                          return qvtest::child<QSpinBox>(w, "spinBox_year_start")->value() - 1900;
                      }};
    QTest::newRow("Forecast")
        << "action_Forecast" << 2
        << page_probe{[](qv_model *m, int v) { m->getForecast()->set_num_forecast_loops(v); },
                      [](MainWindow &w) {
                          return qvtest::child<QSpinBox>(w, "spinBox_num_forecast_loops")->value();
                      }};
    QTest::newRow("Populations")
        << "action_Populations" << 4
        << page_probe{[](qv_model *m, int v) { m->getPopulation()->Grow()->setNumGrowthPatterns(v); },
                      [](MainWindow &w) {
                          return qvtest::child<QSpinBox>(w, "spinBox_growth_num_patterns")->value();
                      }};
    // The value becomes part of a name: 3 gives "F3", and mid(1) drops the F before the number is
    // read.
    QTest::newRow("Fleets")
        << "action_Fleets" << 5
        << page_probe{[](qv_model *m, int v) { m->getFleet(0)->setName(QStringLiteral("F%1").arg(v)); },
                      [](MainWindow &w) {
                          return qvtest::child<QComboBox>(w, "comboBox_fleet_name")
                              ->itemText(0).mid(1).toInt();
                      }};
}

// A page is refreshed each time it becomes current, not when its command is
// chosen again; one page action carries the check mark.
void tst_main_window::pageCommandsRefreshOnChange()
{
    QFETCH(QString, command);
    QFETCH(int, index);
    QFETCH(page_probe, probe);
    message_recorder messages;
    MainWindow window;
    qv_model *model = window.findChild<qv_model *>();
    QAction *show = qvtest::action(window, qPrintable(command));

    // The model changes while the Files page is current, so the 3 can reach the page only through
    // the refresh on switching.
    probe.change(model, 3);
    show->trigger();
    QCOMPARE(qvtest::currentPage(window), index);
    QCOMPARE(probe.shown(window), 3);
    QCOMPARE(checkedPageActions(window), QStringList(command));

    // The page is already current. It must go on showing 3 although the model now holds 2, and
    // choosing the command again must not clear its check mark.
    probe.change(model, 2);
    show->trigger();
    QCOMPARE(probe.shown(window), 3);
    QCOMPARE(checkedPageActions(window), QStringList(command));

    // Leaving and coming back makes the page current anew, and only then does the 2 appear.
    qvtest::action(window, "action_Files")->trigger();
    QCOMPARE(qvtest::currentPage(window), 0);
    show->trigger();
    QCOMPARE(probe.shown(window), 2);
    QCOMPARE(messages.count(), 0);
}

void tst_main_window::observationRequestsOpenFleetTables()
{
    message_recorder messages;
    MainWindow window;
    qv_model *model = window.findChild<qv_model *>();
    auto *config = window.findChild<data_widget *>();
    auto *fleets = window.findChild<fleet_widget *>();
    // Searched for within the Fleets page, so that a widget of the same name on another page
    // cannot be picked up.
    auto *fleetTabs = qvtest::child<QTabWidget>(*fleets, "tabWidget_fleet");
    auto *compTabs = qvtest::child<QTabWidget>(*fleets, "tabWidget_comp");
    auto *fleetName = qvtest::child<QComboBox>(*fleets, "comboBox_fleet_name");

    // From another page: the Fleets page is refreshed on the way.
    model->getFleet(0)->setName(QStringLiteral("FIRST"));
    // Called by name through the meta-object. invokeMethod() returns false when there is no such
    // method, so the check also catches a renamed one. Within one thread the call is direct, and
    // its effects can be tested on the next line.
    QVERIFY(QMetaObject::invokeMethod(config, "showLengthObs"));
    QCOMPARE(qvtest::currentPage(window), 5);
    QCOMPARE(checkedPageActions(window), QStringList(QStringLiteral("action_Fleets")));
    QCOMPARE(fleetName->itemText(0), QStringLiteral("FIRST"));
    // The request selects on two levels: the composition tab of the fleet, and within it the
    // length tab.
    QCOMPARE(fleetTabs->currentWidget()->objectName(), QStringLiteral("tab_comp"));
    QCOMPARE(compTabs->currentWidget()->objectName(), QStringLiteral("tab_length"));

    // Already there: no refresh.
    model->getFleet(0)->setName(QStringLiteral("SECOND"));
    QVERIFY(QMetaObject::invokeMethod(config, "showAgeObs"));
    // The old name shows that the page was not refreshed, while the inner tab still moves to age.
    QCOMPARE(fleetName->itemText(0), QStringLiteral("FIRST"));
    QCOMPARE(compTabs->currentWidget()->objectName(), QStringLiteral("tab_age"));
    QVERIFY(QMetaObject::invokeMethod(config, "showMorphObs"));
    QCOMPARE(compTabs->currentWidget()->objectName(), QStringLiteral("tab_morph"));
    QCOMPARE(messages.count(), 0);
}

void tst_main_window::fonts()
{
    message_recorder messages;
    MainWindow window;
    // Decreasing at the start must leave the font as it is: the window opens at the lower limit.
    const QFont before = window.font();
    QVERIFY(QMetaObject::invokeMethod(&window, "decrease_font"));
    QCOMPARE(window.font(), before);
    QList<int> sizes;
    // Six steps of 2 points go from 14 to 24. The seventh call finds the upper limit and repeats
    // 24.
    for (int i = 0; i < 7; ++i) {
        QVERIFY(QMetaObject::invokeMethod(&window, "increase_font"));
        sizes << window.font().pointSize();
    }
    QCOMPARE(sizes, QList<int>({14, 16, 18, 20, 22, 24, 24}));
    QCOMPARE(window.font().family(), QStringLiteral("Arial"));
    sizes.clear();
    // The way down mirrors it: 22 to 12 in six steps, and the seventh call stays at 12.
    for (int i = 0; i < 7; ++i) {
        QVERIFY(QMetaObject::invokeMethod(&window, "decrease_font"));
        sizes << window.font().pointSize();
    }
    QCOMPARE(sizes, QList<int>({22, 20, 18, 16, 14, 12, 12}));
}

void tst_main_window::dockAndTitleWindowFollowEachOther()
{
    message_recorder messages;
    MainWindow window;
    // The window has to be shown first, since a dock in a hidden window does not count as visible.
    window.show();
    auto *dock = qvtest::child<QDockWidget>(window, "dockWidget_help");
    QAction *title = qvtest::action(window, "actionTitle_Window");
    QVERIFY(dock->isVisible());
    QVERIFY(title->isChecked());
    // Hidden directly and not by the command, which shows that the check mark follows the dock
    // itself.
    dock->hide();
    QVERIFY(!title->isChecked());
    // Each trigger turns the dock over: hidden to visible here, and back to hidden with the next
    // one.
    title->trigger();
    QVERIFY(dock->isVisible());
    title->trigger();
    QVERIFY(!dock->isVisible());
}

// ---- settings -----------------------------------------------------------------

void tst_main_window::firstStartDefaults()
{
    message_recorder messages;
    dialog_script dialogs;
    {
        MainWindow window;
        // 700 x 600 at (200, 200) with a frame of 2 pixels does not fit the
        // offscreen screen of 800 x 600: it is moved and cut onto it. The
        // first-start place itself: tst_screens_main_window.
        QCOMPARE(window.size(), QSize(700, 596));
        // The frame adds 2 pixels on each side: 700 + 4 = 704 wide, so the left edge moves to 800
        // - 704 = 96. The height is cut to 600 - 4 = 596 and the top goes to 0. pos() counts from
        // the frame, size() leaves it out.
        QCOMPARE(window.pos(), QPoint(96, 0));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
            window.frameGeometry()));
        // isHidden() and not isVisible(): the window was not shown, so the dock is not visible
        // whatever its own state.
        QVERIFY(!qvtest::child<QDockWidget>(window, "dockWidget_help")->isHidden());
        // Dialogs open in the default directory.
        window.openDirectory();
        // value(0) gives an empty request if no dialog was asked for, so the comparison fails
        // without reading past the end of the list.
        QCOMPARE(dialogs.requests(QStringLiteral("open")).value(0).detail, env->applicationDir());
        // The settings are read only after the window is closed and destroyed, when it has stored
        // what it keeps.
        window.close();
    }
    using env_t = qvtest::window_env;
    QCOMPARE(env_t::setting("MainWindow", "defaultDir").toString(), env->applicationDir());
    QCOMPARE(env_t::setting("MainWindow", "executable").toString(),
             env->applicationDir() + QLatin1Char('/') + settings_keys::modelProgramName);
    // Checked by itself so that a setting that was not stored is told apart from one with a wrong
    // path.
    QVERIFY(env_t::setting("MainWindow", "converter").isValid());
    QCOMPARE(env_t::setting("MainWindow", "converter").toString(),
             env->applicationDir() + QLatin1Char('/') + settings_keys::converterProgramName);
    QCOMPARE(env_t::setting("HelpWindow", "visible").toBool(), true);
}

// The programs have no ".exe" here: a filter on it would hide them.
void tst_main_window::programChoosersShowEveryFile()
{
    message_recorder messages;
    dialog_script dialogs;
    MainWindow window;
    // No path is queued, so the chooser is cancelled. The script still records the caption and
    // filter it was opened with.
    qvtest::action(window, "actionLocate_QV_executable")->trigger();
    const QList<dialog_script::request> asked = dialogs.requests(QStringLiteral("open"));
    // The count comes first because at(0) requires an entry.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).caption, QStringLiteral("Select Executable File"));
    QCOMPARE(asked.at(0).filter, QStringLiteral("applications (*)"));
}

void tst_main_window::settingsKeptAcrossRestart()
{
    message_recorder messages;
    using env_t = qvtest::window_env;
    // Stored before any window exists, so they can only be kept if the window reads them at its
    // start and does not put its defaults over them.
    env_t::setSetting("MainWindow", "executable", QStringLiteral("/opt/qv/qv"));
    env_t::setSetting("MainWindow", "converter", QStringLiteral("/opt/qv/convert"));
    {
        MainWindow window;
        window.show();
        // Within the offscreen screen of 800 x 600.
        window.resize(760, 560);
        // With the frame, the window covers 764 x 564 from (20, 30) and ends at 784 and 594. It
        // therefore fits, and the restart has no reason to move or cut it, which would change the
        // values compared below.
        window.move(20, 30);
        qvtest::child<QDockWidget>(window, "dockWidget_help")->hide();
        QVERIFY(window.close());
    }
    QCOMPARE(env_t::setting("MainWindow", "size").toSize(), QSize(760, 560));
    QCOMPARE(env_t::setting("HelpWindow", "visible").toBool(), false);

    // A second window in the same process plays the restart, as the first one is gone and only the
    // settings connect them.
    MainWindow again;
    QCOMPARE(again.size(), QSize(760, 560));
    QCOMPARE(again.pos(), QPoint(20, 30));
    QVERIFY(qvtest::child<QDockWidget>(again, "dockWidget_help")->isHidden());
    // The check mark has to agree with the restored dock from the start, before anyone uses the
    // command.
    QVERIFY(!qvtest::action(again, "actionTitle_Window")->isChecked());
    // Closing stores the settings again, so the two paths are now seen to survive a full round of
    // reading and writing.
    QVERIFY(again.close());
    QCOMPARE(env_t::setting("MainWindow", "executable").toString(), QStringLiteral("/opt/qv/qv"));
    QCOMPARE(env_t::setting("MainWindow", "converter").toString(),
             QStringLiteral("/opt/qv/convert"));
}

// The new default directory is stored at once and used from the next start;
// this window's dialogs stay where they were. A cancelled choice stores the
// old one.
void tst_main_window::defaultDirectoryForTheNextStart()
{
    message_recorder messages;
    dialog_script dialogs;
    // Declared outside the block so that the directory still exists when the second window starts
    // with it.
    QTemporaryDir chosen;
    using env_t = qvtest::window_env;
    {
        MainWindow window;
        // With nothing queued this first choice is cancelled, and the setting must hold the
        // directory in use.
        qvtest::action(window, "actionSelect_default_directory")->trigger();
        QCOMPARE(dialogs.requests(QStringLiteral("directory")).value(0).caption,
                 QStringLiteral("Select New Directory"));
        QCOMPARE(env_t::setting("MainWindow", "defaultDir").toString(), env->applicationDir());

        // Answers the next dialog with this path. It must be queued before the command, as the
        // dialog is asked for during trigger().
        dialogs.queuePath(chosen.path());
        qvtest::action(window, "actionSelect_default_directory")->trigger();
        QCOMPARE(env_t::setting("MainWindow", "defaultDir").toString(), chosen.path());
        // Drops the requests recorded so far, so that value(0) below is the dialog opened next.
        dialogs.clear();
        // The same window still starts in the old directory although the setting already names the
        // new one.
        window.openDirectory();
        QCOMPARE(dialogs.requests(QStringLiteral("open")).value(0).detail, env->applicationDir());
    }
    dialogs.clear();
    // Reads the stored directory when it is built, so its first dialog opens in the chosen one.
    MainWindow next;
    next.openDirectory();
    QCOMPARE(dialogs.requests(QStringLiteral("open")).value(0).detail, chosen.path());
}

QTEST_MAIN(tst_main_window)
#include "tst_main_window.moc"
