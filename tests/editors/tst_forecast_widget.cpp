// The Forecast page: its form, that showing a model never changes it, the
// year checks as typed, and that each edit reaches the forecast settings
// and nothing else.

#include "forecast_widget.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "tablemodel.h"
#include "tableview.h"
#include "test_support.h"
#include "ui_forecast_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The name is appended to models/ unaltered, so a caller may also climb out of that directory, as
// resultingYearsOfStoredCodes does with ../../../example.
QString fixtureModel(const QString &name)
{
    return qvtest::fixture(QStringLiteral("models/") + name);
}

// A copy of a fixture model, opened as the editor opens it, with the page on it.
struct opened_page
{
    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the directory must outlast the model read from it.
    QTemporaryDir tmp;
    qvtest::open_model window;
    // Null until open() succeeds. The tests therefore check the result of open() before they call
    // find(), which dereferences this pointer.
    forecast_widget *page = nullptr;

    bool open(const QString &name)
    {
        // The copy goes into a subdirectory named model. saved() and editReachesOnlyItsSetting
        // read the files back from the same path, so the three places have to change together.
        // Saving rewrites this copy and never the fixture itself.
        const QString dir = tmp.path() + QStringLiteral("/model");
        if (!qvtest::copyDir(fixtureModel(name), dir) || !window.read(dir))
            return false;
        page = new forecast_widget(window.model, &window);
        return true;
    }
    qv_forecast *fc() const { return window.model->getForecast(); }
    // Really saves the model to the copy on disk, then returns the bytes of one file from it. A
    // failed save and a file that does not exist both give an empty array, so a test that only
    // checks that some text is absent would also pass after a failed save.
    QByteArray saved(const QString &file = QStringLiteral("forecast.qv"))
    {
        if (!window.save())
            return QByteArray();
        return qvtest::dirContents(tmp.path() + QStringLiteral("/model")).value(file);
    }
    // Searches the whole tree below the page by object name and type. The result is null when the
    // name is unknown or the child has another type, for instance a QLineEdit asked for as a
    // QSpinBox.
    template <typename T> T *find(const QString &name) const
    {
        return page->findChild<T *>(name);
    }
};

using qvtest::typeInto;

// Finds a table view by the model it displays rather than by object name. The comparison is by
// pointer, so it matches only a view set directly on that table, and gives null when no view on
// the page shows it.
tableview *viewOf(const QWidget *page, const QAbstractItemModel *table)
{
    for (tableview *view : page->findChildren<tableview *>())
        if (view->model() == table)
            return view;
    return nullptr;
}

// Types into a table cell as the user does: F2 on the cell, the text over
// what it held, Return.
void typeIntoCell(QAbstractItemView *view, int row, int column, const QString &text)
{
    // F2 opens the editor of the current cell, so the cell has to be made current before the key
    // is sent.
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    auto *editor = view->viewport()->findChild<QLineEdit *>();
    // A failed QVERIFY2 returns from this helper only. The failure is recorded, but the calling
    // test goes on to its next line, where the cell still holds its old text.
    QVERIFY2(editor, "no cell editor");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits a cell after the key, from the event loop.
    QCoreApplication::processEvents();
}

// Maps the name of a year box to the value the forecast stores for it. The position of a name in
// its list is the index passed to the getter, so the order matters: spinBox_bmark_sel_beg is
// benchmark year 2 and spinBox_fcast_sel_end is forecast year 1. The two rebuilder years have
// getters of their own. The last line takes any other name to be a forecast box, so a new box must
// be added to a list first.
int storedYear(const qv_forecast *fc, const QString &box)
{
    static const QStringList benchmarks{
        QStringLiteral("spinBox_bmark_bio_beg"), QStringLiteral("spinBox_bmark_bio_end"),
        QStringLiteral("spinBox_bmark_sel_beg"), QStringLiteral("spinBox_bmark_sel_end"),
        QStringLiteral("spinBox_bmark_relf_beg"), QStringLiteral("spinBox_bmark_relf_end"),
        QStringLiteral("spinBox_bmark_recr_beg"), QStringLiteral("spinBox_bmark_recr_end")};
    static const QStringList forecasts{
        QStringLiteral("spinBox_fcast_sel_beg"), QStringLiteral("spinBox_fcast_sel_end"),
        QStringLiteral("spinBox_fcast_relf_beg"), QStringLiteral("spinBox_fcast_relf_end"),
        QStringLiteral("spinBox_fcast_recr_beg"), QStringLiteral("spinBox_fcast_recr_end")};
    if (box == QLatin1String("spinBox_rebuilder_ydecl"))
        return fc->get_rebuilder_first_year();
    if (box == QLatin1String("spinBox_rebuilder_yinit"))
        return fc->get_rebuilder_curr_year();
    if (benchmarks.contains(box))
        return fc->get_benchmark_year(benchmarks.indexOf(box));
    return fc->get_forecast_year(forecasts.indexOf(box));
}

} // namespace

class tst_forecast_widget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row, not just every test function, so each
    // row runs with a message_recorder of its own.
    void init() { messages.reset(new message_recorder); }
    void cleanup() { messages.reset(); }

    void formAsBuilt_data();
    void formAsBuilt();
    void formCombosAndTabs();
    void pageHidesReservedControlsAndConnectsByName();

    void showingChangesNothing_data();
    void showingChangesNothing();
    void storedValuesBeyondControlsAreShownAndKept();
    void startAfterEndYearEndsTheCorrection();

    void yearTypedKeyByKey_data();
    void yearTypedKeyByKey();
    void resultingYearsOfStoredCodes_data();
    void resultingYearsOfStoredCodes();
    void numberTextWithoutNumberKeepsStoredValue();

    void editReachesOnlyItsSetting_data();
    void editReachesOnlyItsSetting();
    void forecastOptionShowsFScalar();
    void relativeFTableFollowsBasis();
    void fewerLoopsLowerTheFirstLoop();
    void allocationGroupsAddedAndRemoved();
    void capTypedAndSaved_data();
    void capTypedAndSaved();
    void fixedCatchRowsFollowCount();
    void fixedCatchColumnsFollowBasis_data();
    void fixedCatchColumnsFollowBasis();
    void refreshReturnsToFirstTab();
    void anotherModelGetsTheEdits();

