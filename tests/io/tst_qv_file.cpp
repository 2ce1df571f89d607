/*
 * Checks qv_file by running it on real files in a temporary folder and comparing values, lines,
 * return codes and resulting bytes exactly. Reading tests write their input bytes first, open the
 * file through openForReading() and then pull values or lines until the end. Writing tests mostly
 * hand a lambda to written(), which closes the file before its bytes are read back, because a
 * write reaches its target only on close. In most tests a message_recorder stands by to collect
 * the boxes that reading raises, so their number and text can be compared as well.
 */
#include "message_presenter.h"
#include "qv_file.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <functional>

// One object serves all tests, so the folder and the file counter are shared between them. Each
// test builds its own qv_file and input file, and none relies on what another left behind.
class tst_qv_file : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the slot of the same name ending in _data: the latter fills a
    // table and the former runs once for each row. Renaming only one of a pair breaks that link,
    // and the QFETCH calls then find no data.
    void values_data();
    void values();
    void readLine_data();
    void readLine();
    void longLinesReadWhole();
    void lineBeyondTheCeilingEndsTheRead();
    void lineBufferReleasedOnClose();
    void manyBlankLines();
    void endOfFileBox_data();
    void endOfFileBox();
    void endOfFileShownOncePerOpening();
    void literalEofTokenIsData();
    void closedFileReadsEof();
    void reopenResetsReadingState();
    void commentHead_data();
    void commentHead();
    void commentsKeptForNextFile();
    void tokenQueue();
    void errorAddsLocation();
    void messageBox();
    void freeMessages();
    void quotedValuesAreShort();
    void writeValue_data();
    void writeValue();
    void writeNumbers_data();
    void writeNumbers();
    void writeList_data();
    void writeList();
    void writeLines();
    void writeChar_data();
    void writeChar();
    void writeToClosedFile();
    void writeReplacesOnlyWhenClosed();
    void writeIntoMissingFolderFails();

private:
    QString newPath();
    QString makeFile(const QByteArray &bytes);
    QByteArray written(const std::function<void(qv_file &)> &write);
    static QStringList readValues(qv_file &file, int count);

    // QTemporaryDir removes the folder with its contents when the test object is destroyed, so the
    // tests do no cleanup of their own.
    QTemporaryDir m_dir;
    int m_count = 0;
};

QString tst_qv_file::newPath()
{
    // The counter goes up before it is used, giving file1.qv, file2.qv and so on. The file itself
    // is not created here, which writeToClosedFile() needs when it checks that nothing exists at
    // the path.
    return m_dir.filePath(QStringLiteral("file%1.qv").arg(++m_count));
}

