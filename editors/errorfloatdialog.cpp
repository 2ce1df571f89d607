/*
 * Edits a row of spin boxes as single-precision values and can hold back the accepted and rejected
 * signals while the row misses a target sum. setValues and getValues carry the row as text, and
 * setNumValues makes the boxes that the other value methods work on. getSum adds up the boxes and
 * leaves the displayed sum, which setSum fills, alone.
 */
#include "errorfloatdialog.h"

#include "typed_spin_box.h"
#include "ui_errorfloatdialog.h"

#include <algorithm>
#include <cmath>

namespace {

// The sum of a row is formed in single precision, so values that add up
// exactly in decimals (0.96 + 0.03 + 0.01) may miss the target by a few
// units in the last place; a difference that small is no difference.
bool sameSum(float a, float b)
{
    // The tolerance is fixed up to 1 and grows above it: 0.00001 for a target of 1, 0.001 for a
    // target of 100.
    const float scale = std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= 1e-5f * scale;
}

} // namespace

ErrorFloatDialog::ErrorFloatDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_ErrorFloatDialog)
{
    // The form connects the button box to accept() and reject().
    ui->setupUi(this);
    setSum(0);
}

ErrorFloatDialog::ErrorFloatDialog(QWidget *parent, QString title, QString label, int count,
                                   bool showSum)
    : ErrorFloatDialog(parent)
{
    setTitle(title);
    setLabel(label);
    setNumValues(count);
    setSumVisible(showSum);
    setSum(0);
}

ErrorFloatDialog::~ErrorFloatDialog()
{
    // The boxes are children of the dialog; one deleted here leaves its parent's list, so it is
    // not deleted twice.
    while (!valueBoxes.isEmpty())
        delete valueBoxes.takeLast();
    delete ui;
}

void ErrorFloatDialog::setTitle(QString title)
{
    setWindowTitle(title);
}

void ErrorFloatDialog::setLabel(QString label)
{
    ui->label_label->setText(label);
}

void ErrorFloatDialog::setValuesLabel(QString label)
{
    ui->label_values->setText(label);
}

void ErrorFloatDialog::setSumLabel(QString label)
{
    ui->label_sum->setText(label);
}

void ErrorFloatDialog::setSumVisible(bool visible)
{
    ui->label_sum->setVisible(visible);
    ui->doubleSpinBox_sum->setVisible(visible);
}

void ErrorFloatDialog::setSum(float sum)
{
    ui->doubleSpinBox_sum->setValue(sum);
}

void ErrorFloatDialog::setSumCheck(bool on)
{
    sumCheck = on;
}

void ErrorFloatDialog::setTargetSum(float sum)
{
    targetSum = sum;
}

void ErrorFloatDialog::setNumValues(int n)
{
    while (valueBoxes.count() < n) {
        auto *box = new real_spin_box(this);
        // valueChanged waits until the typing is finished instead of coming with each key.
        box->setKeyboardTracking(false);
        valueBoxes.append(box);
        ui->horizontalLayout_values->addWidget(box);
    }
    // A negative n counts as 0; without that the loop would go on taking from an empty list.
    while (valueBoxes.count() > qMax(n, 0))
        delete valueBoxes.takeLast();
}

void ErrorFloatDialog::setValue(int i, QString text)
{
    bool ok = false;
    // toFloat reads the C locale, so "0.5" gives 0.5 but "0,5" gives 0.
    const float value = text.toFloat(&ok);
    setValue(i, ok ? value : 0.0f);
}

void ErrorFloatDialog::setValue(int i, float value)
{
    if (i >= 0 && i < valueBoxes.count())
        valueBoxes.at(i)->setValue(value);
}

float ErrorFloatDialog::getValue(int i) const
{
    if (i < 0 || i >= valueBoxes.count())
        return 0.0f;
    return float(valueBoxes.at(i)->value());
}

float ErrorFloatDialog::getSum() const
{
    float sum = 0.0f;
    for (const QDoubleSpinBox *box : valueBoxes)
        sum = float(sum + float(box->value()));
    return sum;
}

QString ErrorFloatDialog::getValues() const
{
    QString text;
    for (const QDoubleSpinBox *box : valueBoxes) {
        text.append(QLatin1Char(' '));
        // Six significant digits: 0.12345678 is written as 0.123457, so a trip through text can
        // round a value.
        text.append(QString::number(box->value(), 'g', 6));
    }
    return text;
}

void ErrorFloatDialog::setValues(QString text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The row is sized first, because setValue ignores an index without a box.
    setNumValues(parts.count());
    for (int i = 0; i < parts.count(); ++i)
        setValue(i, parts.at(i));
}

bool ErrorFloatDialog::checkSum() const
{
    // An empty row passes whatever the target. With target 1, boxes of 0.5 and 0.25 miss by 0.25
    // and fail.
    return valueBoxes.isEmpty() || sameSum(targetSum, getSum());
}

void ErrorFloatDialog::acceptedClicked()
{
    if (sumCheck && !checkSum())
        return;
    emit accepted();
}

void ErrorFloatDialog::rejectedClicked()
{
    if (sumCheck && !checkSum())
        return;
    emit rejected();
}
