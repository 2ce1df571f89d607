/*
 * Runs three writer and three reader functions on files in a temporary folder and checks what
 * becomes of the "#C" comment lines and the text after them. The functions share one signature, so
 * a data row carries only an index and one test body serves each group. Comments travel through
 * the qv_file object: writers take them from it, readers store them in it. A message_recorder is
 * created before the calls whose messages it counts.
 */
#include "side_files_324.h"

#include "message_presenter.h"
#include "qv_file.h"
#include "qv_model.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using entry = int (*)(qv_file *, qv_model *);

// Data rows store positions in this array, so its order must match writer_names and its length the
// loop bound of 3 in writersKeepTheBody_data.
const entry writers[] = {write_param_file_324, write_profile_file_324, write_placeholder_324};
const char *const writer_names[] = {"parameter file", "profile file", "placeholder"};
const entry readers[] = {read_placeholder_324, read_placeholder_324_2, read_placeholder_324_3};

} // namespace

class tst_side_files_324 : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writersKeepTheBody_data();
    void writersKeepTheBody();
    void readersKeepTheCommentHead_data();
    void readersKeepTheCommentHead();
    void missingAndUnwritable();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_side_files_324::init()
{
    // QtTest calls init before each data row. Replacing the folder deletes the old one, so a
    // qv3.par written by one row cannot become the input of the next.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_side_files_324::writersKeepTheBody_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("comments");
    QTest::addColumn<QByteArray>("after");
    const QByteArray values("# values\r\n0.5 1.2\r\n-3\r\n");
    for (int w = 0; w < 3; ++w) {
        const QString name = QLatin1String(writer_names[w]);
        QTest::newRow(qPrintable(name + QStringLiteral(": two comments, new file")))
            << w << QByteArray() << QStringList{"a", "b"} << QByteArray("#C a\r\n#C b\r\n");
        QTest::newRow(qPrintable(name + QStringLiteral(": no comments, new file")))
            << w << QByteArray() << QStringList() << QByteArray();
        // "# values" lacks the C, so it belongs to the body: only "#C old" is replaced, and the
        // CRLF line ends stay.
        QTest::newRow(qPrintable(name + QStringLiteral(": values kept")))
            << w << QByteArray("#C old\r\n") + values << QStringList{"new"}
            << QByteArray("#C new\r\n") + values;
    }
}

// The writers put the comments in place of the "#C" head and keep the
// parameter or profile values after it.
void tst_side_files_324::writersKeepTheBody()
{
    QFETCH(int, writer);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, comments);
    QFETCH(QByteArray, after);
    const QString name = path(QStringLiteral("qv3.par"));
    if (!before.isEmpty())
        QVERIFY(qvtest::writeAll(name, before));
    message_recorder rec;
    qv_model model;
    qv_file file(name);
    file.set_comments(comments);
    QCOMPARE(writers[writer](&file, &model), 1);
    QCOMPARE(qvtest::readAll(name), after);
    // The row without comments expects zero bytes, and even then the writer must create the file.
    QVERIFY(QFile::exists(name));
    QCOMPARE(rec.count(), 0);
}

void tst_side_files_324::readersKeepTheCommentHead_data()
{
    QTest::addColumn<int>("reader");
    QTest::newRow("first") << 0;
    QTest::newRow("second") << 1;
    QTest::newRow("third") << 2;
}

void tst_side_files_324::readersKeepTheCommentHead()
{
    QFETCH(int, reader);
    const QString name = path(QStringLiteral("ProfileValues.qv"));
    // "# plain" neither counts as a comment nor ends the head, so "second" is still collected. The
    // value line ends it, which leaves out the last "#C" line.
    QVERIFY(qvtest::writeAll(name, "#C first\r\n# plain\r\n#C second\r\n1 2 3\r\n#C not head\r\n"));
    qv_model model;
    qv_file file(name);
    QCOMPARE(readers[reader](&file, &model), 1);
    QCOMPARE(file.get_comments(), (QStringList{"first", "second"}));
}

void tst_side_files_324::missingAndUnwritable()
{
    message_recorder rec;
    qv_model model;
    qv_file missing(path(QStringLiteral("missing.par")));
    // A failed read must leave comments that were set earlier in place.
    missing.set_comments({"kept"});
    QCOMPARE(read_placeholder_324(&missing, &model), 0);
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().first().startsWith(QStringLiteral("File is not readable.")));
    QCOMPARE(missing.get_comments(), QStringList{"kept"});

    rec.clear();
    qv_file nowhere(path(QStringLiteral("no/such/folder/qv3.par")));
    QCOMPARE(write_param_file_324(&nowhere, &model), 0);
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().first().startsWith(QStringLiteral("File is not writeable.")));
}

QTEST_MAIN(tst_side_files_324)
#include "tst_side_files_324.moc"
