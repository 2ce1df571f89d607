#include "table_copy.h"

#include "tablemodel.h"

namespace {

// Only labels that were set are copied; an unset one answers an invalid value.
void copyLabel(tablemodel *to, const tablemodel *from, int section, Qt::Orientation orientation)
{
    const QVariant label = from->headerData(section, orientation, Qt::EditRole);
    if (label.isValid())
        to->setHeaderData(section, orientation, label, Qt::EditRole);
}

}

void copyTable(tablemodel *to, const tablemodel *from)
{
    if (to == nullptr || from == nullptr || to == from)
        return;
    // Emptied first, so that no label of the old shape survives.
    to->setRowCount(0);
    to->setColumnCount(0);
    to->setColumnCount(from->columnCount());
    to->copyCellRules(*from);
    for (int column = 0; column < from->columnCount(); ++column)
        copyLabel(to, from, column, Qt::Horizontal);
    for (int row = 0; row < from->rowCount(); ++row) {
        // The stored row itself: a copy shares its block.
        to->setRowData(row, from->getRowCells(row));
        copyLabel(to, from, row, Qt::Vertical);
    }
}
