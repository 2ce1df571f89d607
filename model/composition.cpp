/*
 * Keeps data bins and alternative bins in two tables, one column per bin. The chosen method shapes
 * the alternative table, and generateAltBins() fills it from width, minimum and maximum, so these
 * and the method must be set first.
 */
#include "composition.h"

#include "model_changes.h"
#include "tablemodel.h"

#include <limits>

composition::composition(QObject *parent)
    : QObject(parent),
      binsModel(new tablemodel(this)),
      altBinsModel(new tablemodel(this))
{
    binsModel->setColumnCount(0);
    makeSingleBinsRow();
    reset();
}

// The tables are Qt children and go with the composition.
composition::~composition() = default;

void composition::reset()
{
    model_changes::note();
    // Only the alternative bins and the settings are cleared; the data bins stay.
    altBinsModel->setRowCount(0);
    altBinsModel->setColumnCount(0);
    altBinMethod = 0;
    altBinWidth = 0;
    altBinMin = 0;
    altBinMax = 0;
    numObs = 0;
}

int composition::getNumberBins() const
{
    return binsModel->columnCount();
}

void composition::setDataBinCount(int n)
{
    // A negative count leaves the bins as they are.
    if (n >= 0)
        binsModel->setColumnCount(n);
}

void composition::makeSingleBinsRow()
{
    binsModel->setRowCount(1);
    binsModel->setRowHeader(0, QString());
}

void composition::setAltBinMethod(int method)
{
    model_changes::note();
    altBinMethod = method;
    switch (method) {
    case 1:
        altBinsModel->setRowCount(0);
        altBinsModel->setColumnCount(0);
        break;
    case 2:
    case 3:
        altBinsModel->setRowCount(1);
        altBinsModel->setColumnCount(0);
        makeSingleBinsRow();
        break;
    default:
        break;
    }
}

int composition::generateAltBins()
{
    // Methods other than 2 leave the table untouched.
    if (altBinMethod != 2)
        return 0;
    QStringList values;
    // A width of 0 or below would never reach the maximum; the width comes
    // from the data file, so it gives no bins. 64-bit sums cannot overflow.
    if (altBinWidth > 0 && altBinMax >= altBinMin) {
        // Minimum 10, maximum 20 and width 3 give 10 / 3 + 1 = 4 bins: 10, 13, 16 and 19.
        const qint64 count = (qint64(altBinMax) - altBinMin) / altBinWidth + 1;
        if (count <= std::numeric_limits<int>::max()) {
            values.reserve(int(count));
            for (qint64 value = altBinMin; value <= altBinMax; value += altBinWidth)
                values.append(QString::number(value));
        }
    }
    // Also done for an empty result, so bins of an earlier call do not stay.
    altBinsModel->setColumnCount(values.count());
    if (values.isEmpty()) {
        if (altBinsModel->rowCount() < 1)
            altBinsModel->setRowCount(1);
    } else {
        altBinsModel->setRowData(0, values);
    }
    return values.count();
}
