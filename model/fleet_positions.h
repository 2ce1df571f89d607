#ifndef FLEET_POSITIONS_H
#define FLEET_POSITIONS_H

class tablemodel;

// The model names a fleet by its position in the fleet list, counted from
// 1 (the writers turn positions into written fleet numbers). When a fleet
// leaves the list, every such reference must keep naming the same fleet.

// The position that `position` names once the fleet at `deleted` is gone:
// later fleets move down by one; 0 when it named the deleted fleet.
int position_after_deletion(int position, int deleted);

// Rows of `table` whose cell in `column` names a fleet by position, the
// sign kept: the deleted fleet's rows go with it, later fleets move down.
void follow_deletion_in_rows(tablemodel *table, int column, int deleted);

// The cells in `column` of every row of `table` that name a fleet by its
// number become `number`, each keeping its sign; other texts stay.
void number_rows(tablemodel *table, int column, int number);

#endif // FLEET_POSITIONS_H
