// The Populations page: showing a model never changes it (also with stored
// values outside the controls' ranges), every edit reaches the model and
// only the value edited, and the options that reshape tables and views.

#include "population_widget.h"

#include "growth_pattern.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_fecundity.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "qvobservation.h"
#include "spawn_recruit.h"
#include "tableview.h"
#include "test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using page_edit = std::function<void(population_widget &)>;
using model_read = std::function<QVariant(qv_model &)>;
using rows_read = std::function<QStringList(qv_model &)>;
using table_of = std::function<tablemodel *(qv_model &)>;
// These declarations let QTest::addColumn, the << operator and QFETCH carry the function types
// inside a QVariant. The macro has to stand in the global namespace, so it comes before the
// anonymous one. The four aliases have four different signatures; two with the same signature
// would be one type and declare it twice.
Q_DECLARE_METATYPE(page_edit)
Q_DECLARE_METATYPE(table_of)
Q_DECLARE_METATYPE(model_read)
Q_DECLARE_METATYPE(rows_read)

namespace {

// Looks the control up by object name and by type together, at any depth below the page, so a
// renamed control and one changed to another widget class both count as absent. qFatal ends the
// program with the name, where a null pointer would crash the calling helper without saying which
// control was meant.
template <class T>
T *control(QWidget &page, const char *name)
{
    T *widget = page.findChild<T *>(QLatin1String(name));
    if (widget == nullptr)
        qFatal("the page has no %s", name);
    return widget;
}

// Finds a view by the table it shows at this moment, not by its name. A view moves to another
// table when the page switches pattern, so a pointer taken earlier stays with the view, while a
// new call with the old table may give null. Callers that go on to use the view after a switch
// keep the pointer.
tableview *viewOf(QWidget &page, const QAbstractItemModel *table)
{
    for (tableview *view : page.findChildren<tableview *>())
        if (view->model() == table)
            return view;
    return nullptr;
}

// The user's actions on the page's controls.
void spin(QWidget &page, const char *name, int value)
{
    // The box limits the value to its range and signals only when its value changes. A row that
    // sets the number already shown would therefore send nothing to the model and prove nothing.
    control<QSpinBox>(page, name)->setValue(value);
}

void real(QWidget &page, const char *name, double value)
{
    // Limits as the integer box does, and also rounds to the box's decimals. Asking for 1000 in
    // the Amin box therefore stores 999, which the "Amin limited" row relies on.
    control<QDoubleSpinBox>(page, name)->setValue(value);
}

void choose(QWidget &page, const char *name, int index)
{
    // The index counts from 0, while several options are stored one higher: index 2 of the growth
    // model is stored as 3. Others, such as the CV pattern, are stored as the index itself, so
    // look at the expected value of a row before copying its pattern.
    control<QComboBox>(page, name)->setCurrentIndex(index);
}

void type(QWidget &page, const char *name, const QString &text)
{
    // setText changes the text without emitting editingFinished, which Qt sends only on Return or
    // when the focus leaves. It is emitted by hand here so that the page takes the text as a
    // finished entry. This path also goes past any validator, so texts such as "abc" arrive at the
    // page's own parsing.
    QLineEdit *edit = control<QLineEdit>(page, name);
    edit->setText(text);
    emit edit->editingFinished();
}

void tick(QWidget &page, const char *name, bool on)
{
    // setChecked emits toggled but not clicked, and only when the state really changes. A page
    // handler connected to clicked would not run through this helper.
    control<QCheckBox>(page, name)->setChecked(on);
}

void checkGroup(QWidget &page, const char *name, bool on)
{
    control<QGroupBox>(page, name)->setChecked(on);
}

void click(QWidget &page, const char *name)
{
    // click() goes the way of a real press and emits clicked as well as toggled, without the page
    // having to be on screen. It does nothing on a disabled button, and a radio button that is
    // already on stays on.
    control<QRadioButton>(page, name)->click();
}

QVariant f(float value)
{
    // Widens the model's float so that both sides of the comparison hold a double. Numbers such as
    // 2.5 or 0.125 are exact in either type and can be expected as plain literals; 0.3 is not, so
    // the rows that need it expect double(0.3f).
    return QVariant(double(value));
}

// Writes the cells one by one, as the user edits them in a view.
void editRow(tablemodel *table, int row, const QString &cells)
{
    // The cells are separated in the text and written from column 0 on. Since each is a separate
    // setData, a listener on the table also meets the row while it is only partly filled, as it
    // would with a real user.
    const QStringList values = qvtest::texts(cells);
    for (int column = 0; column < values.size(); ++column)
        table->setData(table->index(row, column), values.at(column));
}

population *popOf(qv_model &m)
{
    return m.getPopulation();
}

// Each row of a table as one text.
QStringList rowsOf(const tablemodel *table)
{
    // Copies the cells out as text, so a list taken before an edit stays as it was and can be
    // compared with the table afterwards. An empty cell still leaves its separator, so rows of
    // blanks with different numbers of cells do not compare equal.
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->getRowData(row).join(QLatin1Char(' '));
    return rows;
}

// A fixture model opened as the editor opens it, with the page on it.
struct opened_page
{
    // Works on a copy in a temporary directory, so a save in a test cannot alter the fixture. The
    // page is built after the read and has to show a model that is already filled;
    // savedWithPageDuringRead covers the opposite order. A failed copy skips the read and leaves
    // ok false, which callers check before anything else.
    explicit opened_page(const QString &name)
    {
        dir = tmp.path() + QStringLiteral("/model");
        ok = qvtest::copyDir(qvtest::fixture(QStringLiteral("models/") + name), dir)
            && window.read(dir);
        page = std::make_unique<population_widget>(window.model, &window);
    }

    qv_model &model() { return *window.model; }
    population *pop() { return window.model->getPopulation(); }

