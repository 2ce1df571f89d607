/*
 * Drives the Files page widget and its comments dialog as a user or the main window would, then
 * checks getters, child controls found by object name, and files left in temporary directories.
 * Page tests build their own model and widget, so settings do not leak through the page; the
 * version text that getFileVersion reports lies outside it and follows setDatafileVersion. The
 * order of calls matters where a directory is opened: new_directory, then a model reset, then
 * read_starter_file, then the data file version. A message_recorder stands where a test must count
 * messages or answer a box. The dialog tests work on a bare qv_file, apart from the last one,
 * which goes through the page's button to the written starter.
 */
#include "file_info_dialog.h"
#include "file_widget.h"
#include "message_presenter.h"
#include "qv_file.h"
#include "qv_model.h"
#include "qv_version.h"
#include "test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Holds a model and a page bound to it. The model is declared first because the widget takes its
// address; members are destroyed in reverse order, so the widget goes while the model still
// exists.
struct page {
    qv_model model;
    file_widget files{&model};

    // Looks the control up by object name and by type through the whole child tree, so a control
    // that changed its class counts as missing too. The failure names the control before the null
    // reaches the caller, which tells which name in the form no longer matches.
    template <class T> T *control(const char *name)
    {
        T *found = files.findChild<T *>(QLatin1String(name));
        if (found == nullptr)
            QTest::qFail(qPrintable(QStringLiteral("no control ") + QLatin1String(name)), __FILE__, __LINE__);
        return found;
    }
    QString label(const char *name) { return control<QLabel>(name)->text(); }
    // Asks isHidden rather than isVisible: the page is not shown in these tests, so isVisible
    // would be false for every control, while isHidden tells whether the control itself was
    // hidden.
    bool hidden(const char *name) { return control<QWidget>(name)->isHidden(); }
};

// Runs `edit` on the dialog that the next modal loop shows, then leaves it.
void onNextDialog(const std::function<void(file_info_dialog *)> &edit)
{
    // The zero timer fires once an event loop runs, here the dialog's own modal loop. So this has
    // to be called before the click that opens the dialog, as that click does not return until the
    // dialog closes. The callback is captured by copy because it runs after this function has
    // returned.
    QTimer::singleShot(0, [edit] {
        auto *dialog = qobject_cast<file_info_dialog *>(QApplication::activeModalWidget());
        // Without this check the callback would get null, either because no modal widget is open
        // or because it is of another class.
        if (dialog == nullptr) {
            QTest::qFail("no comments dialog is open", __FILE__, __LINE__);
            return;
        }
        edit(dialog);
    });
}

QPlainTextEdit *commentsOf(file_info_dialog &dialog)
{
    return dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit_comments"));
}

