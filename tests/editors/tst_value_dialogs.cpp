// The value-list dialog and the row-of-values dialog with its sum check.

#include "dialog_float_list.h"
#include "errorfloatdialog.h"
#include "page_test_support.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Reads the row back through the public getters, so one comparison with an expected list checks
// the number of values, their order and their contents together.
QList<float> valuesOf(const ErrorFloatDialog &dialog)
{
    QList<float> values;
    for (int i = 0; i < dialog.getNumValues(); ++i)
        values << dialog.getValue(i);
    return values;
}

} // namespace

class tst_value_dialogs : public QObject
{
    Q_OBJECT

private slots:
    void builtWithoutConnectionWarnings();
    void floatListForm();
    void floatListSaveAccepts();
    void errorDialogForm();
    void setValues_data();
    void setValues();
    void shrinkingKeepsTheFirstValues();
    void indexOutsideTheRow();
    void checkSum_data();
    void checkSum();
    void sumCheckHoldsTheButtons();
};

void tst_value_dialogs::builtWithoutConnectionWarnings()
{
    // The watch has to exist before the first dialog: signals are connected while the constructors
    // run, and a warning given before the watch was there would be missed.
    qvtest::connect_watch watch;
    Dialog_float_list list;
    ErrorFloatDialog plain;
    ErrorFloatDialog full(nullptr, QStringLiteral("Errors"), QStringLiteral("CV"), 3, true);
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
}

void tst_value_dialogs::floatListForm()
{
    Dialog_float_list dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("Dialog_float_list"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.size(), QSize(574, 169));
    QVERIFY(!dialog.isModal());
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
    QCOMPARE(label->text(), QStringLiteral("Float List"));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
    QCOMPARE(list->flow(), QListView::LeftToRight);
    QVERIFY(list->isSortingEnabled());
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Save | QDialogButtonBox::Discard);
}

