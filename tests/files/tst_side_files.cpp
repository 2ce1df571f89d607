/*
 * Checks the small files beside the model: the run number, handled by file_widget, and the comment
 * heads of qv3.par and ProfileValues.qv, handled by free functions that work on a qv_file. The run
 * number tests use a page, a widget over its own model, and compare model, label and file bytes.
 * The comment head tests set or read the comments of a qv_file and compare the bytes on disk,
 * where everything but the old comments has to survive. Each test and each data row works in a
 * fresh temporary directory made by init().
 */
#include "file_info_dialog.h"
#include "file_widget.h"
#include "message_presenter.h"
#include "qv_file.h"
#include "qv_model.h"
#include "read_only_dir.h"
#include "side_files.h"
#include "test_support.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct page {
    qv_model model;
    // Declared after the model because it takes the model's address. Members are destroyed in
    // reverse order, so the widget goes first and never outlives its model.
    file_widget files{&model};

    QString runLabel()
    {
        // Finds the label by its object name, so renaming it in the form breaks these tests. The
        // text comes back with the blanks around it.
        return files.findChild<QLabel *>(QStringLiteral("label_run_num_val"))->text();
    }
};

} // namespace

class tst_side_files : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init();

    void readRunNumber_data();
    void readRunNumber();
    void missingRunNumberChangesNothing();
    void emptyRunNumberFile();
    void writeRunNumber();
    void resetButton();
    void failedRunNumberWriteKeepsOldFile();

    void readCommentHead();
    void readMissingSideFile();
    void writeKeepsBody_data();
    void writeKeepsBody();
    void writeNewSideFile();
    void sideFileRoundTrip();
    void unwritableSideFile();
    void dialogEditsReachParameterFile();

private:
    QString path(const QString &name) const { return dir->filePath(name); }

    QScopedPointer<QTemporaryDir> dir;
};

void tst_side_files::init()
{
    // Deleting the old QTemporaryDir also removes its files, so nothing a row wrote is left for
    // the next one.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

// ---- run number -----------------------------------------------------------

void tst_side_files::readRunNumber_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("label");
    QTest::newRow("7") << QByteArray("7\r\n") << 7 << " 7 ";
    // Model and label differ on purpose: the model gets the number 7, while the label keeps the
    // digits as written in the file.
    QTest::newRow("007") << QByteArray("007\r\n") << 7 << " 007 ";
    QTest::newRow("comment first") << QByteArray("# runs so far\r\n12\r\n") << 12 << " 12 ";
    // Only the first value counts, and it needs no line end after it.
    QTest::newRow("no line end, more after") << QByteArray("  42 and more") << 42 << " 42 ";
    // A word gives run number 0 without a message, but the label still shows the word.
    QTest::newRow("no number") << QByteArray("x\r\n") << 0 << " x ";
}

void tst_side_files::readRunNumber()
{
    QFETCH(QByteArray, content);
    QFETCH(int, number);
    QFETCH(QString, label);
    message_recorder rec;
    page p;
    p.files.new_directory(dir->path());
    QVERIFY(qvtest::writeAll(path(QStringLiteral("runnumber.qv")), content));
    QCOMPARE(p.files.read_run_num_file(), 1);
    QCOMPARE(p.model.get_run_number(), number);
    QCOMPARE(p.runLabel(), label);
    QCOMPARE(rec.count(), 0);
}

// A missing file counts as success: read_run_num_file() returns 1, gives no message and leaves the
// model's 5 alone, although the label shows 0.
void tst_side_files::missingRunNumberChangesNothing()
{
    message_recorder rec;
    page p;
    p.files.new_directory(dir->path());
    p.model.set_run_number(5);
    QCOMPARE(p.files.read_run_num_file(), 1);
    QCOMPARE(p.model.get_run_number(), 5);
    QCOMPARE(p.runLabel(), QStringLiteral(" 0 "));
    QCOMPARE(rec.count(), 0);
}

// Unlike a missing file, an empty one sets the model's number to 0 and gives an end-of-file
// message.
void tst_side_files::emptyRunNumberFile()
{
    message_recorder rec;
    page p;
    p.files.new_directory(dir->path());
    p.model.set_run_number(5);
    QVERIFY(qvtest::writeAll(path(QStringLiteral("runnumber.qv")), QByteArray()));
    p.files.read_run_num_file();
    QCOMPARE(p.model.get_run_number(), 0);
    QCOMPARE(rec.count(), 1);
    // The whole text is compared, including the two blanks between "when" and "reading".
    QCOMPARE(rec.texts().value(0),
             QStringLiteral("Found EOF when  reading file %1.").arg(path(QStringLiteral("runnumber.qv"))));
}