    // The order of the members matters, because they are destroyed from the last to the first: the
    // page goes while its window and model still exist, then the window, and the temporary
    // directory last. With page above window, the page would outlive the model it points to.
    QTemporaryDir tmp;
    QString dir;
    bool ok = false;
    qvtest::open_model window;
    std::unique_ptr<population_widget> page;
};

// Saved with the page in place while the model is read, as in the main
// window, then shown twice in between other views of it.
QMap<QString, QByteArray> savedWithPageDuringRead(const QString &source, bool *ok)
{
    // Returns the saved files as a map from name to contents. The success flags are joined with
    // &&, so a failed copy skips the read and a failed read skips the save, while the page calls
    // in between still run. The caller must look at *ok before trusting the map.
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/model");
    bool done = qvtest::copyDir(source, dir);
    qvtest::open_model window;
    // The page exists before the model has any content, so it receives whatever the model signals
    // while it is being filled. A handler that wrote a half-loaded control value back would show
    // up as a difference in the saved files.
    population_widget page(window.model, &window);
    done = done && window.read(dir);
    page.refresh();
    // The argument is a pattern number counted from 1, so the number of patterns names the last
    // one. The refresh that follows therefore starts from a page that is away from its first
    // pattern whenever the model has more than one.
    page.changeGrowthPattern(window.model->getPopulation()->Grow()->getNumGrowthPatterns());
    page.refresh();
    done = done && window.save();
    *ok = done;
    // The files are read into the map while the temporary directory still exists; it is removed as
    // soon as the function returns.
    return qvtest::dirContents(dir);
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each test from the slot of the
// same name with _data added, one call per row. The tests share no members: each opens its own
// copy of a fixture, so a row can be run alone and an edit in one cannot reach the next.
class tst_population_widget : public QObject
{
    Q_OBJECT

private slots:
    void buildingConnectsEverything();

    void refreshKeepsModel_data();
    void refreshKeepsModel();
    void outOfRangeShownAtNearest();
    void storedValuesShown_data();
    void storedValuesShown();

    void editReachesModel_data();
    void editReachesModel();
    void editChangesOnlyItsLine_data();
    void editChangesOnlyItsLine();

    void typedCountsKeepTheirRows_data();
    void typedCountsKeepTheirRows();
    void countsBeyondTheFormShown_data();
    void countsBeyondTheFormShown();

    void subMorphs();
    void patternCountLowered();
    void switchingKeepsOneSelectionModel_data();
    void switchingKeepsOneSelectionModel();
    void spawnRecruitRows();
    void fishingMethodFrames_data();
    void fishingMethodFrames();
    void naturalMortalityViews();
    void weightLengthTimeVaryingView();
    void seasonalBlocks();
    void movementTitles();
    void movementRefreshShowsStoredTable();
};

void tst_population_widget::buildingConnectsEverything()
{
    message_recorder messages;
    // Has to be created before the page. The page makes its connections while it is being built,
    // and a watch started afterwards would miss the warnings of those that fail.
    qvtest::connect_watch watch;
    opened_page opened(QStringLiteral("rich"));
    QVERIFY(opened.ok);
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    // The total number of table views on the page, across its tabs. It has to be adjusted whenever
    // a table view is added or removed.
    QCOMPARE(opened.page->findChildren<tableview *>().size(), 25);
    QCOMPARE(control<QTabWidget>(*opened.page, "tabWidget")->currentIndex(), 0);

    // Attached to another model, the seasonal boxes drive its population only.
    qv_model other(&opened.window);
    // Attaching must also drop the connections to the first model. A leftover one would show
    // below, because the tick would then set the flag in both populations.
    opened.page->set_model(&other);
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    tick(*opened.page, "checkBox_seas_L1", true);
    QVERIFY(other.getPopulation()->getL1());
    QVERIFY(!opened.pop()->getL1());
    // The flag and the rows of the seasonal table are separate effects of one tick, so both are
    // checked on the population that must stay untouched.
    QCOMPARE(opened.pop()->getSeasonalParams()->rowCount(), 0);
}

void tst_population_widget::refreshKeepsModel_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("small") << QStringLiteral("small");
    QTest::newRow("rich") << QStringLiteral("rich");
    QTest::newRow("counts beyond the count boxes") << QStringLiteral("many_rows");
    QTest::newRow("values outside the controls") << QStringLiteral("out_of_range");
}

// Saves the same source three times: without a page, with a page built on the loaded model, and
// with a page that was there during the read. The results must be identical. Comparing one save
// with another, rather than with the fixture, leaves out whatever the writer itself lays out
// differently.
void tst_population_widget::refreshKeepsModel()
{
    QFETCH(QString, name);
    const QString source = qvtest::fixture(QStringLiteral("models/") + name);
    message_recorder messages;
    bool plainOk = false, shownOk = false, duringOk = false;
    const auto plain = qvtest::savedAfter(source, nullptr, &plainOk);
    QVERIFY(plainOk);
    // Checked before a page exists, so a message caused by the fixture alone is reported here and
    // not blamed on the page. The count is checked again at the end and covers all three runs.
    QVERIFY2(messages.count() == 0, qPrintable(messages.texts().join(QLatin1Char('\n'))));

    const auto shown = qvtest::savedAfter(source, [](qvtest::open_model &window) {
        // The page is local to the callback and is gone when it returns. What is compared later is
        // therefore what it left in the model, not what its controls held.
        population_widget page(window.model, &window);
        // Another pattern, tab and count shown before the next refresh.
        page.changeGrowthPattern(2);
        control<QTabWidget>(page, "tabWidget")->setCurrentIndex(4);
        QSpinBox *defs = control<QSpinBox>(page, "spinBox_num_move_defs");
        // Blocks the box's signals, so its number moves away from the stored count without the
        // model hearing of it. The refresh must take the number from the model again and not pass
        // the stale one on.
        const QSignalBlocker block(defs);
        defs->setValue(defs->value() + 1);
        page.refresh();
        // The second refresh starts from controls that already show the model. It would catch a
        // refresh that is harmless only the first time, for example one that adds rows on each
        // call.
        page.refresh();
    }, &shownOk);
    QVERIFY(shownOk);
    QCOMPARE(qvtest::setDifference(plain, shown), QString());

    const auto during = savedWithPageDuringRead(source, &duringOk);
    QVERIFY(duringOk);
    QCOMPARE(qvtest::setDifference(plain, during), QString());
    QCOMPARE(messages.count(), 0);
}

void tst_population_widget::outOfRangeShownAtNearest()
{
    message_recorder messages;
    opened_page opened(QStringLiteral("out_of_range"));
    QVERIFY(opened.ok);
    population_widget &page = *opened.page;
    // A count shows as stored, beyond the form's 99.
    QCOMPARE(control<QSpinBox>(page, "spinBox_growth_num_patterns")->value(), 100);
    // The pattern chooser's upper limit follows the stored count, so pattern 100 can still be
    // reached from the page.
    QCOMPARE(control<QSpinBox>(page, "spinBox_growth_pattern")->maximum(), 100);
    // The stored function is 8. Functions are stored as index + 1, so it would need index 7; the
    // box shows 6, its nearest entry, and the model must still hold 8 below.
    QCOMPARE(control<QComboBox>(page, "comboBox_recr_spec")->currentIndex(), 6);
    QCOMPARE(control<QComboBox>(page, "comboBox_growth_model")->currentIndex(), -1);
    // The stored method is 4, while the three methods are 1 to 3 at indexes 0 to 2. No entry is
    // selected, and since each frame belongs to one particular method, both stay hidden.
    QCOMPARE(control<QComboBox>(page, "comboBox_fishingMort_method")->currentIndex(), -1);
    QVERIFY(control<QFrame>(page, "frame_fishingMort_2")->isHidden());
    QVERIFY(control<QFrame>(page, "frame_fishingMort_3")->isHidden());
    // The option is stored as -1, not 1. The group has to treat a nonzero value of either sign as
    // on, and the sign picks the direction: -1 is MtF, 1 is FtM.
    QVERIFY(control<QGroupBox>(page, "groupBox_hermaphroditism")->isChecked());
    QVERIFY(control<QRadioButton>(page, "radioButton_herm_MtF")->isChecked());
    // Negative phases lie within the boxes: shown as stored.
    QCOMPARE(control<QSpinBox>(page, "spinBox_sr_recr_dev_phase")->value(), -3);
    QCOMPARE(control<QSpinBox>(page, "spinBox_recr_dev_early_phase")->value(), -4);
    // The year stored is -2600, below the box's lower limit, so the box shows -2500. This is the
    // clearest case of a limited display: if it were written back, the check for -2600 below would
    // fail.
    QCOMPARE(control<QSpinBox>(page, "spinBox_fishingMort_bpark_year")->value(), -2500);
    QVERIFY(control<QCheckBox>(page, "checkBox_recr_interaction")->isHidden());
    // The stored area choice is 3, and choosing by area stores 2. A value that fits neither button
    // leaves both off, because switching one on would claim a choice the model does not hold.
    QVERIFY(!control<QRadioButton>(page, "radioButton_global")->isChecked());
    QVERIFY(!control<QRadioButton>(page, "radioButton_area")->isChecked());

    // ... and stay stored as read.
    const population *pop = opened.pop();
    QCOMPARE(pop->Grow()->getNumGrowthPatterns(), 100);
    QCOMPARE(pop->SR()->sr_function, 8);
    QCOMPARE(pop->SR()->recdev_phase, -3);
    QCOMPARE(pop->SR()->rec_dist_method, 0);
    QCOMPARE(pop->SR()->rec_dist_area, 3);
    QCOMPARE(pop->SR()->getNumAssignments(), 101);
    QCOMPARE(pop->M()->getMethod(), 4);
    QCOMPARE(pop->M()->getBallparkYear(), -2600);
    QCOMPARE(pop->Fec()->getHermaphOption(), -1);
    QCOMPARE(pop->Fec()->getHermaphMales(), 2);
    QCOMPARE(pop->Grow()->getTimeVaryRead(), 2);
    QCOMPARE(pop->Grow()->lorenzen_ref_age, 150);
    QCOMPARE(messages.count(), 0);
}

void tst_population_widget::storedValuesShown_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("value");
    QTest::newRow("early start relative to the main start")
        << "rich" << "spinBox_recr_dev_early_start" << -4;
    QTest::newRow("early phase") << "rich" << "spinBox_recr_dev_early_phase" << 5;
    QTest::newRow("main deviations fixed") << "small" << "spinBox_sr_recr_dev_phase" << -3;
}

// A refresh shows the stored value, and leaves it stored.
void tst_population_widget::storedValuesShown()
{
    QFETCH(QString, fixture);
    QFETCH(QString, box);
    QFETCH(int, value);
    message_recorder messages;
    opened_page opened(fixture);
    QVERIFY(opened.ok);
    const spawn_recruit *sr = opened.pop()->SR();
    // Taken after the page was built and before the refresh, so the comparison is about the
    // refresh alone. All three fields are compared in each row, whichever box the row names, which
    // also catches one field being written into another.
    const QVector<int> before{sr->recdev_early_start, sr->recdev_early_phase, sr->recdev_phase};
    opened.page->refresh();
    QCOMPARE(opened.page->findChild<QSpinBox *>(box)->value(), value);
    QCOMPARE(QVector<int>({sr->recdev_early_start, sr->recdev_early_phase, sr->recdev_phase}),
             before);
    QCOMPARE(messages.count(), 0);
}

