// The Fleets page: building, refreshing, choosing the fleet shown and its
// connections.

#include "fleet_widget.h"
#include "ui_fleet_widget.h"

#include "item_delegates.h"
#include "page_fill.h"

#include "parametermodel.h"
#include "qv_model.h"
#include "tableview.h"

#include <QSignalBlocker>

#include <algorithm>

namespace {
// The upper limit that refresh() gives to the catch delegate and to both abundance delegates.
const double highestCatch = 1999999.0;
}

fleet_widget::fleet_widget(qv_model *model_data, QWidget *parent)
    : QWidget(parent),
      ui(new Ui::fleet_widget),
      model(model_data)
{
    ui->setupUi(this);
    title_font = ui->label_title->font();
    title_font.setPointSize(16);
    title_font.setWeight(QFont::Bold);
    ui->comboBox_fleet_name->setFont(title_font);
    // The age selectivity has no discard option of its own.
    ui->label_selex_age_discard->hide();
    ui->spinBox_selex_age_discard->hide();

    // The delegates made here must exist before refresh(), which writes its limits through them
    // without a null check.
    makeViews();
    makeViewPages();
    num_fleets = model ? model->get_num_fleets() : 0;
    connectPage();

    // The fleet names are not filled in yet. refresh() fills them and then chooses the fleet
    // again.
    set_current_fleet(0);
    refresh();
    ui->tabWidget_fleet->setCurrentWidget(ui->tab_basic);
}

// Defined here because unique_ptr needs the complete Ui::fleet_widget to delete it, and the header
// only declares that class.
fleet_widget::~fleet_widget() = default;

tableview *fleet_widget::addView(QLayout *layout, const char *name)
{
    tableview *view = new tableview(this);
    view->setObjectName(QLatin1String(name));
    // The layout hands the view to the widget it lays out, which then owns it; the parent given
    // above only covers the time until then.
    layout->addWidget(view);
    return view;
}

void fleet_widget::makeViews()
{
    catch_view = addView(ui->verticalLayout_catch_table, "catch_view");
    catch_delegate = new catchdelegate(this);
    abundance_view = addView(ui->verticalLayout_abund, "abundance_view");
    abund_delegate = new abundancedelegate(this);
    discard_view = addView(ui->verticalLayout_discard, "discard_view");
    discard_delegate = new abundancedelegate(this);
    mbwt_view = addView(ui->verticalLayout_mbwt, "mbwt_view");
    length_view = addView(ui->verticalLayout_len_obs, "length_view");
    age_view = addView(ui->verticalLayout_age_obs, "age_view");
    saa_view = addView(ui->verticalLayout_saa_obs, "saa_view");
    gen_view = addView(ui->verticalLayout_gen_obs, "gen_view");
    morph_view = addView(ui->verticalLayout_morph_obs, "morph_view");
    recap_view = addView(ui->horizontalLayout_rec_obs, "recap_view");

    q_setup_view = addView(ui->verticalLayout_q_setup, "q_setup_view");
    q_param_view = addView(ui->verticalLayout_q_parameters, "q_param_view");
    size_param_view = addView(ui->verticalLayout_selex_size_params, "size_param_view");
    size_retain_view = addView(ui->verticalLayout_sel_size_retain, "size_retain_view");
    size_discard_view = addView(ui->verticalLayout_sel_size_discard, "size_discard_view");
    size_male_view = addView(ui->verticalLayout_sel_size_male, "size_male_view");
    size_timevary_view =
        addView(ui->verticalLayout_selex_size_timevary_parms, "size_timevary_view");
    age_param_view = addView(ui->verticalLayout_selex_age_params, "age_param_view");
    age_male_view = addView(ui->verticalLayout_sel_age_male, "age_male_view");
    age_timevary_view = addView(ui->verticalLayout_selex_age_timevary_parms, "age_timevary_view");
    lambda_view = addView(ui->verticalLayout_lambda_changes, "lambda_view");
}

