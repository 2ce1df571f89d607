// The frame of the Populations page: building the form and its views, the
// connections, attaching a model and the order of a refresh. The tabs' fill
// functions and editing slots live in the files named after them.

#include "population_widget.h"
#include "ui_population_widget.h"

#include "model_numbers.h"
#include "page_fill.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_model.h"
#include "qv_movement.h"
#include "tableview.h"

#include <QLineEdit>
#include <QLocale>

// The order matters: the views and the starting states come first, then the connections, so the
// defaults set here reach none of the slots connectControls attaches. The model is attached last
// and fills the finished page. A null model leaves the form unfilled.
population_widget::population_widget(qv_model *model, QWidget *parent)
    : QWidget(parent), ui(new Ui::population_widget)
{
    ui->setupUi(this);
    // Typed reals are read in the C locale's syntax whatever the desktop's.
    setLocale(QLocale::c());
    createViews();

    // Raising a minimum can move the box's value, which would count as an edit if the box were
    // already connected.
    ui->spinBox_fecund_hermaph_season->setMinimum(-1);
    ui->spinBox_growth_pattern->setMinimum(1);
    ui->radioButton_area->setChecked(true);
    ui->checkBox_recr_interaction->setChecked(false);
    ranges.take(this);

    connectControls();
    set_model(model);
    ui->tabWidget->setCurrentIndex(0);
}

population_widget::~population_widget()
{
    // Deletes the form object alone; the controls and the table views are child widgets and go
    // with the page.
    delete ui;
}

void population_widget::createViews()
{
    // Makes an empty table view, puts it at the end of the given layout and returns it; its model
    // is set elsewhere. As a child widget it needs no delete.
    auto view = [this](QLayout *layout) {
        tableview *v = new tableview;
        v->setParent(this);
        // Their heights are fixed by row count: no layout row should stretch.
        v->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(v);
        return v;
    };
    fecund_params_view = view(ui->verticalLayout_fecund_params);
    frac_female_view = view(ui->verticalLayout_fraction_female);
    hermaph_params_view = view(ui->verticalLayout_hermaph_params);
    submorph_dist_view = view(ui->horizontalLayout_growth_submorph_dist);
    growth_params_view = view(ui->verticalLayout_growth_params);
    growth_tv_view = view(ui->verticalLayout_growth_time_vary_params);
    cv_params_view = view(ui->verticalLayout_cv_parameters);
    cv_tv_view = view(ui->verticalLayout_cv_time_vary_params);
    seas_params_view = view(ui->verticalLayout_seasonal_params);
    wtlen_params_view = view(ui->verticalLayout_wtlen_params);
    wtlen_tv_view = view(ui->verticalLayout_wtlen_time_vary_params);
    cohort_params_view = view(ui->verticalLayout_cohort_params);
    cohort_tv_view = view(ui->verticalLayout_cohort_time_vary_params);
    // Goes into the same layout as growth_tv_view, and since it is added later it stands below
    // that view.
    growth_tv_extra_view = view(ui->verticalLayout_growth_time_vary_params);
    recr_assign_view = view(ui->horizontalLayout_recr_assigns);
    recr_params_view = view(ui->verticalLayout_recr_params);
    recr_devs_view = view(ui->verticalLayout_recr_devs);
    recr_full_params_view = view(ui->verticalLayout_recr_full_params);
    mort_bkpts_view = view(ui->verticalLayout_breakpoints);
    mort_age_view = view(ui->horizontalLayout_mort_age_specific);
    mort_params_view = view(ui->verticalLayout_mort_params);
    fmort_detail_view = view(ui->verticalLayout_mort_inputs);
    init_f_view = view(ui->verticalLayout_init_F);
    move_defs_view = view(ui->horizontalLayout_move_defs);
    move_params_view = view(ui->verticalLayout_move_params);
}

