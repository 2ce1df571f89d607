#ifndef COLUMN_FIT_H
#define COLUMN_FIT_H

class QTableView;

// Sizes every column of the view to the wider of its header and its
// longest text among the first `sample_rows` rows. A composition table of
// thousands of rows is thus measured by a sample: the toolkit's own fit
// measures every cell of a hidden view, which costs seconds there.
void fit_columns(QTableView *view, int sample_rows = 50);

#endif // COLUMN_FIT_H