private:
    std::unique_ptr<message_recorder> messages;
};

// ---- the form ----

void tst_forecast_widget::formAsBuilt_data()
{
    // One row per spin box with the range and value the form gives it. typedWhole is the opposite
    // of the keyboardTracking property that formAsBuilt reads.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("typedWhole");

    // Six names with two ends each give twelve rows that share one range. bmark_recr is left out
    // because its boxes reach 5000 instead of 3000; it has rows of its own below.
    for (const char *name : {"bmark_bio", "bmark_sel", "bmark_relf", "fcast_sel", "fcast_relf", "fcast_recr"}) {
        for (const char *end : {"_beg", "_end"}) {
            const QString box = QStringLiteral("spinBox_%1%2").arg(QLatin1String(name), QLatin1String(end));
            QTest::newRow(qPrintable(box)) << box << -999 << 3000 << 0 << true;
        }
    }
    QTest::newRow("recruits begin") << "spinBox_bmark_recr_beg" << -999 << 5000 << 0 << true;
    QTest::newRow("recruits end") << "spinBox_bmark_recr_end" << -999 << 5000 << 0 << true;
    QTest::newRow("caps year") << "spinBox_first_caps_yr" << -50 << 3000 << 0 << true;
    QTest::newRow("declared") << "spinBox_rebuilder_ydecl" << -20 << 3000 << 0 << true;
    QTest::newRow("initial") << "spinBox_rebuilder_yinit" << -20 << 3000 << 0 << true;
    QTest::newRow("forecast years") << "spinBox_fcast_yr_num" << 1 << 1000 << 10 << true;
    QTest::newRow("fixed catches") << "spinBox_fixed_catch_obs" << 0 << 10000 << 0 << true;
    QTest::newRow("loops") << "spinBox_num_forecast_loops" << 1 << 3 << 3 << true;
    QTest::newRow("first loop") << "spinBox_first_loop" << 1 << 9 << 3 << true;
    QTest::newRow("loop control 3") << "spinBox_fcast_loops_3" << 0 << 9 << 0 << true;
    QTest::newRow("groups") << "spinBox_num_alloc_groups" << 0 << 99 << 0 << true;
}

// Ranges and defaults of the form; every box reports its number only when
// typed in full.
void tst_forecast_widget::formAsBuilt()
{
    QFETCH(QString, box);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, typedWhole);

    // Only the generated form is set up here, without the page class, so these are the values
    // before the page hides controls or adapts ranges to a model. For example, spinBox_first_loop
    // has a maximum of 9 here, while fewerLoopsLowerTheFirstLoop finds the page lowering it to 1.
    QWidget form;
    Ui::forecast_widget ui;
    ui.setupUi(&form);
    auto *spin = form.findChild<QSpinBox *>(box);
    QVERIFY2(spin, qPrintable(box));
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->value(), value);
    // With keyboard tracking off, a spin box emits valueChanged on Return or loss of focus and not
    // on each key. yearTypedKeyByKey and fixedCatchRowsFollowCount depend on this: with tracking
    // on, typing 12 would first report 1.
    QCOMPARE(spin->keyboardTracking(), !typedWhole);
}

void tst_forecast_widget::formCombosAndTabs()
{
    QWidget form;
    Ui::forecast_widget ui;
    ui.setupUi(&form);

    QCOMPARE(form.size(), QSize(870, 790));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(ui.tabWidget->currentIndex(), 0);
    QStringList tabs;
    for (int i = 0; i < ui.tabWidget->count(); ++i)
        tabs << ui.tabWidget->tabText(i);
    QCOMPARE(tabs, QStringList({"Specification", "Controls", "Catch"}));

    // Texts are compared character by character, the trailing space of the F(MSY) item included.
    // The order matters as much as the wording, since other tests choose items by position and the
    // leading number is what gets stored: position 3 of the tuning basis is the item for 6.
    const QList<QPair<QComboBox *, QStringList>> combos{
        {ui.comboBox_MSY_options, {"1 = set to F(SPR)", "2 = calculate F(MSY)", "3 = set to F(B target)",
                                   "4 = set to F(end year)"}},
        {ui.comboBox_bmark_relF_basis, {"1 = use year range", "2 = set relF same as forecast below"}},
        {ui.comboBox_fcast_options, {"0 = none", "1 = F(SPR)", "2 = F(MSY) ", "3 = F(B target)",
                                     "4 = Ave F (uses relative F years)", "5 = input annual F scalar"}},
        {ui.comboBox_control_rule, {"1 = catch=F(SSB) US West Coast", "2 = F = F(SSB)"}},
        {ui.comboBox_relF, {"1 = use first-last allocation year", "2 = read season(row) x fleet(col) below"}},
        {ui.comboBox_tuning_basis, {"2 = total catch biomass", "3 = retained biomass", "5 = total catch number",
                                    "6 = retained number"}},
        {ui.comboBox_input_catch_basis, {"-1 = Read basis with each observation", "2 = Dead catch",
                                         "3 = Retained catch", "99 = Input harves rate (F)"}},
    };
    for (const auto &combo : combos) {
        QStringList items;
        for (int i = 0; i < combo.first->count(); ++i)
            items << combo.first->itemText(i);
        QCOMPARE(items, combo.second);
        QCOMPARE(combo.first->currentIndex(), 0);
    }
    QCOMPARE(ui.label_bmark_yrs->text(),
             QStringLiteral("Benchmark years\nenter actual year or relative to end year \ne.g. 0, -1, -2, ..."));
    QCOMPARE(ui.label_SPR_target->toolTip(), QStringLiteral("Level of spawning biomass per recruit"));
    QCOMPARE(ui.label_bmark_bio_beg_yr_ref->text(), QStringLiteral("year"));
    QCOMPARE(ui.label_bmark_bio_beg_yr_ref->frameShape(), QFrame::Panel);
    QCOMPARE(ui.spinBox_bmark_sel_beg->buttonSymbols(), QAbstractSpinBox::NoButtons);
    // Both group boxes start unchecked, and Qt disables the children of an unchecked checkable
    // group box. Tests that type into the rebuilder boxes therefore check their group first.
    QVERIFY(ui.groupBox_rebuilder->isCheckable() && !ui.groupBox_rebuilder->isChecked());
    QVERIFY(ui.groupBox_alloc_groups->isCheckable() && !ui.groupBox_alloc_groups->isChecked());
    QVERIFY(!ui.spinBox_fcast_loops_4->isEnabled());
    QVERIFY(ui.spinBox_num_alloc_groups->isReadOnly());
}

