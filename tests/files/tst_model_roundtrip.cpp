// The model_roundtrip tool, run as a user runs it. It reads and writes the
// control file with the real reader and writer, so these are also the
// whole-set round trips through every format of the model directory. The
// model benchmark is run here too, on a model directory of the user's.

#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct run_result {
    int status = -1;
    QStringList lines;    // what it printed on its standard output
};

QString toolPath(const QString &name = QStringLiteral("model_roundtrip"))
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../tools/") + name);
}

run_result runTool(const QStringList &args, const QString &name = QStringLiteral("model_roundtrip"))
{
    run_result result;
    QProcess tool;
    tool.start(toolPath(name), args);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = tool.exitCode();
    result.lines = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

const QByteArray cut("<cut>");

// Replaces `from` by `to`, or with `to` being `cut`, ends the file before `from`.
void replaceIn(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes = qvtest::readAll(path);
    const int at = bytes.indexOf(from);
    if (at < 0)
        QTest::qFail(qPrintable(QStringLiteral("no %1 in %2").arg(QString::fromUtf8(from), path)),
                     __FILE__, __LINE__);
    else if (to == cut)
        bytes.truncate(at);
    else
        bytes.replace(from, to);
    qvtest::writeAll(path, bytes);
}

} // namespace

class tst_model_roundtrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixtures_data();
    void fixtures();
    void badModels_data();
    void badModels();
    void refusesExistingOutput();
    void wrongArguments();
    void benchLeavesTheModelAlone();
    void linksAreReported_data();
    void linksAreReported();
    void stoppedSaveInTheSource_data();
    void stoppedSaveInTheSource();
    void starterInAnotherCase();
};

void tst_model_roundtrip::initTestCase()
{
    QVERIFY2(QFileInfo(toolPath()).isExecutable(),
             qPrintable(QStringLiteral("build the tool first: %1").arg(toolPath())));
}

void tst_model_roundtrip::fixtures_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("small") << QStringLiteral("small");
    QTest::newRow("rich") << QStringLiteral("rich");
}

// Read, written and read again, the fixture comes out byte for byte as it
// went in, so every second write also equals the first.
void tst_model_roundtrip::fixtures()
{
    QFETCH(QString, model);
    QTemporaryDir work;
    const QString source = qvtest::fixture(QStringLiteral("models/") + model);
    const QString first = work.filePath(QStringLiteral("first"));
    const QString second = work.filePath(QStringLiteral("second"));

    run_result run = runTool({source, first});
    QCOMPARE(run.lines, QStringList());
    QCOMPARE(run.status, 0);
    QCOMPARE(qvtest::dirContents(first), qvtest::dirContents(source));
    QCOMPARE(QFileInfo(first + QStringLiteral("/qv_error.txt")).size(), 0);

    run = runTool({first, second});
    QCOMPARE(run.status, 0);
    QCOMPARE(qvtest::dirContents(second), qvtest::dirContents(source));
}

void tst_model_roundtrip::badModels_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("version 3.24") << "starter.qv" << QByteArray("3.30 # check") << QByteArray("3.24 # check")
                                  << "Replace Files: The files of this model were not read completely";
    QTest::newRow("version 3.40") << "starter.qv" << QByteArray("3.30 # check") << QByteArray("3.40 # check")
                                  << "File Read Error: The starter file";
    QTest::newRow("data file ends early") << "small.dat" << QByteArray("3 #_N_LengthBins") << cut
                                          << "Input File unexpected EOF: Found EOF";
    QTest::newRow("control file end") << "control.ctl" << QByteArray("\r\n999\r\n") << QByteArray("\r\n998\r\n")
                                      << "Error: Problem reading control file.";
    QTest::newRow("no starter") << "starter.qv" << QByteArray() << QByteArray() << QString();
}

// A model that does not read whole exits with 1, reports why, and is not
// written over: the tool answers No when asked to replace its files.
void tst_model_roundtrip::badModels()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, message);
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source"));
    const QString out = work.filePath(QStringLiteral("out"));
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/small")), source));
    if (from.isEmpty())
        QVERIFY(QFile::remove(source + QLatin1Char('/') + file));
    else
        replaceIn(source + QLatin1Char('/') + file, from, to);

    const run_result run = runTool({source, out});
    QCOMPARE(run.status, 1);
    if (!message.isEmpty()) {
        QVERIFY(!run.lines.isEmpty());
        QVERIFY2(run.lines.first().startsWith(message), qPrintable(run.lines.join(QLatin1Char('\n'))));
    }
    // One line per message.
    for (const QString &line : run.lines)
        QVERIFY2(line.contains(QStringLiteral(": ")), qPrintable(line));
    QCOMPARE(qvtest::dirContents(out), qvtest::dirContents(source));
}

void tst_model_roundtrip::refusesExistingOutput()
{
    QTemporaryDir out;
    QVERIFY(qvtest::writeAll(out.filePath(QStringLiteral("keep.txt")), "mine"));
    const run_result run = runTool({qvtest::fixture(QStringLiteral("models/small")), out.path()});
    QCOMPARE(run.status, 2);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList(QStringLiteral("keep.txt")));
    QCOMPARE(qvtest::readAll(out.filePath(QStringLiteral("keep.txt"))), QByteArray("mine"));
}

