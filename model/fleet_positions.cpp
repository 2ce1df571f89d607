/*
 * Keeps fleet references in table cells valid when the fleet list changes. A deletion is worked
 * out on the position without its sign, which is put back when the row is rewritten. Renumbering
 * gives the numeric cells of a column one number.
 */
#include "fleet_positions.h"

#include "tablemodel.h"

#include <QtGlobal>

int position_after_deletion(int position, int deleted)
{
    if (position == deleted)
        return 0;
    return position > deleted ? position - 1 : position;
}

void follow_deletion_in_rows(tablemodel *table, int column, int deleted)
{
    // Runs bottom up because removeRow shifts the rows below, which have been visited by then.
    for (int r = table->rowCount() - 1; r >= 0; --r) {
        QStringList row = table->getRowData(r);
        if (row.size() <= column)
            continue;
        bool ok = false;
        const int field = row.at(column).toInt(&ok);
        const int position = qAbs(field);
        // With deleted = 2, a cell of 1 stays, -3 becomes -2 and -2 loses its row.
        if (!ok || position < deleted)
            continue;
        if (position == deleted) {
            table->removeRow(r);
            continue;
        }
        const int moved = position_after_deletion(position, deleted);
        row[column] = QString::number(field < 0 ? -moved : moved);
        table->setRowData(r, row);
    }
}

void number_rows(tablemodel *table, int column, int number)
{
    if (table == nullptr || column >= table->columnCount())
        return;
    const QString positive = QString::number(number);
    const QString negative = QString::number(-number);
    for (int r = 0; r < table->rowCount(); ++r) {
        const QModelIndex cell = table->index(r, column);
        const QString text = cell.data(Qt::EditRole).toString();
        bool ok = false;
        const int field = text.toInt(&ok);
        if (!ok)
            continue;
        // The text is tested too, since "-0" parses to 0 and would lose its minus.
        const QString &numbered = field < 0 || text.startsWith(QLatin1Char('-')) ? negative
                                                                                  : positive;
        if (text != numbered)
            table->setData(cell, numbered);
    }
}
