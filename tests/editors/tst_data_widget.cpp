// The Configuration page: what it shows of a model, that showing never
// changes the model, and what each edit changes.

#include "data_widget.h"

#include "blockpattern.h"
#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "qv_model.h"
#include "sd_reporting.h"
#include "season.h"
#include "tablemodel.h"
#include "tableview.h"
#include "test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A control of the page by its name in the form.
template <typename T>
T *control(QWidget *page, const char *name)
{
    // Null when no child has both this name and type T, since findChild checks the two together.
    // Callers that dereference the result at once would crash, so the warning printed first names
    // the control to look for.
    T *w = page->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

// What a control shows, as text: a box's value, a field's text, a check
// as "on"/"off", a combo box's current index.
QString shown(QWidget *page, const QString &name)
{
    // Looked up as a plain QWidget so that one function serves controls of different classes. With
    // no such child w is null, each cast below gives null as well, and the last return is reached.
    QWidget *w = page->findChild<QWidget *>(name);
    // The number is taken from value(), not from the box's text, so a prefix, suffix or special
    // text of the box plays no part in comparisons.
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        return QString::number(spin->value());
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line->text();
    if (auto *check = qobject_cast<QCheckBox *>(w))
        return check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return group->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    // -1 when no entry is selected. The beyond_ranges rows of showsTheModel_data expect this for
    // stored codes the combo box has no entry for.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return QString::number(combo->currentIndex());
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    // A text no test expects, so a comparison against it fails and prints the missing name instead
    // of crashing.
    return QStringLiteral("<no control %1>").arg(name);
}

using qvtest::typeInto;

// A fixture model opened as the editor opens it, with its page.
struct open_page {
    // Failure to copy or read is kept in a flag, because a QVERIFY in here would only leave the
    // constructor and the test would run on. Tests therefore begin with QVERIFY(open.read).
    explicit open_page(const QString &fixture)
    {
        // The model is read from a copy in the temporary directory, so a test can change or save
        // it without touching the fixture.
        const QString dir = tmp.path() + QStringLiteral("/model");
        // The && stops at a failed copy, so the window is not asked to read a directory that was
        // not filled.
        read = qvtest::copyDir(qvtest::fixture(QStringLiteral("models/") + fixture), dir)
            && window.read(dir);
        // Built after the read, so the values the constructor puts in the controls are those of
        // the fixture. Tests look at the page right away without calling refresh() first.
        page = new data_widget(window.model, &window);
    }
    // Fetches the pointer from the window at each call, so it is right also after a test has had
    // the window read a second model, as blockPatterns() does.
    qv_model *model() const { return window.model; }

    // Members are destroyed in reverse order: the directory is declared before the window and is
    // therefore removed after the window is gone.
    QTemporaryDir tmp;
    qvtest::open_model window;
    data_widget *page = nullptr;
    bool read = false;
};

// Focus passing through every field and box without typing, and every
// table cell's editor opened and closed unchanged.
void visitFields(data_widget &page)
{
    // The signal is emitted directly, so no real focus change is needed and the page need not be
    // on screen. The search goes down through all levels and also finds the line edits inside the
    // spin boxes.
    for (QLineEdit *line : page.findChildren<QLineEdit *>())
        emit line->editingFinished();
    // interpretText() parses the box's text again and signals only if the value comes out
    // different. A box that holds its value unchanged stays silent, and one that had to bend the
    // value to its range would report it here.
    for (QAbstractSpinBox *box : page.findChildren<QAbstractSpinBox *>())
        box->interpretText();
    for (tableview *view : page.findChildren<tableview *>()) {
        QAbstractItemModel *table = view->model();
        // A view may have no table yet, for instance while the thing it would show does not exist.
        // It has no cells to visit.
        if (!table)
            continue;
        // Rows are capped at 20, which bounds the work for long tables such as the 305
        // environmental observations of beyond_ranges. Columns are not capped: bins lie side by
        // side in one row, so all 205 length bins of that model are visited.
        for (int r = 0; r < qMin(table->rowCount(), 20); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                const QModelIndex cell = table->index(r, c);
                // Asked for per cell, because a view can have separate delegates for single rows
                // or columns.
                QAbstractItemDelegate *delegate = view->itemDelegate(cell);
                // The viewport is the editor's parent, yet the unique_ptr may own it too: a child
                // deleted first takes itself off its parent's list. Each editor is gone before the
                // next cell's is made.
                std::unique_ptr<QWidget> editor(
                    delegate->createEditor(view->viewport(), QStyleOptionViewItem(), cell));
                // Loading the cell and writing it back with no typing between is what opening and
                // closing an editor does. A delegate whose editor rounds or limits the value would
                // change the cell in the second call.
                delegate->setEditorData(editor.get(), cell);
                delegate->setModelData(editor.get(), table, cell);
            }
    }
}

// Every tab, generalized method, block pattern and season looked at.
void browse(data_widget &page, const qv_model *model)
{
    // Making a tab current is enough to run whatever the page does on a tab change; the tab's
    // contents are not inspected here.
    auto *tabs = control<QTabWidget>(&page, "tabWidget");
    for (int t = 0; t < tabs->count(); ++t)
        tabs->setCurrentIndex(t);
    auto *method = control<QSpinBox>(&page, "spinBox_gen_comp");
    // The box counts methods from 1 while getGeneralCompMethod() counts from 0. With no methods,
    // as in the rich model, the loop body does not run.
    for (int m = 1; m <= model->getNumGeneralCompMethods(); ++m)
        method->setValue(m);
    // Goes back from the last method to the first, so one switch is also made downwards. This line
    // runs even when the model has no methods.
    method->setValue(1);
    auto *pattern = control<QSpinBox>(&page, "spinBox_block_pattern_num");
    for (int p = 1; p <= model->getNumBlockPatterns(); ++p)
        pattern->setValue(p);
    // Seasons are numbered from 1 in the box and in getSeason() alike, unlike methods and block
    // patterns.
    auto *season = control<QSpinBox>(&page, "spinBox_season");
    for (int s = 1; s <= model->get_num_seasons(); ++s)
        season->setValue(s);
}

// The months of every season in order, season 1 at index 0. The list is a copy, so it can be kept
// as the "before" side of a comparison while the model is edited.
QList<float> monthsOf(const qv_model *model)
{
    QList<float> months;
    for (int s = 1; s <= model->get_num_seasons(); ++s)
        months << model->getSeason(s)->getNumMonths();
    return months;
}

// The first cell of each row. In the fleets' generalized composition tables this cell is the
// method's number, which is how the tests tell whose table they have.
QStringList column0(tablemodel *table)
{
    QStringList values;
    // value(0) gives an empty text for a row without cells, where at(0) would assert.
    for (int r = 0; r < table->rowCount(); ++r)
        values << table->getRowData(r).value(0);
    return values;
}

using contents_read = std::function<QStringList(qv_model &)>;

} // namespace

// Lets the reader functions be stored in a QtTest data column and fetched with QFETCH. The macro
// specializes a Qt template, so it has to stand at global scope, after the unnamed namespace is
// closed.
Q_DECLARE_METATYPE(contents_read)

class tst_data_widget : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each test function, and around each row of one with
    // data. A slot ending in _data is no test itself: it fills the rows for the slot of the same
    // name without the suffix.
    void init();
    void cleanup();

    void connectsWithoutWarnings();
    void formDefaults();
    void formTexts_data();
    void formTexts();
    void showsTheModel_data();
    void showsTheModel();
    void showingChangesNothing_data();
    void showingChangesNothing();
    void visitingFieldsKeepsStoredValues();
    void storedValuesTheBoxesCannotShow();
    void rangesAreTheSettingsOwn_data();
    void rangesAreTheSettingsOwn();
    void typedValuesOutsideTheRangesRefused_data();
    void typedValuesOutsideTheRangesRefused();
    void rangesWidenedOnlyForStoredValues_data();
    void rangesWidenedOnlyForStoredValues();
    void populationBinsShownOnly();
    void sdReportingFlagShownOnly();

    void editReachesOnlyItsSetting_data();
    void editReachesOnlyItsSetting();
    void seasons();
    void monthsTyped();
    void fAgesFollowTheUnits_data();
    void fAgesFollowTheUnits();
    void typedCountsKeepTheirRows_data();
    void typedCountsKeepTheirRows();
    void countsResizeTheirTables_data();
    void countsResizeTheirTables();
    void gendersRebuildFleetTables();
    void lengthBinsEditedAsRealNumbers();
    void yearAndAgeCellsHoldStoredValues_data();
    void yearAndAgeCellsHoldStoredValues();
    void sdYearsShownWithTheirCount();

    void newAndCopyWithoutMethods_data();
    void newAndCopyWithoutMethods();
    void newMethodLeavesTheOthers();
    void copyPairsFleetTables();
    void deleteKeepsFleetTablesPaired();
    void deleteTheOnlyMethod();
    void deletedMethodSavedAsShown();
    void generalUnitsAndScaleLimited_data();
    void generalUnitsAndScaleLimited();
    void generalMinComp();

    void morphsOff();
    void tagsOffAndOn();
    void blockPatterns();
    void switchingKeepsOneSelectionModel_data();
    void switchingKeepsOneSelectionModel();
    void sdReportingViewsStayOnTheirTab();
    void observationButtons_data();
    void observationButtons();

private:
    // Held by pointer so that its life is one test row, from init() to cleanup(), and not that of
    // the whole test object.
    std::unique_ptr<message_recorder> messages;
};

void tst_data_widget::init()
{
    // reset() builds the new object before it deletes an old one. cleanup() has already emptied
    // the pointer by then, so two recorders are not alive at once.
    messages.reset(new message_recorder);
}

void tst_data_widget::cleanup()
{
    // Called after the test function has returned, also when it returned early from a failed
    // check. The pages and windows local to the test are destroyed by then, so the recorder
    // outlives them.
    messages.reset();
}

