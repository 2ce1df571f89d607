/*
 * Gives a method its starting values through reset(), which leaves the data bins of the base class
 * alone.
 */
#include "compositiongeneral.h"

#include "model_changes.h"

compositionGeneral::compositionGeneral(QObject *parent)
    : composition(parent)
{
    reset();
}

compositionGeneral::~compositionGeneral()
{
    reset();
}

void compositionGeneral::reset()
{
    model_changes::note();
    composition::reset();
    scale = 0;
    units = 0;
    minComp = 1e-9f;
}
