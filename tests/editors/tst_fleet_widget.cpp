// The Fleets page on the rich model (fleets FISHERY1, FISHERY2, SURVEY1):
// choosing fleets and their connections, the fleet operations with the
// references that follow them, the selectivity tabs, the typed values and
// the rule that showing the model never changes it.

#include "fleet_widget.h"

#include "message_presenter.h"
#include "page_test_support.h"
#include "parametermodel.h"
#include "population.h"
#include "q_ratio.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "selectivity.h"
#include "tablemodel.h"
#include "tableview.h"
#include "test_support.h"
#include "user_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// The number of connections to a signal of a form control. The count is
// protected in QObject; tests have no other way to see a duplicate
// connection whose slot does the same twice.
struct receiver_count : QObject
{
    // The signal has to be the text that SIGNAL() makes, because receivers() looks it up in that
    // form. The count takes in duplicates and does not tell one receiver from another, so the
    // tests compare it with an exact number rather than with "at least one".
    static int of(QObject *sender, const char *signal)
    {
        // Named through this class, the protected member may be called on
        // any object (no cast of the sender to a type it is not).
        int (QObject::*receivers)(const char *) const = &receiver_count::receivers;
        return (sender->*receivers)(signal);
    }
};

// A model directory open as the editor opens it, with its Fleets page.
struct fleets_page
{
    // Members are built in this order and destroyed in reverse. The recorder therefore exists
    // before the model is read and outlives the window, and the directory is removed after the
    // window that has its model open in it is gone.
    message_recorder messages;
    QTemporaryDir tmp;
    qvtest::open_model window;
    fleet_widget *page = nullptr;

    // Works on a copy of the fixture in the temporary directory, so a test may save without
    // changing the files other tests read. On failure it returns before the page is made and page
    // stays null; the helpers below use page unchecked, so a test must verify open() before
    // anything else.
    bool open(const QString &fixture = QStringLiteral("models/rich"))
    {
        const QString dir = tmp.path() + QStringLiteral("/model");
        if (!qvtest::copyDir(qvtest::fixture(fixture), dir) || !window.read(dir))
            return false;
        page = new fleet_widget(window.model, &window);
        return true;
    }
    qv_model *model() const { return window.model; }
    Fleet *fleet(int index) const { return window.model->getFleet(index); }
    template <typename T>
    T *get(const QByteArray &name) const
    {
        // The search needs both the object name and the type to match, so a control renamed or
        // changed to another class in the form gives null. Callers use the result at once, which
        // is why the missing name is logged here.
        T *child = page->findChild<T *>(QString::fromLatin1(name));
        if (child == nullptr)
            qWarning("no control %s", name.constData());
        return child;
    }
    QSpinBox *spin(const QByteArray &name) const { return get<QSpinBox>(name); }
    tableview *view(const QByteArray &name) const { return get<tableview>(name); }
    // Goes through the combo box, so the page reacts as it does to a user's choice. Choosing the
    // index already current emits no change signal: show(0) right after open() does nothing, and a
    // test that wants the fleet shown anew must go to another one first.
    void show(int index) { get<QComboBox>("comboBox_fleet_name")->setCurrentIndex(index); }
    // The slots run before click() returns, so the result can be checked on the next line. A
    // disabled button ignores the call.
    void click(const QByteArray &name) { get<QPushButton>(name)->click(); }
    // Chooses a page of the outer tab widget and one of its inner widget.
    void open(const QByteArray &outer, const QByteArray &innerTabs, const QByteArray &inner)
    {
        // Pages are chosen by widget, not by index, so the helper keeps working when tabs are
        // moved. An empty innerTabs means that the outer page has no inner tabs to choose from, as
        // with tab_q.
        auto *tabs = get<QTabWidget>("tabWidget_fleet");
        tabs->setCurrentWidget(get<QWidget>(outer));
        if (!innerTabs.isEmpty())
            get<QTabWidget>(innerTabs)->setCurrentWidget(get<QWidget>(inner));
    }
};

// The per-fleet controls and the signal that reaches the fleet.
const QList<QPair<const char *, const char *>> &fleetControls()
{
    // The order matters: receiverCounts() and the expected list in
    // switchingFleetsConnectsEachControlOnce() both walk this list, and their results are compared
    // position by position. A control added to the form belongs here if it writes to the fleet, or
    // a duplicate connection to it goes unseen.
    static const QList<QPair<const char *, const char *>> controls = {
        {"doubleSpinBox_timing", SIGNAL(valueChanged(double))},
        {"spinBox_area", SIGNAL(valueChanged(int))},
        {"spinBox_units", SIGNAL(valueChanged(int))},
        {"checkBox_need_catch_mult", SIGNAL(toggled(bool))},
        {"spinBox_abund_units", SIGNAL(valueChanged(int))},
        {"spinBox_abund_err", SIGNAL(valueChanged(int))},
        {"spinBox_discard_units", SIGNAL(valueChanged(int))},
        {"spinBox_discard_err", SIGNAL(valueChanged(int))},
        {"spinBox_mbwt_df", SIGNAL(valueChanged(int))},
        {"spinBox_num_mbwt", SIGNAL(valueChanged(int))},
        {"spinBox_obs_len_numObs", SIGNAL(valueChanged(int))},
        {"spinBox_length_combine", SIGNAL(valueChanged(int))},
        {"spinBox_length_comp_bins", SIGNAL(valueChanged(int))},
        {"spinBox_length_comp_error", SIGNAL(valueChanged(int))},
        {"spinBox_length_comp_error_parm", SIGNAL(valueChanged(int))},
        {"spinBox_obs_age_numObs", SIGNAL(valueChanged(int))},
        {"spinBox_age_combine", SIGNAL(valueChanged(int))},
        {"spinBox_age_comp_bins", SIGNAL(valueChanged(int))},
        {"spinBox_age_comp_error", SIGNAL(valueChanged(int))},
        {"spinBox_age_comp_error_parm", SIGNAL(valueChanged(int))},
        {"spinBox_obs_saa_numObs", SIGNAL(valueChanged(int))},
        {"spinBox_obs_gen_num", SIGNAL(valueChanged(int))},
        {"spinBox_obs_gen_numObs", SIGNAL(valueChanged(int))},
        {"spinBox_obs_rec_numObs", SIGNAL(valueChanged(int))},
        {"spinBox_obs_morph_numObs", SIGNAL(valueChanged(int))},
    };
    return controls;
}

// One count for each entry of fleetControls(), in the same order, so two results can be compared
// as whole lists.
QList<int> receiverCounts(const fleets_page &p)
{
    QList<int> counts;
    for (const auto &control : fleetControls())
        counts << receiver_count::of(p.get<QWidget>(control.first), control.second);
    return counts;
}

