/*
 * Runs file_widget's reading and writing of starter.qv against fixture files, some with a single
 * value replaced. The usual path is openStarter(), read_starter_file(), passVersion() and
 * write_starter_file(), after which the bytes on disk are compared. Values go partly into the
 * model and partly into the page's controls, and the names of the data and control files are
 * turned into paths inside the model directory. When a test saves under new paths,
 * name_files_for_saving() comes before the write. A failed read has to leave the page and the file
 * names it could not accept as they were.
 */
#include "file_widget.h"
#include "message_presenter.h"
#include "qv_model.h"
#include "read_only_dir.h"
#include "test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A Files page over its own model, as the main window holds them.
struct page {
    qv_model model;
    // Needs the model's address, so it has to stay below the model.
    file_widget files{&model};

    // Gives null when no child has this type and object name, so a control renamed in the form
    // makes the calling test crash rather than fail.
    template <class T> T *control(const char *name) { return files.findChild<T *>(QLatin1String(name)); }
};

// What read_files does with the version the starter reader left.
void passVersion(file_widget &files)
{
    // Turns the version text back into the number that setDatafileVersion() takes: "330.0.0"
    // becomes 330, and divided by 100 it is 3.3.
    files.setDatafileVersion(files.get_version_number(files.getDatafileVersion()) / 100.0);
}

QString fixtureText(const QString &name)
{
    return QString::fromUtf8(qvtest::readAll(qvtest::fixture(QStringLiteral("starter/") + name)));
}

// The 3.30 fixture with the value of the line whose comment begins with
// `comment` replaced.
QString withValue(const QString &comment, const QString &value)
{
    // The text is split and joined at CR LF, so the other lines keep their bytes.
    QStringList lines = fixtureText(QStringLiteral("starter_330.qv")).split(QStringLiteral("\r\n"));
    for (QString &line : lines) {
        const int hash = line.indexOf(QStringLiteral("# ") + comment);
        // Above 0, not from 0: a line that begins with the comment has no value to replace.
        if (hash > 0) {
            // The value "5" becomes "5" with four blanks before the comment. A longer value such
            // as 2000000000 is not cut and still gets one blank, so it cannot run into the
            // comment.
            line = (value + QLatin1Char(' ')).leftJustified(5) + line.mid(hash);
            return lines.join(QStringLiteral("\r\n"));
        }
    }
    // qFail() only records the failure and does not leave the function, so a return value is still
    // needed.
    QTest::qFail(qPrintable(QStringLiteral("no line for ") + comment), __FILE__, __LINE__);
    return QString();
}

// The value written on the line whose comment begins with `comment`.
QString writtenValue(const QByteArray &bytes, const QString &comment)
{
    for (const QString &line : QString::fromUtf8(bytes).split(QStringLiteral("\r\n"))) {
        // The value is the text up to the first blank. The first line that holds the comment
        // decides.
        if (line.contains(QStringLiteral("# ") + comment))
            return line.section(QLatin1Char(' '), 0, 0);
    }
    // No starter value looks like this, so a missing line shows up as a plain mismatch in the
    // caller's comparison.
    return QStringLiteral("<missing>");
}

} // namespace

class tst_starter_file : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void roundTrip_data();
    void roundTrip();
    void readsValuesIntoModelAndPage();
    void olderLayout();
    void valuesTheControlsCannotShow_data();
    void valuesTheControlsCannotShow();
    void userChangeAfterReadIsWritten();
    void valuesConvertedAsRead_data();
    void valuesConvertedAsRead();
    void endsEarly_data();
    void endsEarly();
    void numbersThatAreNotFinite_data();
    void numbersThatAreNotFinite();
    void hugeSdYearCount();
    void missingStarter();
    void missingStarterReplacedThroughDialog();
    void namesOutsideTheDirectory_data();
    void namesOutsideTheDirectory();
    void nameInSubdirectory();
    void chosenFileHoldsUntilSaved();
    void chosenFileElsewhereSavedInDirectory();
    void namesWrittenAsOneToken_data();
    void namesWrittenAsOneToken();
    void failedWriteKeepsOldFile();

private:
    // Copies a starter text into a fresh model directory and opens it there.
    void openStarter(page &p, const QByteArray &bytes);

    QScopedPointer<QTemporaryDir> dir;
};