// Puts the bytes on disk unchanged, so a test decides on line ends, NULs and broken encodings
// itself. A failure ends the whole program through qFatal, since QVERIFY contains a plain return
// and cannot be used in a function that returns a value.
QString tst_qv_file::makeFile(const QByteArray &bytes)
{
    const QString path = newPath();
    if (!qvtest::writeAll(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Runs the given writes on a fresh qv_file and returns what ended up on disk. The close() before
// reading back is essential: without it the target would not hold the new content.
QByteArray tst_qv_file::written(const std::function<void(qv_file &)> &write)
{
    const QString path = newPath();
    {
        qv_file file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot open %s", qPrintable(path));
        write(file);
        file.close();
    }
    return qvtest::readAll(path);
}

// Asks exactly count times and does not stop at the end of the file, so surplus requests show up
// as "EOF" entries in the list. Labels are empty because they matter only for the text of the
// end-of-file box.
QStringList tst_qv_file::readValues(qv_file &file, int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << file.get_next_value(QString());
    return values;
}

// True only if the file opened and the position could be set to the first byte; a failed open
// skips the seek.
static bool openForReading(qv_file &file)
{
    return file.open(QIODevice::ReadOnly) && file.seek(0);
}

// The expected lists leave out the closing "EOF"; values() asks for it separately after the listed
// values.
void tst_qv_file::values_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    // Lines without tokens are passed over, however many follow each other and whether they are
    // empty or hold blanks and tabs.
    QTest::newRow("blank and blank-tab lines") << QByteArray("1 2 3\r\n\r\n \t \r\n4")
                                               << QStringList{"1", "2", "3", "4"};
    QTest::newRow("tabs") << QByteArray("1\t2\t\t3\r\n") << QStringList{"1", "2", "3"};
    QTest::newRow("leading and trailing separators")
        << QByteArray(" \t 1 \t2\t \n") << QStringList{"1", "2"};
    QTest::newRow("comment after value") << QByteArray("7 #x y\r\n8\r\n")
                                         << QStringList{"7", "8"};
    // A # opens a comment only where a token would start. In "7#x" it stands inside a token and
    // stays, while in "7 #x y" it drops the rest of the line.
    QTest::newRow("hash inside token") << QByteArray("7#x\r\n8") << QStringList{"7#x", "8"};
    QTest::newRow("hash ending token") << QByteArray("7# 8\r\n") << QStringList{"7#", "8"};
    QTest::newRow("comment lines") << QByteArray("# head\r\n#another 1 2\r\n5\r\n")
                                   << QStringList{"5"};
    QTest::newRow("comma and semicolon are token text")
        << QByteArray("1,2;3 4\r\n") << QStringList{"1,2;3", "4"};
    // A CR does not separate tokens: "a\rb c" gives two values, the first still holding its CR.
    QTest::newRow("CR inside a line stays") << QByteArray("a\rb c\r\n")
                                            << QStringList{"a\rb", "c"};
    QTest::newRow("lines of CR only") << QByteArray("1\r\n\r\r\n\r\n2\r\n")
                                      << QStringList{"1", "2"};
    QTest::newRow("blank before the line end") << QByteArray("1 2 \r\n3")
                                               << QStringList{"1", "2", "3"};
    // The line ends in "2\r\r\n" and the surplus CR goes with the line end, but the CR after "1"
    // belongs to an earlier token and is kept.
    QTest::newRow("only the last token is cleaned") << QByteArray("1\r 2\r\r\n")
                                                    << QStringList{"1\r", "2"};
    // The last token loses a CR in front as well, so "\r2\r\n" gives "2".
    QTest::newRow("last token after a CR") << QByteArray("1 \r2\r\n")
                                           << QStringList{"1", "2"};
    QTest::newRow("LF line ends") << QByteArray("1\n2\n") << QStringList{"1", "2"};
    QTest::newRow("last line without end") << QByteArray("11\r\n12") << QStringList{"11", "12"};
    QTest::newRow("last line of blanks") << QByteArray("11\r\n   ") << QStringList{"11"};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // "\xA02" would be read as one oversized escape. The no-break space stays inside the token, so
    // the line holds two values and not three.
    QTest::newRow("no-break space is no separator")
        << QByteArray("1\xC2\xA0" "2 3") << QStringList{QStringLiteral("1\u00A02"), "3"};
    // The length 7 must be given, as the constructor would otherwise stop at the NUL. The NUL
    // hides the 6 on its line, but reading resumes at the next line with 7.
    QTest::newRow("NUL ends its line") << QByteArray("5\0 6\r\n7", 7) << QStringList{"5", "7"};
    QTest::newRow("UTF-8") << QByteArray("Fl\xC3\xA4" "che 2")
                           << QStringList{QStringLiteral("Fl\u00E4che"), "2"};
    // A byte that is not valid UTF-8 becomes the replacement character U+FFFD and the token goes
    // on around it; the read does not fail.
    QTest::newRow("invalid UTF-8") << QByteArray("a\xFF" "b")
                                   << QStringList{QStringLiteral("a\uFFFDb")};
    // The mark has to be removed before tokens are sought. Otherwise the # would not be the first
    // character and "#V330.0.0" would come out as a value.
    QTest::newRow("byte-order mark before the head")
        << QByteArray("\xEF\xBB\xBF#V330.0.0\r\n5\r\n") << QStringList{"5"};
}

// After the last value the file must not yet report its end, even if only blank lines remain. The
// end is noticed by the next request, which returns "EOF", sets eof_reached() and raises one box.
void tst_qv_file::values()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    message_recorder rec;
    qv_file file(makeFile(bytes));
    QVERIFY(openForReading(file));

    QCOMPARE(readValues(file, expected.size()), expected);
    QCOMPARE(rec.count(), 0);
    QVERIFY(!file.eof_reached());
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("EOF"));
    QVERIFY(file.eof_reached());
    QCOMPARE(rec.count(), 1);
}

void tst_qv_file::readLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("line ends kept") << QByteArray("a b\r\nc\n\nd")
                                    << QStringList{"a b\r\n", "c\n", "\n", "d"};
    // The length 8 keeps the bytes after the NUL. Everything from the NUL on is lost from the
    // returned text, the line end included, so "ab" comes back bare while "x" is still read as the
    // next line.
    QTest::newRow("NUL cuts the text") << QByteArray("ab\0cd\r\nx", 8)
                                       << QStringList{"ab", "x"};
    const QByteArray longLine = QByteArray(5000, 'x') + "\r\n";
    QTest::newRow("5000 bytes in one line")
        << QByteArray(longLine + "y") << QStringList{QString::fromLatin1(longLine), "y"};
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

// Unlike the token functions, read_line() returns each physical line with its own line end and
// does not skip blank ones. Asking again at the end gives "EOF" again.
void tst_qv_file::readLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    message_recorder rec;
    const QString path = makeFile(bytes);
    qv_file file(path);
    QVERIFY(openForReading(file));

    QStringList lines;
    for (int i = 0; i < expected.size(); ++i)
        lines << file.read_line();
    QCOMPARE(lines, expected);
    QVERIFY(!file.eof_reached());
    QCOMPARE(file.read_line(), QStringLiteral("EOF"));
    QCOMPARE(file.read_line(), QStringLiteral("EOF"));
    QVERIFY(file.eof_reached());

    // The end does not count as a line.
    file.error(QStringLiteral("m"));
    // error() is used as a probe, because its text carries the current line number. Four lines
    // read give "Line: 4" and an empty file gives "Line: 0".
    QCOMPARE(rec.texts().last(),
             QStringLiteral("m\n  File: %1  Line: %2").arg(path).arg(expected.size()));
}