// The page connects to the model's slots by name: a misspelt slot shows
// only when the page is built.
void tst_data_widget::connectsWithoutWarnings()
{
    qvtest::open_model window;
    // Placed between the window and the page: it is in place before the page's constructor makes
    // its connections, and the window is already built.
    qvtest::connect_watch watch;
    data_widget page(window.model, &window);
    // The joined warnings are the failure text, so a failed run names the connections that were
    // not made.
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    // The main window connects to the page's signals by name as well.
    for (const char *signal : {"showLengthObs()", "showAgeObs()", "showSAAObs()", "showGenObs(int)",
                               "showMorphObs()", "showRecapObs()"})
        QVERIFY2(page.metaObject()->indexOfSignal(signal) >= 0, signal);
}

// The form as built, before any model fills it.
void tst_data_widget::formDefaults()
{
    // A null model is a valid argument: the page has to build, and the controls below have to
    // work, with nothing behind them.
    data_widget page(nullptr);
    QCOMPARE(page.size(), QSize(890, 591));
    QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
    // Each entry is "control=value" in the notation of shown(). The sizes and texts come from the
    // form alone, so a change of a default in the form must be made here too.
    const QStringList expected = {
        "spinBox_seas_per_yr=1", "lineEdit_total_seasons=1", "spinBox_total_months=12",
        "spinBox_subseasons=2", "lineEdit_num_mo_season=12", "spinBox_num_genders=1",
        "spinBox_max_age=1", "spinBox_num_areas=1", "comboBox_f_dep=0", "comboBox_spr_basis=0",
        "comboBox_f_rpt_units=0", "comboBox_f_report_basis=0", "spinBox_length_pop_bin_width=2",
        "spinBox_length_pop_bin_max=10", "spinBox_morph_num_stocks=1", "groupBox_comp_morph=off",
        "groupBox_tag=off", "checkBox_add_sd=on"};
    for (const QString &pair : expected) {
        // Takes the part before the first '='. For "spinBox_max_age=1" the name is
        // "spinBox_max_age".
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        // The name is put back in front of the shown value so that a failure prints which control
        // differs, not only two numbers.
        QCOMPARE(name + QLatin1Char('=') + shown(&page, name), pair);
    }
    QCOMPARE(control<QTabWidget>(&page, "tabWidget")->currentIndex(), 0);
    // The composition tabs open on "Morphology", its controls off with it.
    QCOMPARE(control<QTabWidget>(&page, "tabWidget_comp")->currentIndex(), 4);
    QVERIFY(!control<QSpinBox>(&page, "spinBox_morph_num_stocks")->isEnabled());
    // The lower limit of 10 is also the default expected above. A stored maximum below 10 or a
    // stored width below 1 lies outside these form ranges.
    QCOMPARE(control<QSpinBox>(&page, "spinBox_length_pop_bin_max")->minimum(), 10);
    QCOMPARE(control<QSpinBox>(&page, "spinBox_length_pop_bin_width")->minimum(), 1);
    // The total's frame is drawn on all four sides: a sunken panel's light
    // edges vanish on the tab's light background, and the total looks cut.
    QCOMPARE(control<QLabel>(&page, "label_gen_comp_total")->frameShape(), QFrame::StyledPanel);

    // The form's own connection: the field beside "of" follows the box.
    control<QSpinBox>(&page, "spinBox_seas_per_yr")->setValue(7);
    // The form makes this connection itself, so it holds with a null model as well.
    QCOMPARE(shown(&page, "lineEdit_total_seasons"), QStringLiteral("7"));
    // Sub-seasons step by two; a typed odd number is taken.
    auto *subseasons = control<QSpinBox>(&page, "spinBox_subseasons");
    // From the default 2 one step gives 4. Typing is not bound to the step, only to the range, so
    // 3 is accepted below.
    subseasons->stepUp();
    QCOMPARE(subseasons->value(), 4);
    typeInto(subseasons, QStringLiteral("3"));
    QCOMPARE(subseasons->value(), 3);
}

void tst_data_widget::formTexts_data()
{
    // Values are streamed into a row in the order the columns are added. A string literal streamed
    // into a QString column is stored as a QString.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // For labels in plain text the whole text is compared, so leading and trailing spaces, line
    // breaks and spelling have to match the form to the letter.
    QTest::newRow("title") << "label_data_title" << "Configuration";
    QTest::newRow("months") << "label_num_mo_season" << "    Number of months in season";
    QTest::newRow("convergence") << "label_convergence" << "Convergence ";
    QTest::newRow("sd years") << "label_std_yrs" << "Vector of years ";
    QTest::newRow("length bins") << "label_length_bins" << "Lower edge of length bins ";
    QTest::newRow("age bins") << "label_age_bins" << "Lower edge of age bins   ";
    QTest::newRow("bin method") << "label_length_pop_bin_method_info"
                                << "1 =  use databins; 2 = generate from binwidth, min, max; 3 = read vector";
    QTest::newRow("units") << "label_gen_units_info" << " (1=biomass; 2=numbers)";
    QTest::newRow("tag latency") << "label_tag_latency_info"
                                 << "N periods to delay before comparing observed to expetec "
                                    "recoveries. (0=release period)";
    QTest::newRow("block years") << "label_blocks_beg_end_years"
                                 << "Beginning and Ending years\n for each block";
    QTest::newRow("gen total") << "label_gen_comp_total" << "0";
}

void tst_data_widget::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    data_widget page(nullptr);
    // Looked up without control() because the QVERIFY below already reports a missing label and
    // ends the test before it is used.
    auto *label = page.findChild<QLabel *>(name);
    QVERIFY(label);
    // A rich text label carries markup around its words, so it is only searched for the expected
    // text. Other labels must equal it.
    if (label->textFormat() == Qt::RichText)
        QVERIFY2(label->text().contains(text), qPrintable(label->text()));
    else
        QCOMPARE(label->text(), text);
}

void tst_data_widget::showsTheModel_data()
{
    // Three texts per row, with the value written as shown() returns it, so one test function can
    // check spin boxes, fields, checks, combo boxes and labels.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // Some rows are results and not stored values: 1971 to 2001, both counted, makes 31 years, and
    // 2 fisheries and 1 survey make 3 fleets. Real numbers appear in six significant digits, so a
    // stored jitter of 0.123456789 is expected as 0.123457.
    const struct {
        const char *fixture, *name, *value;
    } rows[] = {
        {"rich", "spinBox_year_start", "1971"},
        {"rich", "spinBox_year_end", "2001"},
        {"rich", "spinBox_year_total", "31"},
        {"rich", "spinBox_seas_per_yr", "1"},
        {"rich", "lineEdit_total_seasons", "1"},
        {"rich", "lineEdit_num_mo_season", "12"},
        {"rich", "spinBox_total_months", "12"},
        {"rich", "spinBox_max_age", "10"},
        {"rich", "spinBox_num_fisheries", "2"},
        {"rich", "spinBox_num_surveys", "1"},
        {"rich", "spinBox_total_fleets", "3"},
        {"rich", "checkBox_soft_bounds", "on"},
        {"rich", "checkBox_priors", "on"},
        {"rich", "spinBox_last_phase", "8"},
        {"rich", "spinBox_mc_burn", "10"},
        {"rich", "spinBox_mc_thin", "2"},
        {"rich", "lineEdit_jitter", "0.1"},
        {"rich", "lineEdit_convergence", "0.0001"},
        {"rich", "lineEdit_alktol", "0.0001"},
        {"rich", "spinBox_retrospect_yr", "-4"},
        {"rich", "spinBox_f_bmass_min_age", "2"},
        {"rich", "comboBox_f_dep", "1"},
        {"rich", "lineEdit_dep_denom", "0.4"},
        {"rich", "comboBox_spr_basis", "1"},
        {"rich", "comboBox_f_rpt_units", "4"},
        {"rich", "spinBox_f_min_age", "5"},
        {"rich", "spinBox_f_max_age", "12"},
        {"rich", "comboBox_f_report_basis", "2"},
        {"rich", "spinBox_sdrpt_min_yr", "1990"},
        {"rich", "spinBox_sdrpt_max_yr", "-2"},
        {"rich", "spinBox_num_std_yrs", "3"},
        {"rich", "spinBox_length_num_bins", "3"},
        {"rich", "spinBox_age_num_bins", "2"},
        {"rich", "spinBox_age_bin_method", "1"},
        {"rich", "spinBox_age_error_num", "1"},
        {"rich", "label_gen_comp_total", "0"},
        {"rich", "spinBox_gen_comp", "0"},
        {"rich", "lineEdit_gen_mincomp", " "},
        {"rich", "groupBox_comp_morph", "off"},
        {"rich", "spinBox_num_evn_var", "1"},
        {"rich", "spinBox_env_var_obs", "2"},
        {"rich", "groupBox_tag", "off"},
        {"rich", "spinBox_block_patterns_total", "2"},
        {"rich", "spinBox_block_pattern_num", "1"},
        {"rich", "spinBox_blocks_count", "2"},
        {"rich", "checkBox_add_sd", "on"},
        {"small", "checkBox_add_sd", "off"},
        // Values beyond the form's own ranges are shown as they are.
        {"beyond_ranges", "spinBox_seas_per_yr", "13"},
        {"beyond_ranges", "spinBox_subseasons", "12"},
        {"beyond_ranges", "spinBox_spawn_season", "13"},
        {"beyond_ranges", "lineEdit_num_mo_season", "2.4"},
        {"beyond_ranges", "spinBox_total_months", "2"},
        {"beyond_ranges", "spinBox_max_age", "60"},
        {"beyond_ranges", "spinBox_last_phase", "150"},
        {"beyond_ranges", "spinBox_mc_burn", "250"},
        {"beyond_ranges", "spinBox_mc_thin", "120"},
        {"beyond_ranges", "lineEdit_jitter", "0.123457"},
        {"beyond_ranges", "spinBox_retrospect_yr", "-12"},
        {"beyond_ranges", "spinBox_f_bmass_min_age", "120"},
        {"beyond_ranges", "comboBox_f_dep", "-1"},
        {"beyond_ranges", "comboBox_f_report_basis", "-1"},
        {"beyond_ranges", "spinBox_f_max_age", "150"},
        {"beyond_ranges", "spinBox_sdrpt_min_yr", "-6"},
        {"beyond_ranges", "spinBox_sdrpt_max_yr", "2700"},
        {"beyond_ranges", "spinBox_num_std_yrs", "22"},
        {"beyond_ranges", "spinBox_length_num_bins", "205"},
        {"beyond_ranges", "spinBox_age_num_bins", "55"},
        {"beyond_ranges", "label_gen_comp_total", "3"},
        {"beyond_ranges", "spinBox_gen_comp", "1"},
        {"beyond_ranges", "spinBox_gen_units", "1"},
        {"beyond_ranges", "spinBox_gen_num_bins", "4"},
        {"beyond_ranges", "lineEdit_gen_mincomp", "1e-09"},
        {"beyond_ranges", "groupBox_comp_morph", "on"},
        {"beyond_ranges", "spinBox_morph_num_stocks", "7"},
        {"beyond_ranges", "lineEdit_morph_min_comp", "0.0005"},
        {"beyond_ranges", "spinBox_num_evn_var", "101"},
        {"beyond_ranges", "spinBox_env_var_obs", "305"},
        {"beyond_ranges", "groupBox_tag", "on"},
        {"beyond_ranges", "spinBox_tag_num_groups", "105"},
        {"beyond_ranges", "spinBox_tag_latency", "120"},
        {"beyond_ranges", "spinBox_tag_max_per", "150"},
        {"beyond_ranges", "spinBox_block_patterns_total", "105"},
    };
    // The row name joins fixture and control, which keeps it unique although several controls are
    // checked in both the rich and the beyond_ranges model.
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(r.fixture, r.name)))
            << r.fixture << r.name << r.value;
}

