/*
 * Backs an editable table whose cells are texts held in table_row objects, with row and column
 * labels in lists beside them. The number of column labels is the width of the table; a row may be
 * shorter and reads as empty beyond its end. Code writes whole rows through setRowData(), which
 * does not check the texts, while edits from views come through setData(), which asks takesText()
 * first. Changes to cells, labels and shape are noted in model_changes and signalled to the views.
 * Stored rows are looked up through storedRow(), because replaceRow() briefly shows the views one
 * row fewer than are stored.
 */
#include "tablemodel.h"

#include "model_changes.h"
#include "model_numbers.h"

#include <algorithm>

namespace {

QStringList emptyTexts(int count)
{
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts.append(QString());
    return texts;
}

bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

// The whole text in base 10, within an int.
bool readsAsWhole(const QString &text)
{
    // toInt() fails on a fraction and on overflow as well as on letters: "12" passes, "12.0" and
    // "2147483648" do not.
    bool ok = false;
    text.toInt(&ok, 10);
    return ok;
}

} // namespace

tablemodel::tablemodel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

tablemodel::~tablemodel()
{
    // Views still attached see the rows go before the table does.
    setRowCount(0);
}

// Labels beyond the last column are dropped and columns beyond the last label keep theirs, so the
// column count has to be set first.
void tablemodel::setHeader(const QStringList &labels)
{
    // One change signal for the whole header: tables are labelled by the
    // thousand when a large model is read.
    const int n = std::min(int(labels.size()), columnCount());
    model_changes::note();
    for (int column = 0; column < n; ++column)
        columnLabels[column] = QVariant(labels.at(column));
    if (n > 0)
        emit headerDataChanged(Qt::Horizontal, 0, n - 1);
}

void tablemodel::setColumnHeader(int column, const QString &label)
{
    setHeaderData(column, Qt::Horizontal, label, Qt::EditRole);
}

QString tablemodel::getColumnHeader(int column) const
{
    return headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

void tablemodel::setRowHeader(int row, const QString &label)
{
    setHeaderData(row, Qt::Vertical, label, Qt::EditRole);
}

QString tablemodel::getRowHeader(int row) const
{
    return headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
}

int tablemodel::findRow(const QString &label) const
{
    // An unlabelled row answers an empty text below, so without this test an empty label would
    // match the first of them.
    if (label.isEmpty())
        return -1;
    for (int row = 0; row < rowCount(); ++row) {
        // Asked with the edit role, because the display role gives an unlabelled row its number,
        // and "3" would then find the third row. Of several rows with the same label the first is
        // answered.
        if (headerData(row, Qt::Vertical, Qt::EditRole).toString() == label)
            return row;
    }
    return -1;
}

QStringList tablemodel::getRowData(int row) const
{
    const int columns = columnCount();
    if (!hasRow(row))
        return emptyTexts(columns);
    QStringList cells = rows.at(storedRow(row)).texts();
    // Rows are stored only as long as they were given; filling up here lets callers index any
    // column of the table.
    if (cells.size() < columns)
        cells.append(emptyTexts(columns - cells.size()));
    return cells;
}

QString tablemodel::getRowText(int row) const
{
    QString text;
    for (const QString &value : getRowData(row)) {
        text += QLatin1Char(' ');
        text += value;
    }
    return text;
}

void tablemodel::setRowData(int row, const QStringList &values)
{
    if (row >= 0)
        setRowData(row, table_row(values));
}

void tablemodel::setRowData(int row, table_row cells)
{
    if (row < 0)
        return;
    model_changes::note();
    // The table widens to fit a longer row, before the row is put in, so views know the columns
    // its cells belong to. A shorter row does not narrow it.
    if (cells.size() > columnCount())
        setColumnCount(cells.size());
    if (row >= rowCount())
        appendRow(row, std::move(cells));
    else
        replaceRow(row, std::move(cells));
}

const table_row &tablemodel::getRowCells(int row) const
{
    // The answer is a reference, so a missing row needs an object that outlives the call. A
    // reference to a real row holds only until the rows change.
    static const table_row none;
    return hasRow(row) ? rows.at(storedRow(row)) : none;
}

void tablemodel::setRowData(int row, const QVector<double> &values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (double value : values)
        texts.append(QString::number(value, 'g', 6));
    setRowData(row, texts);
}

void tablemodel::setRowText(int row, const QString &text)
{
    // A run of spaces counts as one separator, so an empty cell cannot be given this way: "1  2"
    // makes two cells, not three.
    setRowData(row, text.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void tablemodel::setRowCount(int count)
{
    const int current = rowCount();
    if (count < 0 || count == current)
        return;
    model_changes::note();
    if (count > current) {
        beginInsertRows(QModelIndex(), current, count - 1);
        // Rows and row labels must keep the same length, and both change between the begin and end
        // calls so that views never see a half-made change.
        rows.resize(count);
        rowLabels.resize(count);
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), count, current - 1);
        rows.resize(count);
        rowLabels.resize(count);
        endRemoveRows();
    }
}

void tablemodel::setColumnCount(int count)
{
    const int current = columnCount();
    if (count < 0 || count == current)
        return;
    model_changes::note();
    if (count > current) {
        beginInsertColumns(QModelIndex(), current, count - 1);
        columnLabels.resize(count);
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), count, current - 1);
        // Only shrinking touches the rows: cells past the new width are cut off, or they would
        // reappear if the table were widened again. Growing needs only new labels.
        for (table_row &cells : rows) {
            if (cells.size() > count)
                cells = cells.spliced(count, cells.size() - count, QStringList());
        }
        columnLabels.resize(count);
        endRemoveColumns();
    }
}

