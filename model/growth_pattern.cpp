/*
 * Builds and frees the parameter tables of a growth pattern and manages its owned list of platoon
 * records. The constructor gives the tables their starting shapes, and a pattern keeps those same
 * tables until it is destroyed. Copying replaces the records alone, while the row setters pass
 * their values straight on to the matching table.
 */
#include "growth_pattern.h"

#include "growth_morph.h"
#include "model_changes.h"
#include "parametermodel.h"
#include "tablemodel.h"

namespace {
// The short-line tables hold the first seven values of a parameter line.
parametermodel *newShortLineTable()
{
    parametermodel *table = new parametermodel(nullptr);
    table->setColumnCount(7);
    return table;
}

parametermodel *newTable(int rows)
{
    parametermodel *table = new parametermodel(nullptr);
    table->setRowCount(rows);
    return table;
}
}

growth_pattern::growth_pattern()
    : frac_female(newTable(1)),
      natmort_dev_params(newShortLineTable()),
      growth_params(newTable(0)),
      growth_timevary(newShortLineTable()),
      cv_params(newTable(2)),
      cv_timevary(newShortLineTable()),
      natmort_params(newTable(1)),
      natmort_timevary(newShortLineTable()),
      age_natmort(new tablemodel(nullptr)),
      timevary_params(newShortLineTable())
{
    frac_female->setRowHeader(0, QStringLiteral("FracFemale"));
    age_natmort->setRowCount(2);
    // A new pattern starts with one default record, so getMorph(0) works at once.
    morphs.append(new growth_morph);
}

growth_pattern::growth_pattern(const growth_pattern &other)
    : growth_pattern()
{
    // The delegated constructor has already made the tables and one default record. copyMorphs
    // deletes that record first, so the count ends up equal to the source's.
    copyMorphs(other);
}

growth_pattern &growth_pattern::operator=(const growth_pattern &other)
{
    // Self-assignment must stop here, or clearMorphs would empty the very list about to be copied.
    if (this != &other)
        copyMorphs(other);
    return *this;
}

growth_pattern::~growth_pattern()
{
    clearMorphs();
    // The table pointers are const and set once, so these deletes match the constructor's
    // allocations one for one.
    delete frac_female;
    delete natmort_dev_params;
    delete growth_params;
    delete growth_timevary;
    delete cv_params;
    delete cv_timevary;
    delete natmort_params;
    delete natmort_timevary;
    delete age_natmort;
    delete timevary_params;
}

void growth_pattern::copyMorphs(const growth_pattern &other)
{
    clearMorphs();
    // Each record is cloned because both patterns delete their own; sharing pointers would free
    // them twice.
    for (const growth_morph *morph : other.morphs)
        morphs.append(new growth_morph(*morph));
}

void growth_pattern::clearMorphs()
{
    qDeleteAll(morphs);
    morphs.clear();
}

int growth_pattern::getNumMorphs() const
{
    return morphs.size();
}

void growth_pattern::setNumMorphs(int n)
{
    model_changes::note();
    // A negative count is treated as 0. Going from 3 to 1 deletes index 2, then index 1; the
    // record left keeps its address and values, but pointers to the deleted ones dangle.
    const int count = qMax(n, 0);
    while (morphs.size() < count)
        morphs.append(new growth_morph);
    while (morphs.size() > count)
        delete morphs.takeLast();
}

void growth_pattern::resetMorphs()
{
    setNumMorphs(1);
}

growth_morph *growth_pattern::getMorph(int index) const
{
    if (index < 0 || index >= morphs.size())
        return nullptr;
    return morphs.at(index);
}

bool growth_pattern::setMorph(int index, growth_morph *morph)
{
    if (index < 0 || index >= morphs.size() || morph == nullptr)
        return false;
    // Passing the record already stored at this index is a successful no-op; deleting it would
    // leave a dangling pointer in the list.
    if (morphs.at(index) != morph) {
        delete morphs.at(index);
        morphs[index] = morph;
    }
    return true;
}

void growth_pattern::setNatMParam(int row, const QStringList &values)
{
    natmort_params->setRowData(row, values);
}

void growth_pattern::setGrowthParam(int row, const QStringList &values)
{
    growth_params->setRowData(row, values);
}

void growth_pattern::setCVParam(int row, const QStringList &values)
{
    cv_params->setRowData(row, values);
}

void growth_pattern::setNatMDevParam(int row, const QStringList &values)
{
    natmort_dev_params->setRowData(row, values);
}

void growth_pattern::setNatMTimeVaryParam(int row, const QStringList &values)
{
    natmort_timevary->setRowData(row, values);
}

void growth_pattern::setGrowthTimeVaryParam(int row, const QStringList &values)
{
    growth_timevary->setRowData(row, values);
}

void growth_pattern::setCVTimeVaryParam(int row, const QStringList &values)
{
    cv_timevary->setRowData(row, values);
}

void growth_pattern::setTimeVaryParam(int row, const QStringList &values)
{
    timevary_params->setRowData(row, values);
}

void growth_pattern::setTimeVaryParamHeader(int row, const QString &label)
{
    if (row < 0)
        return;
    // A label may arrive before its row exists: row 4 in a table of 2 rows grows it to 5.
    if (row >= timevary_params->rowCount())
        timevary_params->setRowCount(row + 1);
    timevary_params->setRowHeader(row, label);
}

void growth_pattern::addGrowthParam(const QStringList &values)
{
    // The row count is the index just past the last row, so the values land in a new row at the
    // end.
    growth_params->setRowData(growth_params->rowCount(), values);
}
