/*
 * Edits the first row of a qvObservation it does not own: nine leading values in spin boxes, the
 * remaining ones in a single line edit. fill() copies the row into the controls under a page_fill
 * guard; the two editing slots build a complete row, store it as row 0 and emit dataChanged.
 */
#include "observation_widget.h"

#include "model_numbers.h"
#include "page_fill.h"
#include "qvobservation.h"
#include "ui_observation_widget.h"

#include <algorithm>

namespace {

// The boxes in the order of the line's leading values.
QList<QSpinBox *> leadingBoxes(const Ui_observation_widget *ui)
{
    // A box's place here is its column in the row: year is 0, sample size is 8, and the data
    // values start at column 9.
    return {ui->spinBox_year,      ui->spinBox_season,  ui->spinBox_fleet,
            ui->spinBox_gender,    ui->spinBox_partition, ui->spinBox_ageerr,
            ui->spinBox_lbin_lo,   ui->spinBox_lbin_hi, ui->spinBox_num_sample};
}

} // namespace

observation_widget::observation_widget(QWidget *parent)
    : QWidget(parent), ui(new Ui_observation_widget)
{
    ui->setupUi(this);
    for (QSpinBox *box : leadingBoxes(ui))
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &observation_widget::leadingValueEdited);
    connect(ui->lineEdit_data_vector, &QLineEdit::editingFinished, this,
            &observation_widget::dataValuesEdited);
}

observation_widget::~observation_widget()
{
    delete ui;
}

void observation_widget::setText(QString)
{
}

QString observation_widget::text()
{
    return QStringLiteral(" %1").arg(ui->spinBox_year->value());
}

void observation_widget::set_observation(qvObservation *obs)
{
    // Null is allowed: the boxes then show their minimums and the data field is empty.
    observation = obs;
    fill();
}

qvObservation *observation_widget::get_observation()
{
    return observation;
}

void observation_widget::fill()
{
    page_fill guard(filling, this);
    const QStringList row = observation && observation->getNumObs() > 0
                                ? observation->getObservation(0) : QStringList();
    const QList<QSpinBox *> boxes = leadingBoxes(ui);
    for (int i = 0; i < boxes.count(); ++i) {
        bool ok = false;
        // A missing or non-integer value fails toInt and shows the box's minimum; the row itself
        // is not changed by that.
        const int value = row.value(i).toInt(&ok);
        boxes.at(i)->setValue(ok ? value : boxes.at(i)->minimum());
    }
    QStringList data = row.mid(boxes.count());
    data.removeAll(QString());
    ui->lineEdit_data_vector->setText(data.join(QLatin1Char(' ')));
}

QStringList observation_widget::rowWithLeading() const
{
    // Callers must have checked that observation is set. A row of three values gets six more here,
    // read from the boxes; values already present stay as stored, even where a box shows them
    // clamped to its range.
    QStringList row = observation->getNumObs() > 0 ? observation->getObservation(0) : QStringList();
    const QList<QSpinBox *> boxes = leadingBoxes(ui);
    for (int i = 0; i < boxes.count(); ++i) {
        if (i >= row.count())
            row.append(QString());
        if (row.at(i).isEmpty())
            row[i] = QString::number(boxes.at(i)->value());
    }
    return row;
}

void observation_widget::leadingValueEdited()
{
    if (filling || !observation)
        return;
    // The boxes share this slot, so the sender tells the column; a direct call has no sender and
    // ends at the check below.
    auto *box = qobject_cast<QSpinBox *>(sender());
    const int column = leadingBoxes(ui).indexOf(box);
    if (column < 0)
        return;
    QStringList row = rowWithLeading();
    row[column] = QString::number(box->value());
    observation->setObservation(0, row);
    emit dataChanged();
}

// Typed values are taken when the edit is finished, and only when every one
// of them is a number; the field then shows the stored values.
void observation_widget::dataValuesEdited()
{
    QLineEdit *edit = ui->lineEdit_data_vector;
    if (filling || !observation || !edit->isModified())
        return;
    // editingFinished can come twice, on Return and on losing focus; clearing the flag makes the
    // second one return early.
    edit->setModified(false);
    const QStringList values = edit->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An empty field passes this test as well, so clearing it removes all data values.
    if (std::all_of(values.cbegin(), values.cend(),
                    [](const QString &value) { return readsAsFloat(value); })) {
        QStringList row = rowWithLeading().mid(0, leadingBoxes(ui).count());
        row.append(values);
        observation->setObservation(0, row);
        emit dataChanged();
    }
    fill();
}
