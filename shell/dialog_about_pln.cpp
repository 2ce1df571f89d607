/*
 * Wraps a form whose website button sends out an address as a signal, then closes the box.
 */
#include "dialog_about_pln.h"

#include "ui_dialog_about_pln.h"

Dialog_About_PLN::Dialog_About_PLN(QWidget *parent)
    : QDialog(parent), ui(new Ui_Dialog_About_PLN)
{
    // The form's OK accepts the box.
    ui->setupUi(this);
    // Slots run in connection order, so the address goes out before the box closes.
    connect(ui->pushButton_website, &QPushButton::clicked, this, &Dialog_About_PLN::goToWebpage);
    connect(ui->pushButton_website, &QPushButton::clicked, this, &QDialog::close);
}

Dialog_About_PLN::~Dialog_About_PLN()
{
    delete ui;
}

void Dialog_About_PLN::goToWebpage()
{
    emit show_webpage(QStringLiteral("https://example.org/pellanor/"));
}
