/*
 * Opens the protected data-bin count of the base class to callers and notes each call as a change.
 */
#ifndef COMPOSITIONLENGTH_H
#define COMPOSITIONLENGTH_H

#include "composition.h"
#include "model_changes.h"

class compositionLength : public composition
{
    Q_OBJECT

public:
    explicit compositionLength(QObject *parent = nullptr);

    void setNumberBins(int n) { setDataBinCount(n); model_changes::note(); }
};

#endif // COMPOSITIONLENGTH_H