void tst_data_widget::showsTheModel()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(QString, value);
    // A fresh window and page for each row, so no row sees what another one did.
    open_page open(fixture);
    QVERIFY(open.read);
    QCOMPARE(shown(open.page, name), value);
}

// A model read, shown and refreshed, then saved, is byte-identical to the
// same model saved without the page, also where its stored values lie
// beyond the form's ranges; so is one whose fields were all visited and
// whose methods and patterns were all looked at.
void tst_data_widget::showingChangesNothing_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("visit");
    // Every fixture is paired with every kind of visit, nine rows in all. "refresh" matches
    // neither branch of the test and stands for the page being shown and nothing more.
    for (const char *fixture : {"small", "rich", "beyond_ranges"})
        for (const char *visit : {"refresh", "fields", "browse"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(fixture, visit)))
                << fixture << visit;
}

void tst_data_widget::showingChangesNothing()
{
    QFETCH(QString, fixture);
    QFETCH(QString, visit);
    const QString source = qvtest::fixture(QStringLiteral("models/") + fixture);
    bool plainOk = false;
    // The yardstick is a save of the untouched model and not the fixture itself, so layout the
    // writer changes on its own is not counted as a change made by the page.
    const auto plain = qvtest::savedAfter(source, nullptr, &plainOk);
    QVERIFY(plainOk);
    bool shownOk = false;
    // The page lives only inside this callback. By the time savedAfter() returns, what is left of
    // it is its effect on the model.
    const auto shownSet = qvtest::savedAfter(source, [visit](qvtest::open_model &window) {
        data_widget page(window.model, &window);
        // Refreshed twice because the two start differently: the first finds the controls as the
        // constructor left them, the second finds them already refreshed. Neither may send a value
        // back to the model.
        page.refresh();
        page.refresh();
        if (visit == QLatin1String("fields"))
            visitFields(page);
        else if (visit == QLatin1String("browse"))
            browse(page, window.model);
        // One more after the visit, when the season, method and pattern boxes may stand at other
        // numbers than at the start.
        page.refresh();
    }, &shownOk);
    QVERIFY(shownOk);
    // An empty text means that the two sets of files are equal; otherwise the text tells where
    // they differ.
    const QString difference = qvtest::setDifference(plain, shownSet);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Values the fields show in six digits keep their full precision in the
// model until the user types a new one.
void tst_data_widget::visitingFieldsKeepsStoredValues()
{
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    qv_model *model = open.model();
    // The values to compare are copied before anything is visited. The literals further down are
    // what the fixture stores.
    const QList<float> months = monthsOf(model);
    const float morphMin = model->getFleet(1)->getMorphMinTailComp().toFloat();
    const QStringList bins = model->get_length_composition()->getBinsModel()->getRowData(0);
    visitFields(*open.page);
    // browse() adds what visitFields() leaves out: moving from one method, pattern or season to
    // the next, when the fields are filled anew for another object.
    browse(*open.page, model);
    // QCOMPARE on doubles allows a relative difference of about 1e-12. Had the shown 0.123457 been
    // written back, the difference would be about 2e-6 and the test would fail.
    QCOMPARE(model->jitter_param(), 0.123456789);
    QCOMPARE(model->get_convergence_criteria(), 1.23456789e-05);
    QCOMPARE(model->get_depletion_denom(), 0.444444444);
    // Lists are compared element by element with ==, so the months have to be exactly the same
    // floats, not merely close.
    QCOMPARE(monthsOf(model), months);
    QCOMPARE(model->getFleet(1)->getMorphMinTailComp().toFloat(), morphMin);
    QCOMPARE(model->getGeneralCompMethod(0)->getMinComp(), 1e-9f);
    // Units 3 and scale 0 lie outside the limits the page puts on typed values, 1 to 2 and 1 to 4
    // (see generalUnitsAndScaleLimited). Looking at the method must not pull them in.
    QCOMPARE(model->getGeneralCompMethod(1)->getUnits(), 3);
    QCOMPARE(model->getGeneralCompMethod(1)->getScale(), 0);
    QCOMPARE(model->get_length_composition()->getBinsModel()->getRowData(0), bins);
}

// Values no box can show as they are stay stored until the user edits them.
void tst_data_widget::storedValuesTheBoxesCannotShow()
{
    qvtest::open_model window;
    qv_model *model = window.model;
    // Set before the page exists. The form's range for areas ends at 10 and the one for
    // sub-seasons starts at 2, so neither 12 nor the 1 below fits its box.
    model->set_num_areas(12);
    model->set_num_subseasons(1);
    // The count comes first: the seasons have to exist before the loop can reach them through
    // getSeason().
    model->set_num_seasons(3);
    for (int s = 1; s <= 3; ++s)
        model->getSeason(s)->setSpawning(false);
    model->setDoMorphComp(true);
    // One below the box's lower limit of 1, with morph compositions switched on so that the box is
    // in use.
    model->get_morph_composition()->setNumberMorphs(0);
    // The combo box has entries for the codes 0 to 4, so 9 has no entry to select.
    model->set_f_units(9);
    data_widget page(model, &window);
    page.refresh();
    visitFields(page);
    QCOMPARE(model->get_num_areas(), 12);
    QCOMPARE(model->get_num_subseasons(), 1);
    // With none of the three seasons spawning, the model answers one past the last season: 3 + 1 =
    // 4. The page must not turn that into a real spawning season.
    QCOMPARE(model->get_spawn_season(), 4);
    QCOMPARE(model->get_morph_composition()->getNumberBins(), 0);
    QCOMPARE(model->get_f_units(), 9);

    // A model without seasons shows no months and keeps none.
    model->set_num_seasons(0);
    // The same page is refreshed after the count drops to 0, so values of a season that is gone
    // must be cleared from the controls.
    page.refresh();
    QCOMPARE(shown(&page, "lineEdit_num_mo_season"), QString());
    QCOMPARE(shown(&page, "spinBox_total_months"), QStringLiteral("0"));
    QCOMPARE(model->get_num_seasons(), 0);
}

void tst_data_widget::rangesAreTheSettingsOwn_data()
{
    // The limits of a row are those the form gives the box. Only the two year boxes take theirs
    // from the model: the start year may go up to the end year 2001, and the end year down to the
    // start year 1971.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    const struct {
        const char *box;
        int minimum, maximum;
    } rows[] = {
        // No end year before the start year, however the two are typed.
        {"spinBox_year_start", -2, 2001},
        {"spinBox_year_end", 1971, 3000},
        {"spinBox_seas_per_yr", 1, 12},
        {"spinBox_subseasons", 2, 10},
        {"spinBox_max_age", 1, 50},
        {"spinBox_num_areas", 1, 10},
        {"spinBox_num_genders", 1, 2},
        {"spinBox_last_phase", -1, 99},
        {"spinBox_mc_burn", 0, 99},
        {"spinBox_mc_thin", 0, 99},
        {"spinBox_retrospect_yr", -10, 3000},
        {"spinBox_f_bmass_min_age", 0, 99},
        {"spinBox_f_min_age", 0, 99},
        {"spinBox_f_max_age", 0, 99},
        {"spinBox_sdrpt_min_yr", -5, 2500},
        {"spinBox_sdrpt_max_yr", -10, 2500},
        {"spinBox_num_std_yrs", 0, 20},
        {"spinBox_length_num_bins", 0, 200},
        {"spinBox_age_num_bins", 0, 200},
        {"spinBox_age_bin_method", 0, 99},
        {"spinBox_age_error_num", 0, 99},
        {"spinBox_num_evn_var", 0, 100},
        {"spinBox_env_var_obs", 0, 300},
        {"spinBox_block_pattern_num", 0, 99},
    };
    for (const auto &r : rows)
        QTest::newRow(r.box) << r.box << r.minimum << r.maximum;
}

// A model within the settings' ranges leaves every box at its form's range.
void tst_data_widget::rangesAreTheSettingsOwn()
{
    QFETCH(QString, box);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    // This model stores nothing outside the form's ranges. rangesWidenedOnlyForStoredValues()
    // covers the opposite case with beyond_ranges.
    open_page open(QStringLiteral("rich"));
    QVERIFY(open.read);
    auto *spin = open.page->findChild<QSpinBox *>(box);
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
}

void tst_data_widget::typedValuesOutsideTheRangesRefused_data()
{
    // "line" is the start of the line the data file must still hold after the typing, with the
    // fixture's own value in front.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("no ages") << "spinBox_max_age" << "0" << "10 #_Nages";
    // Not the 6 of its first digit either.
    QTest::newRow("ages beyond the range") << "spinBox_max_age" << "60" << "10 #_Nages";
    QTest::newRow("end year before the start year") << "spinBox_year_end" << "1960" << "2001 #_endyr";
    QTest::newRow("start year after the end year") << "spinBox_year_start" << "2005" << "1971 #_styr";
    QTest::newRow("more sub-seasons") << "spinBox_subseasons" << "12" << "2 #_N_subseasons";
}

