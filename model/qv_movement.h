#ifndef QV_MOVEMENT_H
#define QV_MOVEMENT_H

#include <QStringList>

class tablemodel;
class parametermodel;

// Movement between areas: the definitions and their A and B parameter lines.
class qv_movement
{
public:
    qv_movement();
    ~qv_movement();

    // Back to the state of a new object (between models).
    void reset();

    QStringList getMoveDef(int row) const;
    void setMoveDef(int row, const QStringList &values);
    void setMoveParam(int row, const QStringList &values);

    int getNumAreas() const;
    void setNumAreas(int areas);
    float getFirstAge() const;
    void setFirstAge(float age);

    // Number of years is last - first + 1, or last itself when last < first.
    void setYears(int first, int last);
    int getFirstYear() const;
    int getNumYears() const;

    QStringList header;
    // "seas", "GP", "source_area", "dest_area", "minage", "maxage"; its row
    // count is set directly by its users.
    tablemodel *const move_defs;
    // Two full lines per definition.
    parametermodel *const move_params;

private:
    qv_movement(const qv_movement &) = delete;
    qv_movement &operator=(const qv_movement &) = delete;

    int first_year = 0;
    int num_years = 0;
    int num_areas = 0;
    float first_age = 0.0f;
};

#endif // QV_MOVEMENT_H
