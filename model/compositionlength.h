#ifndef COMPOSITIONLENGTH_H
#define COMPOSITIONLENGTH_H

#include "composition.h"

class compositionLength : public composition
{
    Q_OBJECT

public:
    explicit compositionLength(QObject *parent = nullptr);

    void setNumberBins(int n) { setDataBinCount(n); }
};

#endif // COMPOSITIONLENGTH_H