// The box refuses the value as it is typed, and the model keeps its own.
void tst_data_widget::typedValuesOutsideTheRangesRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    bool ok = false;
    // Checked through a save and not through the model's getters, so the test covers what would
    // reach the user's files.
    const auto saved = qvtest::savedAfter(qvtest::fixture(QStringLiteral("models/rich")),
                                          [&](qvtest::open_model &window) {
        data_widget page(window.model, &window);
        // The page goes away at the end of the callback, so a value still pending in the box has
        // no later chance to be entered by the user.
        typeInto(page.findChild<QSpinBox *>(box), typed);
    }, &ok);
    QVERIFY(ok);
    // value() gives empty contents when the file was not saved. No line matches then, and the test
    // fails as it should.
    const QStringList lines = qvtest::linesOf(saved.value(QStringLiteral("rich.dat")));
    // Only the start of the line is matched, because further text may follow. The value stands at
    // the very start, so "10 #_Nages" does not accept a line such as "110 #_Nages".
    QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                         [&](const QString &l) { return l.startsWith(line); }),
             qPrintable(line));
}

void tst_data_widget::rangesWidenedOnlyForStoredValues_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // Only the side that was exceeded moves: 13 seasons raise 12 to 13 and leave the lower limit
    // at 1, a retrospective year of -12 lowers -10 to -12 and leaves 3000. Boxes whose value fits
    // keep the form's range, as with the 55 age bins in 0 to 200. The pattern number goes up to
    // 105 because the model has that many patterns.
    const struct {
        const char *box;
        int minimum, maximum;
    } rows[] = {
        {"spinBox_seas_per_yr", 1, 13},
        {"spinBox_subseasons", 2, 12},
        {"spinBox_max_age", 1, 60},
        {"spinBox_last_phase", -1, 150},
        {"spinBox_mc_burn", 0, 250},
        {"spinBox_retrospect_yr", -12, 3000},
        {"spinBox_f_bmass_min_age", 0, 120},
        {"spinBox_sdrpt_min_yr", -6, 2500},
        {"spinBox_sdrpt_max_yr", -10, 2700},
        {"spinBox_num_std_yrs", 0, 22},
        {"spinBox_length_num_bins", 0, 205},
        {"spinBox_age_num_bins", 0, 200},
        {"spinBox_gen_num_bins", 0, 200},
        {"spinBox_morph_num_stocks", 1, 7},
        {"spinBox_num_evn_var", 0, 101},
        {"spinBox_env_var_obs", 0, 305},
        {"spinBox_tag_num_groups", 0, 105},
        {"spinBox_tag_max_per", 0, 150},
        {"spinBox_block_patterns_total", 0, 105},
        {"spinBox_block_pattern_num", 0, 105},
    };
    for (const auto &r : rows)
        QTest::newRow(r.box) << r.box << r.minimum << r.maximum;
}

// A stored value beyond its box's form range widens the box to it, no
// further: a step beyond it changes nothing, a step back is an edit.
void tst_data_widget::rangesWidenedOnlyForStoredValues()
{
    QFETCH(QString, box);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    auto *spin = open.page->findChild<QSpinBox *>(box);
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    // Read from the box after its limits have been checked, so it can be compared with them to see
    // which side was widened.
    const int stored = spin->value();
    // A value strictly between the limits leaves nothing more to test. The age bins (55 in 0 to
    // 200) and the pattern number (1 in 0 to 105) end here.
    if (stored != maximum && stored != minimum)
        return;
    // Up at the upper limit, Down at the lower one. For 13 seasons in 1 to 13 the key is Up and
    // the box stays at 13; for -12 in -12 to 3000 it is Down.
    const Qt::Key beyond = stored == maximum ? Qt::Key_Up : Qt::Key_Down;
    QTest::keyClick(spin, beyond);
    QCOMPARE(spin->value(), stored);
    // Another refresh must neither narrow the range, which would cut the stored value off, nor
    // change the value shown.
    open.page->refresh();
    QCOMPARE(spin->value(), stored);
}

// The population bins' method, width, minimum and maximum are shown as the
// model holds them and cannot be edited.
void tst_data_widget::populationBinsShownOnly()
{
    qvtest::open_model window;
    compositionLength *length = window.model->get_length_composition();
    // The four values go straight into the model before the page is built. The maximum and the
    // width are well above the form's defaults of 10 and 2, so defaults left in the boxes would be
    // noticed.
    length->setAltBinMethod(2);
    length->setAltBinWidth(150);
    length->setAltBinMin(0);
    length->setAltBinMax(400);
    data_widget page(window.model, &window);
    // Inside this function the name hides the helper shown(), so the values are read from the spin
    // boxes themselves.
    const struct {
        const char *box;
        int value;
    } shown[] = {{"spinBox_length_pop_bin_method", 2},
                 {"spinBox_length_pop_bin_width", 150},
                 {"spinBox_length_pop_bin_min", 0},
                 {"spinBox_length_pop_bin_max", 400}};
    for (const auto &box : shown) {
        auto *spin = control<QSpinBox>(&page, box.box);
        QCOMPARE(spin->value(), box.value);
        // isEnabled() also takes the parents into account, so it does not matter whether the box
        // or something around it is disabled.
        QVERIFY2(!spin->isEnabled(), box.box);
    }
    // Read again after the display: values limited by a box must not have come back to the model.
    QCOMPARE(length->getAltBinWidth(), 150);
    QCOMPARE(length->getAltBinMax(), 400);
}

// The check shows the model's flag and takes no edit, which would reach
// nothing; the reporting tables are edited while the flag is on.
void tst_data_widget::sdReportingFlagShownOnly()
{
    // The two fixtures cover both states: the flag is on in rich and off in small.
    for (const char *fixture : {"rich", "small"}) {
        // Braces are needed here. With parentheses the line would declare a function named open
        // with a parameter named fixture, and no page would exist.
        open_page open{QLatin1String(fixture)};
        QVERIFY(open.read);
        const int flag = open.model()->getAddSdReprtActive();
        // The check is disabled: its tables are not.
        auto *check = control<QCheckBox>(open.page, "checkBox_add_sd");
        QCOMPARE(check->text(), QStringLiteral("Additional Standard Deviation reporting"));
        QCOMPARE(check->isChecked(), flag != 0);
        QVERIFY(!check->isEnabled());
        // A disabled widget ignores both the click and the space key, the two ways a check box is
        // toggled by hand.
        QTest::mouseClick(check, Qt::LeftButton);
        QTest::keyClick(check, Qt::Key_Space);
        QCOMPARE(check->isChecked(), flag != 0);
        QCOMPARE(open.model()->getAddSdReprtActive(), flag);
        auto *group = control<QGroupBox>(open.page, "groupBox_add_sd");
        // A checkable group would be a second switch for the same tables, beside the check.
        QVERIFY(!group->isCheckable());
        const QList<tableview *> views = group->findChildren<tableview *>();
        // The setup table and the bins table of the reporting. The count is checked so that the
        // loop below cannot pass over an empty list.
        QCOMPARE(views.size(), 2);
        for (tableview *view : views)
            QCOMPARE(view->isEnabled(), flag != 0);
    }
}

// ---- dimensions and settings ----------------------------------------------------

void tst_data_widget::editReachesOnlyItsSetting_data()
{
    // "input" is empty for the two check boxes: the edit turns them over. Both are on in the rich
    // model, so the saved value becomes 0.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("changed");

    // The rich model; `changed` are "file: line" of every line the save then
    // holds anew, the line matched by its start.
    // The forecast's comments show the years its year codes stand for
    // (-999 the start year, 0 and below counted back from the end year).
    QTest::newRow("start year") << "spinBox_year_start" << "1975"
                                << QStringList{"forecast.qv: #  2001 2001 2001 2001 2001 2001 1975 2001 1991 2000 #",
                                               "forecast.qv: #  2001 2001 1991 2001 1975 2001 #",
                                               "rich.dat: 1975 #_styr"};
    // In the fixture the forecast years 1991 and 2000 lie 10 years and 1 year before the end year
    // 2001. With 2005 they become 1995 and 2004, while 1971 stays because it comes from the start
    // year.
    QTest::newRow("end year") << "spinBox_year_end" << "2005"
                              << QStringList{"forecast.qv: #  2005 2005 2005 2005 2005 2005 1971 2005 1995 2004 #",
                                             "forecast.qv: #  2005 2005 1995 2005 1971 2005 #",
                                             "rich.dat: 2005 #_endyr"};
    QTest::newRow("sub-seasons") << "spinBox_subseasons" << "4" << QStringList{"rich.dat: 4 #_N_subseasons"};
    QTest::newRow("soft bounds") << "checkBox_soft_bounds" << ""
                                 << QStringList{"starter.qv: 0    # Use Soft Boundaries"};
    QTest::newRow("priors") << "checkBox_priors" << "" << QStringList{"starter.qv: 0    # Include prior_like"};
    QTest::newRow("last phase") << "spinBox_last_phase" << "7"
                                << QStringList{"starter.qv: 7    # Turn off estimation"};
    QTest::newRow("burn-in") << "spinBox_mc_burn" << "5" << QStringList{"starter.qv: 5    # MCeval burn"};
    QTest::newRow("thinning") << "spinBox_mc_thin" << "3" << QStringList{"starter.qv: 3    # MCeval thin"};
    QTest::newRow("jitter") << "lineEdit_jitter" << "0.25" << QStringList{"starter.qv: 0.25 # jitter"};
    QTest::newRow("ALK tolerance") << "lineEdit_alktol" << "0.05" << QStringList{"starter.qv: 0.05 # ALK tolerance"};
    QTest::newRow("convergence") << "lineEdit_convergence" << "0.001"
                                 << QStringList{"starter.qv: 0.001 # final convergence"};
    QTest::newRow("sd min year") << "spinBox_sdrpt_min_yr" << "1995" << QStringList{"starter.qv: 1995 # min yr for sdreport"};
    QTest::newRow("sd max year") << "spinBox_sdrpt_max_yr" << "1999" << QStringList{"starter.qv: 1999 # max yr for sdreport"};
    QTest::newRow("retrospective year") << "spinBox_retrospect_yr" << "-3"
                                        << QStringList{"starter.qv: -3   # retrospective year"};
    QTest::newRow("biomass min age") << "spinBox_f_bmass_min_age" << "3"
                                     << QStringList{"starter.qv: 3    # min age for calc of summary biomass"};
    QTest::newRow("depletion basis") << "comboBox_f_dep" << "2" << QStringList{"starter.qv: 2    # Depletion basis"};
    QTest::newRow("depletion denominator") << "lineEdit_dep_denom" << "0.5"
                                           << QStringList{"starter.qv: 0.5  # Fraction (X) for Depletion"};
    QTest::newRow("SPR basis") << "comboBox_spr_basis" << "2" << QStringList{"starter.qv: 2    # SPR_report_basis"};
    // The age range is read only with true F; otherwise it stays as a comment.
    QTest::newRow("F report units") << "comboBox_f_rpt_units" << "1"
                                    << QStringList{"starter.qv: 1    # F_report_units", "starter.qv: #COND 5 12 #_min and max age"};
    // The line starts with a space of its own after the separator, hence two spaces after the
    // colon. The maximum age of 12 is on the same line and has to stay.
    QTest::newRow("F min age") << "spinBox_f_min_age" << "6" << QStringList{"starter.qv:  6 12 #_min and max age"};
    QTest::newRow("F report basis") << "comboBox_f_report_basis" << "1" << QStringList{"starter.qv: 1    # F_std_basis"};
}