// The page's own connections, for its whole life.
void fleet_widget::connectPage()
{
    const auto intChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(ui->comboBox_fleet_name, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &fleet_widget::set_current_fleet);
    connect(ui->pushButton_edit_name, &QPushButton::clicked, this, &fleet_widget::edit_name);
    connect(ui->checkBox_active, &QCheckBox::toggled, this, &fleet_widget::setActive);
    connect(ui->comboBox_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &fleet_widget::set_fleet_type);
    connect(ui->pushButton_delete, &QPushButton::clicked, this,
            &fleet_widget::delete_current_fleet);
    connect(ui->pushButton_new, &QPushButton::clicked, this, &fleet_widget::create_new_fleet);
    connect(ui->pushButton_duplicate, &QPushButton::clicked, this,
            &fleet_widget::duplicate_current_fleet);
    // One way only: the second box follows the first. The fleet gets the same value through a
    // separate connection made in connectFleet().
    connect(ui->spinBox_units, intChanged, ui->spinBox_catch_units, &QSpinBox::setValue);
    connectSelectivity();
    // editingFinished comes on Enter or on leaving the box, so a half-typed number is not passed
    // on.
    connect(ui->lineEdit_length_comp_tails, &QLineEdit::editingFinished, this,
            &fleet_widget::changeLengthMinTailComp);
    connect(ui->lineEdit_length_constant, &QLineEdit::editingFinished, this,
            &fleet_widget::changeLengthAddToData);
    connect(ui->lineEdit_age_comp_tails, &QLineEdit::editingFinished, this,
            &fleet_widget::changeAgeMinTailComp);
    connect(ui->lineEdit_age_constant, &QLineEdit::editingFinished, this,
            &fleet_widget::changeAgeAddToData);
    connect(ui->lineEdit_obs_morph_compress, &QLineEdit::editingFinished, this,
            &fleet_widget::changeMorphMinTailComp);
    connect(ui->spinBox_lambda_max_phase, intChanged, this, &fleet_widget::changeLambdaMaxPhase);
    connect(ui->spinBox_lambda_sd_offset, intChanged, this, &fleet_widget::changeLambdaSdOffset);
    connect(ui->spinBox_lambda_num_changes, intChanged, this,
            &fleet_widget::changeLambdaNumChanges);
    // A change in any of these four tab widgets can bring up a page whose views have not yet been
    // given the current fleet's tables.
    for (QTabWidget *tabs : {ui->tabWidget_fleet, ui->tabWidget_obs, ui->tabWidget_comp,
                             ui->tabWidget_selex})
        connect(tabs, &QTabWidget::currentChanged, this, &fleet_widget::showCurrentViews);
}

// These controls call slots of the page, not setters of one fleet, so they are connected once and
// stay connected when the fleet changes.
void fleet_widget::connectSelectivity()
{
    const auto intChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(ui->pushButton_selex_size_pattern_info, &QPushButton::clicked, this,
            &fleet_widget::showSelexSizeInfo);
    connect(ui->spinBox_selex_size_pattern, intChanged, this,
            &fleet_widget::changeSelexSizePattern);
    connect(ui->spinBox_selex_size_discard, intChanged, this,
            &fleet_widget::changeSelexSizeDiscard);
    connect(ui->spinBox_selex_size_male, intChanged, this, &fleet_widget::changeSelexSizeMale);
    connect(ui->spinBox_selex_size_special, intChanged, this,
            &fleet_widget::changeSelexSizeSpecial);
    connect(ui->pushButton_selex_age_pattern_info, &QPushButton::clicked, this,
            &fleet_widget::showSelexAgeInfo);
    connect(ui->spinBox_selex_age_pattern, intChanged, this,
            &fleet_widget::changeSelexAgePattern);
    connect(ui->spinBox_selex_age_male, intChanged, this, &fleet_widget::changeSelexAgeMale);
    connect(ui->spinBox_selex_age_special, intChanged, this,
            &fleet_widget::changeSelexAgeSpecial);
}