void population_widget::connectControls()
{
    // These signals can have more than one overload, depending on the Qt version, so the argument
    // type is spelled out to pick the one that carries the index or the number.
    const auto comboIndex = QOverload<int>::of(&QComboBox::currentIndexChanged);
    const auto spinValue = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto realValue = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    Ui::population_widget *f = ui;

    connect(f->comboBox_fecund_option, comboIndex, this, &population_widget::changeFecundityOption);
    connect(f->groupBox_hermaphroditism, &QGroupBox::toggled, this, &population_widget::changeHermaph);
    // Switching the direction while the group stays checked is an edit too.
    connect(f->radioButton_herm_FtM, &QRadioButton::toggled, this,
            &population_widget::changeHermaphDirection);
    connect(f->spinBox_fecund_hermaph_season, spinValue, this, &population_widget::changeHermaphSeas);
    connect(f->spinBox_fecund_hermaph_male, spinValue, this, &population_widget::changeHermaphMales);
    connect(f->comboBox_fecund_gend_offset, comboIndex, this,
            &population_widget::changeFecundityOffsetOption);

    // clicked is sent for the user's click and not for setChecked, so showing the model's choice
    // does not run the slot. With toggled, one switch would run it twice, for the button released
    // and for the button set.
    connect(f->radioButton_area, &QRadioButton::clicked, this, &population_widget::changeRecrArea);
    connect(f->radioButton_global, &QRadioButton::clicked, this, &population_widget::changeRecrArea);
    connect(f->spinBox_recr_dist_params, spinValue, this, &population_widget::changeRecrDistParam);
    connect(f->checkBox_recr_interaction, &QCheckBox::toggled, this,
            &population_widget::changeRecAssignInteract);
    connect(f->spinBox_recr_num_assigns, spinValue, this, &population_widget::changeRecNumAssigns);
    connect(f->comboBox_recr_spec, comboIndex, this, &population_widget::changeSpawnRecrSpec);
    connect(f->spinBox_num_recr_devs, spinValue, this, &population_widget::changeNumRecrDevs);
    connect(f->groupBox_recr_dev_adv_opt, &QGroupBox::toggled, this,
            &population_widget::changeRecrAdvanced);
    connect(f->spinBox_recr_dev_cycles, spinValue, this, &population_widget::changeRecrCycles);
    connectRecruitmentValues();

    connect(f->comboBox_growth_model, comboIndex, this, &population_widget::changeGrowthModel);
    connect(f->doubleSpinBox_growth_age_Amin, realValue, this, &population_widget::changeAmin);
    connect(f->doubleSpinBox_growth_age_Amax, realValue, this, &population_widget::changeAmax);
    connect(f->doubleSpinBox_exp_decay, realValue, this, &population_widget::changeExpDecay);
    connect(f->doubleSpinBox_growth_sd_add, realValue, this, &population_widget::changeSDadd);
    connect(f->comboBox_growth_cv_pattern, comboIndex, this, &population_widget::changeCVmethod);
    connect(f->spinBox_growth_pattern, spinValue, this, &population_widget::changeGrowthPattern);
    connect(f->spinBox_growth_num_patterns, spinValue, this, &population_widget::changeNumGrowthPat);
    connect(f->spinBox_growth_num_submorphs, spinValue, this, &population_widget::changeNumSubMorph);
    connect(f->doubleSpinBox_growth_morph_ratio, realValue, this,
            &population_widget::changeMorphRatio);
    connect(f->doubleSpinBox_growth_age_spec_min, realValue, this, &population_widget::changeKageMin);
    connect(f->doubleSpinBox_growth_age_spec_max, realValue, this, &population_widget::changeKageMax);
    connect(f->comboBox_growth_time_vary, comboIndex, this, &population_widget::changeTimeVaryMethod);
    connect(f->checkBox_growth_time_vary_read, &QCheckBox::toggled, this,
            &population_widget::changeTimeVaryRead);

    connect(f->comboBox_maturity_option, comboIndex, this, &population_widget::changeMaturityOpt);
    // editingFinished comes on Return or on losing focus, not on each key, so a half-typed number
    // such as "1." is not taken while the user is still typing. The other line edits connected
    // here follow the same rule.
    connect(f->lineEdit_maturity_first_age, &QLineEdit::editingFinished, this,
            &population_widget::changeFirstMatureAge);
    connect(f->comboBox_mort_option, comboIndex, this, &population_widget::changeMortOption);
    connect(f->spinBox_mort_num_breakpoints, spinValue, this, &population_widget::changeMortNumBkpts);
    connect(f->spinBox_mort_lorenz_int, spinValue, this, &population_widget::changeMortLorenzenAge);

    // One slot serves all the seasonal boxes because it concerns the table as a whole; the flag
    // behind each box is written by the population's own handler, which set_model connects.
    const QList<QCheckBox *> seasonal = {
        f->checkBox_seas_femWtLen1, f->checkBox_seas_femWtLen2, f->checkBox_seas_fecundity1,
        f->checkBox_seas_fecundity2, f->checkBox_seas_maturity1, f->checkBox_seas_maturity2,
        f->checkBox_seas_maleWtLen1, f->checkBox_seas_maleWtLen2, f->checkBox_seas_L1};
    for (QCheckBox *box : seasonal)
        connect(box, &QCheckBox::toggled, this, &population_widget::changeSeasParams);
    connect(f->checkBox_seas_K, &QCheckBox::stateChanged, this, &population_widget::changeSeasParams);

    connect(f->spinBox_num_move_defs, spinValue, this, &population_widget::changeMoveNumDefs);
    connect(f->lineEdit_move_age, &QLineEdit::editingFinished, this,
            &population_widget::changeMoveFirstAge);
    connect(f->lineEdit_fishingMort_bpark, &QLineEdit::editingFinished, this,
            &population_widget::changeFMortBpark);
    connect(f->spinBox_fishingMort_bpark_year, spinValue, this, &population_widget::changeFMortBparkYr);
    connect(f->lineEdit_fishingMort_max, &QLineEdit::editingFinished, this,
            &population_widget::changeFMortMaxF);
    connect(f->comboBox_fishingMort_method, comboIndex, this, &population_widget::changeFMortMethod);
    connect(f->lineEdit_fishingMort_2_fstart, &QLineEdit::editingFinished, this,
            &population_widget::changeFMortStartF);
    connect(f->spinBox_fishingMort_2_phase, spinValue, this, &population_widget::changeFMortPhase);
    connect(f->spinBox_fishingMort_2_num_detail, spinValue, this,
            &population_widget::changeFMortNumInput);
    connect(f->spinBox_fishingMort_3_num_iters, spinValue, this,
            &population_widget::changeFMortNumIters);
}

