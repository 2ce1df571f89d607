/*
 * Holds a fleet's composition observations as tables whose fixed columns come first and whose bin
 * columns follow. A derived constructor hands its fixed labels to the base, which builds the
 * table; later bin counts rebuild the columns through setBinColumns, with one set of labels, or a
 * female and a male set for two genders. Rows then arrive through setObservation, which grows the
 * table as needed. The age kind carries a second table, where a mean row and a deviation row make
 * up one error definition.
 */
#include "fleet_composition.h"

#include "model_changes.h"
#include "tablemodel.h"

namespace {

// Both ends are included, so "F%1" from 1 to 3 gives F1, F2, F3; a last number below the first
// gives an empty list.
QStringList numberedLabels(const QString &pattern, int first, int last)
{
    QStringList labels;
    for (int i = first; i <= last; ++i)
        labels.append(pattern.arg(i));
    return labels;
}

}

fleet_composition::fleet_composition(QObject *parent)
    : fleet_composition(QStringList(), parent)
{
}

fleet_composition::fleet_composition(const QStringList &fixedLabels, QObject *parent)
    : QObject(parent),
      minTailComp(0.0f),
      addToData(0.0001f),
      combineGen(0),
      compressBins(0),
      compError(0),
      compErrorParm(0),
      obsModel(new tablemodel(this)),
      header(fixedLabels)
{
    // No bins are known yet, so the table starts with just the fixed columns, already labelled.
    setBinColumns(QStringList());
}

fleet_composition::~fleet_composition()
{
    // Deleting a QObject child takes it off its parent's list, so the QObject destructor that runs
    // next does not free it again.
    delete obsModel;
}

void fleet_composition::setObservation(int row, const QStringList &values)
{
    model_changes::note();
    setObservation(row, table_row(values));
}

void fleet_composition::setObservation(int row, table_row values)
{
    model_changes::note();
    if (row < 0)
        return;
    // A row equal to the row count is an append; row 5 in a table of 3 rows grows it to 6.
    if (row >= obsModel->rowCount())
        obsModel->setRowCount(row + 1);
    obsModel->setRowData(row, std::move(values));
}

void fleet_composition::setNumberBins(int bins, int genders)
{
    model_changes::note();
    // Not virtual, so a call through a base pointer runs this version and sets no bin labels. Six
    // fixed labels, 10 bins and 2 genders give 26 columns; negative counts add none.
    obsModel->setColumnCount(header.count() + qMax(bins, 0) * qMax(genders, 0));
}

void fleet_composition::setBinColumns(const QStringList &binLabels)
{
    const QStringList labels = header + binLabels;
    obsModel->setColumnCount(labels.count());
    obsModel->setHeader(labels);
}

// Female bins, then male bins only with exactly two genders.
void fleet_composition::setGenderBins(int bins, int genders)
{
    QStringList labels = numberedLabels(QStringLiteral("F%1"), 1, bins);
    if (genders == 2)
        labels += numberedLabels(QStringLiteral("M%1"), 1, bins);
    setBinColumns(labels);
}

fleet_comp_length::fleet_comp_length(QObject *parent)
    : fleet_composition({QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Fleet"),
                         QStringLiteral("Gender"), QStringLiteral("Part"), QStringLiteral("NSamp")},
                        parent)
{
    // These positions are Year and Fleet in this layout; a fixed label inserted before them would
    // shift the numbers.
    obsModel->setWholeColumns({0, 2});
}

fleet_comp_length::~fleet_comp_length()
{
}

void fleet_comp_length::setNumberBins(int bins, int genders)
{
    model_changes::note();
    setGenderBins(bins, genders);
}

fleet_comp_age::fleet_comp_age(QObject *parent)
    : fleet_composition({QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Fleet"),
                         QStringLiteral("Gen"), QStringLiteral("Part"), QStringLiteral("AgeErr"),
                         QStringLiteral("Lbin_lo"), QStringLiteral("Lbin_hi"),
                         QStringLiteral("NSamp")},
                        parent),
      errorModel(new tablemodel(this)),
      numErrorDefs(0),
      useParams(false)
{
    // The base constructor has already set 0.0001, so the smaller age default must be assigned in
    // the body.
    addToData = 1e-7f;
    errorModel->setColumnCount(10);
    obsModel->setWholeColumns({0, 2});
}

