// Control to model: the editing slots of the Growth, Maturity/Fecundity,
// Natural Mortality and Seasonal Effects tabs. Each returns at once while
// refresh fills the page.

#include "population_widget.h"
#include "ui_population_widget.h"

#include "growth_pattern.h"
#include "model_changes.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_fecundity.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "tableview.h"
#include "view_tables.h"

#include <QSignalBlocker>

// ---- Growth -----------------------------------------------------------------

// Only binds the views: the pattern shown on the Growth tab is the one the
// Maturity/Fecundity and Natural Mortality tabs show too.
void population_widget::changeGrowthPattern(int num)
{
    // The filling flag is not tested here: fillGrowth calls this while refresh holds the guard,
    // and binding views stores nothing.
    if (pop == nullptr)
        return;
    // The selector counts patterns from 1 and getPattern from 0, so num 1 asks for pattern 0. When
    // there is no such pattern, the views stay on the tables they had.
    const growth_pattern *pattern = pop->Grow()->getPattern(num - 1);
    if (pattern == nullptr)
        return;
    show_table(frac_female_view, pattern->frac_female);
    frac_female_view->setHeight(1);
    const QList<QPair<tableview *, tablemodel *>> fitted = {
        {growth_params_view, pattern->growth_params},
        {growth_tv_view, pattern->growth_timevary},
        {growth_tv_extra_view, pattern->timevary_params},
        {cv_params_view, pattern->cv_params},
        {cv_tv_view, pattern->cv_timevary},
        {mort_params_view, pattern->natmort_params},
        {cohort_tv_view, pattern->natmort_timevary}};
    // fit receives only the view, so each table has to be bound before its view is fitted.
    for (const auto &pair : fitted) {
        show_table(pair.first, pair.second);
        fit(pair.first);
    }
    show_table(mort_age_view, pattern->age_natmort);
    mort_age_view->setHeight(2);
    mort_age_view->resizeColumnsToContents();
    frac_female_view->resizeColumnsToContents();
    // Must come after the loop. fit has just sized mort_params_view like the other views, and
    // natural mortality types 0 and 2 need one line per gender instead.
    fitMortParamsView();
}

// Stores the count first, then limits the pattern selector to it. showSubMorphs takes its count
// from the model, not from num, so it has to run after the store.
void population_widget::changeNumGrowthPat(int num)
{
    if (filling || pop == nullptr)
        return;
    pop->Grow()->setNumGrowthPatterns(num);
    // Lowering the maximum below the shown pattern shows the last one.
    showPatternCount(num);
    showSubMorphs();
}

void population_widget::changeNumSubMorph(int num)
{
    if (filling || pop == nullptr)
        return;
    qv_growth *growth = pop->Grow();
    // The ratio is loaded only when the count really changes to two or more. Going from 1 to 3
    // loads the ratio, stores 3 and shows the platoon controls; going from 3 to 1 just stores and
    // hides them.
    if (num != growth->getNumMorphs()) {
        if (num >= 2) {
            // The filling flag is off during a user's edit, so without the blocker setValue could
            // reach changeMorphRatio and store the ratio back as the box rounded it.
            const QSignalBlocker block(ui->doubleSpinBox_growth_morph_ratio);
            ui->doubleSpinBox_growth_morph_ratio->setValue(double(growth->getMorphStdevRatio()));
        }
        growth->setNumMorphs(num);
    }
    showSubMorphs();
}

void population_widget::changeMorphRatio(double value)
{
    if (filling || pop == nullptr)
        return;
    pop->Grow()->setMorphStdevRatio(float(value));
}

// Takes the model's numbering, which starts at 1, while combo items start at 0: opt 3 selects item
// 2, and changeGrowthModel adds the 1 again and stores 3.
void population_widget::setGrowthModel(int opt)
{
    selectItem(ui->comboBox_growth_model, opt - 1);
    changeGrowthModel(ui->comboBox_growth_model->currentIndex());
}

