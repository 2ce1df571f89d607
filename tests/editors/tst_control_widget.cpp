// The control page: its tabs, tables, choices and spin boxes; the token dump
// of a file up to the 999 marker or its end; the counts file written, read
// back and cut short; and every order of its file calls, also those without
// a file object of their own.

#include "NewFleetDialog.h"
#include "control_widget.h"
#include "item_delegates.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "tableview.h"
#include "test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Title of the warning shown when a call lacks the file object of its direction. Two tests compare
// with it, so a change of the title on the page is followed here once.
const char noFileTitle[] = "No file";

// Finds a descendant at any depth by object name and type. The result is null when either does not
// match, so a renamed control shows up as a null pointer where the caller does not check.
template <class T>
T *child(const QWidget &page, const char *name)
{
    return page.findChild<T *>(QString::fromLatin1(name));
}

// Keeps the order of the box and any repeated texts, so a comparison with the result also fixes
// the index of each item.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// A table without columns gives an empty list, because the loop does not run. A column that has no
// header item would be a null pointer here, so the tables under test need one for each column.
QStringList headersOf(const QTableWidget *table)
{
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    return headers;
}

// The index of the tab that holds w.
int tabOf(const QWidget &page, const QWidget *w)
{
    const auto *tabs = child<QTabWidget>(page, "tabWidget");
    // isAncestorOf looks through all levels, so scroll areas and group boxes between the tab and w
    // do not matter. The result is -1 for a widget outside the tabs, which equals no expected tab
    // number.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(w))
            return i;
    return -1;
}

// The tokens the dump showed, from the recorded boxes of `file`.
QStringList shownTokens(const message_recorder &boxes, const QString &file)
{
    QStringList tokens;
    // The file name is part of the expected start, so a box that names another file counts as
    // unexpected too.
    const QString head = QStringLiteral("token from file %1 is ").arg(file);
    for (const message_presenter::request &r : boxes.messages()) {
        // One foreign box replaces the whole result by a single entry with its title and text. The
        // comparison in the caller then fails and prints what was shown, where skipping the box
        // would hide it.
        if (r.title != QLatin1String("Current Token") || !r.text.startsWith(head))
            return {QStringLiteral("unexpected box: ") + r.title + QLatin1Char('/') + r.text};
        tokens << r.text.mid(head.size());
    }
    return tokens;
}

// The bytes a counts file must hold: the first number goes into two lines, the second into one,
// and the 999 marker closes the file. For counts(3, 5) the lines begin with 3, 3, 5 and 999. The
// blank before the line end in the first two lines and its absence in the third are part of the
// format checked here.
QByteArray counts(int patterns, int blocks)
{
    return QByteArray::number(patterns) + " #_N_Growth_Patterns \r\n"
        + QByteArray::number(patterns) + " #_N_Morphs_within_growthpattern \r\n"
        + QByteArray::number(blocks) + " #_N_Block_patterns\r\n999\r\n";
}

} // namespace

// Each test builds pages of its own, so no state of a page passes from one test to the next. The
// file tests follow one pattern: prepare a file, create the recorder, call the page, then compare
// the recorded boxes and the bytes on disk. What the tests do share is the temporary directory.
class tst_control_widget : public QObject
{
    Q_OBJECT

private slots:
    void builtWithoutConnectionWarnings();
    void frameAndTabs();
    void tables_data();
    void tables();
    void choices_data();
    void choices();
    void spinBoxes_data();
    void spinBoxes();
    void otherSpinBoxesKeepTheDefaultRange();
    void texts_data();
    void texts();
    void hiddenViewWithTheLambdaDelegate();

    void tokenDump_data();
    void tokenDump();
    void boxesParentedOnThePage();
    void fileThatCannotBeOpenedGivesNoBox();
    void closedFilesGiveNothing();
    void boxesNameTheLastNameGiven();

    void countsFile_data();
    void countsFile();
    void countsFileEmptiesALongerFile();
    void countsFileCutShort_data();
    void countsFileCutShort();
    void unwritablePlaceReceivesNothing();

    void newPageDoesNothing();
    void missingFileObject_data();
    void missingFileObject();
    void anyOrderOfCalls();
    void modelUntouched();

private:
    // Lives as long as the test object, so files stay from one row or test to the next. The tests
    // use different file names, and a test that needs a file to be absent at its start removes it
    // first.
    QTemporaryDir tmp;
    // Only composes a name and creates nothing. A name with a subdirectory, such as
    // nowhere/none.qv, therefore points to a place where a file can be neither opened nor created.
    QString path(const char *name) const { return tmp.filePath(QString::fromLatin1(name)); }
};

void tst_control_widget::builtWithoutConnectionWarnings()
{
    // Covers both ways to build the page, with and without a parent. The watch comes first so that
    // it sees both constructors, and the parent is declared before the page so that the page is
    // destroyed first and the parent does not try to delete an object on the stack.
    qvtest::connect_watch watch;
    QWidget parent;
    control_widget page(&parent);
    control_widget alone;
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(page.parentWidget(), &parent);
}