int tablemodel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // During replaceRow() the old row is still stored but already reported as gone, so it is not
    // counted.
    return rows.size() - (outgoingRow >= 0 ? 1 : 0);
}

int tablemodel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnLabels.size();
}

QVariant tablemodel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index) || !isTextRole(role))
        return QVariant();
    return cellText(index.row(), index.column());
}

bool tablemodel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isCell(index) || !isTextRole(role))
        return false;
    // Kept as the file token it will be written as.
    const QString text = value.toString().trimmed();
    if (!takesText(index.column(), text))
        return false;
    // Retyping the same text counts as a successful edit but neither marks the model as changed
    // nor signals the views.
    if (text == cellText(index.row(), index.column()))
        return true;
    model_changes::note();
    table_row &cells = rows[storedRow(index.row())];
    // Rows are packed, so one cell changes by building the row anew. If the row is shorter than
    // the column, spliced() puts empty cells in between.
    cells = cells.spliced(index.column(), 1, QStringList(text));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant tablemodel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    if (!(horizontal ? hasColumn(section) : hasRow(section)) || !isTextRole(role))
        return QVariant();
    const QVariant &label = horizontal ? columnLabels.at(section)
                                       : rowLabels.at(storedRow(section));
    if (label.isValid())
        return label;
    // An unset label shows as its number counted from 1, while the edit role answers an invalid
    // value, which lets a caller tell it from a label that was set.
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
}