// Save accepts; Discard has no role that closes the dialog.
void tst_value_dialogs::floatListSaveAccepts()
{
    Dialog_float_list dialog;
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // The dialog has to be shown first, because both checks below read its visibility. Discard is
    // clicked before Save for the same reason: once Save has closed the dialog, a click on Discard
    // could prove nothing.
    dialog.show();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Discard), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_value_dialogs::errorDialogForm()
{
    ErrorFloatDialog plain;
    QCOMPARE(plain.objectName(), QStringLiteral("ErrorFloatDialog"));
    QCOMPARE(plain.size(), QSize(671, 116));
    QVERIFY(plain.isModal());
    QVERIFY(plain.isSizeGripEnabled());
    QCOMPARE(plain.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(plain.findChild<QLabel *>(QStringLiteral("label_label"))->text(), QStringLiteral("Label"));
    QCOMPARE(plain.findChild<QLabel *>(QStringLiteral("label_values"))->text(), QStringLiteral("Values "));
    QCOMPARE(plain.findChild<QLabel *>(QStringLiteral("label_sum"))->text(), QStringLiteral("Sum  "));
    auto *sum = plain.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_sum"));
    QVERIFY(sum->isReadOnly());
    QCOMPARE(sum->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QCOMPARE(sum->value(), 0.0);
    QCOMPARE(plain.getNumValues(), 0);

    ErrorFloatDialog full(nullptr, QStringLiteral("Errors"), QStringLiteral("Input CV"), 3, false);
    QCOMPARE(full.windowTitle(), QStringLiteral("Errors"));
    QCOMPARE(full.findChild<QLabel *>(QStringLiteral("label_label"))->text(), QStringLiteral("Input CV"));
    QCOMPARE(full.getNumValues(), 3);
    // The dialog is not shown in this test, so isVisible() would be false for its children
    // whatever setSumVisible did. isHidden() answers only whether the widget itself was hidden.
    QVERIFY(full.findChild<QLabel *>(QStringLiteral("label_sum"))->isHidden());
    QVERIFY(full.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_sum"))->isHidden());
    full.setSumVisible(true);
    QVERIFY(!full.findChild<QLabel *>(QStringLiteral("label_sum"))->isHidden());
    full.setSum(2.5f);
    QCOMPARE(full.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_sum"))->value(), 2.5);
    full.setValuesLabel(QStringLiteral("CV "));
    full.setSumLabel(QStringLiteral("Total "));
    QCOMPARE(full.findChild<QLabel *>(QStringLiteral("label_values"))->text(), QStringLiteral("CV "));
    QCOMPARE(full.findChild<QLabel *>(QStringLiteral("label_sum"))->text(), QStringLiteral("Total "));
}

void tst_value_dialogs::setValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QString>("written");
    // The written form puts one blank before each value, so it starts with a blank, and the double
    // blank of the input is gone: "1 2  3" comes back as " 1 2 3".
    QTest::newRow("uneven blanks") << "1 2  3" << QList<float>{1, 2, 3} << " 1 2 3";
    QTest::newRow("empty") << "" << QList<float>{} << "";
    // A word that is no number becomes 0 but still takes its place, so 0.5 stays at index 1
    // instead of moving to index 0.
    QTest::newRow("no number") << "x 0.5" << QList<float>{0, 0.5f} << " 0 0.5";
    QTest::newRow("quarters") << "0.25 0.75" << QList<float>{0.25f, 0.75f} << " 0.25 0.75";
    // The comma neither separates values nor works as a decimal sign: "1,5" is one word that does
    // not parse, which gives one value of 0.
    QTest::newRow("point, not comma") << "1,5" << QList<float>{0} << " 0";
}

void tst_value_dialogs::setValues()
{
    QFETCH(QString, text);
    QFETCH(QList<float>, values);
    QFETCH(QString, written);
    // The dialog starts with four values, more than the texts of the data rows hold, so each row
    // also checks that setValues cuts the row to the length of its text.
    ErrorFloatDialog dialog(nullptr, QStringLiteral("t"), QStringLiteral("l"), 4, true);
    dialog.setValues(text);
    QCOMPARE(valuesOf(dialog), values);
    QCOMPARE(dialog.getValues(), written);
    // The boxes are the dialog's children, in the values row.
    QCOMPARE(dialog.findChildren<QDoubleSpinBox *>().count(), values.count() + 1);
}

void tst_value_dialogs::shrinkingKeepsTheFirstValues()
{
    ErrorFloatDialog dialog;
    dialog.setValues(QStringLiteral("1 2 3 4 5"));
    dialog.setNumValues(2);
    QCOMPARE(valuesOf(dialog), (QList<float>{1, 2}));
    // Growing again adds a 0 and does not bring back the 3 that was dropped, so the sum is 1 + 2 +
    // 0 = 3.
    dialog.setNumValues(3);
    QCOMPARE(valuesOf(dialog), (QList<float>{1, 2, 0}));
    QCOMPARE(dialog.getSum(), 3.0f);
}

void tst_value_dialogs::indexOutsideTheRow()
{
    ErrorFloatDialog dialog;
    dialog.setValues(QStringLiteral("1 2"));
    // Two values have the indexes 0 and 1, so 2 is the first index past the end. The two calls
    // also cover both forms of setValue, with a number and with a text.
    dialog.setValue(2, 5.0f);
    dialog.setValue(-1, QStringLiteral("5"));
    // Reading outside the row answers 0, and the writes above neither changed a value nor made the
    // row longer.
    QCOMPARE(dialog.getValue(2), 0.0f);
    QCOMPARE(dialog.getValue(-1), 0.0f);
    QCOMPARE(valuesOf(dialog), (QList<float>{1, 2}));
}

void tst_value_dialogs::checkSum_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<float>("target");
    QTest::addColumn<bool>("adds");
    QTest::newRow("short") << "0.5 0.25" << 1.0f << false;
    QTest::newRow("exact") << "0.5 0.5" << 1.0f << true;
    // An empty row passes although its sum of 0 is not the target of 1: without values there is
    // nothing to add up.
    QTest::newRow("empty row") << "" << 1.0f << true;
    // 0.96 + 0.03 + 0.01 misses 1 in single precision by one unit in the
    // last place.
    QTest::newRow("decimal sum") << "0.96 0.03 0.01" << 1.0f << true;
    // These add up to 1.01. Together with the row above, this bounds the tolerance: it must let a
    // rounding step of a float through, but not a difference of 0.01.
    QTest::newRow("a hundredth off") << "0.96 0.03 0.02" << 1.0f << false;
    // Each comparison with NaN is false, so a check that only asks whether the difference exceeds
    // the tolerance would let this row pass.
    QTest::newRow("not a number") << "0.5 0.5" << float(qQNaN()) << false;
}

void tst_value_dialogs::checkSum()
{
    QFETCH(QString, values);
    QFETCH(float, target);
    QFETCH(bool, adds);
    ErrorFloatDialog dialog;
    dialog.setTargetSum(target);
    dialog.setValues(values);
    QCOMPARE(dialog.checkSum(), adds);
}

void tst_value_dialogs::sumCheckHoldsTheButtons()
{
    ErrorFloatDialog dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // The values add up to 0.75, yet the first click is accepted, because a new dialog does not
    // check the sum until setSumCheck turns that on.
    dialog.setValues(QStringLiteral("0.5 0.25"));
    dialog.acceptedClicked();
    QCOMPARE(accepted.count(), 1);

    dialog.setSumCheck(true);
    dialog.setTargetSum(1.0f);
    // While 0.75 misses the target of 1, both slots hold back their signal, the rejecting one too,
    // so the counts stay at 1 and 0.
    dialog.acceptedClicked();
    dialog.rejectedClicked();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(rejected.count(), 0);
    // Changing the second value from 0.25 to 0.5 brings the sum to 1, and both slots emit again
    // without the check being turned off.
    dialog.setValue(1, 0.5f);
    dialog.acceptedClicked();
    dialog.rejectedClicked();
    QCOMPARE(accepted.count(), 2);
    QCOMPARE(rejected.count(), 1);
    QVERIFY2(!dialog.isVisible() && dialog.result() == 0, "the slots do not close the dialog");
}

QTEST_MAIN(tst_value_dialogs)
#include "tst_value_dialogs.moc"
