#ifndef TABLE_COPY_H
#define TABLE_COPY_H

class tablemodel;

// Makes `to` hold what `from` holds: its column count, column labels and
// the rules of what an edit may put into its cells, every row and every
// row label. Unlabelled rows and columns stay unlabelled.
void copyTable(tablemodel *to, const tablemodel *from);

#endif // TABLE_COPY_H