void tst_starter_file::init()
{
    // A new directory for each test and data row, as the tests write starter.qv and qv_error.txt
    // into it.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void tst_starter_file::openStarter(page &p, const QByteArray &bytes)
{
    // QVERIFY leaves only this helper when it fails. The calling test goes on, already marked as
    // failed.
    QVERIFY(qvtest::writeAll(dir->filePath(QStringLiteral("starter.qv")), bytes));
    p.files.set_starter_file(dir->filePath(QStringLiteral("starter.qv")));
    // Comes after set_starter_file() and before any read. It also drops a data or control file
    // chosen earlier, so a test has to make its choice after calling this helper.
    p.files.new_directory(dir->path());
    p.model.reset();
}

void tst_starter_file::roundTrip_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("3.30 layout") << "starter_330.qv";
    QTest::newRow("older layout") << "starter_older.qv";
    QTest::newRow("model directory") << "model/starter.qv";
}

void tst_starter_file::roundTrip()
{
    QFETCH(QString, fixture);
    message_recorder rec;
    page p;
    const QByteArray original = qvtest::readAll(qvtest::fixture(QStringLiteral("starter/") + fixture));
    // An empty original would make the comparison at the end prove nothing.
    QVERIFY(!original.isEmpty());
    openStarter(p, original);

    QVERIFY(p.files.read_starter_file());
    QCOMPARE(rec.count(), 0);
    // The version decides which layout is written, so an older starter goes back to the older
    // layout and not to the 3.30 one.
    passVersion(p.files);
    QVERIFY(p.files.write_starter_file());
    QCOMPARE(qvtest::readAll(dir->filePath(QStringLiteral("starter.qv"))), original);
}

void tst_starter_file::readsValuesIntoModelAndPage()
{
    message_recorder rec;
    page p;
    openStarter(p, qvtest::readAll(qvtest::fixture(QStringLiteral("starter/starter_330.qv"))));
    QVERIFY(p.files.read_starter_file());

    // The name is what the starter records; the path below is the same name inside the model
    // directory.
    QCOMPARE(p.files.getDataFileName(), QStringLiteral("small.dat"));
    QCOMPARE(p.files.getControlFileName(), QStringLiteral("control.ctl"));
    QCOMPARE(p.files.get_data_file(), dir->filePath(QStringLiteral("small.dat")));
    QCOMPARE(p.files.get_control_file(), dir->filePath(QStringLiteral("control.ctl")));
    // The check value 3.30 at the end of the file, in the form the page keeps it.
    QCOMPARE(p.files.getDatafileVersion(), QStringLiteral("330.0.0"));

    QVERIFY(p.control<QCheckBox>("checkBox_par_file")->isChecked());
    QCOMPARE(p.control<QComboBox>("comboBox_detail_level")->currentIndex(), 2);
    QVERIFY(p.control<QCheckBox>("checkBox_report")->isChecked());
    QVERIFY(p.control<QCheckBox>("checkBox_checkup")->isChecked());
    QCOMPARE(p.files.get_parmtr_write(), 3);
    QCOMPARE(p.control<QComboBox>("comboBox_cumreport")->currentIndex(), 2);
    QCOMPARE(p.control<QSpinBox>("spinBox_datafiles")->value(), 3);
    QCOMPARE(p.control<QComboBox>("comboBox_MCMC_output")->currentIndex(), 1);

    QVERIFY(p.model.get_prior_likelihood());
    QVERIFY(p.model.get_use_softbounds());
    QCOMPARE(p.model.get_last_estim_phase(), 8);
    QCOMPARE(p.model.mc_burn(), 10);
    QCOMPARE(p.model.mc_thin(), 2);
    QCOMPARE(p.model.jitter_param(), 0.1);
    QCOMPARE(p.model.bio_sd_min_year(), 1990);
    // Negative years are kept as they stand in the file, here and for the retrospect year, and are
    // not turned into calendar years.
    QCOMPARE(p.model.bio_sd_max_year(), -2);
    QCOMPARE(p.model.get_std_years(), QStringList({"1990", "2000", "2010"}));
    QCOMPARE(p.model.get_convergence_criteria(), 0.0001);
    QCOMPARE(p.model.get_retrospect_year(), -4);
    QCOMPARE(p.model.get_biomass_min_age(), 2);
    QCOMPARE(p.model.get_depletion_basis(), 1);
    QCOMPARE(p.model.get_depletion_denom(), 0.4);
    QCOMPARE(p.model.get_spr_basis(), 1);
    QCOMPARE(p.model.get_f_units(), 4);
    QCOMPARE(p.model.get_f_min_age(), 5);
    QCOMPARE(p.model.get_f_max_age(), 12);
    QCOMPARE(p.model.get_f_basis(), 2);
    // The f is needed: the tolerance is a float, and 0.0001 as a double is a slightly different
    // number.
    QCOMPARE(p.model.getALKTol(), 0.0001f);
}