void tst_population_widget::editReachesModel_data()
{
    QTest::addColumn<page_edit>("edit");
    QTest::addColumn<model_read>("read");
    QTest::addColumn<QVariant>("expected");

    // These small functions find the part of the population at the moment of reading, from the
    // model passed in, because no model exists yet while the rows are built. The readers capture
    // them by value: the rows run after this function has returned, when a reference to a local
    // would be dangling.
    auto growth = [](qv_model &m) { return popOf(m)->Grow(); };
    auto sr = [](qv_model &m) { return popOf(m)->SR(); };
    auto fec = [](qv_model &m) { return popOf(m)->Fec(); };
    auto mort = [](qv_model &m) { return popOf(m)->M(); };
    // The parameter types turn each lambda into the exact std::function type of its column. A
    // lambda streamed in directly would have a type of its own and not match the column.
    auto row = [](const char *name, page_edit edit, model_read read, const QVariant &expected) {
        QTest::newRow(name) << edit << read << expected;
    };

    // Growth
    row("growth patterns", [](population_widget &p) { spin(p, "spinBox_growth_num_patterns", 3); },
        [=](qv_model &m) { return growth(m)->getNumGrowthPatterns(); }, 3);
    // A change of the number of platoons also fills in default shares. For three they are 0.15,
    // 0.7 and 0.15, which add up to 1.
    row("platoons", [](population_widget &p) { spin(p, "spinBox_growth_num_submorphs", 3); },
        [=](qv_model &m) { return growth(m)->getMorphDistRow().join(QLatin1Char(' ')); },
        QStringLiteral("0.15 0.7 0.15"));
    // The platoons are set first because with a single one the ratio box is hidden; subMorphs
    // checks that side.
    row("platoon ratio", [](population_widget &p) {
            spin(p, "spinBox_growth_num_submorphs", 3);
            real(p, "doubleSpinBox_growth_morph_ratio", 0.5);
        }, [=](qv_model &m) { return f(growth(m)->getMorphStdevRatio()); }, 0.5);
    row("growth model", [](population_widget &p) { choose(p, "comboBox_growth_model", 2); },
        [=](qv_model &m) { return growth(m)->getGrowthModel(); }, 3);
    row("Amin", [](population_widget &p) { real(p, "doubleSpinBox_growth_age_Amin", 2.5); },
        [=](qv_model &m) { return f(growth(m)->getAmin()); }, 2.5);
    row("Amin limited", [](population_widget &p) { real(p, "doubleSpinBox_growth_age_Amin", 1000); },
        [=](qv_model &m) { return f(growth(m)->getAmin()); }, 999.0);
    row("Amax", [](population_widget &p) { real(p, "doubleSpinBox_growth_age_Amax", 30); },
        [=](qv_model &m) { return f(growth(m)->getAmax()); }, 30.0);
    row("exponential decay", [](population_widget &p) { real(p, "doubleSpinBox_exp_decay", -999); },
        [=](qv_model &m) { return f(growth(m)->getExpDecay()); }, -999.0);
    row("first age for K", [](population_widget &p) {
            choose(p, "comboBox_growth_model", 2);
            real(p, "doubleSpinBox_growth_age_spec_min", 3);
        }, [=](qv_model &m) { return f(growth(m)->k_age_min); }, 3.0);
    row("last age for K", [](population_widget &p) {
            choose(p, "comboBox_growth_model", 2);
            real(p, "doubleSpinBox_growth_age_spec_max", 9.5);
        }, [=](qv_model &m) { return f(growth(m)->k_age_max); }, 9.5);
    row("sd added", [](population_widget &p) { real(p, "doubleSpinBox_growth_sd_add", 0.25); },
        [=](qv_model &m) { return f(growth(m)->getSDadd()); }, 0.25);
    row("CV pattern", [](population_widget &p) { choose(p, "comboBox_growth_cv_pattern", 4); },
        [=](qv_model &m) { return growth(m)->getCVmethod(); }, 4);
    // Index 2 is stored as 3: the choice has no entry for one of the numbers in between, or below,
    // so the index cannot be written to the model as it is.
    row("time-varying method", [](population_widget &p) { choose(p, "comboBox_growth_time_vary", 2); },
        [=](qv_model &m) { return growth(m)->getTimeVaryMethod(); }, 3);
    row("time-varying lines generated",
        [](population_widget &p) { tick(p, "checkBox_growth_time_vary_read", false); },
        [=](qv_model &m) { return growth(m)->getTimeVaryRead(); }, 0);

    // Maturity and fecundity
    row("maturity option", [](population_widget &p) { choose(p, "comboBox_maturity_option", 0); },
        [=](qv_model &m) { return growth(m)->getMaturityOpt(); }, 1);
    row("first mature age", [](population_widget &p) { type(p, "lineEdit_maturity_first_age", "2.5"); },
        [=](qv_model &m) { return f(growth(m)->getFirstMatureAge()); }, 2.5);
    row("first mature age no number",
        [](population_widget &p) { type(p, "lineEdit_maturity_first_age", "abc"); },
        [=](qv_model &m) { return f(growth(m)->getFirstMatureAge()); }, 1.0);
    // Numbers the files cannot hold leave the stored value alone.
    row("first mature age nan", [](population_widget &p) { type(p, "lineEdit_maturity_first_age", "nan"); },
        [=](qv_model &m) { return f(growth(m)->getFirstMatureAge()); }, 1.0);
    // 1e39 is a valid double but lies above the largest float, about 3.4e38, and would become
    // infinite in the model's float. A check on the parsed double alone would let it through, so
    // the stored 1.0 has to survive this row.
    row("first mature age beyond a float",
        [](population_widget &p) { type(p, "lineEdit_maturity_first_age", "1e39"); },
        [=](qv_model &m) { return f(growth(m)->getFirstMatureAge()); }, 1.0);
    row("fecundity option", [](population_widget &p) { choose(p, "comboBox_fecund_option", 4); },
        [=](qv_model &m) { return fec(m)->getFecundityOption(); }, 5);
    row("offset method", [](population_widget &p) { choose(p, "comboBox_fecund_gend_offset", 2); },
        [=](qv_model &m) { return growth(m)->getParamOffsetApproach(); }, 3);
    row("hermaphroditism on", [](population_widget &p) { checkGroup(p, "groupBox_hermaphroditism", true); },
        [=](qv_model &m) { return fec(m)->getHermaphOption(); }, -1);
    // Switching the group on gives -1, the MtF direction, by itself. The click on the other button
    // is then a real change and must replace it with 1.
    row("hermaphroditism switched", [](population_widget &p) {
            checkGroup(p, "groupBox_hermaphroditism", true);
            click(p, "radioButton_herm_FtM");
        }, [=](qv_model &m) { return fec(m)->getHermaphOption(); }, 1);
    row("hermaphroditism switched back", [](population_widget &p) {
            checkGroup(p, "groupBox_hermaphroditism", true);
            click(p, "radioButton_herm_FtM");
            click(p, "radioButton_herm_MtF");
        }, [=](qv_model &m) { return fec(m)->getHermaphOption(); }, -1);
    // Switched on first so that switching off is a change whatever the fixture holds; unchecking a
    // group that is already off would send no signal.
    row("hermaphroditism off", [](population_widget &p) {
            checkGroup(p, "groupBox_hermaphroditism", true);
            checkGroup(p, "groupBox_hermaphroditism", false);
        }, [=](qv_model &m) { return fec(m)->getHermaphOption(); }, 0);
    row("hermaphroditism season", [](population_widget &p) { spin(p, "spinBox_fecund_hermaph_season", -1); },
        [=](qv_model &m) { return fec(m)->getHermaphSeason(); }, -1);
    row("males in spawning biomass", [](population_widget &p) { spin(p, "spinBox_fecund_hermaph_male", 1); },
        [=](qv_model &m) { return fec(m)->getHermaphMales(); }, 1);

    // Natural mortality and seasonal effects
    row("breakpoints", [](population_widget &p) {
            choose(p, "comboBox_mort_option", 1);
            spin(p, "spinBox_mort_num_breakpoints", 3);
        }, [=](qv_model &m) { return growth(m)->getPattern(0)->natmort_params->rowCount(); }, 6);
    row("Lorenzen reference age", [](population_widget &p) {
            choose(p, "comboBox_mort_option", 2);
            spin(p, "spinBox_mort_lorenz_int", 7);
        }, [=](qv_model &m) { return growth(m)->lorenzen_ref_age; }, 7);
    row("age-specific mortality", [](population_widget &p) { choose(p, "comboBox_mort_option", 4); },
        [=](qv_model &m) { return growth(m)->getNatMortType(); }, 4);
    // The tick adds a block to the seasonal table. Reading the header of row 0 shows both that the
    // row exists and that it was named after the right effect.
    row("seasonal maturity", [](population_widget &p) { tick(p, "checkBox_seas_maturity1", true); },
        [](qv_model &m) { return popOf(m)->getSeasonalParams()->getRowHeader(0); },
        QStringLiteral("Seas1 Maturity1"));

    // Recruitment
    row("recruitment by area", [](population_widget &p) { click(p, "radioButton_area"); },
        [=](qv_model &m) { return sr(m)->rec_dist_area; }, 2);
    row("distribution method", [](population_widget &p) { spin(p, "spinBox_recr_dist_params", 1); },
        [=](qv_model &m) { return sr(m)->rec_dist_method; }, 1);
    row("interaction", [](population_widget &p) {
            spin(p, "spinBox_recr_dist_params", 1);
            tick(p, "checkBox_recr_interaction", true);
        }, [=](qv_model &m) { return sr(m)->getDoInteraction(); }, true);
    row("settlement assignments", [](population_widget &p) { spin(p, "spinBox_recr_num_assigns", 3); },
        [=](qv_model &m) { return sr(m)->getNumAssignments(); }, 3);
    row("spawner-recruitment function", [](population_widget &p) { choose(p, "comboBox_recr_spec", 4); },
        [=](qv_model &m) { return sr(m)->sr_function; }, 5);
    row("do recruitment deviations", [](population_widget &p) { spin(p, "spinBox_sr_do_recr_dev", 2); },
        [=](qv_model &m) { return sr(m)->do_recdev; }, 2);
    row("main deviations begin", [](population_widget &p) { spin(p, "spinBox_sr_recr_dev_begin_yr", 1970); },
        [=](qv_model &m) { return sr(m)->recdev_start_yr; }, 1970);
    row("main deviations end", [](population_widget &p) { spin(p, "spinBox_sr_recr_dev_end_yr", 2005); },
        [=](qv_model &m) { return sr(m)->recdev_end_yr; }, 2005);
    row("main deviations phase", [](population_widget &p) { spin(p, "spinBox_sr_recr_dev_phase", 2); },
        [=](qv_model &m) { return sr(m)->recdev_phase; }, 2);
    // A negative phase fixes the parameters.
    row("main deviations fixed", [](population_widget &p) { spin(p, "spinBox_sr_recr_dev_phase", -2); },
        [=](qv_model &m) { return sr(m)->recdev_phase; }, -2);
    row("advanced options", [](population_widget &p) { checkGroup(p, "groupBox_recr_dev_adv_opt", true); },
        [=](qv_model &m) { return sr(m)->advanced_opts; }, true);
    row("early start", [](population_widget &p) { spin(p, "spinBox_recr_dev_early_start", 5); },
        [=](qv_model &m) { return sr(m)->recdev_early_start; }, 5);
    // The field takes a calendar year or an offset from the main start, and the number is stored
    // exactly as entered. -10 must stay -10 and must not be turned into a year or raised to 0.
    row("early start relative to the main start",
        [](population_widget &p) { spin(p, "spinBox_recr_dev_early_start", -10); },
        [=](qv_model &m) { return sr(m)->recdev_early_start; }, -10);
    row("early start year", [](population_widget &p) { spin(p, "spinBox_recr_dev_early_start", 1950); },
        [=](qv_model &m) { return sr(m)->recdev_early_start; }, 1950);
    row("early phase", [](population_widget &p) { spin(p, "spinBox_recr_dev_early_phase", 3); },
        [=](qv_model &m) { return sr(m)->recdev_early_phase; }, 3);
    row("early phase fixed", [](population_widget &p) { spin(p, "spinBox_recr_dev_early_phase", -99); },
        [=](qv_model &m) { return sr(m)->recdev_early_phase; }, -99);
    row("forecast phase", [](population_widget &p) { spin(p, "spinBox_recr_dev_fcast_phase", 6); },
        [=](qv_model &m) { return sr(m)->fcast_recr_phase; }, 6);
    row("forecast phase fixed", [](population_widget &p) { spin(p, "spinBox_recr_dev_fcast_phase", -1); },
        [=](qv_model &m) { return sr(m)->fcast_recr_phase; }, -1);
    row("forecast lambda", [](population_widget &p) { type(p, "lineEdit_recr_dev_fcast_lambda", "0.5"); },
        [=](qv_model &m) { return f(sr(m)->fcast_recr_lambda); }, 0.5);
    row("last year without bias adjustment",
        [](population_widget &p) { spin(p, "spinBox_recr_dev_last_nobias", 1965); },
        [=](qv_model &m) { return sr(m)->nobias_last_early_yr; }, 1965);
    row("first year of full bias adjustment",
        [](population_widget &p) { spin(p, "spinBox_recr_dev_first_bias", 1975); },
        [=](qv_model &m) { return sr(m)->fullbias_first_yr; }, 1975);
    row("last year of full bias adjustment",
        [](population_widget &p) { spin(p, "spinBox_recr_dev_last_bias", 2000); },
        [=](qv_model &m) { return sr(m)->fullbias_last_yr; }, 2000);
    row("first recent year without bias adjustment",
        [](population_widget &p) { spin(p, "spinBox_recr_dev_first_nobias", 2004); },
        [=](qv_model &m) { return sr(m)->nobias_first_recent_yr; }, 2004);
    row("maximum bias adjustment", [](population_widget &p) { type(p, "lineEdit_recr_dev_max_bias", "0.75"); },
        [=](qv_model &m) { return f(sr(m)->max_bias_adj); }, 0.75);
    row("minimum deviation", [](population_widget &p) { type(p, "lineEdit_recr_dev_min_dev", "-3"); },
        [=](qv_model &m) { return sr(m)->recdev_min; }, -3);
    row("maximum deviation", [](population_widget &p) { type(p, "lineEdit_recr_dev_max_dev", "4"); },
        [=](qv_model &m) { return sr(m)->recdev_max; }, 4);
    // The text is no number, so the stored maximum, 5 in this model, has to stay. Taking the
    // failed conversion's 0 would change it silently.
    row("maximum deviation no number", [](population_widget &p) { type(p, "lineEdit_recr_dev_max_dev", "x"); },
        [=](qv_model &m) { return sr(m)->recdev_max; }, 5);
    // The count and the table's rows are kept separately in the model and must change together, so
    // both are read. They are packed into one list to fit the single expected value; the explicit
    // QVariant makes that list one value.
    row("recruitment cycles", [](population_widget &p) { spin(p, "spinBox_recr_dev_cycles", 2); },
        [=](qv_model &m) { return QVariant(QVariantList{sr(m)->rec_cycles, sr(m)->cycle_params->rowCount()}); },
        QVariantList{2, 2});
    row("explicit deviations", [](population_widget &p) { spin(p, "spinBox_num_recr_devs", 4); },
        [=](qv_model &m) { return QVariant(QVariantList{sr(m)->num_rec_devs, sr(m)->rec_devs->getNumObs()}); },
        QVariantList{4, 4});

    // Movement and fishing mortality
    row("movement definitions", [](population_widget &p) { spin(p, "spinBox_num_move_defs", 2); },
        [](qv_model &m) {
            const qv_movement *move = popOf(m)->Move();
            return QVariant(QVariantList{move->move_defs->rowCount(), move->move_params->rowCount()});
        }, QVariantList{2, 4});
    row("first age that moves", [](population_widget &p) { type(p, "lineEdit_move_age", "1.5"); },
        [](qv_model &m) { return f(popOf(m)->Move()->getFirstAge()); }, 1.5);
    row("F method", [](population_widget &p) { choose(p, "comboBox_fishingMort_method", 1); },
        [=](qv_model &m) { return mort(m)->getMethod(); }, 2);
    row("ballpark", [](population_widget &p) { type(p, "lineEdit_fishingMort_bpark", "0.25"); },
        [=](qv_model &m) { return f(mort(m)->getBallpark()); }, 0.25);
    // The stored ballpark is the float nearest to 0.3, which as a double is about 0.30000001. It
    // is compared with double(0.3f), since the literal 0.3 would differ.
    row("ballpark no number", [](population_widget &p) { type(p, "lineEdit_fishingMort_bpark", "abc"); },
        [=](qv_model &m) { return f(mort(m)->getBallpark()); }, double(0.3f));
    // Qt's conversion of text to a number accepts "inf" and reports success, so a check of the
    // success flag is not enough to reject it. The stored value must remain.
    row("ballpark inf", [](population_widget &p) { type(p, "lineEdit_fishingMort_bpark", "inf"); },
        [=](qv_model &m) { return f(mort(m)->getBallpark()); }, double(0.3f));
    row("ballpark year", [](population_widget &p) { spin(p, "spinBox_fishingMort_bpark_year", 1990); },
        [=](qv_model &m) { return mort(m)->getBallparkYear(); }, 1990);
    row("maximum F", [](population_widget &p) { type(p, "lineEdit_fishingMort_max", "3.5"); },
        [=](qv_model &m) { return f(mort(m)->getMaxF()); }, 3.5);
    row("start F", [](population_widget &p) { type(p, "lineEdit_fishingMort_2_fstart", "0.125"); },
        [=](qv_model &m) { return f(mort(m)->getStartF()); }, 0.125);
    row("F phase", [](population_widget &p) { spin(p, "spinBox_fishingMort_2_phase", 3); },
        [=](qv_model &m) { return mort(m)->getPhase(); }, 3);
    row("F phase fixed", [](population_widget &p) { spin(p, "spinBox_fishingMort_2_phase", -2); },
        [=](qv_model &m) { return mort(m)->getPhase(); }, -2);
    row("detailed F inputs", [](population_widget &p) { spin(p, "spinBox_fishingMort_2_num_detail", 2); },
        [=](qv_model &m) { return mort(m)->detailed_f->rowCount(); }, 2);
    row("tuning iterations", [](population_widget &p) { spin(p, "spinBox_fishingMort_3_num_iters", 6); },
        [=](qv_model &m) { return mort(m)->getNumTuningIters(); }, 6);
}

