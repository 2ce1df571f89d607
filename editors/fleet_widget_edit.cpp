// The Fleets page: editing the basic data of the shown fleet, and creating,
// duplicating and deleting fleets.

#include "fleet_widget.h"
#include "ui_fleet_widget.h"

#include "line_forms.h"

#include "message_presenter.h"
#include "model_numbers.h"
#include "qv_model.h"
#include "user_dialogs.h"

#include <QSignalBlocker>

// The page's slots store only what the user did: never while the page
// fills its controls, never without a fleet.
bool fleet_widget::editing() const
{
    return !filling && current_fleet != nullptr;
}

// A typed number is read in the C locale; a text that is no number, or no
// finite 32-bit real, is refused.
bool fleet_widget::typedReal(const QLineEdit *edit, QString *text)
{
    *text = edit->text().trimmed();
    return readsAsFloat(*text);
}

// A refused text leaves the stored value alone; the box then shows what is
// stored. Leaving the box unedited stores nothing: the text shown is
// rounded to 6 digits.
void fleet_widget::storeTypedReal(QLineEdit *edit, void (Fleet::*set)(QString),
                                  QString (Fleet::*get)() const)
{
    if (!editing() || !edit->isModified())
        return;
    QString text;
    if (typedReal(edit, &text))
        (current_fleet->*set)(text);
    edit->setText((current_fleet->*get)());
}

Fleet::FleetType fleet_widget::typeOfIndex(int index)
{
    switch (index) {
    case 0:
        return Fleet::Fishing;
    case 1:
        return Fleet::Bycatch;
    case 2:
        return Fleet::Survey;
    default:
        return Fleet::Ignored;
    }
}

int fleet_widget::indexOfType(int type)
{
    switch (type) {
    case Fleet::Fishing:
        return 0;
    case Fleet::Bycatch:
        return 1;
    case Fleet::Survey:
        return 2;
    default:
        return 3;
    }
}

// A name is one token of the data file: blanks and tabs become "_", and so
// does a leading "#", which would start a comment there.
void fleet_widget::edit_name()
{
    if (!editing())
        return;
    const int index = ui->comboBox_fleet_name->currentIndex();
    bool ok = false;
    const QString typed = user_dialogs::current()->text(this, tr("Edit Fleet Name"),
                                                        tr("Fleet name:"),
                                                        ui->comboBox_fleet_name->currentText(),
                                                        &ok);
    const QString name = file_token(typed.trimmed(), QString());
    if (!ok || name.isEmpty())
        return;
    current_fleet->setName(name);
    {
        QSignalBlocker block(ui->comboBox_fleet_name);
        ui->comboBox_fleet_name->removeItem(index);
        ui->comboBox_fleet_name->insertItem(index, name);
        ui->comboBox_fleet_name->setCurrentIndex(index);
    }
    ui->label_name->setText(name);
}

void fleet_widget::setActive(bool flag)
{
    showNumber(flag);
    if (!editing() || flag == current_fleet->isActive())
        return;
    current_fleet->setActive(flag);
    model->assignFleetNumbers();
    refresh();
}

void fleet_widget::set_fleet_type(int type)
{
    if (!editing())
        return;
    current_fleet->setType(typeOfIndex(type));
    model->assignFleetNumbers();
    refresh();
}

void fleet_widget::set_type_fleet(Fleet::FleetType ft)
{
    ui->comboBox_type->setCurrentIndex(indexOfType(ft));
}

void fleet_widget::new_fleet(QString name)
{
    if (model == nullptr)
        return;
    model->newFleet(name);
    num_fleets++;
    fillFleetNames();
    set_current_fleet(model->get_num_fleets() - 1);
}

void fleet_widget::new_fleet()
{
    new_fleet(QString());
}

void fleet_widget::create_new_fleet()
{
    new_fleet(QStringLiteral("NewFleet"));
    refresh();
}

void fleet_widget::duplicate_fleet(int index)
{
    if (model == nullptr || index < 0 || index >= model->get_num_fleets())
        return;
    ui->comboBox_fleet_name->setCurrentIndex(index);
    Fleet *source = model->getFleet(index);
    const QString name = QStringLiteral("Copy_of_") + source->getName();
    model->duplicateFleet(source)->setName(name);
    num_fleets++;
    fillFleetNames();
    set_current_fleet(model->get_num_fleets() - 1);
}

void fleet_widget::duplicate_current_fleet()
{
    duplicate_fleet(ui->comboBox_fleet_name->currentIndex());
    refresh();
}

// The only fleet stays, at its defaults. Any other fleet goes; settings of
// other fleets that named it as their source are cleared by the model, and
// the user is told which.
void fleet_widget::delete_fleet(int index)
{
    if (model == nullptr)
        return;
    if (model->get_num_fleets() == 1) {
        Fleet *only = model->getFleet(0);
        only->reset();
        only->setName(QStringLiteral("newFleet"));
        model->shapeFleet(only);
        return;
    }
    if (index < 0 || index >= num_fleets || index >= model->get_num_fleets())
        return;
    disconnectFleet();
    current_fleet = nullptr;
    const QString name = model->getFleet(index)->getName();
    const QStringList cleared = model->deleteFleet(index);
    num_fleets--;
    if (!cleared.isEmpty())
        show_message(this, QMessageBox::Warning, tr("Delete Fleet"),
                     tr("Fleet %1 is deleted. These settings named it as their source fleet; "
                        "they now name none (0) until you choose another:\n%2")
                         .arg(name, cleared.join(QLatin1Char('\n'))));
}

void fleet_widget::delete_current_fleet()
{
    delete_fleet(ui->comboBox_fleet_name->currentIndex());
    refresh();
}
