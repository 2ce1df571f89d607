/*
 * Builds the composition form on a plain widget and deletes the form object on destruction.
 */
#include "length_composition_widget.h"

#include "ui_composition_widget.h"

length_composition_widget::length_composition_widget(QWidget *parent)
    : QWidget(parent), ui(new Ui_composition_widget)
{
    ui->setupUi(this);
}

length_composition_widget::~length_composition_widget()
{
    delete ui;
}
