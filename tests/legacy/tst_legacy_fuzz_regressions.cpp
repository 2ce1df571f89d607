// Every input the fuzz targets of the 3.24 readers ever found failing
// (tests/fixtures/fuzz/data_324, forecast_324 and control_324) and every
// 3.24 fixture, run through its reader exactly as the fuzz target runs it:
// the read and the save after it must not crash and must raise a bounded
// number of messages.

#include "../../fuzz/legacy_runs.h"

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
    const char *fixtures;   // the format's own fixtures
};

const reader_entry readers[] = {
    {legacy_runs::data_324, "legacy/data"},
    {legacy_runs::forecast_324, "legacy/forecast"},
    {legacy_runs::control_324, "legacy/control"},
};

QStringList filesUnder(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

class tst_legacy_fuzz_regressions : public QObject
{
    Q_OBJECT

private slots:
    void boundedRead_data();
    void boundedRead();
};

void tst_legacy_fuzz_regressions::boundedRead_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QString>("path");
    const QString root = qvtest::fixture(QString());
    for (int r = 0; r < int(sizeof readers / sizeof readers[0]); ++r) {
        const reader_entry &entry = readers[r];
        const QStringList files
            = filesUnder(qvtest::fixture(QStringLiteral("fuzz/") + QLatin1String(entry.reader.name)))
              + filesUnder(qvtest::fixture(QLatin1String(entry.fixtures)));
        for (const QString &file : files) {
            const QString shown = QStringLiteral("%1 %2").arg(QLatin1String(entry.reader.name),
                                                               QDir(root).relativeFilePath(file));
            QTest::newRow(qPrintable(shown)) << r << file;
        }
    }
}

void tst_legacy_fuzz_regressions::boundedRead()
{
    QFETCH(int, reader);
    QFETCH(QString, path);
    const QByteArray bytes = qvtest::readAll(path);
    QVERIFY2(!bytes.isEmpty() || QFileInfo(path).size() == 0, qPrintable(path));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const reader_runs::reader_run &run = readers[reader].reader;
    QElapsedTimer timer;
    timer.start();
    const int messages = run.run(bytes, dir.path());
    const qint64 ms = timer.elapsed();
    QVERIFY2(ms <= max_ms, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QVERIFY2(messages <= run.max_messages,
             qPrintable(QStringLiteral("%1 messages, more than %2").arg(messages).arg(run.max_messages)));
}

QTEST_MAIN(tst_legacy_fuzz_regressions)
#include "tst_legacy_fuzz_regressions.moc"
