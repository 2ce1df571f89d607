/*
 * Starts the length composition with one bins row and no columns.
 */
#include "compositionlength.h"

#include "tablemodel.h"

compositionLength::compositionLength(QObject *parent)
    : composition(parent)
{
    binsModel->setColumnCount(0);
    makeSingleBinsRow();
}