// A composition row of 1050 bytes and a comment of over 1100 characters are
// read whole, line numbers follow the physical lines, and writing the values
// back gives the same bytes.
void tst_qv_file::longLinesReadWhole()
{
    message_recorder rec;
    const QString path = qvtest::fixture(QStringLiteral("qv_file/long_lines.qv"));
    qv_file file(path);
    QVERIFY(openForReading(file));

    const QStringList comments = file.read_comments();
    QCOMPARE(comments.size(), 1);
    QVERIFY(comments.first().startsWith(QLatin1String("long comment word000 ")));
    QVERIFY(comments.first().endsWith(QLatin1String(" word139")));
    // The fixture's text is "long comment", 12 characters, followed by 140 words such as "
    // word000" of 8 characters each: 12 + 140 * 8 = 1132.
    QCOMPARE(comments.first().size(), 1132);

    const QStringList row = readValues(file, 210);
    QStringList expectedRow;
    for (int i = 0; i < 210; ++i)
        expectedRow << QString::number(1000 + i);
    QCOMPARE(row, expectedRow);
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("999"));
    file.error(QStringLiteral("m"));
    // The head takes three lines, the row is the fourth and 999 stands on the fifth. If a long
    // line were read in pieces and each piece counted, this number would be higher.
    QVERIFY(rec.texts().last().endsWith(QLatin1String("Line: 5")));
    QCOMPARE(rec.count(), 1);

    // A second qv_file does the writing, so the comments have to be handed over with
    // set_comments(). The row is written with four-digit items and no comment, which makes 210 * 5
    // = 1050 bytes with each trailing blank and matches the fixture byte for byte.
    const QByteArray out = written([&](qv_file &f) {
        f.write_line(QStringLiteral("#V330.0.0"));
        f.write_line(QStringLiteral("# File written by GUI version 3.3.7 for QV version 3.30"));
        f.set_comments(comments);
        f.write_comments();
        f.write_list(row, 4, QString());
        f.write_value(QStringLiteral("999"), 5, QString());
    });
    QCOMPARE(out, qvtest::readAll(path));
}

// A line longer than the ceiling ends the read with one message of its own,
// instead of being split into values no file holds; one just below it is
// read whole.
void tst_qv_file::lineBeyondTheCeilingEndsTheRead()
{
    message_recorder rec;
    // The limit is taken from the class, so the line lengths below follow it if it changes. The
    // "16 MB" in the expected message is fixed text and would have to be changed by hand.
    const int ceiling = qv_file::max_line_bytes;
    QByteArray bytes("1 2\r\n");
    // With its two end bytes this line is ceiling - 1 bytes long, just under the limit. The next
    // one is over it even without its line end.
    bytes += QByteArray(ceiling - 3, 'x') + "\r\n";
    bytes += QByteArray(ceiling + 10, 'y') + " 3\r\n4\r\n";
    qv_file file(makeFile(bytes));
    QVERIFY(openForReading(file));

    QCOMPARE(readValues(file, 2), (QStringList{"1", "2"}));
    QCOMPARE(file.get_next_value(QString()).size(), ceiling - 3);
    QCOMPARE(rec.count(), 0);
    // Nothing of the oversized line is handed out, and neither the 3 behind it nor the 4 on the
    // next line is reached.
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("EOF"));
    QVERIFY(file.eof_reached());
    QCOMPARE(file.get_next_value(QStringLiteral("more")), QStringLiteral("EOF"));
    // The failure already had its box, so the usual end-of-file box must not follow, even though a
    // further value with a label was asked for.
    QCOMPARE(rec.titles(), QStringList(QStringLiteral("Error")));
    QVERIFY2(rec.texts().first().startsWith(QStringLiteral("This line is longer than 16 MB; the file is "
                                                           "not read further.")),
             qPrintable(rec.texts().first()));
    // The line that is too long still counts as a line, so the message points to it and not to the
    // one before.
    QVERIFY(rec.texts().first().endsWith(QStringLiteral("Line: 3")));
}

// The buffer grows to hold a whole line, here 4 << 20 = 4194304 characters plus the line end.
// Closing must give that memory back, or an object kept for later files would hold on to the size
// of its longest line.
void tst_qv_file::lineBufferReleasedOnClose()
{
    message_recorder rec;
    qv_file file(makeFile(QByteArray(4 << 20, '7') + "\r\n8\r\n"));
    QVERIFY(openForReading(file));
    QCOMPARE(file.get_next_value(QString()).size(), 4 << 20);
    QVERIFY(file.buffer_bytes() > (4 << 20));
    file.close();
    QVERIFY2(file.buffer_bytes() < 1024, qPrintable(QString::number(file.buffer_bytes())));
    QCOMPARE(rec.count(), 0);
}