void tst_control_widget::frameAndTabs()
{
    control_widget page;
    QCOMPARE(page.objectName(), QStringLiteral("control_widget"));
    QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(page.size(), QSize(727, 482));
    const auto *tabs = child<QTabWidget>(page, "tabWidget");
    QVERIFY(tabs);
    QCOMPARE(tabs->tabPosition(), QTabWidget::North);
    // Object names and titles are parallel lists in tab order. The positions in them are the tab
    // numbers used in the data of the later tests: 5 is tab_seasonal, 9 is tab_fishing_mort.
    const QStringList names = {
        "tab_mortality", "tab_movement", "tab_growth", "tab_growth_params", "tab_growth_link",
        "tab_seasonal", "tab_recruitment", "tab_recruit_dev", "tab_selectivity_spec",
        "tab_fishing_mort", "tab_catch_spec", "tab_instant_F", "tab_catch_params",
        "tab_selectivity_params", "tab_selectivity_link", "tab_variance", "tab_lambdas"};
    const QStringList titles = {
        "Natrural Mortality", "Movement", "Growth/Maturity", "Growth Params", "Growth Linked",
        "Seasonal Effects", "Recruitment", "Recruitment Dev", "Selectivity Spec",
        "Fishing Mortality", "Catchability Spec", "Instantaneous F", "Catchability Params",
        "Selectivity Params", "Selectivity Linked", "Variance", "Lambdas"};
    // Compared before the loop, because a failure ends the test here and at(i) would otherwise run
    // past the lists on a page with more tabs.
    QCOMPARE(tabs->count(), 17);
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), names.at(i));
        QCOMPARE(tabs->tabText(i), titles.at(i));
    }
    // A new page opens on Seasonal Effects, not on its first tab.
    QCOMPARE(tabs->currentIndex(), 5);
    // Movement and Instantaneous F are bare tabs. A layout would count as a child as well, so not
    // even that may be there.
    QVERIFY(tabs->widget(1)->children().isEmpty());
    QVERIFY(tabs->widget(11)->children().isEmpty());
}

// One row for each of the 17 tables, with its tab number and its headers from left to right.
// Headers are compared as whole lists, so moving a column fails just like renaming one.
void tst_control_widget::tables_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("columns");
    // An empty list stands for a table with no columns at all, not for columns without titles.
    const QStringList none;
    QTest::newRow("segmented") << "tableWidget" << 0 << none;
    QTest::newRow("growth params")
        << "tableWidget_growth_params" << 3
        << QStringList{"LO", "HI", "INIT", "PRIOR", "PR_type", "SD", "PHASE", "env-var",
                       "use_dev", "dev_minyr", "dev_maxyr", "dev_stddev", "Block_Fxn"};
    QTest::newRow("growth env") << "tableWidget_growth_link_env" << 4 << none;
    QTest::newRow("growth time") << "tableWidget_growth_link_time" << 4 << none;
    QTest::newRow("season spec") << "tableWidget_season_spec" << 5 << none;
    QTest::newRow("season params") << "tableWidget_season_params" << 5 << none;
    QTest::newRow("recruitment")
        << "tableWidget_recruitment" << 6
        << QStringList{"New Column", "LO", "INIT", "PRIOR", "New Column", "SD", "PHASE"};
    QTest::newRow("size spec") << "tableWidget_sel_size_spec" << 8
                               << QStringList{"Pattern", "Discard", "Male", "Special"};
    QTest::newRow("age spec") << "tableWidget_sel_age_spec" << 8
                              << QStringList{"Pattern", "____", "Male", "Special"};
    QTest::newRow("initial F")
        << "tableWidget_fish_mort" << 9
        << QStringList{"LO", "HI", "INIT", "PRIOR", "PR_type", "SD", "PHASE"};
    QTest::newRow("catch spec") << "tableWidget_catch_spec" << 10 << none;
    QTest::newRow("catch params")
        << "tableWidget_catch_params" << 12
        << QStringList{"LO", "New Column", "INIT", "PRIOR", "PR_type", "SD", "PHASE"};
    QTest::newRow("sel params")
        << "tableWidget_sel_params" << 13
        << QStringList{"LO", "HI", "INIT", "PRIOR", "PR_type", "SD", "PHASE", "env_var",
                       "use_dev", "dev_minyr", "dev_maxyr", "dev_stddev", "Block", "Block_fxn"};
    QTest::newRow("sel env") << "tableWidget_sel_link_env" << 14 << none;
    QTest::newRow("sel time") << "tableWidget_sel_link_time" << 14 << none;
    QTest::newRow("variance") << "tableWidget_variance" << 15 << none;
    QTest::newRow("lambdas") << "tableWidget_lambdas" << 16 << none;
}

// Each table alone in a scroll area of its own that resizes it.
void tst_control_widget::tables()
{
    QFETCH(QString, name);
    QFETCH(int, tab);
    QFETCH(QStringList, columns);
    control_widget page;
    // Ties the page to the number of rows in tables_data: a table added to the page fails here
    // until the number is raised, which is the moment to give it a row.
    QCOMPARE(page.findChildren<QTableWidget *>().size(), 17);
    const auto *table = page.findChild<QTableWidget *>(name);
    QVERIFY(table);
    QCOMPARE(tabOf(page, table), tab);
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(headersOf(table), columns);
    // The three steps up are the content widget, the viewport of the scroll area and the scroll
    // area itself, because QScrollArea puts its widget under its viewport. Another container
    // around the table would change the number of steps and make the cast give null.
    const auto *area = qobject_cast<QScrollArea *>(table->parentWidget()->parentWidget()
                                                       ->parentWidget());
    QVERIFY(area);
    QCOMPARE(area->widget(), table->parentWidget());
    QVERIFY(area->widgetResizable());
    // Counts from the content widget down, so two tables sharing one scroll area would fail.
    QCOMPARE(area->widget()->findChildren<QTableWidget *>().size(), 1);
}

