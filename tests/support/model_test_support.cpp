#include "model_test_support.h"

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

test_host::test_host(const QString &dataFile, const QString &controlFile)
    : m_dataFile(dataFile), m_controlFile(controlFile)
{
}

}
