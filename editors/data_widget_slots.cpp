// The Configuration page takes the user's edits into the model. Each slot
// changes what its control stands for and what the model keeps in step
// with it (the fleets' composition tables), and nothing else; none runs
// while the page fills its controls.

#include "data_widget.h"
#include "ui_data_widget.h"

#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "model_numbers.h"
#include "qv_model.h"
#include "season.h"
#include "tablemodel.h"
#include "tableview.h"

#include <QSignalBlocker>

namespace {

QString realText(double value)
{
    return QString::number(value, 'g', 6);
}

// Puts a limited value back into its box without running its slot again.
void showLimited(QSpinBox *box, int value)
{
    QSignalBlocker quiet(box);
    box->setValue(value);
}

}

bool data_widget::editing() const
{
    return model != nullptr && !filling;
}

// A number the user typed into a settings field: the whole text in the C
// locale's syntax. False when nothing was typed since the field was filled,
// or when the text is no number: the stored value is then shown again and
// stays.
bool data_widget::typedNumber(QLineEdit *edit, double stored, double &value, bool single)
{
    if (!edit->isModified())
        return false;
    const QString text = edit->text();
    const bool read = single ? readsAsFloat(text, &value) : readsAsDouble(text, &value);
    edit->setText(realText(read ? value : stored));
    return read;
}

// ---- dimensions and seasons -------------------------------------------------------

// The months of the season shown; a text that is no number leaves the
// season as it is. The field then shows the season's months.
void data_widget::changeMoPerSeason(QString txt)
{
    if (!editing())
        return;
    const int shown = ui->spinBox_season->value();
    double months = 0;
    Season *season = model->getSeason(shown);
    if (season != nullptr && readsAsFloat(txt, &months)) {
        season->setNumMonths(float(months));
        updateTotalMonths();
    }
    setMoPerSeason(shown);
}

// Typed months are taken when the edit is finished, not as they grow
// ("0,25" passed through 0); a field left unedited stores nothing.
void data_widget::monthsEdited()
{
    QLineEdit *edit = ui->lineEdit_num_mo_season;
    if (!edit->isModified())
        return;
    edit->setModified(false);
    changeMoPerSeason(edit->text());
}

void data_widget::changeSpawnSeason(int seas)
{
    if (!editing())
        return;
    const int seasons = ui->spinBox_seas_per_yr->value();
    if (seasons < seas) {
        seas = seasons;
        showLimited(ui->spinBox_spawn_season, seas);
    }
    model->set_spawn_season(seas);
}

// The fleets' composition and size-at-age tables follow the number of
// genders, as they follow their bins.
void data_widget::changeNumGenders(int val)
{
    if (!editing())
        return;
    model->set_num_genders(val);
    const int lengthBins = model->get_length_composition()->getNumberBins();
    const int ageBins = model->get_age_composition()->getNumberBins();
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        Fleet *fleet = model->getFleet(i);
        if (lengthBins > 0)
            fleet->setLengthNumBins(lengthBins);
        if (ageBins > 0) {
            fleet->setAgeNumBins(ageBins);
            fleet->setSaaNumBins(ageBins);
        }
        for (int j = 0; j < model->getNumGeneralCompMethods(); ++j)
            fleet->setGenNumBins(j, model->getGeneralCompMethod(j)->getNumberBins());
    }
}

// ---- settings ------------------------------------------------------------------------

void data_widget::setFRptUnits(int val)
{
    if (!editing())
        return;
    showFAges(val);
    model->set_f_units(val);
}

void data_widget::setNumSdYears(int val)
{
    if (!editing())
        return;
    model->set_num_std_years(val);
    showSdYears(val);
}

void data_widget::numSdYearsChanged()
{
}

void data_widget::changeJitter()
{
    double value = 0;
    if (editing() && typedNumber(ui->lineEdit_jitter, model->jitter_param(), value))
        model->set_jitter_param(value);
}