void tst_control_widget::choices_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("items");
    // Ten items in one list: the five numbered ones hold indexes 0 to 4 and the five appended ones
    // 5 to 9. Code that takes the index for the method number has to allow for the second half.
    QTest::newRow("mortality, with the five appended")
        << "comboBox_mortality_method" << 0
        << QStringList{"0 - Parametric", "1 - N_breakpoints", "2 - Lorenzen", "3 - Age specific",
                       "4 - Age specific with seasons interpolated", "Constant", "Segmented",
                       "Lorenzen", "Age specific", "Age specific plus interpolated by season"};
    QTest::newRow("growth equation")
        << "comboBox_growth_equation" << 2
        << QStringList{"1 - vonBert with L1 and L2", "2 - Richards with L1 and L2",
                       "3 - Age specific", "4 - not implemented"};
    QTest::newRow("growth cv") << "comboBox_growth_cv" << 2
                               << QStringList{"0 - CV = f (LAA)", "1 - CV = F (A)",
                                              "2 - CV = F (LAA)", "3 - SD = F (A)",
                                              "4 - logSD = F (A)"};
    QTest::newRow("maturity")
        << "comboBox_maturity_method" << 2
        << QStringList{"1 - Length logistic", "2 - Age logistic",
                       "3 - Read age/maturity matrix by growth pattern",
                       "4 - Read age/fecundity", "5 - Read fecundity and weight from wtatage.qv"};
    QTest::newRow("maturity offset")
        << "comboBox_maturity_offset" << 2
        << QStringList{"1 - None", "2 - M, G, CV_G as offset from female-GP1",
                       "3 - Like DE2 V1.X"};
    QTest::newRow("maturity adjustment")
        << "comboBox_maturity_adjustment" << 2
        << QStringList{"1 - Standard", "2 - Logistic transform keeps in base parm bounds",
                       "3 - Standard with no bounds check"};
    QTest::newRow("fecundity")
        << "comboBox_fecundity_option" << 2
        << QStringList{"1 - eggs = Wt * (a+b*Wt)", "2 - eggs = a * L^b", "3 - eggs = a * Wt^b",
                       "4 - eggs = a + b * L", "5 - eggs = a + b * Wt"};
    QTest::newRow("hermaphroditism") << "comboBox_herm_option" << 2
                                     << QStringList{"0 - None", "1 - Age specific function"};
    // The number in the text is not the index: "2 - Ricker" sits at index 0 and "7 - Survival 3
    // param" at 5. Other lists start at 0 or 1, so the offset differs from box to box.
    QTest::newRow("recruitment")
        << "comboBox_rec_method" << 6
        << QStringList{"2 - Ricker", "3 - Std B-H", "4 - SCAA", "5 - Hockey",
                       "6 - B-H with flat top", "7 - Survival 3 param"};
    QTest::newRow("env target") << "comboBox_rec_env_target" << 6
                                << QStringList{"0 - None", "1 - Deviations", "2 - RO",
                                               "3 - Steepness"};
    QTest::newRow("deviations") << "comboBox_rec_deviation" << 6
                                << QStringList{"0 - None", "1 - Deviation vector",
                                               "2 - Simple deviations"};
    QTest::newRow("F method") << "comboBox_fish_method" << 9
                              << QStringList{"1 - Pope", "2 - Instantaneous F",
                                             "3 - Hybrid (recommended)"};
}

void tst_control_widget::choices()
{
    QFETCH(QString, name);
    QFETCH(int, tab);
    QFETCH(QStringList, items);
    control_widget page;
    // As many boxes as choices_data has rows, so a new combo box cannot go unnoticed.
    QCOMPARE(page.findChildren<QComboBox *>().size(), 12);
    auto *box = page.findChild<QComboBox *>(name);
    QVERIFY(box);
    QCOMPARE(tabOf(page, box), tab);
    QCOMPARE(itemsOf(box), items);
    QCOMPARE(box->currentIndex(), 0);
    // A choice only shows itself: the other boxes stay as they were.
    box->setCurrentIndex(box->count() - 1);
    // Only the box under test was changed, from 0 to its last item. That is a real change because
    // each list has at least two items.
    for (const QComboBox *other : page.findChildren<QComboBox *>())
        if (other != box)
            QCOMPARE(other->currentIndex(), 0);
}

