// Every input the fuzz targets ever found failing (tests/fixtures/fuzz/<reader>/)
// and every fixture of each file format, run through its reader exactly as
// the fuzz target runs it: the read and the save after it must not crash,
// must end within the fuzzers' time limit and must raise no more messages
// than the reader's bound. The whole-set reader gets the model fixtures,
// each directory as one input. Under the sanitizer build this is where
// memory errors on hostile input show.

#include "../../fuzz/reader_runs.h"

#include "test_support.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The fuzzers' limit for one input (run_fuzzers.sh: -timeout=2), in a
// build as fast as theirs.
const qint64 max_ms = 2000 * qvtest::build_slowdown;

struct reader_entry {
    const reader_runs::reader_run &reader;
    const char *fixtures;   // the format's own fixtures, or null
    const char *pattern;
};

const reader_entry readers[] = {
    {reader_runs::data, "data", "*"},
    {reader_runs::forecast, "forecast", "*"},
    {reader_runs::control, "control", "*.ctl"},
    {reader_runs::starter, "starter", "starter*.qv"},
    {reader_runs::set, nullptr, nullptr},
};

QStringList filesUnder(const QString &dir, const QString &pattern)
{
    QStringList files;
    QDirIterator it(dir, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The first file of a directory that matches.
QString firstFile(const QDir &dir, const QString &pattern)
{
    const QStringList names = dir.entryList({pattern}, QDir::Files, QDir::Name);
    return names.isEmpty() ? QString() : dir.filePath(names.first());
}

// The whole-set inputs the fuzzer is seeded with (run_fuzzers.sh): every
// fixture directory with a starter, with its side files, and fixture files
// that fit together.
QList<QPair<QString, QByteArray>> setSeeds()
{
    QList<QPair<QString, QByteArray>> seeds;
    const QDir root(qvtest::fixture(QString()));
    for (const QString &starter : filesUnder(root.path(), QStringLiteral("starter.qv"))) {
        const QDir dir = QFileInfo(starter).dir();
        seeds.append({root.relativeFilePath(dir.path()),
                      reader_runs::set_input({starter, firstFile(dir, QStringLiteral("*.dat")),
                                              dir.filePath(QStringLiteral("forecast.qv")),
                                              firstFile(dir, QStringLiteral("*.ctl")),
                                              dir.filePath(QStringLiteral("qv3.par")),
                                              dir.filePath(QStringLiteral("ProfileValues.qv")),
                                              dir.filePath(QStringLiteral("runnumber.qv"))})});
    }
    const auto fixture = [&root](const char *path) { return root.filePath(QLatin1String(path)); };
    seeds.append({QStringLiteral("small files"),
                  reader_runs::set_input({fixture("starter/starter_330.qv"), fixture("data/small.dat"),
                                          fixture("forecast/forecast.qv"), fixture("control/one_pattern.ctl")})});
    seeds.append({QStringLiteral("full files"),
                  reader_runs::set_input({fixture("starter/starter_330.qv"), fixture("control/full/full.dat"),
                                          fixture("forecast/forecast.qv"), fixture("control/full/full.ctl")})});
    return seeds;
}

} // namespace

class tst_fuzz_regressions : public QObject
{
    Q_OBJECT

private slots:
    void boundedRead_data();
    void boundedRead();
    void setSavesSideFiles();
};

void tst_fuzz_regressions::boundedRead_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QByteArray>("input");
    const QDir root(qvtest::fixture(QString()));
    for (int r = 0; r < int(sizeof readers / sizeof readers[0]); ++r) {
        const reader_entry &entry = readers[r];
        const QString name = QLatin1String(entry.reader.name);
        QStringList files = filesUnder(root.filePath(QStringLiteral("fuzz/") + name), QStringLiteral("*"));
        if (entry.fixtures != nullptr)
            files += filesUnder(root.filePath(QLatin1String(entry.fixtures)), QLatin1String(entry.pattern));
        for (const QString &file : files) {
            const QString shown = name + QLatin1Char(' ') + root.relativeFilePath(file);
            QTest::newRow(qPrintable(shown)) << r << qvtest::readAll(file);
        }
        if (&entry.reader == &reader_runs::set) {
            for (const auto &seed : setSeeds())
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + seed.first)) << r << seed.second;
        }
    }
}

void tst_fuzz_regressions::boundedRead()
{
    QFETCH(int, reader);
    QFETCH(QByteArray, input);
    const reader_runs::reader_run &run = readers[reader].reader;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QElapsedTimer timer;
    timer.start();
    const int messages = run.run(input, dir.path()).messages;
    const qint64 ms = timer.elapsed();
    QVERIFY2(ms <= max_ms, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QVERIFY2(messages <= run.max_messages,
             qPrintable(QStringLiteral("%1 messages, more than %2").arg(messages).arg(run.max_messages)));
}

// The side files of a whole-set input belong to its model: read and saved
// with it, their values kept.
void tst_fuzz_regressions::setSavesSideFiles()
{
    const QDir rich(qvtest::fixture(QStringLiteral("models/rich")));
    QStringList paths;
    for (const char *name : {"starter.qv", "rich.dat", "forecast.qv", "rich.ctl", "qv3.par",
                             "ProfileValues.qv", "runnumber.qv"})
        paths << rich.filePath(QLatin1String(name));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(reader_runs::set.run(reader_runs::set_input(paths), dir.path()).messages, 0);

    const QDir saved(dir.filePath(QStringLiteral("set")));
    for (const char *name : {"qv3.par", "ProfileValues.qv"}) {
        const QString file = QLatin1String(name);
        QCOMPARE(qvtest::readAll(saved.filePath(file)), qvtest::readAll(rich.filePath(file)));
    }
    // Saved with profile values, the model counts its runs again from 0.
    QCOMPARE(qvtest::readAll(saved.filePath(QStringLiteral("runnumber.qv"))), QByteArray("0\r\n"));
}

QTEST_MAIN(tst_fuzz_regressions)
#include "tst_fuzz_regressions.moc"