void tst_forecast_widget::pageHidesReservedControlsAndConnectsByName()
{
    qv_model model;
    // The watch has to exist before the page, because the connections by name are made, and
    // complained about, while the page is being constructed.
    qvtest::connect_watch watch;
    forecast_widget page(&model);
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));

    for (const char *name : {"label_fcast_loops_3", "spinBox_fcast_loops_3", "label_fcast_loops_4",
                             "spinBox_fcast_loops_4", "label_fcast_loops_5", "spinBox_fcast_loops_5",
                             "lineEdit_bmark_bio_beg", "lineEdit_bmark_bio_end"}) {
        QWidget *w = page.findChild<QWidget *>(QLatin1String(name));
        // The page is never shown, so isVisible() would be false for all its children. isHidden()
        // is true only for a child that was hidden explicitly, which is what this test and the
        // later ones on an unshown page need to tell apart.
        QVERIFY2(w && w->isHidden(), name);
    }
    QCOMPARE(page.findChildren<tableview *>().size(), 6);
}

// ---- showing never writes ----

void tst_forecast_widget::showingChangesNothing_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("small") << "small";
    QTest::newRow("rich") << "rich";
    QTest::newRow("beyond ranges") << "forecast_beyond_ranges";
}

// Saves the same fixture twice, once untouched and once after a page has displayed it, and
// compares the two results. Comparing with the fixture's own files would also report differences
// that come from reading and writing alone.
void tst_forecast_widget::showingChangesNothing()
{
    QFETCH(QString, fixture);
    bool ok = false;
    const auto without = qvtest::savedAfter(fixtureModel(fixture), nullptr, &ok);
    QVERIFY(ok);
    const auto with = qvtest::savedAfter(fixtureModel(fixture), [](qvtest::open_model &window) {
        forecast_widget page(window.model, &window);
        page.show();
        for (int tab = 0; tab < 3; ++tab) {
            // refresh() returns the page to its first tab, so the tab has to be chosen again on
            // every pass. Each tab is thus current when a refresh starts.
            page.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
            page.refresh();
        }
        page.hide();
    }, &ok);
    QVERIFY(ok);
    // Covers all the files of the saved set, not only forecast.qv, and the text of the difference
    // becomes the failure message.
    const QString difference = qvtest::setDifference(without, with);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Values that no control can hold as they are: shown as stored, kept until
// the user edits the control.
void tst_forecast_widget::storedValuesBeyondControlsAreShownAndKept()
{
    opened_page p;
    QVERIFY(p.open(QStringLiteral("forecast_beyond_ranges")));
    QCOMPARE(p.find<QSpinBox>(QStringLiteral("spinBox_fcast_yr_num"))->value(), 120);
    QCOMPARE(p.find<QSpinBox>(QStringLiteral("spinBox_fixed_catch_obs"))->value(), 150);
    QCOMPARE(p.fc()->getNumFixedFcastCatch(), 150);
    QCOMPARE(p.fc()->getAllocFractModel()->rowCount(), 120);
    // A QSpinBox clamps what it is given to its range, and the form stops this one at 3000.
    // Reading 3500 back therefore means that the page widened the range for the stored value. The
    // same holds for 6000 against 5000, -60 against -50 and 12 against 9 below.
    QCOMPARE(p.find<QSpinBox>(QStringLiteral("spinBox_bmark_bio_beg"))->value(), 3500);
    QCOMPARE(p.find<QSpinBox>(QStringLiteral("spinBox_bmark_recr_end"))->value(), 6000);
    QCOMPARE(p.find<QSpinBox>(QStringLiteral("spinBox_first_caps_yr"))->value(), -60);
    QCOMPARE(p.find<QSpinBox>(QStringLiteral("spinBox_first_loop"))->value(), 12);
    // A stored year the model's check would correct is shown and kept.
    QCOMPARE(p.find<QSpinBox>(QStringLiteral("spinBox_bmark_sel_beg"))->value(), 1975);
    QCOMPARE(p.fc()->get_benchmark_year(2), 1975);

    // An option no item holds: no item chosen, none added, the stored
    // number shown in the empty box.
    auto *option = p.find<QComboBox>(QStringLiteral("comboBox_fcast_options"));
    QCOMPARE(option->currentIndex(), -1);
    QCOMPARE(option->count(), 6);
    QCOMPARE(option->placeholderText(), QStringLiteral("7"));
    QCOMPARE(p.fc()->get_forecast(), 7);
    auto *msy = p.find<QComboBox>(QStringLiteral("comboBox_MSY_options"));
    QCOMPARE(msy->currentIndex(), -1);
    QCOMPARE(msy->count(), 4);
    QCOMPARE(msy->placeholderText(), QStringLiteral("5"));
    QCOMPARE(p.fc()->get_MSY(), 5);
    // The number is drawn: the box looks otherwise with a blank placeholder.
    const QImage shown = option->grab().toImage();
    option->setPlaceholderText(QStringLiteral(" "));
    QVERIFY(option->grab().toImage() != shown);
    option->setPlaceholderText(QStringLiteral("7"));
    QCOMPARE(option->currentIndex(), -1);
    // Another refresh keeps it so; a box that holds its option has none.
    p.page->refresh();
    QCOMPARE(option->currentIndex(), -1);
    QCOMPARE(option->placeholderText(), QStringLiteral("7"));
    QCOMPARE(p.find<QComboBox>(QStringLiteral("comboBox_control_rule"))->placeholderText(), QString());
    // The reader keeps basis 4 as 2, which the box then shows.
    QCOMPARE(p.find<QComboBox>(QStringLiteral("comboBox_input_catch_basis"))->currentIndex(), 1);

    // Any item is an edit, item 0 included; a refresh then shows that item.
    option->setCurrentIndex(0);
    QCOMPARE(p.fc()->get_forecast(), 0);
    p.page->refresh();
    QCOMPARE(option->currentIndex(), 0);
    QCOMPARE(option->placeholderText(), QString());
    QCOMPARE(p.fc()->get_forecast(), 0);
    QCOMPARE(p.fc()->get_MSY(), 5);
    // The count is now edited by the user, and the allocation fraction table follows it down from
    // 120 rows to 20.
    typeInto(p.find<QSpinBox>(QStringLiteral("spinBox_fcast_yr_num")), QStringLiteral("20"));
    QCOMPARE(p.fc()->get_num_forecast_years(), 20);
    QCOMPARE(p.fc()->getAllocFractModel()->rowCount(), 20);
}

// Start year 2010 after end year 2000: each correction is applied once.
void tst_forecast_widget::startAfterEndYearEndsTheCorrection()
{
    // With the start after the end no year lies inside the range, so correcting against one bound
    // breaks the other. A page that corrected its own correction would never settle.
    opened_page p;
    QVERIFY(p.open(QStringLiteral("forecast_beyond_ranges")));
    QCOMPARE(p.window.model->get_start_year(), 2010);
    QCOMPARE(p.window.model->get_end_year(), 2000);

    auto *box = p.find<QSpinBox>(QStringLiteral("spinBox_bmark_sel_end"));
    typeInto(box, QStringLiteral("2005"));
    // The expected value comes from the model's own check instead of a fixed number. What matters
    // is that the box and the forecast both end on the result of one such check.
    QCOMPARE(p.fc()->get_benchmark_year(3), p.window.model->checkyearvalue(2005));
    QCOMPARE(box->value(), p.fc()->get_benchmark_year(3));

    // Enables the boxes inside the group; a disabled spin box would ignore the typed keys.
    p.find<QGroupBox>(QStringLiteral("groupBox_rebuilder"))->setChecked(true);
    auto *declared = p.find<QSpinBox>(QStringLiteral("spinBox_rebuilder_ydecl"));
    typeInto(declared, QStringLiteral("2005"));
    // 2005 lies before the start year 2010 and also after the end year 2000. The value settles on
    // the start year, in the forecast and in the box.
    QCOMPARE(p.fc()->get_rebuilder_first_year(), 2010);
    QCOMPARE(declared->value(), 2010);
    p.page->refresh();
}

// ---- years as typed ----

void tst_forecast_widget::yearTypedKeyByKey_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");

    // The small model runs from 1980 to 2009.
    QTest::newRow("before start") << "spinBox_bmark_sel_beg" << "1975" << true << 1980
                                  << "label_bmark_sel_beg_yr_ref" << "1980";
    // A year past the last one is lowered to it, 2015 to 2009, just as the row above raises 1975
    // to 1980.
    QTest::newRow("after end") << "spinBox_bmark_sel_end" << "2015" << false << 2009
                               << "label_bmark_sel_end_yr_ref" << "2009";
    QTest::newRow("relative") << "spinBox_fcast_relf_beg" << "-5" << true << -5
                              << "label_fcast_relf_beg_yr_ref" << "2004";
    // The lowest relative year is start minus end: 1980 - 2009 = -29. Typing -40 would mean 1969,
    // so it is raised to -29 and stays in relative form instead of turning into 1980.
    QTest::newRow("before first relative") << "spinBox_fcast_relf_end" << "-40" << false << -29
                                           << "label_fcast_relf_end_yr_ref" << "1980";
    // -999 is far below -29 but is a code for the start year, so it is stored as typed and not
    // raised like -40.
    QTest::newRow("start year code") << "spinBox_bmark_sel_beg" << "-999" << true << -999
                                     << "label_bmark_sel_beg_yr_ref" << "1980";
    QTest::newRow("end year") << "spinBox_bmark_recr_beg" << "0" << true << 0
                              << "label_bmark_recr_beg_yr_ref" << "2009";
    QTest::newRow("a year") << "spinBox_bmark_bio_beg" << "1995" << true << 1995
                            << "label_bmark_bio_beg_yr_ref" << "1995";
    // In the two rebuilder boxes -1 is not a count back from the end, which would give 2008. The
    // declared year resolves to 1999 here, and the initial year to 2010, the year after the end.
    QTest::newRow("declared 1999") << "spinBox_rebuilder_ydecl" << "-1" << true << -1
                                   << "label_rebuilder_ydecl_yr_ref" << "1999";
    QTest::newRow("initial after end") << "spinBox_rebuilder_yinit" << "-1" << false << -1
                                       << "label_rebuilder_yinit_yr_ref" << "2010";
    // The upper bounds of the rebuilder years differ by one. The initial year may be 2010, one
    // past the end, while the next row has the same input in the declared year lowered to 2009.
    QTest::newRow("initial takes end + 1") << "spinBox_rebuilder_yinit" << "2010" << true << 2010
                                           << "label_rebuilder_yinit_yr_ref" << "2010";
    QTest::newRow("declared not end + 1") << "spinBox_rebuilder_ydecl" << "2010" << true << 2009
                                          << "label_rebuilder_ydecl_yr_ref" << "2009";
    QTest::newRow("declared before start") << "spinBox_rebuilder_ydecl" << "1975" << false << 1980
                                           << "label_rebuilder_ydecl_yr_ref" << "1980";
}

