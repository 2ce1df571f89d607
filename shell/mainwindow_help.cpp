// The help commands: the about boxes, web pages and the two PDF documents.

#include "mainwindow.h"

#include "dialog_about.h"
#include "dialog_about_admb.h"
#include "dialog_about_gui.h"
#include "dialog_about_pln.h"
#include "message_presenter.h"
#include "qv_version.h"
#include "settings_keys.h"
#include "user_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

// The box lives on this function's stack, so its connections are made before exec and end with it
// on return. The connected slots run while this box is still open.
void MainWindow::helpGUI()
{
    Dialog_about_gui box(this);
    box.setWindowTitle(tr("About %1").arg(getAppName()));
    connect(&box, &Dialog_about_gui::showAboutQV, this, &MainWindow::helpQV);
    connect(&box, &Dialog_about_gui::showAboutQt, this, &MainWindow::helpQt);
    user_dialogs::current()->exec(&box);
}

void MainWindow::helpQV()
{
    Dialog_about box(this);
    box.setWindowTitle(tr("About %1").arg(QStringLiteral("Quorvel")));
    connect(&box, &Dialog_about::show_manual, this, &MainWindow::show_manual);
    connect(&box, &Dialog_about::show_webpage, this, &MainWindow::show_webpage);
    user_dialogs::current()->exec(&box);
}

void MainWindow::helpPLN()
{
    Dialog_About_PLN box(this);
    box.setWindowTitle(tr("About Pellanor"));
    connect(&box, &Dialog_About_PLN::show_webpage, this, &MainWindow::show_webpage);
    user_dialogs::current()->exec(&box);
}

void MainWindow::helpADMB()
{
    Dialog_About_ADMB box(this);
    box.setWindowTitle(tr("About ADMB"));
    connect(&box, &Dialog_About_ADMB::show_webpage, this, &MainWindow::show_webpage);
    user_dialogs::current()->exec(&box);
}

void MainWindow::helpQt()
{
    user_dialogs::current()->aboutQt(this, tr("About the Qt toolkit"));
}

// fromUserInput completes an address given without a scheme, so a caller may pass a bare host
// name.
void MainWindow::show_webpage(QString pg)
{
    user_dialogs::current()->openUrl(QUrl::fromUserInput(pg));
}

void MainWindow::show_manual()
{
    show_document(settings_keys::manual, QStringLiteral("QV_User_Manual"),
                  tr("The User Manual document was not found.\n"));
}

void MainWindow::show_using()
{
    show_document(settings_keys::technical, QStringLiteral("QV_technical"),
                  tr("The Technical Description document was not found.\n"));
}

// A document known by its stored path, or else the last PDF file of the
// application directory whose name begins with the prefix; the user may
// find it when neither exists. The path of a document opened is stored.
void MainWindow::show_document(const QString &key, const QString &prefix,
                               const QString &notFound)
{
    QSettings settings(settings_keys::organisation, settings_keys::application);
    settings.beginGroup(settings_keys::documentsGroup);
    // An empty path stands for nothing stored yet, and it alone starts the search below. A stored
    // path whose file is gone skips the search and leads to the question.
    QString path = settings.value(key, QString()).toString();

    const QDir appDir(applicationDir());
    if (path.isEmpty()) {
        QStringList names = appDir.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // The loop does not stop at a match, so the last name in this order wins: of
        // QV_technical_1.pdf and QV_technical_2.pdf the second. The order goes by character, so a
        // name ending in _10.pdf comes before one ending in _9.pdf.
        names.sort(Qt::CaseSensitive);
        for (const QString &name : names) {
            if (name.startsWith(prefix, Qt::CaseSensitive))
                path = appDir.absolutePath() + QLatin1Char('/') + name;
        }
    }
    // An empty path is no file either, so this one test covers both a search without a match and a
    // stored file that is gone.
    if (!QFileInfo(path).isFile()) {
        const int answer =
            show_message(this, QMessageBox::Information, tr("File Not Found"),
                         notFound + tr("Would you like to find the document?"),
                         QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            path = user_dialogs::current()->openFileName(this, tr("Select File"),
                                                         appDir.absolutePath(),
                                                         tr("documentation files (*.pdf)"));
    }
    // Tested again because the user may have answered No or picked nothing. The path is stored
    // only here, so a key never takes one that was no file at that moment.
    if (QFileInfo(path).isFile()) {
        settings.setValue(key, path);
        user_dialogs::current()->openUrl(QUrl::fromLocalFile(path));
    }
    settings.endGroup();
}