// Blank lines are skipped in three places: inside the comment head, between the head and the first
// value, and between two values. With a million of them in a row, a reader that nested one call
// per skipped line would go a million calls deep.
void tst_qv_file::manyBlankLines()
{
    message_recorder rec;
    QByteArray bytes;
    const int blanks = 1000000;
    bytes.reserve(4 * blanks + 40);
    bytes += "#C a\r\n";
    for (int i = 0; i < blanks; ++i)
        bytes += "\r\n";
    bytes += "#C b\r\n";
    for (int i = 0; i < blanks; ++i)
        bytes += " \t\r\n";
    bytes += "6\r\n";
    for (int i = 0; i < blanks; ++i)
        bytes += "\r\n";
    bytes += "7";
    qv_file file(makeFile(bytes));
    QVERIFY(openForReading(file));

    QCOMPARE(file.read_comments(), (QStringList{"a", "b"}));
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("6"));
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("7"));
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("EOF"));
    QCOMPARE(rec.count(), 1);
}

void tst_qv_file::endOfFileBox_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    QTest::newRow("label") << QStringLiteral("number of fleets")
                           << QStringLiteral("Found EOF when looking for number of fleets in file %1.");
    // The two blanks in "when  reading" belong to the expected text: an empty label selects a
    // different wording and the comparison is exact.
    QTest::newRow("empty label") << QString()
                                 << QStringLiteral("Found EOF when  reading file %1.");
}

// The label plays no part while values are found; it enters the text only when the end is met. The
// box gets no parent although the file was given an owner, whereas error() and message() pass the
// owner on.
void tst_qv_file::endOfFileBox()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    message_recorder rec;
    QWidget owner;
    const QString path = makeFile("1\r\n");
    qv_file file(path, &owner);
    QVERIFY(openForReading(file));

    QCOMPARE(file.get_next_value(label), QStringLiteral("1"));
    QCOMPARE(file.get_next_value(label), QStringLiteral("EOF"));
    QCOMPARE(rec.count(), 1);
    const message_presenter::request &box = rec.messages().first();
    QCOMPARE(box.title, QStringLiteral("Input File unexpected EOF"));
    QCOMPARE(box.text, text.arg(path));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!box.parent);
}

// Two values and five requests give three "EOF" results but a single box. The memory of having
// shown it belongs to one opening: after close() and a new open the end is reported again, which
// makes two boxes in all.
void tst_qv_file::endOfFileShownOncePerOpening()
{
    message_recorder rec;
    qv_file file(makeFile("1 2\r\n"));
    QVERIFY(openForReading(file));

    QCOMPARE(readValues(file, 5), (QStringList{"1", "2", "EOF", "EOF", "EOF"}));
    QCOMPARE(file.get_next_token(), QStringLiteral("EOF"));
    QCOMPARE(file.read_line(), QStringLiteral("EOF"));
    QCOMPARE(rec.count(), 1);
    QVERIFY(file.eof_reached());

    file.close();
    QVERIFY(openForReading(file));
    QVERIFY(!file.eof_reached());
    QCOMPARE(readValues(file, 2), (QStringList{"1", "2"}));
    QCOMPARE(rec.count(), 1);
    QCOMPARE(readValues(file, 2), (QStringList{"EOF", "EOF"}));
    QCOMPARE(rec.count(), 2);
}

// A fleet may be named EOF: only the real end is the end.
void tst_qv_file::literalEofTokenIsData()
{
    message_recorder rec;
    qv_file file(makeFile("EOF 3\r\nEOF"));
    QVERIFY(openForReading(file));

    QCOMPARE(readValues(file, 3), (QStringList{"EOF", "3", "EOF"}));
    QCOMPARE(rec.count(), 0);
    QVERIFY(!file.eof_reached());
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("EOF"));
    QCOMPARE(rec.count(), 1);
    QVERIFY(file.eof_reached());
}

// Reading without a successful open acts like reading at the end. read_line() and get_next_token()
// do so silently; the one box counted comes from get_next_value() on the missing file.
void tst_qv_file::closedFileReadsEof()
{
    message_recorder rec;
    qv_file file(makeFile("1\r\n"));
    QCOMPARE(file.read_line(), QStringLiteral("EOF"));
    QCOMPARE(file.get_next_token(), QStringLiteral("EOF"));
    QVERIFY(file.eof_reached());

    qv_file missing(m_dir.filePath(QStringLiteral("missing.qv")));
    QVERIFY(!missing.open(QIODevice::ReadOnly));
    QCOMPARE(missing.get_next_value(QStringLiteral("x")), QStringLiteral("EOF"));
    QCOMPARE(rec.count(), 1);
}

