/*
 * Holds the names and types of the model's interface in place, partly at run time and partly by
 * compiling. For slots connected by text, slotSignatures_data lists class names with signatures,
 * metaOf finds the class's meta-object and slotSignatures searches it. For the other members,
 * membersCompile runs one private method per part of the model. These methods build their own
 * objects, call the members and pass results through keep with the expected type. Pointers are
 * tested for null, but the values read back are mostly not compared, so this shows that a call
 * exists and runs, not that its answer is right.
 */
#include <QtTest>

#include "blockpattern.h"
#include "composition.h"
#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "fleet_composition.h"
#include "growth_pattern.h"
#include "longparameter.h"
#include "model_numbers.h"
#include "parametermodel.h"
#include "population.h"
#include "q_ratio.h"
#include "qv_fecundity.h"
#include "qv_forecast.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "qvobservation.h"
#include "sd_reporting.h"
#include "season.h"
#include "selectivity.h"
#include "spawn_recruit.h"
#include "tablemodel.h"
#include "tableview.h"

// The control file, the data and forecast files and the editor pages are
// written against the model's interface by name. The slots they connect by
// signature are looked up here (beside those of tst_slot_contract); every
// other member they call is called once with the argument types they pass,
// so a renamed member or a changed type stops this test from compiling:
// that check is one test, the calls grouped by the part of the model.
class tst_neighbour_names : public QObject
{
    Q_OBJECT

private slots:
    void slotSignatures_data();
    void slotSignatures();
    void membersCompile();

private:
    // These stand under private and not private slots, so Qt Test does not run them as cases of
    // their own. A new one takes effect only when membersCompile calls it.
    void modelMembers();
    void fleetMembers();
    void fleetSettingMembers();
    void populationMembers();
    void growthMembers();
    void stockSettingMembers();
    void forecastMembers();
    void compositionMembers();
    void tableMembers();
    void freeFunctions();
};

namespace {

// Keeps a result whose type is the point of the call.
template <typename T>
void keep(const T &) {}

// The list has as many fields as a long parameter line. It is handed to setters that take such a
// line, and parts of it are cut out with mid where fewer fields are wanted.
const QStringList fourteen = {
    QStringLiteral("0.1"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"),
    QStringLiteral("0"), QStringLiteral("99"), QStringLiteral("-3"), QStringLiteral("0"),
    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0.5"),
    QStringLiteral("0"), QStringLiteral("0")};
// Objects in one source file are initialized in the order they are defined, so this must stay
// below fourteen, or mid would run on a list not yet built.
const QStringList seven = fourteen.mid(0, 7);

// A name that matches none of the tests falls through to qv_forecast. A further class needs its
// own branch, or its slots would be looked up in the forecast and reported as missing.
const QMetaObject *metaOf(const QString &className)
{
    if (className == QLatin1String("qv_model"))
        return &qv_model::staticMetaObject;
    if (className == QLatin1String("Fleet"))
        return &Fleet::staticMetaObject;
    if (className == QLatin1String("population"))
        return &population::staticMetaObject;
    if (className == QLatin1String("Season"))
        return &Season::staticMetaObject;
    return &qv_forecast::staticMetaObject;
}

// The row name joins class and signature, as in "qv_model::set_f_units(int)", so a failing row
// says by itself which slot is gone. The texts are copied into the row's own QString and
// QByteArray.
void addSlots(const char *className, const QList<const char *> &signatures)
{
    for (const char *signature : signatures)
        QTest::addRow("%s::%s", className, signature)
            << QString::fromLatin1(className) << QByteArray(signature);
}

}

void tst_neighbour_names::slotSignatures_data()
{
    // The column types must match those named by QFETCH in slotSignatures, where the signature is
    // a QByteArray because the meta-object takes plain characters.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("signature");

    // Setter slots of the run settings and dimensions.
    addSlots("qv_model", {
        "set_num_genders(int)", "set_jitter_param(double)", "set_convergence_criteria(double)",
        "set_depletion_denom(double)", "set_f_units(int)",
    });

    // The forecast's setters, reached by name from the Forecast page.
    addSlots("qv_forecast", {
        "set_spr_target(double)", "set_biomass_target(double)",
        "set_benchmark_bio_beg(int)", "set_benchmark_bio_end(int)",
        "set_benchmark_sel_beg(int)", "set_benchmark_sel_end(int)",
        "set_benchmark_relf_beg(int)", "set_benchmark_relf_end(int)",
        "set_benchmark_rec_beg(int)", "set_benchmark_rec_end(int)",
        "set_forecast(int)", "set_f_scalar(double)",
        "set_forecast_sel_beg(int)", "set_forecast_sel_end(int)",
        "set_forecast_relf_beg(int)", "set_forecast_relf_end(int)",
        "set_forecast_rec_beg(int)", "set_forecast_rec_end(int)",
        "set_cr_biomass_const_f(double)", "set_cr_biomass_no_f(double)", "set_cr_target(double)",
        "set_num_forecast_loops(int)", "set_log_catch_std_dev(double)",
        "set_rebuilder_first_year(int)", "set_rebuilder_curr_year(int)",
        "set_combo_box_catch_input(int)", "set_combo_box_fleet_relf(int)",
    });
}

void tst_neighbour_names::slotSignatures()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, signature);

    // The meta-object stores signatures in one normal spelling, without spare blanks and with
    // const references reduced to plain types. Without this step "set_f_units( int )" would not be
    // found even though the slot exists.
    const QByteArray normalized = QMetaObject::normalizedSignature(signature.constData());
    // indexOfSlot gives -1 when neither the class nor a base has the slot. A method that is no
    // longer declared as a slot also counts as absent, although direct calls to it would still
    // compile.
    QVERIFY2(metaOf(className)->indexOfSlot(normalized.constData()) >= 0, normalized.constData());
}

