// Control to model: the editing slots of the Movement and Fishing Mortality
// tabs. Each returns at once while refresh fills the page.

#include "population_widget.h"
#include "ui_population_widget.h"

#include "model_changes.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "tableview.h"

#include <QSignalBlocker>

// ---- Movement ---------------------------------------------------------------

// Two parameter lines per definition; the only place the tables are resized
// and the lines renamed all together.
void population_widget::changeMoveNumDefs(int value)
{
    if (filling || pop == nullptr)
        return;
    qv_movement *move = pop->Move();
    // Both tables get their rows before the titles are written, because setMoveParamTitle
    // addresses rows 2 * def and 2 * def + 1. Three definitions need six parameter lines, rows 0
    // to 5.
    move->move_defs->setRowCount(value);
    move_defs_view->setHeight(value);
    move->move_params->setRowCount(2 * value);
    move_params_view->setHeight(2 * value);
    setMoveParamTitles();
}

void population_widget::setMoveParamTitles()
{
    const int definitions = pop->Move()->move_defs->rowCount();
    {
        // Setting the box must not start changeMoveNumDefs again, which itself calls this method.
        const QSignalBlocker block(ui->spinBox_num_move_defs);
        ui->spinBox_num_move_defs->setValue(definitions);
    }
    for (int d = 0; d < definitions; ++d)
        setMoveParamTitle(d);
    move_params_view->resizeColumnsToContents();
}

// The cells' texts as they stand: an empty cell leaves its place empty.
void population_widget::setMoveParamTitle(int def)
{
    qv_movement *move = pop->Move();
    const QStringList cells = move->getMoveDef(def);
    // Cells 1, 1, 1 and 2 give _seas_1_GP_1from_1to_2. value() returns an empty string past the
    // end of the list, so a short definition is harmless, and the four-argument arg() replaces all
    // markers in one pass.
    const QString tail = QStringLiteral("_seas_%1_GP_%2from_%3to_%4")
                             .arg(cells.value(0), cells.value(1), cells.value(2), cells.value(3));
    // Definition 0 owns rows 0 and 1, and definition 2 owns rows 4 and 5: the A line first, then
    // the B line.
    move->move_params->setRowHeader(2 * def, QStringLiteral("MoveParm_A") + tail);
    move->move_params->setRowHeader(2 * def + 1, QStringLiteral("MoveParm_B") + tail);
}

void population_widget::defsChanged(QModelIndex tl, QModelIndex br)
{
    move_defs_view->resizeColumnsToContents();
    for (int row = tl.row(); row <= br.row(); ++row)
        setMoveParamTitle(row);
}

void population_widget::changeMoveFirstAge()
{
    if (filling || pop == nullptr)
        return;
    qv_movement *move = pop->Move();
    move->setFirstAge(typedReal(ui->lineEdit_move_age, move->getFirstAge()));
}

// ---- Fishing mortality --------------------------------------------------------

void population_widget::changeFMortMethod(int opt)
{
    if (filling || pop == nullptr)
        return;
    // Items count from 0 and stored methods from 1. showFMortMethod takes the item index, so it
    // gets opt unchanged.
    pop->M()->setMethod(opt + 1);
    showFMortMethod(opt);
}

void population_widget::changeFMortBpark()
{
    if (filling || pop == nullptr)
        return;
    qv_mortality *mort = pop->M();
    // The stored ballpark goes to typedReal with the edit, and its result is what gets stored. The
    // maximum and the starting F below work the same way.
    mort->setBallpark(typedReal(ui->lineEdit_fishingMort_bpark, mort->getBallpark()));
}

void population_widget::changeFMortBparkYr(int yr)
{
    if (!filling && pop != nullptr)
        pop->M()->setBallparkYear(yr);
}

void population_widget::changeFMortMaxF()
{
    if (filling || pop == nullptr)
        return;
    qv_mortality *mort = pop->M();
    mort->setMaxF(typedReal(ui->lineEdit_fishingMort_max, mort->getMaxF()));
}

void population_widget::changeFMortStartF()
{
    if (filling || pop == nullptr)
        return;
    qv_mortality *mort = pop->M();
    mort->setStartF(typedReal(ui->lineEdit_fishingMort_2_fstart, mort->getStartF()));
}

void population_widget::changeFMortPhase(int phs)
{
    if (!filling && pop != nullptr)
        pop->M()->setPhase(phs);
}

void population_widget::changeFMortNumInput(int num)
{
    if (filling || pop == nullptr)
        return;
    qv_mortality *mort = pop->M();
    // The table's rows, the separate count and the view's height must stay equal, so they change
    // together here. The count is a plain field, hence the explicit note().
    mort->detailed_f->setRowCount(num);
    mort->num_detailed_inputs = num;
    model_changes::note();
    fmort_detail_view->setHeight(num);
}

void population_widget::changeFMortNumIters(int num)
{
    if (!filling && pop != nullptr)
        pop->M()->setNumTuningIters(num);
}