// Opens a new copy of the small model for each row, so expected values for rejected input, such as
// 1.0 or 0.3, are the ones stored in that fixture. Changing the fixture can therefore break rows
// that seem unrelated to the change.
void tst_population_widget::editReachesModel()
{
    QFETCH(page_edit, edit);
    QFETCH(model_read, read);
    QFETCH(QVariant, expected);
    message_recorder messages;
    opened_page opened(QStringLiteral("small"));
    QVERIFY(opened.ok);
    edit(*opened.page);
    // Read here, before the refresh, to show that the control passed its value on. The second
    // reading after the refresh catches the opposite error, where showing the page writes an older
    // or limited value back over the edit.
    QCOMPARE(read(opened.model()), expected);
    // A refresh shows the edit and keeps it.
    opened.page->refresh();
    QCOMPARE(read(opened.model()), expected);
}

void tst_population_widget::editChangesOnlyItsLine_data()
{
    QTest::addColumn<page_edit>("edit");
    QTest::addColumn<QString>("line");
    // The explicit page_edit is needed because << takes the type of what it is given, and the
    // column holds the std::function type.
    QTest::newRow("Amin") << page_edit([](population_widget &p) {
        real(p, "doubleSpinBox_growth_age_Amin", 2.5);
    }) << QStringLiteral("2.5 #_Growth_Age_for_L1");
    QTest::newRow("ballpark") << page_edit([](population_widget &p) {
        type(p, "lineEdit_fishingMort_bpark", "0.25");
    }) << QStringLiteral("0.25 # F ballpark");
    // The expected text is the whole line of the saved file, with its comment and spacing. The
    // space at its end belongs to it, and the comparison fails without it.
    QTest::newRow("recruitment phase") << page_edit([](population_widget &p) {
        spin(p, "spinBox_sr_recr_dev_phase", 2);
    }) << QStringLiteral("2 #_recdev phase ");
    // Two entries that must write nothing: the text the field already shows, and "2.95x", which is
    // not a number as a whole. The first guards against storing a value again from its displayed
    // form, the second against taking the leading 2.95. The empty line stands for no changed line.
    QTest::newRow("a field left as it shows") << page_edit([](population_widget &p) {
        type(p, "lineEdit_maturity_first_age", control<QLineEdit>(p, "lineEdit_maturity_first_age")->text());
        type(p, "lineEdit_fishingMort_max", "2.95x");
    }) << QString();
}

