/*
 * Shows observation lines in a list and edits one at a time: the line is parsed into a temporary
 * qvObservation, an observation_widget in a modal box edits that, and the list takes the new text
 * only if the box was accepted and a value changed. While the box is open, editingRow both bars a
 * second edit and names the row for itemChanged, and changed records that the widget reported an
 * edit.
 */
#include "observation_dialog.h"

#include "observation_widget.h"
#include "qvobservation.h"
#include "ui_observation_dialog.h"
#include "user_dialogs.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include <memory>

namespace {

// The box the observation widget is edited in, with OK and Cancel.
QDialog *editBox(QWidget *parent, observation_widget **widget)
{
    auto *box = new QDialog(parent);
    box->setObjectName(QStringLiteral("observation_edit"));
    box->setWindowTitle(observation_dialog::tr("Edit Observation"));
    auto *layout = new QVBoxLayout(box);
    *widget = new observation_widget(box);
    layout->addWidget(*widget);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, box, &QDialog::reject);
    layout->addWidget(buttons);
    return box;
}

} // namespace

observation_dialog::observation_dialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_observation_dialog)
{
    // The form connects the button box to accept() and reject().
    ui->setupUi(this);
    connect(ui->listWidget, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { editItem(ui->listWidget->row(item)); });
}

observation_dialog::~observation_dialog()
{
    delete ui;
}

void observation_dialog::setLines(const QStringList &lines)
{
    ui->listWidget->clear();
    ui->listWidget->addItems(lines);
}

QStringList observation_dialog::lines() const
{
    QStringList all;
    for (int row = 0; row < ui->listWidget->count(); ++row)
        all << itemText(row);
    return all;
}

QString observation_dialog::itemText(int row) const
{
    // A row outside the list has no item and gives an empty string.
    const QListWidgetItem *item = ui->listWidget->item(row);
    return item ? item->text() : QString();
}

void observation_dialog::dataChanged()
{
    // Runs at each edit inside the open box, so itemChanged goes out while the list still holds
    // the old text, and even if the box is cancelled later.
    changed = true;
    emit itemChanged(editingRow);
}

QString observation_dialog::editItem(int row)
{
    QString line = itemText(row);
    if (editingRow >= 0 || !ui->listWidget->item(row))
        return line;

    editingRow = row;
    // Declared before the box, so it is destroyed after the widget that keeps a pointer to it.
    qvObservation observation;
    observation.addObservationText(line);
    observation_widget *widget = nullptr;
    std::unique_ptr<QDialog> box(editBox(this, &widget));
    widget->set_observation(&observation);
    connect(widget, &observation_widget::dataChanged, this, &observation_dialog::dataChanged);

    const bool accepted = user_dialogs::current()->exec(box.get()) == QDialog::Accepted;
    // Looked up again because the box ran its own event loop, during which setLines may have
    // replaced the items.
    QListWidgetItem *item = ui->listWidget->item(row);
    if (accepted && changed && item) {
        // One line: without the line end that ends each row of the text,
        // which the next edit would take as part of the last value.
        line = observation.getText();
        while (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        item->setData(Qt::DisplayRole, line);
    }
    changed = false;
    editingRow = -1;
    return line;
}
