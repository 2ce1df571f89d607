#include "file_widget.h"
#include "message_presenter.h"
#include "qv_file.h"
#include "qv_model.h"
#include "read_only_dir.h"
#include "save_set.h"
#include "test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The control file's reader and writer belong to a library above the file
// set. This stand-in keeps the control file's bytes on reading and writes
// them back, so the set's order, gates and failures can be tested here;
// the real control file goes through the set in tst_model_roundtrip.
struct control_stand_in {
    static QByteArray kept;
    static int reads;
    static bool fail;

    static bool read(qv_file *file, qv_model *)
    {
        ++reads;
        if (!file->open(QIODevice::ReadOnly)) {
            file->error(QStringLiteral("Control file is unreadable."));
            return false;
        }
        kept = file->readAll();
        file->close();
        if (fail)
            file->error(QStringLiteral("Problem reading control file."));
        return !fail;
    }

    static int write(qv_file *file, qv_model *)
    {
        if (!file->open(QIODevice::WriteOnly))
            return 0;
        // A model whose control file was not read gets the end line alone.
        QList<QByteArray> lines = (kept.isEmpty() ? QByteArray("999\r\n") : kept).split('\n');
        lines.removeLast();
        int bytes = 0;
        for (QByteArray line : lines) {
            line.chop(1);   // the CR
            bytes += file->write_line(QString::fromUtf8(line));
        }
        file->close();
        return bytes;
    }

    static void reset()
    {
        kept.clear();
        reads = 0;
        fail = false;
    }
};

QByteArray control_stand_in::kept;
int control_stand_in::reads = 0;
bool control_stand_in::fail = false;