void tst_neighbour_names::membersCompile()
{
    // A failing QVERIFY inside one of these methods returns from that method alone. The test is
    // marked as failed, but the following methods still run, so none of them may rely on an
    // earlier one.
    modelMembers();
    fleetMembers();
    fleetSettingMembers();
    populationMembers();
    growthMembers();
    stockSettingMembers();
    forecastMembers();
    compositionMembers();
    tableMembers();
    freeFunctions();
}

void tst_neighbour_names::modelMembers()
{
    qv_model model;

    // Naming the type in keep<int> makes the compiler convert the result to int. A getter changed
    // to QString stops the build, while one changed to another number type still converts and
    // passes.
    keep<int>(model.get_start_year());
    keep<int>(model.get_end_year());
    keep<int>(model.checkyearvalue(1990));
    keep<int>(model.refyearvalue(-2));
    keep<int>(model.get_num_seasons());
    keep<int>(model.get_num_subseasons());
    model.set_spawn_season(1);
    keep<int>(model.get_spawn_season());
    model.set_months_per_season(1, 12.0f);
    model.rescale_months_per_season();
    keep<int>(model.getSeasonByMonth(6.5f));
    keep<float>(model.getMonthBySeasonFleet(1, 0));
    Season *season = model.getSeason(1);
    // The null check has to come before the calls through the pointer: a failed check ends this
    // method, whereas a call through null could end the whole program.
    QVERIFY(season != nullptr);
    keep<float>(season->getNumMonths());
    season->setNumMonths(12.0f);
    keep<int>(model.get_num_genders());
    keep<int>(model.get_num_ages());
    keep<int>(model.get_num_areas());

    // Owned parts the neighbours keep pointers to.
    QVERIFY(model.getPopulation() != nullptr);
    QVERIFY(model.getForecast() != nullptr);
    QVERIFY(model.get_length_composition() != nullptr);
    QVERIFY(model.get_age_composition() != nullptr);
    QVERIFY(model.get_morph_composition() != nullptr);
    QVERIFY(model.getAddSdReporting() != nullptr);
    QVERIFY(model.getEnvVariables() != nullptr);
    QVERIFY(model.get_tag_observations() != nullptr);
    // No pointer to the earlier morph composition is kept in this method, so replacing it here
    // cannot leave a stale one behind for the calls below.
    model.set_morph_composition(new compositionMorph(&model));

    keep<QString>(model.getDataFileName());
    keep<QString>(model.getControlFileName());
    keep<bool>(model.getReadWtAtAge());
    model.setReadWtAtAge(true);
    keep<bool>(model.getDoMorphComp());
    keep<bool>(model.get_do_tags());
    keep<float>(model.getALKTol());
    model.setALKTol(0.05f);

    // Run settings read back by the starter file.
    keep<bool>(model.get_use_softbounds());
    keep<bool>(model.get_prior_likelihood());
    keep<int>(model.get_last_estim_phase());
    keep<int>(model.mc_burn());
    keep<int>(model.mc_thin());
    keep<double>(model.jitter_param());
    keep<double>(model.get_convergence_criteria());
    keep<int>(model.get_retrospect_year());
    keep<int>(model.get_biomass_min_age());
    keep<int>(model.get_depletion_basis());
    keep<double>(model.get_depletion_denom());
    keep<int>(model.get_spr_basis());
    keep<int>(model.get_f_units());
    keep<int>(model.get_f_min_age());
    keep<int>(model.get_f_max_age());
    keep<int>(model.get_f_basis());
    keep<int>(model.bio_sd_min_year());
    keep<int>(model.bio_sd_max_year());
    model.set_num_std_years(2);
    keep<int>(model.get_num_std_years());

    // Fleet list.
    Fleet *first = model.getFleet(0);
    QVERIFY(first != nullptr);
    Fleet *added = model.newFleet(QStringLiteral("Survey_1"));
    // The source fleet must still be in the model when it is duplicated, so this comes before any
    // fleet is deleted or the list is resized.
    Fleet *copy = model.duplicateFleet(added);
    QVERIFY(copy != nullptr);
    // Fleets are indexed from 0, so the last one is the count less one. The pointers first, added
    // and copy are not used after this, since deleting and resizing may remove what they point to.
    model.deleteFleet(model.get_num_fleets() - 1);
    model.set_num_fleets(2);
    model.assignFleetNumbers();
    keep<int>(model.get_num_fleets());
    keep<int>(model.get_num_fisheries());
    keep<int>(model.get_num_surveys());
    model.add_fleet_catch_per_season(0, 1990, 1, 100.0, 0.05);
    keep<int>(model.fleet_discard_count());
    keep<int>(model.fleet_discard_obs_count());

    // Generalized size-composition methods.
    model.setNumGeneralCompMethods(1);
    compositionGeneral *method = model.getGeneralCompMethod(0);
    QVERIFY(method != nullptr);
    model.copyGeneralCompMethod(method);
    model.addGeneralCompMethod(new compositionGeneral(&model));
    keep<int>(model.getNumGeneralCompMethods());
    // Index 2 names the third method, after one made by the count, one copied and one added.
    model.deleteGeneralCompMethod(2);

    // Environmental data and tags.
    keep<int>(model.getNumEnvironVars());
    model.setNumEnvironVarObs(1);
    keep<int>(model.getNumEnvironVarObs());
    model.setEnvironVarObs(0, {QStringLiteral("1990"), QStringLiteral("1"), QStringLiteral("0.5")});
    keep<QStringList>(model.get_environ_var_obs(0));
    model.set_tag_observation(0, fourteen.mid(0, 8));
    keep<int>(model.get_num_tag_groups());
    keep<int>(model.get_tag_latency());
    keep<int>(model.get_tag_max_periods());
    // Tag loss must be on before the parameter text is set. While it is off the text is ignored
    // and the getter gives null, which would fail the check below.
    model.setTagLoss(1);
    keep<int>(model.getTagLoss());
    // Joining the fields with blanks gives the one-line form of a parameter, which the setter
    // accepts beside a longParameter pointer.
    model.setTagLossParameter(fourteen.join(QLatin1Char(' ')));
    QVERIFY(model.getTagLossParameter() != nullptr);

    // Blocks, variance, lambdas, custom flags, additional sd reporting.
    model.setNumBlockPatterns(1);
    keep<int>(model.getNumBlockPatterns());
    QVERIFY(model.getBlockPattern(0) != nullptr);
    model.setInputValueVariance(1);
    keep<int>(model.getInputValueVariance());
    model.setLambdaMaxPhase(4);
    keep<int>(model.getLambdaMaxPhase());
    model.setLambdaSdOffset(1);
    keep<int>(model.getLambdaSdOffset());
    model.setLambdaNumChanges(0);
    keep<int>(model.getLambdaNumChanges());
    model.setCustomEnviroLink(0);
    keep<int>(model.getCustomEnviroLink());
    model.setCustomBlockSetup(0);
    keep<int>(model.getCustomBlockSetup());
    model.setCustomSelParmDevPhase(-1);
    model.setCustomSelParmDevAdjust(1);
    // Reporting is switched on before its setup and lists are read, as its settings cannot be
    // changed and read as 0 while it is off.
    model.setAddVariance(1);
    keep<int>(model.getAddSdReprtActive());
    keep<QString>(model.getAddVarSetupToText());
    keep<QStringList>(model.getAddSdReprtSelex());
    keep<QStringList>(model.getAddSdReprtGrwth());
    keep<QStringList>(model.getAddSdReprtAtAge());
    // Reset comes last, so no pointer or value taken above is used on the emptied model.
    model.reset();
}