void tst_side_files::writeRunNumber()
{
    page p;
    p.files.new_directory(dir->path());
    p.model.set_run_number(123);
    QVERIFY(p.files.write_run_num_file());
    QCOMPARE(qvtest::readAll(path(QStringLiteral("runnumber.qv"))), QByteArray("123\r\n"));
    // With a path given, the same number goes to that file instead of runnumber.qv.
    QVERIFY(p.files.write_run_num_file(path(QStringLiteral("other.qv"))));
    QCOMPARE(qvtest::readAll(path(QStringLiteral("other.qv"))), QByteArray("123\r\n"));
}

void tst_side_files::resetButton()
{
    page p;
    p.files.new_directory(dir->path());
    p.model.set_run_number(9);
    // One click has to reach all three places: the model, the label and the file. The label reads
    // "0" here, without the blanks that a read puts around the number.
    p.files.findChild<QPushButton *>(QStringLiteral("pushButton_runnum_file"))->click();
    QCOMPARE(p.model.get_run_number(), 0);
    QCOMPARE(p.runLabel(), QStringLiteral("0"));
    QCOMPARE(qvtest::readAll(path(QStringLiteral("runnumber.qv"))), QByteArray("0\r\n"));
}

void tst_side_files::failedRunNumberWriteKeepsOldFile()
{
    page p;
    p.files.new_directory(dir->path());
    QVERIFY(qvtest::writeAll(path(QStringLiteral("runnumber.qv")), "7\r\n"));
    p.model.set_run_number(8);
    // Holds the directory locked until the test returns, so it needs a name: a temporary would be
    // gone before the write.
    read_only_dir locked(dir->path());
    QVERIFY(!p.files.write_run_num_file());
    QCOMPARE(qvtest::readAll(path(QStringLiteral("runnumber.qv"))), QByteArray("7\r\n"));
}

// ---- comment heads of qv3.par and ProfileValues.qv ------------------------

void tst_side_files::readCommentHead()
{
    message_recorder rec;
    const QString name = path(QStringLiteral("qv3.par"));
    // The head ends at the first value, 0.5, so the last #C line is not taken. "# other" is
    // skipped, and the blanks after "second" are kept.
    QVERIFY(qvtest::writeAll(name, "#C first\r\n#C second  \r\n# other\r\n0.5\r\n#C not head\r\n"));
    qv_file file(name);
    QCOMPARE(read_param_file_330(&file, nullptr), 1);
    QCOMPARE(file.get_comments(), QStringList({"first", "second  "}));
    // Reading again through the same qv_file has to start at the top and replace the list;
    // appending would give four comments.
    QCOMPARE(read_profile_file_330(&file, nullptr), 1);
    QCOMPARE(file.get_comments(), QStringList({"first", "second  "}));
    QCOMPARE(rec.count(), 0);
}

void tst_side_files::readMissingSideFile()
{
    message_recorder rec;
    const QString name = path(QStringLiteral("ProfileValues.qv"));
    qv_file file(name);
    // A failed read must not clear what the object already holds, so these comments have to be
    // there afterwards.
    file.set_comments({"kept"});
    QCOMPARE(read_profile_file_330(&file, nullptr), 0);
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.titles().value(0), QStringLiteral("Error"));
    QVERIFY(rec.texts().value(0).startsWith(QStringLiteral("File is not readable.\n  File: %1").arg(name)));
    QCOMPARE(file.get_comments(), QStringList({"kept"}));
}

void tst_side_files::writeKeepsBody_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // The new head goes to the top with CR LF line ends, whatever line ends the rest of the file
    // has.
    const QByteArray head("#C new one\r\n#C new two\r\n");
    const QByteArray values("0.2\r\n# MGparm[2]:\r\n25.5\r\n");

    QTest::newRow("old comments replaced")
        << QByteArray("#C old\r\n" + values) << QByteArray(head + values);
    // Only the #C lines go, even when other lines stand between them; the plain comment and the
    // blank line stay in their order.
    QTest::newRow("other head lines kept in place")
        << QByteArray("#C old\r\n# Number of parameters = 3\r\n#C old two\r\n\r\n# MGparm[1]:\r\n" + values)
        << QByteArray(head + "# Number of parameters = 3\r\n\r\n# MGparm[1]:\r\n" + values);
    QTest::newRow("no comment head")
        << values << QByteArray(head + values);
    QTest::newRow("comment after the first value stays")
        << QByteArray("1\r\n#C later\r\n2\r\n") << QByteArray(head + "1\r\n#C later\r\n2\r\n");
    QTest::newRow("LF line ends and no last line end")
        << QByteArray("#C old\n# x\n1 2 3\n4 5") << QByteArray(head + "# x\n1 2 3\n4 5");
    QTest::newRow("indented #C is no comment") << QByteArray("  #C indented\r\n1\r\n")
                                               << QByteArray(head + "  #C indented\r\n1\r\n");
    // The mark is dropped and must not hide the #C behind it: left in place, it would keep the old
    // comment from being recognised.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF#C old\r\n1\r\n")
                                     << QByteArray(head + "1\r\n");
    const QByteArray longLine = QByteArray(5000, '7') + " 8\r\n";
    QTest::newRow("long line") << QByteArray("#C old\r\n" + longLine) << QByteArray(head + longLine);
    // The lengths 19 and 11 are given because the data holds a zero byte, where a QByteArray made
    // from a plain literal would end.
    QTest::newRow("bytes that are no text")
        << QByteArray("#C old\r\n1\r\n\xff\xfe\x00\x01 2\r\n", 19)
        << QByteArray(head + QByteArray("1\r\n\xff\xfe\x00\x01 2\r\n", 11));
    QTest::newRow("comment head only") << QByteArray("#C old\r\n# x\r\n") << QByteArray(head + "# x\r\n");
}

