#include "compositiongeneral.h"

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
    composition::reset();
    scale = 0;
    units = 0;
    minComp = 1e-9f;
}