// Copies the model's limits, names and current fleet into the page, then brings the first tabs to
// the front. The fill guard lasts to the end of the method, and slots that ask editing() store
// nothing meanwhile.
void fleet_widget::refresh()
{
    if (model == nullptr)
        return;
    page_fill fill(filling, this);
    // Read before fillFleetNames(), which clears the combo box and loses the user's choice.
    const int index = ui->comboBox_fleet_name->currentIndex();

    // The delegates keep copies of these limits, so a changed range of years in the model takes
    // another refresh to reach them.
    catch_delegate->minYear = model->get_start_year();
    catch_delegate->maxYear = model->get_end_year();
    catch_delegate->maxSeason = model->get_num_seasons();
    // The limit is a whole number below 2^24, so a float holds it exactly.
    catch_delegate->maxCatch = float(highestCatch);
    for (abundancedelegate *delegate : {abund_delegate, discard_delegate}) {
        delegate->minYear = model->get_start_year();
        delegate->maxYear = model->get_end_year();
        delegate->minValue = 0.0;
        delegate->maxValue = highestCatch;
    }

    num_fleets = model->get_num_fleets();
    // Ranges are set before the fleet is filled in, because a spin box clamps what it is given:
    // with a minimum of -2, a stored -3 would show as -2. With 3 fleets the minimum is -3.
    ui->spinBox_selex_size_discard->setMinimum(-num_fleets);
    ui->spinBox_area->setMaximum(std::max(1, model->get_num_areas()));
    fillFleetNames();
    // The old index may be past the end after a deletion: with the last of 3 fleets gone, index 2
    // is brought back to 1.
    set_current_fleet(index);

    // By page, not by position: the user may have dragged the tabs.
    ui->tabWidget_fleet->setCurrentWidget(ui->tab_basic);
    ui->tabWidget_obs->setCurrentWidget(ui->tab_catch);
    ui->tabWidget_comp->setCurrentWidget(ui->tab_length);
    ui->tabWidget_selex->setCurrentWidget(ui->tab_selex_size);
}

void fleet_widget::fillFleetNames()
{
    // Clearing and refilling the combo box changes its index. Unblocked, that would call
    // set_current_fleet() halfway through the list. Afterwards the box stands on the first name,
    // so callers choose the fleet they want next.
    QSignalBlocker block(ui->comboBox_fleet_name);
    ui->comboBox_fleet_name->clear();
    for (int i = 0; i < num_fleets && i < model->get_num_fleets(); ++i)
        ui->comboBox_fleet_name->addItem(model->getFleet(i)->getName());
}

// Shows one fleet in a fixed order: drop the old fleet's connections, fill the controls, connect
// the new fleet. The tab in front stays in front.
void fleet_widget::set_current_fleet(int index)
{
    QWidget *shown = ui->tabWidget_fleet->currentWidget();
    const int fleets = model ? model->get_num_fleets() : 0;
    // A null model counts as having no fleets. With current_fleet null, editing() is false and the
    // slots that ask it store nothing.
    if (fleets == 0) {
        disconnectFleet();
        current_fleet = nullptr;
        ui->tabWidget_fleet->setCurrentWidget(shown);
        return;
    }
    // An index of -1 from an empty combo box becomes 0, and 5 with 3 fleets becomes 2.
    index = std::min(std::max(index, 0), fleets - 1);
    {
        page_fill fill(filling, this);
        // The comparison keeps a call that came from the combo box itself from setting it again.
        if (ui->comboBox_fleet_name->currentIndex() != index)
            ui->comboBox_fleet_name->setCurrentIndex(index);
        Fleet *fleet = model->getFleet(index);
        // This must precede fillFleet(): controls still tied to the old fleet would write the new
        // fleet's values into it.
        disconnectFleet();
        current_fleet = fleet;
        // Every page counts as not shown again, so its views do not keep the previous fleet's
        // tables.
        pages_shown.clear();
        fillFleet(fleet);
    }
    // By now the controls hold this fleet's values, so its setters hear of later changes and not
    // of the fill.
    connectFleet();
    ui->tabWidget_fleet->setCurrentWidget(shown);
    // The tab in front has not changed, so no currentChanged signal would give its views their
    // tables.
    showCurrentViews();
}

// Works by handle, so the page's own connections on the same controls survive; spinBox_units, for
// one, has both kinds.
void fleet_widget::disconnectFleet()
{
    // A destroyed fleet's connections ended with it: the handles just go.
    for (const QMetaObject::Connection &connection : qAsConst(fleet_connections))
        disconnect(connection);
    fleet_connections.clear();
}