// Saves the rich model with and without the edit and compares the control file line by line and
// the other files whole. This finds side effects that a reading of single model values would miss.
void tst_population_widget::editChangesOnlyItsLine()
{
    QFETCH(page_edit, edit);
    QFETCH(QString, line);
    message_recorder messages;
    const QString source = qvtest::fixture(QStringLiteral("models/rich"));
    bool ok = false;
    const auto plain = qvtest::savedAfter(source, nullptr, &ok);
    QVERIFY(ok);
    const auto edited = qvtest::savedAfter(source, [&edit](qvtest::open_model &window) {
        population_widget page(window.model, &window);
        edit(page);
    }, &ok);
    QVERIFY(ok);

    const QStringList before = qvtest::linesOf(plain.value(QStringLiteral("rich.ctl")));
    const QStringList after = qvtest::linesOf(edited.value(QStringLiteral("rich.ctl")));
    // Must come before the loop. Lines are paired by position, so one added line would make those
    // after it look changed, and a shorter file would be read past its end. QCOMPARE leaves the
    // test when the sizes differ.
    QCOMPARE(after.size(), before.size());
    QStringList changed;
    for (int i = 0; i < before.size(); ++i)
        if (before.at(i) != after.at(i))
            changed << after.at(i);
    QCOMPARE(changed, line.isEmpty() ? QStringList() : QStringList{line});
    // The control file has been judged line by line, so it is taken out of both copies before the
    // rest is compared; left in, the intended edit would count as a difference.
    auto others = edited;
    others.remove(QStringLiteral("rich.ctl"));
    auto plainOthers = plain;
    plainOthers.remove(QStringLiteral("rich.ctl"));
    QCOMPARE(qvtest::setDifference(plainOthers, others), QString());
}

void tst_population_widget::typedCountsKeepTheirRows_data()
{
    // Each row names a count box, an optional number to set first, a table to fill with
    // recognisable cells, and a reader that gives one text for each counted item. The test relies
    // on that last point, since it compares the length of the list with the number typed.
    QTest::addColumn<QString>("box");
    // The count set through the box before, 0 for the rich model's own.
    QTest::addColumn<int>("first");
    // The table whose cells are then told apart from those of a new row.
    QTest::addColumn<table_of>("marked");
    QTest::addColumn<rows_read>("rows");

    auto sr = [](qv_model &m) { return popOf(m)->SR(); };
    // Returns no table, which tells the test to skip the marking. The rows that use it compare the
    // fixture's own contents.
    const table_of none = [](qv_model &) { return static_cast<tablemodel *>(nullptr); };
    // Marks the second pattern's table, so that a pattern removed and created again would differ
    // from the one marked. Each pattern becomes one text, its parameter rows joined with a bar, so
    // the list is as long as the number of patterns.
    QTest::newRow("growth patterns") << "spinBox_growth_num_patterns" << 2
        << table_of([](qv_model &m) { return popOf(m)->Grow()->getPattern(1)->growth_params; })
        << rows_read([](qv_model &m) {
               const qv_growth *growth = popOf(m)->Grow();
               QStringList patterns;
               for (int i = 0; i < growth->getNumGrowthPatterns(); ++i)
                   patterns << rowsOf(growth->getPattern(i)->growth_params).join(QLatin1Char('|'));
               return patterns;
           });
    // Breakpoints are the columns of a single row, unlike the other tables, where each counted
    // item is a row. The reader therefore returns the cells of row 0, one for each breakpoint.
    QTest::newRow("M breakpoints") << "spinBox_mort_num_breakpoints" << 3
        << table_of([](qv_model &m) { return popOf(m)->Grow()->natmort_breakpoints; })
        << rows_read([](qv_model &m) { return popOf(m)->Grow()->natmort_breakpoints->getRowData(0); });
    QTest::newRow("settlement assignments") << "spinBox_recr_num_assigns" << 3
        << table_of([=](qv_model &m) { return sr(m)->assignments; })
        << rows_read([=](qv_model &m) { return rowsOf(sr(m)->assignments); });
    QTest::newRow("movement definitions") << "spinBox_num_move_defs" << 2
        << table_of([](qv_model &m) { return popOf(m)->Move()->move_defs; })
        << rows_read([](qv_model &m) { return rowsOf(popOf(m)->Move()->move_defs); });
    // The rich model holds 3 deviations, 2 cycles and 2 detailed F inputs.
    QTest::newRow("recruitment deviations") << "spinBox_num_recr_devs" << 0 << none
        << rows_read([=](qv_model &m) { return rowsOf(sr(m)->rec_devs->getTable()); });
    QTest::newRow("recruitment cycles") << "spinBox_recr_dev_cycles" << 0 << none
        << rows_read([=](qv_model &m) { return rowsOf(sr(m)->cycle_params); });
    QTest::newRow("detailed F inputs") << "spinBox_fishingMort_2_num_detail" << 0 << none
        << rows_read([](qv_model &m) { return rowsOf(popOf(m)->M()->detailed_f); });
}