void population_widget::changeGrowthModel(int opt)
{
    if (filling || pop == nullptr)
        return;
    pop->Grow()->setGrowthModel(opt + 1);
    showGrowthModel(opt);
}

int population_widget::getGrowthModel()
{
    return ui->comboBox_growth_model->currentIndex() + 1;
}

void population_widget::changeAmin(double value)
{
    if (!filling && pop != nullptr)
        pop->Grow()->setAmin(float(value));
}

void population_widget::changeAmax(double value)
{
    if (!filling && pop != nullptr)
        pop->Grow()->setAmax(float(value));
}

void population_widget::changeKageMin(double value)
{
    if (!filling && pop != nullptr) {
        // This field is written directly, without a setter, so the change has to be noted by hand.
        // The same holds for k_age_max and lorenzen_ref_age; a new slot that writes a plain field
        // needs the call too.
        pop->Grow()->k_age_min = float(value);
        model_changes::note();
    }
}

void population_widget::changeKageMax(double value)
{
    if (!filling && pop != nullptr) {
        pop->Grow()->k_age_max = float(value);
        model_changes::note();
    }
}

void population_widget::changeExpDecay(double value)
{
    if (!filling && pop != nullptr)
        pop->Grow()->setExpDecay(float(value));
}

void population_widget::changeSDadd(double value)
{
    if (!filling && pop != nullptr)
        pop->Grow()->setSDadd(float(value));
}

void population_widget::changeCVmethod(int index)
{
    // The CV method is stored as the item index itself, counted from 0. The time-vary method below
    // is stored as index + 1, and fillGrowth reverses each in the same way.
    if (!filling && pop != nullptr)
        pop->Grow()->setCVmethod(index);
}

void population_widget::changeTimeVaryMethod(int index)
{
    if (!filling && pop != nullptr)
        pop->Grow()->setTimeVaryMethod(index + 1);
}

void population_widget::changeTimeVaryRead(bool on)
{
    // Stored as a number; fillGrowth ticks the box for exactly 1 and leaves it clear for any other
    // value.
    if (!filling && pop != nullptr)
        pop->Grow()->setTimeVaryRead(on ? 1 : 0);
}

// ---- Maturity and fecundity ---------------------------------------------------

void population_widget::setMaturityOpt(int opt)
{
    selectItem(ui->comboBox_maturity_option, opt - 1);
    changeMaturityOpt(ui->comboBox_maturity_option->currentIndex());
}

int population_widget::getMaturityOpt()
{
    return ui->comboBox_maturity_option->currentIndex() + 1;
}

void population_widget::changeMaturityOpt(int index)
{
    if (!filling && pop != nullptr)
        pop->Grow()->setMaturityOpt(index + 1);
}

void population_widget::changeFirstMatureAge()
{
    if (filling || pop == nullptr)
        return;
    // The stored age is passed beside the edit, so typedReal has both the typed text and the value
    // it would replace.
    qv_growth *growth = pop->Grow();
    growth->setFirstMatureAge(typedReal(ui->lineEdit_maturity_first_age,
                                        growth->getFirstMatureAge()));
}

void population_widget::setFecundityOption(int opt)
{
    selectItem(ui->comboBox_fecund_option, opt - 1);
}

int population_widget::getFecundityOption()
{
    return ui->comboBox_fecund_option->currentIndex() + 1;
}

void population_widget::changeFecundityOption(int index)
{
    if (filling || pop == nullptr)
        return;
    pop->Fec()->setFecundityOption(index + 1);
    // All four lines: the two maturity and the two fecundity parameters.
    fit(fecund_params_view);
}

void population_widget::setFecundityOffsetOption(int opt)
{
    selectItem(ui->comboBox_fecund_gend_offset, opt - 1);
}

int population_widget::getFecundityOffsetOption()
{
    return ui->comboBox_fecund_gend_offset->currentIndex() + 1;
}

