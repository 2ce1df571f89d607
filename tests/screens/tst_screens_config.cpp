// The Configuration page drawn tab by tab with the rich model open, and the
// composition pages the rich model leaves empty drawn from a model that
// uses them.

#include "data_widget.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "qv_resources.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Shared by every picture of the page, so they can be compared at one size.
const QSize pageSize(1000, 700);

}

class tst_screens_config : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the tests; the image checks below look in the resources it
    // loads.
    void initTestCase() { qv_load_resources(); }
    void imagesOfTheForm();
    void tabs_data();
    void tabs();
};

// Every image the form names is in the resources.
void tst_screens_config::imagesOfTheForm()
{
    QVERIFY(QDir(QStringLiteral(":/images")).exists());
    QVERIFY(QFile::exists(QStringLiteral(":/images/admb_icon_trans_64.png")));
}

// Tabs are chosen by index, so the names in both arrays must stand in the order of the tabs, and
// the loop limits must match the array lengths. The first seven rows leave the composition tabs at
// index 4; the next five stay on tab 2 and go through those tabs instead.
void tst_screens_config::tabs_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("compositionTab");
    QTest::addColumn<QString>("name");
    const char *tabs[] = {"dimensions", "settings", "composition", "environment",
                          "tag", "blocks", "add_report"};
    for (int t = 0; t < 7; ++t)
        QTest::newRow(tabs[t]) << "rich" << t << 4 << QStringLiteral("config_%1").arg(tabs[t]);
    const char *compositions[] = {"length", "age", "error", "gen", "morph"};
    for (int c = 0; c < 5; ++c)
        QTest::newRow(compositions[c]) << "rich" << 2 << c
                                       << QStringLiteral("config_comp_%1").arg(compositions[c]);
    QTest::newRow("beyond gen") << "beyond_ranges" << 2 << 3 << "config_beyond_comp_gen";
    QTest::newRow("beyond morph") << "beyond_ranges" << 2 << 4 << "config_beyond_comp_morph";
    QTest::newRow("beyond tag") << "beyond_ranges" << 4 << 4 << "config_beyond_tag";
}

void tst_screens_config::tabs()
{
    QFETCH(QString, fixture);
    QFETCH(int, tab);
    QFETCH(int, compositionTab);
    QFETCH(QString, name);
    // The order of these objects matters on the way out: the page is destroyed before the window
    // whose model it was given, and the temporary directory goes after both.
    message_recorder messages;
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/model");
    // The model is read from a copy, which keeps the fixture itself out of reach of the page.
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/") + fixture), dir));
    qvtest::open_model window;
    QVERIFY(window.read(dir));
    data_widget page(window.model);
    // The page has more than one tab widget, so each is looked up by its object name.
    page.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
    page.findChild<QTabWidget *>(QStringLiteral("tabWidget_comp"))->setCurrentIndex(compositionTab);
    QVERIFY(qvtest::screenshot(&page, name, pageSize));
}

QTEST_MAIN(tst_screens_config)
#include "tst_screens_config.moc"