void tst_neighbour_names::fleetMembers()
{
    qv_model model;
    // A model just built must already have a fleet at index 0, without a call that sets the number
    // of fleets.
    Fleet *fleet = model.getFleet(0);
    QVERIFY(fleet != nullptr);

    fleet->reset();
    keep<QString>(fleet->getName());
    keep<int>(fleet->getNumber());
    keep<bool>(fleet->getActive());
    keep<bool>(fleet->isActive());
    fleet->setType(Fleet::Survey);
    // This check is stricter than keep<int>: an int does not convert to an enum by itself, so a
    // getter changed to return int would stop the build here.
    keep<Fleet::FleetType>(fleet->getType());
    keep<int>(fleet->getArea());
    keep<float>(fleet->getSeasTiming());
    keep<int>(fleet->getCatchUnits());
    keep<int>(fleet->getCatchMultiplier());
    fleet->set_catch_equil(10.0);
    keep<double>(fleet->catch_equil());
    fleet->set_catch_se(0.1);
    keep<double>(fleet->catch_se());
    fleet->set_equ_catch_se(0.1);

    // Catch, abundance and discard tables.
    QVERIFY(fleet->getCatchModel() != nullptr);
    QVERIFY(fleet->getAbundanceModel() != nullptr);
    QVERIFY(fleet->getDiscardModel() != nullptr);
    keep<QStringList>(fleet->getCatchObservation(0));
    // The observation is added before row 0 is read. The month is passed as a float, which leaves
    // room for a time within a month, such as 7.5.
    fleet->addAbundByMonth(1990, 7.0f, 1.5f, 0.2f);
    keep<QStringList>(fleet->getAbundanceObs(0));
    keep<int>(fleet->getAbundanceCount());
    keep<int>(fleet->abundance_count());
    keep<int>(fleet->getAbundUnits());
    keep<int>(fleet->getAbundErrType());
    fleet->setDiscardMonth(1990, 7.0f, 0.5f, 0.1f);
    keep<QStringList>(fleet->getDiscard(0));
    keep<int>(fleet->getDiscardCount());
    keep<int>(fleet->getDiscardUnits());
    keep<int>(fleet->getDiscardErrType());

    // Other observations.
    keep<int>(fleet->getMbwtDF());
    keep<int>(fleet->getMbwtNumObs());
    keep<int>(fleet->getSaaNumObs());
    keep<int>(fleet->getRecapNumEvents());
    QVERIFY(fleet->getMbwtModel() != nullptr);
    QVERIFY(fleet->getSaaModel() != nullptr);
    QVERIFY(fleet->getRecapModel() != nullptr);

    // Compositions.
    fleet->setLengthNumBins(5);
    fleet->setAgeNumBins(4);
    fleet->setMorphNumMorphs(3);
    fleet->setMorphMinTailComp(QStringLiteral("0.001"));
    // The number of methods is set first because the next calls address method 0. Its bins are
    // then set before an observation is added to it.
    fleet->setGenModelTotal(1);
    fleet->setGenNumBins(0, 6);
    fleet->addGenObservation(0, fourteen);
    QVERIFY(fleet->getGenModel(0) != nullptr);
    QVERIFY(fleet->getLengthModel() != nullptr);
    QVERIFY(fleet->getAgeModel() != nullptr);
    QVERIFY(fleet->getMorphModel() != nullptr);
    keep<int>(fleet->getLengthCombineGen());
    keep<int>(fleet->getLengthCompressBins());
    keep<int>(fleet->getLengthCompError());
    keep<int>(fleet->getLengthCompErrorParm());
    keep<int>(fleet->getAgeCombineGen());
    keep<int>(fleet->getAgeCompressBins());
    keep<int>(fleet->getAgeCompError());
    keep<int>(fleet->getAgeCompErrorParm());

    // Lambdas and variance adjustments.
    fleet->setNumLambdas(0);
    fleet->appendLambda({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                         QStringLiteral("1")});
    QVERIFY(fleet->getLambdaModel() != nullptr);
    fleet->setAddToSurveyCV(0.1f);
    fleet->setAddToDiscardSD(0.1f);
    fleet->setAddToBodyWtCV(0.1f);
    fleet->setMultByLenCompN(1.0f);
    fleet->setMultByAgeCompN(1.0f);
    fleet->setMultBySAA(1.0f);
    keep<float>(fleet->getAddToSurveyCV());
    keep<float>(fleet->getAddToDiscardSD());
    keep<float>(fleet->getAddToBodyWtCV());
    keep<float>(fleet->getMultByLenCompN());
    keep<float>(fleet->getMultByAgeCompN());
    keep<float>(fleet->getMultBySAA());

    // Catchability and selectivity.
    QVERIFY(fleet->Q() != nullptr);
    QVERIFY(fleet->getQSetup() != nullptr);
    QVERIFY(fleet->getQParams() != nullptr);
    keep<bool>(fleet->getQSetupRead());
    QVERIFY(fleet->getSizeSelectivity() != nullptr);
    QVERIFY(fleet->getAgeSelectivity() != nullptr);
    QVERIFY(fleet->getSizeSelexModel() != nullptr);
    QVERIFY(fleet->getAgeSelexModel() != nullptr);

    Fleet *other = model.newFleet(QString());
    // The fleet pointer is used again after newFleet has added another, so adding a fleet must
    // leave the existing objects where they are. The copy is made from a reference and returns a
    // Fleet pointer.
    keep<Fleet *>(other->copy(*fleet));
}

