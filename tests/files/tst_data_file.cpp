#include "data_file.h"
#include "message_presenter.h"
#include "qv_file.h"
#include "qv_version.h"
#include "test_support.h"

#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "qv_model.h"
#include "season.h"
#include "tablemodel.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

bool readData(const QString &path, qv_model &model)
{
    qv_file file(path);
    return read_data_file_330(&file, &model);
}

// Writes the model and answers the bytes of the file. The file object keeps
// the comments it read, as the file set's does.
QByteArray writeData(qv_file &file, const QString &path, qv_model &model)
{
    file.setFileName(path);
    const int bytes = write_data_file_330(&file, &model);
    const QByteArray written = qvtest::readAll(path);
    if (bytes != written.size())
        qWarning("write_data_file_330 reported %d bytes for %d", bytes, int(written.size()));
    return written;
}

// The lines of a written file, without their CR LF.
QStringList linesOf(const QByteArray &bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The first line that differs, for a readable failure.
QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    const QStringList la = linesOf(a), lb = linesOf(b);
    for (int i = 0; i < qMax(la.count(), lb.count()); ++i) {
        if (la.value(i) != lb.value(i))
            return QStringLiteral("line %1:\n[%2]\n[%3]").arg(i + 1).arg(la.value(i), lb.value(i));
    }
    return QString();
}

} // namespace

class tst_data_file : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixtureRoundTrip_data();
    void fixtureRoundTrip();

private:
    QTemporaryDir m_dir;
    QString temp(const QString &name) const { return m_dir.filePath(name); }
};

void tst_data_file::initTestCase()
{
    QVERIFY(m_dir.isValid());
    setFileVersion(3.30f + 0.000001f);
}

void tst_data_file::fixtureRoundTrip_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("small") << QStringLiteral("data/small.dat");
    QTest::newRow("rich") << QStringLiteral("data/rich.dat");
}

// A file in the editor's own layout reads without a message and is written
// back byte for byte; so is what was written.
void tst_data_file::fixtureRoundTrip()
{
    QFETCH(QString, fixture);
    message_recorder rec;
    const QByteArray original = qvtest::readAll(qvtest::fixture(fixture));
    QVERIFY(!original.isEmpty());

    qv_model model;
    model.reset();
    qv_file file(qvtest::fixture(fixture));
    QVERIFY(read_data_file_330(&file, &model));
    QCOMPARE(rec.texts(), QStringList());

    const QByteArray first = writeData(file, temp(QStringLiteral("first.dat")), model);
    QVERIFY2(first == original, qPrintable(firstDifference(original, first)));

    qv_model again;
    again.reset();
    QVERIFY(read_data_file_330(&file, &again));
    const QByteArray second = writeData(file, temp(QStringLiteral("second.dat")), again);
    QVERIFY2(second == first, qPrintable(firstDifference(first, second)));
    QCOMPARE(rec.count(), 0);
}

QTEST_MAIN(tst_data_file)
#include "tst_data_file.moc"