// Values after the head survive every save byte for byte.
void tst_side_files::writeKeepsBody()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    message_recorder rec;
    const QString name = path(QStringLiteral("qv3.par"));
    QVERIFY(qvtest::writeAll(name, before));
    qv_file file(name);
    file.set_comments({"new one", "new two"});
    QCOMPARE(write_param_file_330(&file, nullptr), 1);
    QCOMPARE(qvtest::readAll(name), after);
    // Writes over the result of the first save. The head just written has to be replaced by
    // itself, so a second copy of it would show here.
    QCOMPARE(write_profile_file_330(&file, nullptr), 1);
    QCOMPARE(qvtest::readAll(name), after);
    QCOMPARE(rec.count(), 0);
}

void tst_side_files::writeNewSideFile()
{
    const QString name = path(QStringLiteral("ProfileValues.qv"));
    qv_file file(name);
    // An empty comment still gets its line, "#C " with the blank, so the number of comments
    // survives a save.
    file.set_comments({"first", ""});
    QCOMPARE(write_profile_file_330(&file, nullptr), 1);
    QCOMPARE(qvtest::readAll(name), QByteArray("#C first\r\n#C \r\n"));
}

void tst_side_files::sideFileRoundTrip()
{
    message_recorder rec;
    const QString source = qvtest::fixture(QStringLiteral("starter/model/qv3.par"));
    const QString name = path(QStringLiteral("qv3.par"));
    QVERIFY(QFile::copy(source, name));
    qv_file file(name);
    QCOMPARE(read_param_file_330(&file, nullptr), 1);
    QCOMPARE(file.get_comments(), QStringList({"parameter file comment"}));
    QCOMPARE(write_param_file_330(&file, nullptr), 1);
    // Saving unchanged comments gives back the same bytes, which covers the head as well as the
    // values.
    QCOMPARE(qvtest::readAll(name), qvtest::readAll(source));
}

void tst_side_files::unwritableSideFile()
{
    message_recorder rec;
    const QString name = path(QStringLiteral("qv3.par"));
    const QByteArray before("#C old\r\n0.5\r\n");
    QVERIFY(qvtest::writeAll(name, before));
    qv_file file(name);
    file.set_comments({"new"});
    {
        // The block limits the lock to this one write.
        read_only_dir locked(dir->path());
        QCOMPARE(write_param_file_330(&file, nullptr), 0);
    }
    QCOMPARE(qvtest::readAll(name), before);
    QCOMPARE(rec.count(), 1);
    // With the system's reason.
    QVERIFY2(rec.texts().value(0).startsWith(QStringLiteral("File is not writeable. Permission denied.")),
             qPrintable(rec.texts().value(0)));

    // A side file in a directory that is not there cannot be written either.
    qv_file nowhere(path(QStringLiteral("missing/qv3.par")));
    QCOMPARE(write_param_file_330(&nowhere, nullptr), 0);
    QCOMPARE(rec.count(), 2);
    QVERIFY2(rec.texts().value(1).startsWith(QStringLiteral("File is not writeable. No such file or directory.")),
             qPrintable(rec.texts().value(1)));
}

void tst_side_files::dialogEditsReachParameterFile()
{
    message_recorder rec;
    const QString name = path(QStringLiteral("qv3.par"));
    QVERIFY(QFile::copy(qvtest::fixture(QStringLiteral("starter/model/qv3.par")), name));
    // QFile::copy() passes on the permissions of the source, so a read-only fixture would give a
    // read-only copy. This makes the copy writable for its owner.
    QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
    qv_file file(name);
    QCOMPARE(read_param_file_330(&file, nullptr), 1);
    file_info_dialog dialog(&file);
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit_comments"))
        ->setPlainText(QStringLiteral("tuned by hand\nsecond note"));
    // Accepting hands the edited text to the qv_file, one comment for each line; the write below
    // then carries the two comments to disk.
    dialog.accept();
    QCOMPARE(write_param_file_330(&file, nullptr), 1);

    QByteArray expected = qvtest::readAll(qvtest::fixture(QStringLiteral("starter/model/qv3.par")));
    expected.replace("#C parameter file comment\r\n", "#C tuned by hand\r\n#C second note\r\n");
    QCOMPARE(qvtest::readAll(name), expected);
}

QTEST_MAIN(tst_side_files)
#include "tst_side_files.moc"
