/*
 * Fills the widget from the composition form and deletes the form object afterwards.
 */
#include "composition_widget.h"

#include "ui_composition_widget.h"

composition_widget::composition_widget(QWidget *parent)
    : QWidget(parent), ui(new Ui_composition_widget)
{
    ui->setupUi(this);
}

composition_widget::~composition_widget()
{
    delete ui;
}
