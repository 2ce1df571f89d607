/*
 * Holds the settings of a season as plain values that do not update one another. Changing the
 * months, by setter or reset, leaves the duration as it was, so the owner has to set the duration
 * again afterwards.
 */
#ifndef SEASON_H
#define SEASON_H

#include "model_changes.h"

#include <QObject>

// One season of the model year.
class Season : public QObject
{
    Q_OBJECT
public:
    explicit Season(QObject *parent = nullptr);

public slots:
    void reset();
    float getNumMonths() const { return numMonths; }
    void setNumMonths(float months) { numMonths = months; model_changes::note(); }
    float getDuration() const { return duration; }
    void setDuration(float dur) { duration = dur; }
    int getNumSubSeasons() const { return numSubSeasons; }
    void setNumSubSeasons(int num) { numSubSeasons = num; }
    bool getSpawning() const { return spawning; }
    void setSpawning(bool spawn) { spawning = spawn; }

private:
    float numMonths;
    float duration;
    int numSubSeasons;
    bool spawning;
};

#endif // SEASON_H
