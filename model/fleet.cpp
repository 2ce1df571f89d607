/*
 * Holds the data and settings of one fleet: observation tables, compositions, selectivities and
 * lambda rows with their signs. The constructor makes the fixed parts and ends in reset(); copy()
 * refills them from another fleet. Name and number form a tag inside the selectivity parameter row
 * names, so a change of either passes the old tag to retagParameterLines(). Table rows for a year
 * and month are found by comparing text, while set_abundance() and its relatives work on separate
 * record lists.
 */
#include "fleet.h"

#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet_composition.h"
#include "fleet_positions.h"
#include "model_changes.h"
#include "parametermodel.h"
#include "q_ratio.h"
#include "qv_model.h"
#include "qvobservation.h"
#include "selectivity.h"
#include "table_copy.h"
#include "tablemodel.h"
#include "year_month_value.h"

namespace {

QString shortReal(double value)
{
    // Six significant digits: 0.5 becomes "0.5" and 1234567 becomes "1.23457e+06". Months are
    // written and looked up in this form, so both sides have to use it.
    return QString::number(value, 'g', 6);
}

// `whole` lists the whole-number columns.
tablemodel *makeTable(QObject *parent, const QStringList &labels, const QVector<int> &whole)
{
    // The parent deletes the table, which is why the fleet's destructor does not mention the
    // tables.
    tablemodel *table = new tablemodel(parent);
    table->setColumnCount(labels.count());
    table->setHeader(labels);
    table->setWholeColumns(whole);
    return table;
}

// A table of timed observations whose first value, the year, may be
// emptied: the row is then left out of the file and taken out of the table
// when the model is saved.
tablemodel *makeTimedTable(QObject *parent, const QStringList &labels, const QVector<int> &whole)
{
    tablemodel *table = makeTable(parent, labels, whole);
    table->setEmptiableColumn(0);
    return table;
}

// Row names holding `oldTag` at their end, or before the "_" of a
// time-varying line's kind, hold `newTag` there instead.
void retag_rows(tablemodel *table, const QString &oldTag, const QString &newTag)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        QString label = table->getRowHeader(row);
        // Every occurrence is tried in turn, because the tag's text may also stand earlier in the
        // label, followed by other characters. With "_TRAWL(2)" as old tag,
        // "SizeSel_P1_TRAWL(2)_BLK1add_1990" matches before "_BLK1add"; a tag followed by a letter
        // is passed over.
        for (int at = label.indexOf(oldTag); at >= 0; at = label.indexOf(oldTag, at + 1)) {
            const int end = at + oldTag.size();
            if (end == label.size() || label.at(end) == QLatin1Char('_')) {
                table->setRowHeader(row, label.replace(at, oldTag.size(), newTag));
                // At most one tag per label is replaced. Going on would search the changed label,
                // where a new tag containing the old one could match again.
                break;
            }
        }
    }
}

// Rows only: the target keeps its own columns and labels.
void copyRows(tablemodel *to, const tablemodel *from)
{
    // Emptying first drops the target's old rows instead of writing over them. Only cell values
    // are copied, not row names; where those matter, copyTable() is used.
    to->setRowCount(0);
    to->setRowCount(from->rowCount());
    for (int row = 0; row < from->rowCount(); ++row)
        to->setRowData(row, from->getRowData(row));
}

}