// The ten seasonal boxes with the population's handler of each, in the
// order of the population's flags.
static QList<QPair<QCheckBox *, void (population::*)(bool)>>
seasonal_handlers(Ui::population_widget *f)
{
    // Each entry pairs a box with the member function that takes its state. set_model uses the
    // same list to disconnect the former population and to connect the new one, so a box added
    // here is covered in both places, while its link to changeSeasParams has to be added in
    // connectControls.
    return {{f->checkBox_seas_femWtLen1, &population::changeFemWtLn1},
            {f->checkBox_seas_femWtLen2, &population::changeFemWtLn2},
            {f->checkBox_seas_fecundity1, &population::changeFecundity1},
            {f->checkBox_seas_fecundity2, &population::changeFecundity2},
            {f->checkBox_seas_maturity1, &population::changeMaturity1},
            {f->checkBox_seas_maturity2, &population::changeMaturity2},
            {f->checkBox_seas_maleWtLen1, &population::changeMaleWtLn1},
            {f->checkBox_seas_maleWtLen2, &population::changeMaleWtLn2},
            {f->checkBox_seas_L1, &population::changeL1},
            {f->checkBox_seas_K, &population::changeK}};
}

// Moves the page to another model: cuts the links to the former population, stores the new
// pointers, connects and refreshes. A null model is ignored, and the page keeps the one it has.
void population_widget::set_model(qv_model *m)
{
    if (m == nullptr)
        return;
    const auto handlers = seasonal_handlers(ui);
    // Without this the boxes would go on writing their flags into the former population, and
    // attaching the same model twice would run each handler twice per click. The former population
    // must still exist at this point, since its tables are reached through pop.
    if (pop != nullptr) {
        for (const auto &pair : handlers)
            disconnect(pair.first, &QCheckBox::toggled, pop, pair.second);
        // The null signal and slot act as wildcards: every connection from this table to the page
        // is dropped, whatever its signal. The seasonal table's two row connections go the same
        // way.
        disconnect(pop->Move()->move_defs, nullptr, this, nullptr);
        disconnect(pop->getSeasonalParams(), nullptr, this, nullptr);
    }
    model = m;
    pop = m->getPopulation();

    // Made anew for each model, because the table belongs to the population and not to the page.
    connect(pop->Move()->move_defs, &tablemodel::dataChanged, this, &population_widget::defsChanged);
    // After the page's own connections, so that a click runs changeSeasParams first.
    for (const auto &pair : handlers)
        connect(pair.first, &QCheckBox::toggled, pop, pair.second);
    // The seasonal view follows its table when a flag adds or drops rows.
    tablemodel *seasons = pop->getSeasonalParams();
    connect(seasons, &tablemodel::rowsInserted, this, &population_widget::changeSeasParams);
    connect(seasons, &tablemodel::rowsRemoved, this, &population_widget::changeSeasParams);
    // Comes last because the fill functions need the new pointers. The guard in refresh() keeps
    // the box handlers connected just above from writing the displayed flags back.
    refresh();
}

