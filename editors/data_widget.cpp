// The Configuration page: its views, delegates, ranges and connections.

#include "data_widget.h"
#include "ui_data_widget.h"

#include "item_delegates.h"
#include "qv_model.h"
#include "tableview.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLocale>

namespace {

// Cells of the sd-report years and age bins: the readers' own ranges.
const int maxYear = 1000000;
const int maxDimension = 1000;

}

// Builds the page in a fixed order: form, limits, table views, connections, first refresh. The
// connections come after the setup, so a value that changes while limits are being set is not sent
// to the model. A null model is allowed; the page is then built without these connections.
data_widget::data_widget(qv_model *model_data, QWidget *parent)
    : QWidget(parent),
      ui(new Ui_data_widget),
      model(model_data),
      currentGenComp(nullptr)
{
    ui->setupUi(this);
    // Typed numbers are read in the C locale's syntax whatever the desktop's.
    setLocale(QLocale::c());
    // QSpinBox cuts larger values to its maximum, so setting 25 here would leave 20, and
    // setNumSdYears() gets no more than 20 from this box.
    ui->spinBox_num_std_yrs->setMaximum(20);
    ranges.take(this);
    // Has to follow setupUi(), because it changes only the boxes that exist when it runs.
    takeValuesOnReturn();
    placeSdReportingCheck();
    // Shown as the model holds them; their editing is not built.
    for (QSpinBox *shownOnly : {ui->spinBox_length_pop_bin_method, ui->spinBox_length_pop_bin_width,
                                ui->spinBox_length_pop_bin_min, ui->spinBox_length_pop_bin_max})
        shownOnly->setEnabled(false);

    sdYearsView = placeView(ui->horizontalLayout_sdYears);
    // A view does not take ownership of its delegate, so the page is made the parent and deletes
    // it. The same holds for the other delegates below.
    sdYearsDelegate = new spinBoxDelegate(this);
    // Negative years are within the limits, which run from -1000000 to 1000000.
    sdYearsDelegate->minimum = -maxYear;
    sdYearsDelegate->maximum = maxYear;
    sdYearsView->setItemDelegate(sdYearsDelegate);
    sdYearsView->setAcceptDrops(true);
    sdYearsView->setHeight(1);

    // Length bins may be fractional and large: a real-number editor.
    lengthBinsView = placeView(ui->horizontalLayout_length_bins);
    lengthBinsDelegate = new doubleEditDelegate(this);
    lengthBinsView->setItemDelegate(lengthBinsDelegate);
    lengthBinsView->setAcceptDrops(true);
    lengthBinsView->setHeight(1);

    ageBinsView = placeView(ui->horizontalLayout_age_bins);
    ageBinsDelegate = new spinBoxDelegate(this);
    // Unlike the years, age bins have no negative values: the limits are 0 and 1000.
    ageBinsDelegate->minimum = 0;
    ageBinsDelegate->maximum = maxDimension;
    ageBinsView->setItemDelegate(ageBinsDelegate);
    ageBinsView->setAcceptDrops(true);
    ageBinsView->setHeight(1);

    // The views from here on only get their place; the constructor sets no delegate for them.
    ageErrorView = placeView(ui->horizontalLayout_age_error);
    genBinsView = placeView(ui->horizontalLayout_gen_bins);
    genBinsView->setHeight(1);
    tagGroupsView = placeView(ui->horizontalLayout_tag_reldata);
    envObsView = placeView(ui->verticalLayout_env_var_obs);
    blockYearsView = placeView(ui->verticalLayout_block_years);
    sdSetupView = placeView(ui->verticalLayout_add_sd_spec);
    sdBinsView = placeView(ui->verticalLayout_add_sd_bins);

    // Many of these connections have the model as receiver, and connect() fails with a warning on
    // a null one. The page's own slots are left unconnected as well in that case.
    if (model) {
        connectDimensions();
        connectSettings();
        connectCompositions();
        connectGeneralComps();
        connectEnvironmentAndTags();
    }

    // Called with a null model too, so refresh() must cope with one. It comes after the last
    // placeView(), since it gives the views their tables.
    refresh();
    // The page opens on its first tab, whichever tab the form was saved with.
    ui->tabWidget->setCurrentIndex(0);
}

data_widget::~data_widget() = default;

