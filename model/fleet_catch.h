#ifndef FLEET_CATCH_H
#define FLEET_CATCH_H

#include <QAbstractTableModel>

// Base for a table model of a fleet's catch; its row, column and data
// operations are left to a derived class.
class fleet_catch : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit fleet_catch(QObject *parent = nullptr);
    ~fleet_catch() override;
};

#endif // FLEET_CATCH_H
