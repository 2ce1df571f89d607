/*
 * Ties a page of benchmark and forecast controls to the forecast object of a model. Edits take one
 * of two paths: some signals go straight to slots of the forecast object, the others to slots of
 * the page itself. The member `connected` remembers which forecast object holds the direct
 * connections, so that set_model can move them before it refills the page. The list `years`
 * gathers the year boxes in a fixed order, which reset() depends on. reset() works through the
 * controls, so its values travel along the same connections as a user's edits.
 */
#include "forecast_widget.h"
#include "ui_forecast_widget.h"

#include "qv_forecast.h"
#include "qv_model.h"
#include "tableview.h"

#include <QComboBox>
#include <QPalette>

forecast_widget::forecast_widget(qv_model *model, QWidget *parent)
    : QWidget(parent), ui(new Ui::forecast_widget), model(model)
{
    // Creates the widgets that the ui pointers name, so it must come before anything that uses
    // them.
    ui->setupUi(this);
    // The reserved loop controls and the Biology rows' text copies are
    // never shown.
    ui->label_fcast_loops_3->hide();
    ui->spinBox_fcast_loops_3->hide();
    ui->label_fcast_loops_4->hide();
    ui->spinBox_fcast_loops_4->hide();
    ui->label_fcast_loops_5->hide();
    ui->spinBox_fcast_loops_5->hide();
    ui->lineEdit_bmark_bio_beg->hide();
    ui->lineEdit_bmark_bio_end->hide();

    // Each row holds a year box, its reference label, the hidden text copy if there is one,
    // whether it is a benchmark year, and its position within its own group. Positions start again
    // at 0 for the forecast years: entry 9 is the end of the forecast selectivity years, at
    // position 1. reset() counts on the eight benchmark rows coming first.
    years = {
        {ui->spinBox_bmark_bio_beg, ui->label_bmark_bio_beg_yr_ref, ui->lineEdit_bmark_bio_beg, true, 0},
        {ui->spinBox_bmark_bio_end, ui->label_bmark_bio_end_yr_ref, ui->lineEdit_bmark_bio_end, true, 1},
        {ui->spinBox_bmark_sel_beg, ui->label_bmark_sel_beg_yr_ref, nullptr, true, 2},
        {ui->spinBox_bmark_sel_end, ui->label_bmark_sel_end_yr_ref, nullptr, true, 3},
        {ui->spinBox_bmark_relf_beg, ui->label_bmark_relf_beg_yr_ref, nullptr, true, 4},
        {ui->spinBox_bmark_relf_end, ui->label_bmark_relf_end_yr_ref, nullptr, true, 5},
        {ui->spinBox_bmark_recr_beg, ui->label_bmark_recr_beg_yr_ref, nullptr, true, 6},
        {ui->spinBox_bmark_recr_end, ui->label_bmark_recr_end_yr_ref, nullptr, true, 7},
        {ui->spinBox_fcast_sel_beg, ui->label_fcast_sel_beg_yr_ref, nullptr, false, 0},
        {ui->spinBox_fcast_sel_end, ui->label_fcast_sel_end_yr_ref, nullptr, false, 1},
        {ui->spinBox_fcast_relf_beg, ui->label_fcast_relf_beg_yr_ref, nullptr, false, 2},
        {ui->spinBox_fcast_relf_end, ui->label_fcast_relf_end_yr_ref, nullptr, false, 3},
        {ui->spinBox_fcast_recr_beg, ui->label_fcast_recr_beg_yr_ref, nullptr, false, 4},
        {ui->spinBox_fcast_recr_end, ui->label_fcast_recr_end_yr_ref, nullptr, false, 5},
    };
    ranges.take(this);
    show_placeholders();
    create_views();
    connect_page();
    // Also sets `connected`, which set_model compares with the new model's forecast object.
    connect_forecast(forecast());

    refresh();
    // The page opens on its first tab, whichever tab the form was saved with.
    ui->tabWidget->setCurrentIndex(0);
}

// A smart pointer to Ui::forecast_widget can be destroyed only where that type is complete, as it
// is here through ui_forecast_widget.h.
forecast_widget::~forecast_widget() = default;

