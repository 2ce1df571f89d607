// The window's settings: geometry, the default directory and the program
// paths, read once at start and written in full at close; the Options
// commands that change single settings at once.

#include "mainwindow.h"

#include "documentdialog.h"
#include "settings_keys.h"
#include "ui_mainwindow.h"
#include "user_dialogs.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSize>

namespace {

QSettings *openStore()
{
    return new QSettings(settings_keys::organisation, settings_keys::application);
}

// A stored place that no screen shows whole (one of a larger or a removed
// screen) would open the window out of reach: it is moved onto the screen
// that shows its middle, else the primary screen, and cut to that screen.
void keepOnScreen(QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    window->resize(window->size().boundedTo(room.size() - frameExtra));
    const QRect frame = window->frameGeometry();
    window->move(qBound(room.left(), frame.left(), room.right() + 1 - frame.width()),
                 qBound(room.top(), frame.top(), room.bottom() + 1 - frame.height()));
}

// The size a dock that scrolls needs to show its contents whole: its
// scroll area asks only for the first 24 lines of them.
QSize wholeSize(const QDockWidget *dock)
{
    const auto *area = qobject_cast<const QScrollArea *>(dock->widget());
    if (!area || !area->widget())
        return dock->sizeHint();
    const QSize cut = area->widget()->sizeHint() - area->sizeHint();
    return dock->sizeHint() + cut.expandedTo(QSize(0, 0));
}

} // namespace

void MainWindow::readSettings()
{
    const QString appDir = applicationDir();
    QScopedPointer<QSettings> settings(openStore());
    settings->beginGroup(settings_keys::mainWindowGroup);
    resize(settings->value(settings_keys::size, QSize(700, 600)).toSize());
    move(settings->value(settings_keys::pos, QPoint(200, 200)).toPoint());
    keepOnScreen(this);
    defaultDir = settings->value(settings_keys::defaultDir, appDir).toString();
    currentDir = defaultDir;
    executable = settings->value(settings_keys::executable,
                                 appDir + QLatin1Char('/') + settings_keys::modelProgramName)
                     .toString();
    converter = settings->value(settings_keys::converter,
                                appDir + QLatin1Char('/') + settings_keys::converterProgramName)
                    .toString();
    settings->endGroup();

    // The dock floats: it is shown or hidden at once.
    settings->beginGroup(settings_keys::helpWindowGroup);
    // Without a stored size the dock takes the size its contents ask for:
    // it scrolls, so its least size would show only a corner of them.
    const QSize dockSize = settings->value(settings_keys::size).toSize();
    ui->dockWidget_help->resize(dockSize.isValid() ? dockSize : wholeSize(ui->dockWidget_help));
    ui->dockWidget_help->move(settings->value(settings_keys::pos, QPoint(300, 300)).toPoint());
    keepOnScreen(ui->dockWidget_help);
    ui->dockWidget_help->setVisible(settings->value(settings_keys::visible, true).toBool());
    settings->endGroup();
}

void MainWindow::writeSettings()
{
    QScopedPointer<QSettings> settings(openStore());
    settings->beginGroup(settings_keys::mainWindowGroup);
    settings->setValue(settings_keys::size, size());
    settings->setValue(settings_keys::pos, pos());
    settings->setValue(settings_keys::defaultDir, defaultDir);
    settings->setValue(settings_keys::executable, executable);
    settings->setValue(settings_keys::converter, converter);
    settings->endGroup();

    settings->beginGroup(settings_keys::helpWindowGroup);
    settings->setValue(settings_keys::size, ui->dockWidget_help->size());
    settings->setValue(settings_keys::pos, ui->dockWidget_help->pos());
    settings->setValue(settings_keys::visible, ui->dockWidget_help->isVisible());
    settings->endGroup();
}

// The next start opens its dialogs there; this one keeps its directory.
void MainWindow::locateDirectory()
{
    const QString chosen =
        user_dialogs::current()->existingDirectory(this, tr("Select New Directory"), currentDir);
    if (!chosen.isEmpty())
        defaultDir = chosen;
    QScopedPointer<QSettings> settings(openStore());
    settings->beginGroup(settings_keys::mainWindowGroup);
    settings->setValue(settings_keys::defaultDir, defaultDir);
    settings->endGroup();
}

void MainWindow::locateDocuments()
{
    documentDialog box(this);
    user_dialogs::current()->exec(&box);
}