void tst_neighbour_names::fleetSettingMembers()
{
    selectivity selex;
    // Special, pattern, discard and male are set before the counts are read and the rows written,
    // so all of the calls below run with those choices in force.
    selex.setSpecial(2);
    selex.setPattern(24);
    selex.setDiscard(2);
    selex.setMale(1);
    keep<int>(selex.getNumParameters());
    keep<int>(selex.getNumDiscMortParameters());
    keep<int>(selex.getNumMaleParameters());
    keep<int>(selex.getNumTimeVaryParameters());
    keep<int>(selex.getNumDevParameters());
    selex.setParameter(0, fourteen);
    selex.setParameterLabel(0, QStringLiteral("SizeSel_P1"));
    selex.setRetainParameter(0, fourteen);
    selex.setRetainParameterLabel(0, QStringLiteral("Retain_P1"));
    selex.setDiscMortParameter(0, fourteen);
    selex.setDiscMortParameterLabel(0, QStringLiteral("DiscMort_P1"));
    selex.setMaleParameter(0, fourteen);
    selex.setMaleParameterLabel(0, QStringLiteral("SzSel_Male_P1"));
    keep<QStringList>(selex.getParameter(0));
    keep<QString>(selex.getParameterLabel(0));
    keep<QString>(selex.getParameterText(0));
    keep<QString>(selex.getRetainParameterText(0));
    keep<QString>(selex.getDiscMortParameterText(0));
    keep<QString>(selex.getMaleParameterText(0));
    // No deviation parameter has been set in this method, so the call asks for the text of row 0
    // without a value having been given for it.
    keep<QString>(selex.getDevParameterText(0));
    keep<QString>(selex.getSetupText());

    q_ratio q;
    q.setSetup({QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1"),
                QStringLiteral("0"), QStringLiteral("0")});
    keep<int>(q.do_power());
    keep<int>(q.do_extra_sd());
    keep<int>(q.do_env_link());
    keep<int>(q.type());
    // The number of parameters is set before row 0 is written.
    q.setNumParams(3);
    q.setParameter(0, fourteen);
    keep<QStringList>(q.getParameter(0));
    q.setBaseParam(fourteen);
    q.setPowerParam(fourteen);
    q.setEnvParam(fourteen);
    // The extra sd line is given seven fields and the other three fourteen. Both are a
    // QStringList, so the compiler cannot tell a short line from a long one and the caller must
    // pass the right length.
    q.setExtraSdParam(seven);
    keep<QString>(q.getBaseParamText());
    keep<QString>(q.getPowerParamText());
    keep<QString>(q.getEnvParamText());
    keep<QString>(q.getExtraSdParamText());
    keep<QString>(q.getSetupText());

    // Fields the Fleets page reads and writes directly.
    fleet_comp_length length;
    length.setNumberBins(5, 2);
    // The tail compression is a float field here, while the fleet's setter for morphs takes a
    // text. Code that moves a value from one to the other has to convert it.
    length.minTailComp = 0.001f;
    length.addToData = 0.0001f;
    length.combineGen = 0;
    length.setObservation(0, fourteen);
    QVERIFY(length.obsModel != nullptr);
    fleet_comp_age age;
    age.setNumberBins(4, 1);
    fleet_comp_general general;
    general.setNumberBins(6, 2);
    fleet_comp_morph morph;
    morph.setNumberMorphs(3);
}