Fleet::Fleet(qv_model *model)
    : QObject(model),
      active(true),
      number(1),
      type(Fishing),
      area(1),
      seasTiming(0.5f),
      totalYears(1),
      startYear(model != nullptr ? model->get_start_year() : 0),
      numSeasons(1),
      numGenders(2),
      allocGroup(0),
      catchUnits(2),
      equCatchSE(0.1),
      catchSE(0.1),
      catchMult(0),
      maxCatch(-1.0f),
      catchModel(makeTimedTable(this, {"Year", "Season", "Fleet", "Catch", "Catch_Se"}, {1, 2})),
      // The second value of these two is the month.
      abundModel(makeTimedTable(this, {"Year", "Season", "Fleet", "Value", "Std. err of log"},
                                {2})),
      discardModel(makeTimedTable(this, {"Year", "Season", "Fleet", "Observation", "Error"},
                                  {2})),
      lengthComp(nullptr),
      ageComp(nullptr),
      morphComp(nullptr),
      mbwtDF(0),
      lambdaModel(nullptr),
      catchEquil(0.0),
      abundUnits(0),
      abundErrType(0),
      discardUnits(0),
      discardErrType(0),
      qSetupRead(false),
      addToSurveyCV(0),
      addToDiscardSD(0),
      addToBodyWtCV(0),
      multByLenCompN(1),
      multByAgeCompN(1),
      multBySAA(1)
{
    mbwtObs.reset(new mbwtObservation());
    lengthComp = new fleet_comp_length(this);
    ageComp = new fleet_comp_age(this);
    saaObs.reset(new saaObservation());
    recapObs.reset(new recapObservation());
    morphComp = new fleet_comp_morph(this);
    lambdaModel = makeTable(this, {"Component", "Phase", "Lambda", "SizeFreq"}, {1});
    // However the rows come and go, each keeps its own fleet sign; a new
    // row's fleet is positive.
    connect(lambdaModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                // Keeps one sign per row at the same index: inserting rows 2 to 4 adds 3 entries
                // at index 2, and the signs below move down with their rows.
                lambdaNegative.insert(first, last - first + 1, false);
            });
    connect(lambdaModel, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                lambdaNegative.remove(first, last - first + 1);
            });
    q.reset(new q_ratio());
    sizeSelex.reset(new selectivity(0));
    ageSelex.reset(new selectivity(0));
    // Must stay last, since reset() uses the tables, compositions and selectivities made above
    // without checking them for null.
    reset();
}

Fleet::~Fleet()
{
    clearGenComps();
    // The records in both lists are plain pointers owned by the fleet, with no Qt parent to delete
    // them.
    qDeleteAll(abundValues);
    abundValues.clear();
    qDeleteAll(abundErrors);
    abundErrors.clear();
}

void Fleet::clearGenComps()
{
    // Each slot leaves the list before its table is deleted, so the list never holds a deleted
    // pointer. Slots whose table was not made hold null, which delete accepts.
    while (!genComps.isEmpty())
        delete genComps.takeLast().comp;
}

void Fleet::reset()
{
    model_changes::note();
    setName(QStringLiteral("new_fleet"));
    number = 1;
    active = true;
    equCatchSE = 0.1;
    type = Fishing;
    area = 1;
    seasTiming = 0.5f;
    totalYears = 1;
    catchSE = 0.1;
    numSeasons = 1;
    // Set before the compositions further down, because their bins are sized with this gender
    // count.
    numGenders = 2;
    allocGroup = 0;
    catchUnits = 2;
    catchMult = 0;
    catchEquil = 0.0;
    catchModel->setRowCount(0);
    abundUnits = 0;
    abundErrType = 0;
    abundModel->setRowCount(0);
    discardUnits = 0;
    discardErrType = 0;
    discardModel->setRowCount(0);

    mbwtDF = 0;
    mbwtObs->setNumObs(0);

    const float zero = QStringLiteral("0.0").toFloat();
    lengthComp->minTailComp = zero;
    lengthComp->addToData = zero;
    lengthComp->combineGen = 0;
    lengthComp->compressBins = 0;
    lengthComp->compError = 0;
    lengthComp->compErrorParm = 0;
    lengthComp->obsModel->setRowCount(0);
    lengthComp->setNumberBins(0, numGenders);

    ageComp->minTailComp = zero;
    ageComp->addToData = QStringLiteral("0.0000001").toFloat();
    ageComp->combineGen = 0;
    ageComp->compressBins = 0;
    ageComp->compError = 0;
    ageComp->compErrorParm = 0;
    ageComp->obsModel->setRowCount(0);
    ageComp->setNumberBins(0, numGenders);
    ageComp->setNumberErrorDefs(0);

    saaObs->setNumObs(0);
    saaObs->setNumBins(0, numGenders);

    clearGenComps();
    setGenModelTotal(0);

    recapObs->setNumObs(0);

    morphComp->minTailComp = zero;
    morphComp->addToData = zero;
    morphComp->combineGen = 0;
    morphComp->compressBins = 0;
    morphComp->compError = 0;
    morphComp->compErrorParm = 0;
    morphComp->obsModel->setRowCount(0);
    morphComp->setNumberMorphs(0);

    qSetupRead = false;
    q->reset();
    sizeSelex->setPattern(0);
    ageSelex->setPattern(0);

    addToSurveyCV = 0.0f;
    addToDiscardSD = 0.0f;
    addToBodyWtCV = 0.0f;
    multByLenCompN = 1.0f;
    multByAgeCompN = 1.0f;
    multBySAA = 1.0f;
    // Removing the rows also removes their entries in lambdaNegative, through the handler
    // connected in the constructor.
    lambdaModel->setRowCount(0);
}