// Values no control can show, in every kind of control of the page.
void storeOutOfRange(qvtest::open_model &window)
{
    // These values go straight into the model before a page exists, so no control has a chance to
    // limit them. If a box limits one while it is being filled and passes the result back, the
    // saved files differ, and that difference is what showingNeverChangesTheModel() looks for.
    qv_model *model = window.model;
    Fleet *f1 = model->getFleet(0);
    f1->setArea(5);
    f1->setSeasTiming(20.0);
    f1->setCatchUnits(3);
    f1->setAbundErrType(-3);
    f1->setDiscardUnits(0);
    f1->setLengthCombineGen(150);
    f1->setLengthMinTailComp(QStringLiteral("0.123456789"));
    f1->setLengthNumObs(150);
    f1->getSizeSelectivity()->setDiscard(-7);
    f1->getSizeSelectivity()->setMale(6);
    f1->getSizeSelectivity()->setSpecial(120);
    Fleet *f2 = model->getFleet(1);
    f2->setTypeInt(7);
    f2->getAgeSelectivity()->setPattern(0);
    f2->setAgeCompError(5);
    f2->setRecapNumEvents(120);
    model->setLambdaMaxPhase(150);
    model->setLambdaSdOffset(5);
}

// Builds the page, shows every fleet and every tab, and refreshes.
void showEverything(qvtest::open_model &window)
{
    // The page is local and is destroyed on return, before the caller's model is saved, so
    // building it, walking through it and taking it down are all covered by the comparison.
    // Methods of generalized sizes are counted from 1 on the page, hence showGenSizeObs(1).
    fleet_widget page(window.model, &window);
    for (int i = 0; i < window.model->get_num_fleets(); ++i) {
        page.set_current_fleet(i);
        page.showLengthObs();
        page.showAgeObs();
        page.showMeanSAAObs();
        page.showGenSizeObs(1);
        page.showMorphObs();
        page.showRecapObs();
        page.refresh();
    }
}

// The Fleet column of a table, top to bottom.
QStringList fleetColumn(const QAbstractItemModel *table, int column = Fleet::FleetColumn)
{
    // A null table gives an empty list, so a view without a model fails the comparison with a
    // readable message instead of stopping the test program.
    QStringList cells;
    for (int r = 0; table != nullptr && r < table->rowCount(); ++r)
        cells << table->index(r, column).data().toString();
    return cells;
}

QStringList fleetNames(const qv_model *model)
{
    QStringList names;
    for (int i = 0; i < model->get_num_fleets(); ++i)
        names << model->getFleet(i)->getName();
    return names;
}

// One of a fleet's tables.
using table_of = std::function<tablemodel *(Fleet *)>;

} // namespace

// The declaration lets QTest::addColumn() and QFETCH carry a table_of in a data row. It has to
// stand at global scope, outside the unnamed namespace, and before the first use of the type in a
// test.
Q_DECLARE_METATYPE(table_of)

class tst_fleet_widget : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test and calls the slot of the same name ending in _data
    // first to get its rows. The class holds no data, and each test or row opens its own model, so
    // tests can be run alone or in another order.
    void buildsWithoutConnectionWarnings();
    void showingNeverChangesTheModel_data();
    void showingNeverChangesTheModel();
    void switchingFleetsConnectsEachControlOnce();
    void typeAndActiveRenumber();
    void newAndDuplicateFollowTheList();
    void duplicateSavedUnderItsOwnName();
    void deleteKeepsReferencesOnTheirFleet();
    void fleetColumnShowsTheNumberSaved();
    void deletingTheOnlyFleetResetsIt();
    void renameGivesOneToken_data();
    void renameGivesOneToken();
    void sizePatternSizesItsView_data();
    void sizePatternSizesItsView();
    void selectivityOptionsSizeTheirViews_data();
    void selectivityOptionsSizeTheirViews();
    void typingAPatternPassesNoOtherPattern();
    void patternInformation();
    void catchabilitySetupEditAddsPowerLine();
    void typedRealsStoreNumbersOnly_data();
    void typedRealsStoreNumbersOnly();
    void unboundBoxesStoreWhatTheyShow();
    void countBoxesShowTheRealCount();
    void typedCountsKeepTheirRows_data();
    void typedCountsKeepTheirRows();
    void generalMethodsFollowTheFleet();
    void columnsFitASampleOfRows();
    void showSlotsOpenTheirPageWhereverItIs_data();
    void showSlotsOpenTheirPageWhereverItIs();
    void modelResetWhileAFleetIsShown();
};

void tst_fleet_widget::buildsWithoutConnectionWarnings()
{
    fleets_page p;
    // The watch must exist before open(), because a failed connection is reported at the moment it
    // is attempted, while the page is being built.
    qvtest::connect_watch watch;
    QVERIFY(p.open());
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join('\n')));

    auto *combo = p.get<QComboBox>("comboBox_fleet_name");
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), QStringLiteral("FISHERY1"));
    QCOMPARE(p.page->getCurrentFleet(), p.fleet(0));
    QCOMPARE(p.get<QLabel>("label_name")->text(), QStringLiteral("FISHERY1"));
    auto *tabs = p.get<QTabWidget>("tabWidget_fleet");
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tab_basic"));
    QCOMPARE(p.messages.count(), 0);

    // A view shows the shown fleet's table once its page is in view, not
    // before.
    QVERIFY(p.view("length_view")->model() == nullptr);
    p.show(1);
    QVERIFY(p.view("length_view")->model() == nullptr);
    p.show(0);
    p.page->showLengthObs();
    QCOMPARE(p.view("length_view")->model(), p.fleet(0)->getLengthModel());
    p.show(1);
    // With the length page in view, a change of fleet swaps the table at once; the tab does not
    // have to be chosen again.
    QCOMPARE(p.view("length_view")->model(), p.fleet(1)->getLengthModel());
    p.page->showAgeObs();
    QCOMPARE(p.view("age_view")->model(), p.fleet(1)->getAgeModel());
}

void tst_fleet_widget::showingNeverChangesTheModel_data()
{
    QTest::addColumn<bool>("outOfRange");
    QTest::newRow("as read") << false;
    QTest::newRow("values outside the controls' ranges") << true;
}

