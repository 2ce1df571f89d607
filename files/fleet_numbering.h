#ifndef FLEET_NUMBERING_H
#define FLEET_NUMBERING_H

#include <QHash>
#include <QList>
#include <QString>

class Fleet;
class qv_model;

// The one numbering of fleets in the written model files: the active fleets
// in fleet-number order. The fleet written as number k is element k - 1, and
// every fleet field a writer puts out follows this numbering.
QList<Fleet *> written_fleets(const qv_model *model);

// That numbering as every writer (and the readers that follow it) asks it:
// written number <-> fleet, and written number <-> position in the model's
// whole fleet list (from 1, written or not). Taken from the model when made.
class fleet_numbering
{
public:
    explicit fleet_numbering(const qv_model *model);

    // The written fleets in written order.
    const QList<Fleet *> &fleets() const { return m_fleets; }
    int count() const { return m_fleets.count(); }
    // The fleet written as number 1; null without one.
    Fleet *first() const;
    // 0 for a fleet that is not written.
    int number(const Fleet *fleet) const { return m_numbers.value(fleet, 0); }
    // A fleet's name as one file token.
    static QString name(const Fleet *fleet);

    // The fleets of the model's list, written or not.
    int fleet_count() const { return m_list.count(); }
    // A fleet's list position from 1; 0 for none.
    int position(const Fleet *fleet) const { return m_positions.value(fleet, 0); }
    // The written number of the fleet at a list position; 0 when there is
    // no such fleet or it is not written.
    int number_at(qint64 position) const;
    // The list position of the fleet written as `number`; 0 for none.
    int position_of(qint64 number) const;

private:
    QList<Fleet *> m_list;
    QList<Fleet *> m_fleets;
    QHash<const Fleet *, int> m_numbers;
    QHash<const Fleet *, int> m_positions;
};

#endif // FLEET_NUMBERING_H