void tst_control_widget::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    // Limits are doubles so that one set of columns serves whole and decimal boxes. The whole
    // numbers used here are exact as doubles, so comparing them for equality is sound.
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("bare");   // right-aligned, no arrows
    QTest::newRow("fraction female") << "doubleSpinBox_fraction_female" << 0 << 0.0 << 1.0 << 0.1
                                     << true;
    QTest::newRow("break points") << "spinBox_break_points" << 0 << 0.0 << 99.0 << 1.0 << true;
    QTest::newRow("age at L2") << "spinBox_age_L2" << 2 << 0.0 << 999.0 << 1.0 << false;
    QTest::newRow("length sd") << "doubleSpinBox_len_at_age_sd" << 2 << 0.0 << 99.99 << 1.0
                               << false;
    QTest::newRow("env link") << "spinBox_rec_env_link" << 6 << 0.0 << 99.0 << 1.0 << false;
    // The range takes in small negative numbers as well as calendar years, and the box still
    // starts at 0.
    QTest::newRow("early year") << "spinBox_rec_dev_adv_early_yr" << 7 << -50.0 << 2050.0 << 1.0
                                << false;
    QTest::newRow("early phase") << "spinBox_rec_dev_adv_early_phase" << 7 << -50.0 << 2050.0
                                 << 1.0 << false;
    QTest::newRow("max bias") << "doubleSpinBox_rec_dev_max_bias" << 7 << -1.0 << 99.99 << 0.1
                              << false;
    QTest::newRow("devs to read") << "spinBox_rec_dev_adv_last_yr_bias_5" << 7 << 0.0 << 99.0
                                  << 1.0 << false;
    QTest::newRow("F ballpark") << "doubleSpinBox_fish_bpark" << 9 << 0.0 << 99.99 << 0.1
                                << false;
    QTest::newRow("F ballpark year") << "spinBox_fish_bpark_year" << 9 << -2020.0 << 2050.0
                                     << 1.0 << false;
    QTest::newRow("max harvest rate") << "doubleSpinBox_fish_max_rate" << 9 << 0.0 << 99.99
                                      << 0.1 << false;
    QTest::newRow("iterations") << "spinBox_fish_iterations" << 9 << 0.0 << 99.0 << 1.0 << false;
    QTest::newRow("dof distance") << "spinBox_variance_dof_dis" << 15 << 0.0 << 99.0 << 1.0
                                  << true;
    QTest::newRow("dof weight") << "spinBox_variance_dof_weight" << 15 << 0.0 << 99.0 << 1.0
                                << true;
    QTest::newRow("lambdas") << "spinBox_lambda_num" << 16 << 0.0 << 99.0 << 1.0 << true;
    QTest::newRow("lambda phase") << "spinBox_Lambda_phase_max" << 16 << 0.0 << 99.0 << 1.0
                                  << true;
    QTest::newRow("lambda sd") << "doubleSpinBox_lambda_off_sd" << 16 << 0.0 << 99.99 << 1.0
                               << true;
}

void tst_control_widget::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, tab);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(bool, bare);
    control_widget page;
    // Looked up by the common base class, since a row does not say whether its box is whole or
    // decimal. The cast below decides which limits can be read.
    auto *box = page.findChild<QAbstractSpinBox *>(name);
    QVERIFY(box);
    QCOMPARE(tabOf(page, box), tab);
    if (auto *real = qobject_cast<QDoubleSpinBox *>(box)) {
        QCOMPARE(real->minimum(), minimum);
        QCOMPARE(real->maximum(), maximum);
        QCOMPARE(real->singleStep(), step);
        QCOMPARE(real->decimals(), 2);
        QCOMPARE(real->value(), 0.0);
        QVERIFY(real->suffix().isEmpty());
    } else {
        auto *whole = qobject_cast<QSpinBox *>(box);
        QVERIFY(whole);
        QCOMPARE(double(whole->minimum()), minimum);
        QCOMPARE(double(whole->maximum()), maximum);
        QCOMPARE(whole->value(), 0);
        QVERIFY(whole->prefix().isEmpty());
    }
    // Compared with the flag in both directions: a box not marked bare fails if it loses its
    // arrows, just as a bare one fails if it gains them.
    QCOMPARE(box->buttonSymbols() == QAbstractSpinBox::NoButtons, bare);
    // AlignTrailing has the same value as AlignRight in Qt, so this amounts to right-aligned and
    // vertically centred.
    QCOMPARE(box->alignment() == (Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter), bare);
}

void tst_control_widget::otherSpinBoxesKeepTheDefaultRange()
{
    // Boxes that differ from the common settings in range or step. doubleSpinBox_fish_bpark has
    // the common range 0 to 99.99 and is listed for its step of 0.1. A box given settings of its
    // own has to be added here and should get a row in spinBoxes_data.
    const QStringList special = {
        "doubleSpinBox_fraction_female", "spinBox_age_L2", "spinBox_rec_dev_adv_early_yr",
        "spinBox_rec_dev_adv_early_phase", "doubleSpinBox_rec_dev_max_bias",
        "doubleSpinBox_fish_bpark", "spinBox_fish_bpark_year", "doubleSpinBox_fish_max_rate"};
    control_widget page;
    int plain = 0;
    for (const QSpinBox *box : page.findChildren<QSpinBox *>()) {
        if (special.contains(box->objectName()))
            continue;
        // The name of the box goes into the message, because a failure inside the loop would not
        // tell which box it was.
        QVERIFY2(box->minimum() == 0 && box->maximum() == 99 && box->value() == 0,
                 qPrintable(box->objectName()));
        ++plain;
    }
    for (const QDoubleSpinBox *box : page.findChildren<QDoubleSpinBox *>()) {
        if (special.contains(box->objectName()))
            continue;
        QVERIFY2(box->minimum() == 0 && box->maximum() == 99.99 && box->singleStep() == 1
                     && box->decimals() == 2,
                 qPrintable(box->objectName()));
        ++plain;
    }
    // Keeps the two loops from passing on too few boxes, and makes a newly added box show up even
    // if its settings are the common ones.
    QCOMPARE(plain, 24);
    for (const QCheckBox *box : page.findChildren<QCheckBox *>())
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
}