QString noFile(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

// A Files page over its own model, as the main window holds them.
struct page {
    qv_model model;
    file_widget files{&model};

    // Opens the directory's starter as the main window does.
    bool open(const QString &dir)
    {
        files.set_starter_file(dir + QStringLiteral("/starter.qv"));
        files.new_directory(dir);
        model.reset();
        return files.read_files(&model);
    }
    bool checked(const char *box)
    {
        return files.findChild<QCheckBox *>(QLatin1String(box))->isChecked();
    }
    QString runNumberShown()
    {
        return files.findChild<QLabel *>(QStringLiteral("label_run_num_val"))->text();
    }
};

// A copy of a model fixture in a directory of its own.
std::unique_ptr<QTemporaryDir> modelCopy(const QString &name)
{
    std::unique_ptr<QTemporaryDir> dir(new QTemporaryDir);
    if (!qvtest::copyDir(qvtest::fixture(QStringLiteral("models/") + name), dir->path()))
        QTest::qFail(qPrintable(QStringLiteral("cannot copy model ") + name), __FILE__, __LINE__);
    return dir;
}

// The file with its first `from` replaced by `to`.
void edit(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes = qvtest::readAll(path);
    const int at = bytes.indexOf(from);
    if (at < 0) {
        QTest::qFail(qPrintable(QStringLiteral("no %1 in %2").arg(QString::fromUtf8(from), path)),
                     __FILE__, __LINE__);
        return;
    }
    bytes.replace(at, from.size(), to);
    qvtest::writeAll(path, bytes);
}

// The lines of a save failure that name a file and its reason: the lines
// after the first, up to a blank one.
QStringList failureLines(const QString &message)
{
    QStringList lines = message.split(QLatin1Char('\n')).mid(1);
    const int blank = lines.indexOf(QString());
    return blank < 0 ? lines : lines.mid(0, blank);
}

// The files those lines name.
QStringList namedFiles(const QString &message)
{
    QStringList names = failureLines(message);
    for (QString &name : names)
        name = name.section(QStringLiteral(": "), 0, 0);
    return names;
}

// Every name in a directory, hidden ones too: no temporary file stays behind.
QStringList allNames(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Makes the rename that puts `target` in place fail, and with `restore`
// set, the rename that puts the old `restore` back too.
void refuseRenames(const QString &target, const QString &restore = QString())
{
    save_set::faults faults;
    faults.refuse_rename = [target, restore](const QString &from, const QString &to) {
        if (to == target && from.contains(QStringLiteral("/.qvs")))
            return true;
        return !restore.isEmpty() && to == restore && from.contains(QStringLiteral("/.qvo"));
    };
    save_set::set_faults(faults);
}

void setVersion(const QString &dir, const QByteArray &version)
{
    edit(dir + QStringLiteral("/starter.qv"), "3.30 # check value", version + " # check value");
}

QString dataName(const QString &model)
{
    return model == QLatin1String("small") ? QStringLiteral("small.dat") : QStringLiteral("rich.dat");
}

// Ways in which a read of the small model does not take in the whole set.
enum class damage { missing_starter, older_version, newer_version, data, forecast, control };

void damageModel(const QString &dir, damage how)
{
    switch (how) {
    case damage::missing_starter:
        QFile::remove(dir + QStringLiteral("/starter.qv"));
        break;
    case damage::older_version:
        setVersion(dir, "3.24");
        break;
    case damage::newer_version:
        setVersion(dir, "3.40");
        break;
    case damage::data:
        edit(dir + QStringLiteral("/small.dat"), "2 #_Nfleets", "0 #_Nfleets");
        break;
    case damage::forecast:
        edit(dir + QStringLiteral("/forecast.qv"), "999   # verify", "998   # verify");
        break;
    case damage::control:
        control_stand_in::fail = true;
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(damage)

namespace {

// The messages titled so.
QStringList textsTitled(const message_recorder &rec, const QString &title)
{
    QStringList texts;
    for (const message_presenter::request &req : rec.messages()) {
        if (req.title == title)
            texts << req.text;
    }
    return texts;
}

QStringList hiddenSaveFiles(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral(".qv*")}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class tst_file_set : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void roundTrip_data();
    void roundTrip();
    void versionGate_data();
    void versionGate();
    void readStopsAtFirstFailure_data();
    void readStopsAtFirstFailure();
    void missingSideFileFailsTheRead();
    void noControlReader();
    void pageWithoutModel();
    void starterReadTellsItsVersion();
    void writtenSetIsWhatASaveWrites_data();
    void writtenSetIsWhatASaveWrites();

    void saveAfterPartialReadAsks_data();
    void saveAfterPartialReadAsks();
    void saveAfterPartialReadWritesWhenAgreed();
    void newDirectoryIsWrittenWithoutAsking();
    void profileSaveResetsRunNumber();
    void failedWriteKeepsOldFiles();
    void oneUnwritableFileStopsTheSave();
    void failureToPutInPlacePutsBack();
    void failureToPutBackNamesTheKeptCopy();

    void openFinishesStoppedSave_data();
    void openFinishesStoppedSave();
    void saveClearsStoppedSave_data();
    void saveClearsStoppedSave();
    void errorLogOnlyWhenPlain_data();
    void errorLogOnlyWhenPlain();
    void linksOutOfTheDirectory_data();
    void linksOutOfTheDirectory();
    void linkInsideIsFollowed();
    void readOnlyFileStopsTheSave();
    void failuresSayWhy_data();
    void failuresSayWhy();
    void starterInAnotherCase_data();
    void starterInAnotherCase();
};

void tst_file_set::init()
{
    control_stand_in::reset();
    file_widget::set_control_file_io(control_stand_in::read, control_stand_in::write);
    file_widget::set_file_chooser(noFile);
}

void tst_file_set::cleanupTestCase()
{
    file_widget::set_control_file_io(nullptr, nullptr);
    file_widget::set_file_chooser(nullptr);
}

// ---- reading ----------------------------------------------------------------

void tst_file_set::roundTrip_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("paramFile");
    QTest::addColumn<int>("runNumber");
    QTest::newRow("small") << QStringLiteral("small") << false << 3;
    QTest::newRow("rich, with qv3.par") << QStringLiteral("rich") << true << 7;
}

void tst_file_set::roundTrip()
{
    QFETCH(QString, model);
    QFETCH(bool, paramFile);
    QFETCH(int, runNumber);
    message_recorder rec;
    auto dir = modelCopy(model);
    const QMap<QString, QByteArray> original = qvtest::dirContents(dir->path());

    page first;
    QVERIFY(first.open(dir->path()));
    QVERIFY(first.files.is_read_whole());
    QCOMPARE(first.checked("checkBox_par_file"), paramFile);
    QCOMPARE(first.model.get_run_number(), runNumber);
    QCOMPARE(first.files.getDataFileName(), dataName(model));
    QCOMPARE(control_stand_in::reads, 1);
    QVERIFY(first.files.write_files());
    QCOMPARE(rec.count(), 0);
    // The fixtures are in the written form: a save gives them back byte for byte.
    QCOMPARE(qvtest::dirContents(dir->path()), original);

    // What was written reads into the same model: a second save of it
    // gives the same bytes.
    page second;
    QVERIFY(second.open(dir->path()));
    QVERIFY(second.files.write_files());
    QCOMPARE(qvtest::dirContents(dir->path()), original);
    QCOMPARE(rec.count(), 0);
}

void tst_file_set::versionGate_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("restRead");
    QTest::addColumn<QString>("message");
    QTest::newRow("3.30") << QByteArray("3.30") << true << true << QString();
    QTest::newRow("3.3") << QByteArray("3.3") << true << true << QString();
    QTest::newRow("3.39") << QByteArray("3.39") << true << true << QString();
    // Older models are converted by the main window; nothing else is read.
    QTest::newRow("3.24") << QByteArray("3.24") << false << false << QString();
    QTest::newRow("3.40") << QByteArray("3.40") << false << false << QStringLiteral("3.40, which is not supported");
    QTest::newRow("4.0") << QByteArray("4.0") << false << false << QStringLiteral("4.00, which is not supported");
    // Not a number: it would pass both version checks.
    QTest::newRow("nan") << QByteArray("nan") << false << false
                         << QStringLiteral("The Version number nan is not in -3.40282e+38 to 3.40282e+38.");
    QTest::newRow("inf") << QByteArray("inf") << false << false
                         << QStringLiteral("The Version number inf is not in -3.40282e+38 to 3.40282e+38.");
}

void tst_file_set::versionGate()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, read);
    QFETCH(bool, restRead);
    QFETCH(QString, message);
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    setVersion(dir->path(), version);

    page p;
    QCOMPARE(p.open(dir->path()), read);
    QCOMPARE(p.files.is_read_whole(), read);
    QCOMPARE(control_stand_in::reads, restRead ? 1 : 0);
    QCOMPARE(p.model.get_num_fleets() == 2, restRead);
    QCOMPARE(p.model.get_run_number(), restRead ? 3 : 0);
    if (message.isEmpty()) {
        QCOMPARE(rec.count(), 0);
    } else {
        QCOMPARE(rec.count(), 1);
        QVERIFY2(rec.texts().at(0).contains(message), qPrintable(rec.texts().at(0)));
        if (message.contains(QStringLiteral("not supported")))
            QVERIFY(qvtest::readAll(dir->filePath(QStringLiteral("qv_error.txt"))).contains("not supported"));
    }
}

