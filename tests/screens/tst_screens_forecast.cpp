// The Forecast page drawn with the rich model open, one picture per tab.

#include "forecast_widget.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "qv_resources.h"
#include "test_support.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class tst_screens_forecast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qv_load_resources(); }
    void eachTab_data();
    void eachTab();
};

// The first column is the index of the tab, so these numbers must follow the order of the tabs on
// the page. The size is given per row because one tab needs more height than the others.
void tst_screens_forecast::eachTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("specification") << 0 << "forecast_specification" << QSize(900, 800);
    QTest::newRow("controls") << 1 << "forecast_controls" << QSize(900, 800);
    // Tall enough for the fixed catches below the allocation tables.
    QTest::newRow("catch") << 2 << "forecast_catch" << QSize(900, 1300);
}

void tst_screens_forecast::eachTab()
{
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QSize, size);

    // Every row reads its own copy of the model, so nothing done to it in one row reaches the
    // next. The page is declared last and so is destroyed before the window whose model it was
    // given.
    message_recorder messages;
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/model");
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/rich")), dir));
    qvtest::open_model window;
    QVERIFY(window.read(dir));
    forecast_widget page(window.model);
    // Called once the model has been read and before the picture is taken, so the page is drawn
    // after its refresh.
    page.refresh();
    page.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    QVERIFY(qvtest::screenshot(&page, name, size));
}

QTEST_MAIN(tst_screens_forecast)
#include "tst_screens_forecast.moc"
