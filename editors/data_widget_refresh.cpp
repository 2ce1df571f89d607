// The Configuration page shows the model: refresh and the slots that copy
// one part of the model into the controls. None of them writes the model;
// while they set controls, those controls' signals are blocked.

#include "data_widget.h"
#include "ui_data_widget.h"

#include "blockpattern.h"
#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "page_fill.h"
#include "qv_model.h"
#include "sd_reporting.h"
#include "season.h"
#include "tableview.h"
#include "tablemodel.h"
#include "view_tables.h"

#include <QSignalBlocker>

namespace {

QString realText(double value)
{
    return QString::number(value, 'g', 6);
}

// Gives a view its table, `rows` rows high, its columns fitted.
void showTable(tableview *view, tablemodel *table, int rows)
{
    show_table(view, table);
    view->setHeight(rows);
    view->resizeColumnsToContents();
}

}

void data_widget::refresh()
{
    if (!model)
        return;
    page_fill fill(filling, this);
    fillDimensions();
    fillSettings();
    fillCompositions();
    fillEnvironmentAndTags();
    fillBlocksAndReporting();
}

void data_widget::fillDimensions()
{
    ui->spinBox_year_start->setValue(model->get_start_year());
    ui->spinBox_year_end->setValue(model->get_end_year());
    changeTotalYears();

    const int seasons = model->get_num_seasons();
    ui->spinBox_seas_per_yr->setValue(seasons);
    // The form's own connection is quiet while the page fills.
    ui->lineEdit_total_seasons->setText(ui->spinBox_seas_per_yr->text());
    changeMaxSeason(seasons);
    ui->spinBox_subseasons->setValue(model->get_num_subseasons());
    ui->spinBox_spawn_season->setValue(model->get_spawn_season());
    ui->spinBox_season->setValue(1);
    setMoPerSeason(1);
    updateTotalMonths();

    ui->spinBox_num_fisheries->setValue(model->get_num_fisheries());
    ui->spinBox_num_surveys->setValue(model->get_num_surveys());
    ui->spinBox_total_fleets->setValue(model->get_num_fleets());
    ui->spinBox_num_areas->setValue(model->get_num_areas());
    ui->spinBox_max_age->setValue(model->get_num_ages());
    ui->spinBox_num_genders->setValue(model->get_num_genders());
}

void data_widget::fillSettings()
{
    ui->checkBox_soft_bounds->setChecked(model->get_use_softbounds());
    ui->checkBox_priors->setChecked(model->get_prior_likelihood());
    ui->spinBox_last_phase->setValue(model->get_last_estim_phase());
    ui->spinBox_mc_burn->setValue(model->mc_burn());
    ui->spinBox_mc_thin->setValue(model->mc_thin());

    ui->lineEdit_jitter->setText(realText(model->jitter_param()));
    ui->lineEdit_alktol->setText(realText(double(model->getALKTol())));
    ui->lineEdit_convergence->setText(realText(model->get_convergence_criteria()));
    ui->spinBox_retrospect_yr->setValue(model->get_retrospect_year());

    ui->spinBox_f_bmass_min_age->setValue(model->get_biomass_min_age());
    // An option no item stands for leaves the box without a current item.
    ui->comboBox_f_dep->setCurrentIndex(model->get_depletion_basis());
    ui->lineEdit_dep_denom->setText(realText(model->get_depletion_denom()));
    ui->comboBox_spr_basis->setCurrentIndex(model->get_spr_basis());
    ui->comboBox_f_rpt_units->setCurrentIndex(model->get_f_units());
    showFAges(model->get_f_units());
    ui->spinBox_f_min_age->setValue(model->get_f_min_age());
    ui->spinBox_f_max_age->setValue(model->get_f_max_age());
    ui->comboBox_f_report_basis->setCurrentIndex(model->get_f_basis());
    ui->spinBox_sdrpt_min_yr->setValue(model->bio_sd_min_year());
    ui->spinBox_sdrpt_max_yr->setValue(model->bio_sd_max_year());

    const int sdYears = model->get_num_std_years();
    ui->spinBox_num_std_yrs->setValue(sdYears);
    showTable(sdYearsView, model->getStdYearsModel(), 1);
    showSdYears(sdYears);
}