void tst_fleet_widget::showingNeverChangesTheModel()
{
    QFETCH(bool, outOfRange);
    message_recorder messages;
    const QString rich = qvtest::fixture(QStringLiteral("models/rich"));
    // Both runs go through the same preparation, so the one thing that sets them apart is whether
    // a page was shown.
    const auto prepare = [outOfRange](qvtest::open_model &window) {
        if (outOfRange)
            storeOutOfRange(window);
    };
    bool ok = false;
    // The reference is a save of the same model without a page, not the fixture's own files.
    // Differences in layout between the fixture and a save thus cancel out, and what is left comes
    // from the page.
    const auto without = qvtest::savedAfter(rich, prepare, &ok);
    QVERIFY(ok);
    const auto with = qvtest::savedAfter(rich, [&](qvtest::open_model &window) {
        prepare(window);
        showEverything(window);
    }, &ok);
    QVERIFY(ok);
    const QString difference = qvtest::setDifference(without, with);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_fleet_widget::switchingFleetsConnectsEachControlOnce()
{
    fleets_page p;
    QVERIFY(p.open());
    // One connection each, to the shown fleet, made once with the page; the
    // catch units box has a second, which shows its value in the box of the
    // catch table's units.
    QList<int> once;
    for (const auto &control : fleetControls())
        once << (qstrcmp(control.first, "spinBox_units") == 0 ? 2 : 1);
    QCOMPARE(receiverCounts(p), once);
    auto *type = p.get<QComboBox>("comboBox_type");
    // The fleets are shown in turn, and the type is changed in rounds 0, 5, 10 and 15, which fall
    // on fleets 0, 2, 1 and 0. Each fleet so goes through a renumbering while it is shown, and a
    // connection added in any round would raise a count.
    for (int i = 0; i < 20; ++i) {
        p.show(i % 3);
        // A type change renumbers and refreshes the page on the same fleet.
        if (i % 5 == 0) {
            // The type is put back afterwards, so the fleets keep their kind and order for the
            // later rounds.
            const int was = type->currentIndex();
            type->setCurrentIndex(3);
            type->setCurrentIndex(was);
        }
        QCOMPARE(receiverCounts(p), once);
    }
    p.page->refresh();
    QCOMPARE(receiverCounts(p), once);
    p.show(1);
    QCOMPARE(receiverCounts(p), once);
    // The shown fleet's catchability setup reaches its fleet and its view,
    // as often after any number of switches; the others' reach nothing.
    const char *edited = SIGNAL(dataChanged(QModelIndex,QModelIndex,QVector<int>));
    p.open("tab_q", "", "");
    // The number is measured rather than written down, because a view connects to its model's
    // dataChanged() for its own use. What must hold is that the shown fleet has this number and
    // the other fleets have 0.
    const int shown = receiver_count::of(p.fleet(1)->getQSetup(), edited);
    for (int i = 0; i < 6; ++i) {
        // The index runs 2, 1, 0, 2, 1, 0, so the loop ends on fleet 0, and fleet 1, where the
        // count was taken, must be down to 0. refresh() goes back to the first page, which is why
        // tab_q is opened again in each round.
        p.show(2 - i % 3);
        p.page->refresh();
        p.open("tab_q", "", "");
    }
    QCOMPARE(p.page->getCurrentFleet(), p.fleet(0));
    QCOMPARE(receiver_count::of(p.fleet(0)->getQSetup(), edited), shown);
    QCOMPARE(receiver_count::of(p.fleet(1)->getQSetup(), edited), 0);
    QCOMPARE(receiver_count::of(p.fleet(2)->getQSetup(), edited), 0);
    p.show(1);

    // An edit reaches the shown fleet only.
    p.spin("spinBox_abund_units")->setValue(7);
    // 0.25 is exact in binary, so it survives the step from the box's double to the fleet's float
    // and can be compared for equality.
    p.get<QDoubleSpinBox>("doubleSpinBox_timing")->setValue(0.25);
    QCOMPARE(p.fleet(1)->getAbundUnits(), 7);
    QCOMPARE(p.fleet(1)->getSeasTiming(), 0.25f);
    QCOMPARE(p.fleet(0)->getAbundUnits(), 1);
    QCOMPARE(p.fleet(2)->getAbundUnits(), 1);
    QCOMPARE(p.fleet(0)->getSeasTiming(), -1.0f);
}

void tst_fleet_widget::typeAndActiveRenumber()
{
    fleets_page p;
    QVERIFY(p.open());
    // Index 2 of the type box is Survey. The fleet keeps its place in the list and only its number
    // changes: the list FISHERY1, FISHERY2, SURVEY1 is now numbered 2, 1, 3. Position and number
    // are separate from here on, and the tests index by position.
    p.get<QComboBox>("comboBox_type")->setCurrentIndex(2);
    QCOMPARE(p.fleet(0)->getTypeInt(), int(Fleet::Survey));
    // Fisheries first, then surveys in list order.
    QCOMPARE(p.fleet(1)->getNumber(), 1);
    QCOMPARE(p.fleet(0)->getNumber(), 2);
    QCOMPARE(p.fleet(2)->getNumber(), 3);
    QCOMPARE(p.page->getCurrentFleet(), p.fleet(0));
    QCOMPARE(p.spin("spinBox_number")->value(), 2);

    auto *active = p.get<QCheckBox>("checkBox_active");
    active->setChecked(false);
    QVERIFY(!p.fleet(0)->isActive());
    // isHidden() tells whether the control itself was hidden. isVisible() would also be false
    // merely because the page is not on the screen, so it could not tell the two states apart.
    QVERIFY(p.spin("spinBox_number")->isHidden());
    QVERIFY(p.get<QLabel>("label_number")->isHidden());
    // An inactive fleet takes no number, so the others close up: FISHERY2 stays 1 and SURVEY1 goes
    // from 3 to 2.
    QCOMPARE(p.fleet(1)->getNumber(), 1);
    QCOMPARE(p.fleet(2)->getNumber(), 2);
    active->setChecked(true);
    QVERIFY(!p.spin("spinBox_number")->isHidden());
}

void tst_fleet_widget::newAndDuplicateFollowTheList()
{
    fleets_page p;
    QVERIFY(p.open());
    qv_forecast *forecast = p.model()->getForecast();
    // A new fleet goes to the end of the list, at index 3 here, and the page moves to it. The
    // forecast has to grow by a fleet at the same time, since its settings are held by fleet
    // position.
    p.click("pushButton_new");
    QCOMPARE(fleetNames(p.model()).last(), QStringLiteral("NewFleet"));
    QCOMPARE(p.page->getCurrentFleet(), p.fleet(3));
    QCOMPARE(p.get<QComboBox>("comboBox_fleet_name")->currentIndex(), 3);
    QCOMPARE(forecast->get_num_fleets(), 4);

    p.show(2);
    p.click("pushButton_duplicate");
    Fleet *copy = p.fleet(4);
    QCOMPARE(copy->getName(), QStringLiteral("Copy_of_SURVEY1"));
    QCOMPARE(p.page->getCurrentFleet(), copy);
    QCOMPARE(p.get<QLabel>("label_name")->text(), QStringLiteral("Copy_of_SURVEY1"));
    // The copy mirrors what its source mirrors; no other reference moves.
    QCOMPARE(copy->getSizeSelectivity()->getSpecial(), 1);
    // This was 1 before the copy was made. Adding at the end of the list shifts no position, so a
    // mirror that changed here would have been adjusted without cause.
    QCOMPARE(p.fleet(2)->getAgeSelectivity()->getSpecial(), 1);
    QCOMPARE(forecast->get_num_fleets(), 5);
    // The limit of FISHERY1 and the allocation group of FISHERY2 stay in their rows while the
    // forecast grows from 3 fleets to 5.
    QCOMPARE(forecast->max_catch_fleet(0), 500.0f);
    QCOMPARE(forecast->getAllocGrp(1), 2);
    // Surveys follow the fisheries, the new fishery included.
    QCOMPARE(p.fleet(3)->getNumber(), 3);
    QCOMPARE(p.fleet(2)->getNumber(), 4);
    // In full, FISHERY1 is 1, FISHERY2 is 2, NewFleet is 3, SURVEY1 is 4 and its copy is 5. The
    // copy keeps the type of its source, so it is numbered among the surveys.
    QCOMPARE(copy->getNumber(), 5);
}

// A copy of FISHERY1 (whose first size line has block lines) is a fishery:
// it takes number 3 and SURVEY1 number 4. The first save names every line
// by its fleet as it now is, as a read of that save does: saving again
// after reading it writes the same bytes.
void tst_fleet_widget::duplicateSavedUnderItsOwnName()
{
    message_recorder messages;
    bool ok = false;
    const auto first = qvtest::savedAfter(qvtest::fixture(QStringLiteral("models/rich")),
                                          [](qvtest::open_model &window) {
        // A new page shows the first fleet, so the button copies FISHERY1 without a choice being
        // made. The page is gone again when the function returns, before the save.
        fleet_widget page(window.model, &window);
        page.findChild<QPushButton *>(QStringLiteral("pushButton_duplicate"))->click();
    }, &ok);
    QVERIFY(ok);
    const QStringList control = qvtest::linesOf(first.value(QStringLiteral("rich.ctl")));
    // Matching the end of the line together with "# " makes the count exact:
    // SizeSel_P1_FISHERY1(1) does not count the line that goes on with _BLK2add_1990, nor the line
    // of Copy_of_FISHERY1. A result of 0 means a stale name, and 2 means a name given twice.
    const auto named = [&control](const QString &name) {
        return std::count_if(control.cbegin(), control.cend(), [&name](const QString &line) {
            return line.endsWith(QStringLiteral("# ") + name);
        });
    };
    QCOMPARE(named(QStringLiteral("SizeSel_P1_FISHERY1(1)")), 1);
    QCOMPARE(named(QStringLiteral("SizeSel_P1_Copy_of_FISHERY1(3)")), 1);
    QCOMPARE(named(QStringLiteral("SizeSel_P1_FISHERY1(1)_BLK2add_1990")), 1);
    QCOMPARE(named(QStringLiteral("SizeSel_P1_Copy_of_FISHERY1(3)_BLK2add_1990")), 1);
    QCOMPARE(named(QStringLiteral("SizeSel_P1_SURVEY1(4)")), 1);

    QTemporaryDir saved;
    for (auto file = first.cbegin(); file != first.cend(); ++file)
        QVERIFY(qvtest::writeAll(saved.filePath(file.key()), file.value()));
    // The files of the first save are read from a new directory and saved with no change in
    // between. A name that was right only in memory, or only after reading, would show up as a
    // difference between the two sets.
    const auto second = qvtest::savedAfter(saved.path(), nullptr, &ok);
    QVERIFY(ok);
    const QString difference = qvtest::setDifference(first, second);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(messages.count(), 0);
}

void tst_fleet_widget::deleteKeepsReferencesOnTheirFleet()
{
    fleets_page p;
    QVERIFY(p.open());
    // FISHERY1 mirrors SURVEY1 (position 3); SURVEY1 mirrors FISHERY1 and
    // its catchability FISHERY2.
    p.fleet(0)->getSizeSelectivity()->setPattern(5);
    // A mirror is stored as a position in the list counted from 1, so 3 means the fleet at index
    // 2. It has to be set before the deletion below, which is what moves SURVEY1 to position 2.
    p.fleet(0)->getSizeSelectivity()->setSpecial(3);
    p.fleet(2)->Q()->setSetup({"2", "2", "1", "0", "0"});
    qv_forecast *forecast = p.model()->getForecast();

    p.show(1);
    p.click("pushButton_delete");
    QCOMPARE(fleetNames(p.model()), (QStringList{"FISHERY1", "SURVEY1"}));
    // With index 1 gone, SURVEY1 moves from position 3 to 2, so FISHERY1's mirror must go from 3
    // to 2 to stay on it. SURVEY1's mirror of position 1 lies before the gap and keeps its value.
    // Its catchability mirrored the deleted fleet itself and becomes 0, no fleet.
    QCOMPARE(p.fleet(0)->getSizeSelectivity()->getSpecial(), 2);
    QCOMPARE(p.fleet(1)->getSizeSelectivity()->getSpecial(), 1);
    QCOMPARE(p.fleet(1)->Q()->mirroredFleet(), 0);
    // One message, for the reference that was lost. References that merely moved along with their
    // fleet are not reported.
    QCOMPARE(p.messages.count(), 1);
    QVERIFY(p.messages.texts().first().contains(
        QStringLiteral("SURVEY1: the catchability mirrors FISHERY2")));
    // The forecast's rows of FISHERY2 went with it.
    QCOMPARE(forecast->get_num_fleets(), 2);
    QCOMPARE(forecast->max_catch_fleet(0), 500.0f);
    // Index 1 now means SURVEY1, with group 0. A row left behind by FISHERY2 would still give its
    // group 2 here, and one lost from FISHERY1 would change the 500 above.
    QCOMPARE(forecast->getAllocGrp(1), 0);
    QCOMPARE(forecast->getNumFixedFcastCatch(), 2);
    // The page shows the fleet now at the deleted one's position.
    QCOMPARE(p.page->getCurrentFleet(), p.fleet(1));
    QCOMPARE(p.get<QComboBox>("comboBox_fleet_name")->currentText(), QStringLiteral("SURVEY1"));
    QCOMPARE(p.get<QLabel>("label_name")->text(), QStringLiteral("SURVEY1"));

    // Deleting the last fleet shows the new last one.
    p.messages.clear();
    p.click("pushButton_delete");
    QCOMPARE(p.page->getCurrentFleet(), p.fleet(0));
    QCOMPARE(p.fleet(0)->getSizeSelectivity()->getSpecial(), 0);
    // FISHERY1 is the fleet that stays, and its mirror of SURVEY1 is reset to 0 and reported.
    // SURVEY1 also mirrored FISHERY1, but that reference goes with its owner and needs no message.
    QCOMPARE(p.messages.count(), 1);
    QVERIFY(p.messages.texts().first().contains(
        QStringLiteral("FISHERY1: the size selectivity mirrors SURVEY1")));
}

// Renumbering by a type change and by a deletion: the Fleet column of the
// fleet's tables shows its number, an excluded row's sign kept, as the save
// writes it.
void tst_fleet_widget::fleetColumnShowsTheNumberSaved()
{
    fleets_page p;
    QVERIFY(p.open());
    Fleet *fishery = p.fleet(0);
    Fleet *survey = p.fleet(2);
    // SURVEY1 leaves its second year out of the fit.
    tablemodel *abundance = survey->getAbundanceModel();
    // The sign carries the exclusion and the digits carry the fleet's number, 3 for SURVEY1 at
    // this point. Renumbering has to replace the digits and leave the sign alone.
    abundance->setData(abundance->index(1, Fleet::FleetColumn), QStringLiteral("-3"));

    // FISHERY1 becomes a survey: it follows FISHERY2 and leads SURVEY1.
    p.get<QComboBox>("comboBox_type")->setCurrentIndex(2);
    // FISHERY2 is the one fishery left and takes 1, FISHERY1 follows as 2 and SURVEY1 stays 3.
    QCOMPARE(fishery->getNumber(), 2);
    p.open("tab_obs", "tabWidget_obs", "tab_catch");
    QCOMPARE(p.view("catch_view")->model(), fishery->getCatchModel());
    QCOMPARE(fleetColumn(p.view("catch_view")->model()), (QStringList{"2", "2", "2"}));
    p.page->showAgeObs();
    QCOMPARE(fleetColumn(p.view("age_view")->model()), QStringList{"2"});

    // FISHERY2 goes: SURVEY1 is fleet 2, FISHERY1 fleet 1 again.
    p.show(1);
    // The page moves on to SURVEY1, the fleet now at index 1. The pointers taken at the start
    // remain usable, because the two other fleets are kept as the same objects.
    p.click("pushButton_delete");
    QCOMPARE(p.page->getCurrentFleet(), survey);
    p.open("tab_obs", "tabWidget_obs", "tab_abundance");
    QCOMPARE(p.view("abundance_view")->model(), abundance);
    // The excluded row went from -3 to -2 along with the 3 to 2 of its neighbours.
    QCOMPARE(fleetColumn(abundance), (QStringList{"2", "-2", "2"}));
    p.page->showAgeObs();
    QCOMPARE(fleetColumn(p.view("age_view")->model()), QStringList{"2"});
    // This table is not in view. Renumbering has to reach the tables of each fleet, not just those
    // the page is showing.
    QCOMPARE(fleetColumn(fishery->getCatchModel()), (QStringList{"1", "1", "1"}));

    // The save goes to the copied directory, and a second model reads it back. Comparing the two
    // columns shows that the table on the screen and the file agree, the negative row included.
    QVERIFY(p.window.save());
    qvtest::open_model saved;
    QVERIFY(saved.read(p.tmp.path() + QStringLiteral("/model")));
    QCOMPARE(fleetColumn(saved.model->getFleet(1)->getAbundanceModel()), fleetColumn(abundance));
    QCOMPARE(fleetColumn(saved.model->getFleet(1)->getAgeModel()), QStringList{"2"});
}

void tst_fleet_widget::deletingTheOnlyFleetResetsIt()
{
    fleets_page p;
    QVERIFY(p.open(QStringLiteral("models/small")));
    // This deletion goes to the model directly and not through the page, so refresh() is needed
    // before the page is used again.
    p.model()->deleteFleet(1);
    p.page->refresh();
    // The number of columns is noted beforehand, because a length table's width comes from the
    // model's bins; a fleet reset without them would come out with another width.
    const int bins = p.fleet(0)->getLengthModel()->columnCount();
    p.click("pushButton_delete");
    QCOMPARE(p.model()->get_num_fleets(), 1);
    // The last fleet is reset in place instead of being removed, so a model never drops to zero
    // fleets by this button. The reset name starts with a small letter, unlike the NewFleet that
    // the New button gives.
    QCOMPARE(p.fleet(0)->getName(), QStringLiteral("newFleet"));
    QCOMPARE(p.get<QComboBox>("comboBox_fleet_name")->currentText(), QStringLiteral("newFleet"));
    // Reset, but still shaped to the model.
    QCOMPARE(p.fleet(0)->getLengthModel()->columnCount(), bins);
    QCOMPARE(p.fleet(0)->getNumSeasons(), p.model()->get_num_seasons());
}

void tst_fleet_widget::renameGivesOneToken_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Trawl" << true << "Trawl";
    // Each blank becomes one underscore, so the two blanks before the 2 give two underscores. Runs
    // are not shortened.
    QTest::newRow("blanks") << "Trawl north  2" << true << "Trawl_north__2";
    // Trimming comes first: the leading tab and the trailing blank vanish, and just the inner tab
    // turns into an underscore. In the other order the name would begin and end with one.
    QTest::newRow("tabs, trimmed") << "\tLong\tline " << true << "Long_line";
    // A # begins a comment in the model's files, so a name that started with it would be lost when
    // the file is read.
    QTest::newRow("leading hash") << "#Gillnet" << true << "_Gillnet";
    // Nothing is left after trimming. Although the dialog was accepted, the old name stays, since
    // an empty name would leave a gap where the files need a word.
    QTest::newRow("empty") << "   " << true << "FISHERY2";
    QTest::newRow("cancelled") << "Other" << false << "FISHERY2";
}

