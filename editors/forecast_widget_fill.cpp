// Showing the forecast object on the page. Nothing here stores: refresh
// holds the page's fill guard, so no control's connection fires while the
// controls are set, and a stored value that a control cannot hold is shown
// as it is and kept until the user edits that control.

#include "forecast_widget.h"
#include "ui_forecast_widget.h"

#include "page_fill.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "tablemodel.h"
#include "tableview.h"
#include "view_tables.h"

#include <QSignalBlocker>

#include <algorithm>

namespace {

const int declared_minus_one_year = 1999;

}

void forecast_widget::refresh()
{
    qv_forecast *fc = forecast();
    page_fill fill(filling, this);
    const QSignalBlocker rebuilder(ui->groupBox_rebuilder);
    const QSignalBlocker groups(ui->groupBox_alloc_groups);

    ui->checkBox_benchmarks->setChecked(fc->get_benchmarks() == 1);
    setComboToValue(ui->comboBox_MSY_options, fc->get_MSY());
    show_real(ui->lineEdit_SPR_target, fc->get_spr_target());
    show_real(ui->lineEdit_biomass_target, fc->get_biomass_target());
    setComboToValue(ui->comboBox_bmark_relF_basis, fc->get_benchmark_rel_f());
    setComboToValue(ui->comboBox_fcast_options, fc->get_forecast());
    show_value(ui->spinBox_fcast_yr_num, fc->get_num_forecast_years());
    show_real(ui->lineEdit_F_scalar, fc->get_f_scalar());
    show_f_scalar(fc->get_forecast() == 5);
    show_years();

    setComboToValue(ui->comboBox_control_rule, fc->get_cr_method());
    show_real(ui->lineEdit_ctl_rule_const_F, fc->get_cr_biomass_const_f());
    show_real(ui->lineEdit_ctl_rule_no_F, fc->get_cr_biomass_no_f());
    show_real(ui->lineEdit_ctl_tgt_as_fraction, fc->get_cr_target());
    show_loops();
    show_value(ui->spinBox_first_caps_yr, fc->get_caps_alloc_st_year());
    show_real(ui->lineEdit_log_sd, fc->get_log_catch_std_dev());
    show_rebuilder();

    setComboToValue(ui->comboBox_relF, fc->get_fleet_rel_f());
    show_relf_table(fc->get_fleet_rel_f() == 2);
    setComboToValue(ui->comboBox_tuning_basis, fc->get_catch_tuning_basis());
    show_catch_tables();
    setComboToValue(ui->comboBox_input_catch_basis, fc->get_input_catch_basis());

    ui->tabWidget->setCurrentIndex(0);
}

// The item whose leading number is the value. When no item holds it, no
// item is chosen and the box shows the stored number as its placeholder,
// so that choosing any item afterwards is an edit.
void forecast_widget::setComboToValue(QComboBox *box, int value)
{
    const QString number = QString::number(value);
    int found = -1;
    for (int i = 0; i < box->count() && found < 0; ++i)
        if (box->itemText(i).section(QLatin1Char(' '), 0, 0) == number)
            found = i;
    // The placeholder is changed while an item is chosen: an empty one given
    // to a box without a choice makes the box choose its first item.
    if (found >= 0) {
        box->setCurrentIndex(found);
        box->setPlaceholderText(QString());
    } else {
        box->setPlaceholderText(number);
        box->setCurrentIndex(-1);
    }
}

// Widens the box beyond its form range (or the given maximum) only as far
// as the value needs, so the box shows what is stored.
void forecast_widget::show_value(QSpinBox *box, int value, int maximum)
{
    form_ranges::show(box, value, ranges.minimum(box), maximum);
}

void forecast_widget::show_value(QSpinBox *box, int value)
{
    ranges.show(box, value);
}

void forecast_widget::show_real(QLineEdit *edit, float value)
{
    edit->setText(QString::number(double(value), 'g', 6));
}

// Relative years (0 and below) are shown as years of the model.
void forecast_widget::show_year(const year_row &row, int year)
{
    show_value(row.box, year);
    row.result->setText(QString::number(model->refyearvalue(year)));
    if (row.hidden)
        row.hidden->setText(QString::number(year));
}

void forecast_widget::show_years()
{
    const qv_forecast *fc = forecast();
    for (const year_row &row : qAsConst(years))
        show_year(row, row.benchmark ? fc->get_benchmark_year(row.index)
                                     : fc->get_forecast_year(row.index));
}

void forecast_widget::show_rebuilder_year(rebuilder_year which, int year)
{
    QLabel *label = which == first_year ? ui->label_rebuilder_ydecl_yr_ref
                                        : ui->label_rebuilder_yinit_yr_ref;
    int shown = year;
    if (year == -1)
        shown = which == first_year ? declared_minus_one_year : model->get_end_year() + 1;
    label->setText(QString::number(shown));
}

void forecast_widget::show_loops()
{
    const qv_forecast *fc = forecast();
    const int loops = fc->get_num_forecast_loops();
    show_value(ui->spinBox_num_forecast_loops, loops);
    show_value(ui->spinBox_first_loop, fc->get_forecast_loop_recruitment(), loops);
    show_value(ui->spinBox_fcast_loops_3, fc->get_forecast_loop_ctl3());
    show_value(ui->spinBox_fcast_loops_4, fc->get_forecast_loop_ctl4());
    show_value(ui->spinBox_fcast_loops_5, fc->get_forecast_loop_ctl5());
}

void forecast_widget::show_rebuilder()
{
    const qv_forecast *fc = forecast();
    ui->groupBox_rebuilder->setChecked(fc->get_do_rebuilder());
    show_value(ui->spinBox_rebuilder_ydecl, fc->get_rebuilder_first_year());
    show_rebuilder_year(first_year, fc->get_rebuilder_first_year());
    show_value(ui->spinBox_rebuilder_yinit, fc->get_rebuilder_curr_year());
    show_rebuilder_year(current_year, fc->get_rebuilder_curr_year());
}

void forecast_widget::show_catch_tables()
{
    const qv_forecast *fc = forecast();
    show_table(seas_flt_relf_view, fc->getSeasFleetRelFTable());
    seas_flt_relf_view->resizeColumnsToContents();
    show_table(fleet_max_view, fc->getMaxCatchFleetTable());
    fleet_max_view->resizeColumnsToContents();
    show_table(area_max_view, fc->getMaxCatchAreaTable());
    area_max_view->resizeColumnsToContents();

    show_table(assignment_view, fc->getAllocGrps());
    show_table(group_fractions_view, fc->getAllocFractModel());
    set_allocation_groups();
    set_allocation_group_assign();
    assignment_view->setHeight(1);
    change_use_alloc_groups(ui->groupBox_alloc_groups->isChecked());

    tablemodel *fixed = fc->getFixedFcastCatchModel();
    show_value(ui->spinBox_fixed_catch_obs, fixed->rowCount());
    show_table(fixed_catch_view, fixed);
    shape_fixed_catch_view();
}

void forecast_widget::show_f_scalar(bool shown)
{
    ui->label_F_scalar->setVisible(shown);
    ui->lineEdit_F_scalar->setVisible(shown);
}

void forecast_widget::show_relf_table(bool shown)
{
    ui->label_input_seas_relf->setVisible(shown);
    seas_flt_relf_view->setVisible(shown);
    seas_flt_relf_view->setHeight(shown ? model->get_num_seasons() : 0);
}

void forecast_widget::shape_fixed_catch_view()
{
    fixed_catch_view->setHeight(forecast()->getFixedFcastCatchModel());
    fixed_catch_view->resizeColumnsToContents();
}
