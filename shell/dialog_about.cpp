/*
 * Fills in the about box and hands the website request on as a signal, so opening the page is left
 * to the connected receiver.
 */
#include "dialog_about.h"

#include "qv_version.h"
#include "ui_dialog_about.h"

Dialog_about::Dialog_about(QWidget *parent)
    : QDialog(parent), ui(new Ui_Dialog_about)
{
    // Creates the labels and buttons used below, so it has to come first.
    ui->setupUi(this);

    ui->label_app->setFont(QFont(QStringLiteral("Arial"), 14));
    ui->label_app->setText(QStringLiteral("Quorvel"));
    ui->label_ver->setFont(QFont(QStringLiteral("Arial"), 12));
    ui->label_ver->setText(QStringLiteral("%1 %2").arg(tr("Version"), getQVVersion()));
    ui->label_copyright->setText(QStringLiteral(" "));

    // Each request reaches the window before the box closes.
    connect(ui->pushButton_ok, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pushButton_manual, &QPushButton::clicked, this, &Dialog_about::show_manual);
    connect(ui->pushButton_manual, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->pushButton_website, &QPushButton::clicked, this, &Dialog_about::goToWebsite);
    connect(ui->pushButton_website, &QPushButton::clicked, this, &QDialog::close);
}

Dialog_about::~Dialog_about()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void Dialog_about::goToWebsite()
{
    emit show_webpage(QStringLiteral("https://example.org/quorvel/"));
}
