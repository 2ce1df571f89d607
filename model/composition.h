#ifndef COMPOSITION_H
#define COMPOSITION_H

#include "model_changes.h"

#include <QObject>

class tablemodel;

// Model-level definitions of one kind of composition data: the data bins
// and the alternative (population) bins and how they are made.
class composition : public QObject
{
    Q_OBJECT

public:
    explicit composition(QObject *parent = nullptr);
    ~composition() override;

    void reset();

    tablemodel *getBinsModel() const { return binsModel; }
    tablemodel *getAltBinsModel() const { return altBinsModel; }
    int getNumberBins() const;

    // 1 data bins, 2 generated from width, minimum and maximum, 3 a list.
    void setAltBinMethod(int method);
    int getAltBinMethod() const { return altBinMethod; }
    int getAltBinWidth() const { return altBinWidth; }
    void setAltBinWidth(int width) { altBinWidth = width; }
    int getAltBinMin() const { return altBinMin; }
    void setAltBinMin(int min) { altBinMin = min; }
    int getAltBinMax() const { return altBinMax; }
    void setAltBinMax(int max) { altBinMax = max; }
    int getNumObs() const { return numObs; }
    void setNumObs(int n) { numObs = n; model_changes::note(); }

    // Method 2: bins min, min + width, ... up to max; returns their count.
    int generateAltBins();

protected:
    void setDataBinCount(int n);
    void makeSingleBinsRow();

    tablemodel *binsModel;
    tablemodel *altBinsModel;
    int altBinMethod = 0;
    int altBinWidth = 0;
    int altBinMin = 0;
    int altBinMax = 0;
    int numObs = 0;
};

#endif // COMPOSITION_H
