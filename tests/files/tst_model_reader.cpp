/*
 * Feeds short texts through a real qv_file to model_reader, sends warnings through model_reader
 * and model_writer, and compares the results with the messages a message_recorder holds. A read
 * that cannot go on throws model_reader::stopped, which the tests catch, so a start value of -1
 * tells a stopped read from a finished one. A derived reader shows what changes when a word counts
 * as 0 instead of stopping. The input texts go through one helper into a temporary directory that
 * all tests share, so each text has to be read before the next one is written.
 */
#include "message_presenter.h"
#include "model_reader.h"
#include "model_writer.h"
#include "qv_file.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

// The reader and writer every model file format derives from.
class tst_model_reader : public QObject
{
    Q_OBJECT

private slots:
    void countChecks_data();
    void countChecks();
    void numbersBeyondTheirRange_data();
    void numbersBeyondTheirRange();
    void rowCeiling();
    void warningsAreCapped();

private:
    QString fileWith(const QByteArray &text);

    QTemporaryDir m_dir;
};

namespace {

// A format whose words count as 0, as the control file's do.
class lenient_reader : public model_reader
{
public:
    using model_reader::model_reader;

protected:
    // Takes the place of the stop that the base class makes for a word. The range check still
    // holds with it: for a count from 0 to 5, "two" gives 0, but "1e30" stops the read.
    qint64 not_whole(const QString &, const QString &, qint64, qint64) override { return 0; }
};

} // namespace

QString tst_model_reader::fileWith(const QByteArray &text)
{
    // One name serves every call, so a new text replaces the one before it.
    const QString path = m_dir.filePath(QStringLiteral("values.txt"));
    // qFatal() ends the whole program, as no row can be judged without its input.
    if (!qvtest::writeAll(path, text))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_model_reader::countChecks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");       // -1: the read stops
    QTest::addColumn<QString>("message");

    QTest::newRow("in range") << QByteArray("3\r\n") << 3 << QString();
    QTest::newRow("lowest") << QByteArray("1\r\n") << 1 << QString();
    QTest::newRow("above") << QByteArray("6\r\n") << -1
                           << QStringLiteral("The number of things 6 is outside the range 1 to 5.");
    // Too large for an int. The message has to show all eleven digits as they stand in the file,
    // not a wrapped or clipped number.
    QTest::newRow("beyond int") << QByteArray("99999999999\r\n") << -1
                                << QStringLiteral("The number of things 99999999999 is outside the "
                                                  "range 1 to 5.");
    // By default a word stops the read with the same message.
    QTest::newRow("word") << QByteArray("two\r\n") << -1
                          << QStringLiteral("The number of things two is outside the range 1 to 5.");
    // Only the beginning of the message is given, which is enough because countChecks() compares
    // with startsWith().
    QTest::newRow("end of file") << QByteArray() << -1 << QStringLiteral("Found EOF when");
}

void tst_model_reader::countChecks()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QFETCH(QString, message);

    message_recorder rec;
    qv_file file(fileWith(text));
    QVERIFY(file.open(QIODevice::ReadOnly));
    model_reader in(&file, nullptr);
    // Outside the range 1 to 5, so count() cannot hand it back as an accepted value; it stays only
    // if the read stops.
    int read = -1;
    try {
        read = in.count(QStringLiteral("number of things"), 1, 5);
    } catch (const model_reader::stopped &) {
    }
    QCOMPARE(read, value);
    // A stopped read gives exactly one message and an accepted value gives none. The check also
    // guards the first() below, which needs a list that is not empty.
    QCOMPARE(rec.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY2(rec.texts().first().startsWith(message), qPrintable(rec.texts().first()));
}

void tst_model_reader::numbersBeyondTheirRange_data()
{
    QTest::addColumn<bool>("count");      // a count from 0 to 5, or a plain integer
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");       // -1: the read stops
    QTest::addColumn<QString>("message");

    // A negative value other than -1, which is the mark for a stopped read and so cannot serve as
    // an expected result.
    QTest::newRow("integer") << false << QByteArray("-7") << -7 << QString();
    QTest::newRow("integer, a word reads as 0") << false << QByteArray("seven") << 0 << QString();
    QTest::newRow("integer beyond int") << false << QByteArray("99999999999") << -1
        << QStringLiteral("The method 99999999999 is outside the range -2147483648 to 2147483647.");
    // Has to be recognised as a number although it is not written as an integer: taken for a word,
    // it would read as 0 and give no message.
    QTest::newRow("integer beyond int, exponent form") << false << QByteArray("-1e30") << -1
        << QStringLiteral("The method -1e30 is outside the range -2147483648 to 2147483647.");
    QTest::newRow("count, a word reads as 0") << true << QByteArray("two") << 0 << QString();
    QTest::newRow("count, exponent form beyond it") << true << QByteArray("1e30") << -1
        << QStringLiteral("The method 1e30 is outside the range 0 to 5.");
    QTest::newRow("count, exponent form below it") << true << QByteArray("-2e3") << -1
        << QStringLiteral("The method -2e3 is outside the range 0 to 5.");
}

