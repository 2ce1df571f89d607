#include "season.h"

#include "model_changes.h"

Season::Season(QObject *parent)
    : QObject(parent), numMonths(1), duration(0), numSubSeasons(2), spawning(false)
{
}

// The duration is left alone: the model rescales it from the months.
void Season::reset()
{
    model_changes::note();
    numMonths = 1;
    numSubSeasons = 2;
    spawning = false;
}