// Every keystroke leaves the stored year alone; the finished year is
// checked once, stored, and shown as a year of the model.
void tst_forecast_widget::yearTypedKeyByKey()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(int, stored);
    QFETCH(QString, label);
    QFETCH(QString, shown);

    opened_page p;
    QVERIFY(p.open(QStringLiteral("small")));
    // Done for every row, although only the rebuilder rows need it: their boxes are disabled until
    // the group is checked.
    p.find<QGroupBox>(QStringLiteral("groupBox_rebuilder"))->setChecked(true);
    auto *spin = p.find<QSpinBox>(box);
    QVERIFY(spin);
    const int before = storedYear(p.fc(), box);

    spin->selectAll();
    // One key at a time, with the stored year read after each. For 1975 the box passes through 1,
    // 19 and 197, and none of these may be stored or corrected while the user is still typing.
    for (const QChar key : typed) {
        QTest::keyClicks(spin, QString(key));
        QCOMPARE(storedYear(p.fc(), box), before);
    }
    QCOMPARE(spin->text(), typed);
    if (byReturn) {
        QTest::keyClick(spin, Qt::Key_Return);
    } else {
        // Stands for leaving the box. The page is not shown in this test, so the event is sent
        // directly instead of relying on a real change of focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(spin, &out);
    }
    QCOMPARE(storedYear(p.fc(), box), stored);
    // A corrected value must also be written back to the box, so that it shows what was stored.
    // The label beside it gives the resolved calendar year: for -5 the box keeps -5 and the label
    // says 2004.
    QCOMPARE(spin->value(), stored);
    QCOMPARE(p.find<QLabel>(label)->text(), shown);
}

