// Opening, saving and moving a model, and the question about unsaved edits.
//
// After a read that did not take in the whole set, the model is partly
// reset; the window then writes nothing until a model is read again, so that
// defaults never go over the files the model came from. Before a model is
// opened or created there is no model directory: nothing is saved until one
// is chosen. Every command that replaces the model in memory asks first
// when it holds unsaved edits.

#include "mainwindow.h"

#include "data_widget.h"
#include "file_widget.h"
#include "fleet_widget.h"
#include "line_forms.h"
#include "forecast_widget.h"
#include "message_presenter.h"
#include "population_widget.h"
#include "qv_file.h"
#include "qv_model.h"
#include "ui_mainwindow.h"
#include "unsaved_edits.h"
#include "user_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char *const controlFilter = "ctl files (*.ctl);;QV files (*.qv);;all files (*.*)";
const char *const dataFilter = "data files (*.dat);;QV files (*.qv);;all files (*.*)";

bool sameDirectory(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The files a save writes besides the data and control files. Case is
// ignored, as on the file systems the models come from.
bool namesFileOfSet(const QString &name, const QString &other)
{
    static const QStringList setNames = {
        QStringLiteral("starter.qv"), QStringLiteral("forecast.qv"),
        QStringLiteral("runnumber.qv"), QStringLiteral("qv3.par"),
        QStringLiteral("ProfileValues.qv"), QStringLiteral("wtatage.qv")};
    return setNames.contains(name, Qt::CaseInsensitive)
           || name.compare(other, Qt::CaseInsensitive) == 0;
}

// Copies the file into the directory under its own name, unless the
// directory has an entry of that name (a link too, whether or not it leads
// anywhere), which stays. True when the directory holds the file after.
bool carryFile(const QString &file, const QDir &dir)
{
    const QFileInfo source(file);
    const QFileInfo target(dir.filePath(source.fileName()));
    if (target.exists() || target.isSymLink())
        return true;
    return source.isFile() && QFile::copy(source.absoluteFilePath(), target.filePath());
}

// A side file the model uses goes with it; true when it did. One that could
// not is added to `left`.
bool carrySideFile(bool used, const QString &file, const QDir &dir, QStringList &left)
{
    if (!used)
        return false;
    if (carryFile(file, dir))
        return true;
    left << file;
    return false;
}

} // namespace

QString MainWindow::getDataFile() const
{
    return filesPage ? filesPage->getDataFileName() : QString();
}

QString MainWindow::getControlFile() const
{
    return filesPage ? filesPage->getControlFileName() : QString();
}

// Where the set is read from and written to: the starter's directory.
QString MainWindow::modelDir() const
{
    return QFileInfo(filesPage->get_starter_file()).absolutePath();
}

// ---- opening ----------------------------------------------------------------

void MainWindow::openDirectory(QString fname)
{
    if (!askToSaveEdits(tr("opening another model")))
        return;
    if (!chooseStarter(fname))
        return;
    filesPage->set_starter_file(fname);
    currentDir = QFileInfo(fname).absolutePath();
    QDir::setCurrent(currentDir);
    filesPage->new_directory(currentDir, false);
    readFiles();
}

