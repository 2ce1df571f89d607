#ifndef AREA_H
#define AREA_H

#include "model_changes.h"

#include <QObject>

class QWidget;

// One area of the model; the model itself keeps only the number of areas.
class Area : public QObject
{
    Q_OBJECT
public:
    explicit Area(QWidget *parent = nullptr);

    int getValue() const { return value; }
    void setValue(int val) { value = val; model_changes::note(); }

private:
    int value;
};

#endif // AREA_H