// Asks the model each time and keeps no copy, so the answer changes as soon as `model` does.
// set_model uses this to tell the new object from the one still connected.
qv_forecast *forecast_widget::forecast() const
{
    return model->getForecast();
}

// A stored option that no item holds is shown as the box's placeholder.
// The toolkit's own palette may give placeholders no brush, which draws
// them invisible; they then take the text colour, half transparent.
void forecast_widget::show_placeholders()
{
    // The search goes through all levels of children but finds only boxes that exist by now, so
    // this must run after setupUi.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        QPalette palette = box->palette();
        if (palette.placeholderText().style() != Qt::NoBrush)
            continue;
        QColor text = palette.color(QPalette::Text);
        text.setAlpha(128);
        // Without a colour group, setColor sets the active, inactive and disabled groups alike, so
        // a disabled box gets the same tint. palette is a copy, and the box changes only with
        // setPalette below.
        palette.setColor(QPalette::PlaceholderText, text);
        box->setPalette(palette);
    }
}

void forecast_widget::create_views()
{
    // The views belong to Qt's object tree, which deletes them with the page; addWidget moves each
    // one under the widget that holds its layout.
    seas_flt_relf_view = new tableview(this);
    ui->verticalLayout_seas_flt_relf->addWidget(seas_flt_relf_view);
    seas_flt_relf_view->setHeight(0);
    fleet_max_view = new tableview(this);
    ui->horizontalLayout_fleet_max->addWidget(fleet_max_view);
    fleet_max_view->setHeight(1);
    area_max_view = new tableview(this);
    ui->horizontalLayout_area_max->addWidget(area_max_view);
    area_max_view->setHeight(1);
    assignment_view = new tableview(this);
    ui->horizontalLayout_assignment->addWidget(assignment_view);
    assignment_view->setHeight(0);
    group_fractions_view = new tableview(this);
    ui->horizontalLayout_group_fractions->addWidget(group_fractions_view);
    group_fractions_view->setHeight(0);
    fixed_catch_view = new tableview(this);
    ui->verticalLayout_catch_basis->addWidget(fixed_catch_view);
    fixed_catch_view->setHeight(0);
}

