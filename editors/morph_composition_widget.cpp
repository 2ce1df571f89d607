/*
 * Builds the composition form on a bare widget and deletes the form object afterwards.
 */
#include "morph_composition_widget.h"

#include "ui_composition_widget.h"

morph_composition_widget::morph_composition_widget(QWidget *parent)
    : QWidget(parent), ui(new Ui_composition_widget)
{
    ui->setupUi(this);
}

morph_composition_widget::~morph_composition_widget()
{
    delete ui;
}
