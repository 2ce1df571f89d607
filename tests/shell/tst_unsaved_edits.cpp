// The change count behind the unsaved-edits question, driven through the
// main window as a user drives it: showing every page and tab of a model
// leaves it where it stood, and every control of every page that changes
// what a save would write moves it. While the count stands the window does
// not compare the model with its files, so a control that changed the model
// without moving it would lose its edit without a question.

#include "message_presenter.h"
#include "model_changes.h"
#include "page_test_support.h"
#include "user_dialogs.h"
#include "window_test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

using contents = QMap<QString, QByteArray>;

const char *const pageActions[] = {"action_Files", "action_Model_Data", "action_Forecast",
                                   "action_Populations", "action_Fleets"};

QWidget *currentPage(MainWindow &window)
{
    return qvtest::child<QStackedWidget>(window, "stackedWidget")->currentWidget();
}

// Every tab of every tab widget of the page in view, in turn.
void showEveryTab(QWidget *page)
{
    for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i);
    }
}

// The text a user would type over the field's: another number, or more text.
QString otherText(const QString &text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber)
        return text + QStringLiteral("x");
    if (value == 0)
        return QStringLiteral("1");
    if (value == double(qint64(value)) && qAbs(value) > 1)
        return QString::number(qint64(value) - 1);
    return QString::number(value / 2);
}

bool atMaximum(QAbstractSpinBox *spin)
{
    if (auto *whole = qobject_cast<QSpinBox *>(spin))
        return whole->value() >= whole->maximum();
    if (auto *real = qobject_cast<QDoubleSpinBox *>(spin))
        return real->value() >= real->maximum();
    return false;
}

// One edit of the control as the user makes it; false for a control that
// takes none (read only, nothing to choose).
bool editAsUser(QWidget *control)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(control)) {
        if (spin->isReadOnly())
            return false;
        const bool up = !atMaximum(spin);
        QTest::keyClick(spin, up ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(spin, Qt::Key_Return);
        return true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (combo->count() < 2)
            return false;
        const bool last = combo->currentIndex() == combo->count() - 1;
        QTest::keyClick(combo, last ? Qt::Key_Up : Qt::Key_Down);
        return true;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        if (edit->isReadOnly())
            return false;
        qvtest::typeInto(edit, otherText(edit->text()));
        return true;
    }
    if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        if (radio->isChecked())
            return false;
        radio->click();
        return true;
    }
    if (auto *check = qobject_cast<QCheckBox *>(control)) {
        check->click();
        return true;
    }
    if (auto *group = qobject_cast<QGroupBox *>(control)) {
        if (!group->isCheckable())
            return false;
        group->setChecked(!group->isChecked());
        return true;
    }
    return false;
}

// The page's input controls a user can reach: enabled, not hidden for good,
// and not the line edit inside a spin or combo box.
QList<QWidget *> inputControls(QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
                           || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)
                           || qobject_cast<QGroupBox *>(w)
                           || (qobject_cast<QLineEdit *>(w)
                               && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
                               && !qobject_cast<QComboBox *>(w->parentWidget()));
        if (input && w->isEnabled() && !w->isHidden())
            controls << w;
    }
    return controls;
}

// The tab that holds the control, made current, as the user reaches it.
void bringIntoView(QWidget *control)
{
    for (QWidget *w = control; w && w->parentWidget(); w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (stack && qobject_cast<QTabWidget *>(stack->parentWidget()))
            qobject_cast<QTabWidget *>(stack->parentWidget())->setCurrentWidget(w);
    }
}

} // namespace

class tst_unsaved_edits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showingMovesNothing();
    void everyEditMovesTheCount_data();
    void everyEditMovesTheCount();
    void everyButtonMovesTheCount_data();
    void everyButtonMovesTheCount();

private:
    std::unique_ptr<qvtest::window_env> env;
};

void tst_unsaved_edits::initTestCase()
{
    env.reset(new qvtest::window_env);
}