void tst_fleet_widget::renameGivesOneToken()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    fleets_page p;
    QVERIFY(p.open());
    p.show(1);
    dialog_script dialogs;
    // The answer is queued before the click, because the dialog is asked for and answered while
    // click() is still running.
    dialogs.queueText(typed, accepted);
    p.click("pushButton_edit_name");
    QCOMPARE(dialogs.requests(QStringLiteral("text")).count(), 1);
    QCOMPARE(dialogs.requests().first().caption, QStringLiteral("Edit Fleet Name"));
    QCOMPARE(p.fleet(1)->getName(), name);
    auto *combo = p.get<QComboBox>("comboBox_fleet_name");
    QCOMPARE(combo->itemText(1), name);
    // Changing the item's text must not move the choice: the page is still on the renamed fleet.
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(p.get<QLabel>("label_name")->text(), name);
}

void tst_fleet_widget::sizePatternSizesItsView_data()
{
    QTest::addColumn<bool>("age");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("count");
    // The label of a pattern without a remark holds one blank, not an empty text, so the
    // comparison must use the blank too.
    const QString none = QStringLiteral(" ");
    // In each row, given is what is put in the box, held is the pattern the fleet ends up with,
    // and count is the number of its parameter lines. Some patterns are replaced by another at
    // once: 2 and 7 are held as 8, with 8 lines.
    QTest::newRow("size 2 is 8") << false << 2 << 8 << none << 8;
    QTest::newRow("size 7 is 8") << false << 7 << 8 << none << 8;
    QTest::newRow("size 4 is 30") << false << 4 << 30 << none << 0;
    QTest::newRow("size 3 is 0") << false << 3 << 0 << none << 0;
    QTest::newRow("size 21 is 0") << false << 21 << 0 << none << 0;
    QTest::newRow("size 13") << false << 13 << 13 << "Discontinued, use pattern #18." << 8;
    QTest::newRow("size 11") << false << 11 << 11 << "Used for age selectivity only." << 2;
    // The count of pattern 27 is 3 plus the special value; with special 0 that leaves 3.
    QTest::newRow("size 27, special 0") << false << 27 << 27 << none << 3;
    QTest::newRow("age 22") << true << 22 << 22 << "Used for size selectivity only." << 4;
    // The same number can be replaced differently in the two tables: 21 becomes 10 for age but 0
    // for size.
    QTest::newRow("age 21 is 10") << true << 21 << 10 << none << 0;
    // One line for each age from 0 to 10, so 10 + 1 = 11.
    QTest::newRow("age 14, 10 ages") << true << 14 << 14 << none << 11;
}

