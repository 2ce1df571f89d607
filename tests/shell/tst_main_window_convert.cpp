// Converting a 3.24 model from the main window with the project's own
// converter: the window runs it with -nohess on a copy of the old model,
// imports its outputs into a new directory and reads the converted set; the
// old directory stays as it was.

#include "dialog_run.h"
#include "message_presenter.h"
#include "fleet.h"
#include "population.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "user_dialogs.h"
#include "window_test_support.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QString paneText(QDialog *dialog, const char *pane)
{
    return dialog->findChild<QPlainTextEdit *>(QLatin1String(pane))->toPlainText();
}

// The user presses Run, waits for the ending and closes the window.
int runOnce(QDialog *dialog, QString *output)
{
    if (!qobject_cast<Dialog_run *>(dialog))
        return int(QDialog::Rejected);
    dialog->findChild<QPushButton *>(QStringLiteral("pushButton_run"))->click();
    if (!QTest::qWaitFor([dialog] {
            return paneText(dialog, "plainTextEdit_error").contains(QLatin1String("Quorvel"));
        }, 60000))
        qWarning("the converter never ended");
    *output = paneText(dialog, "plainTextEdit_output") + paneText(dialog, "plainTextEdit_error");
    return int(QDialog::Rejected);
}

} // namespace

class tst_main_window_convert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertsTheRichModel();

private:
    std::unique_ptr<qvtest::window_env> env;
};

void tst_main_window_convert::initTestCase()
{
    env.reset(new qvtest::window_env);
    QVERIFY2(QFileInfo(QStringLiteral(QV_CONVERT)).isExecutable(), QV_CONVERT);
}

void tst_main_window_convert::convertsTheRichModel()
{
    qvtest::window_env::clearSettings();
    qvtest::window_env::setSetting(QStringLiteral("MainWindow"), QStringLiteral("converter"),
                                   QStringLiteral(QV_CONVERT));
    QTemporaryDir old;
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("legacy/models/rich")), old.path()));
    // Files the conversion only reads; no error log, which the open must not add.
    QVERIFY(qvtest::writeAll(old.filePath(QStringLiteral("runnumber.qv")), "7\r\n"));
    QVERIFY(qvtest::writeAll(old.filePath(QStringLiteral("notes/read.me")), "mine\n"));
    const QMap<QString, QByteArray> before = qvtest::dirContents(old.path());
    const QStringList listing = qvtest::agedListing(old.path());
    QTemporaryDir target;

    message_recorder messages;
    dialog_script dialogs;
    QString output;
    dialogs.onDialog([&output](QDialog *dialog) { return runOnce(dialog, &output); });
    dialogs.queuePath(target.path());
    messages.queueChoice(0);
    MainWindow window;
    window.openDirectory(qvtest::starterOf(old));

    QCOMPARE(messages.titles(), QStringList({"Datafile version mis-match", "NOTICE"}));
    QVERIFY2(!output.contains(QLatin1String("qv_convert:")), qPrintable(output));
    for (const char *name : {"starter.qv", "forecast.qv", "data.dat", "control.ctl"})
        QVERIFY2(QFile::exists(target.filePath(QLatin1String(name))), name);
    const qv_model *model = window.findChild<qv_model *>();
    QCOMPARE(model->get_num_fleets(), 4);
    QCOMPARE(model->getFleet(3)->getName(), QStringLiteral("ACOUSTIC"));
    QCOMPARE(model->getPopulation()->Grow()->getNumGrowthPatterns(), 3);
    QCOMPARE(qvtest::filesPage(window)->get_starter_file(),
             target.filePath(QStringLiteral("starter.qv")));
    QCOMPARE(qvtest::dirContents(old.path()), before);
    QCOMPARE(qvtest::treeListing(old.path()), listing);
    // The converter ran with phase 0; the user's phase 5 is back.
    QCOMPARE(model->get_last_estim_phase(), 5);
    QVERIFY(qvtest::readAll(target.filePath(QStringLiteral("starter.qv")))
                .contains("\n5    # Turn off estimation"));
}

QTEST_MAIN(tst_main_window_convert)
#include "tst_main_window_convert.moc"