// Tests click the real button rather than call accept or reject, so the wiring between the button
// box and the dialog is tested as well.
QAbstractButton *buttonOf(file_info_dialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot named like a test with _data
// added fills the rows for that test, which then runs once per row with a new page or dialog.
class tst_file_widget : public QObject
{
    Q_OBJECT

private slots:
    // Done before the first test because QSignalSpy can store a signal's argument only when the
    // meta-object system knows its type.
    void initTestCase() { qRegisterMetaType<qv_file *>(); }
    void afterConstruction();
    void formTexts();
    void newDirectoryNamesTheSet();
    void pathsShownAsTheirCharacters();
    void starterNamedOtherwiseOpensStarterQv();
    void starterNamedAsDirectory();
    void bareNames_data();
    void bareNames();
    void namesInside_data();
    void namesInside();
    void versionNumbers_data();
    void versionNumbers();
    void datafileVersion();
    void parmTrace_data();
    void parmTrace();
    void parmTraceClearedOrUnknown();
    void cumReport();
    void fonts();
    void sideFileBoxes();
    void buttonsEmitSignals();
    void showsFixtureDirectory();
    void errorLogPerDirectory();

    void dialogShowsComments();
    void dialogSave_data();
    void dialogSave();
    void dialogCancelKeepsComments();
    void dialogNameFieldIsNotUsed();
    void dialogWithoutFile();
    void commentsButtonEditsReachStarter();
};

void tst_file_widget::afterConstruction()
{
    message_recorder rec;
    const QString appDir = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    // A log left by an earlier run would make the check for an absent log below fail. It has to go
    // before the page is built, so that a log made during construction is still noticed.
    QFile::remove(appDir + QStringLiteral("/qv_error.txt"));
    page p;
    // Before a directory is chosen, the default names are resolved against the program's own
    // directory.
    QCOMPARE(p.files.get_starter_file(), appDir + QStringLiteral("/starter.qv"));
    QCOMPARE(p.files.get_data_file(), appDir + QStringLiteral("/datafile.dat"));
    QCOMPARE(p.files.get_control_file(), appDir + QStringLiteral("/controlfile.ctl"));
    QCOMPARE(p.files.get_forecast_file(), appDir + QStringLiteral("/forecast.qv"));
    QCOMPARE(p.files.getDataFileName(), QStringLiteral("datafile.dat"));
    QCOMPARE(p.files.getControlFileName(), QStringLiteral("controlfile.ctl"));
    QCOMPARE(p.files.this_model(), &p.model);
    // Both the page's text and the one kept outside the page have to agree from the start, since
    // callers may ask either.
    QCOMPARE(p.files.getDatafileVersion(), QStringLiteral("330.0.0"));
    QCOMPARE(getFileVersion(), QStringLiteral("330.0.0"));

    QVERIFY(!p.control<QCheckBox>("checkBox_par_file")->isChecked());
    QVERIFY(!p.control<QCheckBox>("checkBox_pro_file")->isChecked());
    // The side file rows stay hidden while their boxes are clear, and the parameter trace lists
    // while tracing is off. The other names belong to controls that start out hidden as well.
    for (const char *name : {"label_parameter_file", "pushButton_par_file", "label_profile_file",
                             "pushButton_pro_file", "comboBox_parm_trace_iter",
                             "comboBox_parm_trace_param", "label_version", "doubleSpinBox_version",
                             "checkBox_cumrpt_fits", "checkBox_cumrpt_like", "label_note_check_value",
                             "label_check_value", "label_check_value_info", "label_version_32_note",
                             "label_version_33_note"})
        QVERIFY2(p.hidden(name), name);
    QCOMPARE(p.control<QTabWidget>("tabWidget")->currentWidget()->objectName(), QStringLiteral("tab_input"));
    QCOMPARE(p.label("label_run_num_val"), QStringLiteral(" 0 "));

    // No log is made while nothing goes wrong.
    QVERIFY(!QFile::exists(appDir + QStringLiteral("/qv_error.txt")));
    // Asked before any directory is opened, this name comes back bare, unlike the absolute paths
    // checked above.
    QCOMPARE(p.files.get_run_num_file(), QStringLiteral("RunNumber.QV"));
}

void tst_file_widget::formTexts()
{
    page p;
    auto *version = p.control<QDoubleSpinBox>("doubleSpinBox_version");
    QCOMPARE(version->value(), 3.3);
    QVERIFY(version->isReadOnly());
    // A read-only spin box refuses typing but still obeys setValue. That the value stays 3.3
    // therefore shows that more than the read-only flag holds it there.
    version->setValue(4.0);
    QCOMPARE(version->value(), 3.3);

    auto *datafiles = p.control<QSpinBox>("spinBox_datafiles");
    QCOMPARE(datafiles->minimum(), 1);
    QCOMPARE(datafiles->maximum(), 10);

    // Collects the item texts in list order, so a comparison covers texts, order and count at
    // once.
    auto items = [&p](const char *name) {
        QStringList texts;
        auto *box = p.control<QComboBox>(name);
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    // The order counts as much as the texts: the iter and param columns of parmTrace_data are
    // indexes into these two lists, where index 1 stands for "Every Iteration" and "All
    // Parameters".
    QCOMPARE(items("comboBox_parm_trace_iter"), QStringList({"Good Interations", "Every Iteration"}));
    QCOMPARE(items("comboBox_parm_trace_param"), QStringList({"Active Parameters", "All Parameters"}));
    QCOMPARE(items("comboBox_cumreport"), QStringList({"Omit", "Brief Report", "Full Report"}));
    QCOMPARE(items("comboBox_MCMC_output").count(), 4);
    QCOMPARE(items("comboBox_detail_level").count(), 3);

    QCOMPARE(p.control<QTabWidget>("tabWidget")->tabText(1), QStringLiteral("Output File Settings"));
    QCOMPARE(p.label("label_run_num"), QStringLiteral("Run number  "));
    QCOMPARE(p.control<QPushButton>("pushButton_runnum_file")->text(), QStringLiteral("Reset to 0"));
    QCOMPARE(p.control<QToolButton>("toolButton_file_read")->toolTip(), QStringLiteral("Read current files."));
    QCOMPARE(p.control<QToolButton>("toolButton_data_file_save_as")->toolTip(),
             QStringLiteral("Save file with a different name"));
    QCOMPARE(p.control<QLabel>("label_data_file")->toolTip(), QStringLiteral("Filename of the data file"));
}

void tst_file_widget::newDirectoryNamesTheSet()
{
    message_recorder rec;
    QTemporaryDir dir;
    page p;
    // Switched on beforehand so that the checks at the end of the first half show new_directory
    // clearing the box and hiding its label again.
    p.files.set_par_file(true);
    p.files.new_directory(dir.path());

    QCOMPARE(p.label("label_current_dir"), dir.path());
    QCOMPARE(p.files.get_starter_file(), dir.filePath(QStringLiteral("starter.qv")));
    QCOMPARE(p.files.get_forecast_file(), dir.filePath(QStringLiteral("forecast.qv")));
    QCOMPARE(p.files.get_data_file(), dir.filePath(QStringLiteral("datafile.dat")));
    QCOMPARE(p.files.get_control_file(), dir.filePath(QStringLiteral("controlfile.ctl")));
    QCOMPARE(p.files.get_param_file(), dir.filePath(QStringLiteral("qv3.par")));
    QCOMPARE(p.files.get_profile_file(), dir.filePath(QStringLiteral("ProfileValues.qv")));
    QCOMPARE(p.label("label_report_file"), dir.filePath(QStringLiteral("Report.qvo")));
    QCOMPARE(p.label("label_comp_report_file"), dir.filePath(QStringLiteral("CompReport.qvo")));
    QCOMPARE(p.label("label_cum_report_file"), dir.filePath(QStringLiteral("CumReport.qvo")));
    QCOMPARE(p.label("label_fcast_report_file"), dir.filePath(QStringLiteral("ForecastReport.qvo")));
    QVERIFY(!p.control<QCheckBox>("checkBox_par_file")->isChecked());
    QVERIFY(p.hidden("label_parameter_file"));

    // Bare names chosen before carry over to the next directory.
    QTemporaryDir next;
    // The path need not exist. Its directory part is dropped and the last part kept, so mine.dat
    // is expected in the next directory and not under /somewhere/else.
    p.files.set_data_file(QStringLiteral("/somewhere/else/mine.dat"));
    p.files.new_directory(next.path());
    QCOMPARE(p.files.get_data_file(), next.filePath(QStringLiteral("mine.dat")));
}

// A directory named like markup is shown as it is named, never drawn as
// rich text.
void tst_file_widget::pathsShownAsTheirCharacters()
{
    message_recorder rec;
    QTemporaryDir tmp;
    // The slash in the closing tag is a path separator, so this makes two nested directories,
    // "<b>x<" and "b>" inside it. That is why mkpath is used.
    const QString dir = tmp.filePath(QStringLiteral("<b>x</b>"));
    QVERIFY(QDir().mkpath(dir));
    page p;
    p.files.set_par_file(true);
    p.files.set_pro_file(true);
    p.files.new_directory(dir);
    for (const char *name : {"label_current_dir", "label_starter_file", "label_fcast_file",
                             "label_data_file", "label_control_file", "label_parameter_file",
                             "label_profile_file", "label_report_file", "label_comp_report_file",
                             "label_cum_report_file", "label_fcast_report_file"}) {
        const QLabel *label = p.control<QLabel>(name);
        QVERIFY2(label->text().startsWith(dir), name);
        // The text alone would not reveal a fault: with QLabel's default format, text() returns
        // the same characters while the label draws them as markup. The plain format has to be set
        // explicitly on each of these labels.
        QVERIFY2(label->textFormat() == Qt::PlainText, name);
    }
}

// set_starter_file keeps the chosen path as given, and new_directory then puts the standard name
// back. A caller that opens a directory through a backup starter thus ends up with starter.qv.
void tst_file_widget::starterNamedOtherwiseOpensStarterQv()
{
    QTemporaryDir dir;
    page p;
    const QString chosen = dir.filePath(QStringLiteral("Starter_backup.QV"));
    p.files.set_starter_file(chosen);
    QCOMPARE(p.files.get_starter_file(), chosen);
    p.files.new_directory(dir.path());
    QCOMPARE(p.files.get_starter_file(), dir.filePath(QStringLiteral("starter.qv")));
}

// reset_run_num is invoked by its name as a string, so it must stay a slot or invokable method.
// Renaming it would still compile and show up here as a false return.
void tst_file_widget::starterNamedAsDirectory()
{
    QTemporaryDir dir;
    page p;
    p.files.set_starter_file(dir.path());
    // The model directory follows; a run number written now lands there.
    QVERIFY(QMetaObject::invokeMethod(&p.files, "reset_run_num"));
    QCOMPARE(qvtest::readAll(dir.filePath(QStringLiteral("runnumber.qv"))), QByteArray("0\r\n"));
}

// The two name columns differ where a path mixes both kinds of separator. The data name is cut at
// the last separator of either kind, the control name at the last slash, and at a backslash when
// there is no slash.
void tst_file_widget::bareNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("dataName");
    QTest::addColumn<QString>("controlName");

    QTest::newRow("plain") << "/m/data.dat" << "data.dat" << "data.dat";
    QTest::newRow("no directory") << "data.dat" << "data.dat" << "data.dat";
    QTest::newRow("sub-directory") << "/m/sub/data.dat" << "data.dat" << "data.dat";
    // The last slash follows "C:", so the control name keeps "models\run\c.ctl", while the data
    // name goes on to the last backslash and gives "c.ctl".
    QTest::newRow("backslashes after a slash")
        << "C:/models\\run\\c.ctl" << "c.ctl" << "models\\run\\c.ctl";
    QTest::newRow("backslashes only") << "C:\\models\\c.ctl" << "c.ctl" << "c.ctl";
    // Nothing is left after the slash, so each getter falls back to its own default name.
    QTest::newRow("ends in a slash") << "/m/" << "datafile.dat" << "controlfile.ctl";
}

void tst_file_widget::bareNames()
{
    QFETCH(QString, path);
    QFETCH(QString, dataName);
    QFETCH(QString, controlName);
    page p;
    p.files.set_data_file(path);
    p.files.set_control_file(path);
    QCOMPARE(p.files.getDataFileName(), dataName);
    QCOMPARE(p.files.getControlFileName(), controlName);
    // The full path stays exactly as it was set, even "/m/", for which the bare name falls back to
    // a default. Cutting is done for the bare name alone.
    QCOMPARE(p.files.get_data_file(), path);
    QCOMPARE(p.files.get_control_file(), path);
}

// Both slashes and backslashes separate parts, and a drive letter counts as leaving the directory,
// whatever the platform. Two dots matter as a whole part of the path, not inside a name:
// "..data..dat" is an ordinary file name.
void tst_file_widget::namesInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inside");
    QTest::newRow("bare") << "data.dat" << true;
    QTest::newRow("sub-directory") << "sub/data.dat" << true;
    QTest::newRow("dot") << "./data.dat" << true;
    QTest::newRow("dots in a name") << "..data..dat" << true;
    QTest::newRow("parent") << "../data.dat" << false;
    // Ends at the directory itself rather than at a file in it.
    QTest::newRow("parent at the end") << "sub/.." << false;
    // Goes down one level and up two, so it ends above the directory: one for sub, then zero, then
    // minus one.
    QTest::newRow("parent with backslashes") << "sub\\..\\..\\data.dat" << false;
    QTest::newRow("absolute") << "/etc/data.dat" << false;
    QTest::newRow("root of a drive") << "\\data.dat" << false;
    QTest::newRow("drive") << "D:data.dat" << false;
    QTest::newRow("empty") << "" << false;
}

