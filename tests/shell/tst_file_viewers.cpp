// The two text viewers: the file viewer of the run window (its path label,
// what it shows of a file's bytes or that it cannot open it, printing) and
// the text viewer that prints the last file it loaded in a fixed-pitch font.

#include "dialog_fileview.h"
#include "dialog_view.h"
#include "page_test_support.h"
#include "test_support.h"
#include "user_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// Writes small files into a temporary directory, loads them into the two viewers and compares what
// the pane, the path label and the print document then hold. The helpers find widgets by object
// name, so a renamed widget comes back as a null pointer. Both viewers share one table of paths
// that cannot be opened, and those tests load a good file first to see what becomes of its text.
// Printing goes through a scripted print dialog into a PDF, so no printer takes part.
QString paneText(QWidget &dialog)
{
    return dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->toPlainText();
}

QString labelText(QWidget &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("label_filename"))->text();
}

QPushButton *button(QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// The text viewer's print document: its one text document of its own.
QTextDocument *printDocument(Dialog_view &view)
{
    // Direct children only: the pane keeps its own document deeper in the tree, and a recursive
    // search would count it too. None or several give null, so a non-null result also proves that
    // there is exactly one.
    const QList<QTextDocument *> documents =
        view.findChildren<QTextDocument *>(QString(), Qt::FindDirectChildrenOnly);
    return documents.size() == 1 ? documents.first() : nullptr;
}

// A file that cannot be opened: what the pane and the label show.
void unopenedFiles()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // The tests put the path they used in place of %1. For the empty name that gives "File '' does
    // not exist."
    QTest::newRow("missing") << "missing.qvo" << "File '%1' does not exist.";
    QTest::newRow("a directory") << "folder.qvo" << "File '%1' is unreadable.";
    QTest::newRow("empty name") << QString() << "File '%1' does not exist.";
}

} // namespace

class tst_file_viewers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileViewForm();
    void viewFile_data();
    void viewFile();
    void viewFileSaysWhenUnopened_data();
    void viewFileSaysWhenUnopened();
    void fileViewPrints();
    void closeHidesForReuse();
    void textViewForm();
    void textViewLoadsFile();
    void textViewUnopened_data();
    void textViewUnopened();
    void textViewPrintsLastFile();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // The path of a row of unopenedFiles: a directory for "folder.qvo".
    QString unopenedPath(const QString &name);
    // Replaced in init(), which removes the earlier directory and the files in it.
    std::unique_ptr<QTemporaryDir> dir;
};

// QtTest calls this before each test function and again for each data row, so a file written for
// one row is not there for the next.
void tst_file_viewers::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