void population_widget::refresh()
{
    if (model == nullptr)
        return;
    // Lives until the function returns and so covers every fill below. It sets the filling flag
    // and blocks the signals of the input controls, which also silences the boxes connected
    // straight to the population. The table views are not blocked. If a refresh starts while
    // another guard is held, the inner one leaves the flag and the blocked controls as it found
    // them.
    page_fill fill(filling, this);
    fillFecundity();
    fillGrowthCounts();
    fillSeasonal();
    fillRecruitment();
    fillGrowth();
    fillMovement();
    fillNaturalMortality();
    fillFishingMortality();
}

void population_widget::reset()
{
}

// ---- shared helpers ---------------------------------------------------------

void population_widget::selectItem(QComboBox *box, int index)
{
    // An index outside the list clears the selection instead of leaving the previous entry on
    // show. With four entries, 3 selects the last one, while 4 or -1 selects nothing.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

void population_widget::fit(tableview *view)
{
    // The height is taken from the model the view holds at this moment, so the view needs its
    // model first and another call after its rows change.
    view->setHeight(view->model());
    view->resizeColumnsToContents();
}

QString population_widget::realText(float value)
{
    // Six significant digits hide the noise of widening a float: 0.1f shows as "0.1", not
    // 0.100000001. Longer values are shortened, so 0.12345678 shows as "0.123457" and 1234567 as
    // "1.23457e+06"; the text alone cannot restore the stored number.
    return QString::number(double(value), 'g', 6);
}

// The number typed into `edit`: the whole text in the C locale's syntax.
// `stored` when the text is no number (or one a 32-bit real cannot hold),
// or when it still shows the stored value, so that leaving a field unedited
// never rounds what it holds. The field is then given the value kept.
float population_widget::typedReal(QLineEdit *edit, float stored)
{
    double value = 0;
    const QString text = edit->text().trimmed();
    // The text is compared first. With 0.12345678 stored, the field shows "0.123457"; leaving it
    // as it is, or typing those same digits again, keeps 0.12345678. Typing "0.5" differs from the
    // shown text and gives 0.5. value is read only after readsAsFloat has accepted the text.
    const float result = text != realText(stored) && readsAsFloat(text, &value) ? float(value)
                                                                                : stored;
    // setText does not send editingFinished, so rewriting the field cannot start the calling slot
    // again.
    edit->setText(realText(result));
    return result;
}

// A whole number in digits only: "3.7" or "1e3" keeps the stored value.
int population_widget::typedInt(QLineEdit *edit, int stored)
{
    // Starts as the stored number, and the answer of readsAsInt is not checked: this relies on
    // readsAsInt leaving result alone when it rejects the text. No rounding guard like the one in
    // typedReal is needed, because an integer's text holds its full value.
    int result = stored;
    readsAsInt(edit->text(), &result);
    // Written in either case, so rejected text is replaced by the stored number.
    edit->setText(QString::number(result));
    return result;
}
