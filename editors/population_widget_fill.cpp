// Model to controls: what refresh copies into each tab, and the showing of
// widgets that follows an option. Nothing here stores into the model; refresh
// runs it under the page's fill guard. A count box shows the stored count
// also beyond its form's range, so that showing never clamps it.

#include "population_widget.h"
#include "ui_population_widget.h"

#include "growth_pattern.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_fecundity.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "qvobservation.h"
#include "spawn_recruit.h"
#include "tableview.h"
#include "view_tables.h"

#include <QSignalBlocker>

namespace {

// Sets the height from the table but leaves the column widths to the caller, which is why
// resizeColumnsToContents follows in the fill methods.
void bind(tableview *view, QAbstractItemModel *table)
{
    show_table(view, table);
    view->setHeight(table);
}

} // namespace

// Like the other fill methods, this uses pop without testing it, so a population must be open
// before it is called.
void population_widget::fillFecundity()
{
    const qv_fecundity *fec = pop->Fec();
    const qv_growth *growth = pop->Grow();
    bind(fecund_params_view, fec->fecund_params);
    fecund_params_view->resizeColumnsToContents();
    // Options stored from 1 become item indexes from 0: a stored 1 selects item 0. The slots add
    // the 1 back when the user picks an item.
    selectItem(ui->comboBox_fecund_option, fec->getFecundityOption() - 1);
    setHermaphOptions(fec->getHermaphOption());
    bind(hermaph_params_view, fec->hermaph_params);
    // The maximum has to be set before the value, because a spin box clamps what it is given: with
    // a maximum of 1 left from another model, a stored season 4 would show as 1.
    ui->spinBox_fecund_hermaph_season->setMaximum(model->get_num_seasons());
    ui->spinBox_fecund_hermaph_season->setValue(fec->getHermaphSeason());
    ui->spinBox_fecund_hermaph_male->setValue(fec->getHermaphMales());
    selectItem(ui->comboBox_fecund_gend_offset, growth->getParamOffsetApproach() - 1);
    bind(wtlen_params_view, growth->wtlen_params);
    bind(wtlen_tv_view, growth->wtlen_timevary);
    bind(cohort_params_view, growth->cohort_dev);
    wtlen_params_view->resizeColumnsToContents();
    wtlen_tv_view->resizeColumnsToContents();
    cohort_params_view->resizeColumnsToContents();
    selectItem(ui->comboBox_maturity_option, growth->getMaturityOpt() - 1);
    ui->lineEdit_maturity_first_age->setText(realText(growth->getFirstMatureAge()));
}

void population_widget::fillGrowthCounts()
{
    const qv_growth *growth = pop->Grow();
    ranges.show(ui->spinBox_growth_num_patterns, growth->getNumGrowthPatterns());
    showPatternCount(growth->getNumGrowthPatterns());
    ranges.show(ui->spinBox_growth_num_submorphs, growth->getNumMorphs());
    showSubMorphs();
}

void population_widget::fillSeasonal()
{
    ui->checkBox_seas_femWtLen1->setChecked(pop->getFemwtlen1());
    ui->checkBox_seas_femWtLen2->setChecked(pop->getFemwtlen2());
    ui->checkBox_seas_maturity1->setChecked(pop->getMat1());
    ui->checkBox_seas_maturity2->setChecked(pop->getMat2());
    ui->checkBox_seas_fecundity1->setChecked(pop->getFec1());
    ui->checkBox_seas_fecundity2->setChecked(pop->getFec2());
    ui->checkBox_seas_maleWtLen1->setChecked(pop->getMalewtlen1());
    ui->checkBox_seas_maleWtLen2->setChecked(pop->getMalewtlen2());
    ui->checkBox_seas_L1->setChecked(pop->getL1());
    ui->checkBox_seas_K->setChecked(pop->getK());
    // The table is bound before fit, which is given only the view and so works on whatever table
    // the view holds.
    show_table(seas_params_view, pop->getSeasonalParams());
    fit(seas_params_view);
}

