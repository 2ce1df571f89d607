// The Fleets page: copying a fleet into the controls. Everything here runs
// while the page fills (its slots return at once and its controls are
// silent), or only shows tables, so it shows the model and never writes
// into it: a value outside a control's range is shown at the nearest value
// the control allows and stays stored as it is until the user edits that
// control.

#include "fleet_widget.h"
#include "ui_fleet_widget.h"

#include "view_tables.h"

#include "parametermodel.h"
#include "qv_model.h"
#include "selectivity.h"
#include "tablemodel.h"
#include "tableview.h"

#include <algorithm>

namespace {

// A view that shows a table at its own width.
void showFitted(tableview *view, QAbstractItemModel *table)
{
    show_table(view, table);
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
    ui->spinBox_abund_units->setValue(fleet->getAbundUnits());
    ui->spinBox_abund_err->setValue(fleet->getAbundErrType());
    ui->spinBox_discard_units->setValue(fleet->getDiscardUnits());
    ui->spinBox_discard_err->setValue(fleet->getDiscardErrType());
    ui->spinBox_mbwt_df->setValue(fleet->getMbwtDF());
    ui->spinBox_num_mbwt->setValue(fleet->getMbwtNumObs());
    ui->spinBox_obs_saa_numObs->setValue(fleet->getSaaNumObs());
    ui->spinBox_obs_rec_numObs->setValue(fleet->getRecapNumEvents());
}

fleet_widget::composition_boxes fleet_widget::lengthBoxes() const
{
    return {ui->spinBox_obs_len_numObs, ui->lineEdit_length_comp_tails,
            ui->lineEdit_length_constant, ui->spinBox_length_combine,
            ui->spinBox_length_comp_bins, ui->spinBox_length_comp_error,
            ui->spinBox_length_comp_error_parm};
}

fleet_widget::composition_boxes fleet_widget::ageBoxes() const
{
    return {ui->spinBox_obs_age_numObs, ui->lineEdit_age_comp_tails, ui->lineEdit_age_constant,
            ui->spinBox_age_combine, ui->spinBox_age_comp_bins, ui->spinBox_age_comp_error,
            ui->spinBox_age_comp_error_parm};
}

void fleet_widget::fillCompositions(Fleet *fleet)
{
    fillComposition(lengthBoxes(),
                    {fleet->getLengthModel()->rowCount(), fleet->getLengthMinTailComp(),
                     fleet->getLengthAddToData(), fleet->getLengthCombineGen(),
                     fleet->getLengthCompressBins(), fleet->getLengthCompError(),
                     fleet->getLengthCompErrorParm()});
    fillComposition(ageBoxes(),
                    {fleet->getAgeModel()->rowCount(), fleet->getAgeMinTailComp(),
                     fleet->getAgeAddToData(), fleet->getAgeCombineGen(),
                     fleet->getAgeCompressBins(), fleet->getAgeCompError(),
                     fleet->getAgeCompErrorParm()});
    ui->spinBox_obs_morph_numObs->setValue(fleet->getMorphModel()->rowCount());
    ui->lineEdit_obs_morph_compress->setText(fleet->getMorphMinTailComp());
}

void fleet_widget::fillComposition(const composition_boxes &boxes,
                                   const composition_values &values)
{
    boxes.numObs->setValue(values.rows);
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
    show_table(gen_view, table);
}

void fleet_widget::fillSelectivity(Fleet *fleet)
{
    const selectivity *size = fleet->getSizeSelectivity();
    ui->spinBox_selex_size_pattern->setValue(size->getPattern());
    ui->spinBox_selex_size_discard->setValue(size->getDiscard());
    ui->spinBox_selex_size_male->setValue(size->getMale());
    ui->spinBox_selex_size_special->setValue(size->getSpecial());
    ui->label_selex_size_pattern_info->setText(sizePatternNote(size->getPattern()));
    showSizeSelexTables(size);

    const selectivity *age = fleet->getAgeSelectivity();
    ui->spinBox_selex_age_pattern->setValue(age->getPattern());
    ui->spinBox_selex_age_discard->setValue(age->getDiscard());
    ui->spinBox_selex_age_male->setValue(age->getMale());
    ui->spinBox_selex_age_special->setValue(age->getSpecial());
    ui->label_selex_age_pattern_info->setText(agePatternNote(age->getPattern()));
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
    size_timevary_view->setHeight(sel->getTimeVaryParameterModel());
}

void fleet_widget::showAgeSelexTables(const selectivity *sel)
{
    ui->spinBox_selex_age_num_params->setValue(sel->getNumParameters());
    age_param_view->setHeight(sel->getParameterModel());
    age_male_view->setHeight(sel->getMaleParameterModel());
    age_timevary_view->setHeight(sel->getTimeVaryParameterModel());
}

// The maximum phase and the sd offset are the model's, the same for every
// fleet; the number of changes is the fleet's lambda rows.
void fleet_widget::fillLambdas(Fleet *fleet)
{
    ui->spinBox_lambda_max_phase->setValue(model->getLambdaMaxPhase());
    ui->spinBox_lambda_sd_offset->setValue(model->getLambdaSdOffset());
    ui->spinBox_lambda_num_changes->setValue(fleet->getLambdaModel()->rowCount());
}

// The pages that hold views, each with how its views show a fleet. The
// catch, abundance and discard views keep the widths of their columns.
void fleet_widget::makeViewPages()
{
    view_pages = {
        {ui->tab_catch, [this](Fleet *f) { show_table(catch_view, f->getCatchModel()); }},
        {ui->tab_abundance,
         [this](Fleet *f) { show_table(abundance_view, f->getAbundanceModel()); }},
        {ui->tab_discard, [this](Fleet *f) { show_table(discard_view, f->getDiscardModel()); }},
        {ui->tab_mbwt, [this](Fleet *f) { showFitted(mbwt_view, f->getMbwtModel()); }},
        {ui->tab_obs_saa, [this](Fleet *f) { showFitted(saa_view, f->getSaaModel()); }},
        {ui->tab_obs_recap, [this](Fleet *f) { showFitted(recap_view, f->getRecapModel()); }},
        {ui->tab_length, [this](Fleet *f) { showFitted(length_view, f->getLengthModel()); }},
        {ui->tab_age, [this](Fleet *f) { showFitted(age_view, f->getAgeModel()); }},
        {ui->tab_morph, [this](Fleet *f) { showFitted(morph_view, f->getMorphModel()); }},
        {ui->tab_q,
         [this](Fleet *f) {
             show_table(q_setup_view, f->getQSetup());
             q_setup_view->setHeight(f->getQSetup());
             showLines(q_param_view, f->getQParams());
         }},
        {ui->tab_selex_size,
         [this](Fleet *f) {
             const selectivity *sel = f->getSizeSelectivity();
             showLines(size_param_view, sel->getParameterModel());
             showLines(size_retain_view, sel->getRetainParameterModel());
             showLines(size_discard_view, sel->getDiscMortParameterModel());
             showLines(size_male_view, sel->getMaleParameterModel());
             showLines(size_timevary_view, sel->getTimeVaryParameterModel());
         }},
        {ui->tab_selex_age,
         [this](Fleet *f) {
             const selectivity *sel = f->getAgeSelectivity();
             showLines(age_param_view, sel->getParameterModel());
             showLines(age_male_view, sel->getMaleParameterModel());
             showLines(age_timevary_view, sel->getTimeVaryParameterModel());
         }},
        {ui->tab_lambdas, [this](Fleet *f) { showFitted(lambda_view, f->getLambdaModel()); }},
    };
}

// The page chosen in the outer tab widget and, when it holds one, the page
// chosen in its inner tab widget.
QList<QWidget *> fleet_widget::currentPages() const
{
    QWidget *outer = ui->tabWidget_fleet->currentWidget();
    QList<QWidget *> pages{outer};
    if (outer == ui->tab_obs)
        pages << ui->tabWidget_obs->currentWidget();
    else if (outer == ui->tab_comp)
        pages << ui->tabWidget_comp->currentWidget();
    else if (outer == ui->tab_selex)
        pages << ui->tabWidget_selex->currentWidget();
    return pages;
}

void fleet_widget::showCurrentViews()
{
    if (current_fleet == nullptr)
        return;
    for (QWidget *page : currentPages()) {
        if (pages_shown.contains(page))
            continue;
        pages_shown.insert(page);
        for (const view_page &views : qAsConst(view_pages)) {
            if (views.page == page)
                views.show(current_fleet);
        }
    }
}