void data_widget::set_model(qv_model *m_data)
{
    model = m_data;
    refresh();
}

void data_widget::reset()
{
}

// A view of the page, at the end of its place in the form; refresh gives
// it its table.
tableview *data_widget::placeView(QLayout *layout)
{
    auto *view = new tableview(this);
    // Adding the view to a layout that belongs to a widget makes it a child of that widget, so it
    // is hidden, disabled and deleted together with the part of the form it sits in.
    layout->addWidget(view);
    return view;
}

// The additional sd reporting's flag is shown, not switched: its editing is
// not built. The group box's own check, disabled, would disable the tables
// inside it, which are edited here; so the flag gets a disabled check of its
// own above the group.
void data_widget::placeSdReportingCheck()
{
    QGroupBox *group = ui->groupBox_add_sd;
    // Title and state are copied before the group loses them below. The order matters for the
    // state: isChecked() answers false once a group is no longer checkable.
    sdReportingCheck = new QCheckBox(group->title(), ui->tab_add_report);
    sdReportingCheck->setObjectName(QStringLiteral("checkBox_add_sd"));
    sdReportingCheck->setChecked(group->isChecked());
    sdReportingCheck->setEnabled(false);
    // This also enables the children again that an unchecked group had disabled, so the tables can
    // be edited whatever the flag says.
    group->setCheckable(false);
    group->setTitle(QString());
    ui->verticalLayout_9->insertWidget(0, sdReportingCheck);
}

void data_widget::takeValuesOnReturn()
{
    // A count typed digit by digit would otherwise pass through smaller
    // counts on its way (typing 15 over 10 first sets 1), and the tables it
    // sizes would lose their rows. Boxes take their value on Return, on
    // leaving them and from their arrows.
    const QList<QAbstractSpinBox *> boxes = findChildren<QAbstractSpinBox *>();
    // The search goes through all levels of the form and covers spin boxes of every kind, but a
    // box created later keeps Qt's default of reporting each keystroke.
    for (QAbstractSpinBox *box : boxes)
        box->setKeyboardTracking(false);
}

// Connections by name, so the model's slot signatures are the interface;
// where a control has two receivers the model's setter runs first.

void data_widget::connectDimensions()
{
    // Qt calls the slots of a signal in the order they were connected. A start year of 1980 goes
    // to set_start_year(1980), then changeTotalYears(), then limitYears(). The last two take no
    // argument, so they have to get the years from somewhere other than the signal. The end year
    // follows the same pattern.
    connect(ui->spinBox_year_start, SIGNAL(valueChanged(int)), model, SLOT(set_start_year(int)));
    connect(ui->spinBox_year_start, SIGNAL(valueChanged(int)), this, SLOT(changeTotalYears()));
    connect(ui->spinBox_year_start, SIGNAL(valueChanged(int)), this, SLOT(limitYears()));
    connect(ui->spinBox_year_end, SIGNAL(valueChanged(int)), model, SLOT(set_end_year(int)));
    connect(ui->spinBox_year_end, SIGNAL(valueChanged(int)), this, SLOT(changeTotalYears()));
    connect(ui->spinBox_year_end, SIGNAL(valueChanged(int)), this, SLOT(limitYears()));
    // The model is told the new number of seasons before changeMaxSeason() runs, so that slot can
    // rely on the model's count.
    connect(ui->spinBox_seas_per_yr, SIGNAL(valueChanged(int)), model, SLOT(set_num_seasons(int)));
    connect(ui->spinBox_seas_per_yr, SIGNAL(valueChanged(int)), this, SLOT(changeMaxSeason(int)));
    connect(ui->spinBox_subseasons, SIGNAL(valueChanged(int)), model, SLOT(set_num_subseasons(int)));
    // Only the page listens to this box; the number does not go straight to a model setter.
    connect(ui->spinBox_season, SIGNAL(valueChanged(int)), this, SLOT(changeSeason(int)));
    // editingFinished() comes on Return or when the field loses focus, not on each keystroke. It
    // carries no text, so the slot has to read the field itself.
    connect(ui->lineEdit_num_mo_season, SIGNAL(editingFinished()), this, SLOT(monthsEdited()));
    connect(ui->spinBox_spawn_season, SIGNAL(valueChanged(int)), this, SLOT(changeSpawnSeason(int)));
    connect(ui->spinBox_max_age, SIGNAL(valueChanged(int)), model, SLOT(set_num_ages(int)));
    connect(ui->spinBox_num_areas, SIGNAL(valueChanged(int)), model, SLOT(set_num_areas(int)));
    connect(ui->spinBox_num_genders, SIGNAL(valueChanged(int)), this, SLOT(changeNumGenders(int)));
}

