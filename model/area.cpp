/*
 * Makes an area a Qt child of the given widget, with value 0.
 */
#include "area.h"

#include <QWidget>

Area::Area(QWidget *parent)
    : QObject(parent), value(0)
{
}
