#include "view_tables.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace {

// The longest display text of a column among the sampled rows: digits are
// about equally wide, so only that one text needs to be measured.
QString longestText(const QAbstractItemModel *model, int column, int rows)
{
    QString longest;
    for (int row = 0; row < rows; ++row) {
        const QString text = model->index(row, column).data(Qt::DisplayRole).toString();
        if (text.size() > longest.size())
            longest = text;
    }
    return longest;
}

}

void show_table(QAbstractItemView *view, QAbstractItemModel *table)
{
    if (view->model() == table)
        return;
    QItemSelectionModel *old = view->selectionModel();
    view->setModel(table);
    if (old != nullptr && old != view->selectionModel())
        delete old;
    // A table view's headers are given the table too, and each makes a
    // selection model of its own that the view's one replaces at once.
    if (auto *tableView = qobject_cast<QTableView *>(view)) {
        for (QHeaderView *header : {tableView->horizontalHeader(), tableView->verticalHeader()}) {
            const auto owned = header->findChildren<QItemSelectionModel *>(
                QString(), Qt::FindDirectChildrenOnly);
            for (QItemSelectionModel *own : owned)
                if (own != header->selectionModel())
                    delete own;
        }
    }
}

void fit_columns(QTableView *view, int sample_rows)
{
    const QAbstractItemModel *model = view->model();
    if (model == nullptr)
        return;
    QHeaderView *header = view->horizontalHeader();
    const QFontMetrics metrics(view->font());
    // The margins an item's text gets from the delegate, and the grid line.
    const int margin =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1)
        + (view->showGrid() ? 1 : 0) + 4;
    const int rows = std::min(std::max(sample_rows, 0), model->rowCount());
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString text = longestText(model, column, rows);
        const int cells = text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + margin;
        const int width = std::max({cells, header->sectionSizeHint(column),
                                    header->minimumSectionSize()});
        header->resizeSection(column, width);
    }
}
