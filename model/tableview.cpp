/*
 * Moves blocks of cells between a table and the clipboard as text, and fixes the widget's height
 * to a number of rows. Keys that match the copy or paste shortcut are taken here, while the others
 * go on to QTableView. Copy and paste both put the selection in reading order first, which gives
 * copy its lines and paste its starting cell. Paste writes through the model's setData, so the
 * model decides which texts its cells take.
 */
#include "tableview.h"

#include "message_presenter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>

namespace {

const int pixelsPerRow = 30;
const int pixelsOfFrame = 55;

// selectedIndexes() promises no order, so the cells are sorted by row, then column. A null
// selection model gives an empty list, which both callers treat as nothing to do.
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
    // Skipping empty parts drops the piece after the final line feed, which copy() writes too;
    // kept, it would make paste() visit one more row and perhaps add it.
    return lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString refusedText(int refused)
{
    // tr() is called through the class because this is a free function and the texts belong to the
    // class's translation context.
    const QString which = refused == 1
            ? tableview::tr("One pasted value was not taken")
            : tableview::tr("%1 pasted values were not taken").arg(refused);
    return which + tableview::tr(", so their cells keep what they held. A cell takes only a number "
                               "written as in 0.25 or 1e-3, and a year, season, fleet, phase, "
                               "link or block cell only a whole number.");
}

} // namespace

tableview::tableview(QWidget *parent)
    : QTableView(parent)
{
}

tableview::~tableview() = default;

void tableview::setHeight(QAbstractItemModel *model, int leaveOut)
{
    // A null model counts as no rows. A leaveOut above the row count gives a negative number,
    // which the other overload raises to 0.
    setHeight(model ? model->rowCount() - leaveOut : 0);
}

void tableview::setHeight(int rows)
{
    // Bounded so that no row count asks for a size a widget cannot have.
    const int maxRows = (QWIDGETSIZE_MAX - pixelsOfFrame) / pixelsPerRow;
    // 10 rows give 355 pixels; 0 or fewer give the 55 of the frame alone.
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
        // The next cell decides the separator, so the last cell gets a line feed.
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
    const QModelIndex parent = anchor.parent();
    int refused = 0;
    for (int k = 0; k < lines.size(); ++k) {
        const int row = anchor.row() + k;
        // Rows are added one at a time as lines need them. If the model refuses one, the paste
        // stops and the lines already written stay.
        if (row >= target->rowCount(parent) && !target->insertRows(row, 1, parent))
            break;
        // An empty field between two tabs leaves its cell as it was, so the
        // values after it stay in the columns they were copied from.
        const QStringList values = lines.at(k).split(QLatin1Char('\t'));
        for (int j = 0; j < values.size(); ++j) {
            const int column = anchor.column() + j;
            if (column >= target->columnCount(parent))
                break;
            if (values.at(j).isEmpty())
                continue;
            const QModelIndex cell = target->index(row, column, parent);
            if (!target->setData(cell, values.at(j), Qt::EditRole))
                ++refused;
            update(cell);
        }
    }
    // Once for the whole block.
    if (refused > 0)
        show_message(this, QMessageBox::Warning, tr("Paste"), refusedText(refused));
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
