// The Fleets page: the slots of the observation and composition tabs, and
// the slots with which the window opens one of their tables.

#include "fleet_widget.h"
#include "ui_fleet_widget.h"

#include "qv_model.h"
#include "tablemodel.h"
#include "tableview.h"
#include "view_tables.h"

#include <QSignalBlocker>

#include <algorithm>

// The show slots choose pages by the page itself, wherever the user has
// dragged its tab.

void fleet_widget::showLengthObs()
{
    ui->tabWidget_fleet->setCurrentWidget(ui->tab_comp);
    ui->tabWidget_comp->setCurrentWidget(ui->tab_length);
}

void fleet_widget::showAgeObs()
{
    ui->tabWidget_fleet->setCurrentWidget(ui->tab_comp);
    ui->tabWidget_comp->setCurrentWidget(ui->tab_age);
}

void fleet_widget::showMeanSAAObs()
{
    ui->tabWidget_fleet->setCurrentWidget(ui->tab_obs);
    ui->tabWidget_obs->setCurrentWidget(ui->tab_obs_saa);
}

void fleet_widget::showGenSizeObs(int index)
{
    ui->tabWidget_fleet->setCurrentWidget(ui->tab_comp);
    ui->tabWidget_comp->setCurrentWidget(ui->tab_general);
    ui->spinBox_obs_gen_num->setValue(index);
}

void fleet_widget::showMorphObs()
{
    ui->tabWidget_fleet->setCurrentWidget(ui->tab_comp);
    ui->tabWidget_comp->setCurrentWidget(ui->tab_morph);
}

void fleet_widget::showRecapObs()
{
    ui->tabWidget_fleet->setCurrentWidget(ui->tab_obs);
    ui->tabWidget_obs->setCurrentWidget(ui->tab_obs_recap);
}

void fleet_widget::changeLengthMinTailComp()
{
    storeTypedReal(ui->lineEdit_length_comp_tails, &Fleet::setLengthMinTailComp,
                   &Fleet::getLengthMinTailComp);
}

void fleet_widget::changeLengthAddToData()
{
    storeTypedReal(ui->lineEdit_length_constant, &Fleet::setLengthAddToData,
                   &Fleet::getLengthAddToData);
}

void fleet_widget::changeAgeMinTailComp()
{
    storeTypedReal(ui->lineEdit_age_comp_tails, &Fleet::setAgeMinTailComp,
                   &Fleet::getAgeMinTailComp);
}

void fleet_widget::changeAgeAddToData()
{
    storeTypedReal(ui->lineEdit_age_constant, &Fleet::setAgeAddToData,
                   &Fleet::getAgeAddToData);
}

// The data file holds one minimum composition for the morphs of all fleets.
void fleet_widget::changeMorphMinTailComp()
{
    QLineEdit *edit = ui->lineEdit_obs_morph_compress;
    if (!editing() || !edit->isModified())
        return;
    QString text;
    if (typedReal(edit, &text)) {
        for (int i = 0; i < model->get_num_fleets(); ++i)
            model->getFleet(i)->setMorphMinTailComp(text);
    }
    edit->setText(current_fleet->getMorphMinTailComp());
}

// Generalized size compositions: the method box counts from 1 up to the
// total, the number of the fleet's methods; a number outside is corrected
// in the box, which runs this slot again.
void fleet_widget::changeGenMethodNum(int num)
{
    if (!editing())
        return;
    gen_method_index = num - 1;
    const int total = ui->spinBox_obs_gen_num_total->value();
    if (total <= 0) {
        ui->spinBox_obs_gen_num->setValue(0);
        show_table(gen_view, nullptr);
    } else if (num <= 0) {
        ui->spinBox_obs_gen_num->setValue(1);
    } else if (num > total) {
        ui->spinBox_obs_gen_num->setValue(total);
    } else {
        tablemodel *table = current_fleet->getGenModel(num - 1);
        QSignalBlocker block(ui->spinBox_obs_gen_numObs);
        ui->spinBox_obs_gen_numObs->setValue(table ? table->rowCount() : 0);
        show_table(gen_view, table);
    }
}

void fleet_widget::changeGenNumObs(int num)
{
    if (!editing())
        return;
    if (ui->spinBox_obs_gen_num_total->value() <= 0)
        ui->spinBox_obs_gen_numObs->setValue(0);
    else
        current_fleet->setGenNumObs(gen_method_index, num);
}

void fleet_widget::setGenMethodTotal(int num)
{
    ui->spinBox_obs_gen_num_total->setValue(num);
}

void fleet_widget::changeGenMethodTotal(int num)
{
    if (num > 0)
        setGenMethodNum(0);
    ui->spinBox_obs_gen_numObs->show();
    gen_view->show();
}

void fleet_widget::setGenMethodNum(int num)
{
    const int total = ui->spinBox_obs_gen_num_total->value();
    int index = std::max(num, 0);
    if (index >= total)
        index = total - 1;
    changeGenMethodNum(index + 1);
}

void fleet_widget::setGenNumObs(int num)
{
    ui->spinBox_obs_gen_numObs->setValue(num < 0 ? 0 : num);
}
