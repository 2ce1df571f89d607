// The user's edits: each slot writes what its control holds into the
// forecast object. Every slot returns at once while refresh fills the page.

#include "forecast_widget.h"
#include "ui_forecast_widget.h"

#include "model_numbers.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "tablemodel.h"
#include "tableview.h"

#include <QSignalBlocker>

// ---- number line edits ----

// A text that is wholly a number stores that number; any other text, or a
// number that the stored 32-bit real cannot hold, leaves the stored value
// alone. Leaving a field the user did not touch stores nothing, so a stored
// value of more than six digits stays exact.
void forecast_widget::number_edited(QLineEdit *edit, real_setter store, real_getter stored)
{
    if (filling || !edit->isModified())
        return;
    qv_forecast *fc = forecast();
    QString text = edit->text().trimmed();
    const float value = checkfloatvalue(text);
    if (!text.isEmpty())
        (fc->*store)(double(value));
    show_real(edit, (fc->*stored)());
}

void forecast_widget::set_spr_target()
{
    number_edited(ui->lineEdit_SPR_target, &qv_forecast::set_spr_target, &qv_forecast::get_spr_target);
}

void forecast_widget::set_biomass_target()
{
    number_edited(ui->lineEdit_biomass_target, &qv_forecast::set_biomass_target,
                  &qv_forecast::get_biomass_target);
}

void forecast_widget::set_F_scalar()
{
    number_edited(ui->lineEdit_F_scalar, &qv_forecast::set_f_scalar, &qv_forecast::get_f_scalar);
}

void forecast_widget::set_cr_biomass_const_f()
{
    number_edited(ui->lineEdit_ctl_rule_const_F, &qv_forecast::set_cr_biomass_const_f,
                  &qv_forecast::get_cr_biomass_const_f);
}

void forecast_widget::set_cr_biomass_no_f()
{
    number_edited(ui->lineEdit_ctl_rule_no_F, &qv_forecast::set_cr_biomass_no_f,
                  &qv_forecast::get_cr_biomass_no_f);
}

void forecast_widget::set_cr_target()
{
    number_edited(ui->lineEdit_ctl_tgt_as_fraction, &qv_forecast::set_cr_target,
                  &qv_forecast::get_cr_target);
}

void forecast_widget::set_log_catch_std_dev()
{
    number_edited(ui->lineEdit_log_sd, &qv_forecast::set_log_catch_std_dev,
                  &qv_forecast::get_log_catch_std_dev);
}

// ---- years ----

// The year boxes report a year once it is typed in full (Return, focus
// loss or a step). A year the model would not take is replaced by the
// model's correction, which is stored; the correction is applied once, so
// a model whose start year is after its end year cannot make it alternate.
void forecast_widget::year_edited(int row, int year)
{
    if (filling)
        return;
    const year_row &edited = years.at(row);
    const int checked = model->checkyearvalue(year);
    if (checked != year) {
        const QSignalBlocker quiet(edited.box);
        show_value(edited.box, checked);
    }
    if (edited.hidden)
        edited.hidden->setText(QString::number(checked));
    if (edited.benchmark)
        forecast()->set_benchmark_years(edited.index, checked);
    else
        forecast()->set_forecast_year(edited.index, checked);
    edited.result->setText(QString::number(model->refyearvalue(checked)));
}

void forecast_widget::set_bmark_bio_begin(int year) { year_edited(0, year); }
void forecast_widget::set_bmark_bio_end(int year) { year_edited(1, year); }
void forecast_widget::set_bmark_sel_begin(int year) { year_edited(2, year); }
void forecast_widget::set_bmark_sel_end(int year) { year_edited(3, year); }
void forecast_widget::set_bmark_relf_begin(int year) { year_edited(4, year); }
void forecast_widget::set_bmark_relf_end(int year) { year_edited(5, year); }
void forecast_widget::set_bmark_recr_begin(int year) { year_edited(6, year); }
void forecast_widget::set_bmark_recr_end(int year) { year_edited(7, year); }
void forecast_widget::set_fcast_sel_begin(int year) { year_edited(8, year); }
void forecast_widget::set_fcast_sel_end(int year) { year_edited(9, year); }
void forecast_widget::set_fcast_relf_begin(int year) { year_edited(10, year); }
void forecast_widget::set_fcast_relf_end(int year) { year_edited(11, year); }
void forecast_widget::set_fcast_recr_begin(int year) { year_edited(12, year); }
void forecast_widget::set_fcast_recr_end(int year) { year_edited(13, year); }

void forecast_widget::set_bmark_bio_begin(QString text)
{
    bool ok = false;
    const int year = text.toInt(&ok, 10);
    set_bmark_bio_begin(ok ? year : 0);
}