void population_widget::fillRecruitment()
{
    const spawn_recruit *sr = pop->SR();
    bind(recr_assign_view, sr->assignments);
    bind(recr_devs_view, sr->rec_devs->getTable());
    bind(recr_full_params_view, sr->sr_params);
    bind(recr_params_view, sr->cycle_params);
    // bind has set only the heights, so the columns are sized here, once the tables are in place.
    for (tableview *view : {recr_assign_view, recr_devs_view, recr_full_params_view, recr_params_view})
        view->resizeColumnsToContents();

    setRecrArea(sr->rec_dist_area);
    ui->spinBox_recr_dist_params->setValue(sr->rec_dist_method);
    // Called directly because setValue emits no signal when the box already holds that number, and
    // the interaction box would then keep the visibility of the model shown before.
    showRecrDistParam(sr->rec_dist_method);
    ui->checkBox_recr_interaction->setChecked(sr->getDoInteraction());
    ranges.show(ui->spinBox_recr_num_assigns, sr->getNumAssignments());
    setSpawnRecrSpec(sr->sr_function);

    // The environment link controls are hidden on each fill, whatever the recruitment settings
    // hold.
    ui->spinBox_sr_env_link->hide();
    ui->label_sr_env_link->hide();
    ui->spinBox_sr_env_tgt->hide();
    ui->label_sr_env_tgt->hide();

    ui->groupBox_recr_dev_adv_opt->setChecked(sr->advanced_opts);
    // Each entry pairs a control with a pointer to a spawn_recruit member, and sr->*bound.field
    // reads that member. A value added to one of the three lists is filled here without further
    // code.
    for (const recr_int_box &bound : recrIntBoxes())
        bound.box->setValue(sr->*bound.field);
    for (const recr_int_edit &bound : recrIntEdits())
        bound.edit->setText(QString::number(sr->*bound.field));
    for (const recr_real_edit &bound : recrRealEdits())
        bound.edit->setText(realText(sr->*bound.field));
    ranges.show(ui->spinBox_recr_dev_cycles, sr->rec_cycles);
    // The number of deviations is taken from the rows of their table, so the box agrees with the
    // lines shown below it.
    ranges.show(ui->spinBox_num_recr_devs, sr->rec_devs->getTable()->rowCount());
}

void population_widget::fillGrowth()
{
    const qv_growth *growth = pop->Grow();
    bind(submorph_dist_view, growth->morph_dist);
    submorph_dist_view->resizeColumnsToContents();
    selectItem(ui->comboBox_growth_model, growth->getGrowthModel() - 1);
    // changeGrowthModel returns at once under the fill guard, so the fields that depend on the
    // model have to be shown by this direct call.
    showGrowthModel(ui->comboBox_growth_model->currentIndex());
    ui->doubleSpinBox_growth_morph_ratio->setValue(double(growth->getMorphStdevRatio()));
    ui->doubleSpinBox_growth_age_Amin->setValue(double(growth->getAmin()));
    ui->doubleSpinBox_growth_age_Amax->setValue(double(growth->getAmax()));
    ui->doubleSpinBox_exp_decay->setValue(double(growth->getExpDecay()));
    ui->doubleSpinBox_growth_sd_add->setValue(double(growth->getSDadd()));
    selectItem(ui->comboBox_growth_cv_pattern, growth->getCVmethod());
    selectItem(ui->comboBox_growth_time_vary, growth->getTimeVaryMethod() - 1);
    ui->checkBox_growth_time_vary_read->setChecked(growth->getTimeVaryRead() == 1);
    // Each fill starts at pattern 1. If the box already shows 1, setValue emits nothing, so the
    // explicit call is what moves the views from the previous model's tables to this one's.
    ui->spinBox_growth_pattern->setValue(1);
    changeGrowthPattern(1);
}

void population_widget::fillMovement()
{
    const qv_movement *move = pop->Move();
    // Shown as stored: only an edit of the count resizes the tables.
    ranges.show(ui->spinBox_num_move_defs, move->move_defs->rowCount());
    ui->lineEdit_move_age->setText(realText(move->getFirstAge()));
    // The parameter lines keep the headers they have: setMoveParamTitles writes them into the
    // table, and filling must not change the model.
    show_table(move_defs_view, move->move_defs);
    fit(move_defs_view);
    show_table(move_params_view, move->move_params);
    fit(move_params_view);
}

void population_widget::fillNaturalMortality()
{
    const qv_growth *growth = pop->Grow();
    show_table(mort_bkpts_view, growth->natmort_breakpoints);
    fit(mort_bkpts_view);
    selectItem(ui->comboBox_mort_option, growth->getNatMortType());
    // Goes by the stored type, not by the combo box, so a type without a case of its own gets the
    // default layout.
    showMortOption(growth->getNatMortType());
}

void population_widget::fillFishingMortality()
{
    const qv_mortality *mort = pop->M();
    show_table(fmort_detail_view, mort->detailed_f);
    fit(fmort_detail_view);
    show_table(init_f_view, mort->init_f);
    fit(init_f_view);

    ui->lineEdit_fishingMort_bpark->setText(realText(mort->getBallpark()));
    ui->spinBox_fishingMort_bpark_year->setValue(mort->getBallparkYear());
    ui->lineEdit_fishingMort_max->setText(realText(mort->getMaxF()));
    // Method 3 selects item 2, and showFMortMethod then shows the third frame. It is called
    // directly because changeFMortMethod does nothing while the page is being filled.
    selectItem(ui->comboBox_fishingMort_method, mort->getMethod() - 1);
    showFMortMethod(ui->comboBox_fishingMort_method->currentIndex());
    ui->lineEdit_fishingMort_2_fstart->setText(realText(mort->getStartF()));
    ui->spinBox_fishingMort_2_phase->setValue(mort->getPhase());
    // The count comes from the table's rows rather than from num_detailed_inputs;
    // changeFMortNumInput sets both to the same number.
    ranges.show(ui->spinBox_fishingMort_2_num_detail, mort->detailed_f->rowCount());
    ranges.show(ui->spinBox_fishingMort_3_num_iters, mort->getNumTuningIters());
}