void tst_model_roundtrip::wrongArguments()
{
    QTemporaryDir work;
    QCOMPARE(runTool({}).status, 2);
    QCOMPARE(runTool({qvtest::fixture(QStringLiteral("models/small"))}).status, 2);
    QCOMPARE(runTool({work.filePath(QStringLiteral("none")), work.filePath(QStringLiteral("out"))}).status, 2);
    QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("out"))));
}

// The benchmark measures a model directory of the user's on copies: every
// name and byte stays, even where a save would rewrite the files.
void tst_model_roundtrip::benchLeavesTheModelAlone()
{
    QTemporaryDir work;
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/small")), work.path()));
    // A comment that a save drops.
    replaceIn(work.filePath(QStringLiteral("forecast.qv")), "#C", "# dropped on saving\r\n#C");
    const QStringList names = QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QMap<QString, QByteArray> before = qvtest::dirContents(work.path());

    const run_result run = runTool({work.path()}, QStringLiteral("bench_model_io"));
    QCOMPARE(run.status, 0);
    QVERIFY2(run.lines.value(0).startsWith(QStringLiteral("model directory ")), qPrintable(run.lines.join('\n')));
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), names);
    QCOMPARE(qvtest::dirContents(work.path()), before);
}

void tst_model_roundtrip::linksAreReported_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("existing");
    QTest::newRow("error log to a file outside") << "qv_error.txt" << true;
    QTest::newRow("forecast to a file outside") << "forecast.qv" << true;
    QTest::newRow("run number to nothing") << "runnumber.qv" << false;
}

// Each link of the source is reported and the tool exits with 1; the copy
// holds what the link leads to, so nothing outside OUT is written or made.
void tst_model_roundtrip::linksAreReported()
{
    QFETCH(QString, file);
    QFETCH(bool, existing);
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source"));
    const QString out = work.filePath(QStringLiteral("out"));
    const QString outside = work.filePath(QStringLiteral("outside"));
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/small")), source));
    QVERIFY(QDir().mkpath(outside));
    const QString link = source + QLatin1Char('/') + file;
    const QString target = outside + QLatin1Char('/') + (existing ? file : QStringLiteral("missing"));
    if (QFileInfo::exists(link))
        QVERIFY(QFile::rename(link, outside + QLatin1Char('/') + file));
    if (existing && !QFileInfo::exists(target))
        QVERIFY(qvtest::writeAll(target, "their own\r\n"));
    QVERIFY(QFile::link(target, link));
    const QMap<QString, QByteArray> outsideBefore = qvtest::dirContents(outside);
    const QStringList outsideNames = QDir(outside).entryList(QDir::Files | QDir::Hidden);

    const run_result run = runTool({source, out});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.lines.value(0).startsWith(QStringLiteral("Symbolic link: %1 is a symbolic link to %2")
                                               .arg(link, target)),
             qPrintable(run.lines.join(QLatin1Char('\n'))));
    QCOMPARE(run.lines.size(), 1);
    QCOMPARE(qvtest::dirContents(outside), outsideBefore);
    QCOMPARE(QDir(outside).entryList(QDir::Files | QDir::Hidden), outsideNames);
    QVERIFY(!QFileInfo(out + QLatin1Char('/') + file).isSymLink());
}

void tst_model_roundtrip::stoppedSaveInTheSource_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("finished");
    // Before the record: new files and second names of the old ones, which
    // the copy must keep as second names for the open to drop them.
    QTest::newRow("old files kept") << "old_files_kept" << 0 << false;
    QTest::newRow("two files placed") << "file_placed" << 1 << true;
}

// A save stopped in the source is finished or undone in the copy, as an
// open of the source would, and nothing of it stays; the source stays as it is.
void tst_model_roundtrip::stoppedSaveInTheSource()
{
    QFETCH(QString, stop);
    QFETCH(int, index);
    QFETCH(bool, finished);
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source"));
    const QString out = work.filePath(QStringLiteral("out"));
    const QString rich = qvtest::fixture(QStringLiteral("models/rich"));
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/small")), source));
    QMap<QString, QByteArray> saved = qvtest::dirContents(source);
    const QMap<QString, QByteArray> fresh = qvtest::dirContents(rich);
    for (auto it = fresh.constBegin(); finished && it != fresh.constEnd(); ++it)
        saved.insert(it.key(), it.value());
    QProcess child;
    child.start(QStringLiteral(QV_STOPPED_SAVE), {source, rich, stop, QString::number(index)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QMap<QString, QByteArray> sourceBefore = qvtest::dirContents(source);

    const run_result run = runTool({source, out});
    QCOMPARE(run.status, finished ? 1 : 0);
    QCOMPARE(run.lines.size(), finished ? 1 : 0);
    if (finished)
        QVERIFY2(run.lines.first().startsWith(QStringLiteral("Interrupted Save: A save in %1 was stopped").arg(out)),
                 qPrintable(run.lines.first()));
    QCOMPARE(qvtest::dirContents(out), saved);
    QCOMPARE(qvtest::dirContents(source), sourceBefore);
}

void tst_model_roundtrip::starterInAnotherCase()
{
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source"));
    const QString out = work.filePath(QStringLiteral("out"));
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/small")), source));
    QVERIFY(QFile::rename(source + QStringLiteral("/starter.qv"), source + QStringLiteral("/Starter.qv")));
    const run_result run = runTool({source, out});
    QCOMPARE(run.lines, QStringList());
    QCOMPARE(run.status, 0);
    QCOMPARE(qvtest::dirContents(out), qvtest::dirContents(source));
}

QTEST_MAIN(tst_model_roundtrip)
#include "tst_model_roundtrip.moc"
