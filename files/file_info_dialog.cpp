/*
 * Fills a small form from a model file's name and comments and hands the edited text back on Save.
 * The file pointer may be null, in which case the form stays usable but nothing is read or stored.
 */
#include "file_info_dialog.h"

#include "qv_file.h"
#include "ui_file_info_dialog.h"

file_info_dialog::file_info_dialog(qv_file *ifile, QWidget *parent)
    : QDialog(parent), ui(new Ui_file_info_dialog), file(ifile)
{
    // The form connects Save to accept() and Cancel to reject().
    ui->setupUi(this);
    if (file) {
        ui->lineEdit_file_name->setText(file->fileName());
        set_comments(file->get_comments());
    }
}

file_info_dialog::file_info_dialog(QWidget *parent)
    : file_info_dialog(nullptr, parent)
{
}

file_info_dialog::~file_info_dialog()
{
    delete ui;
}

void file_info_dialog::set_file_name(QString fname)
{
    if (file)
        file->setFileName(fname);
}

void file_info_dialog::set_comments(QStringList comments)
{
    QString text;
    for (const QString &comment : qAsConst(comments))
        text += comment + QLatin1Char('\n');
    ui->plainTextEdit_comments->setPlainText(text);
}

void file_info_dialog::change_comments()
{
    if (!file)
        return;
    // Blank lines are dropped, so "a", an empty line and "b" become two comments.
    const QString text = ui->plainTextEdit_comments->toPlainText();
    file->set_comments(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
}

void file_info_dialog::choose_file()
{
    if (file)
        emit select_file(file);
    // The base accept() is named to bypass this class's override, so closing this way leaves the
    // file's comments unchanged.
    QDialog::accept();
}

void file_info_dialog::accept()
{
    change_comments();
    QDialog::accept();
}