// The model keeps the tolerance within 0..0.1; the field shows what was
// typed until the next refresh.
void data_widget::changeAlkTol()
{
    double value = 0;
    if (editing() && typedNumber(ui->lineEdit_alktol, double(model->getALKTol()), value, true))
        model->setALKTol(float(value));
}

void data_widget::changeConvergence()
{
    double value = 0;
    if (editing()
        && typedNumber(ui->lineEdit_convergence, model->get_convergence_criteria(), value))
        model->set_convergence_criteria(value);
}

void data_widget::changeDepDenom()
{
    double value = 0;
    if (editing() && typedNumber(ui->lineEdit_dep_denom, model->get_depletion_denom(), value))
        model->set_depletion_denom(value);
}

// ---- length and age compositions ---------------------------------------------------

void data_widget::changeLengthCompMethod(int method)
{
    if (editing())
        model->get_length_composition()->setAltBinMethod(method);
}

void data_widget::changeLengthBins(int numBins)
{
    if (!editing())
        return;
    compositionLength *length = model->get_length_composition();
    if (numBins != length->getNumberBins()) {
        length->setNumberBins(numBins);
        for (int i = 0; i < model->get_num_fleets(); ++i)
            model->getFleet(i)->setLengthNumBins(numBins);
    }
    setLengthBins(numBins);
}

void data_widget::changeLengthCombine()
{
}

void data_widget::changeLengthCompress()
{
}

void data_widget::changeLengthAdd()
{
}

void data_widget::changeAgeCompMethod(int method)
{
    if (editing())
        model->get_age_composition()->setAltBinMethod(method);
}

// The fleets' age and size-at-age tables follow the age bins, as the data
// file's reader shapes them.
void data_widget::changeAgeBins(int numBins)
{
    if (!editing())
        return;
    compositionAge *age = model->get_age_composition();
    if (numBins != age->getNumberBins()) {
        age->setNumberBins(numBins);
        for (int i = 0; i < model->get_num_fleets(); ++i) {
            model->getFleet(i)->setAgeNumBins(numBins);
            model->getFleet(i)->setSaaNumBins(numBins);
        }
    }
    setAgeBins(numBins);
}

void data_widget::changeAgeError(int numDefs)
{
    if (!editing())
        return;
    model->get_age_composition()->setNumberErrorDefs(numDefs);
    ageErrorView->setHeight(model->get_age_composition()->getErrorModel()->rowCount());
}

void data_widget::changeAgeCombine()
{
}

void data_widget::changeNumEnvVarObs(int num)
{
    if (!editing())
        return;
    model->setNumEnvironVarObs(num);
    envObsView->setHeight(num);
}

// ---- generalized size compositions -------------------------------------------------------

// Every fleet gets a table for the method just appended, shaped for its bins,
// so that each fleet's tables stay paired with the methods.
void data_widget::appendFleetGenTables(int bins)
{
    const int methods = model->getNumGeneralCompMethods();
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        Fleet *fleet = model->getFleet(i);
        fleet->setGenModelTotal(methods);
        fleet->setGenNumBins(methods - 1, bins);
    }
}

// A new method goes at the end, numbered after the others; the page shows it.
void data_widget::newGenCompMethod()
{
    if (!editing())
        return;
    const int n = model->getNumGeneralCompMethods();
    auto *method = new compositionGeneral(model);
    model->addGeneralCompMethod(method);
    method->setAltBinMethod(n + 1);
    appendFleetGenTables(0);
    showGenComp(n + 1);
}

void data_widget::copyGenCompMethod()
{
    if (!editing())
        return;
    const int n = model->getNumGeneralCompMethods();
    if (n == 0) {
        newGenCompMethod();
        return;
    }
    const int shown = qBound(1, ui->spinBox_gen_comp->value(), n);
    model->copyGeneralCompMethod(model->getGeneralCompMethod(shown - 1));
    appendFleetGenTables(model->getGeneralCompMethod(n)->getNumberBins());
    showGenComp(n + 1);
}