qv_model *Fleet::owningModel(const Fleet &fleet)
{
    // Null when the fleet was made without a model, so callers have to check the result.
    return qobject_cast<qv_model *>(fleet.parent());
}

void Fleet::copyCompSettings(fleet_composition *target, const fleet_composition *source)
{
    // Settings only; bin counts and observation rows are handled separately by the caller.
    target->minTailComp = source->minTailComp;
    target->addToData = source->addToData;
    target->combineGen = source->combineGen;
    target->compressBins = source->compressBins;
    target->compError = source->compError;
    target->compErrorParm = source->compErrorParm;
}

// The bins follow the model's compositions and this fleet's genders; every
// table, selectivity line and the catchability setup are copied whole.
Fleet *Fleet::copy(const Fleet &source)
{
    // Needed for more than speed: copyRows() empties the target first, so copying a fleet onto
    // itself would lose its rows.
    if (&source == this)
        return this;
    // The bins are those of the model the copy lives in.
    qv_model *model = owningModel(*this);
    // A fleet without a model of its own takes the bins from the source's model. If that is
    // missing too, the bin counts become 0.
    if (model == nullptr)
        model = owningModel(source);

    setName(QStringLiteral("%1_Copy").arg(source.getName()));
    active = true;

    // Set directly and not through setNumber(): the rows copied below replace the present ones,
    // and the parameter lines are renamed once they have been copied.
    number = source.number;
    type = source.type;
    area = source.area;
    seasTiming = source.seasTiming;
    startYear = source.startYear;
    totalYears = source.totalYears;
    numSeasons = source.numSeasons;
    catchUnits = source.catchUnits;
    catchSE = source.catchSE;
    equCatchSE = source.equCatchSE;
    catchEquil = source.catchEquil;
    // Reduced to a flag: 3 becomes 1, and 0 or a negative value becomes 0.
    catchMult = source.catchMult > 0 ? 1 : 0;

    copyRows(catchModel, source.catchModel);
    abundUnits = source.abundUnits;
    abundErrType = source.abundErrType;
    copyRows(abundModel, source.abundModel);
    discardUnits = source.discardUnits;
    discardErrType = source.discardErrType;
    copyRows(discardModel, source.discardModel);

    mbwtDF = source.mbwtDF;
    copyRows(mbwtObs->getTable(), source.mbwtObs->getTable());

    const int lengthBins = model ? model->get_length_composition()->getNumberBins() : 0;
    const int ageBins = model ? model->get_age_composition()->getNumberBins() : 0;

    copyCompSettings(lengthComp, source.lengthComp);
    // The columns are set before the rows are copied, because copyRows() fits the values to the
    // columns the target already has.
    lengthComp->setNumberBins(lengthBins, numGenders);
    copyRows(lengthComp->obsModel, source.lengthComp->obsModel);

    copyCompSettings(ageComp, source.ageComp);
    ageComp->setNumberBins(ageBins, numGenders);
    copyRows(ageComp->obsModel, source.ageComp->obsModel);

    saaObs->setNumBins(ageBins, numGenders);
    copyRows(saaObs->getTable(), source.saaObs->getTable());

    // Gives this fleet as many slots as the source, so index i means the same method in both.
    setGenModelTotal(source.genComps.count());
    for (int i = 0; i < genComps.count(); ++i) {
        // A method the model no longer has gives no bins.
        const compositionGeneral *method = model ? model->getGeneralCompMethod(i) : nullptr;
        setGenNumBins(i, method ? method->getNumberBins() : 0);
        // A table the source never made is unmade here too.
        const fleet_comp_general *from = source.genComp(i);
        if (from == nullptr) {
            delete genComps[i].comp;
            // Null marks the table as not made; numberRows() skips such slots, and a pointer left
            // here would later be deleted a second time.
            genComps[i].comp = nullptr;
            continue;
        }
        fleet_comp_general *to = madeGenComp(i);
        copyCompSettings(to, from);
        copyRows(to->obsModel, from->obsModel);
    }

    copyRows(recapObs->getTable(), source.recapObs->getTable());

    copyCompSettings(morphComp, source.morphComp);
    if (model != nullptr && model->getDoMorphComp() && model->get_morph_composition() != nullptr) {
        morphComp->setNumberMorphs(model->get_morph_composition()->getNumberBins());
        copyRows(morphComp->obsModel, source.morphComp->obsModel);
    } else {
        // Morphs off: keep the rows as they are, for when they are switched on.
        copyTable(morphComp->obsModel, source.morphComp->obsModel);
    }

    q->copy(*source.q);
    qSetupRead = source.qSetupRead;

    // The parameter lines arrive with the source's tag and are renamed just after. For a source
    // TRAWL with number 2, "SizeSel_P1_TRAWL(2)" becomes "SizeSel_P1_TRAWL_Copy(2)".
    sizeSelex->copy(*source.sizeSelex);
    ageSelex->copy(*source.ageSelex);
    // The copy's lines are its own, not the source's.
    retagParameterLines(lineTag(source.getName(), source.number));
    // The ages come from the model the bins came from, and are set after the selectivities have
    // been copied so that the source's ages do not replace them.
    if (model != nullptr)
        setNumAges(model->get_num_ages());

    copyTable(lambdaModel, source.lambdaModel);
    // Has to follow the table copy: rows inserted there enter a positive sign through the
    // constructor's handler, and this assignment puts the source's signs in their place.
    lambdaNegative = source.lambdaNegative;
    return this;
}