void tst_file_set::readStopsAtFirstFailure_data()
{
    QTest::addColumn<damage>("how");
    QTest::addColumn<int>("controlReads");
    QTest::newRow("data file") << damage::data << 0;
    QTest::newRow("forecast file") << damage::forecast << 0;
    QTest::newRow("control file") << damage::control << 1;
}

void tst_file_set::readStopsAtFirstFailure()
{
    QFETCH(damage, how);
    QFETCH(int, controlReads);
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    damageModel(dir->path(), how);

    page p;
    QVERIFY(!p.open(dir->path()));
    QVERIFY(!p.files.is_read_whole());
    QCOMPARE(control_stand_in::reads, controlReads);
    // The run number, read last, is not read either.
    QCOMPARE(p.model.get_run_number(), 0);
    QCOMPARE(p.runNumberShown(), QStringLiteral(" 0 "));
    QVERIFY(rec.count() >= 1);
}

void tst_file_set::missingSideFileFailsTheRead()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("rich"));
    QVERIFY(QFile::remove(dir->filePath(QStringLiteral("qv3.par"))));
    page p;
    QVERIFY(!p.open(dir->path()));
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().at(0).contains(QStringLiteral("File is not readable.")));
    QCOMPARE(p.model.get_run_number(), 0);
}

void tst_file_set::noControlReader()
{
    message_recorder rec;
    file_widget::set_control_file_io(nullptr, nullptr);
    auto dir = modelCopy(QStringLiteral("small"));
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());
    page p;
    QVERIFY(!p.open(dir->path()));
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().at(0).contains(QStringLiteral("cannot read control files")));

    // Agreeing to the save replaces nothing: the control file cannot be written.
    rec.clear();
    rec.setAnswer(QMessageBox::Yes);
    QVERIFY(!p.files.write_files());
    QCOMPARE(rec.titles(), QStringList({QStringLiteral("Replace Files"), QStringLiteral("File Write Error")}));
    QCOMPARE(namedFiles(rec.texts().at(1)), QStringList(dir->filePath(QStringLiteral("control.ctl"))));
    QCOMPARE(qvtest::dirContents(dir->path()), before);
}

// A page built without a model reads into the model it is given, or into
// one of its own.
void tst_file_set::pageWithoutModel()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    qv_model given;
    for (qv_model *argument : {&given, static_cast<qv_model *>(nullptr)}) {
        file_widget files(nullptr);
        files.set_starter_file(dir->filePath(QStringLiteral("starter.qv")));
        files.new_directory(dir->path());
        QVERIFY(files.read_files(argument));
        QVERIFY(files.this_model() != nullptr);
        if (argument)
            QCOMPARE(files.this_model(), argument);
        QCOMPARE(files.this_model()->get_num_fleets(), 2);
    }
    QCOMPARE(rec.count(), 0);
}

// Only a starter read now gives the version: after an older model, a
// starter that cannot be read leaves the older version held.
void tst_file_set::starterReadTellsItsVersion()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    setVersion(dir->path(), "3.24");
    page p;
    QVERIFY(!p.open(dir->path()));
    QVERIFY(p.files.starter_was_read());
    QCOMPARE(p.files.getDatafileVersion(), QStringLiteral("324.0.0"));

    QVERIFY(QFile::remove(dir->filePath(QStringLiteral("starter.qv"))));
    QVERIFY(!p.files.read_files(&p.model));
    QVERIFY(!p.files.starter_was_read());
    QCOMPARE(p.files.getDatafileVersion(), QStringLiteral("324.0.0"));

    auto good = modelCopy(QStringLiteral("small"));
    QVERIFY(p.open(good->path()));
    QVERIFY(p.files.starter_was_read());
}