// The model drops each fleet's table of the method with it and renumbers
// the later methods' rows; the page shows the method before it.
void data_widget::deleteGenCompMethod()
{
    if (!editing())
        return;
    const int n = model->getNumGeneralCompMethods();
    if (n == 0)
        return;
    const int shown = qBound(1, ui->spinBox_gen_comp->value(), n);
    currentGenComp = nullptr;
    model->deleteGeneralCompMethod(shown - 1);
    showGenComp(shown - 1);
}

void data_widget::changeGenBins(int numBins)
{
    if (!editing())
        return;
    if (numBins < 0) {
        showLimited(ui->spinBox_gen_num_bins, 0);
        return;
    }
    if (currentGenComp == nullptr)
        return;
    currentGenComp->setNumberBins(numBins);
    const int index = ui->spinBox_gen_comp->value() - 1;
    for (int i = 0; i < model->get_num_fleets(); ++i)
        model->getFleet(i)->setGenNumBins(index, numBins);
    genBinsView->resizeColumnsToContents();
}

// 1 biomass, 2 numbers.
void data_widget::changeGenUnits(int units)
{
    if (!editing())
        return;
    const int limited = qBound(1, units, 2);
    if (limited != units)
        showLimited(ui->spinBox_gen_units, limited);
    if (currentGenComp)
        currentGenComp->setUnits(limited);
}

// 1 kg, 2 lbs, 3 cm, 4 inches.
void data_widget::changeGenScale(int scale)
{
    if (!editing())
        return;
    const int limited = qBound(1, scale, 4);
    if (limited != scale)
        showLimited(ui->spinBox_gen_scale, limited);
    if (currentGenComp)
        currentGenComp->setScale(limited);
}

// The text is read once, as typed; a text that is no number changes
// nothing. The field then shows the stored value.
void data_widget::changeGenMinComp()
{
    QLineEdit *edit = ui->lineEdit_gen_mincomp;
    if (!editing() || !edit->isModified() || currentGenComp == nullptr)
        return;
    double value = 0;
    if (readsAsFloat(edit->text(), &value))
        currentGenComp->setMinComp(float(value));
    edit->setText(realText(double(currentGenComp->getMinComp())));
}

void data_widget::showGenObs()
{
    emit showGenObs(ui->spinBox_gen_comp->value());
}

// ---- morph compositions ---------------------------------------------------------------------

void data_widget::setNumMorphs(int num)
{
    model->get_morph_composition()->setNumberMorphs(num);
    for (int i = 0; i < model->get_num_fleets(); ++i)
        model->getFleet(i)->setMorphNumMorphs(num);
}

// Switched off, the morph compositions go back to one morph.
void data_widget::changeDoMorphs(bool flag)
{
    if (!editing())
        return;
    model->setDoMorphComp(flag);
    if (!flag && model->get_morph_composition()->getNumberBins() > 1)
        setNumMorphs(1);
    showMorphs(flag);
}

void data_widget::changeNumMorphs(int num)
{
    if (editing())
        setNumMorphs(num);
}

// Every fleet keeps the minimum compression; a text that is no number
// changes nothing. The field then shows the stored value.
void data_widget::changeMorphMincomp()
{
    QLineEdit *edit = ui->lineEdit_morph_min_comp;
    const Fleet *first = model ? model->getFleet(0) : nullptr;
    if (!editing() || !edit->isModified() || first == nullptr)
        return;
    if (readsAsFloat(edit->text())) {
        for (int i = 0; i < model->get_num_fleets(); ++i)
            model->getFleet(i)->setMorphMinTailComp(edit->text());
    }
    edit->setText(first->getMorphMinTailComp());
}

// ---- tags ------------------------------------------------------------------------------------

// Switched off, the tag data go: no groups, no latency, no periods.
void data_widget::changeDoTags(bool flag)
{
    if (!editing())
        return;
    model->set_do_tags(flag);
    if (!flag) {
        model->set_num_tag_groups(0);
        model->set_tag_latency(0);
        model->set_tag_max_periods(0);
    }
    showTags(flag);
}

void data_widget::changeNumTagGrps(int num)
{
    if (!editing())
        return;
    model->set_num_tag_groups(num);
    tagGroupsView->setHeight(num);
}
