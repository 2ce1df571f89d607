#ifndef LEGACY_FLEETS_H
#define LEGACY_FLEETS_H

#include <QHash>
#include <QList>
#include <QString>

class Fleet;
class qv_model;

// The fleets of a file in the 3.24 layout, which knows fisheries and surveys
// only, in the order the layout needs: the fleets every model file writes
// (the active ones), fisheries (fishing and bycatch fleets) first, then
// surveys (survey and ignored fleets), each group in written order. Fleet k
// of the file is element k - 1; the readers make it list position k - 1.
class legacy_fleets
{
public:
    explicit legacy_fleets(const qv_model *model);

    const QList<Fleet *> &fleets() const { return m_fleets; }
    int count() const { return m_fleets.count(); }
    // The fisheries are the first fishery_count() fleets.
    int fishery_count() const { return m_fisheries; }
    QList<Fleet *> fisheries() const { return m_fleets.mid(0, m_fisheries); }
    // The fleet's number in the file; 0 for a fleet not written.
    int number(const Fleet *fleet) const { return m_numbers.value(fleet, 0); }
    // The fleet's index in the model's list; -1 for none.
    int index(const Fleet *fleet) const { return m_indices.value(fleet, -1); }
    // The number in the file of the fleet at list position `position` from
    // 1; 0 when there is no such fleet or it is not written.
    int number_at_position(qint64 position) const;

    // Fishing and bycatch fleets carry a catch.
    static bool is_fishery(const Fleet *fleet);
    // A fleet's name as one token of the names line, whose names are
    // joined by "%".
    static QString name(const Fleet *fleet);

private:
    QList<Fleet *> m_fleets;
    int m_fisheries = 0;
    QHash<const Fleet *, int> m_numbers;
    QHash<const Fleet *, int> m_indices;
    QList<const Fleet *> m_listed;
};

#endif // LEGACY_FLEETS_H