void tst_fleet_widget::sizePatternSizesItsView()
{
    QFETCH(bool, age);
    QFETCH(int, given);
    QFETCH(int, held);
    QFETCH(QString, note);
    QFETCH(int, count);
    fleets_page p;
    QVERIFY(p.open());
    const char *prefix = age ? "age" : "size";
    // Puts the kind in place of the percent sign, so one test body serves both:
    // "spinBox_selex_%_pattern" becomes "spinBox_selex_age_pattern" or
    // "spinBox_selex_size_pattern".
    const auto name = [prefix](const char *pattern) {
        return QByteArray(pattern).replace("%", prefix);
    };
    p.spin(name("spinBox_selex_%_pattern"))->setValue(given);

    selectivity *sel = age ? p.fleet(0)->getAgeSelectivity() : p.fleet(0)->getSizeSelectivity();
    QCOMPARE(sel->getPattern(), held);
    // The box must follow the fleet when the pattern is replaced: after 2 is entered it shows 8.
    QCOMPARE(p.spin(name("spinBox_selex_%_pattern"))->value(), held);
    QCOMPARE(p.get<QLabel>(name("label_selex_%_pattern_info"))->text(), note);
    QCOMPARE(sel->getNumParameters(), count);
    QCOMPARE(p.spin(name("spinBox_selex_%_num_params"))->value(), count);
    // The view is as high as its rows, 30 for each, plus 55 that do not depend on them. Eight
    // lines give 295, and no lines give 55.
    QCOMPARE(p.view(name("%_param_view"))->height(), count * 30 + 55);
}

