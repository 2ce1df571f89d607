/*
 * Keeps the lambda settings in row 0 of a table, which the number accessors and the text form
 * share as their only store. Setting one number reads the whole row, changes a cell and writes the
 * row back.
 */
#include "lambda_settings.h"

#include "longparameter.h"
#include "model_changes.h"
#include "tablemodel.h"

lambda_settings::lambda_settings()
    : table(new tablemodel(nullptr)),
      header({QStringLiteral("Pattern"), QStringLiteral("Discard"), QStringLiteral("Male"),
              QStringLiteral("Special")})
{
    table->setColumnCount(header.count());
    table->setHeader(header);
    table->setWholeColumns({}, 0);
    table->setRowCount(0);
}

lambda_settings::~lambda_settings()
{
    delete table;
}

void lambda_settings::setCell(int column, int value)
{
    QStringList row = table->getRowData(0);
    // Pads a short row so the index exists: column 3 on an empty row gives three empty cells, then
    // the value.
    while (row.count() <= column)
        row.append(QString());
    row[column] = QString::number(value);
    table->setRowData(0, row);
}

int lambda_settings::cell(int column) const
{
    if (table->rowCount() < 1)
        return 0;
    // A missing or non-numeric cell also reads as 0.
    return table->getRowData(0).value(column).toInt(nullptr, 10);
}

void lambda_settings::setRow(const QStringList &values)
{
    table->setRowData(0, values);
}

void lambda_settings::setText(const QString &text)
{
    model_changes::note();
    // Skipping empty parts drops the leading space that getText writes.
    setRow(text.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

QString lambda_settings::getText() const
{
    QString text;
    const QStringList row = table->getRowData(0);
    for (int column = 0; column < header.count(); ++column)
        text.append(QStringLiteral(" %1").arg(row.value(column)));
    return text;
}

setup_parameter_lists::~setup_parameter_lists()
{
    while (!lambdas.isEmpty())
        delete lambdas.takeLast();
    while (!parameters.isEmpty())
        delete parameters.takeLast();
}
