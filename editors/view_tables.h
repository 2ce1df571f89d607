#ifndef VIEW_TABLES_H
#define VIEW_TABLES_H

class QAbstractItemModel;
class QAbstractItemView;
class QTableView;

// Shows `table` in the view. The view's selection model of the table shown
// before goes with it, and so do those a table view's headers make: the
// toolkit keeps every old one, still connected to its table, so a page that
// moves between fleets, patterns or blocks would gather them.
void show_table(QAbstractItemView *view, QAbstractItemModel *table);

// Sizes every column of the view to the wider of its header and its
// longest text among the first `sample_rows` rows. A composition table of
// thousands of rows is thus measured by a sample: the toolkit's own fit
// measures every cell of a hidden view, which costs seconds there.
void fit_columns(QTableView *view, int sample_rows = 50);

#endif // VIEW_TABLES_H