// SIGNAL and SLOT texts are matched at run time. After a slot is renamed or its parameter type
// changes, this still compiles, but connect() prints a warning and the control no longer reaches
// its receiver.
void data_widget::connectSettings()
{
    connect(ui->checkBox_soft_bounds, SIGNAL(toggled(bool)), model, SLOT(set_use_softbounds(bool)));
    connect(ui->checkBox_priors, SIGNAL(toggled(bool)), model, SLOT(set_prior_likelihood(bool)));
    connect(ui->spinBox_last_phase, SIGNAL(valueChanged(int)), model, SLOT(set_last_estim_phase(int)));
    connect(ui->spinBox_mc_burn, SIGNAL(valueChanged(int)), model, SLOT(set_mc_burn(int)));
    connect(ui->spinBox_mc_thin, SIGNAL(valueChanged(int)), model, SLOT(set_mc_thin(int)));
    // Numbers typed as text go through slots of the page, because editingFinished() has no value
    // to hand to a model setter.
    connect(ui->lineEdit_jitter, SIGNAL(editingFinished()), this, SLOT(changeJitter()));
    connect(ui->lineEdit_alktol, SIGNAL(editingFinished()), this, SLOT(changeAlkTol()));
    connect(ui->lineEdit_convergence, SIGNAL(editingFinished()), this, SLOT(changeConvergence()));
    connect(ui->spinBox_retrospect_yr, SIGNAL(valueChanged(int)), model, SLOT(set_retrospect_year(int)));
    connect(ui->spinBox_f_bmass_min_age, SIGNAL(valueChanged(int)), model, SLOT(set_biomass_min_age(int)));
    // The model receives the position of the entry, counted from 0: the third entry calls
    // set_depletion_basis(2). The order of the entries in the form is thus part of the interface,
    // and a box without a selection reports -1. The other combo boxes here work the same way.
    connect(ui->comboBox_f_dep, SIGNAL(currentIndexChanged(int)), model, SLOT(set_depletion_basis(int)));
    connect(ui->lineEdit_dep_denom, SIGNAL(editingFinished()), this, SLOT(changeDepDenom()));
    connect(ui->comboBox_spr_basis, SIGNAL(currentIndexChanged(int)), model, SLOT(set_spr_basis(int)));
    connect(ui->comboBox_f_rpt_units, SIGNAL(currentIndexChanged(int)), this, SLOT(setFRptUnits(int)));
    connect(ui->spinBox_f_min_age, SIGNAL(valueChanged(int)), model, SLOT(set_f_min_age(int)));
    connect(ui->spinBox_f_max_age, SIGNAL(valueChanged(int)), model, SLOT(set_f_max_age(int)));
    connect(ui->comboBox_f_report_basis, SIGNAL(currentIndexChanged(int)), model, SLOT(set_f_basis(int)));
    connect(ui->spinBox_sdrpt_min_yr, SIGNAL(valueChanged(int)), model, SLOT(set_bio_sd_min_year(int)));
    connect(ui->spinBox_sdrpt_max_yr, SIGNAL(valueChanged(int)), model, SLOT(set_bio_sd_max_year(int)));
    connect(ui->spinBox_num_std_yrs, SIGNAL(valueChanged(int)), this, SLOT(setNumSdYears(int)));
}

