/*
 * Builds the age panel from the composition form and deletes the form object with it.
 */
#include "age_composition_widget.h"

#include "ui_composition_widget.h"

age_composition_widget::age_composition_widget(QWidget *parent)
    : QWidget(parent), ui(new Ui_composition_widget)
{
    ui->setupUi(this);
}

age_composition_widget::~age_composition_widget()
{
    delete ui;
}