// An edit changes what the user edited and nothing else: the save after it
// differs from the save before only in the lines of that setting.
void tst_data_widget::editReachesOnlyItsSetting()
{
    // This local hides the helper template control() for the rest of the function, so the widget
    // is found with findChild().
    QFETCH(QString, control);
    QFETCH(QString, input);
    QFETCH(QStringList, changed);
    const QString source = qvtest::fixture(QStringLiteral("models/rich"));
    bool ok = false;
    // Saved without a page or an edit, so the difference to the second save comes from the page
    // and the edit alone.
    const auto before = qvtest::savedAfter(source, nullptr, &ok);
    QVERIFY(ok);
    const auto after = qvtest::savedAfter(source, [&](qvtest::open_model &window) {
        data_widget page(window.model, &window);
        page.refresh();
        QWidget *w = page.findChild<QWidget *>(control);
        // Inside the lambda a failed check leaves only the lambda. The failure is still recorded,
        // and the rest of the test then runs with an unedited save.
        QVERIFY2(w, qPrintable(control));
        qvtest::editControl(w, input);
    }, &ok);
    QVERIFY(ok);
    // The edit must neither add nor drop a file. With equal keys the loop below compares each file
    // with its own earlier contents.
    QCOMPARE(after.keys(), before.keys());
    QStringList added;
    for (const QString &file : after.keys()) {
        // Lines are collected file by file in the order of the keys, so the rows list their
        // expected lines in that order: forecast, then data, then starter.
        for (const QString &line : qvtest::newLines(before.value(file), after.value(file)))
            added << QStringLiteral("%1: %2").arg(QFileInfo(file).fileName(), line);
    }
    // The counts are compared before the loop, which would otherwise read past the end of the
    // shorter list. The failure text shows all the lines found.
    QVERIFY2(added.size() == changed.size(), qPrintable(added.join(QLatin1Char('|'))));
    for (int i = 0; i < changed.size(); ++i)
        QVERIFY2(added.at(i).startsWith(changed.at(i)), qPrintable(added.at(i)));
}

void tst_data_widget::seasons()
{
    open_page open(QStringLiteral("rich"));
    QVERIFY(open.read);
    data_widget *page = open.page;
    auto *seasons = control<QSpinBox>(page, "spinBox_seas_per_yr");
    auto *season = control<QSpinBox>(page, "spinBox_season");
    auto *spawn = control<QSpinBox>(page, "spinBox_spawn_season");
    // The model starts with one season. The new count has to reach the model, the total's field
    // and the limits of the two season boxes.
    typeInto(seasons, QStringLiteral("4"));
    QCOMPARE(open.model()->get_num_seasons(), 4);
    QCOMPARE(shown(page, "lineEdit_total_seasons"), QStringLiteral("4"));
    QCOMPARE(season->maximum(), 4);
    typeInto(spawn, QStringLiteral("3"));
    QCOMPARE(open.model()->get_spawn_season(), 3);
    // Both boxes now stand above 2, the season box at 4 and the spawning season at 3, so the next
    // edit has to move each of them.
    season->setValue(4);
    // Fewer seasons bring both boxes down; the spawning season moves with them.
    typeInto(seasons, QStringLiteral("2"));
    QCOMPARE(season->value(), 2);
    QCOMPARE(spawn->value(), 2);
    QCOMPARE(open.model()->get_spawn_season(), 2);

    // Even with no seasons the upper limit stays at 1, so neither box is left with a range that
    // ends below its first season.
    page->changeMaxSeason(0);
    QCOMPARE(season->maximum(), 1);
    QCOMPARE(spawn->maximum(), 1);
}

void tst_data_widget::monthsTyped()
{
    open_page open(QStringLiteral("rich"));
    QVERIFY(open.read);
    data_widget *page = open.page;
    qv_model *model = open.model();
    typeInto(control<QSpinBox>(page, "spinBox_seas_per_yr"), QStringLiteral("2"));
    auto *months = control<QLineEdit>(page, "lineEdit_num_mo_season");
    // The season box is at 1, so the text goes to season 1. Together with the 2.5 typed below the
    // plain sum would be 4, but the total drops the fraction after each season and comes to 3.
    typeInto(months, QStringLiteral("1.5"));
    control<QSpinBox>(page, "spinBox_season")->setValue(2);
    // A season added by the count starts with no months, and moving the season box fills the field
    // from the season it now points to.
    QCOMPARE(months->text(), QStringLiteral("0"));
    typeInto(months, QStringLiteral("2.5"));
    // Each text reached only the season shown while it was typed.
    QCOMPARE(model->getSeason(1)->getNumMonths(), 1.5f);
    QCOMPARE(model->getSeason(2)->getNumMonths(), 2.5f);
    // Whole months after every season: 1, then 3.
    QCOMPARE(shown(page, "spinBox_total_months"), QStringLiteral("3"));
    // A text that is no number leaves the season's months.
    typeInto(months, QStringLiteral("x"));
    QCOMPARE(model->getSeason(2)->getNumMonths(), 2.5f);

    // Set behind the page's back while its season box is at 2. That the field reads 2.4 after the
    // refresh shows that refresh() goes back to season 1.
    model->getSeason(1)->setNumMonths(2.4f);
    page->refresh();
    QCOMPARE(months->text(), QStringLiteral("2.4"));
    QCOMPARE(model->getSeason(1)->getNumMonths(), 2.4f);
}

void tst_data_widget::fAgesFollowTheUnits_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("ages");
    // Of the five codes only 4 uses an age range, so "ages" is true in the last row alone.
    for (int units = 0; units <= 4; ++units)
        QTest::newRow(qPrintable(QString::number(units))) << units << (units == 4);
}

void tst_data_widget::fAgesFollowTheUnits()
{
    QFETCH(int, units);
    QFETCH(bool, ages);
    open_page open(QStringLiteral("rich"));
    QVERIFY(open.read);
    auto *combo = control<QComboBox>(open.page, "comboBox_f_rpt_units");
    // A combo box signals only a real change and the fixture already has code 4. Moving away
    // first, to 0 for the row with 4 and to 4 for the others, makes the next line a change in
    // every row.
    combo->setCurrentIndex(units == 4 ? 0 : 4);
    combo->setCurrentIndex(units);
    QCOMPARE(open.model()->get_f_units(), units);
    // isHidden() tells whether a widget was hidden on purpose. isVisible() would be false for all
    // four, as the page itself is never put on screen.
    for (const char *name : {"label_f_min_age", "spinBox_f_min_age", "label_f_max_age",
                             "spinBox_f_max_age"})
        QCOMPARE(!open.page->findChild<QWidget *>(QLatin1String(name))->isHidden(), ages);
}

void tst_data_widget::typedCountsKeepTheirRows_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    // The rows (or a row's cells) the count sizes, each as one text, and how
    // many there are then.
    QTest::addColumn<contents_read>("contents");
    // The number of entries expected after the edit. It is checked apart from their contents, so
    // rows lost and rows changed fail at different lines.
    QTest::addColumn<int>("size");

    // For tables where the count sets the rows. A row becomes one joined text, so the comparison
    // covers all of its cells.
    auto rows = [](const tablemodel *table) {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
            texts << table->getRowData(r).join(QLatin1Char(' '));
        return texts;
    };
    // For tables where the count sets the columns: their first row already has one entry for each
    // thing counted.
    auto cells = [](const tablemodel *table) { return table->getRowData(0); };
    // From 13 seasons down to 12. If the 1 typed first took effect, twelve seasons would be
    // dropped and then made anew without their months.
    QTest::newRow("seasons") << "beyond_ranges" << "spinBox_seas_per_yr" << "12"
        << contents_read([](qv_model &m) {
               QStringList months;
               for (float value : monthsOf(&m))
                   months << QString::number(double(value));
               return months;
           }) << 12;
    // From 3 bins up to 12. Passing through 1 would lose the second and third bin edge, even
    // though the final count is larger.
    QTest::newRow("length bins") << "rich" << "spinBox_length_num_bins" << "12"
        << contents_read([=](qv_model &m) { return cells(m.get_length_composition()->getBinsModel()); })
        << 12;
    QTest::newRow("age bins") << "rich" << "spinBox_age_num_bins" << "12"
        << contents_read([=](qv_model &m) { return cells(m.get_age_composition()->getBinsModel()); })
        << 12;
    QTest::newRow("environmental observations") << "rich" << "spinBox_env_var_obs" << "12"
        << contents_read([=](qv_model &m) { return rows(m.getEnvVariables()); }) << 12;
    QTest::newRow("sd years") << "rich" << "spinBox_num_std_yrs" << "12"
        << contents_read([=](qv_model &m) { return cells(m.getStdYearsModel()); }) << 12;
    QTest::newRow("general bins") << "beyond_ranges" << "spinBox_gen_num_bins" << "12"
        << contents_read([=](qv_model &m) { return cells(m.getGeneralCompMethod(0)->getBinsModel()); })
        << 12;
    // From 105 groups to 104, through 1 and 10 on the way. A count that took effect at 10 would
    // lose the groups after the tenth.
    QTest::newRow("tag groups") << "beyond_ranges" << "spinBox_tag_num_groups" << "104"
        << contents_read([=](qv_model &m) { return rows(m.get_tag_observations()); }) << 104;
}

