// Control to model: the editing slots of the Recruitment and
// Recruit-Advanced tabs. Each returns at once while refresh fills the page.

#include "population_widget.h"
#include "ui_population_widget.h"

#include "model_changes.h"
#include "parametermodel.h"
#include "population.h"
#include "qvobservation.h"
#include "spawn_recruit.h"
#include "tableview.h"

namespace {

// Hockey stick, survivorship and Shepherd: a third parameter line after
// steepness.
bool has_third_parameter(int function)
{
    // A function counts here by its code alone, so a new one with a third line has to be added to
    // this test; changeSpawnRecrSpec() then adds and removes the line by itself.
    return function == 5 || function == 7 || function == 8;
}

// Rows count from zero, so the third line goes in after rows 0 and 1.
const int third_parameter_row = 2;

} // namespace

// The spin boxes and line edits of the recruitment deviations, each bound to
// its value of the spawner-recruitment settings.
QVector<population_widget::recr_int_box> population_widget::recrIntBoxes() const
{
    // The second half of each pair is a pointer to a member, not an address, so the list names no
    // population. The object is supplied only when a value is stored, and the pairs stay right
    // when the widget turns to another population.
    return {{ui->spinBox_sr_do_recr_dev, &spawn_recruit::do_recdev},
            {ui->spinBox_sr_recr_dev_begin_yr, &spawn_recruit::recdev_start_yr},
            {ui->spinBox_sr_recr_dev_end_yr, &spawn_recruit::recdev_end_yr},
            {ui->spinBox_sr_recr_dev_phase, &spawn_recruit::recdev_phase},
            {ui->spinBox_recr_dev_early_start, &spawn_recruit::recdev_early_start},
            {ui->spinBox_recr_dev_early_phase, &spawn_recruit::recdev_early_phase},
            {ui->spinBox_recr_dev_fcast_phase, &spawn_recruit::fcast_recr_phase},
            {ui->spinBox_recr_dev_last_nobias, &spawn_recruit::nobias_last_early_yr},
            {ui->spinBox_recr_dev_first_bias, &spawn_recruit::fullbias_first_yr},
            {ui->spinBox_recr_dev_last_bias, &spawn_recruit::fullbias_last_yr},
            {ui->spinBox_recr_dev_first_nobias, &spawn_recruit::nobias_first_recent_yr}};
}

// These two hold whole numbers but are typed as text, so they are stored when editing ends and not
// at each keystroke.
QVector<population_widget::recr_int_edit> population_widget::recrIntEdits() const
{
    return {{ui->lineEdit_recr_dev_min_dev, &spawn_recruit::recdev_min},
            {ui->lineEdit_recr_dev_max_dev, &spawn_recruit::recdev_max}};
}

QVector<population_widget::recr_real_edit> population_widget::recrRealEdits() const
{
    return {{ui->lineEdit_recr_dev_fcast_lambda, &spawn_recruit::fcast_recr_lambda},
            {ui->lineEdit_recr_dev_max_bias, &spawn_recruit::max_bias_adj}};
}

// Each call adds new connections, so a second call would store and note every edit twice.
void population_widget::connectRecruitmentValues()
{
    // The overload is named because valueChanged may exist for both a number and a text, and
    // connect() cannot choose between them.
    const auto spinValue = QOverload<int>::of(&QSpinBox::valueChanged);
    for (const recr_int_box &bound : recrIntBoxes()) {
        // The list is a temporary that is gone after the loop, so the lambda keeps its own copy of
        // the member pointer. The two loops below copy the whole pair for the same reason.
        const auto field = bound.field;
        connect(bound.box, spinValue, this, [this, field](int value) { storeRecrValue(field, value); });
    }
    for (const recr_int_edit &bound : recrIntEdits())
        connect(bound.edit, &QLineEdit::editingFinished, this, [this, bound] { storeRecrInt(bound); });
    for (const recr_real_edit &bound : recrRealEdits())
        connect(bound.edit, &QLineEdit::editingFinished, this, [this, bound] { storeRecrReal(bound); });
}

void population_widget::storeRecrValue(int spawn_recruit::*field, int value)
{
    // Boxes signal when the page is being filled just as they do when the user changes them.
    // Without the test on filling, merely showing a population would store values and mark the
    // model as changed.
    if (!filling && pop != nullptr) {
        pop->SR()->*field = value;
        model_changes::note();
    }
}

void population_widget::storeRecrInt(const recr_int_edit &bound)
{
    if (filling || pop == nullptr)
        return;
    spawn_recruit *sr = pop->SR();
    // The stored value is handed over along with the edit, and the result goes back into the same
    // field. The change is noted even when the number comes out the same.
    sr->*bound.field = typedInt(bound.edit, sr->*bound.field);
    model_changes::note();
}

