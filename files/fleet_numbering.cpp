#include "fleet_numbering.h"

#include "line_forms.h"

#include "fleet.h"
#include "qv_model.h"

#include <algorithm>

QList<Fleet *> written_fleets(const qv_model *model)
{
    QList<Fleet *> fleets;
    if (model == nullptr)
        return fleets;
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        Fleet *fleet = model->getFleet(i);
        if (fleet != nullptr && fleet->isActive())
            fleets.append(fleet);
    }
    // Stable, so that a numbering left inconsistent by an edit still writes
    // every active fleet exactly once.
    std::stable_sort(fleets.begin(), fleets.end(), [](const Fleet *a, const Fleet *b) {
        return a->getNumber() < b->getNumber();
    });
    return fleets;
}

fleet_numbering::fleet_numbering(const qv_model *model)
    : m_fleets(written_fleets(model))
{
    for (int i = 0; i < m_fleets.count(); ++i)
        m_numbers.insert(m_fleets.at(i), i + 1);
    const int fleets = model == nullptr ? 0 : model->get_num_fleets();
    for (int i = 0; i < fleets; ++i) {
        Fleet *fleet = model->getFleet(i);
        m_list.append(fleet);
        // A fleet listed twice keeps its first position.
        if (!m_positions.contains(fleet))
            m_positions.insert(fleet, i + 1);
    }
}

Fleet *fleet_numbering::first() const
{
    return m_fleets.isEmpty() ? nullptr : m_fleets.first();
}

QString fleet_numbering::name(const Fleet *fleet)
{
    return file_token(fleet->getName(), QStringLiteral("New_Fleet"));
}

int fleet_numbering::number_at(qint64 position) const
{
    if (position < 1 || position > m_list.count())
        return 0;
    return number(m_list.at(int(position - 1)));
}

int fleet_numbering::position_of(qint64 number) const
{
    if (number < 1 || number > m_fleets.count())
        return 0;
    return position(m_fleets.at(int(number - 1)));
}