// Typing 12 key by key never passes through 1: the rows there were stay.
void tst_population_widget::typedCountsKeepTheirRows()
{
    QFETCH(QString, box);
    QFETCH(int, first);
    QFETCH(table_of, marked);
    QFETCH(rows_read, rows);
    message_recorder messages;
    opened_page opened(QStringLiteral("rich"));
    QVERIFY(opened.ok);
    QSpinBox *count = control<QSpinBox>(*opened.page, qPrintable(box));
    // Done before the marking, because a change of the count may add rows, and those also need
    // recognisable cells.
    if (first > 0)
        count->setValue(first);
    if (tablemodel *table = marked(opened.model())) {
        // A table without rows has no cells to mark, so it gets one first.
        if (table->rowCount() == 0)
            table->setRowCount(1);
        // Gives each cell its own number as long as there are at most 100 columns: row 0, column 0
        // holds 1, and row 1, column 2 holds 103. Rows that were removed and added again, or that
        // moved, can then be told from the originals.
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                table->setData(table->index(row, column), QString::number(100 * row + column + 1));
    }
    const QStringList before = rows(opened.model());
    // With a single row the test could not fail in the way it is meant to: a count that drops to 1
    // for a moment would keep that row anyway.
    QVERIFY(before.size() >= 2);

    qvtest::typeInto(count, QStringLiteral("12"));
    const QStringList after = rows(opened.model());
    // The typed count must be reached in full, and the rows that were there must still lead the
    // list unchanged. What the added rows contain is left open.
    QCOMPARE(after.size(), 12);
    QCOMPARE(after.mid(0, before.size()), before);
}

void tst_population_widget::countsBeyondTheFormShown_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("box");
    QTest::addColumn<rows_read>("rows");
    QTest::newRow("detailed F inputs") << "many_rows" << "spinBox_fishingMort_2_num_detail"
        << rows_read([](qv_model &m) { return rowsOf(popOf(m)->M()->detailed_f); });
    QTest::newRow("recruitment deviations") << "many_rows" << "spinBox_num_recr_devs"
        << rows_read([](qv_model &m) { return rowsOf(popOf(m)->SR()->rec_devs->getTable()); });
    QTest::newRow("settlement assignments") << "out_of_range" << "spinBox_recr_num_assigns"
        << rows_read([](qv_model &m) { return rowsOf(popOf(m)->SR()->assignments); });
    // Takes only the first parameter row of each pattern, which is enough for one text per
    // pattern.
    QTest::newRow("growth patterns") << "out_of_range" << "spinBox_growth_num_patterns"
        << rows_read([](qv_model &m) {
               QStringList patterns;
               const qv_growth *growth = popOf(m)->Grow();
               for (int i = 0; i < growth->getNumGrowthPatterns(); ++i)
                   patterns << growth->getPattern(i)->growth_params->getRowData(0).join(QLatin1Char(' '));
               return patterns;
           });
}

// A count box shows the stored count above its form's maximum, and one step
// down from it takes one row away.
void tst_population_widget::countsBeyondTheFormShown()
{
    QFETCH(QString, fixture);
    QFETCH(QString, box);
    QFETCH(rows_read, rows);
    message_recorder messages;
    opened_page opened(fixture);
    QVERIFY(opened.ok);
    const QStringList stored = rows(opened.model());
    // Guards the fixture: with 99 rows or fewer the count would fit the form's own range, and the
    // rest would pass without testing anything.
    QVERIFY(stored.size() > 99);
    QSpinBox *count = control<QSpinBox>(*opened.page, qPrintable(box));
    QCOMPARE(count->value(), stored.size());

    // A real key press steps from the number the box holds. With 100 stored, a box limited to 99
    // would step to 98 and remove two rows; the right result is 99, with only the last row gone.
    QTest::keyClick(count, Qt::Key_Down);
    QCOMPARE(count->value(), stored.size() - 1);
    const QStringList after = rows(opened.model());
    QCOMPARE(after, stored.mid(0, stored.size() - 1));
    // A typed count beyond the larger of the form's maximum and the stored
    // count is not taken, nor a part of it: 999 once gave 99 rows.
    qvtest::typeInto(count, QStringLiteral("999"));
    QCOMPARE(count->value(), stored.size() - 1);
    QCOMPARE(rows(opened.model()), after);
}

void tst_population_widget::subMorphs()
{
    message_recorder messages;
    opened_page opened(QStringLiteral("small"));
    QVERIFY(opened.ok);
    population_widget &page = *opened.page;
    qv_growth *growth = opened.pop()->Grow();
    QDoubleSpinBox *ratio = control<QDoubleSpinBox>(page, "doubleSpinBox_growth_morph_ratio");
    // isHidden is used in these tests instead of isVisible because the page is never put on
    // screen, where isVisible would be false for all controls. isHidden tells only whether the
    // control itself was hidden.
    QVERIFY(ratio->isHidden());

    // A typed 2 is kept as 3 platoons with their default shares.
    spin(page, "spinBox_growth_num_submorphs", 2);
    // The model holds 3 while the box still shows the 2 that was typed. Writing the 3 back into
    // the box would change the entry under the user's hands; only a refresh shows the stored
    // number.
    QCOMPARE(growth->getNumMorphs(), 3);
    QCOMPARE(control<QSpinBox>(page, "spinBox_growth_num_submorphs")->value(), 2);
    QVERIFY(!ratio->isHidden());

    // A model read with three platoons shows them, with the ratio and shares.
    growth->setMorphDistRow({QStringLiteral("0.2"), QStringLiteral("0.6"), QStringLiteral("0.2")});
    growth->setMorphStdevRatio(0.7f);
    page.refresh();
    QCOMPARE(control<QSpinBox>(page, "spinBox_growth_num_submorphs")->value(), 3);
    QCOMPARE(growth->getMorphDistRow().join(QLatin1Char(' ')), QStringLiteral("0.2 0.6 0.2"));
    QVERIFY(!ratio->isHidden());
    // The stored 0.7f is slightly below 0.7 as a double. The box rounds it to its decimals, which
    // is why the plain literal matches here.
    QCOMPARE(ratio->value(), 0.7);

    // Another number of growth patterns leaves the platoons as they are.
    spin(page, "spinBox_growth_num_submorphs", 2);
    // Shares other than the defaults, so that a change in the number of patterns that rebuilt the
    // platoons would be seen.
    growth->setMorphDistRow({QStringLiteral("0.25"), QStringLiteral("0.5"), QStringLiteral("0.25")});
    spin(page, "spinBox_growth_num_patterns", 2);
    QCOMPARE(growth->getMorphDistRow().join(QLatin1Char(' ')), QStringLiteral("0.25 0.5 0.25"));

    spin(page, "spinBox_growth_num_submorphs", 1);
    QCOMPARE(growth->getNumMorphs(), 1);
    QVERIFY(ratio->isHidden());
}