void tst_control_widget::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty label") << "label" << "";
    QTest::newRow("fraction female") << "label_3" << "Fraction female at beginning";
    QTest::newRow("break points") << "label_2" << "Number of break points";
    QTest::newRow("segmented group") << "groupBox" << "Segmented Function";
    QTest::newRow("set segmented") << "pushButton_set_segmented" << "Set";
    QTest::newRow("empty 11") << "label_11" << "";
    QTest::newRow("empty 12") << "label_12" << "";
    QTest::newRow("empty 41") << "label_41" << "";
    QTest::newRow("recruitment function") << "label_42" << "Recruitment Function";
    QTest::newRow("env link") << "label_40" << "Environmental link";
    QTest::newRow("env target") << "label_38" << "Environmental target";
    QTest::newRow("deviations") << "label_39" << "Recruitment deviations";
    // Trailing blanks belong to the expected text. The comparison is exact, so trimming the label
    // on the form fails this row.
    QTest::newRow("advanced options, four blanks") << "label_rec_adv_opts"
                                                   << "Advanced options    ";
    QTest::newRow("advanced box has no text") << "checkBox_rec_adv_opts" << "";
    QTest::newRow("advanced set") << "pushButton_rec_dev_adv_set" << "Set";
    QTest::newRow("growth env link") << "checkBox_growth_link_env" << "Custom Link";
    QTest::newRow("sel time link") << "checkBox_sel_link_time" << "Custom Link";
    QTest::newRow("variance") << "checkBox_variance_adj" << "Do Variance Adjustment";
    QTest::newRow("dof distance") << "label_13" << "Degrees of freedom distance";
    QTest::newRow("dof weight, two blanks") << "label_14"
                                            << "Degrees of freedom - mean body weight  ";
    QTest::newRow("lambdas") << "label_17" << "Number of Lambdas";
    QTest::newRow("lambda set") << "pushButton_lambda_num_set" << "Set";
    QTest::newRow("lambda phase") << "label_15" << "Maximum Lambda phase";
    QTest::newRow("lambda sd") << "label_16" << "Std Dev for offset";
}

void tst_control_widget::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    control_widget page;
    QWidget *w = page.findChild<QWidget *>(name);
    QVERIFY(w);
    QString shown;
    // The three classes do not derive from each other, so the order of the casts does not matter.
    // QAbstractButton covers push buttons and check boxes alike. A name that belongs to another
    // kind of widget ends in QFAIL, not in a comparison with an empty text.
    if (auto *label = qobject_cast<QLabel *>(w))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        shown = button->text();
    else if (auto *group = qobject_cast<QGroupBox *>(w))
        shown = group->title();
    else
        QFAIL("no text of its own");
    QCOMPARE(shown, text);
}

// The view is the page's own, never shown; its delegate is the page's child.
void tst_control_widget::hiddenViewWithTheLambdaDelegate()
{
    // On the heap so that the test can destroy the page before its own end and look at what
    // becomes of the view.
    auto page = std::make_unique<control_widget>();
    const QList<QItemDelegate *> delegates = page->findChildren<QItemDelegate *>();
    QCOMPARE(delegates.size(), 1);
    // dynamic_cast asks for the C++ type itself and so works whether or not the delegate class has
    // a meta-object of its own.
    QVERIFY(dynamic_cast<lambdaDelegate *>(delegates.first()));
    tableview *view = nullptr;
    // The view has no parent and cannot be found from the page. It is searched among the top-level
    // windows and recognised by the delegate it shares with the page, which also rules out views
    // that belong to anything else.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<tableview *>(w))
            if (v->itemDelegate() == delegates.first())
                view = v;
    QVERIFY(view);
    QVERIFY(!view->parent());
    QVERIFY(view->acceptDrops());
    // Showing a widget shows its children too. The view is no child, and it has to stay hidden.
    page->show();
    QVERIFY(!view->isVisible());
    // A QPointer turns null when its object is destroyed. Without a parent Qt does not delete the
    // view along with the page, so this proves that the page does it; otherwise each page would
    // leak a view.
    QPointer<tableview> watched(view);
    page.reset();
    QVERIFY(watched.isNull());
}

