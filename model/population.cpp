/*
 * Passes years and ages on to the settings objects it owns and keeps the seasonal parameter table
 * in step with ten flags and a season count. A row's place follows from these two: the set flags
 * before its own, times the seasons, plus the season's index from 0. The plain flag setters and
 * readSeasonalEffects leave the table alone until setNumSeasParams sizes and labels it, while
 * changeFlag and setNumSeas insert or remove rows at once, inside the groups concerned.
 */
#include "population.h"

#include "parametermodel.h"
#include "qv_fecundity.h"
#include "qv_growth.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "spawn_recruit.h"
#include "tablemodel.h"

#include "model_changes.h"
#include "qv_file.h"

namespace {

const int kMaxSeasons = 12;

// Row label format of each flag's parameter lines, in flag order.
const char *const kRowLabels[] = {
    "Seas%1 FemWtLen1", "Seas%1 FemWtLen2", "Seas%1 Maturity1", "Seas%1 Maturity2",
    "Seas%1 Fecundity1", "Seas%1 Fecundity2", "Seas%1 MaleWtLen1", "Seas%1 MaleWtLen2",
    "Seas%1 L1", "Seas%1 K",
};

} // namespace

population::population(QObject *parent)
    : QObject(parent)
{
    grow = new qv_growth();
    fec = new qv_fecundity();
    sr = new spawn_recruit();
    mort = new qv_mortality(1);
    move = new qv_movement();

    mean_bwt = new tablemodel(this);
    // Twenty columns, of which the first six get a name here.
    mean_bwt->setColumnCount(20);
    mean_bwt->setHeader(QStringList{QStringLiteral("Year"), QStringLiteral("Seas"),
                                    QStringLiteral("Type"), QStringLiteral("Part"),
                                    QStringLiteral("Value"), QStringLiteral("CV")});
    mean_bwt->setWholeColumns({0, 1});

    seas_params = new parametermodel(this);
    // The model starts with the fourteen columns of a full line; a seasonal line has the first
    // seven.
    seas_params->setColumnCount(7);

    reset();
}

population::~population()
{
    // Deleting a child object takes it off its parent's list, so it is not deleted twice. The
    // seasonal table is left to the parent.
    delete mean_bwt;
    delete grow;
    delete fec;
    delete sr;
    delete mort;
    delete move;
}

void population::reset()
{
    model_changes::note();
    sr->reset();
    move->reset();
    fec->reset();
    frac_female = 0.5f;
    mort->setMethod(1);
    genders = 1;
    mean_bwt_dof = 1;
    mean_bwt_obs = 1;
    mean_bwt->setRowCount(0);
    for (bool &flag : flags)
        flag = false;
    // Flags and seasons must be back at their start before the table is sized: no set flag times
    // one season gives no rows.
    num_seasons = 1;
    setNumSeasParams();
}

void population::setStartYear(int year)
{
    start_year = year;
    // The mortality settings are told as well, so a change of the year has to come through here
    // for both to agree.
    mort->setStartYear(year);
}

void population::setTotalYears(int years)
{
    total_years = years;
    mort->setTotalYears(years);
}

void population::setNumAges(int ages)
{
    num_ages = ages;
    grow->setNumAges(ages);
}

void population::set_gender(int value) { genders = value; }
void population::set_mean_bwt_df(int df) { mean_bwt_dof = df; }

void population::set_mean_body_wt_count(int count)
{
    mean_bwt_obs = count;
    mean_bwt->setRowCount(count);
}

int population::mean_bwt_count() const
{
    return mean_bwt->rowCount();
}

void population::setMeanBwt(int index, QStringList values)
{
    mean_bwt->setRowData(index, values);
}

QStringList population::getMeanBwt(int index) const
{
    return mean_bwt->getRowData(index);
}

void population::readSeasonalEffects(qv_file *file)
{
    if (file == nullptr)
        return;
    // One value is taken from the file for each flag, in flag order, whether or not it sets the
    // flag.
    for (bool &flag : flags)
        flag = (file->get_next_value(QStringLiteral("seasonal effect")).toInt() == 1);
}

QString population::writeSeasonalEffects() const
{
    QStringList digits;
    for (bool flag : flags)
        digits.append(flag ? QStringLiteral("1") : QStringLiteral("0"));
    return digits.join(QLatin1Char(' '));
}

void population::set_frac_female(float value) { frac_female = value; }
void population::setFractionFemale(QStringList list) { frac_female_list = list; }

// ---- seasonal parameter table ----

