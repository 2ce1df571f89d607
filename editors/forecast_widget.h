#ifndef FORECAST_WIDGET_H
#define FORECAST_WIDGET_H

#include "form_ranges.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class qv_forecast;
class qv_model;
class tableview;

namespace Ui {
class forecast_widget;
}

// The Forecast page: the benchmark and forecast settings of the model's
// forecast object. Every edit goes straight into that object; refresh
// shows it again and never writes anything back.
class forecast_widget : public QWidget
{
    Q_OBJECT

public:
    forecast_widget(qv_model *model, QWidget *parent = nullptr);
    ~forecast_widget() override;

public slots:
    void set_model(qv_model *model);
    void reset();
    void refresh();

    void set_spr_target();
    void set_biomass_target();
    void set_forecast(int index);
    void set_F_scalar();
    void set_bmark_bio_begin(int year);
    void set_bmark_bio_begin(QString text);
    void set_bmark_bio_end(int year);
    void set_bmark_sel_begin(int year);
    void set_bmark_sel_end(int year);
    void set_bmark_relf_begin(int year);
    void set_bmark_relf_end(int year);
    void set_bmark_recr_begin(int year);
    void set_bmark_recr_end(int year);
    void set_fcast_sel_begin(int year);
    void set_fcast_sel_end(int year);
    void set_fcast_relf_begin(int year);
    void set_fcast_relf_end(int year);
    void set_fcast_recr_begin(int year);
    void set_fcast_recr_end(int year);
    void set_combo_box_relf_basis(int index);
    void set_combo_box_fixed_catch(int index);
    void set_cr_biomass_const_f();
    void set_cr_biomass_no_f();
    void set_cr_target();
    void set_num_forecast_loops(int loops);
    void set_log_catch_std_dev();
    void change_use_alloc_groups(bool flag);
    void set_num_alloc_groups(int groups);
    void set_allocation_groups();
    void set_allocation_group_assign();
    void alloc_group_assign_changed();
    void set_allocation_group_fract();
    void alloc_group_fract_changed();
    void set_rebuilder(bool flag);
    void set_rebuilder_first_year(int year);
    void set_rebuilder_curr_year(int year);
    void set_max_catch_fleet();
    void change_max_catch_fleet();
    void set_max_catch_area();
    void change_max_catch_area();
    void set_num_input_obs(int count);
    void change_num_input_obs(int count);

private:
    // One of the fourteen year boxes: where it shows its year and which
    // benchmark (or forecast) year of the forecast object it edits.
    struct year_row {
        QSpinBox *box;
        QLabel *result;
        QLineEdit *hidden; // the Biology rows' hidden copy of the year
        bool benchmark;
        int index;
    };
    enum rebuilder_year { first_year, current_year };
    using real_setter = void (qv_forecast::*)(double);
    using real_getter = float (qv_forecast::*)() const;

    // forecast_widget.cpp: building and wiring.
    void create_views();
    void connect_page();
    void connect_forecast(qv_forecast *fc);
    void disconnect_forecast(qv_forecast *fc);
    void show_placeholders();
    qv_forecast *forecast() const;

    // forecast_widget_fill.cpp: showing the model.
    void setComboToValue(QComboBox *box, int value);
    void show_value(QSpinBox *box, int value, int maximum);
    void show_value(QSpinBox *box, int value);
    void show_real(QLineEdit *edit, float value);
    void show_year(const year_row &row, int year);
    void show_rebuilder_year(rebuilder_year which, int year);
    void show_years();
    void show_loops();
    void show_rebuilder();
    void show_catch_tables();
    void show_f_scalar(bool shown);
    void show_relf_table(bool shown);
    void shape_fixed_catch_view();

    // forecast_widget_edits.cpp: the user's edits.
    void year_edited(int row, int year);
    void rebuilder_year_edited(rebuilder_year which, int year);
    void number_edited(QLineEdit *edit, real_setter store, real_getter stored);

    std::unique_ptr<Ui::forecast_widget> ui;
    qv_model *model = nullptr;
    tableview *seas_flt_relf_view = nullptr;
    tableview *fleet_max_view = nullptr;
    tableview *area_max_view = nullptr;
    tableview *assignment_view = nullptr;
    tableview *group_fractions_view = nullptr;
    tableview *fixed_catch_view = nullptr;

    QVector<year_row> years;
    // The ranges the form gives the spin boxes; refresh widens a box only
    // as far as a stored value needs.
    form_ranges ranges;
    // The forecast object the direct connections go to.
    qv_forecast *connected = nullptr;
    // Held by refresh (page_fill): the editing slots then return at once.
    bool filling = false;
};

#endif // FORECAST_WIDGET_H
