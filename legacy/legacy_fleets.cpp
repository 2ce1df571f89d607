/*
 * Orders and numbers a model's fleets for the 3.24 files. The constructor partitions the written
 * fleets once, then fills two lookups: file numbers from 1 over the partitioned list, and indices
 * from 0 over the model's own list.
 */
#include "legacy_fleets.h"

#include "fleet_numbering.h"

#include "fleet.h"
#include "qv_model.h"

#include <algorithm>

legacy_fleets::legacy_fleets(const qv_model *model)
    : m_fleets(written_fleets(model))
{
    // The partition is stable, so written survey A, fishery B, fishery C become B, C, A with
    // numbers 1, 2, 3.
    const auto fishery_end = std::stable_partition(m_fleets.begin(), m_fleets.end(), is_fishery);
    m_fisheries = int(fishery_end - m_fleets.begin());
    for (int k = 0; k < m_fleets.count(); ++k)
        m_numbers.insert(m_fleets.at(k), k + 1);
    const int listed = model == nullptr ? 0 : model->get_num_fleets();
    for (int i = 0; i < listed; ++i) {
        const Fleet *fleet = model->getFleet(i);
        m_listed.append(fleet);
        // A fleet listed twice keeps its first index.
        if (!m_indices.contains(fleet))
            m_indices.insert(fleet, i);
    }
}

int legacy_fleets::number_at_position(qint64 position) const
{
    if (position < 1 || position > m_listed.count())
        return 0;
    return number(m_listed.at(int(position - 1)));
}

bool legacy_fleets::is_fishery(const Fleet *fleet)
{
    const int type = fleet->getTypeInt();
    return type == Fleet::Fishing || type == Fleet::Bycatch;
}

QString legacy_fleets::name(const Fleet *fleet)
{
    QString token = fleet_numbering::name(fleet);
    token.replace(QLatin1Char('%'), QLatin1Char('_'));
    return token;
}
