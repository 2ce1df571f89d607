// The run window after a run of the stand-in program, and its warning-file
// viewer, drawn on a real X server.

#include "dialog_fileview.h"
#include "dialog_run.h"
#include "page_test_support.h"
#include "qv_resources.h"
#include "standin_support.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class tst_screens_run : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qv_load_resources(); }
    void runWindow();
};

void tst_screens_run::runWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qvtest::standin_env mode("ok");
    Dialog_run dialog;
    dialog.setDir(dir.path());
    dialog.setExe(qvtest::standin());
    dialog.setOptions(QStringLiteral("-nohess -stopph 0"));
    auto *errors = dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit_error"));

    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_run"))->click();
    // Keeps the event loop turning for up to 10 seconds, since the final line may come well after
    // the click has returned.
    QTRY_VERIFY_WITH_TIMEOUT(errors->toPlainText().endsWith(QLatin1String("no errors.\n")), 10000);
    QVERIFY(qvtest::screenshot(&dialog, QStringLiteral("run_window")));

    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_showWarn"))->click();
    Dialog_fileView *view = nullptr;
    // findChildren also returns hidden viewers, so visibility picks out the one on screen.
    for (Dialog_fileView *v : dialog.findChildren<Dialog_fileView *>())
        if (v->isVisible())
            view = v;
    QVERIFY(view);
    QVERIFY(qvtest::screenshot(view, QStringLiteral("file_view")));
}

QTEST_MAIN(tst_screens_run)
#include "tst_screens_run.moc"
