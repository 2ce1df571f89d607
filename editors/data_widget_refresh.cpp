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
    ranges.show(ui->spinBox_year_start, model->get_start_year());
    ranges.show(ui->spinBox_year_end, model->get_end_year());
    limitYears();
    changeTotalYears();

    const int seasons = model->get_num_seasons();
    ranges.show(ui->spinBox_seas_per_yr, seasons);
    // The form's own connection is quiet while the page fills.
    ui->lineEdit_total_seasons->setText(ui->spinBox_seas_per_yr->text());
    changeMaxSeason(seasons);
    ranges.show(ui->spinBox_subseasons, model->get_num_subseasons());
    ui->spinBox_spawn_season->setValue(model->get_spawn_season());
    ui->spinBox_season->setValue(1);
    setMoPerSeason(1);
    updateTotalMonths();

    ranges.show(ui->spinBox_num_fisheries, model->get_num_fisheries());
    ranges.show(ui->spinBox_num_surveys, model->get_num_surveys());
    ranges.show(ui->spinBox_total_fleets, model->get_num_fleets());
    ranges.show(ui->spinBox_num_areas, model->get_num_areas());
    ranges.show(ui->spinBox_max_age, model->get_num_ages());
    ranges.show(ui->spinBox_num_genders, model->get_num_genders());
}

void data_widget::fillSettings()
{
    ui->checkBox_soft_bounds->setChecked(model->get_use_softbounds());
    ui->checkBox_priors->setChecked(model->get_prior_likelihood());
    ranges.show(ui->spinBox_last_phase, model->get_last_estim_phase());
    ranges.show(ui->spinBox_mc_burn, model->mc_burn());
    ranges.show(ui->spinBox_mc_thin, model->mc_thin());

    ui->lineEdit_jitter->setText(realText(model->jitter_param()));
    ui->lineEdit_alktol->setText(realText(double(model->getALKTol())));
    ui->lineEdit_convergence->setText(realText(model->get_convergence_criteria()));
    ranges.show(ui->spinBox_retrospect_yr, model->get_retrospect_year());

    ranges.show(ui->spinBox_f_bmass_min_age, model->get_biomass_min_age());
    // An option no item stands for leaves the box without a current item.
    ui->comboBox_f_dep->setCurrentIndex(model->get_depletion_basis());
    ui->lineEdit_dep_denom->setText(realText(model->get_depletion_denom()));
    ui->comboBox_spr_basis->setCurrentIndex(model->get_spr_basis());
    ui->comboBox_f_rpt_units->setCurrentIndex(model->get_f_units());
    showFAges(model->get_f_units());
    ranges.show(ui->spinBox_f_min_age, model->get_f_min_age());
    ranges.show(ui->spinBox_f_max_age, model->get_f_max_age());
    ui->comboBox_f_report_basis->setCurrentIndex(model->get_f_basis());
    ranges.show(ui->spinBox_sdrpt_min_yr, model->bio_sd_min_year());
    ranges.show(ui->spinBox_sdrpt_max_yr, model->bio_sd_max_year());

    const int sdYears = model->get_num_std_years();
    ranges.show(ui->spinBox_num_std_yrs, sdYears);
    showTable(sdYearsView, model->getStdYearsModel(), 1);
    showSdYears(sdYears);
}

void data_widget::fillCompositions()
{
    compositionLength *length = model->get_length_composition();
    setLengthCompMethod(length->getAltBinMethod());
    setLengthBins(length->getNumberBins());
    showTable(lengthBinsView, length->getBinsModel(), 1);
    ranges.show(ui->spinBox_length_pop_bin_method, length->getAltBinMethod());
    ranges.show(ui->spinBox_length_pop_bin_width, length->getAltBinWidth());
    ranges.show(ui->spinBox_length_pop_bin_min, length->getAltBinMin());
    ranges.show(ui->spinBox_length_pop_bin_max, length->getAltBinMax());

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
    ranges.show(ui->spinBox_env_var_obs, observations);
    ranges.show(ui->spinBox_num_evn_var, model->getNumEnvironVars());
    showTable(envObsView, model->getEnvVariables(), observations);
    setDoTags(model->get_do_tags());
}

void data_widget::fillBlocksAndReporting()
{
    setBlockPattern(1);

    sd_reporting *reporting = model->getAddSdReporting();
    showSdReportingFlag();
    showTable(sdSetupView, reporting->getSetupModel(), reporting->getSetupModel()->rowCount());
    showTable(sdBinsView, reporting->getBinsModel(), reporting->getBinsModel()->rowCount());
}