void tst_forecast_widget::resultingYearsOfStoredCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");

    // The shipped example runs from 1990 to 2019.
    QTest::newRow("-999 is the start year") << -999 << "1990";
    QTest::newRow("0 is the end year") << 0 << "2019";
    // Negative codes other than -999 count from the end year: 2019 - 5 = 2014.
    QTest::newRow("counted back from the end") << -5 << "2014";
    QTest::newRow("a year") << 1995 << "1995";
}

// Each box shows the year the model uses for the stored code; showing keeps
// the code.
void tst_forecast_widget::resultingYearsOfStoredCodes()
{
    QFETCH(int, code);
    QFETCH(QString, shown);

    opened_page p;
    QVERIFY(p.open(QStringLiteral("../../../example")));
    // As read: the example's benchmark and forecast recruits begin at -999.
    QCOMPARE(p.fc()->get_benchmark_year(6), -999);
    QCOMPARE(p.find<QLabel>(QStringLiteral("label_bmark_recr_beg_yr_ref"))->text(), QStringLiteral("1990"));
    QCOMPARE(p.find<QLabel>(QStringLiteral("label_fcast_recr_beg_yr_ref"))->text(), QStringLiteral("1990"));

    // Writes to the forecast directly, past the checks the page applies to typed years, as if the
    // code had been read from a file. Benchmark index 2 is the start of the selectivity pair and
    // forecast index 1 the end of its own, which are the boxes and labels read below.
    p.fc()->set_benchmark_years(2, code);
    p.fc()->set_forecast_year(1, code);
    p.page->refresh();
    QCOMPARE(p.find<QSpinBox>(QStringLiteral("spinBox_bmark_sel_beg"))->value(), code);
    QCOMPARE(p.find<QLabel>(QStringLiteral("label_bmark_sel_beg_yr_ref"))->text(), shown);
    QCOMPARE(p.find<QLabel>(QStringLiteral("label_fcast_sel_end_yr_ref"))->text(), shown);
    // The refresh sets the boxes and labels from the forecast; if that set off the handlers for
    // edits, the code could come back changed. Reading both years again shows that it did not.
    QCOMPARE(p.fc()->get_benchmark_year(2), code);
    QCOMPARE(p.fc()->get_forecast_year(1), code);
}

void tst_forecast_widget::numberTextWithoutNumberKeepsStoredValue()
{
    opened_page p;
    QVERIFY(p.open(QStringLiteral("rich")));
    auto *edit = p.find<QLineEdit>(QStringLiteral("lineEdit_biomass_target"));
    typeInto(edit, QStringLiteral("abc"));
    // The getter returns a float, and QCOMPARE needs both sides to have the same type, hence the f
    // suffix. It compares floats with a tolerance.
    QCOMPARE(p.fc()->get_biomass_target(), 0.35f);
    // After a refused entry the field shows the stored number again, so the text on screen and the
    // forecast do not drift apart.
    QCOMPARE(edit->text(), QStringLiteral("0.35"));
    typeInto(edit, QString());
    QCOMPARE(p.fc()->get_biomass_target(), 0.35f);
    // Nor is a number the stored 32-bit real cannot hold, nor its leading "1e3".
    for (const char *typed : {"nan", "inf", "-inf", "1e39"}) {
        // 1e39 is a valid double but exceeds the largest float, about 3.4e38. Parsing it as a
        // double and narrowing afterwards would not be enough to refuse it.
        typeInto(edit, QLatin1String(typed));
        QCOMPARE(p.fc()->get_biomass_target(), 0.35f);
        QCOMPARE(edit->text(), QStringLiteral("0.35"));
    }
    // Nor is a number with trailing junk; the whole number is taken on leaving.
    typeInto(edit, QStringLiteral("0.45x"), false);
    QCOMPARE(p.fc()->get_biomass_target(), 0.35f);
    typeInto(edit, QStringLiteral("0.45"), false);
    QCOMPARE(p.fc()->get_biomass_target(), 0.45f);
    QCOMPARE(edit->text(), QStringLiteral("0.45"));
}

// ---- edits ----