// Called on the class without a page, and none of the named files exist, so the answer has to come
// from the text alone.
void tst_file_widget::namesInside()
{
    QFETCH(QString, name);
    QFETCH(bool, inside);
    QCOMPARE(file_widget::names_file_inside(name), inside);
}

void tst_file_widget::versionNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("number");

    // The result is the number read plus an offset of 0.0000005. Near 3.3 neighbouring floats lie
    // about 0.00000024 apart, so the offset survives and "3.30" gives a value slightly above 3.3.
    QTest::newRow("3.30") << "3.30" << 3.3000005f;
    QTest::newRow("3.3") << "3.3" << 3.3000005f;
    QTest::newRow("3.24") << "3.24" << 3.2400005f;
    // Near 330 neighbouring floats lie about 0.00003 apart, so the offset is rounded away and the
    // expected value is exactly 330.
    QTest::newRow("330.0.0") << "330.0.0" << 330.0000005f;
    QTest::newRow("324.0.0") << "324.0.0" << 324.0000005f;
    QTest::newRow("3.30.12 reads as 3.30") << "3.30.12" << 3.3000005f;
    QTest::newRow("3.40.1") << "3.40.1" << 3.4000005f;
    QTest::newRow("3") << "3" << 3.0000005f;
    QTest::newRow("3..") << "3.." << 3.0000005f;
    // The second part is not a number, so the digits before the first point are used alone, as
    // with "3..".
    QTest::newRow("3.x.1") << "3.x.1" << 3.0000005f;
    // Text that does not start with a number reads as 2.40 plus the offset. The end-of-file marker
    // and an empty text take the same way.
    QTest::newRow("abc") << "abc" << 2.4000005f;
    QTest::newRow("EOF") << "EOF" << 2.4000005f;
    QTest::newRow("empty") << "" << 2.4000005f;
}

