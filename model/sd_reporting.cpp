/*
 * Holds the reporting request in two tables: a setup row, and three labelled bin rows whose column
 * count follows from that setup. Switching the request on creates the setup row, and setSetup then
 * fills it and widens the bins to fit, so the bin rows are best written last.
 */
#include "sd_reporting.h"

#include "model_changes.h"
#include "tablemodel.h"

#include <algorithm>

sd_reporting::sd_reporting()
    : setup(new tablemodel(nullptr)),
      bins(new tablemodel(nullptr)),
      header({QStringLiteral("sel type"), QStringLiteral("len/age"), QStringLiteral("year"),
              QStringLiteral("N sel bins"), QStringLiteral("Gr Pat"), QStringLiteral("N Gr ages"),
              QStringLiteral("NatAge_area"), QStringLiteral("NatAge_yr"),
              QStringLiteral("N Natages")}),
      binsLabels({QStringLiteral("Selex std bins"), QStringLiteral("Growth std bins"),
                  QStringLiteral("NatAge std bins")})
{
    setup->setColumnCount(header.count());
    setup->setHeader(header);
    // Counts, years and selectors: whole numbers.
    setup->setWholeColumns({}, 0);
    setup->setRowCount(0);
    // The three rows stay for the object's whole life; switching on or off and changing the bin
    // count alter only the columns.
    bins->setRowCount(binsLabels.count());
    bins->setColumnCount(0);
    for (int row = 0; row < binsLabels.count(); ++row)
        bins->setRowHeader(row, binsLabels.at(row));
}

sd_reporting::~sd_reporting()
{
    delete setup;
    delete bins;
}

void sd_reporting::setActive(bool on)
{
    model_changes::note();
    active = on;
    setup->setRowCount(on ? 1 : 0);
    bins->setColumnCount(on ? 3 : 0);
}

QStringList sd_reporting::getSetup() const
{
    return setup->getRowData(0);
}

void sd_reporting::setSetup(const QStringList &values)
{
    setup->setRowData(0, values);
    // The counts are read back from the row just written, so the write must come first. The rows
    // share one width, the largest count: 5, 12 and 8 give 12 columns.
    setNumBins(std::max({getNumSelexBins(), getNumGrowthAges(), getNumNatAgeBins()}));
}

void sd_reporting::setNumBins(int n)
{
    if (n >= 0)
        bins->setColumnCount(n);
}

QStringList sd_reporting::getSelexBins() const
{
    return bins->getRowData(SelexRow);
}

QStringList sd_reporting::getGrowthBins() const
{
    return bins->getRowData(GrowthRow);
}

QStringList sd_reporting::getNumAtAgeBins() const
{
    return bins->getRowData(NatAgeRow);
}

void sd_reporting::setBinsRow(int row, const QStringList &values)
{
    bins->setRowData(row, values);
    // A row write drops the label; the view keeps showing what the row is.
    bins->setRowHeader(row, binsLabels.at(row));
}

int sd_reporting::setupValue(int column) const
{
    if (setup->rowCount() < 1)
        return 0;
    // A missing column reads as an empty string, and text that is no whole number, such as "2.5",
    // also gives 0.
    return setup->getRowData(0).value(column).toInt(nullptr, 10);
}
