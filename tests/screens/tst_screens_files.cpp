// The Files page drawn with the rich model open.

#include "file_widget.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "qv_resources.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_screens_files : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qv_load_resources(); }
    void filesPage();
};

void tst_screens_files::filesPage()
{
    message_recorder messages;
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/model");
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/rich")), dir));
    qvtest::open_model window;
    QVERIFY(window.read(dir));
    // Without a parent the page is a window of its own, so it can be drawn alone and at the size
    // asked for, free of the parent's layout.
    window.files->setParent(nullptr);
    QVERIFY(qvtest::screenshot(window.files, QStringLiteral("files_page"), QSize(900, 650)));
    // Gives the page back, so that the window owns it again and deletes it when the test ends.
    window.files->setParent(&window);
}

QTEST_MAIN(tst_screens_files)
#include "tst_screens_files.moc"