void tst_starter_file::olderLayout()
{
    message_recorder rec;
    page p;
    // Something after the check value is never read.
    openStarter(p, qvtest::readAll(qvtest::fixture(QStringLiteral("starter/starter_older.qv")))
                       + "0.5 # not read\r\n3.30\r\n");
    // Set after the model's reset, so only the read can bring it back to 0. A reader that left the
    // value alone would keep 0.05 from before.
    p.model.setALKTol(0.05f);
    QVERIFY(p.files.read_starter_file());
    QCOMPARE(rec.count(), 0);
    // Taken from the first check value. The 3.30 appended above comes too late to change it.
    QCOMPARE(p.files.getDatafileVersion(), QStringLiteral("320.0.0"));
    QCOMPARE(p.control<QComboBox>("comboBox_MCMC_output")->currentIndex(), 0);
    QCOMPARE(p.model.getALKTol(), 0.0f);
    QCOMPARE(p.model.get_f_units(), 1);
    QCOMPARE(p.model.get_num_std_years(), 0);

    // Saved while the version is 3.30, the same values take the 3.30 layout.
    p.files.setDatafileVersion(3.3);
    // passVersion() is left out here, as it would put the version back to the one that was read.
    QVERIFY(p.files.write_starter_file());
    const QByteArray written = qvtest::readAll(dir->filePath(QStringLiteral("starter.qv")));
    QVERIFY(written.startsWith("#V330.0.0\r\n"));
    // Compares the end of the file as one piece, so the order of the two values and the check
    // value is covered too.
    QVERIFY(written.endsWith("0    # MCMC output format (0=default;1=enhanced;2=full;3=make output subdir "
                             "for each MCMC vector)\r\n0    # ALK tolerance (example 0.0001)\r\n"
                             "3.30 # check value for end of file and for version control\r\n"));
}

// Each value lies outside what its control offers. The save has to write the number from the file,
// not the nearest one the control can show.
void tst_starter_file::valuesTheControlsCannotShow_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("value");

    QTest::newRow("detail level beyond the list") << "run display detail" << "5";
    QTest::newRow("detail level negative") << "run display detail" << "-1";
    QTest::newRow("report detail 2") << "detailed age-structured" << "2";
    QTest::newRow("checkup 3") << "write detailed checkup" << "3";
    QTest::newRow("parm trace 7") << "write parm values" << "7";
    QTest::newRow("cum report 3") << "write to cumreport" << "3";
    QTest::newRow("data files 12") << "Number of datafiles" << "12";
    QTest::newRow("data files 0") << "Number of datafiles" << "0";
    QTest::newRow("MCMC format 4") << "MCMC output format" << "4";
    // A check box has only two states, so a 2 taken from the box alone would be saved as 0 or 1.
    QTest::newRow("par file choice 2") << "0=use init values" << "2";
}

void tst_starter_file::valuesTheControlsCannotShow()
{
    QFETCH(QString, comment);
    QFETCH(QString, value);
    message_recorder rec;
    page p;
    // A previous model's ParmTrace choice must not leak into this one.
    p.files.set_parmtr_write(2);
    openStarter(p, withValue(comment, value).toUtf8());
    QVERIFY(p.files.read_starter_file());
    passVersion(p.files);
    QVERIFY(p.files.write_starter_file());
    // Looks the line up by the same comment that withValue() used, so the value is compared at the
    // place where it was put in.
    QCOMPARE(writtenValue(qvtest::readAll(dir->filePath(QStringLiteral("starter.qv"))), comment), value);
}

