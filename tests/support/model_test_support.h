#ifndef MODEL_TEST_SUPPORT_H
#define MODEL_TEST_SUPPORT_H

#include "model_host.h"

#include <QStringList>
#include <QWidget>

class tablemodel;

namespace qvtest {
// The headers of a table's columns, in order.
QStringList columnLabels(const tablemodel *table);
// The headers of a table's rows, in order.
QStringList rowLabels(const tablemodel *table);

// The type the tests give a fleet by its name: SURVEY.. a survey, BYCATCH..
// a bycatch fleet, any other a fishing fleet.
int fleetTypeOfName(const QString &name);
// `count` fleet names of the three types mixed, in no type order
// (SURVEY1 BYCATCH2 FISHERY3 SURVEY4 ...).
QStringList mixedFleetNames(int count);

// A stand-in for the main window: a model parented to it gets these file names.
class test_host : public QWidget, public model_host
{
public:
    test_host(const QString &dataFile, const QString &controlFile);
    QString getDataFile() const override { return m_dataFile; }
    QString getControlFile() const override { return m_controlFile; }

private:
    QString m_dataFile;
    QString m_controlFile;
};
}

#endif // MODEL_TEST_SUPPORT_H
