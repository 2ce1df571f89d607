/*
 * Checks the program's identity texts, the version text kept for the current file, the head lines
 * written to a file, and the reading of long and short parameter sets. The file version is state
 * outside the test object: setFileVersion() changes it and getFileVersion() gives it back as text,
 * so it carries over from one test to the next. The reading and writing tests pass real files in a
 * temporary directory through qv_file.
 */
#include "message_presenter.h"
#include "qv_file.h"
#include "qv_version.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

class tst_qv_version : public QObject
{
    Q_OBJECT

private slots:
    // Must run first: nothing has set a version yet.
    void fileVersionEmptyAtStart();
    void identityTexts_data();
    void identityTexts();
    void fileVersion_data();
    void fileVersion();
    void headLines();
    void longParameter();
    void shortParameter();
    void parameterAtEndOfFile();

private:
    // Numbers each file from m_count (file1.qv, file2.qv), so no test meets another's content. A
    // failed write ends the run through qFatal(), since QVERIFY returns without a value and cannot
    // be used in a function returning QString.
    QString makeFile(const QByteArray &bytes);

    QTemporaryDir m_dir;
    int m_count = 0;
};

QString tst_qv_version::makeFile(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("file%1.qv").arg(++m_count));
    if (!qvtest::writeAll(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_qv_version::fileVersionEmptyAtStart()
{
    QVERIFY(getFileVersion().isEmpty());
}

void tst_qv_version::identityTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("name") << getAppName() << "Quorvel Interface";
    QTest::newRow("version") << getAppVersion() << "3.3.7";
    // Both spaces count: a one-digit day is padded to two characters, as in __DATE__.
    QTest::newRow("date") << getAppDate() << "Nov  9 2016";
    QTest::newRow("organization") << getAppOrganization() << "RUVO";
    QTest::newRow("model version") << getQVVersion() << "3.30";
    QTest::newRow("user manual") << getUserManualName() << "QV330_User_Manual.pdf";
    QTest::newRow("technical description") << getTechnicalDescriptionName()
                                           << "QV_technical_description_2012.pdf";
}

void tst_qv_version::identityTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void tst_qv_version::fileVersion_data()
{
    QTest::addColumn<float>("version");
    QTest::addColumn<QString>("expected");

    QTest::newRow("3.30 raised by a millionth") << float(3.3 + 0.000001) << "330.0.0";
    // 3.3f is about 3.29999995, so a hundred times it lies just under 330 and truncates to 329. A
    // product rounded to float would give 330 and fail this row.
    QTest::newRow("3.3 as a float truncates down") << 3.3f << "329.0.0";
    QTest::newRow("3.24 raised") << float(3.24 + 0.000001) << "324.0.0";
    QTest::newRow("3.2 raised") << float(3.2 + 0.000001) << "320.0.0";
    // -123.4 becomes -123; rounding down would give -124.
    QTest::newRow("negative truncates toward zero") << -1.234f << "-123.0.0";
    QTest::newRow("zero") << 0.0f << "0.0.0";
    // Converting a float beyond the range of int is undefined in C++, so the limit must be applied
    // before the conversion.
    QTest::newRow("huge is clamped") << 1e30f << "2147483647.0.0";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "0.0.0";
}

void tst_qv_version::fileVersion()
{
    QFETCH(float, version);
    QFETCH(QString, expected);
    setFileVersion(version);
    QCOMPARE(getFileVersion(), expected);
}

void tst_qv_version::headLines()
{
    const QString path = makeFile(QByteArray());
    qv_file file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Set here because the last row of fileVersion() leaves 0.0.0 behind.
    setFileVersion(float(3.3 + 0.000001));
    file.write_line(QStringLiteral("#V%1").arg(getFileVersion()));
    const int header = write_file_header(&file);
    // Six characters of "#V3.30" plus two for the line end.
    QCOMPARE(write_version_line(&file), 8);
    file.close();

    const QByteArray expectedHeader("# File written by GUI version 3.3.7 for QV version 3.30\r\n");
    QCOMPARE(qvtest::readAll(path), "#V330.0.0\r\n" + expectedHeader + "#V3.30\r\n");
    QCOMPARE(header, expectedHeader.size());
    QCOMPARE(write_file_header(nullptr), 0);
}

void tst_qv_version::longParameter()
{
    message_recorder rec;
    qv_file file(makeFile("-5 5 0.2 0 0.5 0 -3 0 0 0 0 0.5 0 0 # NatM_p_1_Fem_GP_1\r\n"
                          "1 2\r\n"
                          "3 4 5 6\r\n7 8 9 10 11 12 13 14 15\r\n"));
    QVERIFY(file.open(QIODevice::ReadOnly));

    QCOMPARE(read_long_parameter(&file),
             (QStringList{"-5", "5", "0.2", "0", "0.5", "0", "-3", "0", "0", "0", "0", "0.5",
                          "0", "0"}));
    // Line ends do not matter; the comment is read past.
    QCOMPARE(read_long_parameter(&file),
             (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                          "14"}));
    // The second set takes 2 + 4 + 8 values from three lines, so 15 must still be unread.
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("15"));
    QCOMPARE(rec.count(), 0);
    QVERIFY(read_long_parameter(nullptr).isEmpty());
}

void tst_qv_version::shortParameter()
{
    message_recorder rec;
    qv_file file(makeFile("1 2 3 4 5 6 7 8 9\r\n"));
    QVERIFY(file.open(QIODevice::ReadOnly));

    QCOMPARE(read_short_parameter(&file), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("8"));
    QCOMPARE(rec.count(), 0);
}

// Missing values read as "EOF", with one box for the opening.
void tst_qv_version::parameterAtEndOfFile()
{
    message_recorder rec;
    // No line end follows the 3: the end of the file must also complete a value.
    qv_file file(makeFile("1 2 3"));
    QVERIFY(file.open(QIODevice::ReadOnly));

    QCOMPARE(read_short_parameter(&file),
             (QStringList{"1", "2", "3", "EOF", "EOF", "EOF", "EOF"}));
    QVERIFY(file.eof_reached());
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.titles().first(), QStringLiteral("Input File unexpected EOF"));
}

QTEST_MAIN(tst_qv_version)
#include "tst_qv_version.moc"