// Identity

void Fleet::setName(QString fname)
{
    model_changes::note();
    // Taken before the name changes, since it is the only way to find the old text in the row
    // names afterwards. On the first call the name reads as "None".
    const QString oldTag = lineTag(getName(), number);
    if (!name)
        name.reset(new QString());
    *name = fname;
    retagParameterLines(oldTag);
}

// A parameter line of the fleet is named after it and its number
// ("SizeSel_P1_TRAWL(2)"), a time-varying line after its parameter line
// ("SizeSel_P1_TRAWL(2)_BLK1add_1990").
QString Fleet::lineTag(const QString &fleetName, int fleetNumber)
{
    // The leading underscore keeps a fleet from matching the end of a longer name: "_TRAWL(2)" is
    // not found in "SizeSel_P1_MIDTRAWL(2)".
    return QStringLiteral("_%1(%2)").arg(fleetName).arg(fleetNumber);
}

// The names follow the fleet, as a save and a new read would name them.
void Fleet::retagParameterLines(const QString &oldTag)
{
    // The new tag is built from the present name and number, so callers change these first and
    // hand in the tag from before.
    const QString newTag = lineTag(getName(), number);
    if (newTag == oldTag || !sizeSelex || !ageSelex)
        return;
    for (const selectivity *sel : {sizeSelex.get(), ageSelex.get()}) {
        const QList<tablemodel *> tables = {
            sel->getParameterModel(),         sel->getRetainParameterModel(),
            sel->getDiscMortParameterModel(), sel->getMaleParameterModel(),
            sel->getDevParameterModel(),      sel->getTimeVaryParameterModel()};
        for (tablemodel *table : tables)
            retag_rows(table, oldTag, newTag);
    }
}

QString Fleet::getName() const
{
    // The fallback covers the time before the first setName(), when no string exists yet.
    return name ? *name : QStringLiteral("None");
}

void Fleet::setNumAges(int ages)
{
    sizeSelex->setNumAges(ages);
    ageSelex->setNumAges(ages);
}

// Catch table

void Fleet::setNumCatchObs(int rows)
{
    catchModel->setRowCount(rows);
}

int Fleet::getNumCatchObs() const
{
    return catchModel->rowCount();
}

void Fleet::setCatchObservation(int index, QStringList data)
{
    catchModel->setRowData(index, data);
}