void tst_file_set::writtenSetIsWhatASaveWrites_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("small") << QStringLiteral("small")
                           << QStringList({QStringLiteral("control.ctl"),
                                           QStringLiteral("forecast.qv"),
                                           QStringLiteral("small.dat"),
                                           QStringLiteral("starter.qv")});
    QTest::newRow("rich, with qv3.par")
        << QStringLiteral("rich")
        << QStringList({QStringLiteral("forecast.qv"),
                        QStringLiteral("qv3.par"), QStringLiteral("rich.ctl"),
                        QStringLiteral("rich.dat"), QStringLiteral("starter.qv")});
}

// The set as a save would write it, written elsewhere: the directory, the
// model and the run number stay as they are.
void tst_file_set::writtenSetIsWhatASaveWrites()
{
    QFETCH(QString, model);
    QFETCH(QStringList, files);
    message_recorder rec;
    auto dir = modelCopy(model);
    page p;
    QVERIFY(p.open(dir->path()));
    // Unlike a save: the model's own layout would differ from the fixtures.
    p.model.set_last_estim_phase(3);
    const int runNumber = p.model.get_run_number();
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());

    const QMap<QString, QByteArray> set = p.files.written_set();
    QCOMPARE(qvtest::dirContents(dir->path()), before);
    QCOMPARE(p.model.get_run_number(), runNumber);
    QStringList names;
    for (const QString &path : set.keys()) {
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(dir->path()).absoluteFilePath());
        names << QFileInfo(path).fileName();
    }
    QCOMPARE(names, files);

    QVERIFY(p.files.write_files());
    for (auto it = set.constBegin(); it != set.constEnd(); ++it)
        QCOMPARE(qvtest::readAll(it.key()), it.value());
    QVERIFY(set.value(dir->filePath(QStringLiteral("starter.qv"))).contains("3    # Turn off"));
    QCOMPARE(rec.count(), 0);
}

// ---- writing ----------------------------------------------------------------

void tst_file_set::saveAfterPartialReadAsks_data()
{
    QTest::addColumn<damage>("how");
    QTest::newRow("starter missing") << damage::missing_starter;
    QTest::newRow("version 3.24") << damage::older_version;
    QTest::newRow("version 3.40") << damage::newer_version;
    QTest::newRow("data file") << damage::data;
    QTest::newRow("forecast file") << damage::forecast;
    QTest::newRow("control file") << damage::control;
}

void tst_file_set::saveAfterPartialReadAsks()
{
    QFETCH(damage, how);
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    damageModel(dir->path(), how);
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());

    page p;
    QVERIFY(!p.open(dir->path()));
    rec.clear();
    rec.setAnswer(QMessageBox::No);
    QVERIFY(!p.files.write_files());
    QCOMPARE(qvtest::dirContents(dir->path()), before);

    QCOMPARE(rec.count(), 1);
    const message_presenter::request &asked = rec.messages().at(0);
    QCOMPARE(asked.title, QStringLiteral("Replace Files"));
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(asked.defaultButton, QMessageBox::No);
    // The box names every file that exists and would be replaced. Without a
    // starter the data and control files have their default names, which
    // do not exist here.
    const QStringList replaced = how == damage::missing_starter
                                     ? QStringList({"forecast.qv", "runnumber.qv"})
                                     : before.keys();
    for (const QString &name : before.keys())
        QCOMPARE(asked.text.contains(dir->filePath(name)), replaced.contains(name));
}

void tst_file_set::saveAfterPartialReadWritesWhenAgreed()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    setVersion(dir->path(), "3.24");
    page p;
    QVERIFY(!p.open(dir->path()));
    rec.setAnswer(QMessageBox::Yes);
    QVERIFY(p.files.write_files());
    QCOMPARE(rec.count(), 1);
    // Every save writes the 3.30 layout, whatever was read.
    QCOMPARE(p.files.getDatafileVersion(), QStringLiteral("330.0.0"));
    QVERIFY(qvtest::readAll(dir->filePath(QStringLiteral("starter.qv"))).contains("\r\n3.30 # check value"));
    QVERIFY(qvtest::readAll(dir->filePath(QStringLiteral("forecast.qv"))).startsWith("#V330.0.0\r\n"));
    // The files now hold the model: the next save does not ask again.
    QVERIFY(p.files.is_read_whole());
    rec.clear();
    QVERIFY(p.files.write_files());
    QCOMPARE(rec.count(), 0);
}