void tst_fleet_widget::selectivityOptionsSizeTheirViews_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<int>("height");
    // The heights stand for row counts by rows * 30 + 55: 55 is no row, 175 is 4 rows and 265 is
    // 7. Discard 1 thus gives 4 retention lines and no mortality lines, while discard 4 gives 7
    // and 4.
    QTest::newRow("discard 1: retention") << QByteArray("spinBox_selex_size_discard") << 1
                                          << QByteArray("size_retain_view") << 175;
    QTest::newRow("discard 1: mortality") << QByteArray("spinBox_selex_size_discard") << 1
                                          << QByteArray("size_discard_view") << 55;
    QTest::newRow("discard 4: retention") << QByteArray("spinBox_selex_size_discard") << 4
                                          << QByteArray("size_retain_view") << 265;
    QTest::newRow("discard 4: mortality") << QByteArray("spinBox_selex_size_discard") << 4
                                          << QByteArray("size_discard_view") << 175;
    QTest::newRow("discard 3") << QByteArray("spinBox_selex_size_discard") << 3
                               << QByteArray("size_retain_view") << 55;
    QTest::newRow("discard -1") << QByteArray("spinBox_selex_size_discard") << -1
                                << QByteArray("size_discard_view") << 55;
    QTest::newRow("size male 1") << QByteArray("spinBox_selex_size_male") << 1
                                 << QByteArray("size_male_view") << 175;
    QTest::newRow("age male 2") << QByteArray("spinBox_selex_age_male") << 2
                                << QByteArray("age_male_view") << 55;
    // Pattern 6 of FISHERY2: special + 2 lines, at once.
    QTest::newRow("special 5, pattern 6") << QByteArray("spinBox_selex_size_special") << 5
                                          << QByteArray("size_param_view") << 265;
}

void tst_fleet_widget::selectivityOptionsSizeTheirViews()
{
    QFETCH(QByteArray, box);
    QFETCH(int, value);
    QFETCH(QByteArray, view);
    QFETCH(int, height);
    fleets_page p;
    QVERIFY(p.open());
    p.show(1);
    // The page is opened first because a view has no table until its page is in view, and the last
    // check reads the row count from that table.
    p.open("tab_selex", "tabWidget_selex", box.contains("age") ? "tab_selex_age" : "tab_selex_size");
    p.spin(box)->setValue(value);
    QCOMPARE(p.view(view)->height(), height);
    // The first check fixes the expected number, this one ties it to the table: a right height
    // over a wrong number of rows would fail here.
    QCOMPARE(p.view(view)->height(), p.view(view)->model()->rowCount() * 30 + 55);
}

void tst_fleet_widget::typingAPatternPassesNoOtherPattern()
{
    fleets_page p;
    QVERIFY(p.open());
    p.open("tab_selex", "tabWidget_selex", "tab_selex_size");
    QSpinBox *pattern = p.spin("spinBox_selex_size_pattern");
    pattern->selectAll();
    // "1" alone would be pattern 1, two lines: the third line would be lost.
    QTest::keyClicks(pattern, QStringLiteral("13"));
    // Return ends the edit as leaving the box would. The fleet goes from pattern 24 to 13 in one
    // step.
    QTest::keyClick(pattern, Qt::Key_Return);
    const selectivity *sel = p.fleet(0)->getSizeSelectivity();
    QCOMPARE(sel->getPattern(), 13);
    QCOMPARE(sel->getNumParameters(), 8);
    // The third line still has the value it was read with. Checking the number of lines alone
    // would not notice lines that were removed and then added again with other values.
    QCOMPARE(sel->getParameter(2).value(2), QStringLiteral("4.5"));
}

void tst_fleet_widget::patternInformation()
{
    fleets_page p;
    QVERIFY(p.open());
    p.click("pushButton_selex_size_pattern_info");
    p.click("pushButton_selex_age_pattern_info");
    QCOMPARE(p.messages.titles(), (QStringList{"Size Selectivity Pattern Information",
                                               "Age Selectivity Pattern Information"}));
    const QStringList size = p.messages.texts().at(0).split('\n');
    const QStringList age = p.messages.texts().at(1).split('\n');
    QCOMPARE(size.first(), QStringLiteral("Pattern\tNumParams\tDescription"));
    QCOMPARE(size.count(), 1 + 21 + 1);   // the last line feed leaves an empty part
    QCOMPARE(size.last(), QString());
    // Index 0 is the heading, so index 16 is the sixteenth pattern listed, not pattern 16. Columns
    // are separated by tabs, and "3+" marks a count that grows with the number of nodes.
    QCOMPARE(size.at(16), QStringLiteral("27\t3+\tCubic spline, 3 + Number of nodes parameters."));
    QCOMPARE(age.count(), 1 + 12 + 1);
    QCOMPARE(age.at(5), QStringLiteral("14\tNages+1\tEach age, value at age is 1/(1+exp(-x))."));
    // Showing them changed nothing.
    QCOMPARE(p.fleet(0)->getSizeSelectivity()->getPattern(), 24);
}

void tst_fleet_widget::catchabilitySetupEditAddsPowerLine()
{
    fleets_page p;
    QVERIFY(p.open());
    Fleet *fleet = p.fleet(0);
    // The setup is changed behind the page, so the fleet is told first and then the page is
    // refreshed. tab_q is opened last, because refresh() goes back to the first page.
    fleet->Q()->setSetup({"1", "0", "0", "0", "0"});
    fleet->qSetupChanged();
    p.page->refresh();
    p.open("tab_q", "", "");
    tableview *params = p.view("q_param_view");
    QCOMPARE(params->model(), fleet->getQParams());
    const int rows = params->model()->rowCount();
    tablemodel *setup = fleet->getQSetup();
    // The edit is made in the table, as typing in the view would make it. The shown fleet takes it
    // up at once: a line for the power is added at row 1, right after the first line.
    setup->setData(setup->index(0, 0), QStringLiteral("3"));
    QCOMPARE(params->model()->rowCount(), rows + 1);
    QCOMPARE(fleet->Q()->getPowerParamRow(), 1);
    // Another fleet's setup is not connected.
    tablemodel *other = p.fleet(1)->getQSetup();
    // The same edit on a fleet that is not shown must leave its parameter lines alone. If it added
    // one, a connection from another fleet would still be in place.
    const int otherRows = p.fleet(1)->getQParams()->rowCount();
    other->setData(other->index(0, 0), QStringLiteral("3"));
    QCOMPARE(p.fleet(1)->getQParams()->rowCount(), otherRows);
}

void tst_fleet_widget::typedRealsStoreNumbersOnly_data()
{
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("length tails") << QByteArray("lineEdit_length_comp_tails") << "0.25"
                                  << "0.25";
    // The number is stored in its own notation and not as typed, so 1e-7 comes back as 1e-07.
    QTest::newRow("length constant, exponent") << QByteArray("lineEdit_length_constant")
                                               << "1e-7" << "1e-07";
    QTest::newRow("age tails, letters") << QByteArray("lineEdit_age_comp_tails") << "abc"
                                        << "0";
    // The largest float is about 3.4e38. 1e40 fits a double, so a check made on the double alone
    // would let it through and the fleet would hold an infinite value.
    QTest::newRow("age constant, beyond a float") << QByteArray("lineEdit_age_constant")
                                                  << "1e40" << "1e-07";
    // Numbers in the files use a point. "0,5" is therefore no number here and must be taken
    // neither as 0.5 nor as 5.
    QTest::newRow("age constant, C locale") << QByteArray("lineEdit_age_constant") << "0,5"
                                            << "1e-07";
    // Qt converts the texts nan and inf to a double without reporting an error, so a successful
    // conversion is not enough to accept them.
    QTest::newRow("length tails, nan") << QByteArray("lineEdit_length_comp_tails") << "nan"
                                       << "0";
    QTest::newRow("length constant, inf") << QByteArray("lineEdit_length_constant") << "inf"
                                          << "0";
    QTest::newRow("age tails, just beyond a float") << QByteArray("lineEdit_age_comp_tails")
                                                    << "1e39" << "0";
}