// The counterpart of the test above: a number kept from the file counts only until the user
// changes the control.
void tst_starter_file::userChangeAfterReadIsWritten()
{
    message_recorder rec;
    page p;
    openStarter(p, withValue(QStringLiteral("run display detail"), QStringLiteral("5")).toUtf8());
    QVERIFY(p.files.read_starter_file());
    // With 5 beyond the list, no entry is selected. Choosing entry 0 is then a real change of
    // index, and the 0 has to win over the kept 5.
    QCOMPARE(p.control<QComboBox>("comboBox_detail_level")->currentIndex(), -1);
    p.control<QComboBox>("comboBox_detail_level")->setCurrentIndex(0);
    // The fixture holds 3, so 4 is a change as well.
    p.control<QSpinBox>("spinBox_datafiles")->setValue(4);
    QVERIFY(p.files.write_starter_file());
    const QByteArray written = qvtest::readAll(dir->filePath(QStringLiteral("starter.qv")));
    QCOMPARE(writtenValue(written, QStringLiteral("run display detail")), QStringLiteral("0"));
    QCOMPARE(writtenValue(written, QStringLiteral("Number of datafiles")), QStringLiteral("4"));
}

void tst_starter_file::valuesConvertedAsRead_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");

    // The two switches treat a 2 differently: the prior likelihood becomes 0, while the soft
    // bounds become 1.
    QTest::newRow("prior likelihood 2") << "Include prior_like" << "2" << "0";
    QTest::newRow("soft bounds 2") << "Use Soft Boundaries" << "2" << "1";
    // A whole number written as a real loses its fraction: 1.7 becomes 1 and is not rounded to 2.
    QTest::newRow("MCMC format 1.7") << "MCMC output format" << "1.7" << "1";
    // The tolerance is held within 0 to 0.1, so 0.5 is written as 0.1 and -1 as 0.
    QTest::newRow("ALK tolerance 0.5") << "ALK tolerance" << "0.5" << "0.1";
    QTest::newRow("ALK tolerance -1") << "ALK tolerance" << "-1" << "0";
    // A value read as a plain integer takes no decimal point: "1.0" counts as a word and gives 0,
    // where the MCMC format above accepts 1.7.
    QTest::newRow("phase 1.0 is no integer") << "Turn off estimation" << "1.0" << "0";
    QTest::newRow("version 3.3") << "check value for end of file" << "3.3" << "3.30";
}

void tst_starter_file::valuesConvertedAsRead()
{
    QFETCH(QString, comment);
    QFETCH(QString, value);
    QFETCH(QString, written);
    message_recorder rec;
    page p;
    openStarter(p, withValue(comment, value).toUtf8());
    QVERIFY(p.files.read_starter_file());
    passVersion(p.files);
    QVERIFY(p.files.write_starter_file());
    QCOMPARE(writtenValue(qvtest::readAll(dir->filePath(QStringLiteral("starter.qv"))), comment), written);
}

void tst_starter_file::endsEarly_data()
{
    // The number of lines of the 3.30 fixture that are kept, comment lines included.
    QTest::addColumn<int>("lines");
    QTest::newRow("empty file") << 0;
    QTest::newRow("comment head only") << 4;
    QTest::newRow("cut after the prior likelihood") << 13;
    // endsEarly() adds one year after these lines, where the fixture's count promises three.
    QTest::newRow("cut inside the sd years") << 22;
    QTest::newRow("no version") << 35;
}