// A number the value cannot hold is no word: it stops the read, where a
// word reads as 0.
void tst_model_reader::numbersBeyondTheirRange()
{
    QFETCH(bool, count);
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QFETCH(QString, message);

    message_recorder rec;
    // The line end is added here, so the rows hold the bare value.
    qv_file file(fileWith(text + "\r\n"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    lenient_reader in(&file, nullptr);
    int read = -1;
    try {
        read = count ? in.count(QStringLiteral("method"), 0, 5) : in.integer(QStringLiteral("method"));
    } catch (const model_reader::stopped &) {
    }
    QCOMPARE(read, value);
    QCOMPARE(rec.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY2(rec.texts().first().startsWith(message), qPrintable(rec.texts().first()));
}

// The terminator row is not counted; one row beyond the ceiling stops the read.
void tst_model_reader::rowCeiling()
{
    // With ceiling 2, rows a and b pass and the third row stops the read. With ceiling 3 all three
    // pass, and the -9999 row ends the list without counting as a fourth.
    for (int ceiling : {2, 3}) {
        message_recorder rec;
        qv_file file(fileWith("1 a\r\n2 b\r\n3 c\r\n-9999 0\r\n"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        model_reader in(&file, nullptr);
        QStringList taken;
        bool stopped = false;
        try {
            // Rows reach the callback while the list is still being read, so a caller that stores
            // them at once is left with the first two after a stop.
            in.terminated_rows(2, QStringLiteral("test"), ceiling,
                               [&taken](const table_row &row) { taken.append(row.text(1)); });
        } catch (const model_reader::stopped &) {
            stopped = true;
        }
        QCOMPARE(stopped, ceiling < 3);
        QCOMPARE(taken, ceiling < 3 ? QStringList({"a", "b"}) : QStringList({"a", "b", "c"}));
        QCOMPARE(rec.count(), ceiling < 3 ? 1 : 0);
        if (ceiling < 3)
            QVERIFY(rec.texts().first().startsWith(
                QStringLiteral("The test list holds more than 2 rows.")));
    }
}

// Five problems are shown, then one note, then nothing: while reading and
// while writing alike.
void tst_model_reader::warningsAreCapped()
{
    const QString note = QStringLiteral("Further problems of this kind are not shown.");
    {
        message_recorder rec;
        qv_file file(fileWith("1\r\n"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        model_reader in(&file, nullptr);
        // Nine warnings give six messages: problems 1 to 5 at indexes 0 to 4, the note at index 5
        // in place of problem 6, and nothing for 7 to 9.
        for (int i = 1; i <= 9; ++i)
            in.warn(QStringLiteral("problem %1").arg(i));
        QCOMPARE(rec.count(), 6);
        QVERIFY(rec.texts().at(4).startsWith(QStringLiteral("problem 5")));
        QVERIFY(rec.texts().at(5).startsWith(note));
    }
    {
        message_recorder rec;
        qv_file file(m_dir.filePath(QStringLiteral("written.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The writer counts for itself: the reader that reached its limit above leaves it all five
        // problems. Its texts are compared whole, the reader's only by their beginning.
        model_writer out(&file, nullptr);
        for (int i = 1; i <= 9; ++i)
            out.warn(QStringLiteral("problem %1").arg(i));
        file.close();
        QCOMPARE(rec.count(), 6);
        QCOMPARE(rec.texts().at(4), QStringLiteral("problem 5"));
        QCOMPARE(rec.texts().at(5), note);
        // The note has the same title as the problems, hence six and not five.
        QCOMPARE(rec.titles().count(QStringLiteral("Writing file")), 6);
    }
}

QTEST_MAIN(tst_model_reader)
#include "tst_model_reader.moc"