void tst_population_widget::patternCountLowered()
{
    message_recorder messages;
    opened_page opened(QStringLiteral("small"));
    QVERIFY(opened.ok);
    population_widget &page = *opened.page;
    qv_growth *growth = opened.pop()->Grow();
    QSpinBox *shown = control<QSpinBox>(page, "spinBox_growth_pattern");
    // Fetched while the first pattern is shown and kept: the checks below ask which table this
    // same view has moved to.
    tableview *params = viewOf(page, growth->getPattern(0)->growth_params);
    QVERIFY(params != nullptr);

    spin(page, "spinBox_growth_num_patterns", 3);
    // The chooser counts patterns from 1 and the model from 0, so showing 3 must put getPattern(2)
    // into the view.
    shown->setValue(3);
    QCOMPARE(params->model(), growth->getPattern(2)->growth_params);
    // Lowers the count while the pattern to be removed is on screen. The chooser has to fall back
    // to 2, and the view has to leave the third pattern's table for that of the second.
    spin(page, "spinBox_growth_num_patterns", 2);
    QCOMPARE(growth->getNumGrowthPatterns(), 2);
    QCOMPARE(shown->value(), 2);
    QCOMPARE(params->model(), growth->getPattern(1)->growth_params);

    // Refresh shows the first pattern on every tab.
    page.refresh();
    QCOMPARE(shown->value(), 1);
    QCOMPARE(params->model(), growth->getPattern(0)->growth_params);
    QVERIFY(viewOf(page, growth->getPattern(0)->natmort_params) != nullptr);
    QVERIFY(viewOf(page, growth->getPattern(0)->frac_female) != nullptr);
}

void tst_population_widget::switchingKeepsOneSelectionModel_data()
{
    QTest::addColumn<page_edit>("moves");
    QTest::newRow("growth patterns back and forth") << page_edit([](population_widget &page) {
        QSpinBox *shown = control<QSpinBox>(page, "spinBox_growth_pattern");
        // Starting from pattern 1, each number differs from the one before, so each step is a real
        // switch. The sequence comes back to each of the three patterns, which shows whether
        // returning to a table leaves something behind.
        for (int num : {2, 3, 1, 2, 1, 3})
            shown->setValue(num);
    });
    QTest::newRow("refreshed between patterns") << page_edit([](population_widget &page) {
        // A refresh goes back to pattern 1, so choosing 3 is a change again in each round. The
        // repetition lets leftovers pile up.
        for (int round = 0; round < 3; ++round) {
            spin(page, "spinBox_growth_pattern", 3);
            page.refresh();
        }
    });
}

// Each view keeps the selection model of the table it shows, and none of
// the tables shown before.
void tst_population_widget::switchingKeepsOneSelectionModel()
{
    QFETCH(page_edit, moves);
    message_recorder messages;
    opened_page opened(QStringLiteral("rich"));
    QVERIFY(opened.ok);
    population_widget &page = *opened.page;
    spin(page, "spinBox_growth_num_patterns", 3);
    moves(page);
    // Qt gives a view a new selection model with each setModel and leaves the old one to the
    // caller. Without deletion after a switch they would collect for as long as the page lives, so
    // the list of spare ones must be empty.
    const QStringList spare = qvtest::spareSelectionModels(&page);
    QVERIFY2(spare.isEmpty(), qPrintable(spare.join(QLatin1Char('\n'))));
    // Views without a table are passed over. For the rest, the selection must belong to the table
    // on display, since one that belongs to an earlier table would point to cells that are not
    // shown.
    for (tableview *view : page.findChildren<tableview *>())
        if (view->model() != nullptr)
            QCOMPARE(view->selectionModel()->model(), view->model());
    QCOMPARE(messages.count(), 0);
}

void tst_population_widget::spawnRecruitRows()
{
    message_recorder messages;
    opened_page opened(QStringLiteral("rich"));
    QVERIFY(opened.ok);
    population_widget &page = *opened.page;
    spawn_recruit *sr = opened.pop()->SR();
    parametermodel *lines = sr->sr_params;
    // The starting point of the steps below: function 3 has two parameters of its own, at rows 0
    // and 1, and the common lines begin with row 2.
    QCOMPARE(sr->sr_function, 3);
    const QStringList steep = lines->getRowData(1);
    const QStringList sigma = lines->getRowData(2);
    const int rows = lines->rowCount();

    // Function 5 takes one parameter more. Its line must go in at row 2, after the function's own,
    // and come in blank, pushing the former row 2 to row 3. A line added at the end would leave
    // the common parameters one place off.
    choose(page, "comboBox_recr_spec", 4);      // 5 hockey stick
    QCOMPARE(sr->sr_function, 5);
    QCOMPARE(lines->rowCount(), rows + 1);
    QCOMPARE(lines->getRowData(1), steep);
    QCOMPARE(lines->getRowData(2), qvtest::empties(14));
    QCOMPARE(lines->getRowData(3), sigma);
    // The height of a fitted view is 30 for each row plus 55, a rule that recurs in the tests
    // below: 1 row gives 85, 2 give 115 and 8 give 295.
    QCOMPARE(viewOf(page, lines)->height(), (rows + 1) * 30 + 55);

    // From one function with three parameters to another: the number of rows must stay, so the
    // line is added by comparing needs and not on each change.
    choose(page, "comboBox_recr_spec", 6);      // 7 survivorship: also three
    QCOMPARE(sr->sr_function, 7);
    QCOMPARE(lines->rowCount(), rows + 1);

    // Going back to two parameters has to remove row 2, not the last row, so that the common lines
    // return to their places with their values.
    choose(page, "comboBox_recr_spec", 1);      // 2 Ricker
    QCOMPARE(sr->sr_function, 2);
    QCOMPARE(lines->rowCount(), rows);
    QCOMPARE(lines->getRowData(1), steep);
    QCOMPARE(lines->getRowData(2), sigma);

    choose(page, "comboBox_recr_spec", 5);      // 6 flat top: still two
    QCOMPARE(lines->rowCount(), rows);
}

void tst_population_widget::fishingMethodFrames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("startF");
    QTest::addColumn<bool>("tuning");
    QTest::newRow("Pope's") << 0 << false << false;
    QTest::newRow("continuous F") << 1 << true << false;
    QTest::newRow("hybrid") << 2 << false << true;
}

void tst_population_widget::fishingMethodFrames()
{
    QFETCH(int, index);
    QFETCH(bool, startF);
    QFETCH(bool, tuning);
    message_recorder messages;
    opened_page opened(QStringLiteral("rich"));
    QVERIFY(opened.ok);
    population_widget &page = *opened.page;
    // Chooses another method first, so that the choice under test is a change even if the fixture
    // already uses it. The remainder keeps the index within 0 to 2: for 2 it picks 0.
    choose(page, "comboBox_fishingMort_method", (index + 1) % 3);
    choose(page, "comboBox_fishingMort_method", index);
    QCOMPARE(opened.pop()->M()->getMethod(), index + 1);
    QCOMPARE(!control<QFrame>(page, "frame_fishingMort_2")->isHidden(), startF);
    QCOMPARE(!control<QFrame>(page, "frame_fishingMort_3")->isHidden(), tuning);

    spin(page, "spinBox_fishingMort_2_num_detail", 2);
    QCOMPARE(viewOf(page, opened.pop()->M()->detailed_f)->height(), 115);
}

// Follows the two mortality tables through the options that change which is shown and how tall it
// is. Both views are fetched at the start and stay valid because the pattern shown does not
// change.
void tst_population_widget::naturalMortalityViews()
{
    message_recorder messages;
    opened_page opened(QStringLiteral("small"));
    QVERIFY(opened.ok);
    population_widget &page = *opened.page;
    qv_growth *growth = opened.pop()->Grow();
    tableview *params = viewOf(page, growth->getPattern(0)->natmort_params);
    tableview *ages = viewOf(page, growth->getPattern(0)->age_natmort);
    QVERIFY(params && ages);
    // One gender: one line shown, also when the type gives the table two rows.
    QCOMPARE(params->height(), 85);
    // Leaves the option and comes back, so that choosing index 0 is a change and its rows are set
    // up anew. The table then has 2 rows, but the view keeps the height of one, 85.
    choose(page, "comboBox_mort_option", 2);
    choose(page, "comboBox_mort_option", 0);
    QCOMPARE(growth->getPattern(0)->natmort_params->rowCount(), 2);
    QCOMPARE(params->height(), 85);

    choose(page, "comboBox_mort_option", 1);
    spin(page, "spinBox_mort_num_breakpoints", 4);
    QVERIFY(!control<QWidget>(page, "widget_mort_breakpoints")->isHidden());
    QCOMPARE(growth->natmort_breakpoints->columnCount(), 4);
    // With breakpoints the view is fitted to the full table: 4 breakpoints give 8 rows and 8 * 30
    // + 55 = 295. With none, only the fixed 55 remains.
    QCOMPARE(growth->getPattern(0)->natmort_params->rowCount(), 8);
    QCOMPARE(params->height(), 295);
    spin(page, "spinBox_mort_num_breakpoints", 0);
    QCOMPARE(params->height(), 55);

    // This option takes mortality by age, so the parameter view goes together with its label, and
    // the age table appears with a height for two rows.
    choose(page, "comboBox_mort_option", 3);
    QVERIFY(params->isHidden());
    QVERIFY(control<QLabel>(page, "label_mort_params")->isHidden());
    QVERIFY(!ages->isHidden());
    QCOMPARE(ages->height(), 115);
}

