#include "dialog_yearlyvalues.h"

#include "ui_dialog_yearlyvalues.h"

Dialog_YearlyValues::Dialog_YearlyValues(QWidget *parent)
    : QDialog(parent), ui(new Ui_Dialog_YearlyValues)
{
    // The form connects the button box to accept() and reject().
    ui->setupUi(this);
}

Dialog_YearlyValues::~Dialog_YearlyValues()
{
    delete ui;
}
