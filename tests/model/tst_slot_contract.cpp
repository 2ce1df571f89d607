/*
 * Looks up signature strings in the static meta-objects of four model classes, so no model object
 * has to be built for it. signatures_data() fills the test table through addRows(), and Qt Test
 * then runs signatures() once per row, which finds the class through metaOf() and searches its
 * slots or its signals. The values of a row travel by column name, so the types given to
 * addColumn() and QFETCH() have to agree. fleetTypeIsRegistered() stands apart from the table and
 * checks the enum that one of the listed slots takes as its argument.
 */
#include <QtTest>

#include <QMetaEnum>

#include "fleet.h"
#include "population.h"
#include "qv_forecast.h"
#include "qv_model.h"

// The pages connect their controls to the model objects by signature
// strings; a renamed slot or a changed argument type would only show as a
// runtime warning. Every signature they use is looked up here.
class tst_slot_contract : public QObject
{
    Q_OBJECT

private slots:
    void signatures_data();
    void signatures();
    void fleetTypeIsRegistered();
};

namespace {

// Selects the lookup in signatures(). It goes through the test table as an int, so the enum itself
// needs no meta-type declaration.
enum Kind { Slot, Signal };

// A name other than the first three falls through to qv_forecast. A further class in the rows
// needs its own branch here, or its signatures would be searched in the wrong meta-object.
const QMetaObject *metaOf(const QString &className)
{
    if (className == QLatin1String("qv_model"))
        return &qv_model::staticMetaObject;
    if (className == QLatin1String("Fleet"))
        return &Fleet::staticMetaObject;
    if (className == QLatin1String("population"))
        return &population::staticMetaObject;
    return &qv_forecast::staticMetaObject;
}

// Adds one row per signature, named like Fleet::setArea(int), so a failure tells both the class
// and the slot.
void addRows(const char *className, Kind kind, const QList<const char *> &signatures)
{
    for (const char *signature : signatures) {
        QTest::addRow("%s::%s", className, signature)
            << QString::fromLatin1(className) << int(kind) << QByteArray(signature);
    }
}

}