// Asks until a readable starter file is named; false when the user gave up.
// A name that cannot be read never reaches the Files page, so a later save
// cannot write the set beside it.
bool MainWindow::chooseStarter(QString &fname)
{
    QString title = tr("Select Starter File");
    for (;;) {
        if (fname.isEmpty()) {
            fname = user_dialogs::current()->openFileName(this, title, currentDir,
                                                          tr("Starter files (starter.qv)"));
            if (fname.isEmpty())
                return false;
        }
        const QFileInfo starter(fname);
        if (starter.isFile() && starter.isReadable())
            return true;
        fname.clear();
        title = tr("Invalid Starter File - Select File");
        const int answer =
            show_message(this, QMessageBox::Question, tr("Unreadable file"),
                         tr("starter.qv is unreadable. Do you wish to select another file?"),
                         QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
}

void MainWindow::readFiles()
{
    // read_files resets the model first.
    if (filesPage->read_files(model)) {
        state = model_state::loaded;
        edits->matched();
        dataPage->refresh();
        forecastPage->refresh();
        fleetsPage->refresh();
        populationsPage->refresh();
        return;
    }
    state = model_state::not_loaded;
    // Only the version of a starter read now tells an older model; a starter
    // that could not be read says nothing of it.
    const float version = filesPage->get_version_number(filesPage->getDatafileVersion());
    if (filesPage->starter_was_read() && version < 330.0f)
        askVersion();
    else
        reading_message(tr("Problem reading files!"));
}

void MainWindow::askVersion()
{
    const QString text = tr("This program does not support datafiles earlier than 3.30\n"
                            "What do you wish to do?");
    const QString details =
        tr("You may proceed in one of three ways:\n"
           " 1) convert the model (the program will use qv_trans.exe)\n"
           "    (select Run, then Exit, then select a new directory),\n"
           " 2) choose another starter.qv (a different model), or\n"
           " 3) quit the program.");
    const int choice =
        show_choice(this, QMessageBox::Question, tr("Datafile version mis-match"), text, details,
                    {tr("Convert Model"), tr("Choose Another"), tr("Quit GUI")});
    switch (choice) {
    case 0:
        run_trans();
        break;
    case 2:
        quitGui();
        break;
    default:
        // Also Escape and the close box.
        openDirectory();
        break;
    }
}

void MainWindow::quitGui()
{
    quitRequested = true;
    close();
}

void MainWindow::readCurrentFiles()
{
    if (askToSaveEdits(tr("reading the files again")))
        readFiles();
}

void MainWindow::openControlFile()
{
    if (!askToSaveEdits(tr("reading another control file")))
        return;
    const QString chosen = user_dialogs::current()->openFileName(
        this, tr("Select Control File"), currentDir, tr(controlFilter));
    if (chosen.isEmpty())
        return;
    filesPage->set_control_file(chosen);
    readFiles();
}

void MainWindow::openDataFile()
{
    if (!askToSaveEdits(tr("reading another data file")))
        return;
    const QString chosen = user_dialogs::current()->openFileName(
        this, tr("Select Data File"), currentDir, tr(dataFilter));
    if (chosen.isEmpty())
        return;
    filesPage->set_data_file(chosen);
    readFiles();
}

// ---- saving -----------------------------------------------------------------

// True, with a message, when the model in memory must not be written: a
// model read in part would put defaults over its files, and a model never
// opened or created has no directory of its own.
bool MainWindow::refuseWriting(const QString &command)
{
    QString why;
    if (state == model_state::not_loaded) {
        why = tr("The model was not read completely, so the editor holds a model that is "
                 "partly reset. Writing it would put it over the files in %1.\n\n"
                 "Open a model first.")
                  .arg(modelDir());
    } else if (state == model_state::fresh) {
        why = tr("No model was opened or created, so there is no model directory to write "
                 "it into.\n\nOpen a model first, or choose a directory for this one with "
                 "\"Create a new model\".");
    } else {
        return false;
    }
    show_message(this, QMessageBox::Warning, command, why, QMessageBox::Ok);
    return true;
}

bool MainWindow::writeModel(const QString &command)
{
    return !refuseWriting(command) && saveSet();
}

bool MainWindow::saveSet()
{
    if (!filesPage->write_files())
        return false;
    state = model_state::loaded;
    edits->matched();
    return true;
}

void MainWindow::saveFiles()
{
    writeModel(tr("Save current model"));
}

void MainWindow::saveDataFile()
{
    saveFileBeside(tr("Select Data File"), tr(dataFilter), filesPage->getDataFileName(),
                   filesPage->getControlFileName(), tr("data"), &file_widget::set_data_file);
}

void MainWindow::saveControlFile()
{
    saveFileBeside(tr("Select Control File"), tr(controlFilter), filesPage->getControlFileName(),
                   filesPage->getDataFileName(), tr("control"), &file_widget::set_control_file);
}

// The data and control files live beside the starter, which names them by
// bare name: a new name is chosen in the model directory, and the whole set
// is saved with it. The name is taken as the starter will record it (one
// token), and never the name of another file of the set, which the save
// would write twice.
bool MainWindow::saveFileBeside(const QString &title, const QString &filter,
                                const QString &current, const QString &other,
                                const QString &what,
                                void (file_widget::*choose)(QString, bool))
{
    if (refuseWriting(title))
        return false;
    const QString dir = modelDir();
    const QString chosen = user_dialogs::current()->saveFileName(this, title, dir, filter);
    if (chosen.isEmpty())
        return false;
    const QFileInfo file(chosen);
    if (!sameDirectory(file.absolutePath(), dir)) {
        show_message(this, QMessageBox::Warning, title,
                     tr("The %1 file is kept in the model directory %2, beside the starter "
                        "file, which names it without a directory; %3 is in another "
                        "directory.\n\nTo move the model to another directory, use \"Create "
                        "a new model\".")
                         .arg(what, dir, chosen),
                     QMessageBox::Ok);
        return false;
    }
    const QString name = file_token(file.fileName(), current);
    if (namesFileOfSet(name, other)) {
        show_message(this, QMessageBox::Warning, title,
                     tr("%1 is the name of another file of the model; the %2 file cannot "
                        "take it.")
                         .arg(name, what),
                     QMessageBox::Ok);
        return false;
    }
    if (name != current && QFileInfo::exists(QDir(dir).filePath(name))) {
        const int answer =
            show_message(this, QMessageBox::Question, title,
                         tr("%1 already exists in the model directory.\nDo you want to "
                            "replace it?")
                             .arg(name),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    (filesPage->*choose)(QDir(dir).filePath(name), false);
    return writeModel(title);
}

// ---- new directories --------------------------------------------------------

// Writes the model into a directory of the user's choice, and nothing at
// all unless one other than the model's own is chosen.
void MainWindow::createNewDirectory()
{
    const QString command = tr("Create a new model");
    // A fresh model may go to a new directory; a model read in part nowhere.
    if (state == model_state::not_loaded && refuseWriting(command))
        return;
    const int answer = show_message(this, QMessageBox::Question, tr("Select New Directory"),
                                    tr("This will over-write any duplicate files in the "
                                       "selected directory.\nDo you wish to continue?"),
                                    QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes && chooseNewDirectory())
        saveSet();
}

void MainWindow::openNewDirectory()
{
    chooseNewDirectory();
}

// Moves the file set into a directory the user chooses; false when none
// other than the model's own was chosen. Weight-at-age and the side files
// the model uses go with it; a file of that name the new directory has
// stays. A side file that cannot go with it is no longer used.
bool MainWindow::chooseNewDirectory()
{
    const QString old = currentDir;
    const QString chosen =
        user_dialogs::current()->existingDirectory(this, tr("Select New Directory"), old);
    if (chosen.isEmpty() || chosen == old || sameDirectory(chosen, old)
        || sameDirectory(chosen, modelDir()))
        return false;
    const QDir target(chosen);
    carryFile(QDir(old).filePath(QStringLiteral("wtatage.qv")), target);
    QStringList left;
    const bool par =
        carrySideFile(filesPage->uses_par_file(), filesPage->get_param_file(), target, left);
    const bool pro =
        carrySideFile(filesPage->uses_pro_file(), filesPage->get_profile_file(), target, left);
    currentDir = chosen;
    filesPage->new_directory(currentDir, true);
    filesPage->set_par_file(par);
    filesPage->set_pro_file(pro);
    if (!left.isEmpty()) {
        show_message(this, QMessageBox::Warning, tr("Select New Directory"),
                     tr("These files of the model could not be copied into %1, so the new "
                        "model does not use them:\n%2")
                         .arg(chosen, left.join(QLatin1Char('\n'))),
                     QMessageBox::Ok);
    }
    return true;
}

// Relative names are taken in the model directory. The target is written as
// every file of a save is: replaced only once the whole source is written,
// and never through a link out of its directory.
bool MainWindow::copy_file(QString old_file, QString new_file)
{
    QFile source(QDir(currentDir).absoluteFilePath(old_file));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    qv_file target(QDir(currentDir).absoluteFilePath(new_file));
    if (!target.open(QIODevice::WriteOnly))
        return false;
    target.write_bytes(source.readAll());
    target.close();
    return target.write_ok();
}

QString MainWindow::findFile(QString title, QString filters)
{
    return user_dialogs::current()->openFileName(this, tr("Select %1 File").arg(title),
                                                 currentDir, filters);
}

int MainWindow::ask_missing_file(QString)
{
    return show_message(this, QMessageBox::Question, tr("Missing File"),
                        tr("Starter.qv file is not found in this directory or is not "
                           "readable. \nDo you wish to create a new one?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

// ---- unsaved edits ----------------------------------------------------------

bool MainWindow::hasUnsavedEdits()
{
    // A partly reset model holds nothing worth saving, and may not be saved.
    return state != model_state::not_loaded && edits->found();
}

// Before the model in memory is closed or replaced (`before` says by what):
// true when it may be, its edits saved or given up.
bool MainWindow::askToSaveEdits(const QString &before)
{
    if (!hasUnsavedEdits())
        return true;
    const int answer =
        show_message(this, QMessageBox::Question, tr("Unsaved Changes"),
                     tr("The model has changes that are not saved.\n"
                        "Do you want to save them before %1?")
                         .arg(before),
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                     QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return writeModel(tr("Save current model"));
    return answer == QMessageBox::Discard;
}