void tst_qv_file::reopenResetsReadingState()
{
    message_recorder rec;
    const QString path = makeFile("1 2 3\r\n4\r\n");
    qv_file file(path);
    QVERIFY(openForReading(file));
    QCOMPARE(readValues(file, 4), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("EOF"));
    file.close();

    QVERIFY(openForReading(file));
    // The previous round ran to the end, so a stale end flag would give "EOF" here, and a stale
    // counter would make the line below 3 instead of 1.
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("1"));
    file.error(QStringLiteral("m"));
    QVERIFY(rec.texts().last().endsWith(QLatin1String("Line: 1")));
    file.close();

    // Tokens left from a reading do not leak into the next one.
    QVERIFY(openForReading(file));
    // The last round took 1 and closed with 2 and 3 still waiting. Had they survived,
    // at_line_end() would be false and the next value would be 2.
    QVERIFY(file.at_line_end());
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("1"));
    file.close();

    // Opening for writing starts fresh too.
    file.setFileName(newPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.at_line_end());
    QVERIFY(!file.eof_reached());
    file.error(QStringLiteral("m"));
    QVERIFY(rec.texts().last().endsWith(QLatin1String("Line: 0")));
}

void tst_qv_file::commentHead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("comments");
    QTest::addColumn<QStringList>("values");

    // Only lines that begin with a capital #C are kept. Blanks right after it are dropped and
    // those at the end stay, so "#C   second  " gives "second  ", while the version lines and "#c
    // third" are passed over.
    QTest::newRow("written head")
        << QByteArray("#V330.0.0\r\n"
                      "# File written by GUI version 3.3.7 for QV version 3.30\r\n"
                      "#C first\r\n"
                      "#C   second  \r\n"
                      "#c third\r\n"
                      "5 # a comment\r\n"
                      "6\r\n")
        << QStringList{"first", "second  "} << QStringList{"5", "6"};
    // The #C must be at the very start of the line; indented, it is a plain comment.
    QTest::newRow("indented #C is not kept") << QByteArray("  #C indented\r\n#C kept\r\n1")
                                             << QStringList{"kept"} << QStringList{"1"};
    // Only blanks are removed after #C, so a tab becomes part of the comment.
    QTest::newRow("tabs after #C stay") << QByteArray("#C\tx\r\n1\r\n")
                                        << QStringList{"\tx"} << QStringList{"1"};
    QTest::newRow("empty comments kept") << QByteArray("#C\r\n#C \r\n2\r\n")
                                         << QStringList{"", ""} << QStringList{"2"};
    // No separator is required after #C: "#COND 0" counts as a comment with the text "OND 0".
    QTest::newRow("#C as word start") << QByteArray("#COND 0\r\n3\r\n")
                                      << QStringList{"OND 0"} << QStringList{"3"};
    QTest::newRow("blank lines in the head") << QByteArray("#C a\r\n\r\n \r\n#C b\r\n4")
                                             << QStringList{"a", "b"} << QStringList{"4"};
    QTest::newRow("LF line ends") << QByteArray("#C lf\n1\n") << QStringList{"lf"}
                                  << QStringList{"1"};
    // The head is known to be over only once the first value line has been read. That line has to
    // remain available, or 7, 8 and 9 would be lost.
    QTest::newRow("whole first value line") << QByteArray("#C x\r\n7 8 9\r\n")
                                            << QStringList{"x"} << QStringList{"7", "8", "9"};
    QTest::newRow("#C after the first value is a plain comment")
        << QByteArray("1\r\n#C late\r\n2") << QStringList() << QStringList{"1", "2"};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF#C bom\r\n1")
                                     << QStringList{"bom"} << QStringList{"1"};
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
}

void tst_qv_file::commentHead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, comments);
    QFETCH(QStringList, values);
    message_recorder rec;
    qv_file file(makeFile(bytes));
    // An entry from before shows that read_comments() replaces the list and does not add to it,
    // even when the file has no comments at all.
    file.set_comments({QStringLiteral("old")});
    QVERIFY(openForReading(file));

    QCOMPARE(file.read_comments(), comments);
    QCOMPARE(file.get_comments(), comments);
    QCOMPARE(readValues(file, values.size()), values);
    QCOMPARE(rec.count(), 0);
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("EOF"));
}

// Comments read from one file are written to the next file handled by the
// same object, each as "#C" and one blank.
void tst_qv_file::commentsKeptForNextFile()
{
    message_recorder rec;
    qv_file file(makeFile("#C   x\r\n#C\r\n1\r\n"));
    QVERIFY(openForReading(file));
    QCOMPARE(file.read_comments(), (QStringList{"x", ""}));
    file.close();

    const QString out = newPath();
    file.setFileName(out);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The result is the number of bytes written: "#C x\r\n" is 6 and "#C \r\n" is 5. The empty
    // comment is written too, so the number of comments is kept.
    QCOMPARE(file.write_comments(), 11);
    file.close();
    QCOMPARE(qvtest::readAll(out), QByteArray("#C x\r\n#C \r\n"));

    file.set_comments(QStringList());
    // The fresh object inside written() holds no comments, so it writes nothing and returns 0. The
    // inner QCOMPARE leaves only the lambda if it fails.
    QCOMPARE(written([&](qv_file &f) { QCOMPARE(f.write_comments(), 0); }), QByteArray());
}

