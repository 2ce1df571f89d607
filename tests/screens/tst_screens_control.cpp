// The new-fleet dialog and two tabs of the control page, drawn.

#include "NewFleetDialog.h"
#include "control_widget.h"
#include "page_test_support.h"
#include "qv_resources.h"

#include <QTabWidget>
#include <QtTest>

class tst_screens_control : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qv_load_resources(); }
    void newFleetDialog();
    void controlTabs_data();
    void controlTabs();
};

void tst_screens_control::newFleetDialog()
{
    NewFleetDialog dialog;
    QVERIFY(qvtest::screenshot(&dialog, QStringLiteral("new_fleet_dialog")));
}

// The values are object names of tab pages, which controlTabs() also uses to name the pictures.
void tst_screens_control::controlTabs_data()
{
    QTest::addColumn<QString>("tab");
    QTest::newRow("growth") << "tab_growth";
    QTest::newRow("recruitment deviations") << "tab_recruit_dev";
}

void tst_screens_control::controlTabs()
{
    QFETCH(QString, tab);
    control_widget page;
    auto *tabs = page.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // Finding the page by name keeps the test independent of the order of the tabs. The name must
    // exist, since the result is used without a check.
    tabs->setCurrentWidget(tabs->findChild<QWidget *>(tab));
    // mid(4) drops the leading "tab_", so "tab_growth" is drawn as "control_page_growth".
    QVERIFY(qvtest::screenshot(&page, QStringLiteral("control_page_") + tab.mid(4)));
}

QTEST_MAIN(tst_screens_control)
#include "tst_screens_control.moc"