// A starter that ends early leaves the page, the names and the version as
// they were, with one end-of-file box.
void tst_starter_file::endsEarly()
{
    QFETCH(int, lines);
    message_recorder rec;
    page p;
    QStringList text = fixtureText(QStringLiteral("starter_330.qv")).split(QStringLiteral("\r\n"));
    text = text.mid(0, lines);
    if (lines == 22)
        text.append(QStringLiteral("  1990 "));
    // Joining an empty list and adding a line end would leave a file of two bytes, so no lines
    // have to give a really empty file.
    openStarter(p, text.isEmpty() ? QByteArray() : (text.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
    // Gives the version a known value before the read, so that the comparison below shows it was
    // not touched.
    p.files.setDatafileVersion(3.3);
    const QString dataBefore = p.files.get_data_file();

    QVERIFY(!p.files.read_starter_file());
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.titles().value(0), QStringLiteral("Input File unexpected EOF"));
    QCOMPARE(p.files.get_data_file(), dataBefore);
    // The page's own name from before the read. In the longer cuts the starter had already given
    // small.dat, which must not be taken over from a file that ends early.
    QCOMPARE(p.files.getDataFileName(), QStringLiteral("datafile.dat"));
    QCOMPARE(p.files.getDatafileVersion(), QStringLiteral("330.0.0"));
    // The full fixture ticks this box, and its value stands before most of the cuts. An unticked
    // box shows that values reach the page only once the whole file has been read.
    QVERIFY(!p.control<QCheckBox>("checkBox_par_file")->isChecked());
}

void tst_starter_file::numbersThatAreNotFinite_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    const QString ints = QStringLiteral(" is not in -2147483648 to 2147483647.");
    // The + binds before the <<, so the range text is joined to the message and does not become a
    // column of its own.
    QTest::newRow("integer") << "MCeval burn interval" << "nan" << "The MC burn interval nan" + ints;
    QTest::newRow("real") << "jitter initial parm value" << "inf"
                          << "The jitter value inf is not in -1.79769e+308 to 1.79769e+308.";
    // This value is held as a float, so the range in the message is that of a float and not of a
    // double.
    QTest::newRow("float") << "ALK tolerance" << "-inf"
                           << "The ALK Tolerance -inf is not in -3.40282e+38 to 3.40282e+38.";
    // The message leaves open which value it is: at this place the reader can meet the MCMC format
    // or, in the older layout, the check value.
    QTest::newRow("whole number beyond int") << "MCMC output format" << "1e20"
                                            << "The check value for end of file or something else 1e20" + ints;
    QTest::newRow("integer beyond int") << "MCeval burn interval" << "99999999999"
                                        << "The MC burn interval 99999999999" + ints;
    QTest::newRow("integer beyond int, exponent form") << "N individual STD years" << "1e30"
                                                       << "The extra sd report years 1e30" + ints;
}

// A number the value cannot hold ends the read with the range message and
// changes nothing; a word still reads as 0.
void tst_starter_file::numbersThatAreNotFinite()
{
    QFETCH(QString, comment);
    QFETCH(QString, value);
    QFETCH(QString, message);
    message_recorder rec;
    page p;
    openStarter(p, withValue(comment, value).toUtf8());
    const QString dataBefore = p.files.get_data_file();
    QVERIFY(!p.files.read_starter_file());
    QCOMPARE(rec.count(), 1);
    QVERIFY2(rec.texts().at(0).startsWith(message), qPrintable(rec.texts().at(0)));
    QCOMPARE(p.files.get_data_file(), dataBefore);

    // The same page reads a second starter, so the earlier message has to go before the count
    // below can mean anything.
    rec.clear();
    openStarter(p, withValue(comment, QStringLiteral("word")).toUtf8());
    QVERIFY(p.files.read_starter_file());
    QCOMPARE(rec.count(), 0);
}

// A count of two thousand million must be refused before it is used to reserve memory or to loop;
// either would run far beyond the time limit.
void tst_starter_file::hugeSdYearCount()
{
    message_recorder rec;
    page p;
    openStarter(p, withValue(QStringLiteral("N individual STD years"), QStringLiteral("2000000000")).toUtf8());
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!p.files.read_starter_file());
    // Two seconds, stretched by the factor that the test support sets for slower builds.
    QVERIFY(timer.elapsed() < 2000 * qvtest::build_slowdown);
    QCOMPARE(rec.count(), 1);
    // One message that shows the refused number, not one for each year that is missing.
    QVERIFY(rec.texts().value(0).contains(QStringLiteral("2000000000")));
    QCOMPARE(p.model.get_num_std_years(), 0);
}