// Follows the tokens waiting from the current line. at_line_end() tells whether that queue is
// empty, so it is true before the first read as well as after the last token of a line.
void tst_qv_file::tokenQueue()
{
    message_recorder rec;
    qv_file file(makeFile("a b\r\nc d\r\ne\r\n"));
    QVERIFY(openForReading(file));

    QVERIFY(file.at_line_end());
    QCOMPARE(file.get_next_token(), QStringLiteral("a"));
    // get_line() gives the line as it was read, with its line end, whatever has been taken from
    // it.
    QCOMPARE(file.get_line(), QStringLiteral("a b\r\n"));
    QVERIFY(!file.at_line_end());
    // A token given back need not be one that was taken; it is simply put in front of those
    // waiting.
    file.unget_token(QStringLiteral("x"));
    QCOMPARE(file.get_next_token(), QStringLiteral("x"));
    QCOMPARE(file.get_next_token(), QStringLiteral("b"));
    QVERIFY(file.at_line_end());
    QCOMPARE(file.get_next_token(), QStringLiteral("c"));
    // Given back: the last given comes first, before the rest of the line.
    file.unget_token(QStringLiteral("y"));
    file.unget_token(QStringLiteral("z"));
    QCOMPARE(file.get_next_token(), QStringLiteral("z"));
    QVERIFY(!file.at_line_end());
    QCOMPARE(file.get_next_token(), QStringLiteral("y"));
    QCOMPARE(file.get_next_token(), QStringLiteral("d"));
    file.unget_token(QStringLiteral("d"));
    // skip_line() empties the whole queue, including tokens that were given back.
    file.skip_line();
    QVERIFY(file.at_line_end());

    // Given a text, the function takes its tokens from there and leaves the file position alone.
    // The q stays queued for the next call, and reading the file later continues with e.
    QCOMPARE(file.get_next_token(QStringLiteral("p q\r\n")), QStringLiteral("p"));
    QCOMPARE(file.get_next_token(), QStringLiteral("q"));
    // Text without tokens falls through to the file.
    file.tokenize_line(QStringLiteral(" \t\r\n"));
    QCOMPARE(file.get_next_token(), QStringLiteral("e"));
    QCOMPARE(file.get_next_token(), QStringLiteral("EOF"));
    // get_next_token() reports the end by its result only; the box is raised by get_next_value().
    QCOMPARE(rec.count(), 0);
}

void tst_qv_file::errorAddsLocation()
{
    message_recorder rec;
    // An answer other than Ok shows that error() hands the pressed button back to its caller.
    rec.setAnswer(QMessageBox::Cancel);
    QWidget owner;
    // A "%2" in the name must not take the line number's place.
    const QString path = m_dir.filePath(QStringLiteral("odd%2name.dat"));
    QVERIFY(qvtest::writeAll(path, "1\r\n2\r\n3\r\n4\r\n"));
    qv_file file(path, &owner);
    QVERIFY(openForReading(file));
    QCOMPARE(readValues(file, 3), (QStringList{"1", "2", "3"}));

    QCOMPARE(file.error(QStringLiteral("Fleet number does not match.")),
             int(QMessageBox::Cancel));
    QCOMPARE(rec.count(), 1);
    const message_presenter::request &box = rec.messages().first();
    // The text is joined with + because filling the path in with arg() would leave its "%2" open
    // to the next arg(), the very mix-up this test guards against.
    QCOMPARE(box.text, QStringLiteral("Fleet number does not match.\n  File: ") + path
                           + QStringLiteral("  Line: 3"));
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.defaultButton, QMessageBox::NoButton);
    QCOMPARE(box.parent, &owner);
    // Reading goes on where it was.
    QCOMPARE(file.get_next_value(QString()), QStringLiteral("4"));
}

void tst_qv_file::messageBox()
{
    message_recorder rec;
    QWidget owner;
    const QString path = makeFile("1\r\n");
    qv_file file(path, &owner);
    QCOMPARE(file.message(QStringLiteral("Note.")), int(QMessageBox::Ok));
    const message_presenter::request &box = rec.messages().first();
    QCOMPARE(box.text, QStringLiteral("Note.\n  File: %1  Line: 0").arg(path));
    QCOMPARE(box.title, QStringLiteral("Information"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.parent, &owner);
}

// These functions belong to no file, so their boxes have neither a location nor a parent, and the
// text is passed on as given.
void tst_qv_file::freeMessages()
{
    message_recorder rec;
    reading_message(QStringLiteral("Problem reading files!"));
    writing_message(QStringLiteral("Done."));
    QCOMPARE(rec.titles(), (QStringList{"Reading file", "Writing file"}));
    QCOMPARE(rec.texts(), (QStringList{"Problem reading files!", "Done."}));
    for (const message_presenter::request &box : rec.messages()) {
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!box.parent);
    }
}