// Typing a count key by key never passes through its first digits: the rows
// there were stay.
void tst_data_widget::typedCountsKeepTheirRows()
{
    QFETCH(QString, fixture);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(contents_read, contents);
    QFETCH(int, size);
    open_page open(fixture);
    QVERIFY(open.read);
    const QStringList before = contents(*open.model());
    // With fewer than two entries the first digit 1 would lose nothing, and the test could not
    // tell right from wrong.
    QVERIFY(before.size() >= 2);
    typeInto(open.page->findChild<QSpinBox *>(box), typed);
    const QStringList after = contents(*open.model());
    QCOMPARE(after.size(), size);
    // The entries that exist on both sides of the edit: 12 when the seasons go from 13 to 12, 3
    // when the length bins go from 3 to 12.
    const int kept = qMin(size, before.size());
    QCOMPARE(after.mid(0, kept), before.mid(0, kept));
}

void tst_data_widget::countsResizeTheirTables_data()
{
    // Each box has its own consequences, so the test branches on the box's name. A new row needs a
    // branch there, or it falls into the last one, which checks the areas.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("count");
    QTest::newRow("length bins") << "spinBox_length_num_bins" << 5;
    QTest::newRow("no length bins") << "spinBox_length_num_bins" << 0;
    QTest::newRow("age bins") << "spinBox_age_num_bins" << 4;
    QTest::newRow("age error definitions") << "spinBox_age_error_num" << 2;
    QTest::newRow("environmental observations") << "spinBox_env_var_obs" << 1;
    QTest::newRow("environmental variables") << "spinBox_num_evn_var" << 3;
    QTest::newRow("sd years") << "spinBox_num_std_yrs" << 5;
    QTest::newRow("ages") << "spinBox_max_age" << 12;
    QTest::newRow("areas") << "spinBox_num_areas" << 2;
}

void tst_data_widget::countsResizeTheirTables()
{
    QFETCH(QString, box);
    QFETCH(int, count);
    open_page open(QStringLiteral("rich"));
    QVERIFY(open.read);
    qv_model *model = open.model();
    typeInto(open.page->findChild<QSpinBox *>(box), QString::number(count));
    if (box == QLatin1String("spinBox_length_num_bins")) {
        // The bins' count and the fleets' observation tables have to move together. A row has 6
        // leading columns and then one per bin, so 5 bins give 11.
        QCOMPARE(model->get_length_composition()->getNumberBins(), count);
        for (int f = 0; f < model->get_num_fleets(); ++f)
            QCOMPARE(model->getFleet(f)->getLengthObsLength(), 6 + count);
        // With 0 bins the table of bin edges is hidden, and with any other count it is not.
        // isHidden() works although the page is not on screen.
        QCOMPARE(open.page->findChild<QWidget *>(QStringLiteral("tab_length"))
                     ->findChild<tableview *>()->isHidden(), count == 0);
    } else if (box == QLatin1String("spinBox_age_num_bins")) {
        QCOMPARE(model->get_age_composition()->getNumberBins(), count);
        for (int f = 0; f < model->get_num_fleets(); ++f) {
            // 9 leading columns and one per age bin: 4 bins give 13. Size at age has 7 and then
            // two per bin, 7 + 2 * 4 = 15.
            QCOMPARE(model->getFleet(f)->getAgeObsLength(), 9 + count);
            QCOMPARE(model->getFleet(f)->getSaaObservation(0).count(), 7 + 2 * count);
        }
    } else if (box == QLatin1String("spinBox_age_error_num")) {
        tablemodel *errors = model->get_age_composition()->getErrorModel();
        // Each definition has two rows, so 2 definitions make 4. Row 3, counted from 0, is the
        // second row of the second definition.
        QCOMPARE(errors->rowCount(), 2 * count);
        QCOMPARE(errors->getRowHeader(3), QStringLiteral("stdv 2"));
    } else if (box == QLatin1String("spinBox_env_var_obs")) {
        QCOMPARE(model->getNumEnvironVarObs(), count);
    } else if (box == QLatin1String("spinBox_num_evn_var")) {
        QCOMPARE(model->getNumEnvironVars(), count);
        // More variables must not touch the number of observations, which another box sets.
        QCOMPARE(model->getNumEnvironVarObs(), 2);
    } else if (box == QLatin1String("spinBox_num_std_yrs")) {
        QCOMPARE(model->get_num_std_years(), count);
        // The years already entered stay in front when the vector grows from 3 to 5.
        QCOMPARE(model->get_std_year(0), QStringLiteral("1990"));
    } else if (box == QLatin1String("spinBox_max_age")) {
        QCOMPARE(model->get_num_ages(), count);
    } else {
        QCOMPARE(model->get_num_areas(), count);
    }
}

void tst_data_widget::gendersRebuildFleetTables()
{
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    qv_model *model = open.model();
    typeInto(control<QSpinBox>(open.page, "spinBox_num_genders"), QStringLiteral("2"));
    QCOMPARE(model->get_num_genders(), 2);
    for (int f = 0; f < model->get_num_fleets(); ++f) {
        Fleet *fleet = model->getFleet(f);
        // A second gender repeats the bins: 6 + 2 * 205 = 416 columns for lengths and, in the next
        // line, 9 + 2 * 55 = 119 for ages. The leading columns are not repeated.
        QCOMPARE(fleet->getLengthObsLength(), 6 + 2 * 205);
        QCOMPARE(fleet->getAgeObsLength(), 9 + 2 * 55);
        // Size at age: mean and sample size for each age bin and gender.
        QCOMPARE(fleet->getSaaModel()->columnCount(), 7 + 2 * 2 * 55);
        // Index 1 is the second method, the one with 205 bins: 7 + 2 * 205 = 417.
        QCOMPARE(fleet->getGenObsLength(1), 7 + 2 * 205);
    }
}

void tst_data_widget::yearAndAgeCellsHoldStoredValues_data()
{
    // "stored" is put into the cell directly, "typed" goes through its editor, and "taken" says
    // which of the two the cell holds at the end.
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("sd year before 1900") << "tab_settings" << "1850" << "1860" << true;
    QTest::newRow("sd year after 3000") << "tab_settings" << "3050" << "3100" << true;
    QTest::newRow("age bin above 50") << "tab_age" << "55" << "60" << true;
    // Once 22, and 100.
    QTest::newRow("decimal comma in an sd year") << "tab_settings" << "1990" << "0,22" << false;
    // 55 is itself above the cell range of the form and is kept, while 1001 is refused: the limit
    // is that of the readers, not that of the form.
    QTest::newRow("age bin beyond the readers' range") << "tab_age" << "55" << "1001" << false;
}

// The cells of the sd-report years and of the age bins take what the readers
// take: a stored value beyond the form's cell ranges (1900..3000, 0..50)
// survives its editor, and another such value can be typed; a text that is
// no number within the readers' range leaves the cell.
void tst_data_widget::yearAndAgeCellsHoldStoredValues()
{
    QFETCH(QString, tab);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    auto *view = open.page->findChild<QWidget *>(tab)->findChild<tableview *>();
    QVERIFY(view);
    QAbstractItemModel *cells = view->model();
    // The second column of the first row, so that an editor which always wrote to the first column
    // would be noticed.
    const QModelIndex cell = cells->index(0, 1);
    // Written to the table itself, past the delegate, so that the value is there before any editor
    // has had a chance to limit it.
    cells->setData(cell, stored);
    QAbstractItemDelegate *delegate = view->itemDelegate(cell);
    std::unique_ptr<QWidget> editor(
        delegate->createEditor(view->viewport(), QStyleOptionViewItem(), cell));
    delegate->setEditorData(editor.get(), cell);
    // The first commit comes without any typing and must leave the stored value as it is.
    delegate->setModelData(editor.get(), cells, cell);
    QCOMPARE(cells->data(cell).toString(), stored);
    auto *box = qobject_cast<QSpinBox *>(editor.get());
    QVERIFY(box);
    // The whole text is selected so that the keys replace the old value and are not added to it.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // A second commit from the same editor. When the typed text is refused, the cell must still
    // hold the stored value, not 0 or a part of the text.
    delegate->setModelData(editor.get(), cells, cell);
    QCOMPARE(cells->data(cell).toString(), taken ? typed : stored);
}

// A length bin is a real number; its editor writes what the user typed.
void tst_data_widget::lengthBinsEditedAsRealNumbers()
{
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    auto *view = open.page->findChild<QWidget *>(QStringLiteral("tab_length"))
                     ->findChild<tableview *>();
    QVERIFY(view);
    tablemodel *bins = open.model()->get_length_composition()->getBinsModel();
    // The view shows the composition's own table and no copy, so what the editor writes can be
    // read back from the model directly.
    QCOMPARE(view->model(), bins);
    QCOMPARE(bins->getRowData(0).at(0), QStringLiteral("10.5"));
    const QModelIndex cell = bins->index(0, 1);
    std::unique_ptr<QWidget> editor(
        view->itemDelegate()->createEditor(view->viewport(), QStyleOptionViewItem(), cell));
    view->itemDelegate()->setEditorData(editor.get(), cell);
    view->itemDelegate()->setModelData(editor.get(), bins, cell);
    // The untouched editor gives 12.25 back with its decimals, which an editor for whole numbers
    // could not.
    QCOMPARE(bins->getRowData(0).at(1), QStringLiteral("12.25"));
    // The editor has to be a text field; an age bin or a year is edited in a spin box instead.
    auto *line = qobject_cast<QLineEdit *>(editor.get());
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("250.75"));
    view->itemDelegate()->setModelData(editor.get(), bins, cell);
    QCOMPARE(bins->getRowData(0).at(1), QStringLiteral("250.75"));
}

