// The Populations page drawn on each of its tabs.

#include "population_widget.h"

#include "message_presenter.h"
#include "page_test_support.h"
#include "qv_resources.h"
#include "test_support.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// Draws the Populations page once for each data row, with another tab in front each time, and
// saves a picture of it. A row names a model fixture, the object name of a tab page and the suffix
// of the picture. For each row the fixture is copied to a temporary directory and read from there,
// and the page is built on the loaded model. The resources are loaded once, before the first row.
class tst_screens_populations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qv_load_resources(); }
    void tab_data();
    void tab();
};

void tst_screens_populations::tab_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("growth") << "rich" << "tab_growth" << "growth";
    QTest::newRow("recruitment") << "rich" << "tab_recruitment" << "recruitment";
    QTest::newRow("recruit-advanced") << "rich" << "tab_recr_advanced" << "recr_advanced";
    QTest::newRow("maturity") << "out_of_range" << "tab_fecundity" << "fecundity";
    QTest::newRow("natural mortality") << "rich" << "tab_natMortality" << "natural_mortality";
    QTest::newRow("fishing mortality") << "rich" << "tab_fishMortality" << "fishing_mortality";
    QTest::newRow("seasonal effects") << "out_of_range" << "tab_seasonal" << "seasonal";
    // The rich model has one area; this one moves fish between two.
    QTest::newRow("movement") << "out_of_range" << "tab_movement" << "movement";
}

void tst_screens_populations::tab()
{
    QFETCH(QString, model);
    QFETCH(QString, page);
    QFETCH(QString, name);
    message_recorder messages;
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/model");
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/") + model), dir));
    qvtest::open_model window;
    QVERIFY(window.read(dir));

    // Declared after window, so it is destroyed first; it was handed window.model.
    population_widget populations(window.model);
    QTabWidget *tabs = populations.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs != nullptr);
    // Tabs are picked by object name, not by index, so the rows survive a change of tab order but
    // must match the page names exactly.
    tabs->setCurrentWidget(tabs->findChild<QWidget *>(page));
    QVERIFY(qvtest::screenshot(&populations, QStringLiteral("populations_") + name, QSize(1000, 760)));
}

QTEST_MAIN(tst_screens_populations)
#include "tst_screens_populations.moc"