void population_widget::changeFecundityOffsetOption(int index)
{
    // The offset approach belongs to the growth object although its box is among the fecundity
    // controls; fillFecundity reads it from there as well.
    if (!filling && pop != nullptr)
        pop->Grow()->setParamOffsetApproach(index + 1);
}

void population_widget::setFecundityAdjustment(int)
{
}

int population_widget::getFecundityAdjustment()
{
    // Answers from the model, unlike the getters above that read a combo box, and gives 0 when no
    // population is open.
    return pop != nullptr ? pop->Grow()->getAdjustMethod() : 0;
}

void population_widget::changeFecundityAdjustment(int index)
{
    if (!filling && pop != nullptr)
        pop->Grow()->setAdjustMethod(index + 1);
}

void population_widget::changeFractionFemale()
{
}

// 0 none, 1 female to male, any other value male to female. With none the
// direction goes back to the form's, so that the result never depends on
// what was shown before.
void population_widget::setHermaphOptions(int option)
{
    // fillFecundity calls this under the fill guard, so a toggle that reaches changeHermaph stores
    // nothing, even while the box and the direction briefly disagree.
    ui->groupBox_hermaphroditism->setChecked(option != 0);
    if (option == 1)
        ui->radioButton_herm_FtM->setChecked(true);
    else
        ui->radioButton_herm_MtF->setChecked(true);
}

void population_widget::changeHermaph(bool on)
{
    if (filling || pop == nullptr)
        return;
    // The reverse of setHermaphOptions: box off gives 0, box on with female to male gives 1, and
    // box on with male to female gives -1.
    int option = 0;
    if (on)
        option = ui->radioButton_herm_FtM->isChecked() ? 1 : -1;
    pop->Fec()->setHermaphroditism(option);
}

void population_widget::changeHermaphDirection()
{
    // With the box off the stored option stays 0 whichever direction is picked. Otherwise
    // changeHermaph reads the buttons again and applies the fill guard itself.
    if (ui->groupBox_hermaphroditism->isChecked())
        changeHermaph(true);
}

void population_widget::changeHermaphSeas(int season)
{
    if (!filling && pop != nullptr)
        pop->Fec()->setHermaphSeason(season);
}

void population_widget::changeHermaphMales(int males)
{
    if (!filling && pop != nullptr)
        pop->Fec()->setHermaphMales(males);
}

// ---- Natural mortality ----------------------------------------------------------

void population_widget::setMortOption(int type)
{
    selectItem(ui->comboBox_mort_option, type);
    showMortOption(type);
}

void population_widget::changeMortOption(int opt)
{
    if (filling || pop == nullptr)
        return;
    // Store before showing: showMortOption ends in fitMortParamsView, which reads the type from
    // the model. In the other order, a change from type 0 to 1 would still size the parameter view
    // for type 0.
    pop->Grow()->setNatMortType(opt);
    showMortOption(opt);
}

void population_widget::changeMortNumBkpts(int num)
{
    if (filling || pop == nullptr)
        return;
    // Under type 1 the parameter view takes its height from its table, so it is fitted again once
    // the new count is stored.
    pop->Grow()->setNumNatMortBreakpoints(num);
    mort_bkpts_view->resizeColumnsToContents();
    fitMortParamsView();
}

void population_widget::changeMortLorenzenAge(int age)
{
    if (!filling && pop != nullptr) {
        pop->Grow()->lorenzen_ref_age = age;
        model_changes::note();
    }
}

// ---- Seasonal effects --------------------------------------------------------

// Also runs when a flag's rows go in or out, so the view keeps to its table.
void population_widget::changeSeasParams()
{
    // The view may have no table yet when this runs, and there is then nothing to fit. Nothing is
    // stored, so the fill guard is not needed.
    if (seas_params_view->model() != nullptr)
        fit(seas_params_view);
}