// Whether the model reports more standard deviations; its tables are
// edited while it does.
void data_widget::showSdReportingFlag()
{
    const bool active = model->getAddSdReprtActive() != 0;
    sdReportingCheck->setChecked(active);
    ui->groupBox_add_sd->setEnabled(active);
}

// ---- dimensions and seasons -------------------------------------------------

void data_widget::changeTotalYears()
{
    const int total = ui->spinBox_year_end->value() - ui->spinBox_year_start->value() + 1;
    ranges.show(ui->spinBox_year_total, total);
}

// The end year goes no lower than the start year and the start year no
// higher than the end year, unless a stored year lies beyond the other:
// typed in either order, no end year comes before the start year.
void data_widget::limitYears()
{
    QSpinBox *start = ui->spinBox_year_start;
    QSpinBox *end = ui->spinBox_year_end;
    form_ranges::show(end, end->value(), start->value(), ranges.maximum(end));
    form_ranges::show(start, start->value(), ranges.minimum(start), end->value());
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
    ranges.show(ui->spinBox_total_months, total);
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
    ranges.show(ui->spinBox_length_num_bins, model->get_length_composition()->getNumberBins());
    const bool shown = method != 1;
    ui->label_length_num_bins->setVisible(shown);
    ui->label_length_bins->setVisible(shown);
    ui->spinBox_length_num_bins->setVisible(shown);
}

void data_widget::setLengthBins(int numBins)
{
    ranges.show(ui->spinBox_length_num_bins, numBins);
    lengthBinsView->setVisible(numBins > 0);
    lengthBinsView->resizeColumnsToContents();
}

void data_widget::setAgeCompMethod(int method)
{
    ranges.show(ui->spinBox_age_bin_method, method);
}

void data_widget::setAgeBins(int numBins)
{
    ranges.show(ui->spinBox_age_num_bins, numBins);
    ageBinsView->setVisible(numBins > 0);
    ageBinsView->resizeColumnsToContents();
}

void data_widget::setAgeError(int numDefs)
{
    ranges.show(ui->spinBox_age_error_num, numDefs);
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

// A box choosing one of `count` items goes up to the last of them.
void data_widget::showChoice(QSpinBox *box, int shown, int count)
{
    form_ranges::show(box, shown, ranges.minimum(box), qMax(ranges.maximum(box), count));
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
        ranges.show(ui->spinBox_gen_comp, 0);
        ranges.show(ui->spinBox_gen_units, 0);
        ranges.show(ui->spinBox_gen_scale, 0);
        ui->lineEdit_gen_mincomp->setText(QStringLiteral(" "));
        ranges.show(ui->spinBox_gen_num_bins, 0);
        show_table(genBinsView, nullptr);
        return;
    }
    const int shown = qBound(1, method, n);
    currentGenComp = model->getGeneralCompMethod(shown - 1);
    showChoice(ui->spinBox_gen_comp, shown, n);
    ranges.show(ui->spinBox_gen_units, currentGenComp->getUnits());
    ranges.show(ui->spinBox_gen_scale, currentGenComp->getScale());
    ui->lineEdit_gen_mincomp->setText(realText(double(currentGenComp->getMinComp())));
    ranges.show(ui->spinBox_gen_num_bins, currentGenComp->getNumberBins());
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
    ranges.show(ui->spinBox_morph_num_stocks, model->get_morph_composition()->getNumberBins());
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
    ranges.show(ui->spinBox_tag_num_groups, flag ? model->get_num_tag_groups() : 0);
    ranges.show(ui->spinBox_tag_latency, flag ? model->get_tag_latency() : 0);
    ranges.show(ui->spinBox_tag_max_per, flag ? model->get_tag_max_periods() : 0);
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
    ranges.show(ui->spinBox_block_patterns_total, qMax(patterns, 0));
    if (patterns <= 0) {
        ranges.show(ui->spinBox_block_pattern_num, 0);
        ranges.show(ui->spinBox_blocks_count, 0);
        show_table(blockYearsView, nullptr);
        return;
    }
    const int shown = qBound(1, num, patterns);
    const BlockPattern *pattern = model->getBlockPattern(shown - 1);
    showChoice(ui->spinBox_block_pattern_num, shown, patterns);
    ranges.show(ui->spinBox_blocks_count, pattern->getNumBlocks());
    showTable(blockYearsView, pattern->getBlockTable(), pattern->getBlockTable()->rowCount());
}