// Returns the path even when writing fails. The failure is then only a warning in the log, and it
// is the caller's comparison that fails.
QString tst_file_viewers::write(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->filePath(name);
    if (!qvtest::writeAll(path, bytes))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

QString tst_file_viewers::unopenedPath(const QString &name)
{
    // filePath() of an empty name would give the directory itself, which is a different case from
    // an empty path.
    if (name.isEmpty())
        return name;
    // Only this name is created, as a directory, so that the path exists but cannot be read as a
    // file. "missing.qvo" is just put together and left absent.
    if (name == QLatin1String("folder.qvo") && !QDir(dir->path()).mkdir(name))
        qWarning("cannot make %s", qPrintable(name));
    return dir->filePath(name);
}

void tst_file_viewers::fileViewForm()
{
    qvtest::connect_watch watch;
    Dialog_fileView view;
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(view.windowTitle(), QStringLiteral("File View"));
    QCOMPARE(view.size(), QSize(640, 480));
    QVERIFY(view.isSizeGripEnabled());
    QCOMPARE(labelText(view), QStringLiteral("name"));
    // With automatic detection a path holding tags could be drawn as rich text, hiding part of the
    // name.
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("label_filename"))->textFormat(), Qt::PlainText);
    QVERIFY(view.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widgetResizable());
    auto *pane = view.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
    QVERIFY(pane->isReadOnly());
    // A read-only pane can still let the user select and copy, by keyboard as well as by mouse.
    QVERIFY(pane->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QVERIFY(pane->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QCOMPARE(button(view, "pushButton_print")->text(), QStringLiteral("Print"));
    QCOMPARE(button(view, "pushButton_print")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(button(view, "pushButton_close")->text(), QStringLiteral("Close"));
    QCOMPARE(button(view, "pushButton_close")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

void tst_file_viewers::viewFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("lines");
    // The last column counts text blocks, not line ends: the final LF opens an empty block, so two
    // lines give 3.
    QTest::newRow("LF lines") << "warning.qvo" << QByteArray("one\ntwo\n") << "one\ntwo\n" << 3;
    QTest::newRow("CR LF lines") << "echoinput.qvo" << QByteArray("one\r\ntwo\r\n") << "one\ntwo\n" << 3;
    // The length is passed because the constructor would otherwise stop at the NUL: x, NUL, y, LF,
    // z, LF make 6. Everything after the NUL is dropped, the later line too, which leaves "x" in a
    // single block.
    QTest::newRow("NUL cuts the rest") << "warning.qvo" << QByteArray("x\0y\nz\n", 6) << "x" << 1;
    QTest::newRow("UTF-8") << "warning.qvo" << QByteArray("B\xc3\xa9la\n") << QString::fromUtf8("B\xc3\xa9la\n") << 2;
    // A path that looks like markup is shown as it is.
    QTest::newRow("markup in the path") << "<b>bold</b>.qvo" << QByteArray("text") << "text" << 1;
}

void tst_file_viewers::viewFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(int, lines);
    Dialog_fileView view;
    // A file is loaded beforehand so that the second call has to replace text and label, not
    // merely fill an empty form.
    view.viewFile(write(QStringLiteral("first.qvo"), "first file\n"));
    const QString path = write(name, bytes);
    view.viewFile(path);
    QCOMPARE(labelText(view), path);
    QCOMPARE(paneText(view), shown);
    QCOMPARE(view.findChild<QPlainTextEdit *>()->blockCount(), lines);
}

void tst_file_viewers::viewFileSaysWhenUnopened_data()
{
    unopenedFiles();
}

// Said so, never the earlier file's text under the new name.
void tst_file_viewers::viewFileSaysWhenUnopened()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    Dialog_fileView view;
    view.viewFile(write(QStringLiteral("warning.qvo"), "old text\n"));
    const QString path = unopenedPath(name);
    view.viewFile(path);
    QCOMPARE(labelText(view), path);
    QCOMPARE(paneText(view), shown.arg(path));
}

void tst_file_viewers::fileViewPrints()
{
    Dialog_fileView view;
    view.viewFile(write(QStringLiteral("warning.qvo"), "a warning to print\n"));
    const QString pdf = dir->filePath(QStringLiteral("printed.pdf"));
    // Stands in for the print dialog while it is in scope. With no answer prepared, the first
    // click counts as a cancelled dialog but is still recorded.
    dialog_script script;
    // Cancelled: nothing printed.
    button(view, "pushButton_print")->click();
    QCOMPARE(script.requests("print").size(), 1);
    QVERIFY(!QFileInfo::exists(pdf));

    script.printTo(pdf);
    button(view, "pushButton_print")->click();
    // Requests add up over the life of the script: the cancelled one and this one make 2.
    QCOMPARE(script.requests("print").size(), 2);
    QVERIFY(qvtest::readAll(pdf).startsWith("%PDF"));
}

void tst_file_viewers::closeHidesForReuse()
{
    QWidget owner;
    // The owner deletes the dialog at the end of the test. The QPointer follows the object and
    // turns null if it is destroyed.
    QPointer<Dialog_fileView> view = new Dialog_fileView(&owner);
    view->show();
    QVERIFY(view->isVisible());
    button(*view, "pushButton_close")->click();
    QVERIFY(!view->isVisible());
    QVERIFY(view);
    // The hidden dialog takes a new file and is shown again, as a window that keeps one viewer
    // would do.
    view->viewFile(write(QStringLiteral("echoinput.qvo"), "again\n"));
    view->show();
    QCOMPARE(paneText(*view), QStringLiteral("again\n"));
}

void tst_file_viewers::textViewForm()
{
    qvtest::connect_watch watch;
    Dialog_view view;
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(view.objectName(), QStringLiteral("Dialog_view"));
    QCOMPARE(view.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(view.size(), QSize(640, 480));
    QVERIFY(view.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->isReadOnly());
    QCOMPARE(button(view, "pushButton_print")->text(), QStringLiteral("Print"));
    QCOMPARE(button(view, "pushButton_done")->text(), QStringLiteral("Done"));
    // Not null means that the print document exists from the start, before a file is loaded.
    QVERIFY(printDocument(view));
    QCOMPARE(paneText(view), QString());

    view.show();
    button(view, "pushButton_done")->click();
    // Done accepts the dialog. A new QDialog has the result 0, which is Rejected, so the value
    // must come from the click.
    QCOMPARE(view.result(), int(QDialog::Accepted));
}

void tst_file_viewers::textViewLoadsFile()
{
    // A line longer than a 255-byte piece, with a two-byte character across
    // the boundary, and a NUL that cuts the rest of its own line.
    const QByteArray longLine = QByteArray(254, 'a') + "\xc3\xa9" + "end\n";
    // The two-byte character takes bytes 255 and 256 of the long line, so a 255-byte piece ends in
    // its middle. The 6 counts a, b, NUL, c, d and LF; without it the array would end at "ab".
    const QString path = write(QStringLiteral("report.qvo"),
                               longLine + QByteArray("ab\0cd\n", 6) + "last\r\n");
    Dialog_view view(path);
    // The NUL takes its line's LF with it, so "last" follows "ab" directly and the two read
    // "ablast". "end" is a literal of its own because its e would otherwise be read as another hex
    // digit of \xa9.
    const QString expected = QString(254, 'a') + QString::fromUtf8("\xc3\xa9") + "end\nablast\n";
    QCOMPARE(paneText(view), expected);
    QTextDocument *document = printDocument(view);
    QVERIFY(document);
    // The print document gets the same text as the pane, though the two are separate objects.
    QCOMPARE(document->toPlainText(), expected);
    QCOMPARE(document->defaultFont().family(), QStringLiteral("Courier New"));
    QCOMPARE(document->defaultFont().pointSize(), 11);
}

void tst_file_viewers::textViewUnopened_data()
{
    unopenedFiles();
}

void tst_file_viewers::textViewUnopened()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    Dialog_view view;
    // Gives the print document some content, so that the last check can tell whether a failed load
    // leaves it alone.
    view.setFileName(write(QStringLiteral("first.qvo"), "first\n"));
    const QString path = unopenedPath(name);
    view.setFileName(path);
    QCOMPARE(paneText(view), shown.arg(path));
    // What prints stays the file read before.
    QCOMPARE(printDocument(view)->toPlainText(), QStringLiteral("first\n"));
}

void tst_file_viewers::textViewPrintsLastFile()
{
    Dialog_view view(write(QStringLiteral("report.qvo"), "the file's text\n"));
    // setText() changes the pane only. The print document still holds the text of the file, and
    // the two differ from here on.
    view.setText(QStringLiteral("shown instead"));
    QCOMPARE(paneText(view), QStringLiteral("shown instead"));
    QCOMPARE(printDocument(view)->toPlainText(), QStringLiteral("the file's text\n"));

    const QString pdf = dir->filePath(QStringLiteral("printed.pdf"));
    dialog_script script;
    script.printTo(pdf);
    button(view, "pushButton_print")->click();
    QCOMPARE(script.requests("print").size(), 1);
    QCOMPARE(script.requests("print").at(0).caption, QStringLiteral("Print Document"));
    QVERIFY(qvtest::readAll(pdf).startsWith("%PDF"));
}

// Supplies main() with a QApplication, which widgets need. The .moc include that follows is
// required because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_file_viewers)
#include "tst_file_viewers.moc"
