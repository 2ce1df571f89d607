/*
 * Passes the parent to Qt's table model base and adds nothing.
 */
#include "fleet_catch.h"

fleet_catch::fleet_catch(QObject *parent)
    : QAbstractTableModel(parent)
{
}

fleet_catch::~fleet_catch() = default;