fleet_comp_age::~fleet_comp_age()
{
}

void fleet_comp_age::setNumberBins(int bins, int genders)
{
    model_changes::note();
    setGenderBins(bins, genders);
}

void fleet_comp_age::setNumberErrorDefs(int count)
{
    model_changes::note();
    numErrorDefs = qMax(count, 0);
    // Three definitions take six rows, and the third uses rows 4 and 5.
    errorModel->setRowCount(2 * numErrorDefs);
    for (int i = 0; i < numErrorDefs; ++i) {
        errorModel->setRowHeader(2 * i, QStringLiteral("mean %1").arg(i + 1));
        errorModel->setRowHeader(2 * i + 1, QStringLiteral("stdv %1").arg(i + 1));
    }
}

void fleet_comp_age::setErrorDefMean(int index, const QStringList &values)
{
    if (hasErrorDef(index))
        setErrorDefRow(2 * index, values, QStringLiteral("mean %1").arg(index + 1));
}

void fleet_comp_age::setErrorDefStdv(int index, const QStringList &values)
{
    if (hasErrorDef(index))
        setErrorDefRow(2 * index + 1, values, QStringLiteral("stdv %1").arg(index + 1));
}

QStringList fleet_comp_age::getErrorDefMean(int index) const
{
    return hasErrorDef(index) ? errorModel->getRowData(2 * index) : QStringList();
}

QStringList fleet_comp_age::getErrorDefStdv(int index) const
{
    return hasErrorDef(index) ? errorModel->getRowData(2 * index + 1) : QStringList();
}

bool fleet_comp_age::useParameters()
{
    // Worked out afresh from the table, so the field is only as recent as the last call. An empty
    // row reads as 0 and does not count as negative.
    useParams = false;
    for (int i = 0; i < numErrorDefs; ++i) {
        if (errorModel->getRowData(2 * i + 1).value(0).toFloat() < 0)
            useParams = true;
    }
    return useParams;
}

void fleet_comp_age::setNumberAges(int ages)
{
    // Age 0 is included, so 20 ages give 21 columns.
    const QStringList labels = numberedLabels(QStringLiteral("Age%1"), 0, ages);
    errorModel->setColumnCount(labels.count());
    errorModel->setHeader(labels);
}

bool fleet_comp_age::hasErrorDef(int index) const
{
    return index >= 0 && index < numErrorDefs;
}

// Writing a row drops its label; the definition keeps its name.
void fleet_comp_age::setErrorDefRow(int row, const QStringList &values, const QString &label)
{
    errorModel->setRowData(row, values);
    errorModel->setRowHeader(row, label);
}

fleet_comp_morph::fleet_comp_morph(QObject *parent)
    : fleet_composition({QStringLiteral("Year"), QStringLiteral("Month"), QStringLiteral("Fleet"),
                         QStringLiteral("Part"), QStringLiteral("NSamp")},
                        parent)
{
    obsModel->setWholeColumns({0, 2});
}

fleet_comp_morph::~fleet_comp_morph()
{
}

void fleet_comp_morph::setNumberMorphs(int morphs)
{
    model_changes::note();
    setBinColumns(numberedLabels(QStringLiteral("Mph%1"), 1, morphs));
}

fleet_comp_general::fleet_comp_general(QObject *parent)
    : fleet_composition({QStringLiteral("Method"), QStringLiteral("Year"),
                         QStringLiteral("Month"), QStringLiteral("Fleet"),
                         QStringLiteral("Gender"), QStringLiteral("Part"),
                         QStringLiteral("NSamp")},
                        parent)
{
    // Method comes first here, which moves Year and Fleet one place right of their positions in
    // the other kinds.
    obsModel->setWholeColumns({1, 3});
}

fleet_comp_general::~fleet_comp_general()
{
}

void fleet_comp_general::setNumberBins(int bins, int genders)
{
    model_changes::note();
    setGenderBins(bins, genders);
}
