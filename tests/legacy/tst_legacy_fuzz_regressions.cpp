// Every input the fuzz targets of the 3.24 readers ever found failing
// (tests/fixtures/fuzz/data_324 and forecast_324) and every 3.24 fixture, run
// through its reader exactly as the fuzz target runs it: the read and the
// save after it must not crash and must raise a bounded number of messages.

#include "../../fuzz/legacy_runs.h"

#include "test_support.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using run_fn = int (*)(const QByteArray &, const QString &);

struct reader_entry {
    const char *name;       // the fuzz target's and the regression folder's name
    run_fn run;
    const char *fixtures;   // the format's own fixtures
};

const reader_entry readers[] = {
    {"data_324", legacy_runs::data_324_run, "legacy/data"},
    {"forecast_324", legacy_runs::forecast_324_run, "legacy/forecast"},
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
            = filesUnder(qvtest::fixture(QStringLiteral("fuzz/") + QLatin1String(entry.name)))
              + filesUnder(qvtest::fixture(QLatin1String(entry.fixtures)));
        for (const QString &file : files) {
            const QString shown = QStringLiteral("%1 %2").arg(QLatin1String(entry.name),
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
    const int messages = readers[reader].run(bytes, dir.path());
    QVERIFY2(messages <= reader_runs::max_messages,
             qPrintable(QStringLiteral("%1 messages").arg(messages)));
}

QTEST_MAIN(tst_legacy_fuzz_regressions)
#include "tst_legacy_fuzz_regressions.moc"