void tst_file_widget::versionNumbers()
{
    QFETCH(QString, text);
    QFETCH(float, number);
    page p;
    // Exactly: a float compare within a tolerance would hide the offset.
    const float got = p.files.get_version_number(text);
    // Nine significant digits are enough to tell any two different floats apart, so the message
    // shows a difference that a shorter form would round away.
    QVERIFY2(got == number, qPrintable(QStringLiteral("%1, not %2").arg(double(got), 0, 'g', 9)
                                           .arg(double(number), 0, 'g', 9)));
}

// The page turns the version into text by its hundredfold, 3.24 to "324.0.0", and hands it on to
// getFileVersion. The model's flag for reading months follows too: off for 3.24, on for 3.3.
void tst_file_widget::datafileVersion()
{
    page p;
    p.files.setDatafileVersion(3.24);
    QCOMPARE(p.files.getDatafileVersion(), QStringLiteral("324.0.0"));
    QCOMPARE(getFileVersion(), QStringLiteral("324.0.0"));
    QVERIFY(!p.model.getReadMonths());
    p.files.setDatafileVersion(3.3, false);
    QCOMPARE(p.files.getDatafileVersion(), QStringLiteral("330.0.0"));
    QVERIFY(p.model.getReadMonths());
    // What the main window compares with 330.
    QVERIFY(p.files.get_version_number(p.files.getDatafileVersion()) >= 330.0f);
}