void tst_data_widget::sdYearsShownWithTheirCount()
{
    qvtest::open_model window;
    // Without years the label of the vector has nothing to name, so the page must start with it
    // hidden.
    window.model->set_num_std_years(0);
    data_widget page(window.model, &window);
    QCOMPARE(control<QTabWidget>(&page, "tabWidget")->currentIndex(), 0);
    // The current tab is the first one, so the label is hidden by the page itself and not because
    // its tab is out of sight.
    QVERIFY(control<QLabel>(&page, "label_std_yrs")->isHidden());
    typeInto(control<QSpinBox>(&page, "spinBox_num_std_yrs"), QStringLiteral("2"));
    QCOMPARE(window.model->get_num_std_years(), 2);
    QVERIFY(!control<QLabel>(&page, "label_std_yrs")->isHidden());
    // Building a page on a model that has sd years keeps them.
    data_widget second(window.model, &window);
    // The second page's box starts with the form's own value. Setting it up must not send that
    // value to the model, which already has two years.
    QCOMPARE(window.model->get_num_std_years(), 2);
}

// ---- generalized size compositions ------------------------------------------------------

void tst_data_widget::newAndCopyWithoutMethods_data()
{
    // With no methods there is nothing to copy, so both buttons must lead to the same result: one
    // new method.
    QTest::addColumn<QString>("button");
    QTest::newRow("new") << "pushButton_gen_new";
    QTest::newRow("copy") << "pushButton_gen_copy";
}

void tst_data_widget::newAndCopyWithoutMethods()
{
    QFETCH(QString, button);
    open_page open(QStringLiteral("rich"));
    QVERIFY(open.read);
    // click() runs the connected slots before it returns, so the model can be checked at once.
    open.page->findChild<QPushButton *>(button)->click();
    qv_model *model = open.model();
    QCOMPARE(model->getNumGeneralCompMethods(), 1);
    // The expected value follows the method's place: 1 for the first one here, 4 for the fourth in
    // newMethodLeavesTheOthers().
    QCOMPARE(model->getGeneralCompMethod(0)->getAltBinMethod(), 1);
    QCOMPARE(shown(open.page, "spinBox_gen_comp"), QStringLiteral("1"));
    QCOMPARE(shown(open.page, "label_gen_comp_total"), QStringLiteral("1"));
    // Each fleet keeps one table per method, matched by index, so adding a method to the model has
    // to add a table to every fleet.
    for (int f = 0; f < model->get_num_fleets(); ++f)
        QCOMPARE(model->getFleet(f)->getGenModelTotal(), 1);
}

// The new method goes at the end; the method shown keeps its number.
void tst_data_widget::newMethodLeavesTheOthers()
{
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    qv_model *model = open.model();
    QCOMPARE(shown(open.page, "spinBox_gen_comp"), QStringLiteral("1"));
    control<QPushButton>(open.page, "pushButton_gen_new")->click();
    QCOMPARE(model->getNumGeneralCompMethods(), 4);
    QCOMPARE(model->getGeneralCompMethod(0)->getAltBinMethod(), 1);
    // The first method still has its 4 bins. The new one went to index 3 and nothing was moved to
    // make room for it.
    QCOMPARE(model->getGeneralCompMethod(0)->getNumberBins(), 4);
    QCOMPARE(model->getGeneralCompMethod(3)->getAltBinMethod(), 4);
    QCOMPARE(shown(open.page, "spinBox_gen_comp"), QStringLiteral("4"));
    QCOMPARE(shown(open.page, "label_gen_comp_total"), QStringLiteral("4"));
    for (int f = 0; f < model->get_num_fleets(); ++f) {
        QCOMPARE(model->getFleet(f)->getGenModelTotal(), 4);
        // 7 leading columns and the 4 bins of method 1: the tables of the older methods keep their
        // size.
        QCOMPARE(model->getFleet(f)->getGenObsLength(0), 7 + 4);
    }
}

void tst_data_widget::copyPairsFleetTables()
{
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    qv_model *model = open.model();
    // The copy is made of the method shown, so method 2, index 1, is selected first. It is the one
    // with 205 bins.
    control<QSpinBox>(open.page, "spinBox_gen_comp")->setValue(2);
    control<QPushButton>(open.page, "pushButton_gen_copy")->click();
    QCOMPARE(model->getNumGeneralCompMethods(), 4);
    QCOMPARE(model->getGeneralCompMethod(3)->getNumberBins(), 205);
    QCOMPARE(model->getGeneralCompMethod(3)->getMinComp(), 0.0005f);
    QCOMPARE(shown(open.page, "spinBox_gen_comp"), QStringLiteral("4"));
    QCOMPARE(shown(open.page, "spinBox_gen_num_bins"), QStringLiteral("205"));
    QCOMPARE(shown(open.page, "lineEdit_gen_mincomp"), QStringLiteral("0.0005"));
    for (int f = 0; f < model->get_num_fleets(); ++f) {
        QCOMPARE(model->getFleet(f)->getGenModelTotal(), 4);
        // The copy's tables in the fleets are sized for the copied bins, 7 + 205 = 212 columns,
        // and not for an empty method.
        QCOMPARE(model->getFleet(f)->getGenObsLength(3), 7 + 205);
    }
}

// After a delete each fleet's tables are the remaining methods' own, and
// their rows name the methods' new numbers.
void tst_data_widget::deleteKeepsFleetTablesPaired()
{
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    qv_model *model = open.model();
    // Kept across the delete: the fleet object stays, only its tables are regrouped.
    Fleet *first = model->getFleet(0);
    // Before the delete the table at index 1 carries method number 2, and the one at index 2
    // carries 3.
    QCOMPARE(column0(first->getGenModel(1)), QStringList({"2"}));
    QCOMPARE(column0(first->getGenModel(2)), QStringList({"3"}));
    // Method 1 is the one shown and so the one removed. The methods after it move down by one.
    control<QPushButton>(open.page, "pushButton_gen_delete")->click();
    QCOMPARE(model->getNumGeneralCompMethods(), 2);
    QCOMPARE(shown(open.page, "spinBox_gen_comp"), QStringLiteral("1"));
    QCOMPARE(shown(open.page, "label_gen_comp_total"), QStringLiteral("2"));
    // The box still reads 1 but now means the former method 2, so its fields have to be filled
    // again although the number did not change.
    QCOMPARE(shown(open.page, "spinBox_gen_num_bins"), QStringLiteral("205"));
    for (int f = 0; f < model->get_num_fleets(); ++f) {
        Fleet *fleet = model->getFleet(f);
        QCOMPARE(fleet->getGenModelTotal(), 2);
        // The tables moved down with their methods: the former method 2 has 205 bins and the
        // former method 3 has 2, so the rows are 212 and 9 columns long.
        QCOMPARE(fleet->getGenObsLength(0), 7 + 205);
        QCOMPARE(fleet->getGenObsLength(1), 7 + 2);
    }
    QCOMPARE(column0(first->getGenModel(0)), QStringList({"1"}));
    QCOMPARE(column0(first->getGenModel(1)), QStringList({"2"}));
    // Besides the new number, the observations have to come along: the first row of what was the
    // third method still holds its 1993.
    QCOMPARE(first->getGenObservation(1, 0).at(1), QStringLiteral("1993"));
}

void tst_data_widget::deleteTheOnlyMethod()
{
    open_page open(QStringLiteral("rich"));
    QVERIFY(open.read);
    // The rich model has no methods, so this one is both the first and the only one when it is
    // deleted.
    control<QPushButton>(open.page, "pushButton_gen_new")->click();
    control<QPushButton>(open.page, "pushButton_gen_delete")->click();
    QCOMPARE(open.model()->getNumGeneralCompMethods(), 0);
    QCOMPARE(open.model()->getFleet(0)->getGenModelTotal(), 0);
    QCOMPARE(shown(open.page, "label_gen_comp_total"), QStringLiteral("0"));
    QCOMPARE(shown(open.page, "spinBox_gen_comp"), QStringLiteral("0"));
    // The page is back in the state it has for a model read without methods, where the field holds
    // a single space.
    QCOMPARE(shown(open.page, "lineEdit_gen_mincomp"), QStringLiteral(" "));
    // Deleting with no methods does nothing.
    control<QPushButton>(open.page, "pushButton_gen_delete")->click();
    // The count stays at 0 and does not become negative, and the click has no method to look up.
    QCOMPARE(open.model()->getNumGeneralCompMethods(), 0);
}

// What the page shows after a delete is what a save writes and a read gets.
void tst_data_widget::deletedMethodSavedAsShown()
{
    bool ok = false;
    const auto saved = qvtest::savedAfter(qvtest::fixture(QStringLiteral("models/beyond_ranges")),
                                          [](qvtest::open_model &window) {
        data_widget page(window.model, &window);
        control<QPushButton>(&page, "pushButton_gen_delete")->click();
    }, &ok);
    QVERIFY(ok);
    QTemporaryDir tmp;
    // The saved files are only in memory, as contents by name. They are written to a directory so
    // that the normal reader can be used on them.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        QVERIFY(qvtest::writeAll(tmp.path() + QLatin1Char('/') + it.key(), it.value()));
    // A second window with its own model, so nothing left over from the first one can make the
    // result look right.
    qvtest::open_model reread;
    QVERIFY(reread.read(tmp.path()));
    qv_model *model = reread.model;
    QCOMPARE(model->getNumGeneralCompMethods(), 2);
    QCOMPARE(model->getGeneralCompMethod(0)->getNumberBins(), 205);
    QCOMPARE(model->getGeneralCompMethod(1)->getNumberBins(), 2);
    QCOMPARE(column0(model->getFleet(0)->getGenModel(0)), QStringList({"1"}));
    // The first observation of the former method 2, now read back under number 1. If methods and
    // fleet tables were saved out of step, it would come from another method.
    QCOMPARE(model->getFleet(0)->getGenObservation(0, 0).at(1), QStringLiteral("1990"));
    QCOMPARE(column0(model->getFleet(2)->getGenModel(1)), QStringList({"2"}));
}

void tst_data_widget::generalUnitsAndScaleLimited_data()
{
    // "typed" goes into the box; "stored" is the value that both the box and the model must have
    // afterwards.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("stored");
    // A value outside the limits becomes the nearest one inside: units 3 becomes 2, and further
    // down scale 9 becomes 4 and 0 becomes 1. The previous value is not restored.
    QTest::newRow("units above") << "spinBox_gen_units" << 3 << 2;
    QTest::newRow("units below") << "spinBox_gen_units" << 0 << 1;
    QTest::newRow("units inside") << "spinBox_gen_units" << 2 << 2;
    QTest::newRow("scale below") << "spinBox_gen_scale" << 0 << 1;
    QTest::newRow("scale above") << "spinBox_gen_scale" << 9 << 4;
    QTest::newRow("scale inside") << "spinBox_gen_scale" << 3 << 3;
}