void tst_starter_file::missingStarter()
{
    message_recorder rec;
    // Declines the offer to select another file, so the read ends with the second message.
    rec.setAnswer(QMessageBox::Cancel);
    page p;
    p.files.new_directory(dir->path());
    QVERIFY(!p.files.read_starter_file());

    const QString name = dir->filePath(QStringLiteral("starter.qv"));
    QCOMPARE(rec.titles(), QStringList({"File Read Error", "File Read Error"}));
    // One arg() call fills every %1, which is why the log text below needs the name only once
    // although it holds two places for it.
    QCOMPARE(rec.texts().value(0),
             QStringLiteral("File %1 does not exist.\n Do you want to select a new file?").arg(name));
    QCOMPARE(rec.texts().value(1), QStringLiteral("File %1 is unreadable.\n").arg(name));
    // The log gets both messages but leaves out the question, which makes sense only on the
    // screen.
    QCOMPARE(qvtest::readAll(dir->filePath(QStringLiteral("qv_error.txt"))),
             QStringLiteral("File %1 does not exist.\nFile %1 is unreadable.\n").arg(name).toUtf8());
}

namespace {
QString chosenStarter;
// Stands in for the file dialog. Its parameters are fixed by set_file_chooser(), so the path to
// return comes in through chosenStarter.
QString chooseStarter(QWidget *, const QString &, const QString &, const QString &)
{
    return chosenStarter;
}
} // namespace

void tst_starter_file::missingStarterReplacedThroughDialog()
{
    message_recorder rec;
    page p;
    p.files.new_directory(dir->path());
    chosenStarter = qvtest::fixture(QStringLiteral("starter/starter_330.qv"));
    file_widget::set_file_chooser(chooseStarter);
    const bool read = p.files.read_starter_file();
    // The chooser is static and outlives this page. It is taken back before the QVERIFY, which
    // leaves the function on a failure and would pass the chooser on to later tests.
    file_widget::set_file_chooser(nullptr);
    QVERIFY(read);
    // Only the question whether to select a file; with a file chosen, the "unreadable" message
    // does not follow.
    QCOMPARE(rec.count(), 1);
    QCOMPARE(p.model.get_std_years(), QStringList({"1990", "2000", "2010"}));
}

void tst_starter_file::namesOutsideTheDirectory_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("dataRefused");
    QTest::addColumn<bool>("controlRefused");

    QTest::newRow("data climbs out") << "../../victim.dat" << "control.ctl" << true << false;
    // Begins inside the directory but ends above it: sub goes down one step and the two .. go up
    // two. Looking only at the start of the name would let it through.
    QTest::newRow("data climbs through a sub-directory")
        << "sub/../../victim.dat" << "control.ctl" << true << false;
    QTest::newRow("data absolute") << "/tmp/victim.dat" << "control.ctl" << true << false;
    // Backslashes and drive letters have to be refused on every platform, also where they are
    // ordinary characters in a file name.
    QTest::newRow("control climbs with backslashes")
        << "small.dat" << "..\\..\\victim.ctl" << false << true;
    QTest::newRow("control on a drive") << "small.dat" << "C:\\models\\victim.ctl" << false << true;
    QTest::newRow("both") << "../a.dat" << "/b.ctl" << true << true;
}

// Such names are refused with a message; the set keeps the files it named
// and the read fails, so nothing is read or written through them.
void tst_starter_file::namesOutsideTheDirectory()
{
    QFETCH(QString, data);
    QFETCH(QString, control);
    QFETCH(bool, dataRefused);
    QFETCH(bool, controlRefused);
    message_recorder rec;
    page p;
    QString text = fixtureText(QStringLiteral("starter_330.qv"));
    // Name and blanks make 15 characters and are replaced by 15, which keeps the comment in its
    // column. A name longer than that is not cut.
    text.replace(QStringLiteral("small.dat      "), data.leftJustified(15));
    text.replace(QStringLiteral("control.ctl    "), control.leftJustified(15));
    openStarter(p, text.toUtf8());
    const QString dataBefore = p.files.get_data_file();
    const QString controlBefore = p.files.get_control_file();

    QVERIFY(!p.files.read_starter_file());
    // One message for each refused name: two in the row "both", one in the others.
    QCOMPARE(rec.count(), int(dataRefused) + int(controlRefused));
    QCOMPARE(rec.titles().value(0), QStringLiteral("File Read Error"));
    QVERIFY(rec.texts().value(0).contains(QStringLiteral("not inside the model directory")));
    // Only a refused name has to leave its path alone, so the other path is not compared.
    if (dataRefused)
        QCOMPARE(p.files.get_data_file(), dataBefore);
    if (controlRefused)
        QCOMPARE(p.files.get_control_file(), controlBefore);
    QVERIFY(qvtest::readAll(dir->filePath(QStringLiteral("qv_error.txt"))).contains("not inside"));

    // A save after the failed read also has to stay inside the directory, so the paths meant for
    // saving are checked as well.
    p.files.name_files_for_saving();
    QVERIFY(p.files.get_data_file().startsWith(dir->path() + QLatin1Char('/')));
    QVERIFY(!p.files.get_data_file().contains(QStringLiteral("..")));
    QVERIFY(!p.files.get_control_file().contains(QStringLiteral("..")));
}