void tst_unsaved_edits::showingMovesNothing()
{
    message_recorder messages;
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("rich"));
    MainWindow window;
    window.show();
    window.openDirectory(qvtest::starterOf(*dir));
    const quint64 opened = model_changes::count();
    for (const char *action : pageActions) {
        qvtest::action(window, action)->trigger();
        showEveryTab(currentPage(window));
    }
    // Every fleet in turn, on every tab of the Fleets page.
    auto *fleets = qvtest::child<QComboBox>(window, "comboBox_fleet_name");
    for (int i = 0; i < fleets->count(); ++i) {
        fleets->setCurrentIndex(i);
        showEveryTab(currentPage(window));
    }
    qvtest::action(window, "action_Files")->trigger();
    QCOMPARE(model_changes::count(), opened);
    QVERIFY(window.close());
    QCOMPARE(messages.count(), 0);
}

void tst_unsaved_edits::everyEditMovesTheCount_data()
{
    QTest::addColumn<QString>("action");
    for (const char *action : pageActions)
        QTest::newRow(action) << QString::fromLatin1(action);
}

// Each control edited once, in turn; the count must move with every edit
// that changes the set a save writes.
void tst_unsaved_edits::everyEditMovesTheCount()
{
    QFETCH(QString, action);
    message_recorder messages;
    messages.setAnswer(QMessageBox::No);
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("rich"));
    MainWindow window;
    window.show();
    window.openDirectory(qvtest::starterOf(*dir));
    qvtest::action(window, qPrintable(action))->trigger();
    file_widget *files = qvtest::filesPage(window);

    QStringList missed;
    int edits = 0;
    contents before = files->written_set();
    for (QWidget *control : inputControls(currentPage(window))) {
        if (!control->isEnabled())
            continue;   // an earlier edit turned it off
        bringIntoView(control);
        const quint64 count = model_changes::count();
        if (!editAsUser(control))
            continue;
        // Read before the set is written: writing it may move the count.
        const bool moved = model_changes::count() != count;
        const contents after = files->written_set();
        if (after == before)
            continue;
        ++edits;
        if (!moved)
            missed << control->objectName();
        before = after;
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1Char(' '))));
    // The sweep made edits; a page whose controls never reached the model
    // would pass it idly.
    QVERIFY2(edits >= 3, qPrintable(QString::number(edits)));
}

void tst_unsaved_edits::everyButtonMovesTheCount_data()
{
    QTest::addColumn<QString>("action");
    // The pages whose buttons change the model: new, copied and deleted
    // methods and fleets.
    QTest::newRow("action_Model_Data") << QStringLiteral("action_Model_Data");
    QTest::newRow("action_Fleets") << QStringLiteral("action_Fleets");
}

// Each button of the page clicked once, in turn; the questions they ask are
// answered Yes.
void tst_unsaved_edits::everyButtonMovesTheCount()
{
    QFETCH(QString, action);
    message_recorder messages;
    messages.setAnswer(QMessageBox::Yes);
    dialog_script dialogs;
    auto dir = qvtest::modelCopy(QStringLiteral("rich"));
    MainWindow window;
    window.show();
    window.openDirectory(qvtest::starterOf(*dir));
    qvtest::action(window, qPrintable(action))->trigger();
    file_widget *files = qvtest::filesPage(window);

    QStringList missed;
    int edits = 0;
    contents before = files->written_set();
    for (QAbstractButton *button : currentPage(window)->findChildren<QAbstractButton *>()) {
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)
            || !button->isEnabled() || button->isHidden())
            continue;
        bringIntoView(button);
        const quint64 count = model_changes::count();
        button->click();
        const bool moved = model_changes::count() != count;
        const contents after = files->written_set();
        if (after == before)
            continue;
        ++edits;
        if (!moved)
            missed << button->objectName();
        before = after;
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1Char(' '))));
    QVERIFY2(edits >= 3, qPrintable(QString::number(edits)));
}

QTEST_MAIN(tst_unsaved_edits)
#include "tst_unsaved_edits.moc"
