/*
 * Turns the setup values of a selectivity into a shape object and parameter tables of matching
 * size. The pattern picks the shape and the rows of the main table, while the discard and male
 * options size tables of their own. For some patterns the special value or the number of ages
 * sizes the main table too, so parameter rows are best written after all of these are set, or a
 * later change may cut them off. No setup value sizes the time-varying and deviation tables.
 */
#include "selectivity.h"

#include "model_changes.h"
#include "parametermodel.h"
#include "selex_equation.h"
#include "table_copy.h"

#include <QRegularExpression>

#include <limits>

namespace {

// Full parameter lines of the control file hold 14 values; the side tables
// start at the 7 values of a short line (enough for the older layout).
const int fullLineValues = 14;
const int shortLineValues = 7;

std::unique_ptr<parametermodel> makeTable(int columns)
{
    auto table = std::make_unique<parametermodel>();
    table->setLineWidth(columns);
    return table;
}

// The number under which a pattern is kept: a few are aliases of another,
// and numbers without a shape become 0.
int storedPattern(int value)
{
    // The stored number is also what getSetupText writes, so a 2 that was read in goes out as 8.
    switch (value) {
    case 2:
    case 7:
        return 8;
    case 4:
        return 30;
    case 3:
    case 21:
    case 28:
    case 29:
        return 0;
    default:
        // Numbers in range such as 10 or 31 are kept, although they get the none shape and no
        // rows, so the setup text still shows them.
        return (value < 0 || value > 34) ? 0 : value;
    }
}

// Expects a number that storedPattern has already mapped. Several patterns share a shape class,
// and the default makes a none object, so the result is not null.
std::unique_ptr<selex_equation> makeEquation(int value)
{
    switch (value) {
    case 1:
    case 12:
        return std::make_unique<simple_logistic>();
    case 5:
        return std::make_unique<mirror_range>();
    case 6:
        return std::make_unique<linear_segments>();
    case 8:
    case 13:
    case 18:
        return std::make_unique<double_logistic>();
    case 9:
    case 19:
        return std::make_unique<simple_double_logistic>();
    case 11:
        return std::make_unique<constant_for_range>();
    case 14:
        return std::make_unique<each_age>();
    case 15:
        return std::make_unique<mirror>();
    case 16:
        return std::make_unique<coleraine>();
    case 17:
        return std::make_unique<random_walk>();
    case 20:
    case 23:
    case 24:
        return std::make_unique<double_normal_plateau_ends>();
    case 22:
        return std::make_unique<double_normal_plateau>();
    case 25:
    case 26:
        return std::make_unique<exponent_logistic>();
    case 27:
        return std::make_unique<cubic_spline>();
    default:
        return std::make_unique<none>();
    }
}

// Counts derived from a file value: never negative, never overflowing.
int rowCount(qint64 rows)
{
    // The sum arrives in 64 bits, so it is still exact here: a special value of -5 under pattern 6
    // gives -3 and becomes 0, while 2147483647 gives 2147483649 and is cut to the largest int.
    if (rows < 0)
        return 0;
    return int(qMin(rows, qint64(std::numeric_limits<int>::max())));
}

int toInt(const QStringList &values, int index)
{
    return index < values.count() ? values.at(index).toInt() : 0;
}

QStringList splitFields(const QString &text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    // Empty parts are skipped so that the leading blank written by getSetupText adds no field: "
    // 24 1 0 0" splits into four values.
    return text.split(whitespace, Qt::SkipEmptyParts);
}

bool hasRow(const parametermodel *table, int row)
{
    return row >= 0 && row < table->rowCount();
}

// Every value after a blank, the first included.
QString blankLedText(const QStringList &values)
{
    // The values 0.5 and 1 give " 0.5 1"; an empty list gives an empty string, with no blank.
    QString text;
    for (const QString &value : values)
        text.append(QStringLiteral(" %1").arg(value));
    return text;
}

// The first value, then each further value after a blank.
QString sideText(const parametermodel *table, int row)
{
    if (!hasRow(table, row))
        return QString();
    return table->getRowData(row).join(QLatin1Char(' '));
}

}

selectivity::selectivity(int value)
    : pattern(0), discard(0), male(0), special(0), numAges(0),
      paramModel(makeTable(fullLineValues)),
      timeVaryModel(makeTable(shortLineValues)),
      retainModel(makeTable(shortLineValues)),
      discMortModel(makeTable(shortLineValues)),
      maleModel(makeTable(shortLineValues)),
      devModel(makeTable(shortLineValues))
{
    // Sizing reads special and numAges, which are already 0 at this point: pattern 6 starts with 2
    // rows and pattern 14 with 1.
    setPattern(value);
}

// Defined here, where parametermodel and selex_equation are complete types; the unique_ptr members
// need that to delete them.
selectivity::~selectivity() = default;