void population_widget::storeRecrReal(const recr_real_edit &bound)
{
    if (filling || pop == nullptr)
        return;
    spawn_recruit *sr = pop->SR();
    sr->*bound.field = typedReal(bound.edit, sr->*bound.field);
    model_changes::note();
}

// ---- Recruitment ---------------------------------------------------------------

// Functions below 1 show as the first item and above 7 as the last.
void population_widget::setSpawnRecrSpec(int spec)
{
    const int last = ui->comboBox_recr_spec->count() - 1;
    // Function codes start at 1 and items at 0: code 3 selects item 2, while code 0 would give -1
    // and is raised to item 0.
    ui->comboBox_recr_spec->setCurrentIndex(qBound(0, spec - 1, last));
}

// Turns the chosen item back into a function code and keeps the parameter lines in step with it.
void population_widget::changeSpawnRecrSpec(int num)
{
    if (filling || pop == nullptr)
        return;
    spawn_recruit *sr = pop->SR();
    // A combo box reports -1 when no item is selected; there is no function to match lines to
    // then.
    if (num < 0) {
        sr->sr_function = 0;
        model_changes::note();
        return;
    }
    const int function = num + 1;
    const int stored = sr->sr_function;
    if (function != stored) {
        parametermodel *lines = sr->sr_params;
        // Only a move between the two groups touches the lines. From 3 to 7 a row is inserted at
        // index 2, from 8 to 3 it is removed, and from 7 to 8 it stays with the values typed into
        // it. The test needs the old code, so sr_function is set only afterwards.
        if (has_third_parameter(function) && !has_third_parameter(stored)) {
            lines->insertRow(third_parameter_row);
            lines->setRowHeader(third_parameter_row, QStringLiteral("SR_3rd_PARM"));
        } else if (!has_third_parameter(function) && has_third_parameter(stored)) {
            lines->removeRow(third_parameter_row);
        }
        sr->sr_function = function;
        model_changes::note();
    }
    fit(recr_full_params_view);
}

// Other values check neither button: what is shown never depends on what the
// page showed before.
void population_widget::setRecrArea(int value)
{
    if (value == 1) {
        ui->radioButton_global->setChecked(true);
    } else if (value == 2) {
        ui->radioButton_area->setChecked(true);
    } else {
        // An exclusive button that is checked cannot be unchecked by code, so exclusiveness is off
        // while both are cleared. It goes back on so that the two exclude each other again at the
        // next click.
        for (QRadioButton *button : {ui->radioButton_global, ui->radioButton_area}) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
}

void population_widget::changeRecrArea()
{
    if (!filling && pop != nullptr) {
        pop->SR()->rec_dist_area = getRecrArea();
        model_changes::note();
    }
}

// The reverse of setRecrArea(): 0 stands for neither button, so a stored 3 would read back as 0.
int population_widget::getRecrArea()
{
    if (ui->radioButton_global->isChecked())
        return 1;
    if (ui->radioButton_area->isChecked())
        return 2;
    return 0;
}

void population_widget::setRecrDistParam(int method)
{
    ui->spinBox_recr_dist_params->setValue(method);
    // A spin box signals only when its number changes, so this call handles a method the box was
    // already showing. While the page is being filled it does nothing.
    changeRecrDistParam(method);
}

void population_widget::changeRecrDistParam(int method)
{
    if (filling || pop == nullptr)
        return;
    pop->SR()->rec_dist_method = method;
    model_changes::note();
    showRecrDistParam(method);
}

int population_widget::getRecrDistParam()
{
    return ui->spinBox_recr_dist_params->value();
}

void population_widget::changeRecAssignInteract(bool flag)
{
    if (!filling && pop != nullptr)
        pop->SR()->setDoInteraction(flag);
}

void population_widget::changeRecNumAssigns(int num)
{
    if (filling || pop == nullptr)
        return;
    pop->SR()->setNumAssignments(num);
    recr_assign_view->setHeight(num);
}

// ---- Recruit-Advanced ------------------------------------------------------------

void population_widget::changeRecrAdvanced(bool on)
{
    if (!filling && pop != nullptr) {
        pop->SR()->advanced_opts = on;
        model_changes::note();
    }
}

// The cycle parameter lines are as many as the period.
void population_widget::changeRecrCycles(int num)
{
    if (filling || pop == nullptr)
        return;
    spawn_recruit *sr = pop->SR();
    sr->rec_cycles = num;
    model_changes::note();
    // The period is also the row count, so the table is resized before the view is fitted to it.
    sr->cycle_params->setRowCount(num);
    fit(recr_params_view);
}

// The count is the one the control file writes the deviations by.
void population_widget::changeNumRecrDevs(int num)
{
    if (filling || pop == nullptr)
        return;
    spawn_recruit *sr = pop->SR();
    // The table and the count change together; a count that differs from the rows would make the
    // written file disagree with itself.
    sr->rec_devs->setNumObs(num);
    sr->num_rec_devs = num;
    model_changes::note();
    recr_devs_view->setHeight(num);
}
