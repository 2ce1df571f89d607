/*
 * Keeps a one-row table of flags and a table of parameter lines, both owned through raw pointers.
 * The copy constructor first runs the default one, so copy has tables to write into. Copying moves
 * contents row by row and never the pointers, so two objects do not delete the same table.
 */
#include "mg_parameters.h"

#include "model_changes.h"
#include "parametermodel.h"
#include "tablemodel.h"

mg_parameters::mg_parameters()
    : flagModel(new tablemodel(nullptr)),
      header({QStringLiteral("FWtLen1"), QStringLiteral("FWtLen2"), QStringLiteral("Mat1"),
              QStringLiteral("Mat2"), QStringLiteral("Fec1"), QStringLiteral("Fec2"),
              QStringLiteral("MWtLen1"), QStringLiteral("MWtLen2"), QStringLiteral("L1"),
              QStringLiteral("K")}),
      paramModel(new parametermodel(nullptr))
{
    flagModel->setRowCount(1);
    // Labels only apply to columns that exist.
    flagModel->setColumnCount(header.count());
    flagModel->setHeader(header);
    flagModel->setRowHeader(0, QString());
    reset();
}

mg_parameters::mg_parameters(const mg_parameters &other)
    : mg_parameters()
{
    // The ten values stand at 0 here, as copy does not carry them.
    copy(other);
}

mg_parameters &mg_parameters::operator=(const mg_parameters &other)
{
    copy(other);
    return *this;
}

mg_parameters::~mg_parameters()
{
    delete flagModel;
    delete paramModel;
}

void mg_parameters::copy(const mg_parameters &other)
{
    if (&other == this)
        return;
    writeFlags(other.getFlags());
    const int rows = other.getNumParams();
    // Sized first, so surplus lines go: with five lines here and two in the other, the last three
    // are dropped.
    paramModel->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        paramModel->setRowData(row, other.getParam(row));
}

void mg_parameters::reset()
{
    // The constructors come through here too, so making or copying an object also moves the change
    // count.
    model_changes::note();
    QStringList zeros;
    for (int i = 0; i < header.count(); ++i)
        zeros.append(QStringLiteral("0"));
    writeFlags(zeros);
    paramModel->setRowCount(0);
}

void mg_parameters::writeFlags(const QStringList &flags)
{
    flagModel->setRowData(0, flags);
    // Writing a row drops its label, so the empty one is set again afterwards.
    flagModel->setRowHeader(0, QString());
}

void mg_parameters::setFlags(const QStringList &flags)
{
    writeFlags(flags);
}

QStringList mg_parameters::getFlags() const
{
    return flagModel->getRowData(0);
}

void mg_parameters::setNumParams(int n)
{
    // A negative count leaves the lines as they are.
    if (n >= 0)
        paramModel->setRowCount(n);
}

int mg_parameters::getNumParams() const
{
    return paramModel->rowCount();
}

void mg_parameters::setParam(int row, const QStringList &values)
{
    paramModel->setRowData(row, values);
}

QStringList mg_parameters::getParam(int row) const
{
    return paramModel->getRowData(row);
}

void mg_parameters::setParamText(int row, const QString &text)
{
    // Only blanks separate values, and runs of them yield no empty value; a tab would stay inside
    // a value.
    setParam(row, text.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}
