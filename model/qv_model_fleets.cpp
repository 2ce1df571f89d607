/*
 * Keeps the model's list of fleets and its list of generalized size-composition methods, and hands
 * data through to single fleets. A fleet is known in two ways: by its list position, which
 * selectivity mirrors, catchability mirrors, fishing mortality and sd reporting store counted from
 * 1, and by a number that only active fleets are given. Adding or removing fleets therefore ends
 * in fleetListChanged, which renumbers them and resizes the forecast. Deleting one from the middle
 * also has to move the stored positions, and that happens while the deleted fleet's name can still
 * be read for the messages returned to the caller.
 */
#include "qv_model.h"

#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet_positions.h"
#include "model_changes.h"
#include "population.h"
#include "q_ratio.h"
#include "qv_forecast.h"
#include "qv_mortality.h"
#include "sd_reporting.h"
#include "selectivity.h"
#include "table_copy.h"
#include "tablemodel.h"

#include <algorithm>

// Fleet list

void qv_model::shapeFleet(Fleet *fleet) const
{
    // The fleet takes the model's dimensions as they stand at this moment. A later change of
    // years, seasons or ages does not reach it through this call.
    fleet->setStartYear(startYear);
    fleet->setTotalYears(totalYears);
    fleet->setNumSeasons(seasons.count());
    // Any gender count other than 1 is passed on as 2, so a fleet sees no other value.
    fleet->setNumGenders(numGenders == 1 ? 1 : 2);
    fleet->setNumAges(numAges);
    // A composition that is not set leaves the fleet's own bin count as it was.
    if (lengthComp != nullptr)
        fleet->setLengthNumBins(lengthComp->getNumberBins());
    if (ageComp != nullptr) {
        fleet->setAgeNumBins(ageComp->getNumberBins());
        // The age composition supplies this count too, so it equals the age bin count set just
        // above.
        fleet->setSaaNumBins(ageComp->getNumberBins());
    }
    if (doMorphComp && morphComp != nullptr)
        fleet->setMorphNumMorphs(morphComp->getNumberBins());
    // The total goes first because the loop below addresses the methods by index, from 0 up to
    // that total.
    fleet->setGenModelTotal(generalComps.count());
    for (int i = 0; i < generalComps.count(); ++i)
        fleet->setGenNumBins(i, generalComps.at(i)->getNumberBins());
}

// Every change of the list renumbers the fleets and tells the forecast.
void qv_model::fleetListChanged()
{
    // The two counts differ on purpose of use: numbers go to active fleets only, while the
    // forecast is sized for the whole list, inactive fleets included.
    assignFleetNumbers();
    forecast->set_num_fleets(fleets.count());
}

// Appends one shaped fleet and then tells the others. The returned pointer stays the model's
// property, so the caller must not delete it.
Fleet *qv_model::newFleet(QString name)
{
    model_changes::note();
    Fleet *fleet = appendFleet(name);
    fleetListChanged();
    return fleet;
}

// A new fleet shaped to the model, at the end of the list; the caller tells
// the others once its changes to the list are done.
Fleet *qv_model::appendFleet(const QString &name)
{
    Fleet *fleet = new Fleet(this);
    // set_num_fleets passes no name, so the fleets it adds to fill up the list all carry this
    // placeholder.
    fleet->setName(name.isEmpty() ? QStringLiteral("New_Fleet") : name);
    shapeFleet(fleet);
    fleets.append(fleet);
    return fleet;
}

Fleet *qv_model::duplicateFleet(Fleet *oldfl)
{
    model_changes::note();
    if (oldfl == nullptr)
        return nullptr;
    Fleet *fleet = new Fleet(this);
    // Shaping comes before copying, so whatever copy() takes over from the source fleet has the
    // last word over the model's dimensions.
    shapeFleet(fleet);
    fleet->copy(*oldfl);
    fleets.append(fleet);
    // The stored counts move with the list here, as they do in deleteFleet, and the type is read
    // from the source fleet.
    const int type = oldfl->getTypeInt();
    if (type == Fleet::Fishing || type == Fleet::Bycatch)
        numFisheries++;
    else if (type == Fleet::Survey)
        numSurveys++;
    fleetListChanged();
    return fleet;
}

// The model owns what it is given; the forecast must know every fleet.
void qv_model::addFleet(Fleet *flt)
{
    // A fleet already in the list is refused: the same pointer listed twice would be deleted twice
    // when the list is shortened.
    if (flt == nullptr || fleets.contains(flt))
        return;
    flt->setParent(this);
    fleets.append(flt);
    fleetListChanged();
}

