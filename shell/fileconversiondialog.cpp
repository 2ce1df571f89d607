/*
 * Fills a dialog from its form and adds no connections of its own.
 */
#include "fileconversiondialog.h"

#include "ui_fileconversiondialog.h"

FileConversionDialog::FileConversionDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_FileConversionDialog)
{
    ui->setupUi(this);
}

FileConversionDialog::~FileConversionDialog()
{
    delete ui;
}