void tst_neighbour_names::populationMembers()
{
    // The population is built without a model, so its parts have to exist as soon as it is
    // constructed.
    population pop;
    QVERIFY(pop.SR() != nullptr);
    QVERIFY(pop.Grow() != nullptr);
    QVERIFY(pop.Fec() != nullptr);
    QVERIFY(pop.Move() != nullptr);
    QVERIFY(pop.M() != nullptr);

    pop.setFemwtlen1(true);
    pop.setFemwtlen2(false);
    pop.setMat1(false);
    pop.setMat2(false);
    pop.setFec1(false);
    pop.setFec2(false);
    pop.setMalewtlen1(false);
    pop.setMalewtlen2(false);
    pop.setL1(false);
    pop.setK(false);
    // The compiler checks that each operand converts to bool. At run time || stops at the first
    // true one, which is getFemwtlen1 if it returns the true set above.
    keep<bool>(pop.getFemwtlen1() || pop.getFemwtlen2() || pop.getMat1() || pop.getMat2()
               || pop.getFec1() || pop.getFec2() || pop.getMalewtlen1()
               || pop.getMalewtlen2() || pop.getL1() || pop.getK());
    // No count is passed. The call stands after the ten flags are set and before row 0 is written,
    // and that order should be kept when a flag is added.
    pop.setNumSeasParams();
    pop.setSeasParam(0, seven);
    keep<QStringList>(pop.getSeasParam(0));
    QVERIFY(pop.getSeasonalParams() != nullptr);
}

