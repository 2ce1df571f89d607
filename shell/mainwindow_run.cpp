// Running the model program and converting older models. The run window
// is not part of this build yet: the commands say so.

#include "mainwindow.h"

#include "message_presenter.h"

namespace {

void notAvailable(QWidget *parent, const QString &command)
{
    show_message(parent, QMessageBox::Information, command,
                 MainWindow::tr("%1 is not available in this build.").arg(command),
                 QMessageBox::Ok);
}

} // namespace

void MainWindow::run()
{
    notAvailable(this, tr("Running Quorvel"));
}

void MainWindow::run_trans()
{
    notAvailable(this, tr("Converting a model"));
}

void MainWindow::locateExecutable()
{
    notAvailable(this, tr("Locating the Quorvel program"));
}

void MainWindow::locateConverter()
{
    notAvailable(this, tr("Locating the converter"));
}
