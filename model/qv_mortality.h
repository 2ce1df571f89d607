#ifndef QV_MORTALITY_H
#define QV_MORTALITY_H

#include <QList>
#include <QString>
#include <QStringList>

class qv_file;
class parametermodel;

// Fishing-mortality settings: the F method with its values, the detailed F
// inputs and the initial-F lines.
class qv_mortality
{
public:
    explicit qv_mortality(int fleets = 1);
    ~qv_mortality();
    // Defaults again for one fleet; the initial-F lines and the years stay.
    void reset();

    void setStartYear(int year);
    int getStartYear() const;
    void setTotalYears(int years);
    int getTotalYears() const;
    // Total years is last - first + 1, or last itself when last < first.
    void setYears(int first, int last);

    float getBallpark() const;
    void setBallpark(float value);
    int getBallparkYear() const;
    void setBallparkYear(int year);
    // 1 Pope, 2 instantaneous F, 3 hybrid.
    int getMethod() const;
    void setMethod(int method);
    float getMaxF() const;
    void setMaxF(float value);
    float getStartF() const;
    void setStartF(float value);
    int getPhase() const;
    void setPhase(int phase);
    int getNumTuningIters() const;
    void setNumTuningIters(int iters);

    // Older layout.
    void readFishingMort(qv_file *file, int fleets);
    // The fishing-mortality section of the 3.24 control file, its lines
    // separated by line feeds, without one at the end. The initial-F lines
    // are one per fishing fleet, given by their list positions from 1; each
    // takes the row named after its fleet (initFLineName), or the default.
    QString writeFishingMort(const QList<int> &fisheries) const;
    // An initial-F line the model does not hold, in the 3.30 order: fixed
    // at no initial F.
    static QStringList defaultInitF();

    // The fleet at list position `position` (from 1) has left the model:
    // its detailed F rows and its initial-F line go, later fleets keep theirs.
    void deleteFleet(int position);
    // The control-file reader names each initial-F line after its fleet's
    // list position.
    static QString initFLineName(int position);

    int num_fisheries = 1;
    // Older layout: count of detailed inputs (method 2).
    int num_detailed_inputs = 0;
    // One short line per fleet with an equilibrium catch, 7 columns.
    parametermodel *const init_f;
    // "fleet", "year", "seas", "F", "se", "phase" (method 2).
    parametermodel *const detailed_f;
    // Output of the older-layout writer.
    QString text_buffer;

private:
    qv_mortality(const qv_mortality &) = delete;
    qv_mortality &operator=(const qv_mortality &) = delete;

    void setDefaults();

    int start_year = 0;
    int total_years = 0;
    float ballpark = 0.3f;
    int ballpark_year = -2001;
    int method = 3;
    float max_f = 2.9f;
    float start_f = 0.0f;
    int phase = 0;
    int num_tuning_iters = 4;
};

#endif // QV_MORTALITY_H
