#ifndef COMPOSITIONMORPH_H
#define COMPOSITIONMORPH_H

#include "composition.h"

// The morph composition: one data-bin column per morph.
class compositionMorph : public composition
{
    Q_OBJECT

public:
    explicit compositionMorph(QObject *parent = nullptr);

    void setNumberMorphs(int n) { setDataBinCount(n); }
};

#endif // COMPOSITIONMORPH_H