// One stored value carries both list choices, but not as a plain binary count: 3 has the second
// entry in both lists, and 4 goes back to the first entry for parameters. Computing iter * 2 +
// param + 1 would swap 3 and 4.
void tst_file_widget::parmTrace_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("iter");
    QTest::addColumn<int>("param");
    QTest::newRow("1") << 1 << 0 << 0;
    QTest::newRow("2") << 2 << 0 << 1;
    QTest::newRow("3") << 3 << 1 << 1;
    QTest::newRow("4") << 4 << 1 << 0;
}

void tst_file_widget::parmTrace()
{
    QFETCH(int, value);
    QFETCH(int, iter);
    QFETCH(int, param);
    page p;
    p.files.set_parmtr_write(value);
    QVERIFY(p.control<QCheckBox>("checkBox_parm_trace")->isChecked());
    QCOMPARE(p.control<QComboBox>("comboBox_parm_trace_iter")->currentIndex(), iter);
    QCOMPARE(p.control<QComboBox>("comboBox_parm_trace_param")->currentIndex(), param);
    QCOMPARE(p.files.get_parmtr_write(), value);
    QVERIFY(!p.hidden("comboBox_parm_trace_iter"));
}

void tst_file_widget::parmTraceClearedOrUnknown()
{
    page p;
    p.files.set_parmtr_write(2);
    // Clearing the box makes the getter return 0 whatever the two lists show, and hides the lists.
    p.control<QCheckBox>("checkBox_parm_trace")->setChecked(false);
    QCOMPARE(p.files.get_parmtr_write(), 0);
    QVERIFY(p.hidden("comboBox_parm_trace_param"));
    p.files.set_parmtr_write(3);
    // A value outside 0 to 4 is ignored, so the 3 set just before is still there.
    p.files.set_parmtr_write(7);
    QCOMPARE(p.files.get_parmtr_write(), 3);
    p.files.set_parmtr_write(0);
    QCOMPARE(p.files.get_parmtr_write(), 0);
    // Setting 0 turns the trace off without touching the lists: index 1 is still the choice made
    // by value 3.
    QCOMPARE(p.control<QComboBox>("comboBox_parm_trace_iter")->currentIndex(), 1);
}

// The two boxes depend on each other. Fits needs like, so clearing like takes fits with it and the
// value falls from 2 to 0, and checking fits checks like again.
void tst_file_widget::cumReport()
{
    page p;
    auto *like = p.control<QCheckBox>("checkBox_cumrpt_like");
    auto *fits = p.control<QCheckBox>("checkBox_cumrpt_fits");
    p.files.set_cumrpt_write(2);
    QCOMPARE(p.files.get_cumrpt_write(), 2);
    like->setChecked(false);
    QVERIFY(!fits->isChecked());
    QCOMPARE(p.files.get_cumrpt_write(), 0);
    fits->setChecked(true);
    QVERIFY(like->isChecked());
    p.files.set_cumrpt_write(1);
    QCOMPARE(p.files.get_cumrpt_write(), 1);
    // A value beyond the known range is ignored and the 1 set before stays.
    p.files.set_cumrpt_write(5);
    QCOMPARE(p.files.get_cumrpt_write(), 1);
}

