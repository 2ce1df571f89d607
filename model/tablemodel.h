#ifndef TABLEMODEL_H
#define TABLEMODEL_H

#include "table_row.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// A table of texts, one text per cell, whose rows go in and out whole as
// string lists. Values are kept exactly as given; callers convert them to
// numbers where they need one.
//
// Every cell holds a number in the model files, so an edit of a cell
// (setData, which views and pastes use) takes only a text that reads
// wholly, blanks around it aside, in the C locale's syntax as a finite
// number that a 32-bit real holds; in a whole-number column (years,
// seasons, fleets, phases, links, blocks) only a whole number; an empty
// text only in the column that may be emptied. Any other text is refused
// and the cell keeps its value. Rows written whole (setRowData) are taken
// as given: readers keep what the file holds.
//
// Rows are held as compact rows (table_row; a row may hold fewer cells than
// the table has columns, the missing cells read as empty texts), so that
// tables of millions of cells stay small, and readers and writers move rows
// in and out without a text per cell.
class tablemodel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit tablemodel(QObject *parent = nullptr);
    ~tablemodel() override;

    // Labels only columns that exist: set the column count first.
    void setHeader(const QStringList &labels);
    void setColumnHeader(int column, const QString &label);
    // An unlabelled column or row answers its number from 1; one outside
    // the table answers an empty text.
    QString getColumnHeader(int column) const;
    void setRowHeader(int row, const QString &label);
    QString getRowHeader(int row) const;
    // The first row labelled `label` (a label given, not a row number); -1
    // when there is none.
    int findRow(const QString &label) const;

    // Exactly one text per column; empty texts for a row outside the table.
    QStringList getRowData(int row) const;
    // " %1" per value.
    QString getRowText(int row) const;
    // Replaces the row whole (cells past the values become empty, the row
    // label is dropped); a row past the end grows the table to it, a row of
    // more values than columns widens it; a negative row changes nothing.
    void setRowData(int row, const QStringList &values);
    void setRowData(int row, const QVector<double> &values);
    void setRowData(int row, table_row cells);
    // The row as stored, for writers: it may hold fewer cells than the table
    // has columns (the others are empty); an empty row outside the table.
    const table_row &getRowCells(int row) const;
    // Splits at blanks (not tabs), dropping empty pieces.
    void setRowText(int row, const QString &text);

    // Growing adds empty rows or columns at the end, shrinking drops them
    // from the end with their cells and labels; a negative count is ignored.
    void setRowCount(int rows);
    void setColumnCount(int columns);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value,
                 int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The columns, by position, whose cells an edit sets only to whole
    // numbers: these, and every column from `from` on (-1: none).
    void setWholeColumns(const QVector<int> &columns, int from = -1);
    // The one column whose cell an edit may empty, a whole-number column:
    // the year of an observation row, emptied to take the row out.
    void setEmptiableColumn(int column);
    // Whether an edit takes the text into a cell of the column.
    bool takesText(int column, const QString &text) const;
    // Takes over the column rules of another table.
    void copyCellRules(const tablemodel &other);
    // Removes every row whose cell of the column that may be emptied is
    // empty; answers how many went.
    int removeEmptiedRows();

    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    bool hasRow(int row) const;
    bool hasColumn(int column) const;
    bool isCell(const QModelIndex &index) const;
    int storedRow(int row) const;
    QString cellText(int row, int column) const;
    void appendRow(int row, table_row cells);
    void replaceRow(int row, table_row cells);
    bool isWholeColumn(int column) const;

    QVector<table_row> rows;          // each holds at most columnCount() cells
    QVector<QVariant> rowLabels;      // an invalid label: none set
    QVector<QVariant> columnLabels;

    // What an edit may put into a cell, by column position; the rules stay
    // when the column count changes.
    struct cellRules
    {
        QVector<int> whole;
        int wholeFrom = -1;
        int emptiable = -1;
    };
    cellRules rules;
    // While views are told that a rewritten row went out and came back, the
    // stored row stays in place; rows from this one on read one further on.
    int outgoingRow = -1;
};

#endif // TABLEMODEL_H
