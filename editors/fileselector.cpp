/*
 * Holds a file name that is typed or picked. The line edit is its one store, so fileName returns
 * the text as it stands, whether or not such a file exists.
 */
#include "fileselector.h"

#include "ui_fileselector.h"
#include "user_dialogs.h"

#include <QDir>
#include <QFileInfo>

FileSelector::FileSelector(QWidget *parent)
    : QWidget(parent), ui(new Ui_FileSelector)
{
    ui->setupUi(this);
    connect(ui->pushButton_select, &QPushButton::clicked, this, &FileSelector::chooseFile);
}

FileSelector::~FileSelector()
{
    delete ui;
}

QString FileSelector::fileName() const
{
    return ui->lineEdit_Filename->text();
}

void FileSelector::setFileName(const QString &name)
{
    ui->lineEdit_Filename->setText(name);
}

void FileSelector::chooseFile()
{
    const QString current = fileName();
    // An empty name starts in the working directory; "/data/run/a.dat" starts in "/data/run".
    const QString dir = current.isEmpty() ? QDir::currentPath() : QFileInfo(current).absolutePath();
    const QString chosen = user_dialogs::current()->openFileName(this, tr("Select File"), dir,
                                                                 tr("all files (*)"));
    if (!chosen.isEmpty())
        setFileName(chosen);
}