// The connections to the page's own slots. All connections name their
// slots in text, as every page does; a test watches for names that do not
// resolve.
void forecast_widget::connect_page()
{
    // With three arguments the receiver is the page. Line edits report through editingFinished,
    // which setText does not send, so text put in by code is not stored by these connections. Spin
    // boxes and combo boxes report every change of value, including those made by code.
    connect(ui->lineEdit_SPR_target, SIGNAL(editingFinished()), SLOT(set_spr_target()));
    connect(ui->lineEdit_biomass_target, SIGNAL(editingFinished()), SLOT(set_biomass_target()));
    connect(ui->spinBox_bmark_bio_beg, SIGNAL(valueChanged(int)), SLOT(set_bmark_bio_begin(int)));
    connect(ui->spinBox_bmark_bio_end, SIGNAL(valueChanged(int)), SLOT(set_bmark_bio_end(int)));
    connect(ui->spinBox_bmark_sel_beg, SIGNAL(valueChanged(int)), SLOT(set_bmark_sel_begin(int)));
    connect(ui->spinBox_bmark_sel_end, SIGNAL(valueChanged(int)), SLOT(set_bmark_sel_end(int)));
    connect(ui->spinBox_bmark_relf_beg, SIGNAL(valueChanged(int)), SLOT(set_bmark_relf_begin(int)));
    connect(ui->spinBox_bmark_relf_end, SIGNAL(valueChanged(int)), SLOT(set_bmark_relf_end(int)));
    connect(ui->spinBox_bmark_recr_beg, SIGNAL(valueChanged(int)), SLOT(set_bmark_recr_begin(int)));
    connect(ui->spinBox_bmark_recr_end, SIGNAL(valueChanged(int)), SLOT(set_bmark_recr_end(int)));
    connect(ui->comboBox_fcast_options, SIGNAL(currentIndexChanged(int)), SLOT(set_forecast(int)));
    connect(ui->lineEdit_F_scalar, SIGNAL(editingFinished()), SLOT(set_F_scalar()));
    connect(ui->spinBox_fcast_sel_beg, SIGNAL(valueChanged(int)), SLOT(set_fcast_sel_begin(int)));
    connect(ui->spinBox_fcast_sel_end, SIGNAL(valueChanged(int)), SLOT(set_fcast_sel_end(int)));
    connect(ui->spinBox_fcast_relf_beg, SIGNAL(valueChanged(int)), SLOT(set_fcast_relf_begin(int)));
    connect(ui->spinBox_fcast_relf_end, SIGNAL(valueChanged(int)), SLOT(set_fcast_relf_end(int)));
    connect(ui->spinBox_fcast_recr_beg, SIGNAL(valueChanged(int)), SLOT(set_fcast_recr_begin(int)));
    connect(ui->spinBox_fcast_recr_end, SIGNAL(valueChanged(int)), SLOT(set_fcast_recr_end(int)));
    connect(ui->lineEdit_ctl_rule_const_F, SIGNAL(editingFinished()), SLOT(set_cr_biomass_const_f()));
    connect(ui->lineEdit_ctl_rule_no_F, SIGNAL(editingFinished()), SLOT(set_cr_biomass_no_f()));
    connect(ui->lineEdit_ctl_tgt_as_fraction, SIGNAL(editingFinished()), SLOT(set_cr_target()));
    connect(ui->spinBox_num_forecast_loops, SIGNAL(valueChanged(int)), SLOT(set_num_forecast_loops(int)));
    connect(ui->lineEdit_log_sd, SIGNAL(editingFinished()), SLOT(set_log_catch_std_dev()));
    connect(ui->spinBox_rebuilder_ydecl, SIGNAL(valueChanged(int)), SLOT(set_rebuilder_first_year(int)));
    connect(ui->spinBox_rebuilder_yinit, SIGNAL(valueChanged(int)), SLOT(set_rebuilder_curr_year(int)));
    // The forecast object has a slot of the same name, which connect_forecast ties to another box,
    // comboBox_bmark_relF_basis. The receiver decides which of the two is meant.
    connect(ui->comboBox_relF, SIGNAL(currentIndexChanged(int)), SLOT(set_combo_box_relf_basis(int)));
    connect(ui->comboBox_input_catch_basis, SIGNAL(currentIndexChanged(int)),
            SLOT(set_combo_box_fixed_catch(int)));
    connect(ui->spinBox_fixed_catch_obs, SIGNAL(valueChanged(int)), SLOT(change_num_input_obs(int)));
    connect(ui->groupBox_alloc_groups, SIGNAL(toggled(bool)), SLOT(change_use_alloc_groups(bool)));
}

// The controls that write straight into the forecast object, and its
// signal of edited group numbers.
void forecast_widget::connect_forecast(qv_forecast *fc)
{
    // The previous object must be disconnected first, or the controls would write into both.
    // Calling this twice for one object would make each signal run its slot twice.
    connected = fc;
    connect(ui->checkBox_benchmarks, SIGNAL(toggled(bool)), fc, SLOT(set_benchmarks(bool)));
    connect(ui->comboBox_MSY_options, SIGNAL(currentIndexChanged(int)), fc, SLOT(set_combo_box_MSY(int)));
    connect(ui->comboBox_bmark_relF_basis, SIGNAL(currentIndexChanged(int)), fc,
            SLOT(set_combo_box_relf_basis(int)));
    connect(ui->spinBox_fcast_yr_num, SIGNAL(valueChanged(int)), fc, SLOT(set_num_forecast_years(int)));
    connect(ui->comboBox_control_rule, SIGNAL(currentIndexChanged(int)), fc,
            SLOT(set_combo_box_cr_method(int)));
    connect(ui->spinBox_first_loop, SIGNAL(valueChanged(int)), fc, SLOT(set_forecast_loop_recruitment(int)));
    connect(ui->spinBox_first_caps_yr, SIGNAL(valueChanged(int)), fc, SLOT(set_caps_alloc_st_year(int)));
    connect(ui->groupBox_rebuilder, SIGNAL(toggled(bool)), fc, SLOT(set_do_rebuilder(bool)));
    connect(ui->comboBox_tuning_basis, SIGNAL(currentIndexChanged(int)), fc,
            SLOT(set_combo_box_catch_tuning(int)));
    // This connection runs the other way, from the forecast object to the page, so
    // disconnect_forecast has to remove it separately.
    connect(fc, SIGNAL(allocGrpsChanged()), SLOT(alloc_group_assign_changed()));
}