// Starts one step away from each limit: 23 goes to 25 and stays there on the second call, 13 goes
// to 11 and stays there too.
void tst_file_widget::fonts()
{
    page p;
    p.files.setFont(QFont(p.files.font().family(), 23));
    p.files.increase_font();
    QCOMPARE(p.files.font().pointSize(), 25);
    p.files.increase_font();
    QCOMPARE(p.files.font().pointSize(), 25);
    p.files.setFont(QFont(p.files.font().family(), 13));
    p.files.decrease_font();
    QCOMPARE(p.files.font().pointSize(), 11);
    p.files.decrease_font();
    QCOMPARE(p.files.font().pointSize(), 11);
}

void tst_file_widget::sideFileBoxes()
{
    page p;
    p.control<QCheckBox>("checkBox_pro_file")->setChecked(true);
    QVERIFY(!p.hidden("label_profile_file"));
    QVERIFY(!p.hidden("pushButton_pro_file"));
    // A plain string literal would pick the bool version of this setter, because turning a pointer
    // into a bool ranks ahead of building a QString. Passing a QString selects the one that takes
    // a path.
    p.files.set_par_file(QStringLiteral("/m/qv3.par"));
    QVERIFY(p.control<QCheckBox>("checkBox_par_file")->isChecked());
    QCOMPARE(p.files.get_param_file(), QStringLiteral("/m/qv3.par"));
    // Setting no path counts as having no parameter file: the box is cleared and its row hidden.
    p.files.set_par_file(QString());
    QVERIFY(!p.control<QCheckBox>("checkBox_par_file")->isChecked());
    QVERIFY(p.hidden("pushButton_par_file"));
}

void tst_file_widget::buttonsEmitSignals()
{
    page p;
    // The spies have to exist before the clicks, as they record from their creation on. A count of
    // exactly 1 also catches a button connected twice, which would count 2.
    QSignalSpy chooseData(&p.files, &file_widget::choose_data_file);
    QSignalSpy saveData(&p.files, &file_widget::save_data_file);
    QSignalSpy chooseControl(&p.files, &file_widget::choose_control_file);
    QSignalSpy saveControl(&p.files, &file_widget::save_control_file);
    p.control<QToolButton>("toolButton_data_file_new")->click();
    p.control<QToolButton>("toolButton_data_file_save_as")->click();
    p.control<QToolButton>("toolButton_control_file_new")->click();
    p.control<QToolButton>("toolButton_control_file_save_as")->click();
    QCOMPARE(chooseData.count(), 1);
    QCOMPARE(saveData.count(), 1);
    QCOMPARE(chooseControl.count(), 1);
    QCOMPARE(saveControl.count(), 1);
}

// The Files page of a fixture directory opened as the main window opens it.
void tst_file_widget::showsFixtureDirectory()
{
    message_recorder rec;
    QTemporaryDir dir;
    // Works on a copy, so nothing the page writes can reach the fixture that other tests read.
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("starter/model")), dir.path()));
    page p;
    p.files.set_starter_file(dir.filePath(QStringLiteral("starter.qv")));
    p.files.new_directory(dir.path());
    // Reset before the starter is read, so that the settings checked below come from the file
    // rather than from an earlier model state.
    p.model.reset();
    QVERIFY(p.files.read_starter_file());
    p.files.setDatafileVersion(3.3);
    // The return value 1 tells that the read worked; the run number itself is the 7 checked
    // further down.
    QCOMPARE(p.files.read_run_num_file(), 1);
    QCOMPARE(rec.count(), 0);

    QCOMPARE(p.label("label_current_dir"), dir.path());
    QCOMPARE(p.label("label_starter_file"), dir.filePath(QStringLiteral("starter.qv")));
    QCOMPARE(p.label("label_data_file"), dir.filePath(QStringLiteral("small.dat")));
    QCOMPARE(p.label("label_control_file"), dir.filePath(QStringLiteral("control.ctl")));
    QCOMPARE(p.label("label_fcast_file"), dir.filePath(QStringLiteral("forecast.qv")));
    QCOMPARE(p.label("label_parameter_file"), dir.filePath(QStringLiteral("qv3.par")));
    // new_directory clears this box, as newDirectoryNamesTheSet shows, so finding it checked means
    // the starter read set it again.
    QVERIFY(p.control<QCheckBox>("checkBox_par_file")->isChecked());
    QVERIFY(!p.hidden("label_parameter_file"));
    QVERIFY(!p.control<QCheckBox>("checkBox_pro_file")->isChecked());
    QCOMPARE(p.label("label_run_num_val"), QStringLiteral(" 7 "));
    QCOMPARE(p.model.get_run_number(), 7);
    QCOMPARE(p.files.getDatafileVersion(), QStringLiteral("330.0.0"));

    QCOMPARE(p.control<QComboBox>("comboBox_detail_level")->currentIndex(), 2);
    QVERIFY(p.control<QCheckBox>("checkBox_report")->isChecked());
    QVERIFY(p.control<QCheckBox>("checkBox_checkup")->isChecked());
    QVERIFY(p.control<QCheckBox>("checkBox_parm_trace")->isChecked());
    // Index 1 in both lists is trace value 3 in the table of parmTrace_data.
    QCOMPARE(p.control<QComboBox>("comboBox_parm_trace_iter")->currentIndex(), 1);
    QCOMPARE(p.control<QComboBox>("comboBox_parm_trace_param")->currentIndex(), 1);
    QCOMPARE(p.control<QComboBox>("comboBox_cumreport")->currentIndex(), 2);
    QCOMPARE(p.control<QSpinBox>("spinBox_datafiles")->value(), 3);
    QCOMPARE(p.control<QComboBox>("comboBox_MCMC_output")->currentIndex(), 1);

    // The page's own settings survive a model reset.
    p.model.reset();
    QCOMPARE(p.control<QSpinBox>("spinBox_datafiles")->value(), 3);
}