// Removes the fleet at a list index counted from 0 and returns one message for each reference that
// named it and was cleared. The order matters: take it off the list, move the references, drop its
// forecast values, and only then delete the object.
QStringList qv_model::deleteFleet(int index)
{
    model_changes::note();
    QStringList cleared;
    if (index >= 0 && index < fleets.count()) {
        // The fleet leaves the list before the references are followed, so its own mirrors are not
        // visited and produce no messages.
        Fleet *fleet = fleets.takeAt(index);
        const int type = fleet->getTypeInt();
        if (type == Fleet::Fishing || type == Fleet::Bycatch)
            numFisheries--;
        else if (type == Fleet::Survey)
            numSurveys--;
        // References count positions from 1 while the list counts from 0, so index 2 is passed on
        // as position 3.
        cleared = followDeletedFleet(index + 1, fleet->getName());
        // The deleted fleet's own forecast values go, the later fleets keep theirs.
        forecast->delete_fleet(index);
        delete fleet;
    }
    // This also runs for an index outside the list, where it renumbers an unchanged list. After a
    // real deletion it must follow forecast->delete_fleet, because a new count alone cannot tell
    // the forecast which fleet went.
    fleetListChanged();
    return cleared;
}

// The references the fleets and the fishing mortality hold by position.
QStringList qv_model::followDeletedFleet(int position, const QString &name)
{
    QStringList cleared;
    // Moves one stored position and records a message when it is lost. With position 2 deleted,
    // the fleet that stood at 3 now stands at 2, so a mirror of 3 has to be rewritten to stay on
    // the same fleet.
    const auto follow = [&](int held, const QString &owner, const QString &what) {
        const int moved = position_after_deletion(held, position);
        // A positive reference that comes back as 0 named the deleted fleet. A reference that was
        // 0 already is no loss and gives no message.
        if (held > 0 && moved == 0)
            cleared << QStringLiteral("%1: the %2 mirrors %3").arg(owner, what, name);
        return moved;
    };
    for (Fleet *fleet : qAsConst(fleets)) {
        const QString owner = fleet->getName();
        selectivity *size = fleet->getSizeSelectivity();
        // The special value is a fleet position only while the pattern mirrors a fleet. For other
        // patterns it must stay untouched, or an unrelated setting would shift.
        if (size->mirrorsFleet())
            size->setSpecial(follow(size->getSpecial(), owner,
                                    QStringLiteral("size selectivity")));
        selectivity *age = fleet->getAgeSelectivity();
        if (age->mirrorsFleet(true))
            age->setSpecial(follow(age->getSpecial(), owner, QStringLiteral("age selectivity")));
        q_ratio *q = fleet->Q();
        // Zero means that no fleet is mirrored, so there is nothing to move.
        if (q->mirroredFleet() != 0)
            q->setMirroredFleet(follow(q->mirroredFleet(), owner, QStringLiteral("catchability")));
    }
    // Fishing mortality gets the same position counted from 1 as the mirrors do.
    pop->M()->deleteFleet(position);
    followDeletedFleetInSdReporting(position, name, cleared);
    return cleared;
}

// The additional sd reporting's first setup value names the fleet whose
// selectivity is reported.
void qv_model::followDeletedFleetInSdReporting(int position, const QString &name,
                                               QStringList &cleared)
{
    tablemodel *setup = sdReporting->getSetupModel();
    if (setup->rowCount() == 0 || setup->columnCount() == 0)
        return;
    const QModelIndex cell = setup->index(0, 0);
    // Text that is not a number converts to 0, so a blank or odd cell counts as naming no fleet
    // and is left alone below.
    const int held = setup->data(cell, Qt::EditRole).toString().toInt();
    if (held <= 0)
        return;
    const int moved = position_after_deletion(held, position);
    if (moved == 0)
        cleared << QStringLiteral("the additional sd reporting of selectivity names %1").arg(name);
    // The cell is written only when the position really moved. A lost fleet is written as 0, the
    // same value that the test above reads as no fleet.
    if (moved != held)
        setup->setData(cell, QString::number(moved));
}