// A line gives at most one box, for its first token. The dump ends after the box for the 999
// marker, before a box for EOF in any mix of cases, or at the end of the file. Content after the
// stop is there to show that it is not read.
void tst_control_widget::tokenDump_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("first token of each line") << QByteArray("1 2 3\n4 5\n")
                                              << QStringList{"1", "4"};
    // Three lines, two boxes: 5 is shown, 999 is shown and ends the dump, and the 7 is not
    // reached.
    QTest::newRow("999 ends after its box") << QByteArray("5\n999 rest\n7\n")
                                            << QStringList{"5", "999"};
    QTest::newRow("999 on the first line") << QByteArray("999\n1\n") << QStringList{"999"};
    QTest::newRow("999.0 does not end") << QByteArray("999.0\n8\n")
                                        << QStringList{"999.0", "8"};
    QTest::newRow("999 not first does not end") << QByteArray("1 999\n2\n")
                                                << QStringList{"1", "2"};
    QTest::newRow("EOF ends without a box") << QByteArray("3\nEOF\n4\n") << QStringList{"3"};
    QTest::newRow("eof in lower case") << QByteArray("3\neof x\n4\n") << QStringList{"3"};
    QTest::newRow("Eof in mixed case") << QByteArray("eOf\n4\n") << QStringList();
    // A line with only blanks or tabs is skipped without ending the dump, so 6 and 7 both appear.
    QTest::newRow("blank lines give no box") << QByteArray("\n\n  \t\n6\n\n7\n")
                                             << QStringList{"6", "7"};
    // Comment lines are not filtered out: the first token is "#C" when the letter follows the sign
    // directly and "#" when a blank comes between.
    QTest::newRow("comment lines are shown")
        << QByteArray("#C first comment\n# plain\n2 # two\n") << QStringList{"#C", "#", "2"};
    // The last line counts although no line end closes it.
    QTest::newRow("end of file without 999") << QByteArray("1\n2") << QStringList{"1", "2"};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // Neither the carriage return nor a leading tab may end up in a token, and a line of CR LF
    // alone counts as blank.
    QTest::newRow("CR LF and tabs") << QByteArray("1 a\r\n\t2\tb\r\n\r\n") << QStringList{"1", "2"};
    // The x is missing from the expected tokens: 0999 ends the dump just as 999 does, although
    // -999 here and 999.0 above do not. The marker is therefore not matched by its exact
    // characters, and replacing the test by a plain text comparison would break this row.
    QTest::newRow("a word for a number") << QByteArray("abc\n-999\n0999\nx\n")
                                         << QStringList{"abc", "-999", "0999"};
}

void tst_control_widget::tokenDump()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, tokens);
    const QString file = path("dump.qv");
    QVERIFY(qvtest::writeAll(file, content));
    // Created before the page reads, because the boxes come up during read_file itself and are
    // compared right after it returns.
    message_recorder boxes;
    control_widget page;
    page.read_file(file);
    QCOMPARE(shownTokens(boxes, file), tokens);
}

void tst_control_widget::boxesParentedOnThePage()
{
    const QString file = path("two.qv");
    QVERIFY(qvtest::writeAll(file, "1\n2\n"));
    message_recorder boxes;
    control_widget page;
    page.read_file(file);
    QCOMPARE(boxes.count(), 2);
    for (const message_presenter::request &r : boxes.messages()) {
        QCOMPARE(r.parent, &page);
        QCOMPARE(r.icon, QMessageBox::Information);
        QCOMPARE(r.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // The text holds the name exactly as it was passed in, here a full path.
    QCOMPARE(boxes.texts().first(), QStringLiteral("token from file %1 is 1").arg(file));
}

void tst_control_widget::fileThatCannotBeOpenedGivesNoBox()
{
    message_recorder boxes;
    control_widget page;
    // The open fails, but the page now has a file object for reading. That is why read_data gives
    // 1 below and raises no box, where a page without such an object gives 0 and shows the no-file
    // warning.
    page.read_file(path("nowhere/none.qv"));
    page.read_file();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(page.read_data(), 1);
    QCOMPARE(boxes.count(), 0);
}

// Called by themselves while their file object exists but is closed.
void tst_control_widget::closedFilesGiveNothing()
{
    const QString in = path("closed_in.qv");
    const QString out = path("closed_out.qv");
    QVERIFY(qvtest::writeAll(in, "1\n"));
    message_recorder boxes;
    control_widget page;
    // Each call makes the file object of its direction and leaves it closed when it returns, which
    // is the state the two direct calls below need.
    page.read_file(in);
    page.write_file(out);
    // Drops the token box that reading the file has just raised, so that the count of 0 below
    // covers the direct calls only.
    boxes.clear();
    QCOMPARE(page.read_data(), 1);
    // Four failed lines, -1 each.
    QCOMPARE(page.write_data(), -4);
    QCOMPARE(boxes.count(), 0);
    // The failed lines must not have touched the file: it still holds what write_file put there.
    QCOMPARE(qvtest::readAll(out), counts(0, 0));
}

// Both directions share the page's file name.
void tst_control_widget::boxesNameTheLastNameGiven()
{
    const QString in = path("first.qv");
    const QString out = path("second.qv");
    QVERIFY(qvtest::writeAll(in, "42\n"));
    message_recorder boxes;
    control_widget page;
    page.read_file(in);
    page.write_file(out);
    boxes.clear();
    // Called without a name, it reads through the existing file object, which still belongs to
    // first.qv: 42 is the content of that file, while second.qv would have given 0, 0, 0 and 999.
    // Only the name in the text comes from the last call.
    page.read_file();
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("token from file %1 is 42").arg(out)});
}

void tst_control_widget::countsFile_data()
{
    QTest::addColumn<int>("lambdas");
    QTest::addColumn<int>("breakPoints");
    QTest::newRow("all zero, 87 bytes") << 0 << 0;
    QTest::newRow("lambdas and break points") << 3 << 5;
    // 99 is the upper limit of both boxes, and setValue would cut a larger number down to it. The
    // limit also keeps a count from reaching 999, which the dump would take for the end marker.
    QTest::newRow("largest") << 99 << 99;
}