bool tablemodel::setHeaderData(int section, Qt::Orientation orientation,
                               const QVariant &value, int role)
{
    const bool horizontal = orientation == Qt::Horizontal;
    if (!(horizontal ? hasColumn(section) : hasRow(section)) || !isTextRole(role))
        return false;
    model_changes::note();
    // Stored as text whatever type came in. An empty text is still a valid label, so it shows as
    // blank and not as the number.
    const QVariant label(value.toString());
    if (horizontal)
        columnLabels[section] = label;
    else
        rowLabels[storedRow(section)] = label;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags tablemodel::flags(const QModelIndex &index) const
{
    if (!isCell(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled
            | Qt::ItemNeverHasChildren;
}

// Replaces the earlier rule: the listed columns, and with `from` at 0 or more also the columns
// from there on, take whole numbers only. Cells already filled are not checked again.
void tablemodel::setWholeColumns(const QVector<int> &columns, int from)
{
    rules.whole = columns;
    rules.wholeFrom = from;
}

void tablemodel::setEmptiableColumn(int column)
{
    rules.emptiable = column;
}

bool tablemodel::takesText(int column, const QString &text) const
{
    const QString number = text.trimmed();
    // An empty text is refused except in the emptiable column, where removeEmptiedRows() takes it
    // as the mark of a row to remove.
    if (number.isEmpty())
        return column == rules.emptiable;
    return isWholeColumn(column) ? readsAsWhole(number) : readsAsFloat(number);
}

void tablemodel::copyCellRules(const tablemodel &other)
{
    rules = other.rules;
}

// From the end, a run of emptied rows at a time.
int tablemodel::removeEmptiedRows()
{
    const int column = rules.emptiable;
    if (column < 0)
        return 0;
    int removed = 0;
    int end = rowCount();
    while (end > 0) {
        // With "4", "", "", "7" in the emptiable column: row 3 is kept, then start runs back from
        // 3 to 1 and rows 1 and 2 go in one call, then row 0 is kept; the answer is 2. Working
        // from the end leaves the numbers of the rows still to be looked at unchanged.
        int start = end;
        while (start > 0 && cellText(start - 1, column).trimmed().isEmpty())
            --start;
        if (start == end) {
            --end;
            continue;
        }
        removeRows(start, end - start);
        removed += end - start;
        end = start;
    }
    return removed;
}

bool tablemodel::insertRows(int row, int count, const QModelIndex &parent)
{
    // A row equal to rowCount() is allowed and appends at the end.
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    model_changes::note();
    beginInsertRows(QModelIndex(), row, row + count - 1);
    rows.insert(row, count, table_row());
    rowLabels.insert(row, count, QVariant());
    endInsertRows();
    return true;
}

bool tablemodel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    model_changes::note();
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    rows.remove(row, count);
    rowLabels.remove(row, count);
    endRemoveRows();
    return true;
}

bool tablemodel::insertColumns(int column, int count, const QModelIndex &parent)
{
    if (parent.isValid() || column < 0 || column > columnCount() || count < 1)
        return false;
    model_changes::note();
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    const QStringList empty = emptyTexts(count);
    for (table_row &cells : rows) {
        if (cells.size() > column)   // a short row has no cells to move
            cells = cells.spliced(column, 0, empty);
    }
    columnLabels.insert(column, count, QVariant());
    endInsertColumns();
    return true;
}

bool tablemodel::removeColumns(int column, int count, const QModelIndex &parent)
{
    if (parent.isValid() || column < 0 || count < 1 || column + count > columnCount())
        return false;
    model_changes::note();
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
    for (table_row &cells : rows) {
        // A row that ends inside the removed range needs no special case, since spliced() finds
        // nothing to copy after it.
        if (cells.size() > column)
            cells = cells.spliced(column, count, QStringList());
    }
    columnLabels.remove(column, count);
    endRemoveColumns();
    return true;
}

bool tablemodel::hasRow(int row) const
{
    return row >= 0 && row < rowCount();
}

bool tablemodel::hasColumn(int column) const
{
    return column >= 0 && column < columnCount();
}

bool tablemodel::isCell(const QModelIndex &index) const
{
    // An index from another model may have a fitting row and column, so the model is compared too.
    return index.isValid() && index.model() == this && hasRow(index.row())
            && hasColumn(index.column());
}

bool tablemodel::isWholeColumn(int column) const
{
    // The emptiable column counts as whole as well: what is typed there must be empty or a whole
    // number.
    return column == rules.emptiable || rules.whole.contains(column)
            || (rules.wholeFrom >= 0 && column >= rules.wholeFrom);
}

int tablemodel::storedRow(int row) const
{
    // With five rows stored and row 2 going out, views see four: 1 is still stored at 1, but 2 and
    // 3 are found at 3 and 4.
    return (outgoingRow >= 0 && row >= outgoingRow) ? row + 1 : row;
}

QString tablemodel::cellText(int row, int column) const
{
    // Callers check the row first; the column may lie past the end of a short row, which reads as
    // empty.
    return rows.at(storedRow(row)).text(column);
}

void tablemodel::appendRow(int row, table_row cells)
{
    beginInsertRows(QModelIndex(), rowCount(), row);
    // Writing row 5 of a table with three rows first adds rows 3 and 4 as empty ones, then appends
    // the new row; the signal covers all three.
    rows.resize(row);
    rows.append(std::move(cells));
    rowLabels.resize(row + 1);
    endInsertRows();
}

// Views are told of the old row going and the new one coming, as for a row
// removed and one inserted, but the write itself costs one row, not the
// rows after it.
void tablemodel::replaceRow(int row, table_row cells)
{
    beginRemoveRows(QModelIndex(), row, row);
    // Set before endRemoveRows(), since views may ask for counts and cells as soon as they are
    // told.
    outgoingRow = row;
    endRemoveRows();

    beginInsertRows(QModelIndex(), row, row);
    rows[row] = std::move(cells);
    // The label goes with the old row, so a caller who wants one sets it after the data.
    rowLabels[row] = QVariant();
    // The new row must count again before endInsertRows() lets the views read it.
    outgoingRow = -1;
    endInsertRows();
}