void qv_model::set_num_fleets(int num)
{
    const int count = std::max(0, num);
    if (fleets.isEmpty()) {
        Fleet *fleet = new Fleet(this);
        shapeFleet(fleet);
        fleets.append(fleet);
    }
    // Surplus fleets go from the end, so the ones that stay keep their positions: going from 5 to
    // 3 removes positions 4 and 5.
    while (fleets.count() > count)
        delete fleets.takeLast();
    // One renumbering and one forecast resize for the whole change: a file
    // with hundreds of fleets must not cost the square of their number.
    while (fleets.count() < count)
        appendFleet(QString());
    fleetListChanged();
}

// Returns null only when the list is empty. An index outside the list yields the first fleet, so a
// caller cannot recognise a bad index by the result and has to check the range itself, as the
// pass-throughs below do.
Fleet *qv_model::getFleet(int index) const
{
    if (fleets.isEmpty())
        return nullptr;
    if (index < 0 || index >= fleets.count())
        return fleets.first();
    return fleets.at(index);
}

int qv_model::get_num_fisheries()
{
    // Recounted from the list at each call and stored, so a type changed on a fleet since the last
    // call is picked up.
    numFisheries = int(std::count_if(fleets.cbegin(), fleets.cend(), [](const Fleet *f) {
        return f->getTypeInt() == Fleet::Fishing;
    }));
    return numFisheries;
}

int qv_model::get_num_surveys()
{
    numSurveys = int(std::count_if(fleets.cbegin(), fleets.cend(), [](const Fleet *f) {
        return f->getTypeInt() == Fleet::Survey;
    }));
    return numSurveys;
}

// Numbers the active fleets from 1, grouped by type and in list order within a type. With an
// active survey listed before an active fishing fleet, the fishing fleet still gets 1 and the
// survey comes after it. The outer loop relies on the type values running without a break from
// Fishing to Ignored.
void qv_model::assignFleetNumbers()
{
    model_changes::note();
    int next = 1;
    for (int type = Fleet::Fishing; type <= Fleet::Ignored; ++type) {
        for (Fleet *fleet : qAsConst(fleets)) {
            // An inactive fleet is skipped and keeps whatever number it had, so a number means
            // something only together with isActive().
            if (fleet->getTypeInt() == type && fleet->isActive())
                fleet->setNumber(next++);
        }
    }
}

int qv_model::getNumActiveFleets() const
{
    return int(std::count_if(fleets.cbegin(), fleets.cend(),
                             [](const Fleet *f) { return f->isActive(); }));
}

Fleet *qv_model::getActiveFleet(int num) const
{
    for (Fleet *fleet : fleets) {
        // The number alone is not enough, since an inactive fleet may still hold an old number
        // equal to the one sought.
        if (fleet->isActive() && fleet->getNumber() == num)
            return fleet;
    }
    // With no match the last fleet in the list is returned, active or not. Null comes back only
    // from an empty list.
    return fleets.isEmpty() ? nullptr : fleets.last();
}

// Pass-throughs. A fleet index outside the list reaches no fleet: data
// must never land silently on the first one.

int qv_model::getNumLinesCatch() const
{
    int lines = 0;
    // Inactive fleets are counted too, as the sum runs over the whole list.
    for (const Fleet *fleet : fleets)
        lines += fleet->getNumCatchObs();
    return lines;
}

void qv_model::add_fleet_catch_per_season(int fleet, int yr, int season, double value, double se)
{
    if (fleet >= 0 && fleet < fleets.count())
        fleets.at(fleet)->add_catch_per_season(yr, season, value, se);
}

void qv_model::add_fleet_catch_per_season(int fleet, int yr, int season, double value)
{
    // Without a standard error from the caller, 0 is stored for it.
    add_fleet_catch_per_season(fleet, yr, season, value, 0);
}

void qv_model::set_fleet_units_err_type(int fleet, int units, int err_type)
{
    if (fleet < 0 || fleet >= fleets.count())
        return;
    fleets.at(fleet)->setAbundUnits(units);
    fleets.at(fleet)->setAbundErrType(err_type);
}

int qv_model::fleet_units(int fleet) const
{
    // The 0 for an index outside the list cannot be told from a stored 0. The other getters of
    // this group answer the same way.
    return (fleet >= 0 && fleet < fleets.count()) ? fleets.at(fleet)->getAbundUnits() : 0;
}

int qv_model::fleet_err_type(int fleet) const
{
    return (fleet >= 0 && fleet < fleets.count()) ? fleets.at(fleet)->getAbundErrType() : 0;
}

void qv_model::set_fleet_abundance(int fleet, int year, int month, float value, float error)
{
    if (fleet < 0 || fleet >= fleets.count())
        return;
    fleets.at(fleet)->set_abundance(year, month, value);
    fleets.at(fleet)->set_abundance_error(year, month, error);
}