void selectivity::copy(const selectivity &other)
{
    if (&other == this)
        return;
    // The special value and the ages go before setPattern, which uses them to work out the row
    // count.
    special = other.special;
    numAges = other.numAges;
    setPattern(other.pattern);
    // setPattern has just made a new shape object, so the parameter count of the source's shape
    // has to be carried over separately.
    if (equation && other.equation)
        equation->setNumParameters(other.equation->getNumParameters());
    // The values as they are: the tables come whole from the source below.
    discard = other.discard;
    male = other.male;
    copyTable(paramModel.get(), other.paramModel.get());
    copyTable(timeVaryModel.get(), other.timeVaryModel.get());
    copyTable(retainModel.get(), other.retainModel.get());
    copyTable(discMortModel.get(), other.discMortModel.get());
    copyTable(maleModel.get(), other.maleModel.get());
    copyTable(devModel.get(), other.devModel.get());
}

void selectivity::setPattern(int value)
{
    model_changes::note();
    // Aliases are resolved first, so that the shape and the row count both come from the stored
    // number.
    pattern = storedPattern(value);
    equation = makeEquation(pattern);
    resizeParameters();
}

int selectivity::getPattern() const
{
    return pattern;
}

void selectivity::setDiscard(int value)
{
    model_changes::note();
    discard = value;
    // Both counts start at 0, so an option other than 1, 2 or 4 empties both tables. Going from 4
    // to 1 cuts retention from 7 rows to 4 and drops the discard-mortality rows.
    int retainRows = 0;
    int discMortRows = 0;
    switch (value) {
    case 1:
        retainRows = 4;
        break;
    case 2:
        retainRows = 4;
        discMortRows = 4;
        break;
    case 4:
        retainRows = 7;
        discMortRows = 4;
        break;
    default:
        break;
    }
    // These lines are full parameter lines: give room for all 14 values.
    if (retainRows > 0 && retainModel->columnCount() < fullLineValues)
        retainModel->setLineWidth(fullLineValues);
    // The width is only raised here: returning to an option without rows leaves the 14 columns in
    // place.
    if (discMortRows > 0 && discMortModel->columnCount() < fullLineValues)
        discMortModel->setLineWidth(fullLineValues);
    retainModel->setRowCount(retainRows);
    discMortModel->setRowCount(discMortRows);
}

int selectivity::getDiscard() const
{
    return discard;
}

void selectivity::setMale(int value)
{
    model_changes::note();
    male = value;
    // Only option 1 calls for rows; any other value is stored and written out, but empties the
    // table.
    const int rows = (value == 1) ? 4 : 0;
    if (rows > 0 && maleModel->columnCount() < fullLineValues)
        maleModel->setLineWidth(fullLineValues);
    maleModel->setRowCount(rows);
}

int selectivity::getMale() const
{
    return male;
}

void selectivity::setSpecial(int value)
{
    model_changes::note();
    special = value;
    // For other patterns the row count does not depend on this value, so rows set through
    // setNumParameters are left alone.
    if (pattern == 6 || pattern == 27)
        resizeParameters();
}

int selectivity::getSpecial() const
{
    return special;
}

bool selectivity::mirrorsFleet(bool ageSelectivity) const
{
    return pattern == 15 || (pattern == 5 && !ageSelectivity);
}

void selectivity::setNumAges(int ages)
{
    numAges = ages;
    // Only these two patterns take their rows from the ages: 20 ages give 21 rows.
    if (pattern == 14 || pattern == 17)
        resizeParameters();
}

int selectivity::getNumAges() const
{
    return numAges;
}

QString selectivity::getSetupText() const
{
    return QStringLiteral(" %1 %2 %3 %4").arg(pattern).arg(discard).arg(male).arg(special);
}

void selectivity::setSetup(const QStringList &values)
{
    setPattern(toInt(values, 0));
    setDiscard(toInt(values, 1));
    setMale(toInt(values, 2));
    // setPattern has sized the table with the old special value, and this call corrects it: for "6
    // 0 0 4" the main table ends with 6 rows.
    setSpecial(toInt(values, 3));
}

void selectivity::setSetupText(const QString &text)
{
    setSetup(splitFields(text));
}

parametermodel *selectivity::getParameterModel() const
{
    // The table objects are made once and then only resized or refilled, so this pointer and those
    // of the other table getters hold for the life of the selectivity.
    return paramModel.get();
}

parametermodel *selectivity::getTimeVaryParameterModel() const
{
    return timeVaryModel.get();
}

parametermodel *selectivity::getRetainParameterModel() const
{
    return retainModel.get();
}

parametermodel *selectivity::getDiscMortParameterModel() const
{
    return discMortModel.get();
}

parametermodel *selectivity::getMaleParameterModel() const
{
    return maleModel.get();
}

parametermodel *selectivity::getDevParameterModel() const
{
    return devModel.get();
}

int selectivity::getNumParameters() const
{
    return paramModel->rowCount();
}

void selectivity::setNumParameters(int count)
{
    // Overrides the count the pattern asks for, until the next setPattern or another resize sets
    // it again.
    paramModel->setRowCount(qMax(count, 0));
}

