/*
 * Builds observation tables whose columns are a fixed group of leading labels, followed by bin or
 * morph columns where a kind has them. A kind's constructor replaces the labels set by the base
 * constructor, and later calls rebuild the whole label list from those leading labels. The ways of
 * adding a row all end in the table_row overload of setObservation, which grows the table when
 * needed. Leading labels have to be set before rows are added, because setting them empties the
 * table.
 */
#include "qvobservation.h"

#include "model_changes.h"
#include "tablemodel.h"

namespace {

QStringList labels(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

// Numbers run from 1, so prefix "F" with n = 3 appends F1, F2 and F3; a count of zero or less
// appends nothing.
void appendBinLabels(QStringList &list, const char *prefix, int n)
{
    for (int bin = 1; bin <= n; ++bin)
        list.append(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(bin));
}

} // namespace

qvObservation::qvObservation(QObject *)
    : table(new tablemodel(nullptr)),
      header(labels({"Year", "Month", "Gender", "Part", "NSamp"}))
{
    table->setColumnCount(header.count());
    table->setHeader(header);
    table->setWholeColumns({0});
    table->setRowCount(0);
}

qvObservation::~qvObservation()
{
    delete table;
}

void qvObservation::setLeadingLabels(const QStringList &labels, const QVector<int> &whole)
{
    // The stored header is the base for every later label rebuild and for the count in
    // getNumBinColumns, so it must hold the leading labels only.
    header = labels;
    table->setColumnCount(header.count());
    table->setHeader(header);
    table->setWholeColumns(whole);
    table->setRowCount(0);
}

// Leaves the stored header alone, so calling setNumBins twice replaces the bin columns instead of
// adding a second set.
void qvObservation::applyLabels(const QStringList &labels)
{
    table->setColumnCount(labels.count());
    table->setHeader(labels);
}

void qvObservation::setNumObs(int n)
{
    model_changes::note();
    // A negative count leaves the rows as they are; numObs is then read back from the table.
    if (n >= 0)
        table->setRowCount(n);
    numObs = table->rowCount();
}

int qvObservation::getNumObs()
{
    // Read afresh because the table is public and its rows can change without passing through this
    // class.
    numObs = table->rowCount();
    return numObs;
}

void qvObservation::setObservation(int i, const QStringList &values)
{
    model_changes::note();
    // The explicit table_row selects the other overload; passing the list itself would call this
    // method again without end.
    setObservation(i, table_row(values));
}

void qvObservation::setObservation(int i, table_row values)
{
    model_changes::note();
    if (i < 0)
        return;
    // Writing past the end makes room first: index 5 in a table of 2 rows gives 6 rows.
    if (i >= table->rowCount())
        table->setRowCount(i + 1);
    table->setRowData(i, std::move(values));
}

void qvObservation::addObservation(const QStringList &values)
{
    addObservation(table_row(values));
}

void qvObservation::addObservation(table_row values)
{
    // The current row count is one past the last index, so setObservation grows the table by one
    // row.
    setObservation(table->rowCount(), std::move(values));
}

void qvObservation::addObservationText(const QString &text)
{
    model_changes::note();
    // Runs of blanks give no empty fields, but only the blank separates: a tab stays inside its
    // value.
    addObservation(text.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

QStringList qvObservation::getObservation(int i) const
{
    return table->getRowData(i);
}

QString qvObservation::getText() const
{
    QString text;
    for (int row = 0; row < table->rowCount(); ++row) {
        text.append(table->getRowText(row));
        text.append(QLatin1Char('\n'));
    }
    return text;
}

int qvObservation::getNumBinColumns() const
{
    return table->columnCount() - header.count();
}

// Columns are grouped by prefix, not by bin: n = 2 with two genders gives F1 F2 M1 M2 FS1 FS2 MS1
// MS2, so 4n columns, or 2n otherwise.
void qvObservation::setNumBins(int n, int genders)
{
    numBins = n;
    QStringList list = header;
    appendBinLabels(list, "F", n);
    if (genders == 2)
        appendBinLabels(list, "M", n);
    appendBinLabels(list, "FS", n);
    if (genders == 2)
        appendBinLabels(list, "MS", n);
    applyLabels(list);
}

void qvObservation::setNumCompBins(int n, int genders)
{
    numBins = n;
    QStringList list = header;
    appendBinLabels(list, "F", n);
    if (genders == 2)
        appendBinLabels(list, "M", n);
    applyLabels(list);
}

void qvObservation::setNumMorphs(int morphs)
{
    model_changes::note();
    QStringList list = header;
    appendBinLabels(list, "Mph", morphs);
    applyLabels(list);
}

mbwtObservation::mbwtObservation()
{
    setLeadingLabels(labels({"Year", "Month", "Fleet", "Part", "Value", "CV"}), {0, 2});
}

saaObservation::saaObservation()
{
    setLeadingLabels(labels({"Year", "Month", "Fleet", "Gen", "Part", "AgeErr", "NSamp"}), {0, 2});
}

// A recapture row holds the fleet fourth, before the number; the files
// time releases and recaptures by month.
recapObservation::recapObservation()
{
    setLeadingLabels(labels({"Tag", "year", "season", "number"}), {1, 3});
}

environObservation::environObservation()
{
    setLeadingLabels(labels({"Year", "Variable", "Value"}), {0});
}

tagObservation::tagObservation()
{
    setLeadingLabels(
        labels({"Tag", "area", "year", "season", "<tfill>", "gender", "age", "number"}), {2});
}

recdevObservation::recdevObservation()
{
    setLeadingLabels(labels({"Year", "Dev"}), {0});
}

lenObservation::lenObservation()
{
    setLeadingLabels(labels({"Year", "Month", "Fleet", "Gender", "Part", "NSamp"}), {0, 2});
}

ageObservation::ageObservation()
{
    setLeadingLabels(labels(
        {"Year", "Month", "Fleet", "Gen", "Part", "AgeErr", "Lbin_lo", "Lbin_hi", "NSamp"}),
                     {0, 2});
}

morphObservation::morphObservation()
{
    setLeadingLabels(labels({"year", "month", "fleet", "part", "Nsamp"}), {0, 2});
}

genObservation::genObservation()
{
    // Method stands first here, which moves Year and Fleet to columns 1 and 3.
    setLeadingLabels(labels({"Method", "Year", "Month", "Fleet", "Gender", "Part", "NSamp"}), {1, 3});
}