// The time-varying lines of the weight-length parameters are shown with
// the parameters, fitted to their rows.
void tst_population_widget::weightLengthTimeVaryingView()
{
    message_recorder messages;
    opened_page opened(QStringLiteral("small"));
    QVERIFY(opened.ok);
    tablemodel *lines = opened.pop()->Grow()->wtlen_timevary;
    // The rows are set directly in the model, so the page learns of them only through the refresh,
    // which has to fit the view to them without changing their number.
    lines->setRowCount(2);
    lines->setRowHeader(1, QStringLiteral("Wtlen_1_Fem_ENV_add"));
    opened.page->refresh();
    tableview *view = viewOf(*opened.page, lines);
    QVERIFY(view != nullptr);
    QCOMPARE(view->height(), 2 * 30 + 55);
    QCOMPARE(lines->rowCount(), 2);
}

void tst_population_widget::seasonalBlocks()
{
    message_recorder messages;
    opened_page opened(QStringLiteral("small"));
    QVERIFY(opened.ok);
    population_widget &page = *opened.page;
    population *pop = opened.pop();
    // The two effects are ticked in the order in which their blocks are expected in the table.
    // Each block is a single row here, named after Seas1.
    tick(page, "checkBox_seas_femWtLen1", true);
    tick(page, "checkBox_seas_maturity1", true);
    parametermodel *table = pop->getSeasonalParams();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->getRowHeader(0), QStringLiteral("Seas1 FemWtLen1"));
    QCOMPARE(table->getRowHeader(1), QStringLiteral("Seas1 Maturity1"));
    QCOMPARE(viewOf(page, table)->height(), 2 * 30 + 55);

    // Refresh shows the flags without adding their blocks again.
    page.refresh();
    // Refresh sets the check boxes from the flags. If that ran through the same path as a user's
    // tick, the blocks would be added again and the table would have 4 rows.
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(control<QCheckBox>(page, "checkBox_seas_maturity1")->isChecked());

    // Removes the first of the two blocks, so the remaining one has to move up to row 0. Taking
    // the last row instead would leave the right number of rows with the wrong name.
    tick(page, "checkBox_seas_femWtLen1", false);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->getRowHeader(0), QStringLiteral("Seas1 Maturity1"));
    QCOMPARE(viewOf(page, table)->height(), 85);
}

void tst_population_widget::movementTitles()
{
    message_recorder messages;
    opened_page opened(QStringLiteral("small"));
    QVERIFY(opened.ok);
    population_widget &page = *opened.page;
    qv_movement *move = opened.pop()->Move();

    spin(page, "spinBox_num_move_defs", 1);
    // A new definition is blank, and so are the places for its numbers in the title; only the
    // fixed parts of the text remain.
    QCOMPARE(move->move_params->getRowHeader(0), QStringLiteral("MoveParm_A_seas__GP_from_to_"));
    // The first four cells are the season, the growth pattern, the source area and the
    // destination, and they appear in the title in that order. The last two, 0 and 10, do not
    // appear in it.
    editRow(move->move_defs, 0, QStringLiteral("1 1 1 2 0 10"));
    QCOMPARE(move->move_params->getRowHeader(0), QStringLiteral("MoveParm_A_seas_1_GP_1from_1to_2"));
    QCOMPARE(move->move_params->getRowHeader(1), QStringLiteral("MoveParm_B_seas_1_GP_1from_1to_2"));

    // Lines belong to definitions by position: definition i, counted from 0, has its A line at row
    // 2 * i and its B line at 2 * i + 1. Three definitions therefore need 6 rows, and the third
    // starts at row 4 with a blank title.
    spin(page, "spinBox_num_move_defs", 3);
    QCOMPARE(move->move_defs->rowCount(), 3);
    QCOMPARE(move->move_params->rowCount(), 6);
    QCOMPARE(move->move_params->getRowData(5), qvtest::empties(14));
    QCOMPARE(move->move_params->getRowHeader(4), QStringLiteral("MoveParm_A_seas__GP_from_to_"));
    QCOMPARE(viewOf(page, move->move_params)->height(), 6 * 30 + 55);

    // An edit of definition 2's source area renames its two lines only.
    editRow(move->move_defs, 1, QStringLiteral("1 1 1 2 0 10"));
    move->move_defs->setData(move->move_defs->index(1, 2), QStringLiteral("3"));
    QCOMPARE(move->move_params->getRowHeader(2), QStringLiteral("MoveParm_A_seas_1_GP_1from_3to_2"));
    QCOMPARE(move->move_params->getRowHeader(3), QStringLiteral("MoveParm_B_seas_1_GP_1from_3to_2"));
    QCOMPARE(move->move_params->getRowHeader(0), QStringLiteral("MoveParm_A_seas_1_GP_1from_1to_2"));
    QCOMPARE(move->move_params->getRowHeader(4), QStringLiteral("MoveParm_A_seas__GP_from_to_"));

    spin(page, "spinBox_num_move_defs", 1);
    QCOMPARE(move->move_defs->rowCount(), 1);
    QCOMPARE(move->move_params->rowCount(), 2);
}

void tst_population_widget::movementRefreshShowsStoredTable()
{
    message_recorder messages;
    opened_page opened(QStringLiteral("small"));
    QVERIFY(opened.ok);
    population_widget &page = *opened.page;
    qv_movement *move = opened.pop()->Move();
    move->setMoveDef(0, qvtest::texts(QStringLiteral("1 1 1 2 0 10")));
    move->setMoveDef(1, qvtest::texts(QStringLiteral("1 1 2 1 0 10")));
    // Three lines on purpose, where two definitions would need 4, and with titles that no
    // definition would produce. A refresh that resized or renamed the table by the definitions
    // would change one or the other.
    for (int row = 0; row < 3; ++row) {
        move->setMoveParam(row, qvtest::texts(QStringLiteral("0 1 0.5 0 1 0 -1 0 0 0 0 0 0 0")));
        move->move_params->setRowHeader(row, QStringLiteral("kept_%1").arg(row));
    }

    // Whatever the count box showed before, refresh leaves the table alone.
    for (int before : {0, 2, 7}) {
        QSpinBox *count = control<QSpinBox>(page, "spinBox_num_move_defs");
        {
            // The inner braces end the block before the refresh. The refresh then runs with the
            // box's signals live, and a handler that took it for a user's edit would show itself.
            const QSignalBlocker block(count);
            count->setValue(before);
        }
        page.refresh();
        QCOMPARE(count->value(), 2);
        QCOMPARE(move->move_params->rowCount(), 3);
        QCOMPARE(move->move_params->getRowHeader(2), QStringLiteral("kept_2"));
        QCOMPARE(viewOf(page, move->move_params)->height(), 3 * 30 + 55);
    }

    // The user's change of the count resizes and renames.
    spin(page, "spinBox_num_move_defs", 3);
    spin(page, "spinBox_num_move_defs", 2);
    QCOMPARE(move->move_params->rowCount(), 4);
    // The second definition, "1 1 2 1 0 10", gives its A line at row 2 the title from 2 to 1. This
    // replaces the title kept until now, while the values in row 0 are still the ones stored
    // above.
    QCOMPARE(move->move_params->getRowHeader(2), QStringLiteral("MoveParm_A_seas_1_GP_1from_2to_1"));
    QCOMPARE(move->move_params->getRowData(0).value(2), QStringLiteral("0.5"));
}

QTEST_MAIN(tst_population_widget)
#include "tst_population_widget.moc"
