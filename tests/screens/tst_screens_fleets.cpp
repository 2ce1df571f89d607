// The Fleets page drawn with the rich model open: the basic data of a
// fishery, the length compositions and the size selectivity.

#include "fleet_widget.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "qv_resources.h"
#include "test_support.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class tst_screens_fleets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fleetsPage_data();
    void fleetsPage();

private:
    // The rows share these, so the model is copied and read only once. Members are destroyed in
    // reverse order: the window goes first, then the directory its model was read from.
    message_recorder messages;
    QTemporaryDir tmp;
    qvtest::open_model window;
};

// A failed check here makes QtTest skip the tests, so fleetsPage() can rely on a model that has
// been read.
void tst_screens_fleets::initTestCase()
{
    qv_load_resources();
    const QString dir = tmp.path() + QStringLiteral("/model");
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/rich")), dir));
    QVERIFY(window.read(dir));
}

// The first column only names the picture; the second is the object name of the tab page, and the
// third the index of the fleet to show.
void tst_screens_fleets::fleetsPage_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("fleet");
    QTest::newRow("basic") << "basic" << "tab_basic" << 0;
    QTest::newRow("composition") << "composition" << "tab_comp" << 1;
    QTest::newRow("selectivity") << "selectivity" << "tab_selex" << 0;
}

void tst_screens_fleets::fleetsPage()
{
    QFETCH(QString, tab);
    QFETCH(QString, page);
    QFETCH(int, fleet);
    // A new page for every row, so no tab or fleet chosen earlier carries over.
    fleet_widget fleets(window.model);
    fleets.set_current_fleet(fleet);
    auto *tabs = fleets.findChild<QTabWidget *>(QStringLiteral("tabWidget_fleet"));
    tabs->setCurrentWidget(tabs->findChild<QWidget *>(page));
    QVERIFY(qvtest::screenshot(&fleets, QStringLiteral("fleets_") + tab, QSize(900, 700)));
}

QTEST_MAIN(tst_screens_fleets)
#include "tst_screens_fleets.moc"
