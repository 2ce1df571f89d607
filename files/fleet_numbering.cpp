/*
 * Converts between a fleet's place in the model's list and the number the files give it. The
 * constructor takes the active fleets in number order from written_fleets and fills two hashes
 * keyed by fleet pointer, one to the written number and one to the list position, both counted
 * from 1. Each conversion goes through the pointer: position to fleet to number, or back. The
 * hashes are not refreshed, so an object made before fleets were added, removed or renumbered no
 * longer fits the model.
 */
#include "fleet_numbering.h"

#include "line_forms.h"

#include "fleet.h"
#include "qv_model.h"

#include <algorithm>

int read_fleet_index(const qv_model *model, qint64 number)
{
    const int fleets = model == nullptr ? 0 : model->get_num_fleets();
    // Compared before the sign is dropped, which overflows at the lowest value.
    if (number == 0 || number < -fleets || number > fleets)
        return -1;
    // With five fleets, 3 and -3 both give index 2, while 6 and -6 were refused above.
    return int(number < 0 ? -number : number) - 1;
}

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

int fleet_numbering::number_at_position(qint64 position) const
{
    if (position < 1 || position > m_list.count())
        return 0;
    return number(m_list.at(int(position - 1)));
}

int fleet_numbering::position_of_number(qint64 number) const
{
    if (number < 1 || number > m_fleets.count())
        return 0;
    return position(m_fleets.at(int(number - 1)));
}

QString fleet_numbering::written_field(const QString &field) const
{
    bool ok = false;
    const qint64 value = field.toLongLong(&ok);
    if (!ok || value == 0 || value < -fleet_count() || value > fleet_count())
        return field;
    const qint64 position = value < 0 ? -value : value;
    const int number = number_at_position(position);
    if (number == 0)
        return QString();
    // Kept as it stands when the number does not change.
    if (number == position)
        return field;
    // With three fleets in number order of which the second is inactive, "-3" becomes "-2", "2"
    // answers an empty text above, and "1" comes back untouched.
    return QString::number(value < 0 ? -number : number);
}
