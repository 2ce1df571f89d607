#ifndef TABLEVIEW_H
#define TABLEVIEW_H

#include <QTableView>

class QAbstractItemModel;

// The table view of the editor pages: block copy and paste of cells through
// the clipboard in the tab-and-line text form of spreadsheets, and a fixed
// height fitted to a number of rows.
class tableview : public QTableView
{
    Q_OBJECT

public:
    explicit tableview(QWidget *parent = nullptr);
    ~tableview() override;

    // (rows of the model - leaveOut) * 30 + 55 pixels.
    void setHeight(QAbstractItemModel *model, int leaveOut = 0);
    // rows * 30 + 55 pixels.
    void setHeight(int rows);

    // The selected cells, row by row: tabs within a row, a line feed after each row.
    void copy();
    // Writes the clipboard's lines from the first selected cell on; values
    // past the last column are dropped. A line below the last row adds a
    // row only to a table that takes new rows, and only when it fills the
    // whole row; otherwise its values are refused. A value the table
    // refuses leaves its cell; one message says how many were refused.
    void paste();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Writes the values into the row of `first` from its column on;
    // answers how many the table refused.
    int pasteIntoRow(const QModelIndex &first, const QStringList &values);
    // Appends the values as a new row when the table takes it whole.
    bool pasteNewRow(int column, const QStringList &values);
};

#endif // TABLEVIEW_H