void tst_file_widget::errorLogPerDirectory()
{
    message_recorder rec;
    // The recorder answers message boxes in place of a user. Without a starter in the directory
    // the read asks, and with Cancel it gives up and returns false.
    rec.setAnswer(QMessageBox::Cancel);
    QTemporaryDir first;
    QTemporaryDir second;
    page p;
    p.files.new_directory(first.path());
    QVERIFY(!p.files.read_starter_file());
    QVERIFY(qvtest::readAll(first.filePath(QStringLiteral("qv_error.txt"))).contains("does not exist"));
    // Another directory gets no log while nothing goes wrong there, and its
    // own log with the first message; opening the first one again empties
    // its log.
    p.files.new_directory(second.path());
    QVERIFY(!QFile::exists(second.filePath(QStringLiteral("qv_error.txt"))));
    QVERIFY(!p.files.read_starter_file());
    QVERIFY(qvtest::readAll(second.filePath(QStringLiteral("qv_error.txt"))).contains("does not exist"));
    p.files.new_directory(first.path());
    QCOMPARE(QFileInfo(first.filePath(QStringLiteral("qv_error.txt"))).size(), 0);
}

// ---- comments dialog ------------------------------------------------------

void tst_file_widget::dialogShowsComments()
{
    // The path is just a name here; no such file has to exist for the dialog to show it.
    qv_file file(QStringLiteral("/m/data.dat"));
    file.set_comments({"first", "second"});
    file_info_dialog dialog(&file);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_file_name"))->text(),
             QStringLiteral("/m/data.dat"));
    // Each comment is followed by a line end, the last one too, so the text finishes with an empty
    // line that must not become a comment when saved.
    QCOMPARE(commentsOf(dialog)->toPlainText(), QStringLiteral("first\nsecond\n"));
}

// A null typed text means that the test leaves the dialog's text as it was shown, so those rows
// check what a save does without any edit.
void tst_file_widget::dialogSave_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("unchanged") << QStringList({"first", "second"}) << QString()
                               << QStringList({"first", "second"});
    // Shown as "a", an empty line and "b". Saving skips empty lines, so an empty comment is lost
    // even when the user changes nothing.
    QTest::newRow("empty comment dropped") << QStringList({"a", "", "b"}) << QString()
                                           << QStringList({"a", "b"});
    // Lines are not trimmed before the check for emptiness, so a comment made of spaces survives.
    QTest::newRow("blank comment kept") << QStringList({"a", "   "}) << QString()
                                        << QStringList({"a", "   "});
    QTest::newRow("typed with empty lines") << QStringList() << "one\n\ntwo\n\n\nthree"
                                            << QStringList({"one", "two", "three"});
    QTest::newRow("all removed") << QStringList({"a"}) << "\n" << QStringList();
}