void tst_slot_contract::signatures_data()
{
    // The columns have to exist before the first row is added, in the same order in which
    // addRows() streams its values.
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("signature");

    // Configuration page, and the overloads the readers and pages call.
    addRows("qv_model", Slot, {
        "set_start_year(int)", "set_end_year(int)", "set_num_seasons(int)",
        "set_num_subseasons(int)", "set_num_ages(int)", "set_num_areas(int)",
        "set_use_softbounds(bool)", "set_use_softbounds(int)",
        "set_prior_likelihood(bool)", "set_prior_likelihood(int)",
        "set_last_estim_phase(int)", "set_mc_burn(int)", "set_mc_thin(int)",
        "set_retrospect_year(int)", "set_biomass_min_age(int)", "set_depletion_basis(int)",
        "set_spr_basis(int)", "set_f_min_age(int)", "set_f_max_age(int)", "set_f_basis(int)",
        "set_bio_sd_min_year(int)", "set_bio_sd_max_year(int)", "set_num_tag_groups(int)",
        "set_tag_latency(int)", "set_tag_max_periods(int)", "setNumEnvironVars(int)",
        "reset()", "newFleet()", "newFleet(QString)", "set_num_fleets()",
        "set_num_fleets(int)", "assignFleetNumbers()", "deleteFleet(int)",
        "duplicateFleet(Fleet*)", "checkyearvalue(int)", "checkyearvalue(QString)",
        "refyearvalue(int)", "setDoMorphComp(bool)", "set_do_tags(bool)",
    });
    // Signals need a call of their own, since indexOfSlot() does not find a signal.
    addRows("qv_model", Signal, {
        "data_file_changed(QString)", "control_file_changed(QString)",
    });

    // Fleets page.
    addRows("Fleet", Slot, {
        "setSeasTiming(double)", "setArea(int)", "setCatchUnits(int)",
        "setCatchMultiplier(bool)", "setCatchMultiplier(int)", "setAbundUnits(int)",
        "setAbundErrType(int)", "setDiscardUnits(int)", "setDiscardErrType(int)",
        "setMbwtDF(int)", "setMbwtNumObs(int)", "setLengthNumObs(int)",
        "setLengthCombineGen(int)", "setLengthCompressBins(int)", "setLengthCompError(int)",
        "setLengthCompErrorParm(int)", "setAgeNumObs(int)", "setAgeCombineGen(int)",
        "setAgeCompressBins(int)", "setAgeCompError(int)", "setAgeCompErrorParm(int)",
        "setSaaNumObs(int)", "setRecapNumEvents(int)", "setMorphNumObs(int)",
        "qSetupChanged()", "setQSetupRead(bool)", "setQSetupRead()",
        "set_q_do_power(int)", "set_q_do_power(bool)", "set_q_do_env_lnk(int)",
        "set_q_do_env_lnk(bool)", "set_q_do_extra_sd(int)", "set_q_do_extra_sd(bool)",
        "setType(Fleet::FleetType)", "setActive(bool)", "setName(QString)",
    });

    // Populations page: the seasonal-effect check boxes.
    addRows("population", Slot, {
        "changeFemWtLn1(bool)", "changeFemWtLn2(bool)", "changeMaturity1(bool)",
        "changeMaturity2(bool)", "changeFecundity1(bool)", "changeFecundity2(bool)",
        "changeMaleWtLn1(bool)", "changeMaleWtLn2(bool)", "changeL1(bool)", "changeK(bool)",
    });

    // Forecast page.
    addRows("qv_forecast", Slot, {
        "set_benchmarks(bool)", "set_combo_box_MSY(int)", "set_combo_box_relf_basis(int)",
        "set_num_forecast_years(int)", "set_combo_box_cr_method(int)",
        "set_forecast_loop_recruitment(int)", "set_caps_alloc_st_year(int)",
        "set_do_rebuilder(bool)", "set_combo_box_catch_tuning(int)",
        "changeAllocGrps(QModelIndex,QModelIndex)",
    });
    addRows("qv_forecast", Signal, {"allocGrpsChanged()"});
}

void tst_slot_contract::signatures()
{
    QFETCH(QString, className);
    QFETCH(int, kind);
    QFETCH(QByteArray, signature);

    const QMetaObject *object = metaOf(className);
    // Meta-objects store signatures in normalized form, without needless blanks and with const
    // references reduced to the plain type, so the text has to be brought to that form before the
    // lookup.
    const QByteArray normalized = QMetaObject::normalizedSignature(signature.constData());
    const int index = kind == Slot ? object->indexOfSlot(normalized.constData())
                                   : object->indexOfSignal(normalized.constData());
    // Both lookups return -1 when nothing matches, while 0 is a valid index. Callable forms are
    // separate entries: newFleet() and newFleet(QString) are each found or missed on their own.
    QVERIFY2(index >= 0, normalized.constData());
}

void tst_slot_contract::fleetTypeIsRegistered()
{
    const QMetaObject &meta = Fleet::staticMetaObject;
    const QMetaEnum types = meta.enumerator(meta.indexOfEnumerator("FleetType"));
    // An unknown enum name gives index -1 and from that an invalid QMetaEnum; the check ends the
    // test before the keys are read.
    QVERIFY(types.isValid());
    // With the count fixed at four, the four keys below are the whole enum, and none of them has
    // the value 0.
    QCOMPARE(types.keyCount(), 4);
    QCOMPARE(types.keyToValue("Fishing"), 1);
    QCOMPARE(types.keyToValue("Bycatch"), 2);
    QCOMPARE(types.keyToValue("Survey"), 3);
    QCOMPARE(types.keyToValue("Ignored"), 4);
    // The plain name of the overview is the same type.
    FleetType survey = Fleet::Survey;
    QCOMPARE(int(survey), 3);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
QTEST_MAIN(tst_slot_contract)
#include "tst_slot_contract.moc"