void Fleet::addCatchObservation(QStringList data)
{
    // The row count is the index just past the last row, so the write adds a row.
    setCatchObservation(catchModel->rowCount(), data);
}

QStringList Fleet::getCatchObservation(int index) const
{
    return catchModel->getRowData(index);
}

void Fleet::setNumber(int num)
{
    // With an unchanged number neither the rows nor the parameter names are touched.
    if (num == number)
        return;
    const QString oldTag = lineTag(getName(), number);
    number = num;
    // Both steps read the member, so they come after the assignment. The old tag had to be built
    // before it.
    numberRows();
    retagParameterLines(oldTag);
}

// The fleet field of every observation row, where the data file has it.
void Fleet::numberRows()
{
    // The second value is the zero-based column of the fleet field. It is 2 where two fields come
    // before it, as in the mean body weight and length tables, and 3 for the recapture table.
    const QList<QPair<tablemodel *, int>> tables = {
        {catchModel, FleetColumn},           {abundModel, FleetColumn},
        {discardModel, FleetColumn},         {mbwtObs->getTable(), 2},
        {lengthComp->obsModel, 2},           {ageComp->obsModel, 2},
        {saaObs->getTable(), 2},             {morphComp->obsModel, 2},
        {recapObs->getTable(), 3},
    };
    for (const auto &table : tables)
        number_rows(table.first, table.second, number);
    // Tables of methods never used are not made for this.
    for (const gen_slot &slot : qAsConst(genComps)) {
        // The generalized tables have the fleet in column 3, one further than the length and age
        // tables.
        if (slot.comp != nullptr)
            number_rows(slot.comp->obsModel, 3, number);
    }
}

QStringList Fleet::timedRow(const QString &year, const QString &time, const QString &value,
                           const QString &error, bool excluded) const
{
    // A minus sign on the fleet marks an excluded row: fleet 3 is written as "-3". qAbs() keeps a
    // number that is already negative from getting two signs.
    const QString fleet = excluded ? QStringLiteral("-") + QString::number(qAbs(number))
                                   : QString::number(number);
    return {year, time, fleet, value, error};
}

void Fleet::add_catch_per_season(int yr, int season, double value, double se)
{
    set_catch_per_season(catchModel->rowCount(), yr, season, value, se);
}

void Fleet::set_catch_per_season(int index, int yr, int season, double value, double se)
{
    // The cells follow the catch table's column order: year, season, fleet, catch, error. The row
    // at this index is replaced whole, including its fleet field.
    catchModel->setRowData(index, timedRow(QString::number(yr), QString::number(season),
                                           shortReal(value), shortReal(se)));
}

// Abundance table

void Fleet::setNumAbundObs(int rows)
{
    abundModel->setRowCount(rows);
}

int Fleet::getAbundanceCount() const
{
    return abundModel->rowCount();
}

void Fleet::setAbundanceObs(int index, QStringList data)
{
    abundModel->setRowData(index, data);
}

void Fleet::addAbundanceObs(QStringList data)
{
    setAbundanceObs(abundModel->rowCount(), data);
}

QStringList Fleet::getAbundanceObs(int row) const
{
    return abundModel->getRowData(row);
}

int Fleet::abundance_count() const
{
    int count = 0;
    for (int row = 0; row < abundModel->rowCount(); ++row) {
        const QStringList values = abundModel->getRowData(row);
        // A row whose year was emptied does not count, nor does a value of 0.0001 or less. Text
        // that is not a number converts to 0 and is left out as well.
        if (!values.value(0).isEmpty() && values.value(ValueColumn).toFloat() > 0.0001f)
            ++count;
    }
    return count;
}

int Fleet::getYearMonthRow(tablemodel *tm, QString year, QString month)
{
    // Without a table there is no row to find or add, and the caller gets -1.
    if (tm == nullptr)
        return -1;
    int row = 0;
    for (; row < tm->rowCount(); ++row) {
        const QStringList values = tm->getRowData(row);
        // This compares text, not numbers: month "7" does not match "7.0". The first matching row
        // wins when there are duplicates.
        if (values.value(0) == year && values.value(1) == month)
            return row;
    }
    // Nothing matched, so row equals the old row count. With 3 rows the table grows to 4 and index
    // 3 is returned; year and month are not filled in here, that is left to the caller.
    tm->setRowCount(row + 1);
    return row;
}

