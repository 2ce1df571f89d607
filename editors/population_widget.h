#ifndef POPULATION_WIDGET_H
#define POPULATION_WIDGET_H

#include "form_ranges.h"

#include <QModelIndex>
#include <QVector>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QSpinBox;
class population;
class qv_model;
class spawn_recruit;
class tableview;

namespace Ui {
class population_widget;
}

// The Populations page: growth, recruitment, maturity and fecundity,
// movement, natural and fishing mortality and the seasonal effects of the
// open model's population. Controls are connected once, here, to the page's
// slots, which call the model's setters; tables are edited in place.
//
// refresh only shows the model: it holds the page's fill guard, so no slot
// stores anything while it runs, and a stored value outside a control's range
// stays stored as it was until the user edits that control.
class population_widget : public QWidget
{
    Q_OBJECT

public:
    explicit population_widget(qv_model *model, QWidget *parent = nullptr);
    ~population_widget() override;

public slots:
    void set_model(qv_model *model);
    void refresh();
    void reset();

    // Growth tab
    void changeGrowthPattern(int num);
    void changeNumGrowthPat(int num);
    void changeNumSubMorph(int num);
    void setGrowthModel(int opt);
    void changeGrowthModel(int opt);
    int getGrowthModel();
    void changeAmin(double value);
    void changeAmax(double value);
    void changeKageMin(double value);
    void changeKageMax(double value);
    void changeExpDecay(double value);
    void changeSDadd(double value);
    void changeCVmethod(int index);
    void changeTimeVaryMethod(int index);
    void changeTimeVaryRead(bool on);

    // Maturity/Fecundity and Natural Mortality tabs
    void setMaturityOpt(int opt);
    int getMaturityOpt();
    void setFecundityOption(int opt);
    int getFecundityOption();
    void setFecundityOffsetOption(int opt);
    int getFecundityOffsetOption();
    void setFecundityAdjustment(int opt);
    int getFecundityAdjustment();
    void setMortOption(int type);
    void changeMortOption(int opt);
    void changeMortNumBkpts(int num);

    // Recruitment tabs
    void setSpawnRecrSpec(int spec);
    void setRecrArea(int value);
    void changeRecrArea();
    int getRecrArea();
    void setRecrDistParam(int method);
    void changeRecrDistParam(int method);
    int getRecrDistParam();

    // Fishing Mortality tab
    void changeFMortMethod(int opt);
    void changeFMortBpark();
    void changeFMortBparkYr(int yr);
    void changeFMortMaxF();
    void changeFMortStartF();
    void changeFMortPhase(int phs);
    void changeFMortNumInput(int num);
    void changeFMortNumIters(int num);

private slots:
    void changeMorphRatio(double value);

    void changeMaturityOpt(int index);
    void changeFirstMatureAge();
    void changeFecundityOption(int index);
    void changeFecundityOffsetOption(int index);
    void changeFecundityAdjustment(int index);
    void changeFractionFemale();
    void setHermaphOptions(int option);
    void changeHermaph(bool on);
    void changeHermaphDirection();
    void changeHermaphSeas(int season);
    void changeHermaphMales(int males);
    void changeMortLorenzenAge(int age);
    void changeSeasParams();

    void changeNumRecrDevs(int num);
    void changeRecNumAssigns(int num);
    void changeRecAssignInteract(bool flag);
    void changeSpawnRecrSpec(int num);
    void changeRecrAdvanced(bool on);
    void changeRecrCycles(int num);

    void changeMoveNumDefs(int value);
    void defsChanged(QModelIndex tl, QModelIndex br);
    void setMoveParamTitles();
    void setMoveParamTitle(int def);
    void changeMoveFirstAge();

private:
    Q_DISABLE_COPY(population_widget)

    // A value of the spawner-recruitment settings bound to a control.
    struct recr_int_box { QSpinBox *box; int spawn_recruit::*field; };
    struct recr_int_edit { QLineEdit *edit; int spawn_recruit::*field; };
    struct recr_real_edit { QLineEdit *edit; float spawn_recruit::*field; };

    void createViews();
    void connectControls();
    void connectRecruitmentValues();

    // Model to controls (population_widget_fill.cpp); nothing here stores.
    void fillFecundity();
    void fillGrowthCounts();
    void fillSeasonal();
    void fillRecruitment();
    void fillGrowth();
    void fillMovement();
    void fillNaturalMortality();
    void fillFishingMortality();

    void showPatternCount(int num);
    void showSubMorphs();
    void showGrowthModel(int index);
    void showMortOption(int type);
    void fitMortParamsView();
    void showRecrDistParam(int method);
    void showFMortMethod(int index);

    // Control to model
    void storeRecrValue(int spawn_recruit::*field, int value);
    void storeRecrInt(const recr_int_edit &bound);
    void storeRecrReal(const recr_real_edit &bound);

    QVector<recr_int_box> recrIntBoxes() const;
    QVector<recr_int_edit> recrIntEdits() const;
    QVector<recr_real_edit> recrRealEdits() const;

    static void selectItem(QComboBox *box, int index);
    static void fit(tableview *view);
    static QString realText(float value);
    static float typedReal(QLineEdit *edit, float stored);
    static int typedInt(QLineEdit *edit, int stored);

    Ui::population_widget *ui;

    tableview *fecund_params_view;
    tableview *frac_female_view;
    tableview *hermaph_params_view;
    tableview *submorph_dist_view;
    tableview *growth_params_view;
    tableview *growth_tv_view;
    tableview *cv_params_view;
    tableview *cv_tv_view;
    tableview *seas_params_view;
    tableview *wtlen_params_view;
    tableview *wtlen_tv_view;
    tableview *cohort_params_view;
    tableview *cohort_tv_view;
    tableview *growth_tv_extra_view;
    tableview *recr_assign_view;
    tableview *recr_params_view;
    tableview *recr_devs_view;
    tableview *recr_full_params_view;
    tableview *mort_bkpts_view;
    tableview *mort_age_view;
    tableview *mort_params_view;
    tableview *fmort_detail_view;
    tableview *init_f_view;
    tableview *move_defs_view;
    tableview *move_params_view;

    // The form's ranges: a count box shows a stored count beyond them.
    form_ranges ranges;
    qv_model *model = nullptr;
    population *pop = nullptr;
    // Set while refresh copies the model into the controls.
    bool filling = false;
};

#endif // POPULATION_WIDGET_H
