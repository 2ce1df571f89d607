/*
 * Extends the shared bins with an observation header, age-error rows and parameter lines. Each
 * error definition owns two neighbouring rows of one table, mean first and stdv second, and
 * meanRow() is the single place that turns a definition index into a row. Setters and getters go
 * through it, and useParameters() reads the stdv rows back to decide whether the parameter lines
 * apply.
 */
#include "compositionage.h"

#include "model_changes.h"
#include "parametermodel.h"
#include "tablemodel.h"

#include <limits>

namespace {
const QString meanLabel = QStringLiteral("mean %1");
const QString stdvLabel = QStringLiteral("stdv %1");
}

ageErrorDefinition::ageErrorDefinition(int ages)
{
    setNumAges(ages);
}

void ageErrorDefinition::setNumAges(int ages)
{
    numAges = ages;
    means.clear();
    stdvs.clear();
    for (int age = 0; age < ages; ++age) {
        means.append(0);
        stdvs.append(0);
    }
}

compositionAge::compositionAge(QObject *parent)
    : composition(parent),
      errorModel(new tablemodel(this)),
      obsHeaderModel(new tablemodel(this)),
      paramModel(new parametermodel(this))
{
    binsModel->setColumnCount(0);
    makeSingleBinsRow();
    errorModel->setColumnCount(10);
    errorModel->setRowCount(0);
    // Kept at the full 14 values of a parameter line, the form in which the
    // control file reads and writes the age-key lines.
    paramModel->setRowCount(1);
}

compositionAge::~compositionAge()
{
    // Runs while the tables still exist; they are Qt children, deleted later by the QObject
    // destructor.
    reset();
}

void compositionAge::reset()
{
    model_changes::note();
    // reset() is not virtual, so the base part has to be called by name.
    composition::reset();
    obsHeaderModel->setRowCount(0);
    errorModel->setRowCount(0);
    while (!errorDefs.isEmpty())
        delete errorDefs.takeLast();
    numErrorDefs = 0;
    useParams = false;
    paramModel->setRowCount(0);
}

void compositionAge::setNumberBins(int n)
{
    model_changes::note();
    setDataBinCount(n);
    QStringList labels = {QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Fleet"),
                          QStringLiteral("Gen"), QStringLiteral("Part"), QStringLiteral("AgeErr"),
                          QStringLiteral("Ignore")};
    // For n = 2 this adds F1, F2, M1, M2, FS1, FS2, MS1 and MS2 to the seven fixed labels, 15
    // columns in all.
    for (const char *prefix : {"F", "M", "FS", "MS"}) {
        for (int bin = 1; bin <= n; ++bin)
            labels.append(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(bin));
    }
    obsHeaderModel->setColumnCount(labels.count());
    obsHeaderModel->setHeader(labels);
}

void compositionAge::setNumberAges(int n)
{
    // -1 stands for no ages and gives 0 columns. The largest int is turned into it too, because n
    // + 1 would overflow.
    if (n < -1 || n == std::numeric_limits<int>::max())
        n = -1;
    errorModel->setColumnCount(n + 1);
    QStringList labels;
    for (int age = 0; age <= n; ++age)
        labels.append(QStringLiteral("Age%1").arg(age));
    errorModel->setHeader(labels);
}

void compositionAge::setNumberErrorDefs(int n)
{
    model_changes::note();
    // Above half the int range 2 * n would overflow; such a count, like a negative one, changes
    // nothing.
    if (n < 0 || n > std::numeric_limits<int>::max() / 2)
        return;
    numErrorDefs = n;
    errorModel->setRowCount(2 * n);
    for (int k = 1; k <= n; ++k) {
        errorModel->setRowHeader(meanRow(k - 1), meanLabel.arg(k));
        errorModel->setRowHeader(meanRow(k - 1) + 1, stdvLabel.arg(k));
    }
}

int compositionAge::meanRow(int i)
{
    // The limit leaves room for the stdv row as well: 2 * i + 1 must still fit an int. Definition
    // 2 has rows 4 and 5.
    if (i < 0 || i > (std::numeric_limits<int>::max() - 1) / 2)
        return -1;
    return 2 * i;
}

void compositionAge::setErrorRow(int row, const QString &label, int definition,
                                 const QStringList &values)
{
    if (row < 0)
        return;
    errorModel->setRowData(row, values);
    // The row write drops the label; keep the definition's name on it.
    errorModel->setRowHeader(row, label.arg(definition + 1));
}

void compositionAge::setErrorDefMean(int i, const QStringList &values)
{
    setErrorRow(meanRow(i), meanLabel, i, values);
}

void compositionAge::setErrorDefStdv(int i, const QStringList &values)
{
    const int row = meanRow(i);
    // -1 is passed on as it is; adding 1 would turn a bad index into row 0, the first definition's
    // mean.
    setErrorRow(row < 0 ? -1 : row + 1, stdvLabel, i, values);
}

QStringList compositionAge::getErrorDefMean(int i) const
{
    return errorModel->getRowData(meanRow(i));
}

QStringList compositionAge::getErrorDefStdv(int i) const
{
    const int row = meanRow(i);
    return errorModel->getRowData(row < 0 ? -1 : row + 1);
}

bool compositionAge::useParameters()
{
    // Worked out afresh on each call, so a changed stdv row can also switch it off. Empty or
    // non-numeric text fails the conversion and does not count as negative.
    useParams = false;
    for (int k = 0; k < numErrorDefs; ++k) {
        bool ok = false;
        const double first = getErrorDefStdv(k).value(0).toDouble(&ok);
        if (ok && first < 0)
            useParams = true;
    }
    return useParams;
}