void tst_neighbour_names::growthMembers()
{
    qv_growth growth;
    // At least one pattern must be set here for getPattern(0) further down to return something
    // other than null.
    growth.setNumGrowthPatterns(1);
    keep<int>(growth.getNumGrowthPatterns());
    growth.setGrowthModel(1);
    keep<int>(growth.getGrowthModel());
    growth.setAmin(1.0f);
    keep<float>(growth.getAmin());
    growth.setAmax(20.0f);
    keep<float>(growth.getAmax());
    growth.setExpDecay(0.2f);
    keep<float>(growth.getExpDecay());
    growth.setSDadd(0.0f);
    keep<float>(growth.getSDadd());
    growth.setFirstMatureAge(1.0f);
    keep<float>(growth.getFirstMatureAge());
    growth.setCVmethod(0);
    keep<int>(growth.getCVmethod());
    growth.setMaturityOpt(1);
    keep<int>(growth.getMaturityOpt());
    growth.setParamOffsetApproach(1);
    keep<int>(growth.getParamOffsetApproach());
    growth.setAdjustMethod(1);
    keep<int>(growth.getAdjustMethod());
    growth.setMGparmDevPhase(0);
    keep<int>(growth.getMGparmDevPhase());
    keep<int>(growth.getCustomEnvSetup());
    keep<int>(growth.getCustomBlockSetup());
    growth.setTimeVaryMethod(1);
    keep<int>(growth.getTimeVaryMethod());
    growth.setTimeVaryRead(0);
    keep<int>(growth.getTimeVaryRead());
    // The number of morphs is set before a share is written by index. The index starts at 0, so
    // three morphs use 0 to 2.
    growth.setNumMorphs(3);
    keep<int>(growth.getNumMorphs());
    growth.setMorphDist(0, 0.2f);
    keep<float>(growth.getMorphDist(0));
    growth.setMorphStdevRatio(1.0f);
    keep<float>(growth.getMorphStdevRatio());
    growth.setNatMortType(1);
    keep<int>(growth.getNatMortType());
    // The breakpoint count and the two lists belong together: with 2 breakpoints there are two
    // ages, 2.5 and 4.5, and two values, 0.2 and 0.25. Raising the count calls for another entry
    // in both lists.
    growth.setNumNatMortBreakpoints(2);
    keep<int>(growth.getNumNatMortBreakpoints());
    growth.setNatMortBreakpoints({QStringLiteral("2.5"), QStringLiteral("4.5")});
    keep<QStringList>(growth.getNatMortBreakpoints());
    growth.setNatMortAges({QStringLiteral("0.2"), QStringLiteral("0.25")});
    keep<QStringList>(growth.getNatMortAges());
    growth.setWtLenParam(0, fourteen);
    keep<int>(growth.getNumEnvLinkParams());
    keep<int>(growth.getNumBlockParams());

    // Fields the control file and the Populations page use in place.
    growth.lorenzen_ref_age = 4;
    growth.k_age_min = 5.0f;
    growth.k_age_max = 7.0f;
    QVERIFY(growth.maturity_vector != nullptr);
    QVERIFY(growth.wtlen_timevary != nullptr);
    QVERIFY(growth.cohort_dev != nullptr);
    QVERIFY(growth.morph_dist != nullptr);
    QVERIFY(growth.natmort_breakpoints != nullptr);
    QVERIFY(growth.env_link_params != nullptr);
    QVERIFY(growth.block_params != nullptr);

    growth_pattern *pattern = growth.getPattern(0);
    // The check guards the calls and the field reads through this pointer that follow.
    QVERIFY(pattern != nullptr);
    pattern->setNatMParam(0, fourteen);
    pattern->setGrowthParam(0, fourteen);
    // This appends without an index, after row 0 has been written by index, so both ways of
    // filling the table are compiled.
    pattern->addGrowthParam(fourteen);
    pattern->setCVParam(0, fourteen);
    // Time-varying and deviation parameters get the seven-field list, while the natural mortality,
    // growth and CV lines above get all fourteen.
    pattern->setTimeVaryParam(0, seven);
    pattern->setTimeVaryParamHeader(0, QStringLiteral("L_at_Amin_Fem_GP_1_BLK1repl_1990"));
    pattern->setNatMDevParam(0, seven);
    // A braced list in a range-for needs one element type, so the pointers are cast to the common
    // tablemodel type. The last entry has no cast and must therefore be declared as exactly that
    // type.
    for (tablemodel *table : {static_cast<tablemodel *>(pattern->frac_female),
                              static_cast<tablemodel *>(pattern->natmort_params),
                              static_cast<tablemodel *>(pattern->natmort_timevary),
                              static_cast<tablemodel *>(pattern->growth_params),
                              static_cast<tablemodel *>(pattern->growth_timevary),
                              static_cast<tablemodel *>(pattern->cv_params),
                              static_cast<tablemodel *>(pattern->cv_timevary),
                              static_cast<tablemodel *>(pattern->timevary_params),
                              static_cast<tablemodel *>(pattern->natmort_dev_params),
                              pattern->age_natmort})
        QVERIFY(table != nullptr);
}

