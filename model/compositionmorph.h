#ifndef COMPOSITIONMORPH_H
#define COMPOSITIONMORPH_H

#include "composition.h"
#include "model_changes.h"

// The morph composition: one data-bin column per morph.
class compositionMorph : public composition
{
    Q_OBJECT

public:
    explicit compositionMorph(QObject *parent = nullptr);

    void setNumberMorphs(int n) { setDataBinCount(n); model_changes::note(); }
};

#endif // COMPOSITIONMORPH_H