int population::numSetFlags() const
{
    return setFlagsBefore(NumFlags);
}

// Counts the set flags in front of the given one. Times the season count, this is the first row of
// that flag's group; with NumFlags it counts them all.
int population::setFlagsBefore(int flag) const
{
    int count = 0;
    for (int f = 0; f < flag; ++f)
        if (flags[f])
            ++count;
    return count;
}

QString population::rowLabel(int flag, int season) const
{
    return QString::fromLatin1(kRowLabels[flag]).arg(season);
}

// Labels a row of the flag groups after its flag and season; rows past
// the groups stay as they are.
void population::labelGroupRow(int row)
{
    if (row < 0 || row >= numSetFlags() * num_seasons)
        return;
    // With four seasons, row 5 is in group 1 and has season 5 % 4 + 1 = 2, so it belongs to the
    // second set flag.
    int group = row / num_seasons;
    for (int f = 0; f < NumFlags; ++f) {
        if (!flags[f])
            continue;
        if (group == 0) {
            seas_params->setRowHeader(row, rowLabel(f, row % num_seasons + 1));
            return;
        }
        --group;
    }
}

void population::changeFlag(int flag, bool value)
{
    // A second call with the same value would add or drop a group that is
    // not (or no longer) there and break the table's row layout.
    if (flags[flag] == value)
        return;
    // With two seasons and one set flag before this one, the group starts at row 2 and takes rows
    // 2 and 3.
    const int offset = setFlagsBefore(flag) * num_seasons;
    if (value) {
        for (int s = 1; s <= num_seasons; ++s) {
            seas_params->insertRow(offset + s - 1);
            seas_params->setRowHeader(offset + s - 1, rowLabel(flag, s));
        }
    } else {
        // From the last row up, so that a removal does not shift the rows still to go.
        for (int r = offset + num_seasons - 1; r >= offset; --r)
            seas_params->removeRow(r);
    }
    flags[flag] = value;
}

void population::setNumSeas(int seasons)
{
    if (seasons < 1 || seasons > kMaxSeasons)
        seasons = 1;
    // Both helpers find the groups by the old season count, so the new one is stored only after
    // them.
    if (seasons > num_seasons)
        insertSeasParams(seasons - num_seasons);
    else if (seasons < num_seasons)
        removeSeasParams(num_seasons - seasons);
    num_seasons = seasons;
}

void population::setNumSeasParams()
{
    seas_params->setRowCount(numSetFlags() * num_seasons);
    // Each row is labelled anew, as a changed flag moves the groups behind it.
    for (int r = 0; r < seas_params->rowCount(); ++r)
        labelGroupRow(r);
}

int population::getNumSeasParams() const
{
    return seas_params->rowCount();
}

void population::addSeasParam(QStringList values)
{
    // The index is one past the last row; the row write itself has to make the row.
    setSeasParam(seas_params->rowCount(), values);
}

void population::setSeasParam(int index, QStringList values)
{
    if (index < 0)
        return;
    seas_params->setRowData(index, values);
    // The row write drops the label; a row of the groups keeps its name.
    labelGroupRow(index);
}

QStringList population::getSeasParam(int index) const
{
    return seas_params->getRowData(index);
}

void population::insertSeasParams(int num)
{
    if (num <= 0)
        return;
    int groups = seas_params->rowCount() / num_seasons;
    // From the last group to the first, so that insertions do not move the groups still to be
    // done. With two groups of two seasons and one more season, the new rows go in at 4 and then
    // at 2.
    for (int f = NumFlags - 1; f >= 0 && groups > 0; --f) {
        if (!flags[f])
            continue;
        const int end = groups * num_seasons;
        for (int k = 0; k < num; ++k) {
            seas_params->insertRow(end + k);
            seas_params->setRowHeader(end + k, rowLabel(f, num_seasons + k + 1));
        }
        --groups;
    }
}

void population::removeSeasParams(int num)
{
    // Removing a whole season count or more would eat into the next group.
    if (num <= 0 || num >= num_seasons)
        return;
    // The division is safe from zero because num_seasons starts at 1 and setNumSeas stores only 1
    // to 12.
    int groups = seas_params->rowCount() / num_seasons;
    for (int f = NumFlags - 1; f >= 0 && groups > 0; --f) {
        if (!flags[f])
            continue;
        const int end = groups * num_seasons;
        // Drops the last seasons of the group: with two groups of three seasons and one to drop,
        // row 5 goes first, then row 2.
        seas_params->removeRows(end - num, num);
        --groups;
    }
}