void tst_forecast_widget::editReachesOnlyItsSetting_data()
{
    // For a combo box the input is the position of the item, counted from 0, and not the number in
    // its text: position 2 of the MSY options is "3 = set to F(B target)", so the save holds 3. An
    // empty input toggles a check box or group box.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("changed");

    // The rich model's forecast; `changed` are the lines the save then holds
    // anew, matched by their start.
    QTest::newRow("benchmarks") << "checkBox_benchmarks" << "" << QStringList{"0    # Benchmarks"};
    QTest::newRow("MSY") << "comboBox_MSY_options" << "2" << QStringList{"3    # MSY"};
    QTest::newRow("SPR target") << "lineEdit_SPR_target" << "0.45" << QStringList{"0.45 # SPR target"};
    QTest::newRow("biomass target") << "lineEdit_biomass_target" << "0.3" << QStringList{"0.3  # Biomass target"};
    // A year appears on two lines, the stored codes and a comment line with the years they resolve
    // to. The end of the relative F pair is the sixth value, and with the end year 2001 the code
    // -2 resolves to 1999.
    QTest::newRow("benchmark year") << "spinBox_bmark_relf_end" << "-2"
                                    << QStringList{" 0 0 0 0 0 -2 -999 0 -10 -1", "#  2001 2001 2001 2001 2001 1999"};
    QTest::newRow("relative F basis") << "comboBox_bmark_relF_basis" << "1" << QStringList{"2    # Bmark_relF_Basis"};
    QTest::newRow("forecast option") << "comboBox_fcast_options" << "4" << QStringList{"4    # Forecast:"};
    QTest::newRow("forecast year") << "spinBox_fcast_recr_beg" << "1990"
                                   << QStringList{" 0 0 -10 0 1990 0", "#  2001 2001 1991 2001 1990 2001"};
    QTest::newRow("control rule") << "comboBox_control_rule" << "0" << QStringList{"1    # Control rule method"};
    QTest::newRow("upper limit") << "lineEdit_ctl_rule_const_F" << "0.5"
                                 << QStringList{"0.5  # Control rule Biomass level for constant F"};
    QTest::newRow("lower limit") << "lineEdit_ctl_rule_no_F" << "0.2"
                                 << QStringList{"0.2  # Control rule Biomass level for no F"};
    QTest::newRow("buffer") << "lineEdit_ctl_tgt_as_fraction" << "0.8" << QStringList{"0.8  # Control rule target"};
    // Two lines change because the first forecast loop may not exceed the number of loops: it
    // stood at 3 and goes down to 2 with it.
    QTest::newRow("loops") << "spinBox_num_forecast_loops" << "2"
                           << QStringList{"2    # N forecast loops", "2    # First forecast loop"};
    QTest::newRow("first loop") << "spinBox_first_loop" << "1" << QStringList{"1    # First forecast loop"};
    QTest::newRow("caps year") << "spinBox_first_caps_yr" << "2010" << QStringList{"2010 # First Year for caps"};
    QTest::newRow("log sd") << "lineEdit_log_sd" << "0.1" << QStringList{"0.1  # stddev of log"};
    QTest::newRow("rebuilder") << "groupBox_rebuilder" << "" << QStringList{"1    # Do West Coast"};
    QTest::newRow("tuning basis") << "comboBox_tuning_basis" << "3" << QStringList{"6    # basis for fcast catch tuning"};
    // Position 2 is basis 3. The table has no Basis column under it, so the header, the three
    // catches and the closing -9999 line are all written anew, together with the line of the basis
    // itself.
    QTest::newRow("fixed catch basis") << "comboBox_input_catch_basis" << "2"
                                       << QStringList{"3    # basis for input Fcast catch", "#_Year Seas Fleet Catch(or_F)",
                                                      " 2002     1     1   100", " 2002     1     2  50.5",
                                                      " 2003     1     1   120", "-9999  1    1    0 "};
}

void tst_forecast_widget::editReachesOnlyItsSetting()
{
    QFETCH(QString, control);
    QFETCH(QString, input);
    QFETCH(QStringList, changed);

    bool ok = false;
    // The baseline is the same model saved without a page, so that any change the save makes by
    // itself is in both sets and only the edit remains as a difference.
    const auto before = qvtest::savedAfter(fixtureModel(QStringLiteral("rich")), nullptr, &ok);
    QVERIFY(ok);
    opened_page p;
    QVERIFY(p.open(QStringLiteral("rich")));
    QWidget *w = p.find<QWidget>(control);
    QVERIFY2(w, qPrintable(control));
    qvtest::editControl(w, input);

    QVERIFY(p.window.save());
    const auto after = qvtest::dirContents(p.tmp.path() + QStringLiteral("/model"));
    // No file other than forecast.qv may differ by a single byte. A file that only the second save
    // produced is compared with an empty array and fails as soon as it has content.
    for (const QString &file : after.keys())
        if (file != QLatin1String("forecast.qv"))
            QVERIFY2(after.value(file) == before.value(file), qPrintable(file));
    const QStringList added = qvtest::newLines(before.value(QStringLiteral("forecast.qv")),
                                       after.value(QStringLiteral("forecast.qv")));
    // The number of lines is checked before the loop. This catches a setting that changed without
    // being expected, and keeps added.at(i) within range.
    QVERIFY2(added.size() == changed.size(), qPrintable(added.join(QLatin1Char('|'))));
    for (int i = 0; i < changed.size(); ++i)
        QVERIFY2(added.at(i).startsWith(changed.at(i)), qPrintable(added.at(i)));
}

void tst_forecast_widget::forecastOptionShowsFScalar()
{
    opened_page p;
    QVERIFY(p.open(QStringLiteral("rich")));
    auto *option = p.find<QComboBox>(QStringLiteral("comboBox_fcast_options"));
    auto *scalar = p.find<QLineEdit>(QStringLiteral("lineEdit_F_scalar"));
    QVERIFY(scalar->isHidden());
    // The items of this box are numbered from 0 without gaps, so here position and stored option
    // are the same: item 5 is the annual F scalar, the choice that needs the extra field.
    option->setCurrentIndex(5);
    QCOMPARE(p.fc()->get_forecast(), 5);
    QVERIFY(!scalar->isHidden());
    QVERIFY(!p.find<QLabel>(QStringLiteral("label_F_scalar"))->isHidden());
    typeInto(scalar, QStringLiteral("0.8"));
    QCOMPARE(p.fc()->get_f_scalar(), 0.8f);
    option->setCurrentIndex(3);
    QVERIFY(scalar->isHidden());
}