// Written from the two boxes the page has, then read back by the dump.
void tst_control_widget::countsFile()
{
    QFETCH(int, lambdas);
    QFETCH(int, breakPoints);
    const QString file = path("counts.qv");
    message_recorder boxes;
    control_widget page;
    // The value of this box goes into the first two lines of the file and the value of the other
    // box into the third. With 3 and 5 the file starts its lines with 3, 3, 5 and 999.
    child<QSpinBox>(page, "spinBox_lambda_num")->setValue(lambdas);
    child<QSpinBox>(page, "spinBox_break_points")->setValue(breakPoints);
    page.write_file(file);
    QCOMPARE(boxes.count(), 0);
    const QByteArray written = qvtest::readAll(file);
    QCOMPARE(written, counts(lambdas, breakPoints));
    // A fixed size, independent of counts(), so that a change made to the page and to the helper
    // alike is still noticed. The cut lengths in countsFileCutShort depend on this number.
    if (lambdas == 0 && breakPoints == 0)
        QCOMPARE(written.size(), 87);
    page.read_file(file);
    const QString n = QString::number(lambdas);
    // The comment after each number is not shown, since the dump takes the first token of a line
    // only. The marker gets its box before it ends the reading.
    QCOMPARE(shownTokens(boxes, file),
             QStringList({n, n, QString::number(breakPoints), QStringLiteral("999")}));
}

void tst_control_widget::countsFileEmptiesALongerFile()
{
    const QString file = path("long.qv");
    // The old file has 5005 bytes and the new content 87. Writing over it without emptying it
    // first would leave the rest of the old bytes behind the marker.
    QVERIFY(qvtest::writeAll(file, QByteArray(5000, 'x') + "\n1\n2\n"));
    message_recorder boxes;
    control_widget page;
    page.write_file(file);
    QCOMPARE(qvtest::readAll(file), counts(0, 0));
}

void tst_control_widget::countsFileCutShort_data()
{
    // Number of bytes kept. With both counts 0 the lines take 24, 36, 22 and 5 bytes, line ends
    // included, so they begin at 0, 24, 60 and 82.
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("nothing left") << 0 << QStringList();
    QTest::newRow("inside the first value") << 1 << QStringList{"0"};
    QTest::newRow("after two lines") << 60 << QStringList{"0", "0"};
    QTest::newRow("inside the third comment") << 70 << QStringList{"0", "0", "0"};
    // 84 bytes keep two digits of the marker. The token is then 99, which does not end the dump;
    // the end of the file does.
    QTest::newRow("inside the marker") << 84 << QStringList{"0", "0", "0", "99"};
    // 85 bytes keep the complete marker and lose only its CR LF.
    QTest::newRow("without the last line end") << 85 << QStringList{"0", "0", "0", "999"};
}

// A counts file cut anywhere is read to its end, one box per whole token.
void tst_control_widget::countsFileCutShort()
{
    QFETCH(int, length);
    QFETCH(QStringList, tokens);
    const QString file = path("cut.qv");
    message_recorder boxes;
    control_widget page;
    page.write_file(file);
    QByteArray bytes = qvtest::readAll(file);
    // The lengths in the rows fit a file of exactly this size. A changed format stops here, not in
    // a puzzling list of tokens.
    QCOMPARE(bytes.size(), 87);
    bytes.truncate(length);
    QVERIFY(qvtest::writeAll(file, bytes));
    page.read_file(file);
    QCOMPARE(shownTokens(boxes, file), tokens);
}

// No message of its own, and nothing created where it cannot write.
void tst_control_widget::unwritablePlaceReceivesNothing()
{
    const QString file = path("missing_dir/counts.qv");
    message_recorder boxes;
    control_widget page;
    // The directory does not exist, and opening a file for writing does not create it.
    page.write_file(file);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!QFile::exists(file));
    // The failed write_file still left a file object, so there is no warning: each of the four
    // lines fails with -1, as on a closed file.
    QCOMPARE(page.write_data(), -4);
}

// A page that was given no name at all stays silent in both directions, and an empty name counts
// as none. The warning of missingFileObject needs either a name given for the other direction or a
// direct call of read_data or write_data.
void tst_control_widget::newPageDoesNothing()
{
    message_recorder boxes;
    control_widget page;
    page.read_file();
    page.write_file();
    page.read_file(QString());
    page.write_file(QString());
    QCOMPARE(boxes.count(), 0);
}

void tst_control_widget::missingFileObject_data()
{
    // The call made first to give the page one file object: "read", "write", or empty for a new
    // page.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("says");
    // What the direct calls return: 0 without a file object, unlike the 1 and -4 of a closed file.
    // In the rows for read_file and write_file no result is taken, and -1 is simply the starting
    // value of the variable it is compared with.
    QTest::addColumn<int>("result");
    QTest::newRow("read after only a write name") << "write" << "read_file" << "reading" << -1;
    QTest::newRow("write after only a read name") << "read" << "write_file" << "writing" << -1;
    QTest::newRow("read_data on a new page") << "" << "read_data" << "reading" << 0;
    QTest::newRow("write_data on a new page") << "" << "write_data" << "writing" << 0;
    QTest::newRow("read_data after only a write name") << "write" << "read_data" << "reading"
                                                       << 0;
    QTest::newRow("write_data after only a read name") << "read" << "write_data" << "writing"
                                                       << 0;
}