void tst_neighbour_names::stockSettingMembers()
{
    // Spawner-recruitment: the members the control file reads and writes.
    spawn_recruit sr;
    // Assigning to the fields checks that they exist, are public and accept such values. It does
    // not fix their exact type, since an int field would also take 1.0f by conversion.
    sr.sr_function = 3;
    sr.init_eq_steepness = 0;
    sr.env_link = 0.0f;
    sr.env_target = 0;
    sr.do_recdev = 1;
    sr.recdev_start_yr = 1980;
    sr.recdev_end_yr = 2009;
    sr.recdev_phase = -3;
    sr.advanced_opts = true;
    sr.recdev_early_start = 0;
    sr.recdev_early_phase = -4;
    sr.fcast_recr_phase = 0;
    sr.fcast_recr_lambda = 1.0f;
    sr.nobias_last_early_yr = 971;
    sr.fullbias_first_yr = 1931;
    sr.fullbias_last_yr = 2010;
    sr.nobias_first_recent_yr = 2011;
    sr.max_bias_adj = 0.0f;
    sr.rec_cycles = 0;
    // The deviation limits take negative and positive values, so this field has to stay signed.
    sr.recdev_min = -5;
    sr.recdev_max = 5;
    sr.num_rec_devs = 0;
    sr.rec_dist_method = 2;
    sr.rec_dist_area = 1;
    QVERIFY(sr.sr_params != nullptr);
    QVERIFY(sr.sr_timevary != nullptr);
    QVERIFY(sr.cycle_params != nullptr);
    QVERIFY(sr.dist_params != nullptr);
    QVERIFY(sr.dist_interact_params != nullptr);
    // Putting the field into a typed pointer makes the build fail if it no longer converts to a
    // qvObservation pointer, which a bare null check would let pass.
    qvObservation *devs = sr.rec_devs;
    QVERIFY(devs != nullptr);
    sr.setCycleParam(0, fourteen);
    sr.setDistParam(0, fourteen);
    sr.setDistInteractParam(0, fourteen);
    // Both an int and a bool must be accepted, because callers pass the number read from a file as
    // well as a true or false.
    sr.setDoInteraction(1);
    sr.setDoInteraction(true);
    keep<bool>(sr.getDoInteraction());
    // One assignment is made before row 0 is filled with its four values.
    sr.setNumAssignments(1);
    keep<int>(sr.getNumAssignments());
    sr.setAssignment(0, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                         QStringLiteral("0")});
    keep<QStringList>(sr.getAssignment(0));
    QVERIFY(sr.getAssignmentTable() != nullptr);

    qv_mortality mort;
    mort.num_fisheries = 2;
    QVERIFY(mort.detailed_f != nullptr);
    QVERIFY(mort.init_f != nullptr);
    mort.setBallpark(0.3f);
    keep<float>(mort.getBallpark());
    // The year can be negative, so the setter and getter must keep a signed type.
    mort.setBallparkYear(-2001);
    keep<int>(mort.getBallparkYear());
    mort.setMethod(3);
    keep<int>(mort.getMethod());
    mort.setMaxF(2.9f);
    keep<float>(mort.getMaxF());
    mort.setStartF(0.0f);
    keep<float>(mort.getStartF());
    mort.setPhase(0);
    keep<int>(mort.getPhase());
    mort.setNumTuningIters(4);
    keep<int>(mort.getNumTuningIters());

    qv_movement move;
    // The definition table is given a row through the field itself before setMoveDef fills row 0
    // with six values.
    move.move_defs->setRowCount(1);
    move.setMoveDef(0, fourteen.mid(0, 6));
    keep<QStringList>(move.getMoveDef(0));
    move.setMoveParam(0, fourteen);
    QVERIFY(move.move_params != nullptr);
    move.setFirstAge(1.0f);
    keep<float>(move.getFirstAge());

    qv_fecundity fec;
    fec.setFecundityOption(1);
    keep<int>(fec.getFecundityOption());
    fec.setHermaphroditism(-1);
    // The setter takes a number, here -1, but the getter answers only yes or no. The number itself
    // cannot be got back through this call.
    keep<bool>(fec.getHermaphroditism());
    fec.setHermaphSeason(-1);
    keep<int>(fec.getHermaphSeason());
    fec.setHermaphMales(0);
    keep<int>(fec.getHermaphMales());
    fec.setHermaphParam(0, fourteen);
    fec.setFecundityParam(0, fourteen);
    QVERIFY(fec.hermaph_params != nullptr);
    QVERIFY(fec.fecund_params != nullptr);
}

void tst_neighbour_names::forecastMembers()
{
    // The forecast is built on its own from two numbers. The calls below go no higher than fleet
    // index 1, and use index 0 for area and season.
    qv_forecast fc(2, 1);
    keep<int>(fc.get_benchmarks());
    keep<int>(fc.get_MSY());
    keep<float>(fc.get_spr_target());
    keep<float>(fc.get_biomass_target());
    // Index 9 is read from a forecast that has had no years set here, so the getter has to cope
    // with an index that high from the start, as does the forecast year getter with index 5.
    keep<int>(fc.get_benchmark_year(9));
    keep<int>(fc.get_benchmark_rel_f());
    keep<int>(fc.get_forecast());
    keep<int>(fc.get_num_forecast_years());
    keep<float>(fc.get_f_scalar());
    keep<int>(fc.get_forecast_year(5));
    keep<int>(fc.get_cr_method());
    keep<float>(fc.get_cr_biomass_const_f());
    keep<float>(fc.get_cr_biomass_no_f());
    keep<float>(fc.get_cr_target());
    keep<int>(fc.get_num_forecast_loops());
    keep<int>(fc.get_forecast_loop_recruitment());
    keep<int>(fc.get_forecast_loop_ctl3());
    keep<int>(fc.get_forecast_loop_ctl4());
    keep<int>(fc.get_forecast_loop_ctl5());
    keep<int>(fc.get_caps_alloc_st_year());
    keep<float>(fc.get_log_catch_std_dev());
    keep<bool>(fc.get_do_rebuilder());
    keep<int>(fc.get_rebuilder_first_year());
    keep<int>(fc.get_rebuilder_curr_year());
    keep<int>(fc.get_fleet_rel_f());
    keep<int>(fc.get_catch_tuning_basis());
    keep<int>(fc.get_num_seasons());
    keep<int>(fc.get_num_alloc_groups());
    keep<int>(fc.num_catch_levels());
    keep<int>(fc.get_input_catch_basis());

    fc.set_catch_tuning_basis(4);
    // A named variable is used because it binds to a plain int as well as to an int reference. A
    // literal -1 would not compile if the setter took a non-const reference.
    int basis = -1;
    fc.set_input_catch_basis(basis);
    fc.set_max_catch_fleet(1, 100.0f);
    keep<float>(fc.max_catch_fleet(1));
    fc.set_max_catch_area(0, 100.0f);
    keep<float>(fc.max_catch_area(0));
    fc.set_seas_fleet_rel_f(0, 1, 0.5f);
    keep<float>(fc.get_seas_fleet_rel_f(0, 1));
    fc.setAllocGrp(1, 2);
    // There are no casts in this list, so all six getters must return exactly a tablemodel
    // pointer. If one returned another type, the list would have no single element type and the
    // build would stop.
    for (tablemodel *table : {fc.getSeasFleetRelFTable(), fc.getMaxCatchFleetTable(),
                              fc.getMaxCatchAreaTable(), fc.getAllocGrps(),
                              fc.getAllocFractModel(), fc.getFixedFcastCatchModel()})
        QVERIFY(table != nullptr);
}

