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
    // Writes the clipboard's lines from the first selected cell on, adding rows
    // at the end as needed; values past the last column are dropped. A value
    // the table refuses leaves its cell; one message says how many were.
    void paste();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // TABLEVIEW_H