void tst_file_set::newDirectoryIsWrittenWithoutAsking()
{
    message_recorder rec;
    auto source = modelCopy(QStringLiteral("small"));
    QTemporaryDir empty;
    page p;
    QVERIFY(p.open(source->path()));
    p.files.new_directory(empty.path());
    p.files.set_read_whole(false);
    QVERIFY(p.files.write_files());
    QCOMPARE(rec.count(), 0);
    QCOMPARE(qvtest::dirContents(empty.path()), qvtest::dirContents(source->path()));
}

void tst_file_set::profileSaveResetsRunNumber()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("rich"));
    const QByteArray profile = qvtest::readAll(dir->filePath(QStringLiteral("ProfileValues.qv")));
    page p;
    p.files.set_starter_file(dir->filePath(QStringLiteral("starter.qv")));
    p.files.new_directory(dir->path());
    p.files.set_pro_file(true);
    QVERIFY(p.files.read_files(&p.model));
    QCOMPARE(p.model.get_run_number(), 7);
    QVERIFY(p.files.write_files());
    QCOMPARE(rec.count(), 0);
    QCOMPARE(qvtest::readAll(dir->filePath(QStringLiteral("runnumber.qv"))), QByteArray("0\r\n"));
    QCOMPARE(p.runNumberShown(), QStringLiteral("0"));
    QCOMPARE(qvtest::readAll(dir->filePath(QStringLiteral("ProfileValues.qv"))), profile);
}

void tst_file_set::failedWriteKeepsOldFiles()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());
    page p;
    QVERIFY(p.open(dir->path()));
    p.model.set_run_number(12);
    p.model.set_mc_burn(99);
    {
        read_only_dir locked(dir->path());
        QVERIFY(!p.files.write_files());
    }
    QCOMPARE(qvtest::dirContents(dir->path()), before);

    // One message names every file, none of which was written.
    QCOMPARE(rec.titles(), QStringList(QStringLiteral("File Write Error")));
    QStringList expected;
    for (const char *name : {"starter.qv", "small.dat", "forecast.qv", "control.ctl", "runnumber.qv"})
        expected << dir->filePath(QLatin1String(name));
    QCOMPARE(namedFiles(rec.texts().at(0)), expected);
    QVERIFY(rec.texts().at(0).contains(QStringLiteral("No file was replaced")));
}

// One file that cannot be written keeps the others from being replaced:
// the directory never holds a mix of old and new files.
void tst_file_set::oneUnwritableFileStopsTheSave()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("rich"));
    page p;
    QVERIFY(p.open(dir->path()));
    // A directory where the forecast file was: it cannot be replaced.
    const QString forecast = dir->filePath(QStringLiteral("forecast.qv"));
    QVERIFY(QFile::remove(forecast));
    QVERIFY(QDir().mkdir(forecast));
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());
    const QStringList names = allNames(dir->path());
    p.model.set_mc_burn(99);

    QVERIFY(!p.files.write_files());
    QCOMPARE(rec.titles(), QStringList(QStringLiteral("File Write Error")));
    QCOMPARE(namedFiles(rec.texts().at(0)), QStringList(forecast));
    QVERIFY(QFileInfo(forecast).isDir());
    QCOMPARE(qvtest::dirContents(dir->path()), before);
    QCOMPARE(allNames(dir->path()), names);
    // The set was read whole: the next save tries again without asking.
    QVERIFY(p.files.is_read_whole());

    rec.clear();
    QVERIFY(QDir().rmdir(forecast));
    QVERIFY(p.files.write_files());
    QCOMPARE(rec.count(), 0);
    QVERIFY(qvtest::readAll(dir->filePath(QStringLiteral("starter.qv"))).contains("\r\n99   # MCeval burn"));
}

// Every file was written, but one cannot be put in place: those already
// replaced are put back, and the message says so.
void tst_file_set::failureToPutInPlacePutsBack()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("rich"));
    page p;
    QVERIFY(p.open(dir->path()));
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());
    const QStringList names = allNames(dir->path());
    p.model.set_mc_burn(99);
    p.model.set_run_number(31);
    p.files.set_pro_file(true);   // a profile save would count again from 0

    const QString forecast = dir->filePath(QStringLiteral("forecast.qv"));
    refuseRenames(forecast);
    const bool saved = p.files.write_files();
    save_set::set_faults(save_set::faults());
    QVERIFY(!saved);
    QCOMPARE(p.model.get_run_number(), 31);

    QCOMPARE(qvtest::dirContents(dir->path()), before);
    QCOMPARE(allNames(dir->path()), names);
    QCOMPARE(rec.titles(), QStringList(QStringLiteral("File Write Error")));
    const QString text = rec.texts().at(0);
    QVERIFY2(text.contains(forecast + QStringLiteral(" could not be put in place")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("already replaced were put back")), qPrintable(text));
    // The starter and the data file, written before it, were put back.
    QVERIFY2(text.endsWith(QStringLiteral("\n") + dir->filePath(QStringLiteral("starter.qv")) + QStringLiteral("\n")
                           + dir->filePath(QStringLiteral("rich.dat"))),
             qPrintable(text));
}