void tst_neighbour_names::compositionMembers()
{
    compositionLength length;
    // The bins and the alternative method are set first, so that generateAltBins runs with ten
    // bins and method 2 in force.
    length.setNumberBins(10);
    length.setAltBinMethod(2);
    keep<int>(length.generateAltBins());

    compositionAge age;
    age.setNumberBins(5);
    // One error definition is made before its mean and deviation rows are written at index 0.
    age.setNumberErrorDefs(1);
    age.setErrorDefMean(0, seven);
    age.setErrorDefStdv(0, seven);
    keep<QStringList>(age.getErrorDefMean(0));
    keep<QStringList>(age.getErrorDefStdv(0));
    keep<bool>(age.useParameters());
    keep<int>(age.getNumberErrorDefs());
    keep<int>(age.getAltBinMethod());
    QVERIFY(age.getErrorModel() != nullptr);
    QVERIFY(age.getParamModel() != nullptr);

    compositionGeneral general;
    general.setNumberBins(4);
    // 1e-9 is far above the smallest normal float, about 1.2e-38, so the float argument keeps it
    // as a value above 0.
    general.setMinComp(1e-9f);
    keep<float>(general.getMinComp());

    compositionMorph morph;
    morph.setNumberMorphs(3);
    QVERIFY(morph.getBinsModel() != nullptr);
}

void tst_neighbour_names::tableMembers()
{
    // The table is declared before the view and the observation that are given its address. Locals
    // are destroyed in reverse order, so both are gone before the table they were given.
    tablemodel table;
    table.setColumnCount(3);
    table.setColumnHeader(0, QStringLiteral("Year"));
    // Row 2 is written without a row count having been set, while the three values match the
    // column count set above.
    table.setRowData(2, seven.mid(0, 3));
    table.setRowHeader(2, QStringLiteral("row"));
    keep<QString>(table.getRowHeader(2));
    keep<QStringList>(table.getRowData(2));
    table.setRowText(0, QStringLiteral("1 2 3"));
    QVERIFY(table.insertRow(1));
    // Removing at the index just inserted takes out the new row and leaves the table with the rows
    // it had before.
    QVERIFY(table.removeRow(1));

    parametermodel params;
    params.setRowData(0, fourteen);
    keep<bool>(params.useDev(0) || params.useBlock(0) || params.useEnvLink(0));

    tableview view;
    view.setModel(&table);
    // Both forms of setHeight are called, one with a table and a number and one with a number
    // alone, so neither overload can be dropped unnoticed.
    view.setHeight(&table, 1);
    view.setHeight(3);

    // An observation can be built without a table as well as with one; declaring both keeps the
    // two constructor forms in use.
    qvObservation none;
    qvObservation owned(&table);
    owned.setNumObs(1);
    keep<int>(owned.getNumObs());
    // The number of observations was just set to 1, so index 2 lies past the end, and the setter
    // must accept it.
    owned.setObservation(2, seven);
    owned.addObservation(seven);
    owned.addObservationText(QStringLiteral(" 1990  7 1 0 10 "));
    keep<QStringList>(owned.getObservation(0));
    keep<QString>(owned.getText());
    owned.setNumBins(3, 2);
    owned.table->setRowCount(0);

    BlockPattern blocks;
    blocks.setNumBlocks(2);
    keep<int>(blocks.getNumBlocks());
    // Index 3 lies past the two blocks set above. The same index is read back as a list and as
    // text.
    blocks.setBlock(3, {QStringLiteral("1990"), QStringLiteral("1995")});
    keep<QStringList>(blocks.getBlock(3));
    keep<QString>(blocks.getBlockText(3));
    QVERIFY(blocks.getBlockTable() != nullptr);

    sd_reporting sd;
    // Activation is given as an int here, while other callers pass a bool, so the argument has to
    // accept both.
    sd.setActive(1);
    keep<bool>(sd.active);
    sd.setSetup(fourteen.mid(0, 9));
    keep<int>(sd.getNumSelexBins() + sd.getNumGrowthAges() + sd.getNumNatAgeBins());
    sd.setSelexBins(seven);
    sd.setGrowthBins(seven);
    sd.setNumAtAgeBins(seven);

    longParameter line;
    // The line is turned to text before any value is given, so a longParameter must be ready for
    // use once constructed.
    keep<QString>(line.toText());
}

void tst_neighbour_names::freeFunctions()
{
    // The text is a variable because checkdoublevalue changes its argument. The trailing letter
    // makes it no number, so the function gives 0 and empties the text rather than reading 0.25.
    QString text = QStringLiteral("0.25x");
    keep<double>(checkdoublevalue(text));
    keep<bool>(floatEquals(0.4f, 0.0f));
}

QTEST_MAIN(tst_neighbour_names)
#include "tst_neighbour_names.moc"