void data_widget::fillCompositions()
{
    compositionLength *length = model->get_length_composition();
    setLengthCompMethod(length->getAltBinMethod());
    setLengthBins(length->getNumberBins());
    showTable(lengthBinsView, length->getBinsModel(), 1);

    compositionAge *age = model->get_age_composition();
    setAgeCompMethod(age->getAltBinMethod());
    setAgeBins(age->getNumberBins());
    setAgeError(age->getNumberErrorDefs());
    showTable(ageBinsView, age->getBinsModel(), 1);
    showTable(ageErrorView, age->getErrorModel(), age->getErrorModel()->rowCount());

    setGenCompMethod(0);
    setDoMorphs(model->getDoMorphComp());
}

void data_widget::fillEnvironmentAndTags()
{
    const int observations = model->getNumEnvironVarObs();
    ui->spinBox_env_var_obs->setValue(observations);
    ui->spinBox_num_evn_var->setValue(model->getNumEnvironVars());
    showTable(envObsView, model->getEnvVariables(), observations);
    setDoTags(model->get_do_tags());
}

void data_widget::fillBlocksAndReporting()
{
    setBlockPattern(1);

    sd_reporting *reporting = model->getAddSdReporting();
    ui->groupBox_add_sd->setChecked(model->getAddSdReprtActive() != 0);
    showTable(sdSetupView, reporting->getSetupModel(), reporting->getSetupModel()->rowCount());
    showTable(sdBinsView, reporting->getBinsModel(), reporting->getBinsModel()->rowCount());
}

// ---- dimensions and seasons -------------------------------------------------

void data_widget::changeTotalYears()
{
    const int total = ui->spinBox_year_end->value() - ui->spinBox_year_start->value() + 1;
    QSignalBlocker quiet(ui->spinBox_year_total);
    ui->spinBox_year_total->setValue(total);
}

// The season boxes go up to the number of seasons. A box above it comes
// down, and its change follows as for any edit (the spawning season moves).
void data_widget::changeMaxSeason(int num)
{
    const int most = num > 0 ? num : 1;
    ui->spinBox_season->setMaximum(most);
    ui->spinBox_spawn_season->setMaximum(most);
}

void data_widget::changeSeason(int seas)
{
    setMoPerSeason(seas);
}

void data_widget::setMoPerSeason(int seas)
{
    const Season *season = model ? model->getSeason(seas) : nullptr;
    QSignalBlocker quiet(ui->lineEdit_num_mo_season);
    ui->lineEdit_num_mo_season->setText(season ? realText(double(season->getNumMonths()))
                                               : QString());
}

// Whole months: the fraction is dropped after every season.
int data_widget::updateTotalMonths()
{
    int total = 0;
    for (int s = 1; model && s <= model->get_num_seasons(); ++s)
        total = int(total + model->getSeason(s)->getNumMonths());
    QSignalBlocker quiet(ui->spinBox_total_months);
    ui->spinBox_total_months->setValue(total);
    return total;
}

// ---- settings -------------------------------------------------------------------

// The F age range counts only for "True F for range of ages".
void data_widget::showFAges(int units)
{
    const bool ages = units == 4;
    ui->label_f_min_age->setVisible(ages);
    ui->spinBox_f_min_age->setVisible(ages);
    ui->label_f_max_age->setVisible(ages);
    ui->spinBox_f_max_age->setVisible(ages);
}

void data_widget::showSdYears(int count)
{
    ui->label_std_yrs->setVisible(count != 0);
    sdYearsView->setVisible(count != 0);
    sdYearsView->resizeColumnsToContents();
}

// ---- length and age compositions ----------------------------------------------

// With the data bins as population bins (method 1) their number is not
// offered here.
void data_widget::setLengthCompMethod(int method)
{
    if (!model)
        return;
    QSignalBlocker quiet(ui->spinBox_length_num_bins);
    ui->spinBox_length_num_bins->setValue(model->get_length_composition()->getNumberBins());
    const bool shown = method != 1;
    ui->label_length_num_bins->setVisible(shown);
    ui->label_length_bins->setVisible(shown);
    ui->spinBox_length_num_bins->setVisible(shown);
}

void data_widget::setLengthBins(int numBins)
{
    QSignalBlocker quiet(ui->spinBox_length_num_bins);
    ui->spinBox_length_num_bins->setValue(numBins);
    lengthBinsView->setVisible(numBins > 0);
    lengthBinsView->resizeColumnsToContents();
}

void data_widget::setAgeCompMethod(int method)
{
    QSignalBlocker quiet(ui->spinBox_age_bin_method);
    ui->spinBox_age_bin_method->setValue(method);
}

void data_widget::setAgeBins(int numBins)
{
    QSignalBlocker quiet(ui->spinBox_age_num_bins);
    ui->spinBox_age_num_bins->setValue(numBins);
    ageBinsView->setVisible(numBins > 0);
    ageBinsView->resizeColumnsToContents();
}

