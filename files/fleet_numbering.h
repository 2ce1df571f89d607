#ifndef FLEET_NUMBERING_H
#define FLEET_NUMBERING_H

#include <QHash>
#include <QList>
#include <QString>

class Fleet;
class qv_model;

// Two numberings of fleets meet in the model files.
//
// Reading: every file names a fleet by its place in the fleet table of the
// data file that is read with it, which is the model's list: file fleet k
// is list position k (index k - 1). Fleet fields in the model keep that
// list position.
//
// Writing: the files list the active fleets in fleet-number order (fishing,
// bycatch, survey, ignored). Every fleet field a writer puts out, and every
// reference to a fleet held in a field, is renumbered to it here.

// The list index of the fleet that a file being read names by `number` (its
// sign dropped); -1 when the model has no such fleet.
int read_fleet_index(const qv_model *model, qint64 number);

// The active fleets in fleet-number order: the fleet written as number k is
// element k - 1.
QList<Fleet *> written_fleets(const qv_model *model);

// The writers' numbering, taken from the model when made: written number
// <-> fleet, and written number <-> list position (from 1, written or not).
// Readers never use it.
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

    // List position -> written number: 0 when there is no fleet at that
    // position or it is not written.
    int number_at_position(qint64 position) const;
    // Written number -> list position: 0 when no fleet is written so.
    int position_of_number(qint64 number) const;

    // A field of the model that names a fleet by its list position (its
    // sign kept), as written: the written number with that sign. A field
    // that names no fleet of the list is written as it stands; one whose
    // fleet is not written answers an empty text.
    QString written_field(const QString &field) const;

private:
    QList<Fleet *> m_list;
    QList<Fleet *> m_fleets;
    QHash<const Fleet *, int> m_numbers;
    QHash<const Fleet *, int> m_positions;
};

#endif // FLEET_NUMBERING_H