// A file that cannot be put back either stays beside its target, holding
// its content from before the save, and the message names it.
void tst_file_set::failureToPutBackNamesTheKeptCopy()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("rich"));
    page p;
    QVERIFY(p.open(dir->path()));
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());
    p.model.set_mc_burn(99);

    const QString data = dir->filePath(QStringLiteral("rich.dat"));
    refuseRenames(dir->filePath(QStringLiteral("forecast.qv")), data);
    const bool saved = p.files.write_files();
    save_set::set_faults(save_set::faults());
    QVERIFY(!saved);

    const QString text = rec.texts().value(0);
    QStringList kept = QDir(dir->path()).entryList({QStringLiteral(".qvo*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(kept.count(), 1);
    const QString copy = dir->filePath(kept.first());
    QVERIFY2(text.contains(QStringLiteral("could not be put back")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1Char('\n') + copy), qPrintable(text));
    QCOMPARE(qvtest::readAll(copy), before.value(QStringLiteral("rich.dat")));
    // The others are as they were; the data file holds the new content.
    QMap<QString, QByteArray> after = qvtest::dirContents(dir->path());
    after.remove(kept.first());
    QCOMPARE(after.keys(), before.keys());
    for (const QString &name : before.keys()) {
        if (name != QLatin1String("rich.dat"))
            QCOMPARE(after.value(name), before.value(name));
    }
}

// ---- saves stopped on their way, links, permissions, reasons ---------------

void tst_file_set::openFinishesStoppedSave_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("finished");
    QTest::newRow("before the record") << "old_files_kept" << 0 << false;
    QTest::newRow("record written") << "record_written" << 0 << true;
    QTest::newRow("three files placed") << "file_placed" << 2 << true;
}

// A save of another model (other fleets, other file names) killed on its
// way: the open brings back one whole set, says so once, and reads it.
void tst_file_set::openFinishesStoppedSave()
{
    QFETCH(QString, stop);
    QFETCH(int, index);
    QFETCH(bool, finished);
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    const QString rich = qvtest::fixture(QStringLiteral("models/rich"));
    QMap<QString, QByteArray> expected = qvtest::dirContents(dir->path());
    if (finished) {
        const QMap<QString, QByteArray> saved = qvtest::dirContents(rich);
        for (auto it = saved.constBegin(); it != saved.constEnd(); ++it)
            expected.insert(it.key(), it.value());
    }
    QProcess child;
    child.start(QStringLiteral(QV_STOPPED_SAVE), {dir->path(), rich, stop, QString::number(index)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(!hiddenSaveFiles(dir->path()).isEmpty());

    page p;
    QVERIFY(p.open(dir->path()));
    QCOMPARE(qvtest::dirContents(dir->path()), expected);
    QCOMPARE(p.files.getDataFileName(), finished ? QStringLiteral("rich.dat") : QStringLiteral("small.dat"));
    const QStringList told = textsTitled(rec, QStringLiteral("Interrupted Save"));
    QCOMPARE(told.size(), finished ? 1 : 0);
    QCOMPARE(rec.count(), told.size());
    if (finished)
        QVERIFY2(told.first().contains(QStringLiteral("so the save was finished")), qPrintable(told.first()));

    rec.clear();
    page again;
    QVERIFY(again.open(dir->path()));
    QCOMPARE(rec.count(), 0);
    QCOMPARE(qvtest::dirContents(dir->path()), expected);
}

void tst_file_set::saveClearsStoppedSave_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("the save succeeds") << false;
    QTest::newRow("the disk is full for the save") << true;
}

// A save killed while it wrote, after this model was opened, left its new
// files behind: the next save removes them before it writes its own, so
// that they never stay, nor fill the disk against it.
void tst_file_set::saveClearsStoppedSave()
{
    QFETCH(bool, full);
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    page p;
    QVERIFY(p.open(dir->path()));
    QProcess child;
    child.start(QStringLiteral(QV_STOPPED_SAVE), {dir->path(), qvtest::fixture(QStringLiteral("models/rich")),
                                                  QStringLiteral("written")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(!hiddenSaveFiles(dir->path()).isEmpty());

    save_set::faults faults;
    faults.writing_errno = [full](const QString &target) {
        return full && target.endsWith(QLatin1String("/small.dat")) ? int(ENOSPC) : 0;
    };
    save_set::set_faults(faults);
    const bool saved = p.files.write_files();
    save_set::set_faults(save_set::faults());
    QCOMPARE(saved, !full);
    QCOMPARE(hiddenSaveFiles(dir->path()), QStringList());
}

void tst_file_set::errorLogOnlyWhenPlain_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("used");
    QTest::newRow("plain file") << "plain" << true;
    QTest::newRow("none") << "none" << true;
    QTest::newRow("link to a file outside") << "link" << false;
    QTest::newRow("link to nothing") << "dangling" << false;
    QTest::newRow("second name of a file outside") << "hard link" << false;
    QTest::newRow("pipe") << "fifo" << false;
    QTest::newRow("directory") << "directory" << false;
}

// The log is emptied and written only where it is a plain file of its
// own: nothing outside the directory changes, nothing is made there.
void tst_file_set::errorLogOnlyWhenPlain()
{
    QFETCH(QString, kind);
    QFETCH(bool, used);
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    setVersion(dir->path(), "3.40");    // a read that logs its message
    QTemporaryDir outside;
    const QString theirs = outside.filePath(QStringLiteral("theirs.txt"));
    const QString missing = outside.filePath(QStringLiteral("missing.txt"));
    QVERIFY(qvtest::writeAll(theirs, "their own\n"));
    const QString log = dir->filePath(QStringLiteral("qv_error.txt"));
    const QByteArray name = QFile::encodeName(log);
    if (kind == QLatin1String("plain"))
        QVERIFY(qvtest::writeAll(log, "old log\n"));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(theirs, log));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(missing, log));
    else if (kind == QLatin1String("hard link"))
        QVERIFY(::link(QFile::encodeName(theirs).constData(), name.constData()) == 0);
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkdir(log));

    page p;
    QVERIFY(!p.open(dir->path()));
    QCOMPARE(rec.count(), 1);
    QCOMPARE(qvtest::readAll(theirs), QByteArray("their own\n"));
    QVERIFY(!QFileInfo::exists(missing));
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList(QStringLiteral("theirs.txt")));
    if (used) {
        QVERIFY(qvtest::readAll(log).startsWith("The starter file"));
    } else {
        QFileInfo info(log);
        QVERIFY(kind != QLatin1String("link") || info.isSymLink());
        QVERIFY(kind != QLatin1String("directory") || info.isDir());
    }
}