void data_widget::connectCompositions()
{
    // The bin counts go to the page's slots, not directly to the model.
    connect(ui->spinBox_length_num_bins, SIGNAL(valueChanged(int)), this, SLOT(changeLengthBins(int)));
    // A signal connected to a signal: the click is passed on as the page's own showLengthObs(),
    // and nothing opens unless a receiver of that signal acts on it. The age, size-at-age and
    // morph buttons do the same.
    connect(ui->pushButton_length_obs, SIGNAL(clicked()), this, SIGNAL(showLengthObs()));
    connect(ui->spinBox_age_bin_method, SIGNAL(valueChanged(int)), this, SLOT(changeAgeCompMethod(int)));
    connect(ui->spinBox_age_num_bins, SIGNAL(valueChanged(int)), this, SLOT(changeAgeBins(int)));
    connect(ui->spinBox_age_error_num, SIGNAL(valueChanged(int)), this, SLOT(changeAgeError(int)));
    connect(ui->pushButton_age_obs, SIGNAL(clicked()), this, SIGNAL(showAgeObs()));
    connect(ui->pushButton_saa_obs, SIGNAL(clicked()), this, SIGNAL(showSAAObs()));
    // A group box sends toggled() only while it is checkable, and Qt disables its children while
    // it is unchecked, so the fields inside cannot be edited when the group is off.
    connect(ui->groupBox_comp_morph, SIGNAL(toggled(bool)), this, SLOT(changeDoMorphs(bool)));
    connect(ui->spinBox_morph_num_stocks, SIGNAL(valueChanged(int)), this, SLOT(changeNumMorphs(int)));
    connect(ui->lineEdit_morph_min_comp, SIGNAL(editingFinished()), this, SLOT(changeMorphMincomp()));
    connect(ui->pushButton_morph_obs, SIGNAL(clicked()), this, SIGNAL(showMorphObs()));
}

void data_widget::connectGeneralComps()
{
    connect(ui->spinBox_gen_comp, SIGNAL(valueChanged(int)), this, SLOT(changeGenCompMethod(int)));
    // Qt sends released() before clicked() when a button is let go, so a slot connected to
    // clicked() on one of these three buttons would run after the one named here.
    connect(ui->pushButton_gen_new, SIGNAL(released()), this, SLOT(newGenCompMethod()));
    connect(ui->pushButton_gen_copy, SIGNAL(released()), this, SLOT(copyGenCompMethod()));
    connect(ui->pushButton_gen_delete, SIGNAL(released()), this, SLOT(deleteGenCompMethod()));
    connect(ui->spinBox_gen_units, SIGNAL(valueChanged(int)), this, SLOT(changeGenUnits(int)));
    connect(ui->spinBox_gen_scale, SIGNAL(valueChanged(int)), this, SLOT(changeGenScale(int)));
    connect(ui->lineEdit_gen_mincomp, SIGNAL(editingFinished()), this, SLOT(changeGenMinComp()));
    connect(ui->spinBox_gen_num_bins, SIGNAL(valueChanged(int)), this, SLOT(changeGenBins(int)));
    // Unlike the other observation buttons, this one calls a slot, so the page can run code of its
    // own on the click.
    connect(ui->pushButton_gen_obs, SIGNAL(clicked()), this, SLOT(showGenObs()));
}

void data_widget::connectEnvironmentAndTags()
{
    // The number of variables goes straight to the model, while the number of observations on the
    // next line goes through the page.
    connect(ui->spinBox_num_evn_var, SIGNAL(valueChanged(int)), model, SLOT(setNumEnvironVars(int)));
    connect(ui->spinBox_env_var_obs, SIGNAL(valueChanged(int)), this, SLOT(changeNumEnvVarObs(int)));
    connect(ui->groupBox_tag, SIGNAL(toggled(bool)), this, SLOT(changeDoTags(bool)));
    // The model hears of the new group count first, so changeNumTagGrps() runs after
    // set_num_tag_groups() has returned.
    connect(ui->spinBox_tag_num_groups, SIGNAL(valueChanged(int)), model, SLOT(set_num_tag_groups(int)));
    connect(ui->spinBox_tag_num_groups, SIGNAL(valueChanged(int)), this, SLOT(changeNumTagGrps(int)));
    connect(ui->spinBox_tag_latency, SIGNAL(valueChanged(int)), model, SLOT(set_tag_latency(int)));
    connect(ui->spinBox_tag_max_per, SIGNAL(valueChanged(int)), model, SLOT(set_tag_max_periods(int)));
    connect(ui->pushButton_tag_rec_obs, SIGNAL(clicked()), this, SIGNAL(showRecapObs()));
    // Only the page hears of a new number here; stepping through the box reaches the model only
    // through what changeBlockPattern() does.
    connect(ui->spinBox_block_pattern_num, SIGNAL(valueChanged(int)), this, SLOT(changeBlockPattern(int)));
}
