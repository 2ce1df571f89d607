#ifndef GROWTH_MORPH_H
#define GROWTH_MORPH_H

#include "longparameter.h"

#include <array>

// One platoon (morph) record of a growth pattern: six parameter lines, an
// integer and a seventh line. All values start at 0 and the texts empty.
struct growth_morph
{
    std::array<longParameter, 6> params;
    int value = 0;
    longParameter extra_param;
};

#endif // GROWTH_MORPH_H
