#include "dialog_fileview.h"

#include "text_bytes.h"
#include "ui_dialog_fileview.h"
#include "user_dialogs.h"

#include <QFile>
#include <QPrinter>

Dialog_fileView::Dialog_fileView(QWidget *parent)
    : QDialog(parent), ui(new Ui_Dialog_fileView)
{
    ui->setupUi(this);
    connect(ui->pushButton_print, &QPushButton::clicked, this, &Dialog_fileView::print);
    connect(ui->pushButton_close, &QPushButton::clicked, this, &QDialog::close);
}

Dialog_fileView::~Dialog_fileView()
{
    delete ui;
}

void Dialog_fileView::viewFile(QString name)
{
    ui->label_filename->setText(name);
    QFile file(name);
    // Untranslated: line ends reach the pane as they stand in the file. A
    // file that cannot be opened is said so, never shown as an earlier
    // file's text under its name.
    if (!file.open(QIODevice::ReadOnly)) {
        ui->plainTextEdit->setPlainText(text_bytes::unopened(file));
        return;
    }
    ui->plainTextEdit->setPlainText(text_bytes::toText(file.readAll()));
}

void Dialog_fileView::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    if (user_dialogs::current()->choosePrinter(this, &printer, QString()))
        ui->plainTextEdit->print(&printer);
}
