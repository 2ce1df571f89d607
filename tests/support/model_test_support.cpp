/*
 * Reads a table's headers into string lists, and makes fleet names whose prefixes fleetTypeOfName
 * maps back to fleet types.
 */
#include "model_test_support.h"

#include "fleet.h"
#include "tablemodel.h"

namespace qvtest {

QStringList columnLabels(const tablemodel *table)
{
    QStringList labels;
    for (int c = 0; c < table->columnCount(); ++c)
        labels << table->getColumnHeader(c);
    return labels;
}

QStringList rowLabels(const tablemodel *table)
{
    QStringList labels;
    for (int r = 0; r < table->rowCount(); ++r)
        labels << table->getRowHeader(r);
    return labels;
}

int fleetTypeOfName(const QString &name)
{
    if (name.startsWith(QLatin1String("SURVEY")))
        return Fleet::Survey;
    // The match is case sensitive; FISHERY names, like an empty one, simply fall through to
    // Fishing.
    return name.startsWith(QLatin1String("BYCATCH")) ? Fleet::Bycatch : Fleet::Fishing;
}

QStringList mixedFleetNames(int count)
{
    QStringList names;
    const QStringList kinds = {"SURVEY", "BYCATCH", "FISHERY"};
    // Kinds cycle in list order, since 7 % 3 is 1: i = 3 gives 21 % 3 = 0, hence SURVEY4.
    for (int i = 0; i < count; ++i)
        names.append(kinds.at((i * 7) % 3) + QString::number(i + 1));
    return names;
}

test_host::test_host(const QString &dataFile, const QString &controlFile)
    : m_dataFile(dataFile), m_controlFile(controlFile)
{
}

}