void tst_forecast_widget::relativeFTableFollowsBasis()
{
    opened_page p;
    QVERIFY(p.open(QStringLiteral("rich")));
    tableview *view = viewOf(p.page, p.fc()->getSeasFleetRelFTable());
    QVERIFY(view);
    QVERIFY(!view->isHidden());
    // The page sizes the view to its rows, 30 pixels each plus 55: one row gives 85.
    // fixedCatchRowsFollowCount checks the same rule with three rows, 3 * 30 + 55 = 145.
    QCOMPARE(view->height(), 1 * 30 + 55);
    // Item 0 is stored as 1 and item 1 as 2. Only basis 2 reads the table, so the view and its
    // label disappear under basis 1 and return with basis 2.
    p.find<QComboBox>(QStringLiteral("comboBox_relF"))->setCurrentIndex(0);
    QCOMPARE(p.fc()->get_fleet_rel_f(), 1);
    QVERIFY(view->isHidden());
    QVERIFY(p.find<QLabel>(QStringLiteral("label_input_seas_relf"))->isHidden());
    p.find<QComboBox>(QStringLiteral("comboBox_relF"))->setCurrentIndex(1);
    QCOMPARE(p.fc()->get_fleet_rel_f(), 2);
    QVERIFY(!view->isHidden());
}

void tst_forecast_widget::fewerLoopsLowerTheFirstLoop()
{
    opened_page p;
    QVERIFY(p.open(QStringLiteral("rich")));
    auto *first = p.find<QSpinBox>(QStringLiteral("spinBox_first_loop"));
    QCOMPARE(first->value(), 3);
    // setValue() emits the change at once, so no typing is needed. The first loop must drop from 3
    // to 1 in the box and in the forecast, and its maximum drops too, so that the user cannot
    // raise it above the number of loops again.
    p.find<QSpinBox>(QStringLiteral("spinBox_num_forecast_loops"))->setValue(1);
    QCOMPARE(p.fc()->get_num_forecast_loops(), 1);
    QCOMPARE(first->value(), 1);
    QCOMPARE(first->maximum(), 1);
    QCOMPARE(p.fc()->get_forecast_loop_recruitment(), 1);
}

void tst_forecast_widget::allocationGroupsAddedAndRemoved()
{
    opened_page p;
    QVERIFY(p.open(QStringLiteral("small")));
    auto *box = p.find<QGroupBox>(QStringLiteral("groupBox_alloc_groups"));
    auto *count = p.find<QSpinBox>(QStringLiteral("spinBox_num_alloc_groups"));
    auto *assignLabel = p.find<QLabel>(QStringLiteral("label_alloc_assignment"));
    QVERIFY(!box->isChecked());
    QVERIFY(assignLabel->isHidden());

    // Checking the box while there are still no groups only opens the assignment table. The groups
    // come into being when numbers are entered there; the count box is read-only.
    box->setChecked(true);
    QVERIFY(!assignLabel->isHidden());
    tablemodel *groups = p.fc()->getAllocGrps();
    // The table has one row with a column per fleet, and each cell holds the group of that fleet,
    // 0 for none. The count follows from the cells: fleets in groups 1 and 2 give 2.
    groups->setData(groups->index(0, 0), QStringLiteral("1"));
    groups->setData(groups->index(0, 1), QStringLiteral("2"));
    QCOMPARE(count->value(), 2);
    QVERIFY(box->isChecked());
    QCOMPARE(p.fc()->get_num_alloc_groups(), 2);
    // One column more than there are groups, so two groups make three columns.
    QCOMPARE(p.fc()->getAllocFractModel()->columnCount(), 3);
    const QByteArray withGroups = p.saved();
    // Each saved line is a fleet and its group, closed by -9999 -1. The line ends are part of the
    // search text, so that "1 1" matches only as a whole line.
    QVERIFY(withGroups.contains("\r\n1 1\r\n2 2\r\n-9999 -1\r\n"));

    // Removed one at a time: clearing fleet 2 leaves group 1 and a count of 1, and clearing fleet
    // 1 brings the count to 0. At that point the page unchecks the box and hides the table's label
    // by itself.
    groups->setData(groups->index(0, 1), QStringLiteral("0"));
    QCOMPARE(count->value(), 1);
    groups->setData(groups->index(0, 0), QStringLiteral("0"));
    QCOMPARE(count->value(), 0);
    QVERIFY(!box->isChecked());
    QVERIFY(assignLabel->isHidden());
    QCOMPARE(p.fc()->get_num_alloc_groups(), 0);
    QVERIFY(!p.saved().contains("\r\n1 1\r\n"));
}

void tst_forecast_widget::capTypedAndSaved_data()
{
    // The two tables mark a missing cap differently, -1 for a fleet and 0 for an area. The saved
    // line is the number of the fleet or area followed by the cap.
    QTest::addColumn<bool>("byArea");
    QTest::addColumn<QString>("noCap");
    QTest::addColumn<QString>("line");
    QTest::newRow("by fleet") << false << "-1" << "1 250";
    QTest::newRow("by area") << true << "0" << "1 250";
}