// Read from the sub-directory, saved in the model directory under the bare
// name that the starter records.
void tst_starter_file::nameInSubdirectory()
{
    message_recorder rec;
    page p;
    QString text = fixtureText(QStringLiteral("starter_330.qv"));
    // Padded to the same 15 characters as the name it replaces.
    text.replace(QStringLiteral("small.dat      "), QStringLiteral("sub/data.dat   "));
    openStarter(p, text.toUtf8());
    QVERIFY(p.files.read_starter_file());
    QCOMPARE(rec.count(), 0);
    QCOMPARE(p.files.get_data_file(), dir->filePath(QStringLiteral("sub/data.dat")));
    QCOMPARE(p.files.getDataFileName(), QStringLiteral("data.dat"));

    // Moves the path from sub/data.dat to data.dat in the model directory. It has to come before
    // the write, so that the starter and the saved file agree.
    p.files.name_files_for_saving();
    QCOMPARE(p.files.get_data_file(), dir->filePath(QStringLiteral("data.dat")));
    passVersion(p.files);
    QVERIFY(p.files.write_starter_file());
    QCOMPARE(writtenValue(qvtest::readAll(dir->filePath(QStringLiteral("starter.qv"))),
                          QStringLiteral("data file name")),
             QStringLiteral("data.dat"));
}

void tst_starter_file::chosenFileHoldsUntilSaved()
{
    message_recorder rec;
    page p;
    openStarter(p, qvtest::readAll(qvtest::fixture(QStringLiteral("starter/starter_330.qv"))));
    QVERIFY(p.files.read_starter_file());

    // Choosing another file, then reading the model again, reads the choice.
    const QString other = dir->filePath(QStringLiteral("other.dat"));
    p.files.set_data_file(other);
    p.files.set_control_file(dir->filePath(QStringLiteral("other.ctl")));
    QVERIFY(p.files.read_starter_file());
    QCOMPARE(p.files.get_data_file(), other);
    QCOMPARE(p.files.getDataFileName(), QStringLiteral("other.dat"));
    // A second read shows that the first one did not use the choice up.
    QVERIFY(p.files.read_starter_file());
    QCOMPARE(p.files.get_data_file(), other);

    // The save writes the choice into the starter; from then on the starter
    // names it.
    passVersion(p.files);
    QVERIFY(p.files.write_starter_file());
    const QByteArray written = qvtest::readAll(dir->filePath(QStringLiteral("starter.qv")));
    QCOMPARE(writtenValue(written, QStringLiteral("data file name")), QStringLiteral("other.dat"));
    QCOMPARE(writtenValue(written, QStringLiteral("control file name")), QStringLiteral("other.ctl"));

    // The starter is now changed on disk behind the page. Reading third.dat proves that the write
    // ended the choice; otherwise other.dat would come back.
    QString edited = QString::fromUtf8(written);
    edited.replace(QStringLiteral("other.dat      "), QStringLiteral("third.dat      "));
    QVERIFY(qvtest::writeAll(dir->filePath(QStringLiteral("starter.qv")), edited.toUtf8()));
    QVERIFY(p.files.read_starter_file());
    QCOMPARE(p.files.get_data_file(), dir->filePath(QStringLiteral("third.dat")));

    // A choice does not carry over to another directory's starter.
    p.files.set_data_file(other);
    // The path is the same as before, yet the choice is dropped: the call itself ends it, not a
    // change of directory.
    p.files.new_directory(dir->path());
    QVERIFY(p.files.read_starter_file());
    QCOMPARE(p.files.get_data_file(), dir->filePath(QStringLiteral("third.dat")));
}