// Up to 40 characters pass unchanged. Longer text is cut to its first 40 with three dots added, so
// a damaged file with a huge token cannot fill a message box.
void tst_qv_file::quotedValuesAreShort()
{
    const QString forty = QString(40, QLatin1Char('a'));
    QCOMPARE(quoted_value(QStringLiteral("nan")), QStringLiteral("nan"));
    QCOMPARE(quoted_value(forty), forty);
    QCOMPARE(quoted_value(forty + QString(1000000, QLatin1Char('b'))), forty + QStringLiteral("..."));
}

// The gap before # is width minus the length of the value, but at least one blank. "999" with
// width 6 gets 3 blanks, and "12345" with width 5 still gets 1, so value and comment cannot run
// together.
void tst_qv_file::writeValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("comment at column 24") << "1980" << 24 << "start year"
                                          << QByteArray("1980" + QByteArray(20, ' ')
                                                        + "# start year\r\n");
    QTest::newRow("one short of the width") << "999" << 5 << "c" << QByteArray("999  # c\r\n");
    QTest::newRow("two short of the width") << "999" << 6 << "c" << QByteArray("999   # c\r\n");
    QTest::newRow("as wide as the width") << "12345" << 5 << "c" << QByteArray("12345 # c\r\n");
    QTest::newRow("longer than the width") << QString(30, QLatin1Char('v')) << 5 << "c"
                                           << QByteArray(QByteArray(30, 'v') + " # c\r\n");
    // Without a comment the width is ignored and no blanks are added.
    QTest::newRow("no comment") << "1980" << 24 << "" << QByteArray("1980\r\n");
    QTest::newRow("empty value, no comment") << "" << 4 << "" << QByteArray("\r\n");
    // The value has 6 characters but 7 bytes in UTF-8. The 2 blanks show that the width of 8 is
    // measured in characters.
    QTest::newRow("width counts characters")
        << QStringLiteral("Fl\u00E4che") << 8 << "name" << QByteArray("Fl\xC3\xA4" "che  # name\r\n");
}

void tst_qv_file::writeValue()
{
    QFETCH(QString, value);
    QFETCH(int, width);
    QFETCH(QString, comment);
    QFETCH(QByteArray, expected);
    int result = 0;
    QCOMPARE(written([&](qv_file &f) { result = f.write_value(value, width, comment); }),
             expected);
    // The return value counts encoded bytes with the line end: the UTF-8 row returns 17 although
    // it has 16 characters.
    QCOMPARE(result, expected.size());
}

// Real numbers keep six significant digits and turn to exponent form when very small or large.
// 1234567 becomes 1.23457e+06 and would be read back as 1234570, so writing can lose digits.
void tst_qv_file::writeNumbers_data()
{
    QTest::addColumn<bool>("isInt");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("int") << true << 1980.0 << QByteArray("1980 # c\r\n");
    QTest::newRow("negative int") << true << -5.0 << QByteArray("-5   # c\r\n");
    QTest::newRow("half") << false << 0.5 << QByteArray("0.5  # c\r\n");
    QTest::newRow("whole real") << false << 25.0 << QByteArray("25   # c\r\n");
    QTest::newRow("small real") << false << 0.0001 << QByteArray("0.0001 # c\r\n");
    QTest::newRow("smaller real") << false << 1e-5 << QByteArray("1e-05 # c\r\n");
    QTest::newRow("six digits") << false << 3.14159265 << QByteArray("3.14159 # c\r\n");
    QTest::newRow("large real") << false << 1234567.0 << QByteArray("1.23457e+06 # c\r\n");
    QTest::newRow("largest plain real") << false << 100000.0 << QByteArray("100000 # c\r\n");
}

void tst_qv_file::writeNumbers()
{
    QFETCH(bool, isInt);
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    const QByteArray out = written([&](qv_file &f) {
        // The table has one double column for both kinds; the cast picks the integer overload.
        if (isInt)
            f.write_value(int(value), 5, QStringLiteral("c"));
        else
            f.write_value(value, 5, QStringLiteral("c"));
    });
    QCOMPARE(out, expected);
}

// Each item is padded on the left to the width and followed by one blank. A comment starts right
// after that blank, and without one the blank stays at the end of the line. Items wider than the
// width are written whole: "12345" and "6" with width 2 give "12345  6 ".
void tst_qv_file::writeList_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no comment keeps the trailing blank")
        << QStringList{"1", "22", "333"} << 3 << "" << QByteArray("  1  22 333 \r\n");
    QTest::newRow("comment") << QStringList{"1", "22", "333"} << 3 << "c"
                             << QByteArray("  1  22 333 # c\r\n");
    QTest::newRow("season line") << QStringList{"1.0", "1.0"} << 5 << "Season 1"
                                 << QByteArray("  1.0   1.0 # Season 1\r\n");
    QTest::newRow("long item not cut") << QStringList{"12345", "6"} << 2 << ""
                                       << QByteArray("12345  6 \r\n");
    QTest::newRow("width 0") << QStringList{"a", "b"} << 0 << "" << QByteArray("a b \r\n");
    QTest::newRow("no items, comment") << QStringList() << 4 << "c" << QByteArray("# c\r\n");
    QTest::newRow("no items") << QStringList() << 4 << "" << QByteArray("\r\n");
}