void forecast_widget::disconnect_forecast(qv_forecast *fc)
{
    // With no signal or slot named, each call drops whatever ties that control to fc and leaves
    // its connections to the page alone. A new direct connection from a child widget therefore
    // needs no line here. fc must not be null: a null receiver matches every receiver, and the
    // controls would lose their other connections too.
    const QList<QWidget *> controls = findChildren<QWidget *>();
    for (QWidget *control : controls)
        disconnect(control, nullptr, fc, nullptr);
    // Otherwise edited group numbers in the old model would still call the page's slot. fc is the
    // sender here, so it must still exist.
    disconnect(fc, nullptr, this, nullptr);
    connected = nullptr;
}

// Another model's edits must reach its own forecast object, so the direct
// connections follow the model.
void forecast_widget::set_model(qv_model *other)
{
    // With no model given, the page keeps the one it has.
    if (other == nullptr)
        return;
    // Must come before the comparison, since forecast() reads `model`. If the forecast object is
    // the same as before, its connections stay and are not doubled.
    model = other;
    if (forecast() != connected) {
        disconnect_forecast(connected);
        connect_forecast(forecast());
    }
    // Comes after the move of the connections, so a control that signals during the refill cannot
    // write the new model's values into the old forecast object. It also runs for an unchanged
    // model, which brings the page up to date.
    refresh();
}

// Puts the page's defaults into the controls as a user would, so every
// control but the line edits stores its value.
void forecast_widget::reset()
{
    // A control that already shows its default sends no signal, so nothing is written for it.
    ui->checkBox_benchmarks->setChecked(true);
    ui->comboBox_MSY_options->setCurrentIndex(1);
    ui->lineEdit_SPR_target->setText(QStringLiteral("0.4"));
    ui->lineEdit_biomass_target->setText(QStringLiteral("0.2"));
    // Entries 0 to 7 are the benchmark years; the loop further down takes the forecast years, 8 to
    // 13. A benchmark row added to `years` moves both limits.
    for (int i = 0; i < 8; ++i)
        years.at(i).box->setValue(0);
    ui->comboBox_bmark_relF_basis->setCurrentIndex(0);
    ui->comboBox_fcast_options->setCurrentIndex(1);
    ui->spinBox_fcast_yr_num->setValue(4);
    ui->lineEdit_F_scalar->setText(QStringLiteral("0.2"));
    for (int i = 8; i < years.size(); ++i)
        years.at(i).box->setValue(0);
    ui->comboBox_control_rule->setCurrentIndex(0);
    ui->lineEdit_ctl_rule_const_F->setText(QStringLiteral("0.4"));
    ui->lineEdit_ctl_rule_no_F->setText(QStringLiteral("0.1"));
    ui->spinBox_num_forecast_loops->setValue(3);
    ui->spinBox_first_loop->setValue(3);
    // Neither connect function ties these three hidden boxes to a slot, so the zeros are not
    // stored through those connections.
    ui->spinBox_fcast_loops_3->setValue(0);
    ui->spinBox_fcast_loops_4->setValue(0);
    ui->spinBox_fcast_loops_5->setValue(0);
    // A spin box moves a value outside its range to the nearest limit, so -1 arrives only if the
    // minimum allows it; with a minimum of 0 the box would show and store 0. The same holds for
    // the two rebuilder years below.
    ui->spinBox_first_caps_yr->setValue(-1);
    ui->lineEdit_log_sd->setText(QStringLiteral("0.0"));
    ui->spinBox_rebuilder_yinit->setValue(-1);
    ui->spinBox_rebuilder_ydecl->setValue(-1);
    // A box showing its placeholder has index -1, so choosing item 0 counts as a change and
    // replaces the stored option that no item held.
    ui->comboBox_relF->setCurrentIndex(0);
    ui->comboBox_input_catch_basis->setCurrentIndex(0);
}
