/*
 * Leaves the morph composition exactly as the base constructor sets it up.
 */
#include "compositionmorph.h"

compositionMorph::compositionMorph(QObject *parent)
    : composition(parent)
{
}