void tst_fleet_widget::typedRealsStoreNumbersOnly()
{
    QFETCH(QByteArray, edit);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    fleets_page p;
    QVERIFY(p.open());
    p.show(1);
    auto *line = p.get<QLineEdit>(edit);
    line->clear();
    QTest::keyClicks(line, typed);
    QTest::keyClick(line, Qt::Key_Return);
    Fleet *fleet = p.fleet(1);
    // The name of the box decides which value is read back. "lineEdit_length_constant" starts with
    // lineEdit_length and does not end with tails, so it leads to getLengthAddToData().
    const QString value = edit.startsWith("lineEdit_length")
            ? (edit.endsWith("tails") ? fleet->getLengthMinTailComp()
                                      : fleet->getLengthAddToData())
            : (edit.endsWith("tails") ? fleet->getAgeMinTailComp() : fleet->getAgeAddToData());
    QCOMPARE(value, stored);
    // The box shows what is stored.
    QCOMPARE(line->text(), stored);
    // FISHERY1 is not shown and must keep its own value, whichever row is run.
    QCOMPARE(p.fleet(0)->getLengthMinTailComp(), QStringLiteral("0"));
}

void tst_fleet_widget::unboundBoxesStoreWhatTheyShow()
{
    fleets_page p;
    QVERIFY(p.open());
    p.show(2);
    // The largest phase and the offset belong to the model, while the number of changes belongs to
    // the fleet shown. After these edits SURVEY1 has 3 changes and FISHERY1 still has its 2.
    p.spin("spinBox_lambda_max_phase")->setValue(6);
    p.spin("spinBox_lambda_sd_offset")->setValue(0);
    p.spin("spinBox_lambda_num_changes")->setValue(3);
    QCOMPARE(p.model()->getLambdaMaxPhase(), 6);
    QCOMPARE(p.model()->getLambdaSdOffset(), 0);
    QCOMPARE(p.fleet(2)->getLambdaModel()->rowCount(), 3);
    QCOMPARE(p.fleet(0)->getLambdaModel()->rowCount(), 2);

    // The data file holds one minimum morph composition for all fleets.
    auto *morph = p.get<QLineEdit>("lineEdit_obs_morph_compress");
    morph->clear();
    QTest::keyClicks(morph, QStringLiteral("0.005"));
    QTest::keyClick(morph, Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(p.fleet(i)->getMorphMinTailComp(), QStringLiteral("0.005"));
    // Every fleet shows the model's lambda settings.
    p.show(0);
    // The boxes are filled again when the fleet changes: 6 comes from the model and is the same
    // for each fleet, 2 is FISHERY1's own count and replaces the 3 shown for SURVEY1.
    QCOMPARE(p.spin("spinBox_lambda_max_phase")->value(), 6);
    QCOMPARE(p.spin("spinBox_lambda_num_changes")->value(), 2);
}

void tst_fleet_widget::countBoxesShowTheRealCount()
{
    fleets_page p;
    QVERIFY(p.open());
    // The rows are added before the fleet is shown, so the box gets its value from the table in
    // the ordinary way.
    p.fleet(1)->setLengthNumObs(150);
    p.show(1);
    QSpinBox *count = p.spin("spinBox_obs_len_numObs");
    QCOMPARE(count->value(), 150);
    // One step down removes one row, not the rows past 98.
    count->stepDown();
    QCOMPARE(p.fleet(1)->getLengthModel()->rowCount(), 149);
    // Rows are taken from the end, so the first observation is still the one that was read from
    // the file.
    QCOMPARE(p.fleet(1)->getLengthObservation(0).value(0), QStringLiteral("1991"));
}

void tst_fleet_widget::typedCountsKeepTheirRows_data()
{
    QTest::addColumn<QString>("box");
    // Each row carries a function and not a table, because the tables do not exist until the test
    // has opened its own model.
    QTest::addColumn<table_of>("table");
    QTest::newRow("mean body weight") << "spinBox_num_mbwt"
                                      << table_of([](Fleet *f) { return f->getMbwtModel(); });
    QTest::newRow("lengths") << "spinBox_obs_len_numObs"
                             << table_of([](Fleet *f) { return f->getLengthModel(); });
    QTest::newRow("ages") << "spinBox_obs_age_numObs"
                          << table_of([](Fleet *f) { return f->getAgeModel(); });
    QTest::newRow("size at age") << "spinBox_obs_saa_numObs"
                                 << table_of([](Fleet *f) { return f->getSaaModel(); });
    QTest::newRow("generalized sizes") << "spinBox_obs_gen_numObs"
                                       << table_of([](Fleet *f) { return f->getGenModel(0); });
    QTest::newRow("recaptures") << "spinBox_obs_rec_numObs"
                                << table_of([](Fleet *f) { return f->getRecapModel(); });
    QTest::newRow("morphs") << "spinBox_obs_morph_numObs"
                            << table_of([](Fleet *f) { return f->getMorphModel(); });
    QTest::newRow("lambda changes") << "spinBox_lambda_num_changes"
                                    << table_of([](Fleet *f) { return f->getLambdaModel(); });
}

// A count typed key by key over 3 rows never passes through 1: typing 12
// keeps the 3 rows there were and adds 9.
void tst_fleet_widget::typedCountsKeepTheirRows()
{
    QFETCH(QString, box);
    QFETCH(table_of, table);
    fleets_page p;
    QVERIFY(p.open());
    // The generalized sizes row needs at least one method; without it there would be no table at
    // index 0. The other rows are unaffected by it.
    p.model()->setNumGeneralCompMethods(1);
    // The cells are numbered 10 * r + c + 1, so the rows begin with 1, 11 and 21 and no two of
    // them read the same. A row that was lost, moved or refilled changes its text.
    tablemodel *rows = table(p.fleet(0));
    rows->setRowCount(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < rows->columnCount(); ++c)
            rows->setData(rows->index(r, c), QString::number(10 * r + c + 1));
    const QStringList before = {rows->getRowText(0), rows->getRowText(1), rows->getRowText(2)};
    p.page->refresh();
    p.show(0);
    QSpinBox *count = p.spin(box.toLatin1());
    QVERIFY(count);
    QCOMPARE(count->value(), 3);

    // If the box passed on the 1 of "12", the table would shrink to one row and then grow to 12,
    // with the second and third rows filled anew. The row count would still be right, which is why
    // the texts are compared as well.
    qvtest::typeInto(count, QStringLiteral("12"));
    rows = table(p.fleet(0));
    QCOMPARE(rows->rowCount(), 12);
    QCOMPARE((QStringList{rows->getRowText(0), rows->getRowText(1), rows->getRowText(2)}), before);
}

void tst_fleet_widget::generalMethodsFollowTheFleet()
{
    fleets_page p;
    QVERIFY(p.open());
    // The model counts methods from 0 and the page from 1: the four rows below go to index 2,
    // which the page shows as method 3.
    p.model()->setNumGeneralCompMethods(3);
    for (int row = 0; row < 4; ++row)
        p.fleet(1)->addGenObservation(2, {QStringLiteral("3"), QStringLiteral("1990")});
    p.page->refresh();
    p.show(1);
    QCOMPARE(p.spin("spinBox_obs_gen_num_total")->value(), 3);

    p.page->showGenSizeObs(5);
    // 5 is beyond the last method and is brought down to 3, so the view has the table at index 2
    // with its 4 rows. Below, 0 is brought up to 1 in the same way.
    QCOMPARE(p.spin("spinBox_obs_gen_num")->value(), 3);
    QCOMPARE(p.view("gen_view")->model(), p.fleet(1)->getGenModel(2));
    QCOMPARE(p.spin("spinBox_obs_gen_numObs")->value(), 4);
    p.spin("spinBox_obs_gen_numObs")->setValue(2);
    QCOMPARE(p.fleet(1)->getGenModel(2)->rowCount(), 2);
    p.page->showGenSizeObs(0);
    QCOMPARE(p.spin("spinBox_obs_gen_num")->value(), 1);
    QCOMPARE(p.view("gen_view")->model(), p.fleet(1)->getGenModel(0));
    // The method chosen stays when another fleet is shown.
    p.page->showGenSizeObs(2);
    p.show(0);
    // Method 2 on the page is index 1, now taken from FISHERY1.
    QCOMPARE(p.view("gen_view")->model(), p.fleet(0)->getGenModel(1));
}

// A table of thousands of rows is measured by its first rows: a long text
// far down does not widen its column, one in the first row does.
void tst_fleet_widget::columnsFitASampleOfRows()
{
    fleets_page p;
    QVERIFY(p.open());
    // The column of the sixth value in the rows below, the one holding 30.
    const int nsamp = 5;
    const QString wide = QStringLiteral("123456789012345678");
    const auto widthWith = [&](int row) {
        tablemodel *lengths = p.fleet(1)->getLengthModel();
        // Emptied first, so the long text from the previous call is gone and each measurement sees
        // exactly one.
        lengths->setRowCount(0);
        for (int r = 0; r < 2000; ++r)
            lengths->setRowData(r, qvtest::texts(QStringLiteral("1990 7 2 0 0 30 0.3 0.3 0.4")));
        lengths->setData(lengths->index(row, nsamp), wide);
        // Shown anew: the view fits its columns when the fleet comes into view.
        p.show(0);
        // The page must leave the fleet and come back to it; changing the table's contents alone
        // is not expected to fit the columns again.
        p.show(1);
        p.page->showLengthObs();
        return p.view("length_view")->columnWidth(nsamp);
    };
    const int farDown = widthWith(1500);
    const int first = widthWith(0);
    // Both tables hold the same cells apart from where the long text stands, so a difference in
    // width can come from its row alone. The message gives both widths if the check fails.
    QVERIFY2(first > farDown, qPrintable(QStringLiteral("%1 %2").arg(first).arg(farDown)));
    // The sampled text must also fit whole, measured in the view's own font, since being wider
    // than the other column would not prove that.
    QVERIFY(first >= p.view("length_view")->fontMetrics().horizontalAdvance(wide));
}

void tst_fleet_widget::showSlotsOpenTheirPageWhereverItIs_data()
{
    // The slots are called by name through the meta-object, so a slot renamed in the page is not
    // found and the call returns false, which the test checks.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("inner");
    QTest::addColumn<QString>("innerPage");
    QTest::newRow("length") << QByteArray("showLengthObs") << "tab_comp"
                            << QByteArray("tabWidget_comp") << "tab_length";
    QTest::newRow("age") << QByteArray("showAgeObs") << "tab_comp"
                         << QByteArray("tabWidget_comp") << "tab_age";
    QTest::newRow("size at age") << QByteArray("showMeanSAAObs") << "tab_obs"
                                 << QByteArray("tabWidget_obs") << "tab_obs_saa";
    QTest::newRow("general") << QByteArray("showGenSizeObs") << "tab_comp"
                             << QByteArray("tabWidget_comp") << "tab_general";
    QTest::newRow("morph") << QByteArray("showMorphObs") << "tab_comp"
                           << QByteArray("tabWidget_comp") << "tab_morph";
    QTest::newRow("recaptures") << QByteArray("showRecapObs") << "tab_obs"
                                << QByteArray("tabWidget_obs") << "tab_obs_recap";
}

void tst_fleet_widget::showSlotsOpenTheirPageWhereverItIs()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, page);
    QFETCH(QByteArray, inner);
    QFETCH(QString, innerPage);
    fleets_page p;
    QVERIFY(p.open());
    auto *tabs = p.get<QTabWidget>("tabWidget_fleet");
    // The user drags Observations and Compositions to the end.
    tabs->tabBar()->moveTab(1, 5);
    // The first move put Observations at the end and let Compositions slide into position 1, so
    // the same move now takes that one. A page chosen by its old index would be the wrong one from
    // here on.
    tabs->tabBar()->moveTab(1, 5);
    if (slot == "showGenSizeObs")
        QVERIFY(QMetaObject::invokeMethod(p.page, slot.constData(), Q_ARG(int, 1)));
    else
        QVERIFY(QMetaObject::invokeMethod(p.page, slot.constData()));
    QCOMPARE(tabs->currentWidget()->objectName(), page);
    QCOMPARE(p.get<QTabWidget>(inner)->currentWidget()->objectName(), innerPage);

    p.page->refresh();
    // refresh() too must find the first page by what it is, and it sets the inner tabs back to
    // their first page as well.
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tab_basic"));
    QCOMPARE(p.get<QTabWidget>(inner)->currentIndex(), 0);
}

