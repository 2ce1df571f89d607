#ifndef SD_REPORTING_H
#define SD_REPORTING_H

#include "longparameter.h"
#include "model_changes.h"

#include <QStringList>

class tablemodel;

// The control file's request for additional sd reporting: an on/off flag,
// one setup row of nine values and three rows of bins.
class sd_reporting
{
public:
    sd_reporting();
    virtual ~sd_reporting();
    sd_reporting(const sd_reporting &) = delete;
    sd_reporting &operator=(const sd_reporting &) = delete;

    // On: one setup row, three bins columns. Off: both emptied.
    void setActive(bool on);
    void setActive(int value) { setActive(value != 0); model_changes::note(); }
    bool getActive() const { return active; }

    QStringList getSetup() const;
    void setSetup(const QStringList &values);
    void setNumBins(int n);

    void setSelexBins(const QStringList &values) { setBinsRow(SelexRow, values); }
    void setGrowthBins(const QStringList &values) { setBinsRow(GrowthRow, values); }
    void setNumAtAgeBins(const QStringList &values) { setBinsRow(NatAgeRow, values); }
    QStringList getSelexBins() const;
    QStringList getGrowthBins() const;
    QStringList getNumAtAgeBins() const;

    int getNumSelexBins() const { return setupValue(3); }
    int getNumGrowthAges() const { return setupValue(5); }
    int getNumNatAgeBins() const { return setupValue(8); }

    tablemodel *getSetupModel() const { return setup; }
    tablemodel *getBinsModel() const { return bins; }

    // Read directly by the control-file writers.
    bool active = false;

private:
    enum BinsRow { SelexRow = 0, GrowthRow = 1, NatAgeRow = 2 };
    void setBinsRow(int row, const QStringList &values);
    int setupValue(int column) const;

    tablemodel *setup;
    tablemodel *bins;
    QStringList header;
    QStringList binsLabels;
    // Carried with the setting; nothing reads or writes them.
    longParameter parameters[3];
};

#endif // SD_REPORTING_H