// Without a file object of its direction a call does nothing, says so, and
// leaves the other direction's file as it was.
void tst_control_widget::missingFileObject()
{
    QFETCH(QString, setup);
    QFETCH(QString, call);
    QFETCH(QString, says);
    QFETCH(int, result);
    const QString in = path("given_in.qv");
    const QString out = path("given_out.qv");
    QVERIFY(qvtest::writeAll(in, "7\n"));
    // An earlier row may have left this file in the shared directory. Rows that do not write it
    // must start without it.
    QFile::remove(out);
    message_recorder boxes;
    control_widget page;
    if (setup == QLatin1String("read"))
        page.read_file(in);
    else if (setup == QLatin1String("write"))
        page.write_file(out);
    const QByteArray inBefore = qvtest::readAll(in);
    const QByteArray outBefore = qvtest::readAll(out);
    // With the setup "read" the token 7 has already raised a box, which would spoil the count of
    // one below.
    boxes.clear();
    int got = -1;
    if (call == QLatin1String("read_file"))
        page.read_file();
    else if (call == QLatin1String("write_file"))
        page.write_file();
    else if (call == QLatin1String("read_data"))
        got = page.read_data();
    else
        got = page.write_data();
    QCOMPARE(got, result);
    QCOMPARE(boxes.count(), 1);
    const message_presenter::request &box = boxes.messages().first();
    QCOMPARE(box.title, QString::fromLatin1(noFileTitle));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.parent, &page);
    // The word for the direction tells the user which of the two files is missing, so it is
    // checked although the rest of the text is free to change.
    QVERIFY2(box.text.contains(says), qPrintable(box.text));
    QCOMPARE(qvtest::readAll(in), inBefore);
    QCOMPARE(qvtest::readAll(out), outBefore);
}

// Every sequence of three calls on a new page: nothing but token boxes and
// no-file notes, and the files hold what the calls put there.
void tst_control_widget::anyOrderOfCalls()
{
    const QString in = path("order_in.qv");
    const QString out = path("order_out.qv");
    const QString bad = path("no_dir/order.qv");
    // The line behind the marker gives the reading calls something they must not reach, and the
    // text after the 1 something they must skip.
    QVERIFY(qvtest::writeAll(in, "1 x\n999\n2\n"));
    using call = std::function<void(control_widget &)>;
    // Eight calls: reading and writing with a good name, with no name and with a name that cannot
    // be opened, and the two direct calls. An entry added here joins all sequences by itself,
    // since the loop takes its size from the list.
    const QList<call> calls = {
        [&](control_widget &p) { p.read_file(in); },
        [](control_widget &p) { p.read_file(); },
        [&](control_widget &p) { p.write_file(out); },
        [](control_widget &p) { p.write_file(); },
        [](control_widget &p) { p.read_data(); },
        [](control_widget &p) { p.write_data(); },
        [&](control_widget &p) { p.read_file(bad); },
        [&](control_widget &p) { p.write_file(bad); },
    };
    message_recorder boxes;
    const int n = calls.size();
    // Counts through all 8 * 8 * 8 = 512 sequences by reading i as three digits to base 8. For i =
    // 83 the digits are 1, 2 and 3, so the calls are read_file(), write_file(out) and
    // write_file().
    for (int i = 0; i < n * n * n; ++i) {
        // Otherwise a file from the previous sequence could pass for the result of this one.
        QFile::remove(out);
        boxes.clear();
        {
            // The inner block destroys the page, and with it whatever it holds of the files,
            // before the files are examined.
            control_widget page;
            calls.at(i / (n * n))(page);
            calls.at(i / n % n)(page);
            calls.at(i % n)(page);
        }
        for (const QString &title : boxes.titles())
            QVERIFY2(title == QLatin1String("Current Token")
                         || title == QLatin1String(noFileTitle),
                     qPrintable(title));
        QCOMPARE(qvtest::readAll(in), QByteArray("1 x\n999\n2\n"));
        // Not each sequence writes the file, so its absence is fine. If it is there, it must be
        // one complete counts file, neither cut short nor with lines added by a later write_data.
        if (QFile::exists(out))
            QCOMPARE(qvtest::readAll(out), counts(0, 0));
        QVERIFY(!QFile::exists(bad));
    }
}

// Neither the page nor the dialog knows the model: building and using them
// beside an open model leaves its saved files as they were.
void tst_control_widget::modelUntouched()
{
    message_recorder boxes;
    const QString counted = path("beside_model.qv");
    bool okBefore = false;
    bool okAfter = false;
    // The reference: the same model opened and saved with no action in between. Comparing two
    // saves, not a save with the fixture, leaves out any difference that saving alone makes.
    const auto plain = qvtest::savedAfter(qvtest::fixture(QStringLiteral("models/rich")), {},
                                          &okBefore);
    const auto used = qvtest::savedAfter(
        qvtest::fixture(QStringLiteral("models/rich")),
        [&](qvtest::open_model &window) {
            // Page and dialog are children of the window but live on the stack of this function,
            // so they are gone before the window is and it does not delete them.
            control_widget page(&window);
            page.write_file(counted);
            // Reads back the file just written, which lies in the temporary directory and not in
            // the model. The recorder created at the start of the test is there for the token
            // boxes this raises.
            page.read_file(counted);
            NewFleetDialog dialog(&window);
            dialog.accept();
        },
        &okAfter);
    // Checked before the comparison, because two saves that both failed could look alike and pass.
    QVERIFY(okBefore && okAfter);
    const QString difference = qvtest::setDifference(plain, used);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(tst_control_widget)
#include "tst_control_widget.moc"
