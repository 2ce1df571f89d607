#include "tableview.h"

#include "message_presenter.h"
#include "tablemodel.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>

namespace {

const int pixelsPerRow = 30;
const int pixelsOfFrame = 55;

QModelIndexList sortedSelection(const QItemSelectionModel *selection)
{
    if (!selection)
        return QModelIndexList();
    QModelIndexList cells = selection->selectedIndexes();
    std::sort(cells.begin(), cells.end(), [](const QModelIndex &a, const QModelIndex &b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    return cells;
}

// Spreadsheets on other systems end lines with CR LF or CR; no CR may reach a cell.
QStringList clipboardLines(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What a paste refused: values for cells of the rows there were, and values
// of lines below the last row that became no row.
struct refused_values
{
    int cells = 0;
    int below = 0;
};

QString refusedText(const refused_values &refused, bool newRows)
{
    const int count = refused.cells + refused.below;
    QString text = count == 1 ? tableview::tr("One pasted value was not taken.")
                              : tableview::tr("%1 pasted values were not taken.").arg(count);
    if (refused.cells > 0) {
        text += QLatin1Char(' ')
                + tableview::tr("A cell takes only a number written as in 0.25 or 1e-3, and a "
                                "year, season, fleet, phase, link, block, tag group, method or "
                                "component cell only a whole number; a cell that refused a "
                                "value keeps what it held.");
    }
    if (refused.below > 0) {
        text += QLatin1Char(' ')
                + (newRows ? tableview::tr("Below the last row, a pasted line adds a row only "
                                           "when it gives every column of the row a number "
                                           "its cell takes.")
                           : tableview::tr("The model sets the rows of this table (its "
                                           "parameter lines, or a count on the page), so a "
                                           "paste adds none below the last row."));
    }
    return text;
}

// The values of a pasted line that fall into the columns from `column` on.
int valuesWithin(const QStringList &values, int column, int columns)
{
    int count = 0;
    for (int j = 0; j < values.size() && column + j < columns; ++j) {
        if (!values.at(j).isEmpty())
            ++count;
    }
    return count;
}

bool takesNewRows(const QAbstractItemModel *target)
{
    const auto *table = qobject_cast<const tablemodel *>(target);
    return table && table->takesNewRows();
}

} // namespace

tableview::tableview(QWidget *parent)
    : QTableView(parent)
{
}

tableview::~tableview() = default;

void tableview::setHeight(QAbstractItemModel *model, int leaveOut)
{
    setHeight(model ? model->rowCount() - leaveOut : 0);
}

void tableview::setHeight(int rows)
{
    // Bounded so that no row count asks for a size a widget cannot have.
    const int maxRows = (QWIDGETSIZE_MAX - pixelsOfFrame) / pixelsPerRow;
    const int height = qBound(0, rows, maxRows) * pixelsPerRow + pixelsOfFrame;
    setFixedHeight(height);
}

void tableview::copy()
{
    const QModelIndexList cells = sortedSelection(selectionModel());
    if (cells.isEmpty())
        return;
    QString text;
    for (int i = 0; i < cells.size(); ++i) {
        text += cells.at(i).data(Qt::DisplayRole).toString();
        const bool sameRowNext = i + 1 < cells.size() && cells.at(i + 1).row() == cells.at(i).row();
        text += sameRowNext ? QLatin1Char('\t') : QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void tableview::paste()
{
    QAbstractItemModel *target = model();
    if (!target)
        return;
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty())
        return;
    const QStringList lines = clipboardLines(text);
    const QModelIndexList cells = sortedSelection(selectionModel());
    if (lines.isEmpty() || cells.isEmpty())
        return;

    const QModelIndex anchor = cells.first();
    const int columns = target->columnCount(anchor.parent());
    refused_values refused;
    for (int k = 0; k < lines.size(); ++k) {
        // An empty field between two tabs leaves its cell as it was, so the
        // values after it stay in the columns they were copied from.
        const QStringList values = lines.at(k).split(QLatin1Char('\t'));
        const int row = anchor.row() + k;
        if (row < target->rowCount(anchor.parent()))
            refused.cells += pasteIntoRow(anchor.sibling(row, anchor.column()), values);
        else if (!pasteNewRow(anchor.column(), values))
            refused.below += valuesWithin(values, anchor.column(), columns);
    }
    // Once for the whole block.
    if (refused.cells + refused.below > 0) {
        show_message(this, QMessageBox::Warning, tr("Paste"),
                     refusedText(refused, takesNewRows(target)));
    }
}

int tableview::pasteIntoRow(const QModelIndex &first, const QStringList &values)
{
    QAbstractItemModel *target = model();
    const int columns = target->columnCount(first.parent());
    int refused = 0;
    for (int j = 0; j < values.size() && first.column() + j < columns; ++j) {
        if (values.at(j).isEmpty())
            continue;
        const QModelIndex cell = first.siblingAtColumn(first.column() + j);
        if (!target->setData(cell, values.at(j), Qt::EditRole))
            ++refused;
        update(cell);
    }
    return refused;
}

// A row that a save would write with values nobody gave (an empty cell is
// written as 0) or not at all is never added: only a whole record, from the
// first column on, in a table whose rows are records of their own.
bool tableview::pasteNewRow(int column, const QStringList &values)
{
    auto *table = qobject_cast<tablemodel *>(model());
    if (!table || column != 0)
        return false;
    const QStringList texts = values.mid(0, table->columnCount());
    const int row = table->rowCount();
    if (!table->takesNewRow(texts) || !table->insertRows(row, 1))
        return false;
    pasteIntoRow(table->index(row, 0), texts);
    return true;
}

void tableview::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
}

void tableview::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
    } else {
        QTableView::keyPressEvent(event);
    }
}
