// Running the model program on the model, and converting a model of the
// older layout with the converter program; both run in the run window.

#include "mainwindow.h"

#include "dialog_run.h"
#include "file_widget.h"
#include "message_presenter.h"
#include "qv_model.h"
#include "settings_keys.h"
#include "user_dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QSettings>

namespace {

// A converter output and the name it takes in the new directory.
struct converted_file {
    QString source;
    QString target;
    bool required;
};

// The converter's outputs, named as the set names its files.
QList<converted_file> converterOutputs(file_widget *files, const qv_model *model)
{
    return {{QStringLiteral("starter.qv_new"), QStringLiteral("starter.qv"), true},
            {QStringLiteral("forecast.qv_new"), QStringLiteral("forecast.qv"), true},
            {QStringLiteral("data.qv_new"), files->getDataFileName(), true},
            {QStringLiteral("control.qv_new"), files->getControlFileName(), true},
            {QStringLiteral("wtatage.qv_new"), QStringLiteral("wtatage.qv"),
             model->getReadWtAtAge()}};
}

// What a converter output looked like before the run: an output counts as
// written by the run when it is new or changed, whatever the clocks of the
// machine and of the file system say.
QString signature(const QFileInfo &file)
{
    if (!file.isFile())
        return QString();
    return QStringLiteral("%1 %2").arg(file.lastModified().toMSecsSinceEpoch()).arg(file.size());
}

void storeProgram(const QString &key, const QString &path)
{
    QSettings settings(settings_keys::organisation, settings_keys::application);
    settings.beginGroup(settings_keys::mainWindowGroup);
    settings.setValue(key, path);
    settings.endGroup();
}

} // namespace

// The set is saved first; the program runs where it was saved. Choosing no
// program ends the command (the files are saved by then).
void MainWindow::run()
{
    if (!writeModel(tr("Run Quorvel")))
        return;
    while (!QFileInfo(executable).isFile()) {
        const QString before = executable;
        locateExecutable();
        if (executable == before && !QFileInfo(executable).isFile())
            return;
    }
    Dialog_run box(this);
    box.setDir(modelDir());
    box.setExe(executable);
    user_dialogs::current()->exec(&box);
    filesPage->read_run_num_file(QString());
}

void MainWindow::run_trans()
{
    show_message(this, QMessageBox::Information, tr("NOTICE"),
                 tr("If the model has complex features, it may not convert completely."),
                 QMessageBox::Ok);
    Dialog_run box(this);
    model->set_last_estim_phase(0);
    filesPage->set_par_file(false);
    filesPage->write_starter_file(QString());
    box.setDir(currentDir);
    if (converter.isEmpty() || !QFileInfo(converter).isFile())
        locateConverter();
    box.setExe(converter);
    box.setOptions(QStringLiteral("-nohess"));
    // Outputs that look as they did now were left by an earlier conversion.
    QHash<QString, QString> before;
    for (const converted_file &file : converterOutputs(filesPage, model))
        before.insert(file.source, signature(QFileInfo(QDir(currentDir).filePath(file.source))));
    user_dialogs::current()->exec(&box);

    const QString old = currentDir;
    openNewDirectory();
    if (currentDir == old) {
        const int answer = show_message(this, QMessageBox::Question, tr("Same Directory"),
                                        tr("You may not select the same directory.\n"
                                           "Do you wish to try again?"),
                                        QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            openNewDirectory();
    }
    if (currentDir != old && importConverted(old, before))
        readFiles();
}

// Copies the converter's outputs from the old directory into the new one,
// under the set's names; nothing when one it needs is missing or was not
// written by this conversion.
bool MainWindow::importConverted(const QString &oldDir, const QHash<QString, QString> &before)
{
    const QList<converted_file> files = converterOutputs(filesPage, model);
    const QDir from(oldDir);
    QList<converted_file> fresh;
    QStringList lacking;
    for (const converted_file &file : files) {
        const QFileInfo source(from.filePath(file.source));
        if (source.isFile() && signature(source) != before.value(file.source))
            fresh << file;
        else if (file.required)
            lacking << source.absoluteFilePath();
    }
    if (!lacking.isEmpty()) {
        show_message(this, QMessageBox::Warning, tr("Converted Files"),
                     tr("The conversion did not write these files (they are missing, or were "
                        "left by an earlier conversion):\n%1\n\nNothing was copied into %2.")
                         .arg(lacking.join(QLatin1Char('\n')), currentDir),
                     QMessageBox::Ok);
        return false;
    }
    const QDir to(currentDir);
    for (const converted_file &file : fresh)
        copy_file(from.filePath(file.source), to.filePath(file.target));
    return true;
}

void MainWindow::locateExecutable()
{
    const QString chosen = findFile(tr("Executable"), settings_keys::programFilter);
    if (!chosen.isEmpty())
        executable = chosen;
    storeProgram(settings_keys::executable, executable);
}

void MainWindow::locateConverter()
{
    const QString chosen = findFile(tr("Converter"), settings_keys::programFilter);
    if (!chosen.isEmpty())
        converter = chosen;
    storeProgram(settings_keys::converter, converter);
}
