// The notice for a model older than the supported layout: its texts and
// buttons, none of which does anything.

#include "fileconversiondialog.h"
#include "page_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

// Builds the dialog twice, once to compare its title, size, texts and button captions with fixed
// strings, and once to show it and click its buttons. The widgets are found by object name, so
// renaming one in the form breaks the lookup here. The second test ends with Escape, which shows
// that the dialog can still be dismissed by the keyboard although its buttons leave it open.
class tst_file_conversion_dialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void buttonsDoNothing();
};

void tst_file_conversion_dialog::form()
{
    // Set up before the dialog, so that warnings raised while its constructor makes the
    // connections are collected.
    qvtest::connect_watch watch;
    FileConversionDialog dialog;
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.size(), QSize(510, 221));
    QTextEdit *text = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QVERIFY(!text->isReadOnly());
    QCOMPARE(text->toPlainText(),
             QStringLiteral("This program is attempting to read files that are in an earlier data "
                            "format than it supports.\nYou may attempt to convert the files using "
                            "qv_trans, cancel the current selection and choose a different model, "
                            "or exit the program."));
    // Object name to caption: the numbering does not follow the captions, as the plain
    // "pushButton" is Exit.
    const QMap<QString, QString> texts{{"pushButton_2", "Convert"},
                                       {"pushButton_3", "Cancel"},
                                       {"pushButton", "Exit"}};
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QCOMPARE(dialog.findChild<QPushButton *>(it.key())->text(), it.value());
    const QMap<QString, QString> labels{{"label", "Convert the data files using qv_trans.exe"},
                                        {"label_2", "Choose a different Quorvel model."},
                                        {"label_3", "Exit this program."}};
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        QCOMPARE(dialog.findChild<QLabel *>(it.key())->text(), it.value());
}

void tst_file_conversion_dialog::buttonsDoNothing()
{
    FileConversionDialog dialog;
    dialog.show();
    // A button that closed or hid the dialog would make the visibility check after the loop fail.
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // QDialog answers Escape with reject(), which hides it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_file_conversion_dialog)
#include "tst_file_conversion_dialog.moc"
