/*
 * Makes and destroys a bare widget without form or children.
 */
#include "catchability.h"

Catchability::Catchability(QWidget *parent)
    : QWidget(parent)
{
}

Catchability::~Catchability() = default;
