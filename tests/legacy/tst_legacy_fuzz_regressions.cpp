// Every input the fuzz targets of the 3.24 readers and of the conversion
// ever found failing (tests/fixtures/fuzz/data_324, forecast_324,
// control_324 and convert_*) and every 3.24 fixture, run exactly as the
// fuzz target runs it: the read and the save after it, or the conversion
// and the check of its result, must not crash, must raise a bounded number
// of messages, and a converted model must read back whole and save again
// as the conversion wrote it.

#include "../../fuzz/conversion_runs.h"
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
    const char *fixtures;     // the format's own fixtures
    const char *model_file;   // the conversion's: the file of the model its input takes
};

const reader_entry readers[] = {
    {legacy_runs::data_324, "legacy/data", nullptr},
    {legacy_runs::forecast_324, "legacy/forecast", nullptr},
    {legacy_runs::control_324, "legacy/control", nullptr},
    {conversion_runs::data_324, "legacy/data", "data.dat"},
    {conversion_runs::control_324, "legacy/control", "control.ctl"},
    {conversion_runs::forecast_324, "legacy/forecast", "forecast.qv"},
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
    void modelConverts_data();
    void modelConverts();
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
    const reader_runs::outcome result = run.run(bytes, dir.path());
    const qint64 ms = timer.elapsed();
    QVERIFY2(ms <= max_ms, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QVERIFY2(result.messages <= run.max_messages,
             qPrintable(QStringLiteral("%1 messages, more than %2").arg(result.messages).arg(run.max_messages)));
    QVERIFY2(result.broken.isEmpty(), qPrintable(result.broken));
}

// The model every conversion input completes converts with its own files,
// so that an input that changes one of them is checked where it differs.
void tst_legacy_fuzz_regressions::modelConverts_data()
{
    QTest::addColumn<int>("reader");
    for (int r = 0; r < int(sizeof readers / sizeof readers[0]); ++r) {
        if (readers[r].model_file != nullptr)
            QTest::newRow(readers[r].reader.name) << r;
    }
}

void tst_legacy_fuzz_regressions::modelConverts()
{
    QFETCH(int, reader);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = QLatin1String(readers[reader].model_file);
    const QByteArray bytes = qvtest::readAll(QDir(conversion_runs::base_model()).filePath(file));
    QVERIFY(!bytes.isEmpty());
    const reader_runs::outcome result = readers[reader].reader.run(bytes, dir.path());
    QVERIFY(result.converted);
    QVERIFY2(result.broken.isEmpty(), qPrintable(result.broken));
    QCOMPARE(result.messages, 0);
}

QTEST_MAIN(tst_legacy_fuzz_regressions)
#include "tst_legacy_fuzz_regressions.moc"
