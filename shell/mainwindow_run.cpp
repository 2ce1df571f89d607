// Running the model program on the model, and converting a model of the
// older layout with the converter program; both run in the run window.

#include "mainwindow.h"

#include "dialog_run.h"
#include "file_widget.h"
#include "message_presenter.h"
#include "qv_file.h"
#include "qv_model.h"
#include "save_set.h"
#include "settings_keys.h"
#include "user_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// A converter output and the name it takes in the new directory.
struct converted_file {
    QString source;
    QString target;
    bool required;
};

// The converter's outputs, named as the set names its files. Weight-at-age
// comes when the converter wrote it: the partly read model cannot tell
// whether it is read.
QList<converted_file> converterOutputs(file_widget *files)
{
    return {{QStringLiteral("starter.qv_new"), QStringLiteral("starter.qv"), true},
            {QStringLiteral("forecast.qv_new"), QStringLiteral("forecast.qv"), true},
            {QStringLiteral("data.qv_new"), files->getDataFileName(), true},
            {QStringLiteral("control.qv_new"), files->getControlFileName(), true},
            {QStringLiteral("wtatage.qv_new"), QStringLiteral("wtatage.qv"), false}};
}

// The model's input files besides the starter (which the conversion writes
// anew), from where the set reads them, and the names they take in the
// directory the converter runs in.
QList<QPair<QString, QString>> inputFiles(file_widget *files, const QDir &modelDir)
{
    return {{files->get_data_file(), files->getDataFileName()},
            {files->get_control_file(), files->getControlFileName()},
            {files->get_forecast_file(), QStringLiteral("forecast.qv")},
            {modelDir.filePath(QStringLiteral("qv3.par")), QStringLiteral("qv3.par")},
            {modelDir.filePath(QStringLiteral("ProfileValues.qv")),
             QStringLiteral("ProfileValues.qv")},
            {modelDir.filePath(QStringLiteral("wtatage.qv")), QStringLiteral("wtatage.qv")},
            {modelDir.filePath(QStringLiteral("runnumber.qv")), QStringLiteral("runnumber.qv")}};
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

// The converter runs on a copy of the model's input files: its starter with
// phase 0 and without qv3.par, as the converter wants it, and the outputs
// beside them. The old directory is only read; the copy goes when the
// conversion ends.
void MainWindow::run_trans()
{
    show_message(this, QMessageBox::Information, tr("NOTICE"),
                 tr("If the model has complex features, it may not convert completely."),
                 QMessageBox::Ok);
    const int phase = model->get_last_estim_phase();
    const bool usedPar = filesPage->uses_par_file();
    QTemporaryDir copy;
    if (!copyForConverter(copy))
        return;
    Dialog_run box(this);
    box.setDir(copy.path());
    if (converter.isEmpty() || !QFileInfo(converter).isFile())
        locateConverter();
    box.setExe(converter);
    box.setOptions(QStringLiteral("-nohess"));
    user_dialogs::current()->exec(&box);

    bool moved = chooseNewDirectory();
    if (!moved) {
        const int answer = show_message(this, QMessageBox::Question, tr("Same Directory"),
                                        tr("You may not select the same directory.\n"
                                           "Do you wish to try again?"),
                                        QMessageBox::Yes | QMessageBox::No);
        moved = answer == QMessageBox::Yes && chooseNewDirectory();
    }
    if (moved && importConverted(copy.path()))
        readConverted(phase, usedPar);
}

// The input files copied into `copy`, and the starter written there for the
// converter; false, with a message, when that could not be done.
bool MainWindow::copyForConverter(const QTemporaryDir &copy)
{
    const QDir into(copy.path());
    QStringList failed;
    if (!copy.isValid())
        failed << copy.path();
    for (const auto &file : inputFiles(filesPage, QDir(modelDir()))) {
        if (failed.isEmpty() && QFileInfo(file.first).isFile()
            && !QFile::copy(file.first, into.filePath(file.second)))
            failed << file.first;
    }
    if (failed.isEmpty()) {
        // Written from the model as read, with the converter's settings; the
        // model keeps the user's.
        const QString starter = filesPage->get_starter_file();
        const int phase = model->get_last_estim_phase();
        model->set_last_estim_phase(0);
        filesPage->set_par_file(false);
        if (!filesPage->write_starter_file(into.filePath(QStringLiteral("starter.qv"))))
            failed << into.filePath(QStringLiteral("starter.qv"));
        model->set_last_estim_phase(phase);
        filesPage->set_starter_file(starter);
    }
    if (failed.isEmpty())
        return true;
    show_message(this, QMessageBox::Warning, tr("Convert Model"),
                 tr("The model's files could not be copied for the conversion:\n%1\n\n"
                    "Nothing was converted.")
                     .arg(failed.join(QLatin1Char('\n'))),
                 QMessageBox::Ok);
    return false;
}

// Copies the converter's outputs from the directory it ran in into the new
// one, under the set's names, as one save: all of them or none, nothing
// when one it needs is missing.
bool MainWindow::importConverted(const QString &runDir)
{
    const QDir from(runDir);
    QList<converted_file> written;
    QStringList lacking;
    for (const converted_file &file : converterOutputs(filesPage)) {
        if (QFileInfo(from.filePath(file.source)).isFile())
            written << file;
        else if (file.required)
            lacking << file.source;
    }
    if (!lacking.isEmpty()) {
        show_message(this, QMessageBox::Warning, tr("Converted Files"),
                     tr("The conversion did not write these files:\n%1\n\nNothing was "
                        "copied into %2.")
                         .arg(lacking.join(QLatin1Char('\n')), currentDir),
                     QMessageBox::Ok);
        return false;
    }
    const QDir to(currentDir);
    save_set set;
    QStringList failed;
    {
        save_set::scope importing(set);
        for (const converted_file &file : written) {
            const QString target = to.filePath(file.target);
            if (copy_file(from.filePath(file.source), target))
                continue;
            const QString why = set.reason(target);
            failed << (why.isEmpty() ? tr("%1 could not be read").arg(from.filePath(file.source))
                                     : tr("%1: %2").arg(target, why));
        }
    }
    if (failed.isEmpty() && !set.commit())
        failed << tr("%1: %2").arg(set.stuck(), set.reason(set.stuck()));
    if (failed.isEmpty())
        return true;
    show_message(this, QMessageBox::Warning, tr("Converted Files"),
                 tr("The converted files could not be written into %1:\n%2\n\nNothing was "
                    "copied there.")
                     .arg(currentDir, failed.join(QLatin1Char('\n'))),
                 QMessageBox::Ok);
    return false;
}

// The imported starter gets the user's last phase back before the model is
// read; qv3.par stays unused, since its values are of the older layout.
void MainWindow::readConverted(int phase, bool usedPar)
{
    if (usedPar) {
        show_message(this, QMessageBox::Information, tr("Convert Model"),
                     tr("The model used the parameter file qv3.par. The converted model "
                        "starts from the values of its control file: \"use qv3.par\" is "
                        "off."),
                     QMessageBox::Ok);
    }
    if (!filesPage->read_starter_file()) {
        state = model_state::not_loaded;
        reading_message(tr("Problem reading files!"));
        return;
    }
    model->set_last_estim_phase(phase);
    filesPage->set_par_file(false);
    // Written in the layout every save writes.
    filesPage->setDatafileVersion(3.3, false);
    filesPage->write_starter_file();
    readFiles();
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
