/*
 * Edits two stored document paths. The constructor reads them from the settings into the fields,
 * the buttons replace a field with a picked PDF, and the destructor writes both fields back. Other
 * code that reads the settings therefore sees a change only after the dialog is destroyed, not
 * when it closes.
 */
#include "documentdialog.h"

#include "settings_keys.h"
#include "ui_documentdialog.h"
#include "user_dialogs.h"

#include <QCoreApplication>
#include <QSettings>

documentDialog::documentDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_documentDialog)
{
    ui->setupUi(this);
    connect(ui->pushButton_manual, &QPushButton::clicked, this, &documentDialog::chooseManual);
    connect(ui->pushButton_technical, &QPushButton::clicked, this, &documentDialog::chooseTechnical);

    QSettings settings(settings_keys::organisation, settings_keys::application);
    settings.beginGroup(settings_keys::documentsGroup);
    // A path that was never stored comes back as an empty text.
    ui->lineEdit_manual->setText(settings.value(settings_keys::manual).toString());
    ui->lineEdit_technical->setText(settings.value(settings_keys::technical).toString());
    settings.endGroup();
}

documentDialog::~documentDialog()
{
    // Must come before delete ui, which is needed to reach the fields; the widgets themselves live
    // until the base destructor runs.
    QSettings settings(settings_keys::organisation, settings_keys::application);
    settings.beginGroup(settings_keys::documentsGroup);
    settings.setValue(settings_keys::manual, ui->lineEdit_manual->text());
    settings.setValue(settings_keys::technical, ui->lineEdit_technical->text());
    settings.endGroup();
    delete ui;
}

void documentDialog::chooseManual()
{
    const QString path = chooseDocument(QStringLiteral("User Manual"));
    // Cancelling keeps the path already in the field.
    if (!path.isEmpty())
        ui->lineEdit_manual->setText(path);
}

void documentDialog::chooseTechnical()
{
    const QString path = chooseDocument(QStringLiteral("Technical Description"));
    if (!path.isEmpty())
        ui->lineEdit_technical->setText(path);
}

QString documentDialog::chooseDocument(QString title)
{
    // The title "User Manual" gives "Select User Manual File".
    return user_dialogs::current()->openFileName(this, tr("Select %1 File").arg(title),
                                                 QCoreApplication::applicationDirPath(),
                                                 tr("documentation files (*.pdf)"));
}
