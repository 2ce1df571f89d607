/*
 * Turns a list of file names into a column of FileSelector rows and back. Row i of the layout is
 * entry i of selectors; the two buttons and setFileNames all go through addFile and deleteFile,
 * which keep both in step. Rows come and go at the end only.
 */
#include "dialoginputfiles.h"

#include "fileselector.h"
#include "ui_dialoginputfiles.h"

#include <QVBoxLayout>

DialogInputFiles::DialogInputFiles(QWidget *parent)
    : QDialog(parent), ui(new Ui_DialogInputFiles)
{
    // The form connects the button box to accept() and reject().
    ui->setupUi(this);
    auto *list = new QVBoxLayout(ui->scrollAreaWidgetContents);
    list->addStretch();
    connect(ui->toolButton_add, &QToolButton::clicked, this, &DialogInputFiles::addFile);
    connect(ui->toolButton_delete, &QToolButton::clicked, this, &DialogInputFiles::deleteFile);
}

DialogInputFiles::~DialogInputFiles()
{
    delete ui;
}

QStringList DialogInputFiles::fileNames() const
{
    QStringList names;
    for (const FileSelector *selector : selectors)
        names << selector->fileName();
    return names;
}

// Starts again from no rows, so a shorter list leaves none behind; an empty name still gets a row.
void DialogInputFiles::setFileNames(const QStringList &names)
{
    while (!selectors.isEmpty())
        deleteFile();
    for (const QString &name : names) {
        addFile();
        selectors.last()->setFileName(name);
    }
}

void DialogInputFiles::addFile()
{
    auto *selector = new FileSelector(ui->scrollAreaWidgetContents);
    auto *list = static_cast<QVBoxLayout *>(ui->scrollAreaWidgetContents->layout());
    // Before the stretch that keeps the rows at the top.
    list->insertWidget(selectors.count(), selector);
    selectors.append(selector);
}

void DialogInputFiles::deleteFile()
{
    // Deleting the widget also takes it out of the layout.
    if (!selectors.isEmpty())
        delete selectors.takeLast();
}
