#ifndef FLEET_WIDGET_H
#define FLEET_WIDGET_H

#include "fleet.h"

#include <QFont>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLayout;
class QLineEdit;
class QSpinBox;
class abundancedelegate;
class catchdelegate;
class qv_model;
class selectivity;
class tableview;

namespace Ui {
class fleet_widget;
}

// The Fleets page: one fleet of the model at a time, with its basic data,
// observations, compositions, catchability, selectivity and lambdas.
// Controls of the shown fleet's own settings are connected to that fleet's
// setters while it is shown, and to no other; the page's own controls go
// through its slots. Showing a fleet writes nothing into the model.
class fleet_widget : public QWidget
{
    Q_OBJECT

public:
    fleet_widget(qv_model *model, QWidget *parent = nullptr);
    ~fleet_widget() override;

    // The fleet shown; null while the model has none.
    Fleet *getCurrentFleet() const { return current_fleet; }

public slots:
    void edit_name();
    void setActive(bool flag);
    void reset();
    void refresh();
    void set_model(qv_model *model);
    void set_current_fleet(int index);
    void set_fleet_type(int type);
    void set_type_fleet(Fleet::FleetType ft);
    void nextFleet();
    void prevFleet();
    void create_new_fleet();
    void duplicate_current_fleet();
    void delete_current_fleet();
    void new_fleet(QString name);
    void new_fleet();
    void duplicate_fleet(int index);
    void delete_fleet(int index);

    // Observations and compositions
    void showLengthObs();
    void changeLengthMinTailComp();
    void changeLengthAddToData();
    void showAgeObs();
    void changeAgeMinTailComp();
    void changeAgeAddToData();
    void showMeanSAAObs();
    void showGenSizeObs(int index);
    void setGenMethodTotal(int num);
    void changeGenMethodTotal(int num);
    void setGenMethodNum(int num);
    void changeGenMethodNum(int num);
    void setGenNumObs(int num);
    void changeGenNumObs(int num);
    void showMorphObs();
    void showRecapObs();
    void changeMorphMinTailComp();

    // Selectivity
    void changeSelexSizePattern(int pat);
    void showSelexSizeInfo();
    void changeSelexSizeDiscard(int disc);
    void changeSelexSizeMale(int mal);
    void changeSelexSizeSpecial(int spc);
    void changeSelexAgePattern(int pat);
    void changeSelexAgeMale(int mal);
    void changeSelexAgeSpecial(int spc);
    void showSelexAgeInfo();

    // Lambdas
    void changeLambdaMaxPhase(int phase);
    void changeLambdaSdOffset(int offset);
    void changeLambdaNumChanges(int num);

private:
    // The controls of a length or age composition.
    struct composition_boxes {
        QSpinBox *numObs;
        QLineEdit *tails;
        QLineEdit *constant;
        QSpinBox *combine;
        QSpinBox *bins;
        QSpinBox *error;
        QSpinBox *errorParm;
    };
    // A page of the form and how its views show a fleet's tables.
    struct view_page {
        QWidget *page;
        std::function<void(Fleet *)> show;
    };
    // A composition's stored settings as the boxes show them.
    struct composition_values {
        int rows;
        QString tails;
        QString constant;
        int combine;
        int bins;
        int error;
        int errorParm;
    };

    // Building
    void makeViews();
    void makeViewPages();
    tableview *addView(QLayout *layout, const char *name);
    void connectPage();
    void connectSelectivity();

    // Fleet list and connections
    void disconnectFleet();
    void connectFleet();
    void fillFleetNames();

    // Model -> controls (fleet_widget_fill.cpp)
    void fillFleet(Fleet *fleet);
    void fillBasicData(Fleet *fleet);
    void fillObservations(Fleet *fleet);
    void fillCompositions(Fleet *fleet);
    void fillComposition(const composition_boxes &boxes, const composition_values &values);
    void fillGeneral(Fleet *fleet);
    void fillSelectivity(Fleet *fleet);
    void fillLambdas(Fleet *fleet);
    void showNumber(bool shown);
    QList<QWidget *> currentPages() const;
    void showCurrentViews();
    void showSizeSelexTables(const selectivity *sel);
    void showAgeSelexTables(const selectivity *sel);
    void showGenMethod(int method);
    composition_boxes lengthBoxes() const;
    composition_boxes ageBoxes() const;

    // Controls -> model helpers
    bool editing() const;
    static bool typedReal(const QLineEdit *edit, QString *text);
    void storeTypedReal(QLineEdit *edit, void (Fleet::*set)(QString),
                        QString (Fleet::*get)() const);
    static QString sizePatternNote(int pattern);
    static QString agePatternNote(int pattern);
    static QString patternTable(const char *const rows[][3], int count);
    static Fleet::FleetType typeOfIndex(int index);
    static int indexOfType(int type);

    std::unique_ptr<Ui::fleet_widget> ui;
    QFont title_font;
    qv_model *model;
    // Clears itself when the model deletes the fleet in any way.
    QPointer<Fleet> current_fleet;
    int num_fleets = 0;
    int gen_method_index = -1;
    // Set while the page copies the model into its controls.
    bool filling = false;
    // The connections of the shown fleet's controls, each made once.
    QList<QMetaObject::Connection> fleet_connections;
    // A view shows the current fleet's table once its page comes into
    // view: giving a view a table costs more than filling all controls.
    QList<view_page> view_pages;
    QSet<QWidget *> pages_shown;

    tableview *catch_view = nullptr;
    tableview *abundance_view = nullptr;
    tableview *discard_view = nullptr;
    tableview *mbwt_view = nullptr;
    tableview *length_view = nullptr;
    tableview *age_view = nullptr;
    tableview *saa_view = nullptr;
    tableview *gen_view = nullptr;
    tableview *morph_view = nullptr;
    tableview *recap_view = nullptr;
    tableview *q_setup_view = nullptr;
    tableview *q_param_view = nullptr;
    tableview *size_param_view = nullptr;
    tableview *size_retain_view = nullptr;
    tableview *size_discard_view = nullptr;
    tableview *size_male_view = nullptr;
    tableview *size_timevary_view = nullptr;
    tableview *age_param_view = nullptr;
    tableview *age_male_view = nullptr;
    tableview *age_timevary_view = nullptr;
    tableview *lambda_view = nullptr;

    catchdelegate *catch_delegate = nullptr;
    abundancedelegate *abund_delegate = nullptr;
    abundancedelegate *discard_delegate = nullptr;
};

#endif // FLEET_WIDGET_H