// ---- showing what an option asks for -----------------------------------------

void population_widget::showPatternCount(int num)
{
    // The selector's maximum never drops below 1, even with no patterns. When it falls from 4 to 2
    // while pattern 4 is shown, the spin box moves its own value to 2.
    ui->spinBox_growth_pattern->setMaximum(qMax(num, 1));
    ui->label_growth_num_submorphs->setVisible(num != 0);
    ui->spinBox_growth_num_submorphs->setVisible(num != 0);
}

// The ratio and the distribution mean something only with two or more
// platoons; they are shown exactly then.
void population_widget::showSubMorphs()
{
    // The count is read from the model, so a caller that changes it must store it first.
    const qv_growth *growth = pop->Grow();
    const bool several = growth->getNumMorphs() >= 2;
    ui->label_growth_submorph_ratio->setVisible(several);
    ui->doubleSpinBox_growth_morph_ratio->setVisible(several);
    ui->label_growth_submorph_dist->setVisible(several);
    submorph_dist_view->setVisible(several);
    // The distribution table is bound in fillGrowth, so the view can still be without a model when
    // fillGrowthCounts calls this.
    if (submorph_dist_view->model() != nullptr)
        fit(submorph_dist_view);
}

void population_widget::showGrowthModel(int index)
{
    // Item 2 is stored growth model 3. The two ages are loaded here and not in fillGrowth, so they
    // are up to date whenever their boxes appear.
    const bool ageK = index == 2;
    if (ageK) {
        const qv_growth *growth = pop->Grow();
        // changeGrowthModel calls this with the fill guard off. Without the blockers, setValue
        // could reach changeKageMin and changeKageMax and store the ages as rounded or clamped by
        // the boxes.
        const QSignalBlocker minBlock(ui->doubleSpinBox_growth_age_spec_min);
        const QSignalBlocker maxBlock(ui->doubleSpinBox_growth_age_spec_max);
        ui->doubleSpinBox_growth_age_spec_min->setValue(double(growth->k_age_min));
        ui->doubleSpinBox_growth_age_spec_max->setValue(double(growth->k_age_max));
    }
    ui->label_growth_age_spec_min->setVisible(ageK);
    ui->doubleSpinBox_growth_age_spec_min->setVisible(ageK);
    ui->label_growth_age_spec_max->setVisible(ageK);
    ui->doubleSpinBox_growth_age_spec_max->setVisible(ageK);
}

void population_widget::showMortOption(int type)
{
    const qv_growth *growth = pop->Grow();
    // Start from one layout, with the parameter table shown and the extras hidden, so each case
    // states just its differences and nothing remains from the type shown before.
    ui->widget_mort_breakpoints->hide();
    ui->widget_mort_lorenz->hide();
    ui->label_mort_age_specific->hide();
    mort_age_view->hide();
    ui->label_mort_params->show();
    mort_params_view->show();
    switch (type) {
    case 1: {
        ui->widget_mort_breakpoints->show();
        // Needed when the user picks the type, as the fill guard is off then: showing the stored
        // count must not run changeMortNumBkpts. The Lorenzen age below is blocked for the same
        // reason.
        const QSignalBlocker block(ui->spinBox_mort_num_breakpoints);
        ranges.show(ui->spinBox_mort_num_breakpoints, growth->getNumNatMortBreakpoints());
        break;
    }
    case 2: {
        ui->widget_mort_lorenz->show();
        const QSignalBlocker block(ui->spinBox_mort_lorenz_int);
        ui->spinBox_mort_lorenz_int->setValue(growth->lorenzen_ref_age);
        break;
    }
    case 3:
    case 4:
        // Types 3 and 4 swap the parameter table for the table by age.
        ui->label_mort_age_specific->show();
        mort_age_view->show();
        ui->label_mort_params->hide();
        mort_params_view->hide();
        break;
    default:
        break;
    }
    fitMortParamsView();
}

// Types 0 and 2 read one line per gender, whatever rows the table keeps.
void population_widget::fitMortParamsView()
{
    // Type 0 with two genders gives a height of 2 even if the table holds more rows, and type 1
    // follows the table. Other types leave the height alone; for 3 and 4 the view is hidden
    // anyway.
    const int type = pop->Grow()->getNatMortType();
    if (type == 0 || type == 2)
        mort_params_view->setHeight(model->get_num_genders() > 1 ? 2 : 1);
    else if (type == 1)
        mort_params_view->setHeight(mort_params_view->model());
    mort_params_view->resizeColumnsToContents();
}

void population_widget::showRecrDistParam(int method)
{
    // The interaction flag is offered for distribution method 1 alone; hiding the box does not
    // alter the stored flag.
    ui->checkBox_recr_interaction->setVisible(method == 1);
}

// A method without an item shows neither frame: it reads no further value.
void population_widget::showFMortMethod(int index)
{
    // The frames are named after the stored method, one above the item index: method 2 is item 1
    // and shows frame 2.
    ui->frame_fishingMort_2->setVisible(index == 1);
    ui->frame_fishingMort_3->setVisible(index == 2);
}