void tst_starter_file::chosenFileElsewhereSavedInDirectory()
{
    message_recorder rec;
    page p;
    openStarter(p, qvtest::readAll(qvtest::fixture(QStringLiteral("starter/starter_330.qv"))));
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("picked.dat"));
    // Chosen before the first read, and it still wins over the small.dat that the starter names.
    p.files.set_data_file(other);
    QVERIFY(p.files.read_starter_file());
    QCOMPARE(p.files.get_data_file(), other);

    // Until this call the path leads to the picked file elsewhere, which has to be read from
    // there. From here on the save goes to the model directory, under the same file name.
    p.files.name_files_for_saving();
    QCOMPARE(p.files.get_data_file(), dir->filePath(QStringLiteral("picked.dat")));
    QCOMPARE(p.files.get_control_file(), dir->filePath(QStringLiteral("control.ctl")));
    passVersion(p.files);
    QVERIFY(p.files.write_starter_file());
    QCOMPARE(writtenValue(qvtest::readAll(dir->filePath(QStringLiteral("starter.qv"))),
                          QStringLiteral("data file name")),
             QStringLiteral("picked.dat"));
}

void tst_starter_file::namesWrittenAsOneToken_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("control");
    // A name has to stay one value in the starter, where a blank ends a value. Each blank becomes
    // an underscore.
    QTest::newRow("blanks") << "my data file.dat" << "my_data_file.dat" << "ctl_my_data_file.dat";
    QTest::newRow("tab") << "my\tdata.dat" << "my_data.dat" << "ctl_my_data.dat";
    // A # at the start would turn the name into a comment, so it is replaced. Inside a name it
    // does no harm, and "ctl #data.dat" keeps it as "ctl_#data.dat".
    QTest::newRow("leading hash") << "#data.dat" << "_data.dat" << "ctl_#data.dat";
    QTest::newRow("plain") << "data-1.dat" << "data-1.dat" << "ctl_data-1.dat";
}

void tst_starter_file::namesWrittenAsOneToken()
{
    QFETCH(QString, picked);
    QFETCH(QString, written);
    QFETCH(QString, control);
    message_recorder rec;
    page p;
    openStarter(p, qvtest::readAll(qvtest::fixture(QStringLiteral("starter/starter_330.qv"))));
    QVERIFY(p.files.read_starter_file());
    p.files.set_data_file(dir->filePath(picked));
    p.files.set_control_file(dir->filePath(QStringLiteral("ctl ") + picked));
    // The path still has to find the picked file on disk under its real name; only the name meant
    // for the starter is changed so far.
    QCOMPARE(p.files.get_data_file(), dir->filePath(picked));
    QCOMPARE(p.files.getDataFileName(), written);

    p.files.name_files_for_saving();
    // After this step the path has the written name too, so the file is saved where the starter
    // will look for it.
    QCOMPARE(p.files.get_data_file(), dir->filePath(written));
    passVersion(p.files);
    QVERIFY(p.files.write_starter_file());

    // The written starter reads back with the same names.
    p.model.reset();
    QVERIFY(p.files.read_starter_file());
    QCOMPARE(rec.count(), 0);
    QCOMPARE(p.files.getDataFileName(), written);
    QCOMPARE(p.files.get_control_file(), dir->filePath(control));
    // The years stand further down in the file. They would be shifted if a name had been read back
    // as two values.
    QCOMPARE(p.model.get_std_years(), QStringList({"1990", "2000", "2010"}));
}

void tst_starter_file::failedWriteKeepsOldFile()
{
    message_recorder rec;
    page p;
    const QByteArray original = qvtest::readAll(qvtest::fixture(QStringLiteral("starter/starter_330.qv")));
    openStarter(p, original);
    QVERIFY(p.files.read_starter_file());
    // Makes the new content differ from the old, so that the unchanged bytes below prove the write
    // left the file alone.
    p.model.set_mc_burn(99);
    {
        // Locks the directory for this one write only; the block ends the lock before the file is
        // compared.
        read_only_dir locked(dir->path());
        QVERIFY(!p.files.write_starter_file());
    }
    QCOMPARE(qvtest::readAll(dir->filePath(QStringLiteral("starter.qv"))), original);
    // A write that fails is silent; the caller reports it.
    QCOMPARE(rec.count(), 0);
}

QTEST_MAIN(tst_starter_file)
#include "tst_starter_file.moc"