// A new model and one whose file lists no cap have a cell per fleet and per
// area, so that a cap can be typed and saved.
void tst_forecast_widget::capTypedAndSaved()
{
    QFETCH(bool, byArea);
    QFETCH(QString, noCap);
    QFETCH(QString, line);
    // Picks the table under test from a given forecast, so that one body serves the new model, the
    // opened model and both kinds of cap.
    const auto table = [byArea](qv_forecast *fc) {
        return byArea ? fc->getMaxCatchAreaTable() : fc->getMaxCatchFleetTable();
    };

    // Declared before the page, which refers to it, so that the page is destroyed first.
    qv_model fresh;
    forecast_widget newPage(&fresh);
    tableview *newView = viewOf(&newPage, table(fresh.getForecast()));
    QVERIFY(newView);
    QCOMPARE(newView->model()->rowCount(), 1);
    QCOMPARE(newView->model()->index(0, 0).data().toString(), noCap);

    bool ok = false;
    const auto before = qvtest::savedAfter(fixtureModel(QStringLiteral("small")), nullptr, &ok);
    QVERIFY(ok);
    opened_page p;
    QVERIFY(p.open(QStringLiteral("small")));
    tableview *view = viewOf(p.page, table(p.fc()));
    QVERIFY(view);
    QCOMPARE(view->model()->index(0, 0).data().toString(), noCap);
    p.page->show();
    p.find<QTabWidget>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
    typeIntoCell(view, 0, 0, QStringLiteral("250"));
    // Checks the table separately from the save, which tells an edit that never reached the
    // forecast from one that was not written.
    QCOMPARE(table(p.fc())->getRowData(0).value(0), QStringLiteral("250"));

    const QStringList added = qvtest::newLines(before.value(QStringLiteral("forecast.qv")), p.saved());
    // Exactly one line is new in forecast.qv: the cap just typed.
    QCOMPARE(added, QStringList{line});
}

// The count reaches the table once typed in full: typing 12 never passes
// through a table of one row.
void tst_forecast_widget::fixedCatchRowsFollowCount()
{
    opened_page p;
    QVERIFY(p.open(QStringLiteral("rich")));
    auto *count = p.find<QSpinBox>(QStringLiteral("spinBox_fixed_catch_obs"));
    tablemodel *fixed = p.fc()->getFixedFcastCatchModel();
    QCOMPARE(count->value(), 3);
    const QStringList third = fixed->getRowData(2);

    // If the rows followed each key, the 1 of 12 would cut the table to one row and the 2 would
    // bring back empty ones. The third row, compared with its copy from before, shows that this
    // did not happen.
    typeInto(count, QStringLiteral("12"));
    QCOMPARE(fixed->rowCount(), 12);
    QCOMPARE(fixed->getRowData(2), third);

    // The same rule on the way down, finished by leaving the box instead of Return: the surplus
    // rows go from the end and the first three keep their contents.
    typeInto(count, QStringLiteral("3"), false);
    QCOMPARE(fixed->rowCount(), 3);
    QCOMPARE(fixed->getRowData(2), third);
    tableview *view = viewOf(p.page, fixed);
    QVERIFY(view);
    QCOMPARE(view->height(), 145);
}

void tst_forecast_widget::fixedCatchColumnsFollowBasis_data()
{
    // item is the position in the combo box and basis the number stored for it, which do not run
    // in step: position 3 stores 99. Only -1 adds a fifth column, and 99 renames the fourth to
    // Hrate.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("basis");
    QTest::addColumn<QStringList>("header");

    QTest::newRow("read with each") << 0 << -1 << QStringList{"Year", "Season", "Fleet", "Catch", "Basis"};
    QTest::newRow("dead") << 1 << 2 << QStringList{"Year", "Season", "Fleet", "Catch"};
    QTest::newRow("retained") << 2 << 3 << QStringList{"Year", "Season", "Fleet", "Catch"};
    QTest::newRow("rate") << 3 << 99 << QStringList{"Year", "Season", "Fleet", "Hrate"};
}

void tst_forecast_widget::fixedCatchColumnsFollowBasis()
{
    QFETCH(int, item);
    QFETCH(int, basis);
    QFETCH(QStringList, header);

    opened_page p;
    QVERIFY(p.open(QStringLiteral("small")));
    auto *combo = p.find<QComboBox>(QStringLiteral("comboBox_input_catch_basis"));
    // The small model's basis is -1: pick another first so every item is a change.
    combo->setCurrentIndex(item == 1 ? 2 : 1);
    combo->setCurrentIndex(item);
    QCOMPARE(p.fc()->get_input_catch_basis(), basis);
    tablemodel *fixed = p.fc()->getFixedFcastCatchModel();
    QStringList shown;
    for (int c = 0; c < fixed->columnCount(); ++c)
        shown << fixed->getColumnHeader(c);
    QCOMPARE(shown, header);
}

void tst_forecast_widget::refreshReturnsToFirstTab()
{
    opened_page p;
    QVERIFY(p.open(QStringLiteral("rich")));
    auto *tabs = p.find<QTabWidget>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->currentIndex(), 0);
    tabs->setCurrentIndex(2);
    // The test starts from the third tab because a page already on the first one would pass
    // without doing anything.
    p.page->refresh();
    QCOMPARE(tabs->currentIndex(), 0);
}

// Edits after a change of model reach the new model's forecast.
void tst_forecast_widget::anotherModelGetsTheEdits()
{
    // Both models are declared before the page so that they outlive it. The page is built on the
    // first one, so its connections to that model exist before set_model() replaces it.
    qv_model first;
    qv_model second;
    forecast_widget page(&first);
    page.set_model(&second);
    auto *check = page.findChild<QCheckBox *>(QStringLiteral("checkBox_benchmarks"));
    QVERIFY(check->isChecked());
    // click() behaves like the user and emits the signals of a real edit. Both models start with
    // benchmarks on, so a 0 in the second and a 1 in the first show which one was written.
    check->click();
    QCOMPARE(second.getForecast()->get_benchmarks(), 0);
    QCOMPARE(first.getForecast()->get_benchmarks(), 1);
    tablemodel *groups = second.getForecast()->getAllocGrps();
    // Goes the other way, from the model to the page: a change in the second model's table must
    // update the count box. A single fleet in group 2 gives 2, so the count is the highest group
    // number in use and not the number of different groups.
    groups->setData(groups->index(0, 0), QStringLiteral("2"));
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("spinBox_num_alloc_groups"))->value(), 2);
}

// Supplies main() with a QApplication, which the widgets need. The class is declared in this
// source file, so the moc output has to be included after it.
QTEST_MAIN(tst_forecast_widget)
#include "tst_forecast_widget.moc"
