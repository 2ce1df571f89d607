// Every input the fuzz targets ever found failing (tests/fixtures/fuzz/<reader>/)
// and every fixture of each file format, run through its reader exactly as
// the fuzz target runs it: the read and the save after it must not crash
// and must raise a bounded number of messages. Under the sanitizer build
// this is where memory errors on hostile input show.

#include "../../fuzz/reader_runs.h"

#include "test_support.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using run_fn = int (*)(const QByteArray &, const QString &);

struct reader_entry {
    const char *name;   // the fuzz target's and the regression folder's name
    run_fn run;
    const char *fixtures;   // the format's own fixtures, or null
    const char *pattern;
};

const reader_entry readers[] = {
    {"data", reader_runs::data_run, "data", "*"},
    {"forecast", reader_runs::forecast_run, "forecast", "*"},
    {"control", reader_runs::control_run, "control", "*.ctl"},
    {"starter", reader_runs::starter_run, "starter", "starter*.qv"},
    {"set", reader_runs::set_run, nullptr, nullptr},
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

} // namespace

class tst_fuzz_regressions : public QObject
{
    Q_OBJECT

private slots:
    void boundedRead_data();
    void boundedRead();
};

void tst_fuzz_regressions::boundedRead_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QString>("path");
    const QString root = qvtest::fixture(QString());
    for (int r = 0; r < int(sizeof readers / sizeof readers[0]); ++r) {
        const reader_entry &entry = readers[r];
        QStringList files = filesUnder(qvtest::fixture(QStringLiteral("fuzz/") + QLatin1String(entry.name)),
                                       QStringLiteral("*"));
        if (entry.fixtures != nullptr)
            files += filesUnder(qvtest::fixture(QLatin1String(entry.fixtures)),
                                QLatin1String(entry.pattern));
        for (const QString &file : files) {
            const QString shown = QStringLiteral("%1 %2").arg(QLatin1String(entry.name),
                                                               QDir(root).relativeFilePath(file));
            QTest::newRow(qPrintable(shown)) << r << file;
        }
    }
}

void tst_fuzz_regressions::boundedRead()
{
    QFETCH(int, reader);
    QFETCH(QString, path);
    const QByteArray bytes = qvtest::readAll(path);
    QVERIFY2(!bytes.isEmpty() || QFileInfo(path).size() == 0, qPrintable(path));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int messages = readers[reader].run(bytes, dir.path());
    QVERIFY2(messages <= reader_runs::max_messages,
             qPrintable(QStringLiteral("%1 messages").arg(messages)));
}

QTEST_MAIN(tst_fuzz_regressions)
#include "tst_fuzz_regressions.moc"
