#ifndef DATA_WIDGET_H
#define DATA_WIDGET_H

#include "form_ranges.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLayout;
class QLineEdit;
class QSpinBox;
class Ui_data_widget;
class compositionGeneral;
class doubleEditDelegate;
class qv_model;
class spinBoxDelegate;
class tableview;

// The Configuration page: the model's dimensions, run settings, composition
// set-up, environmental variables, tag data, block patterns and additional
// sd reporting.
//
// Data flows two ways, kept apart: refresh() and the set.../show... slots
// copy the model into the controls and never write (data_widget_refresh.cpp);
// the change... slots take the user's edits into the model
// (data_widget_slots.cpp). While the page fills its controls the edit slots
// return at once and the controls' signals are blocked, so showing a model
// never changes it.
class data_widget : public QWidget
{
    Q_OBJECT

public:
    // Connects the controls to `model` for the page's whole life.
    explicit data_widget(qv_model *model, QWidget *parent = nullptr);
    ~data_widget() override;

signals:
    // Ask the main window for the Fleets page at these observations.
    void showLengthObs();
    void showAgeObs();
    void showSAAObs();
    void showGenObs(int index);
    void showMorphObs();
    void showRecapObs();

public slots:
    void set_model(qv_model *m_data = nullptr);
    void reset();
    void refresh();

    // Dimensions and seasons
    void changeMaxSeason(int num);
    void changeSeason(int seas);
    void setMoPerSeason(int seas);
    void changeMoPerSeason(QString txt);
    void changeSpawnSeason(int seas);
    void changeNumGenders(int val);

    // Settings
    void setFRptUnits(int val);
    void setNumSdYears(int val);

    // Length and age compositions
    void setLengthCompMethod(int method);
    void changeLengthCompMethod(int method);
    void setLengthBins(int numBins);
    void changeLengthBins(int numBins);
    void changeLengthCombine();
    void changeLengthCompress();
    void changeLengthAdd();
    void setAgeCompMethod(int method);
    void changeAgeCompMethod(int method);
    void setAgeBins(int numBins);
    void changeAgeBins(int numBins);
    void setAgeError(int numDefs);
    void changeAgeError(int numDefs);
    void changeAgeCombine();

    void changeNumEnvVarObs(int num);

    // Generalized size compositions
    void setGenCompMethod(int method);
    void changeGenCompMethod(int method);
    void newGenCompMethod();
    void copyGenCompMethod();
    void deleteGenCompMethod();
    void changeGenBins(int numBins);
    void changeGenUnits(int units);
    void changeGenScale(int scale);
    void changeGenMinComp();
    void showGenObs();

    // Morph compositions
    void setDoMorphs(bool flag);
    void changeDoMorphs(bool flag);
    void changeNumMorphs(int num);
    void changeMorphMincomp();

    // Tags
    void setDoTags(bool flag);
    void changeDoTags(bool flag);
    void changeNumTagGrps(int num);

    // Block patterns
    void changeBlockPattern(int num);
    void setBlockPattern(int num);

    // Typed real numbers of the settings
    void changeJitter();
    void changeAlkTol();
    void changeConvergence();
    void changeDepDenom();

private slots:
    void changeTotalYears();
    void numSdYearsChanged();
    void limitYears();
    void monthsEdited();

private:
    Q_DISABLE_COPY(data_widget)

    // Construction (data_widget.cpp)
    tableview *placeView(QLayout *layout);
    void placeSdReportingCheck();
    void takeValuesOnReturn();
    void connectDimensions();
    void connectSettings();
    void connectCompositions();
    void connectGeneralComps();
    void connectEnvironmentAndTags();

    // Filling (data_widget_refresh.cpp)
    void fillDimensions();
    void fillSettings();
    void fillCompositions();
    void fillEnvironmentAndTags();
    void fillBlocksAndReporting();
    int updateTotalMonths();
    void showChoice(QSpinBox *box, int shown, int count);
    void showFAges(int units);
    void showSdYears(int count);
    void showGenComp(int method);
    void showMorphs(bool flag);
    void showTags(bool flag);
    void showBlockPattern(int num);
    void showSdReportingFlag();

    // Editing (data_widget_slots.cpp)
    bool editing() const;
    bool typedNumber(QLineEdit *edit, double stored, double &value, bool single = false);
    void setNumMorphs(int num);
    void appendFleetGenTables(int bins);

    std::unique_ptr<Ui_data_widget> ui;
    tableview *sdYearsView;
    spinBoxDelegate *sdYearsDelegate;
    qv_model *model;
    tableview *lengthBinsView;
    doubleEditDelegate *lengthBinsDelegate;
    tableview *ageBinsView;
    spinBoxDelegate *ageBinsDelegate;
    tableview *ageErrorView;
    compositionGeneral *currentGenComp;
    tableview *genBinsView;
    tableview *tagGroupsView;
    tableview *envObsView;
    tableview *blockYearsView;
    tableview *sdSetupView;
    tableview *sdBinsView;
    QCheckBox *sdReportingCheck;
    // The form's ranges, which a box widens only to show a stored value.
    form_ranges ranges;
    // True while the page copies the model into its controls.
    bool filling = false;
};

#endif // DATA_WIDGET_H