void data_widget::setAgeError(int numDefs)
{
    QSignalBlocker quiet(ui->spinBox_age_error_num);
    ui->spinBox_age_error_num->setValue(numDefs);
}

// ---- generalized size compositions ------------------------------------------------

void data_widget::setGenCompMethod(int method)
{
    showGenComp(method);
}

// The method chosen in the box, kept to the methods there are.
void data_widget::changeGenCompMethod(int method)
{
    showGenComp(method);
}

// Shows method `method` (from 1), or the nearest one there is, or the empty
// state when there are none.
void data_widget::showGenComp(int method)
{
    if (!model)
        return;
    page_fill fill(filling, ui->tab_gen);
    const int n = model->getNumGeneralCompMethods();
    ui->label_gen_comp_total->setText(QString::number(n));
    if (n == 0) {
        currentGenComp = nullptr;
        ui->spinBox_gen_comp->setValue(0);
        ui->spinBox_gen_units->setValue(0);
        ui->spinBox_gen_scale->setValue(0);
        ui->lineEdit_gen_mincomp->setText(QStringLiteral(" "));
        ui->spinBox_gen_num_bins->setValue(0);
        show_table(genBinsView, nullptr);
        return;
    }
    const int shown = qBound(1, method, n);
    currentGenComp = model->getGeneralCompMethod(shown - 1);
    ui->spinBox_gen_comp->setValue(shown);
    ui->spinBox_gen_units->setValue(currentGenComp->getUnits());
    ui->spinBox_gen_scale->setValue(currentGenComp->getScale());
    ui->lineEdit_gen_mincomp->setText(realText(double(currentGenComp->getMinComp())));
    ui->spinBox_gen_num_bins->setValue(currentGenComp->getNumberBins());
    showTable(genBinsView, currentGenComp->getBinsModel(), 1);
}

// ---- morph compositions and tags ----------------------------------------------------

void data_widget::setDoMorphs(bool flag)
{
    showMorphs(flag);
}

void data_widget::showMorphs(bool flag)
{
    if (!model)
        return;
    page_fill fill(filling, ui->tab_morph);
    ui->groupBox_comp_morph->setChecked(flag);
    ui->spinBox_morph_num_stocks->setValue(model->get_morph_composition()->getNumberBins());
    // Every fleet holds the one value the data file gives.
    const Fleet *fleet = model->getFleet(0);
    ui->lineEdit_morph_min_comp->setText(flag && fleet ? fleet->getMorphMinTailComp()
                                                       : QStringLiteral("0"));
}

void data_widget::setDoTags(bool flag)
{
    showTags(flag);
}

void data_widget::showTags(bool flag)
{
    if (!model)
        return;
    page_fill fill(filling, ui->tab_tag);
    ui->groupBox_tag->setChecked(flag);
    ui->spinBox_tag_num_groups->setValue(flag ? model->get_num_tag_groups() : 0);
    ui->spinBox_tag_latency->setValue(flag ? model->get_tag_latency() : 0);
    ui->spinBox_tag_max_per->setValue(flag ? model->get_tag_max_periods() : 0);
    if (flag)
        showTable(tagGroupsView, model->get_tag_observations(), model->get_num_tag_groups());
    else
        show_table(tagGroupsView, nullptr);
}

// ---- block patterns ------------------------------------------------------------------

void data_widget::setBlockPattern(int num)
{
    showBlockPattern(num);
}

void data_widget::changeBlockPattern(int num)
{
    showBlockPattern(num);
}

// Shows pattern `num` (from 1), or the nearest one there is. Patterns and
// their blocks are counted here, not changed.
void data_widget::showBlockPattern(int num)
{
    if (!model)
        return;
    page_fill fill(filling, ui->tab_blocks);
    const int patterns = model->getNumBlockPatterns();
    ui->spinBox_block_patterns_total->setValue(qMax(patterns, 0));
    if (patterns <= 0) {
        ui->spinBox_block_pattern_num->setValue(0);
        ui->spinBox_blocks_count->setValue(0);
        show_table(blockYearsView, nullptr);
        return;
    }
    const int shown = qBound(1, num, patterns);
    const BlockPattern *pattern = model->getBlockPattern(shown - 1);
    ui->spinBox_block_pattern_num->setValue(shown);
    ui->spinBox_blocks_count->setValue(pattern->getNumBlocks());
    showTable(blockYearsView, pattern->getBlockTable(), pattern->getBlockTable()->rowCount());
}