float qv_model::fleet_abundance(int fleet, int year, int month)
{
    return (fleet >= 0 && fleet < fleets.count()) ? fleets.at(fleet)->abundance(year, month) : 0;
}

float qv_model::fleet_abund_err(int fleet, int year, int month)
{
    return (fleet >= 0 && fleet < fleets.count()) ? fleets.at(fleet)->abundance_error(year, month)
                                                  : 0;
}

void qv_model::set_fleet_discard_units_err_type(int fleet, int units, int err_type)
{
    if (fleet < 0 || fleet >= fleets.count())
        return;
    fleets.at(fleet)->setDiscardUnits(units);
    fleets.at(fleet)->setDiscardErrType(err_type);
}

int qv_model::fleet_discard_units(int fleet) const
{
    return (fleet >= 0 && fleet < fleets.count()) ? fleets.at(fleet)->getDiscardUnits() : 0;
}

int qv_model::fleet_discard_err_type(int fleet) const
{
    return (fleet >= 0 && fleet < fleets.count()) ? fleets.at(fleet)->getDiscardErrType() : 0;
}

// Counts fleets with at least one discard observation, where fleet_discard_obs_count adds up the
// observations. Three fleets holding 3, 0 and 2 give 2 here and 5 there.
int qv_model::fleet_discard_count() const
{
    return int(std::count_if(fleets.cbegin(), fleets.cend(),
                             [](const Fleet *f) { return f->getDiscardCount() > 0; }));
}

int qv_model::fleet_discard_obs_count() const
{
    int rows = 0;
    for (const Fleet *fleet : fleets)
        rows += fleet->getDiscardCount();
    return rows;
}

// Generalized size-composition methods

void qv_model::setNumGeneralCompMethods(int num)
{
    const int count = std::max(0, num);
    if (count != generalComps.count()) {
        if (generalComps.isEmpty())
            generalComps.append(new compositionGeneral());
        while (generalComps.count() < count)
            generalComps.append(new compositionGeneral());
        // Methods are removed from the end, so the remaining ones keep the indexes under which the
        // fleets hold their observations.
        while (generalComps.count() > count)
            delete generalComps.takeLast();
    }
    // The fleets are told even when the list already had this length, so their totals agree with
    // it whatever they held before.
    for (Fleet *fleet : qAsConst(fleets))
        fleet->setGenModelTotal(count);
}

void qv_model::addGeneralCompMethod(compositionGeneral *method)
{
    model_changes::note();
    // The same method listed twice would be deleted twice later, so a repeat is ignored.
    if (method != nullptr && !generalComps.contains(method))
        generalComps.append(method);
}

// An index outside the list gives null, unlike getFleet, which falls back to the first fleet.
compositionGeneral *qv_model::getGeneralCompMethod(int index) const
{
    return (index >= 0 && index < generalComps.count()) ? generalComps.at(index) : nullptr;
}

void qv_model::copyGeneralCompMethod(compositionGeneral *method)
{
    model_changes::note();
    if (method == nullptr)
        return;
    // The settings are carried over one by one, so a new setting in compositionGeneral has to be
    // added here or the copies will lose it. The copy goes to the end of the list, which leaves
    // the existing indexes valid.
    compositionGeneral *copy = new compositionGeneral(this);
    copy->setUnits(method->getUnits());
    copy->setAltBinMethod(method->getAltBinMethod());
    copyTable(copy->getBinsModel(), method->getBinsModel());
    copyTable(copy->getAltBinsModel(), method->getAltBinsModel());
    copy->setAltBinMax(method->getAltBinMax());
    copy->setScale(method->getScale());
    copy->setMinComp(method->getMinComp());
    generalComps.append(copy);
}

void qv_model::deleteGeneralCompMethod(int index)
{
    model_changes::note();
    if (index < 0 || index >= generalComps.count())
        return;
    delete generalComps.takeAt(index);
    // Each fleet's observations of that method go with it; the later
    // methods keep their own.
    for (Fleet *fleet : qAsConst(fleets))
        fleet->deleteGenModel(index);
}

void qv_model::deleteGeneralCompMethod(compositionGeneral *method)
{
    model_changes::note();
    // A method that is not in the list has index -1, which the overload by index ignores.
    if (method != nullptr)
        deleteGeneralCompMethod(generalComps.indexOf(method));
}