void fleet_widget::connectFleet()
{
    Fleet *fleet = current_fleet;
    // A list that is not empty means the fleet is already connected; a second set would call each
    // setter twice for one change.
    if (fleet == nullptr || !fleet_connections.isEmpty())
        return;
    const auto intChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto toFleet = [&](QSpinBox *box, void (Fleet::*setter)(int)) {
        // With the fleet as receiver, Qt ends the connection by itself when the fleet is
        // destroyed.
        fleet_connections << connect(box, intChanged, fleet, setter);
    };
    const auto toPage = [&](QSpinBox *box, void (fleet_widget::*slot)(int)) {
        // Here the page is the receiver, so the connection outlasts a destroyed fleet and ends in
        // disconnectFleet().
        fleet_connections << connect(box, intChanged, this, slot);
    };
    fleet_connections << connect(ui->doubleSpinBox_timing,
                                 QOverload<double>::of(&QDoubleSpinBox::valueChanged), fleet,
                                 &Fleet::setSeasTiming);
    toFleet(ui->spinBox_area, &Fleet::setArea);
    toFleet(ui->spinBox_units, &Fleet::setCatchUnits);
    fleet_connections << connect(ui->checkBox_need_catch_mult, &QCheckBox::toggled, fleet,
                                 QOverload<bool>::of(&Fleet::setCatchMultiplier));
    toFleet(ui->spinBox_abund_units, &Fleet::setAbundUnits);
    toFleet(ui->spinBox_abund_err, &Fleet::setAbundErrType);
    toFleet(ui->spinBox_discard_units, &Fleet::setDiscardUnits);
    toFleet(ui->spinBox_discard_err, &Fleet::setDiscardErrType);
    toFleet(ui->spinBox_mbwt_df, &Fleet::setMbwtDF);
    toFleet(ui->spinBox_num_mbwt, &Fleet::setMbwtNumObs);
    toFleet(ui->spinBox_obs_len_numObs, &Fleet::setLengthNumObs);
    toFleet(ui->spinBox_length_combine, &Fleet::setLengthCombineGen);
    toFleet(ui->spinBox_length_comp_bins, &Fleet::setLengthCompressBins);
    toFleet(ui->spinBox_length_comp_error, &Fleet::setLengthCompError);
    toFleet(ui->spinBox_length_comp_error_parm, &Fleet::setLengthCompErrorParm);
    toFleet(ui->spinBox_obs_age_numObs, &Fleet::setAgeNumObs);
    toFleet(ui->spinBox_age_combine, &Fleet::setAgeCombineGen);
    toFleet(ui->spinBox_age_comp_bins, &Fleet::setAgeCompressBins);
    toFleet(ui->spinBox_age_comp_error, &Fleet::setAgeCompError);
    toFleet(ui->spinBox_age_comp_error_parm, &Fleet::setAgeCompErrorParm);
    toFleet(ui->spinBox_obs_saa_numObs, &Fleet::setSaaNumObs);
    toPage(ui->spinBox_obs_gen_num, &fleet_widget::changeGenMethodNum);
    toPage(ui->spinBox_obs_gen_numObs, &fleet_widget::changeGenNumObs);
    toFleet(ui->spinBox_obs_rec_numObs, &Fleet::setRecapNumEvents);
    toFleet(ui->spinBox_obs_morph_numObs, &Fleet::setMorphNumObs);
    // Both ends come from the fleet, so this would live on while another fleet is shown. Keeping
    // its handle prevents a second visit from running qSetupChanged twice for one edit.
    fleet_connections << connect(fleet->getQSetup(), &QAbstractItemModel::dataChanged, fleet,
                                 &Fleet::qSetupChanged);
}

void fleet_widget::reset()
{
    // Set here as well because refresh() returns at once without a model, which would leave the
    // old count standing.
    num_fleets = model ? model->get_num_fleets() : 0;
    refresh();
}

void fleet_widget::set_model(qv_model *model_data)
{
    // The old model's fleet is let go before the pointer changes. A null model then leaves the
    // page without a fleet; another model starts at the index the combo box had, clamped to its
    // own fleets.
    disconnectFleet();
    current_fleet = nullptr;
    model = model_data;
    refresh();
}

// Kept for the window's menus; moving between fleets is the fleet combo's.
void fleet_widget::nextFleet() {}
void fleet_widget::prevFleet() {}
