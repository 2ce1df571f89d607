/*
 * Registers the compiled-in quorvel resource collection with Qt's resource system.
 */
#include "qv_resources.h"

#include <QtGlobal>

void qv_load_resources()
{
    Q_INIT_RESOURCE(quorvel);
}