void tst_file_set::linksOutOfTheDirectory_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("existing");     // the link leads to a file
    QTest::addColumn<bool>("beforeOpen");   // the link was there when the model was read
    QTest::newRow("starter, read through it") << "starter.qv" << true << true;
    QTest::newRow("data file, read through it") << "small.dat" << true << true;
    QTest::newRow("forecast, swapped in") << "forecast.qv" << true << false;
    QTest::newRow("control, swapped in") << "control.ctl" << true << false;
    QTest::newRow("run number, to a file") << "runnumber.qv" << true << false;
    QTest::newRow("run number, to nothing") << "runnumber.qv" << false << true;
    QTest::newRow("starter, to nothing") << "starter.qv" << false << false;
}

// A set file that is a link out of the model directory makes the save
// write nothing, with a message naming the link and where it leads;
// nothing outside is changed or made.
void tst_file_set::linksOutOfTheDirectory()
{
    QFETCH(QString, file);
    QFETCH(bool, existing);
    QFETCH(bool, beforeOpen);
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    QTemporaryDir outside;
    const QString link = dir->filePath(file);
    const QString theirs = outside.filePath(existing ? file : QStringLiteral("missing"));
    const auto makeLink = [&] {
        if (existing)
            QVERIFY(QFile::rename(link, theirs));
        else
            QVERIFY(QFile::remove(link));
        QVERIFY(QFile::link(theirs, link));
    };
    if (beforeOpen)
        makeLink();
    page p;
    QVERIFY(p.open(dir->path()));
    if (!beforeOpen)
        makeLink();
    rec.clear();
    p.model.set_mc_burn(99);
    const QMap<QString, QByteArray> inside = qvtest::dirContents(dir->path());
    const QMap<QString, QByteArray> outsideBefore = qvtest::dirContents(outside.path());

    rec.setAnswer(QMessageBox::Yes);
    QVERIFY(!p.files.write_files());
    QCOMPARE(qvtest::dirContents(dir->path()), inside);
    QCOMPARE(qvtest::dirContents(outside.path()), outsideBefore);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(hiddenSaveFiles(dir->path()), QStringList());
    const QStringList failures = textsTitled(rec, QStringLiteral("File Write Error"));
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failureLines(failures.first()),
             QStringList(QStringLiteral("%1: a symbolic link to %2, outside its directory %3; "
                                        "nothing is written through it")
                             .arg(link, theirs, dir->path())));
}

