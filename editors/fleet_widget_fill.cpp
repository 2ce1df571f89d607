// The Fleets page: copying a fleet into the controls. Everything here runs
// while the page fills (its slots return at once and its controls are
// silent), so it shows the model and never writes into it: a value outside
// a control's range is shown at the nearest value the control allows and
// stays stored as it is until the user edits that control.

#include "fleet_widget.h"
#include "ui_fleet_widget.h"

#include "column_fit.h"

#include "parametermodel.h"
#include "qv_model.h"
#include "selectivity.h"
#include "tablemodel.h"
#include "tableview.h"

namespace {

// A view that shows a table at its own width.
void showFitted(tableview *view, QAbstractItemModel *table)
{
    view->setModel(table);
    fit_columns(view);
}

// A view of parameter lines: its height fits its rows.
void showLines(tableview *view, QAbstractItemModel *table)
{
    showFitted(view, table);
    view->setHeight(table);
}

}

void fleet_widget::fillFleet(Fleet *fleet)
{
    fillBasicData(fleet);
    fillObservations(fleet);
    fillCompositions(fleet);
    fillGeneral(fleet);
    fillCatchability(fleet);
    fillSelectivity(fleet);
    fillLambdas(fleet);
}

void fleet_widget::fillBasicData(Fleet *fleet)
{
    ui->label_name->setText(fleet->getName());
    ui->checkBox_active->setChecked(fleet->isActive());
    showNumber(fleet->isActive());
    ui->spinBox_number->setValue(fleet->getNumber());
    ui->comboBox_type->setCurrentIndex(indexOfType(fleet->getTypeInt()));
    ui->doubleSpinBox_timing->setValue(double(fleet->getSeasTiming()));
    ui->spinBox_area->setValue(fleet->getArea());
    ui->spinBox_units->setValue(fleet->getCatchUnits());
    ui->spinBox_catch_units->setValue(fleet->getCatchUnits());
    ui->checkBox_need_catch_mult->setChecked(fleet->getCatchMultiplier() > 0);
}

void fleet_widget::showNumber(bool shown)
{
    ui->label_number->setVisible(shown);
    ui->spinBox_number->setVisible(shown);
}

void fleet_widget::fillObservations(Fleet *fleet)
{
    catch_view->setModel(fleet->getCatchModel());
    ui->spinBox_abund_units->setValue(fleet->getAbundUnits());
    ui->spinBox_abund_err->setValue(fleet->getAbundErrType());
    abundance_view->setModel(fleet->getAbundanceModel());
    ui->spinBox_discard_units->setValue(fleet->getDiscardUnits());
    ui->spinBox_discard_err->setValue(fleet->getDiscardErrType());
    discard_view->setModel(fleet->getDiscardModel());
    ui->spinBox_mbwt_df->setValue(fleet->getMbwtDF());
    ui->spinBox_num_mbwt->setValue(fleet->getMbwtNumObs());
    showFitted(mbwt_view, fleet->getMbwtModel());
    showFitted(saa_view, fleet->getSaaModel());
    ui->spinBox_obs_saa_numObs->setValue(fleet->getSaaNumObs());
    showFitted(recap_view, fleet->getRecapModel());
    ui->spinBox_obs_rec_numObs->setValue(fleet->getRecapNumEvents());
}

fleet_widget::composition_boxes fleet_widget::lengthBoxes() const
{
    return {length_view, ui->spinBox_obs_len_numObs, ui->lineEdit_length_comp_tails,
            ui->lineEdit_length_constant, ui->spinBox_length_combine,
            ui->spinBox_length_comp_bins, ui->spinBox_length_comp_error,
            ui->spinBox_length_comp_error_parm};
}

fleet_widget::composition_boxes fleet_widget::ageBoxes() const
{
    return {age_view, ui->spinBox_obs_age_numObs, ui->lineEdit_age_comp_tails,
            ui->lineEdit_age_constant, ui->spinBox_age_combine, ui->spinBox_age_comp_bins,
            ui->spinBox_age_comp_error, ui->spinBox_age_comp_error_parm};
}

void fleet_widget::fillCompositions(Fleet *fleet)
{
    fillComposition(lengthBoxes(),
                    {fleet->getLengthModel(), fleet->getLengthMinTailComp(),
                     fleet->getLengthAddToData(), fleet->getLengthCombineGen(),
                     fleet->getLengthCompressBins(), fleet->getLengthCompError(),
                     fleet->getLengthCompErrorParm()});
    fillComposition(ageBoxes(),
                    {fleet->getAgeModel(), fleet->getAgeMinTailComp(), fleet->getAgeAddToData(),
                     fleet->getAgeCombineGen(), fleet->getAgeCompressBins(),
                     fleet->getAgeCompError(), fleet->getAgeCompErrorParm()});
    showFitted(morph_view, fleet->getMorphModel());
    ui->spinBox_obs_morph_numObs->setValue(fleet->getMorphModel()->rowCount());
    ui->lineEdit_obs_morph_compress->setText(fleet->getMorphMinTailComp());
}