void selectivity::setParameter(int row, const QStringList &values)
{
    paramModel->setRowData(row, values);
}

QStringList selectivity::getParameter(int row) const
{
    // A row outside the table gives an empty list, and so an empty string from getParameterText.
    if (!hasRow(paramModel.get(), row))
        return QStringList();
    return paramModel->getRowData(row);
}

void selectivity::setParameterLabel(int row, const QString &label)
{
    paramModel->setRowHeader(row, label);
}

QString selectivity::getParameterLabel(int row) const
{
    return paramModel->getRowHeader(row);
}

void selectivity::setParameterText(int row, const QString &text)
{
    setParameter(row, splitFields(text));
}

QString selectivity::getParameterText(int row) const
{
    return blankLedText(getParameter(row));
}

int selectivity::getNumTimeVaryParameters() const
{
    return timeVaryModel->rowCount();
}

void selectivity::setTimeVaryParameter(int row, const QStringList &values)
{
    timeVaryModel->setRowData(row, values);
}

void selectivity::setTimeVaryParameterLabel(int row, const QString &label)
{
    timeVaryModel->setRowHeader(row, label);
}

QString selectivity::getTimeVaryParameterText(int row) const
{
    if (!hasRow(timeVaryModel.get(), row))
        return QString();
    // Cuts the row to the short line even if the table is wider; a row with fewer values is given
    // whole.
    return blankLedText(timeVaryModel->getRowData(row).mid(0, shortLineValues));
}

int selectivity::getNumRetainParameters() const
{
    return retainModel->rowCount();
}

void selectivity::setRetainParameter(int row, const QStringList &values)
{
    retainModel->setRowData(row, values);
}

void selectivity::setRetainParameterLabel(int row, const QString &label)
{
    retainModel->setRowHeader(row, label);
}

QString selectivity::getRetainParameterText(int row) const
{
    // Has no leading blank, unlike getParameterText: the values 1 and 2 give "1 2" here and " 1 2"
    // there.
    return sideText(retainModel.get(), row);
}

int selectivity::getNumDiscMortParameters() const
{
    return discMortModel->rowCount();
}

void selectivity::setDiscMortParameter(int row, const QStringList &values)
{
    discMortModel->setRowData(row, values);
}

void selectivity::setDiscMortParameterLabel(int row, const QString &label)
{
    discMortModel->setRowHeader(row, label);
}

QString selectivity::getDiscMortParameterText(int row) const
{
    return sideText(discMortModel.get(), row);
}

int selectivity::getNumMaleParameters() const
{
    return maleModel->rowCount();
}

void selectivity::setMaleParameter(int row, const QStringList &values)
{
    maleModel->setRowData(row, values);
}

void selectivity::setMaleParameterLabel(int row, const QString &label)
{
    maleModel->setRowHeader(row, label);
}

QString selectivity::getMaleParameterText(int row) const
{
    return sideText(maleModel.get(), row);
}

int selectivity::getNumDevParameters() const
{
    return devModel->rowCount();
}

void selectivity::setDevParameter(int row, const QStringList &values)
{
    devModel->setRowData(row, values);
}

void selectivity::setDevParameterLabel(int row, const QString &label)
{
    devModel->setRowHeader(row, label);
}

QString selectivity::getDevParameterText(int row) const
{
    return sideText(devModel.get(), row);
}

selex_equation *selectivity::getEquation() const
{
    // The selectivity keeps ownership, and each setPattern, also when called through setSetup or
    // copy, replaces the object; fetch the pointer again after those calls.
    return equation.get();
}

double selectivity::evaluate(double x, double y) const
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    return equation ? equation->evaluate() : 0.0;
}

double selectivity::evaluate() const
{
    return 0.0;
}

// The rows a pattern takes under the current special value and ages.
int selectivity::patternRows(int value) const
{
    // Expects the stored number, so aliases such as 2 and 7 have no case of their own; 30, the
    // stored form of 4, falls to the default and takes no rows.
    switch (value) {
    case 1:
    case 5:
    case 11:
    case 12:
    case 16:
        return 2;
    case 6:
        // Two rows beyond the special value: 4 gives 6.
        return rowCount(qint64(special) + 2);
    case 8:
    case 13:
    case 18:
        return 8;
    case 9:
    case 19:
    case 20:
    case 23:
    case 24:
        return 6;
    case 14:
    case 17:
        return rowCount(qint64(numAges) + 1);
    case 22:
        return 4;
    case 25:
    case 26:
        return 3;
    case 27:
        // Two rows for each unit of the special value plus three: 5 gives 13. The product is
        // formed in 64 bits because doubling a large int would overflow.
        return rowCount(2 * qint64(special) + 3);
    default:
        return 0;
    }
}

// Rows within the new count keep their values and labels.
void selectivity::resizeParameters()
{
    paramModel->setRowCount(patternRows(pattern));
}