void tst_data_widget::generalUnitsAndScaleLimited()
{
    QFETCH(QString, box);
    QFETCH(int, typed);
    QFETCH(int, stored);
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    // Method 1 shown: units 1, scale 1.
    compositionGeneral *method = open.model()->getGeneralCompMethod(0);
    auto *spin = open.page->findChild<QSpinBox *>(box);
    typeInto(spin, QString::number(typed));
    QCOMPARE(spin->value(), stored);
    // The box's name decides which getter is asked, so a third box in the rows would need its own
    // case here.
    QCOMPARE(box == QLatin1String("spinBox_gen_units") ? method->getUnits() : method->getScale(),
             stored);
}

void tst_data_widget::generalMinComp()
{
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    auto *edit = control<QLineEdit>(open.page, "lineEdit_gen_mincomp");
    typeInto(edit, QStringLiteral("0.002"));
    QCOMPARE(open.model()->getGeneralCompMethod(0)->getMinComp(), 0.002f);
    // A text that is no number leaves the value entered before it in the model.
    typeInto(edit, QStringLiteral("none"));
    QCOMPARE(open.model()->getGeneralCompMethod(0)->getMinComp(), 0.002f);
}

// ---- morphs, tags, blocks, reporting, buttons --------------------------------------------

void tst_data_widget::morphsOff()
{
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    qv_model *model = open.model();
    typeInto(control<QLineEdit>(open.page, "lineEdit_morph_min_comp"), QStringLiteral("0.01"));
    // One field serves all fleets: the typed value is found in the third fleet as well.
    QCOMPARE(model->getFleet(2)->getMorphMinTailComp().toFloat(), 0.01f);
    control<QGroupBox>(open.page, "groupBox_comp_morph")->setChecked(false);
    QVERIFY(!model->getDoMorphComp());
    // Switching off leaves one morph, not none, which matches the box's lower limit of 1. Each
    // fleet's row then has 5 leading columns and one more.
    QCOMPARE(model->get_morph_composition()->getNumberBins(), 1);
    for (int f = 0; f < model->get_num_fleets(); ++f)
        QCOMPARE(model->getFleet(f)->getMorphObsLength(), 5 + 1);
    QCOMPARE(shown(open.page, "lineEdit_morph_min_comp"), QStringLiteral("0"));
    QVERIFY(!control<QSpinBox>(open.page, "spinBox_morph_num_stocks")->isEnabled());
}

void tst_data_widget::tagsOffAndOn()
{
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    qv_model *model = open.model();
    auto *tags = control<QGroupBox>(open.page, "groupBox_tag");
    tags->setChecked(false);
    QVERIFY(!model->get_do_tags());
    // Switching off clears the settings in the model and does not just hide them: the fixture had
    // 105 groups, a latency of 120 and 150 periods.
    QCOMPARE(model->get_num_tag_groups(), 0);
    QCOMPARE(model->get_tag_latency(), 0);
    QCOMPARE(model->get_tag_max_periods(), 0);
    tags->setChecked(true);
    QVERIFY(model->get_do_tags());
    // The old count is not brought back. The group starts again from 0 and takes a new one.
    QCOMPARE(shown(open.page, "spinBox_tag_num_groups"), QStringLiteral("0"));
    typeInto(control<QSpinBox>(open.page, "spinBox_tag_num_groups"), QStringLiteral("3"));
    QCOMPARE(model->get_num_tag_groups(), 3);
}

void tst_data_widget::blockPatterns()
{
    open_page open(QStringLiteral("rich"));
    QVERIFY(open.read);
    auto *pattern = control<QSpinBox>(open.page, "spinBox_block_pattern_num");
    typeInto(pattern, QStringLiteral("5"));
    // The model has two patterns, so 5 becomes 2. The box's own range goes up to 99, so it is the
    // page that corrects the number.
    QCOMPARE(pattern->value(), 2);
    QCOMPARE(shown(open.page, "spinBox_blocks_count"), QStringLiteral("1"));
    auto *view = open.page->findChild<QWidget *>(QStringLiteral("tab_blocks"))
                     ->findChild<tableview *>();
    // Pattern 2 in the box is index 1 in the model.
    QCOMPARE(view->model(), open.model()->getBlockPattern(1)->getBlockTable());
    // Back to 1 so that the box has the same number before and after the second model is read. A
    // spin box sends no signal when its value stays the same, so refresh() itself has to attach
    // the new table.
    pattern->setValue(1);
    // Another model read while pattern 1 is shown: its own pattern 1 shows.
    QTemporaryDir tmp;
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/beyond_ranges")), tmp.path()));
    QVERIFY(open.window.read(tmp.path()));
    open.page->refresh();
    QCOMPARE(shown(open.page, "spinBox_block_patterns_total"), QStringLiteral("105"));
    // The same view now has to show a table of the model just read and not keep the earlier one.
    QCOMPARE(view->model(), open.model()->getBlockPattern(0)->getBlockTable());
    typeInto(pattern, QStringLiteral("3"));
    QCOMPARE(shown(open.page, "spinBox_blocks_count"), QStringLiteral("101"));
}

void tst_data_widget::switchingKeepsOneSelectionModel_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("box");
    // Each number differs from the one before it, starting from the 1 the box opens with, so every
    // entry is a real switch to another table.
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("block patterns") << "rich" << "spinBox_block_pattern_num"
                                    << QList<int>{2, 1, 2, 1, 2};
    QTest::newRow("generalized methods") << "beyond_ranges" << "spinBox_gen_comp"
                                         << QList<int>{2, 3, 1, 2, 1};
}

// Each view keeps the selection model of the table it shows, and none of
// the tables shown before.
void tst_data_widget::switchingKeepsOneSelectionModel()
{
    QFETCH(QString, fixture);
    QFETCH(QString, box);
    QFETCH(QList<int>, values);
    open_page open(fixture);
    QVERIFY(open.read);
    auto *spin = control<QSpinBox>(open.page, qPrintable(box));
    QVERIFY(spin);
    for (int value : values) {
        spin->setValue(value);
        // The number must be accepted as it is. A corrected one could mean that no switch took
        // place.
        QCOMPARE(spin->value(), value);
    }
    open.page->refresh();
    // When a view gets a new table Qt gives it a new selection model and leaves the old one alive.
    // Unless the old one is deleted, each switch adds another.
    const QStringList spare = qvtest::spareSelectionModels(open.page);
    QVERIFY2(spare.isEmpty(), qPrintable(spare.join(QLatin1Char('\n'))));
    // A view without a table is skipped. For the others the selection has to belong to the table
    // on show, or selecting a cell would refer to another table.
    for (tableview *view : open.page->findChildren<tableview *>())
        if (view->model() != nullptr)
            QCOMPARE(view->selectionModel()->model(), view->model());
}

void tst_data_widget::sdReportingViewsStayOnTheirTab()
{
    open_page open(QStringLiteral("rich"));
    QVERIFY(open.read);
    // Repeated because a refresh that created or moved views would show up as a growing number of
    // them.
    for (int i = 0; i < 3; ++i)
        open.page->refresh();
    QWidget *report = open.page->findChild<QWidget *>(QStringLiteral("tab_add_report"));
    const QList<tableview *> views = report->findChildren<tableview *>();
    QCOMPARE(views.count(), 2);
    // The setup table is found first and the bins table second.
    QCOMPARE(views.at(0)->model(), open.model()->getAddSdReporting()->getSetupModel());
    QCOMPARE(views.at(1)->model(), open.model()->getAddSdReporting()->getBinsModel());
    const struct {
        const char *tab;
        int views;
    } others[] = {{"tab_length", 1}, {"tab_age", 1}, {"tab_morph", 0}};
    // Counts the views on neighbouring tabs: a reporting view that ended up on one of them would
    // raise its number.
    for (const auto &other : others)
        QCOMPARE(open.page->findChild<QWidget *>(QLatin1String(other.tab))
                     ->findChildren<tableview *>().count(), other.views);
}

void tst_data_widget::observationButtons_data()
{
    // The signal is written with the leading 2 that the SIGNAL() macro puts before a signature, as
    // QSignalSpy expects it. The signals are data here, so the macro cannot be used on them.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("signal");
    QTest::newRow("length") << "pushButton_length_obs" << "2showLengthObs()";
    QTest::newRow("age") << "pushButton_age_obs" << "2showAgeObs()";
    QTest::newRow("size at age") << "pushButton_saa_obs" << "2showSAAObs()";
    QTest::newRow("morph") << "pushButton_morph_obs" << "2showMorphObs()";
    QTest::newRow("recapture") << "pushButton_tag_rec_obs" << "2showRecapObs()";
    QTest::newRow("general") << "pushButton_gen_obs" << "2showGenObs(int)";
}

void tst_data_widget::observationButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, signal);
    open_page open(QStringLiteral("beyond_ranges"));
    QVERIFY(open.read);
    // Set for every row, but only the generalized method's signal carries the number.
    control<QSpinBox>(open.page, "spinBox_gen_comp")->setValue(3);
    // The spy must be connected before the click. The temporary byte array lasts until the end of
    // this statement, long enough for the constructor that reads it.
    QSignalSpy spy(open.page, signal.toLatin1().constData());
    QPushButton *push = open.page->findChild<QPushButton *>(button);
    QVERIFY(push);
    push->click();
    // Exactly one signal: a button connected twice would give 2.
    QCOMPARE(spy.count(), 1);
    // The argument is the method's number as the box shows it, counted from 1, and not its index
    // in the model.
    if (button == QLatin1String("pushButton_gen_obs"))
        QCOMPARE(spy.at(0).at(0).toInt(), 3);
}

// Creates the application object the widgets need and runs the private slots. The class is
// declared in this source file, so the generated moc code has to be included after it.
QTEST_MAIN(tst_data_widget)
#include "tst_data_widget.moc"