void tst_qv_file::writeList()
{
    QFETCH(QStringList, items);
    QFETCH(int, width);
    QFETCH(QString, comment);
    QFETCH(QByteArray, expected);
    QCOMPARE(written([&](qv_file &f) { f.write_list(items, width, comment); }), expected);
}

void tst_qv_file::writeLines()
{
    QList<int> results;
    const QByteArray out = written([&](qv_file &f) {
        results << f.write_line(QStringLiteral("abc"));
        results << f.write_line(QString());
        results << f.write_newline();
        results << f.write_line(QStringLiteral("a\nb"));
    });
    QCOMPARE(out, QByteArray("abc\r\n\r\n\r\na\nb\r\n"));
    QCOMPARE(results, (QList<int>{5, 2, 2, 5}));
}

// A single character goes out as one Latin-1 byte, not as UTF-8: U+00E9 becomes the byte E9.
// Characters without such a byte, and NUL, write nothing and return 0.
void tst_qv_file::writeChar_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("result");

    QTest::newRow("ASCII") << QChar(QLatin1Char('A')) << QByteArray("A") << 1;
    QTest::newRow("Latin-1") << QChar(0xE9) << QByteArray("\xE9") << 1;
    QTest::newRow("beyond Latin-1") << QChar(0x263A) << QByteArray() << 0;
    QTest::newRow("NUL") << QChar(0) << QByteArray() << 0;
}

void tst_qv_file::writeChar()
{
    QFETCH(QChar, c);
    QFETCH(QByteArray, expected);
    QFETCH(int, result);
    // Starts at -1 so that a result of 0 is known to come from write_char().
    int got = -1;
    QCOMPARE(written([&](qv_file &f) { got = f.write_char(c); }), expected);
    QCOMPARE(got, result);
}

// A negative result marks a failed write, apart from 0, which means that nothing had to be
// written. A failed attempt must not create the file or alter one that is open for reading.
void tst_qv_file::writeToClosedFile()
{
    const QString path = newPath();
    qv_file file(path);
    QVERIFY(file.write_line(QStringLiteral("x")) < 0);
    QVERIFY(file.write_newline() < 0);
    QVERIFY(file.write_list({QStringLiteral("1")}, 3, QString()) < 0);
    QVERIFY(!QFile::exists(path));

    // Open for reading only: nothing is written either.
    const QString existing = makeFile("1\r\n");
    qv_file reading(existing);
    QVERIFY(openForReading(reading));
    QVERIFY(reading.write_value(QStringLiteral("2"), 4, QStringLiteral("c")) < 0);
    reading.close();
    QCOMPARE(qvtest::readAll(existing), QByteArray("1\r\n"));
}

// The object leaves the inner block without close(), and its destructor must then discard the new
// content. An interrupted save thus leaves the earlier file as it was.
void tst_qv_file::writeReplacesOnlyWhenClosed()
{
    const QString path = makeFile("old\r\n");
    {
        qv_file file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.is_writing());
        file.write_line(QStringLiteral("new"));
        // The old file stays whole while the new one is being written...
        QCOMPARE(qvtest::readAll(path), QByteArray("old\r\n"));
    }
    // ...and a write that never reached close() is dropped.
    QCOMPARE(qvtest::readAll(path), QByteArray("old\r\n"));

    qv_file file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write_line(QStringLiteral("new"));
    file.close();
    // write_ok() is asked after close(), since the replacement takes place there and can still
    // fail.
    QVERIFY(file.write_ok());
    QVERIFY(!file.is_writing());
    QCOMPARE(qvtest::readAll(path), QByteArray("new\r\n"));
}

// The folder does not exist, so the open fails. A caller that ignores this still gets negative
// results from each write, and write_ok() is false at the end.
void tst_qv_file::writeIntoMissingFolderFails()
{
    qv_file file(m_dir.filePath(QStringLiteral("no/such/folder/out.qv")));
    QVERIFY(!file.open(QIODevice::WriteOnly));
    QVERIFY(file.write_line(QStringLiteral("x")) < 0);
    file.close();
    QVERIFY(!file.write_ok());
}

// The generated main() creates a QApplication when the widgets module is in use, which the QWidget
// owners above need. The .moc file is included below because a class with Q_OBJECT is defined in
// this source and not in a header.
QTEST_MAIN(tst_qv_file)
#include "tst_qv_file.moc"