void fleet_widget::fillComposition(const composition_boxes &boxes,
                                   const composition_values &values)
{
    showFitted(boxes.view, values.table);
    boxes.numObs->setValue(values.table->rowCount());
    boxes.tails->setText(values.tails);
    boxes.constant->setText(values.constant);
    boxes.combine->setValue(values.combine);
    boxes.bins->setValue(values.bins);
    boxes.error->setValue(values.error);
    boxes.errorParm->setValue(values.errorParm);
}

// The total is the fleet's number of generalized size-composition methods;
// the method shown stays the one chosen, within 1 to the total.
void fleet_widget::fillGeneral(Fleet *fleet)
{
    const int total = fleet->getGenModelTotal();
    ui->spinBox_obs_gen_num_total->setValue(total);
    const int chosen = ui->spinBox_obs_gen_num->value();
    showGenMethod(total > 0 ? std::min(std::max(chosen, 1), total) : 0);
}

// Shows method `method` (from 1) of the current fleet; 0 shows none.
void fleet_widget::showGenMethod(int method)
{
    ui->spinBox_obs_gen_num->setValue(method);
    gen_method_index = method - 1;
    tablemodel *table = method > 0 ? current_fleet->getGenModel(method - 1) : nullptr;
    ui->spinBox_obs_gen_numObs->setValue(table ? table->rowCount() : 0);
    gen_view->setModel(table);
}

void fleet_widget::fillCatchability(Fleet *fleet)
{
    q_setup_view->setModel(fleet->getQSetup());
    q_setup_view->setHeight(fleet->getQSetup());
    showLines(q_param_view, fleet->getQParams());
}

void fleet_widget::fillSelectivity(Fleet *fleet)
{
    const selectivity *size = fleet->getSizeSelectivity();
    ui->spinBox_selex_size_pattern->setValue(size->getPattern());
    ui->spinBox_selex_size_discard->setValue(size->getDiscard());
    ui->spinBox_selex_size_male->setValue(size->getMale());
    ui->spinBox_selex_size_special->setValue(size->getSpecial());
    ui->label_selex_size_pattern_info->setText(sizePatternNote(size->getPattern()));
    showLines(size_param_view, size->getParameterModel());
    showLines(size_retain_view, size->getRetainParameterModel());
    showLines(size_discard_view, size->getDiscMortParameterModel());
    showLines(size_male_view, size->getMaleParameterModel());
    showLines(size_timevary_view, size->getTimeVaryParameterModel());
    showSizeSelexTables(size);

    const selectivity *age = fleet->getAgeSelectivity();
    ui->spinBox_selex_age_pattern->setValue(age->getPattern());
    ui->spinBox_selex_age_discard->setValue(age->getDiscard());
    ui->spinBox_selex_age_male->setValue(age->getMale());
    ui->spinBox_selex_age_special->setValue(age->getSpecial());
    ui->label_selex_age_pattern_info->setText(agePatternNote(age->getPattern()));
    showLines(age_param_view, age->getParameterModel());
    showLines(age_male_view, age->getMaleParameterModel());
    showLines(age_timevary_view, age->getTimeVaryParameterModel());
    showAgeSelexTables(age);
}

// The parameter count and the heights of the views, after any change of
// the tables' rows.
void fleet_widget::showSizeSelexTables(const selectivity *sel)
{
    ui->spinBox_selex_size_num_params->setValue(sel->getNumParameters());
    size_param_view->setHeight(sel->getParameterModel());
    size_retain_view->setHeight(sel->getRetainParameterModel());
    size_discard_view->setHeight(sel->getDiscMortParameterModel());
    size_male_view->setHeight(sel->getMaleParameterModel());
}

void fleet_widget::showAgeSelexTables(const selectivity *sel)
{
    ui->spinBox_selex_age_num_params->setValue(sel->getNumParameters());
    age_param_view->setHeight(sel->getParameterModel());
    age_male_view->setHeight(sel->getMaleParameterModel());
}

// The maximum phase and the sd offset are the model's, the same for every
// fleet; the number of changes is the fleet's lambda rows.
void fleet_widget::fillLambdas(Fleet *fleet)
{
    ui->spinBox_lambda_max_phase->setValue(model->getLambdaMaxPhase());
    ui->spinBox_lambda_sd_offset->setValue(model->getLambdaSdOffset());
    ui->spinBox_lambda_num_changes->setValue(fleet->getLambdaModel()->rowCount());
    showFitted(lambda_view, fleet->getLambdaModel());
}