// A link to a file of the model directory is followed: the file it names
// is replaced, and the link stays.
void tst_file_set::linkInsideIsFollowed()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    const QString forecast = dir->filePath(QStringLiteral("forecast.qv"));
    const QString real = dir->filePath(QStringLiteral("forecast.real"));
    QVERIFY(QFile::rename(forecast, real));
    QVERIFY(QFile::link(QStringLiteral("forecast.real"), forecast));
    const QByteArray before = qvtest::readAll(real);
    page p;
    QVERIFY(p.open(dir->path()));
    QVERIFY(qvtest::writeAll(real, "changed\r\n"));
    QVERIFY(p.files.write_files());
    QCOMPARE(rec.count(), 0);
    QVERIFY(QFileInfo(forecast).isSymLink());
    QCOMPARE(qvtest::readAll(real), before);
}

// A file the user may not write stays as it is, and so does every other:
// root may write any, so there the mode decides.
void tst_file_set::readOnlyFileStopsTheSave()
{
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    page p;
    QVERIFY(p.open(dir->path()));
    const QString data = dir->filePath(QStringLiteral("small.dat"));
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());
    p.model.set_mc_burn(99);

    QVERIFY(!p.files.write_files());
    QCOMPARE(qvtest::dirContents(dir->path()), before);
    QCOMPARE(rec.titles(), QStringList(QStringLiteral("File Write Error")));
    const QStringList lines = failureLines(rec.texts().first());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(data + QStringLiteral(": the file is read-only")), qPrintable(lines.first()));
    QCOMPARE(int(QFile::permissions(data) & 0x7077), 0x4044);
}

void tst_file_set::failuresSayWhy_data()
{
    QTest::addColumn<int>("making");
    QTest::addColumn<int>("writing");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << 0 << int(ENOSPC) << "No space left on device";
    QTest::newRow("no inodes") << int(ENOSPC) << 0 << "No space left on device";
    QTest::newRow("permission denied") << int(EACCES) << 0 << "Permission denied";
    QTest::newRow("read-only file system") << int(EROFS) << 0 << "Read-only file system";
    QTest::newRow("name too long") << int(ENAMETOOLONG) << 0 << "File name too long";
}

// Each file that could not be written is named with the system's reason.
void tst_file_set::failuresSayWhy()
{
    QFETCH(int, making);
    QFETCH(int, writing);
    QFETCH(QString, reason);
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    page p;
    QVERIFY(p.open(dir->path()));
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());
    const auto onForecastAndControl = [](int error) {
        return [error](const QString &target) {
            return target.endsWith(QLatin1String("/forecast.qv"))
                           || target.endsWith(QLatin1String("/control.ctl"))
                       ? error
                       : 0;
        };
    };
    save_set::faults faults;
    faults.making_errno = onForecastAndControl(making);
    faults.writing_errno = onForecastAndControl(writing);
    save_set::set_faults(faults);
    const bool saved = p.files.write_files();
    save_set::set_faults(save_set::faults());

    QVERIFY(!saved);
    QCOMPARE(qvtest::dirContents(dir->path()), before);
    QCOMPARE(failureLines(rec.texts().value(0)),
             QStringList({dir->filePath(QStringLiteral("forecast.qv")) + QStringLiteral(": ") + reason,
                          dir->filePath(QStringLiteral("control.ctl")) + QStringLiteral(": ") + reason}));
}

void tst_file_set::starterInAnotherCase_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("read");
    QTest::newRow("Starter.qv") << QStringList({"Starter.qv"}) << true;
    QTest::newRow("STARTER.QV") << QStringList({"STARTER.QV"}) << true;
    QTest::newRow("two cases") << QStringList({"STARTER.QV", "Starter.qv"}) << false;
}

// With no starter.qv, the one file of that name in another case is the
// starter, and the save writes under its name; of several, none is read.
void tst_file_set::starterInAnotherCase()
{
    QFETCH(QStringList, names);
    QFETCH(bool, read);
    message_recorder rec;
    auto dir = modelCopy(QStringLiteral("small"));
    const QString exact = dir->filePath(QStringLiteral("starter.qv"));
    for (const QString &name : names)
        QVERIFY(QFile::copy(exact, dir->filePath(name)));
    QVERIFY(QFile::remove(exact));
    const QMap<QString, QByteArray> before = qvtest::dirContents(dir->path());

    page p;
    QCOMPARE(p.open(dir->path()), read);
    if (read) {
        QCOMPARE(rec.count(), 0);
        QCOMPARE(p.files.get_starter_file(), dir->filePath(names.first()));
        QCOMPARE(p.model.get_num_fleets(), 2);
        QVERIFY(p.files.write_files());
        QCOMPARE(rec.count(), 0);
        QCOMPARE(qvtest::dirContents(dir->path()), before);
    } else {
        QCOMPARE(rec.count(), 1);
        const QString text = rec.texts().first();
        QVERIFY2(text.contains(QStringLiteral("STARTER.QV, Starter.qv")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("None of them is read")), qPrintable(text));
        QCOMPARE(p.model.get_num_fleets() == 2, false);
    }
}

QTEST_MAIN(tst_file_set)
#include "tst_file_set.moc"