// -1 stands for a year of its own (1999, or the year after the end year);
// other years are held to the model's years, the current year up to the
// year after the end year. The correction is applied once, as above.
void forecast_widget::rebuilder_year_edited(rebuilder_year which, int year)
{
    if (filling)
        return;
    QSpinBox *box = which == first_year ? ui->spinBox_rebuilder_ydecl : ui->spinBox_rebuilder_yinit;
    const int last = which == first_year ? model->get_end_year() : model->get_end_year() + 1;
    int checked = year;
    if (year != -1 && year < model->get_start_year())
        checked = model->get_start_year();
    else if (year != -1 && year > last)
        checked = last;
    if (checked != year) {
        const QSignalBlocker quiet(box);
        show_value(box, checked);
    }
    if (which == first_year)
        forecast()->set_rebuilder_first_year(checked);
    else
        forecast()->set_rebuilder_curr_year(checked);
    show_rebuilder_year(which, checked);
}

void forecast_widget::set_rebuilder_first_year(int year) { rebuilder_year_edited(first_year, year); }
void forecast_widget::set_rebuilder_curr_year(int year) { rebuilder_year_edited(current_year, year); }

void forecast_widget::set_rebuilder(bool flag)
{
    if (!filling)
        forecast()->set_do_rebuilder(flag);
}

// ---- options ----

void forecast_widget::set_forecast(int index)
{
    if (filling)
        return;
    forecast()->set_forecast(index);
    show_f_scalar(index == 5);
}

// The first loop with stochastic recruitment cannot come after the last
// loop; lowering the loops lowers it through its own connection.
void forecast_widget::set_num_forecast_loops(int loops)
{
    if (filling)
        return;
    forecast()->set_num_forecast_loops(loops);
    ui->spinBox_first_loop->setMaximum(loops);
}

void forecast_widget::set_combo_box_relf_basis(int index)
{
    if (filling)
        return;
    forecast()->set_combo_box_fleet_relf(index);
    show_relf_table(index == 1);
}

// The forecast object shapes the table for the basis; the page names the
// catch column by what the user now enters in it.
void forecast_widget::set_combo_box_fixed_catch(int index)
{
    if (filling)
        return;
    forecast()->set_combo_box_catch_input(index);
    tablemodel *fixed = forecast()->getFixedFcastCatchModel();
    if (index <= 0) {
        fixed->setColumnCount(5);
        fixed->setColumnHeader(3, QStringLiteral("Catch"));
        fixed->setColumnHeader(4, QStringLiteral("Basis"));
    } else {
        fixed->setColumnCount(4);
        fixed->setColumnHeader(3, index == 3 ? QStringLiteral("Hrate") : QStringLiteral("Catch"));
    }
    shape_fixed_catch_view();
}

// ---- fixed catches ----

void forecast_widget::change_num_input_obs(int count)
{
    if (filling)
        return;
    forecast()->setNumFixedFcastCatch(count);
    fixed_catch_view->setHeight(count);
    fixed_catch_view->resizeColumnsToContents();
}

void forecast_widget::set_num_input_obs(int count)
{
    ui->spinBox_fixed_catch_obs->setValue(count);
}

// ---- allocation groups (shown only; the forecast object counts them) ----

void forecast_widget::set_num_alloc_groups(int groups)
{
    if (groups == ui->spinBox_num_alloc_groups->value())
        return;
    show_value(ui->spinBox_num_alloc_groups, groups);
    ui->groupBox_alloc_groups->setChecked(groups > 0);
}

void forecast_widget::set_allocation_groups()
{
    set_num_alloc_groups(forecast()->get_num_alloc_groups());
}

void forecast_widget::set_allocation_group_assign()
{
    alloc_group_assign_changed();
}

// The fraction table has a year column and one column per group.
void forecast_widget::alloc_group_assign_changed()
{
    const qv_forecast *fc = forecast();
    set_num_alloc_groups(fc->getAllocFractModel()->columnCount() - 1);
    assignment_view->setHeight(fc->getAllocGrps());
    assignment_view->resizeColumnsToContents();
    group_fractions_view->setHeight(fc->getAllocFractModel());
    group_fractions_view->resizeColumnsToContents();
}

// Turning the groups off only hides them: the forecast object keeps them.
void forecast_widget::change_use_alloc_groups(bool flag)
{
    ui->label_alloc_assignment->setVisible(flag);
    assignment_view->setVisible(flag);
    ui->label_alloc_fraction->setVisible(flag);
    group_fractions_view->setVisible(flag);
}

// The maximum-catch and fraction tables are edited in their views.
void forecast_widget::set_allocation_group_fract() {}
void forecast_widget::alloc_group_fract_changed() {}
void forecast_widget::set_max_catch_fleet() {}
void forecast_widget::change_max_catch_fleet() {}
void forecast_widget::set_max_catch_area() {}
void forecast_widget::change_max_catch_area() {}