void Fleet::setAbundMonth(int year, float month, float obs, float err, bool excluded)
{
    const QString monthText = shortReal(month);
    // Uses the same month text as the write below, so a second call for that year and month
    // replaces the row instead of adding another.
    const int row = getYearMonthRow(abundModel, QString::number(year), monthText);
    abundModel->setRowData(row, timedRow(QString::number(year), monthText, shortReal(obs),
                                         shortReal(err), excluded));
}

void Fleet::addAbundByMonth(int year, float month, float obs, float err, bool excluded)
{
    // Appends without a lookup, unlike setAbundMonth(), so one year and month can occur in several
    // rows.
    abundModel->setRowData(abundModel->rowCount(),
                           timedRow(QString::number(year), shortReal(month), shortReal(obs),
                                    shortReal(err), excluded));
}

// The value recorded for that year and month, -1 when none is.
float Fleet::getAbundanceAmt(int year, float month) const
{
    for (const year_month_value *record : abundValues) {
        // The month is cut to a whole number, so 7.5 finds the record of month 7. The search
        // covers the record list, not the abundance table, and adds nothing when it fails.
        if (record->getYear() == year && record->getMonth() == int(month))
            return float(record->getValue());
    }
    return -1.0f;
}

float Fleet::getAbundanceErr(int year, float month) const
{
    for (const year_month_value *record : abundErrors) {
        if (record->getYear() == year && record->getMonth() == int(month))
            return float(record->getValue());
    }
    // As with the amounts, -1 means that no record exists, which tells it apart from a recorded 0.
    return -1.0f;
}

// Discard table

void Fleet::setNumDiscardObs(int rows)
{
    discardModel->setRowCount(rows);
}

int Fleet::getDiscardCount() const
{
    return discardModel->rowCount();
}

void Fleet::setDiscard(int i, QStringList data)
{
    model_changes::note();
    discardModel->setRowData(i, data);
}

void Fleet::addDiscard(QStringList data)
{
    setDiscard(discardModel->rowCount(), data);
}

QStringList Fleet::getDiscard(int row) const
{
    return discardModel->getRowData(row);
}

void Fleet::setDiscardMonth(int year, float month, float obs, float err, bool excluded)
{
    const QString monthText = shortReal(month);
    // Finds the row to replace or adds one, so the write below always has a row of its own.
    const int row = getYearMonthRow(discardModel, QString::number(year), monthText);
    discardModel->setRowData(row, timedRow(QString::number(year), monthText, shortReal(obs),
                                           shortReal(err), excluded));
}

float Fleet::getDiscardObs(int year, float month)
{
    // The lookup adds a row when the year and month are not in the table, which is why this method
    // is not const. An empty cell then reads as 0.
    const int row = getYearMonthRow(discardModel, QString::number(year), shortReal(month));
    return discardModel->getRowData(row).value(ValueColumn).toFloat();
}

float Fleet::getDiscardErr(int year, float month)
{
    const int row = getYearMonthRow(discardModel, QString::number(year), shortReal(month));
    // Reads the error cell of the same row that getDiscardObs() uses; text that is not a number
    // gives 0.
    return discardModel->getRowData(row).value(ErrorColumn).toFloat();
}

// Abundance values by year and month; reading a value records it.

void Fleet::set_abundance(int year, int season, float value)
{
    // Changes only the record list; the abundance table keeps its rows.
    year_month_value_find(abundValues, year, season)->setValue(value);
}

float Fleet::abundance(int year, int month)
{
    // Can add a record, so it is not const; getAbundanceAmt() reads the same list without changing
    // it.
    return float(year_month_value_find(abundValues, year, month)->getValue());
}

void Fleet::set_abundance_error(int year, int season, float value)
{
    // Errors have their own list, so setting one does not create an abundance value for that year
    // and month.
    year_month_value_find(abundErrors, year, season)->setValue(value);
}

float Fleet::abundance_error(int year, int month)
{
    // Once this has been called for a year and month, getAbundanceErr() finds the record and no
    // longer returns its -1 for a missing one.
    return float(year_month_value_find(abundErrors, year, month)->getValue());
}