void tst_fleet_widget::modelResetWhileAFleetIsShown()
{
    fleets_page p;
    QVERIFY(p.open());
    p.show(2);
    // A QPointer becomes null when its object is destroyed. It shows that reset() has deleted the
    // fleet by the time it returns, so the page must let go of it in the same call and not at the
    // next refresh().
    QPointer<Fleet> shown = p.page->getCurrentFleet();
    p.model()->reset();
    QVERIFY(shown.isNull());
    QVERIFY(p.page->getCurrentFleet() == nullptr);
    p.page->refresh();
    // With no fleet to keep, refresh() falls back to the first one instead of the third position
    // that was shown before.
    QCOMPARE(p.page->getCurrentFleet(), p.fleet(0));
    QCOMPARE(p.get<QComboBox>("comboBox_fleet_name")->count(), p.model()->get_num_fleets());
    // Edits reach the fleet now shown.
    p.spin("spinBox_abund_units")->setValue(9);
    QCOMPARE(p.fleet(0)->getAbundUnits(), 9);
}

// Makes the main function with a QApplication, which the widgets need. The moc file is included at
// the end because the test class, with its Q_OBJECT, is declared in this source file and not in a
// header.
QTEST_MAIN(tst_fleet_widget)
#include "tst_fleet_widget.moc"
