#ifndef COMPOSITIONGENERAL_H
#define COMPOSITIONGENERAL_H

#include "composition.h"
#include "model_changes.h"

// One generalized size-composition method. Its number (1 for the first
// method) is kept in the alternative-bin method.
class compositionGeneral : public composition
{
    Q_OBJECT

public:
    explicit compositionGeneral(QObject *parent = nullptr);
    ~compositionGeneral() override;

    void reset();

    void setNumberBins(int n) { setDataBinCount(n); model_changes::note(); }

    int getScale() const { return scale; }
    void setScale(int value) { scale = value; model_changes::note(); }
    int getUnits() const { return units; }
    void setUnits(int value) { units = value; model_changes::note(); }
    float getMinComp() const { return minComp; }
    void setMinComp(float value) { minComp = value; model_changes::note(); }

private:
    int scale = 0;   // 1 kg, 2 lbs, 3 cm, 4 inches
    int units = 0;   // 1 biomass, 2 numbers
    float minComp = 1e-9f;
};

#endif // COMPOSITIONGENERAL_H