void tst_file_widget::dialogSave()
{
    QFETCH(QStringList, before);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    qv_file file(QStringLiteral("x.qv"));
    file.set_comments(before);
    file_info_dialog dialog(&file);
    // Tests for null rather than empty: an empty but non-null text would still be typed and would
    // clear the comments.
    if (!typed.isNull())
        commentsOf(dialog)->setPlainText(typed);
    buttonOf(dialog, QDialogButtonBox::Save)->click();
    // The dialog was not executed, so the result comes from the click alone.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(file.get_comments(), after);
}

void tst_file_widget::dialogCancelKeepsComments()
{
    qv_file file(QStringLiteral("x.qv"));
    file.set_comments({"kept"});
    file_info_dialog dialog(&file);
    commentsOf(dialog)->setPlainText(QStringLiteral("changed"));
    buttonOf(dialog, QDialogButtonBox::Cancel)->click();
    // Rejected is also the result of a dialog that has not finished yet, so it is the unchanged
    // comments below that show what Cancel leaves alone.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(file.get_comments(), QStringList({"kept"}));
}

void tst_file_widget::dialogNameFieldIsNotUsed()
{
    qv_file file(QStringLiteral("x.qv"));
    file_info_dialog dialog(&file);
    // Typing in the name field changes nothing in the file; accept stores the comments alone.
    // Renaming goes through set_file_name and choose_file, as the second half shows.
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_file_name"))->setText(QStringLiteral("y.qv"));
    commentsOf(dialog)->setPlainText(QStringLiteral("c"));
    dialog.accept();
    QCOMPARE(file.fileName(), QStringLiteral("x.qv"));
    QCOMPARE(file.get_comments(), QStringList({"c"}));

    QSignalSpy selected(&dialog, &file_info_dialog::select_file);
    dialog.set_file_name(QStringLiteral("z.qv"));
    dialog.choose_file();
    QCOMPARE(file.fileName(), QStringLiteral("z.qv"));
    QCOMPARE(selected.count(), 1);
}

// With no file attached there is nothing to store or to select: accept still closes as accepted,
// but choose_file must not emit select_file.
void tst_file_widget::dialogWithoutFile()
{
    file_info_dialog dialog;
    QSignalSpy selected(&dialog, &file_info_dialog::select_file);
    commentsOf(dialog)->setPlainText(QStringLiteral("c"));
    dialog.set_file_name(QStringLiteral("z.qv"));
    dialog.accept();
    dialog.choose_file();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(selected.count(), 0);
}

// Edited through the page's comments button, the comments reach the next
// written starter as "#C" lines after the header.
void tst_file_widget::commentsButtonEditsReachStarter()
{
    message_recorder rec;
    QTemporaryDir dir;
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("starter/model")), dir.path()));
    page p;
    p.files.new_directory(dir.path());
    p.model.reset();
    QVERIFY(p.files.read_starter_file());
    p.files.setDatafileVersion(3.3);

    // Proves that the dialog opened exactly once: if the callback had not run, the list would be
    // empty and the comparison after the click would fail.
    QStringList shown;
    onNextDialog([&shown](file_info_dialog *dialog) {
        shown << commentsOf(*dialog)->toPlainText();
        commentsOf(*dialog)->setPlainText(QStringLiteral("edited comment\nanother one\n"));
        buttonOf(*dialog, QDialogButtonBox::Save)->click();
    });
    // Returns after the dialog has closed, so the callback's reference to the local list is still
    // valid when it runs.
    p.control<QPushButton>("pushButton_starter_file")->click();
    QCOMPARE(shown, QStringList({"small model\n"}));

    QVERIFY(p.files.write_starter_file());
    const QByteArray written = qvtest::readAll(dir.filePath(QStringLiteral("starter.qv")));
    // Comparing from the first byte fixes the order of version line, header and comments, as well
    // as the CRLF line ends and the lack of an empty comment after the last one.
    QVERIFY(written.startsWith("#V330.0.0\r\n# File written by GUI version 3.3.7 for QV version 3.30\r\n"
                               "#C edited comment\r\n#C another one\r\nsmall.dat "));

    // Cancel leaves them as they were.
    onNextDialog([](file_info_dialog *dialog) {
        commentsOf(*dialog)->setPlainText(QStringLiteral("dropped"));
        buttonOf(*dialog, QDialogButtonBox::Cancel)->click();
    });
    p.control<QPushButton>("pushButton_starter_file")->click();
    QVERIFY(p.files.write_starter_file());
    // Byte for byte the same as before: the text typed ahead of Cancel is gone, and writing twice
    // without a change gives the same file.
    QCOMPARE(qvtest::readAll(dir.filePath(QStringLiteral("starter.qv"))), written);
}

// Supplies the application object that widgets need. The moc include after it is required because
// the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(tst_file_widget)
#include "tst_file_widget.moc"
