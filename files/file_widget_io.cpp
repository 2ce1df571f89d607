// Reading and writing the whole file set of a model directory.
//
// A read that did not take in the whole set leaves the model partly reset,
// so a save after it would put defaults over the user's files: such a save
// asks first. A save writes every file to a temporary file first and puts
// them in place only when all were written whole (save_set), so a failed
// save leaves the old set as it was, never a mix of old and new files.

#include "file_widget.h"

#include "data_file.h"
#include "forecast_file.h"
#include "message_presenter.h"
#include "qv_file.h"
#include "qv_model.h"
#include "qv_version.h"
#include "save_set.h"
#include "side_files.h"
#include "ui_file_widget.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// The versions this editor reads: from 3.30 up to, not including, 3.40.
const float firstVersion = 3.3f;
const float firstUnsupportedVersion = 3.4f;

file_widget::control_read_fn controlReader = nullptr;
file_widget::control_write_fn controlWriter = nullptr;

// A format writer's result: some bytes, and the file put in place whole.
bool written(int bytes, const qv_file *file)
{
    return bytes > 0 && file->write_ok();
}

} // namespace

void file_widget::set_control_file_io(control_read_fn read, control_write_fn write)
{
    controlReader = read;
    controlWriter = write;
}

void file_widget::set_read_whole(bool whole)
{
    read_whole = whole;
}

bool file_widget::is_read_whole() const
{
    return read_whole;
}

bool file_widget::starter_was_read() const
{
    return starter_read;
}

// ---- reading --------------------------------------------------------------

bool file_widget::read_files(qv_model *model_inf)
{
    if (model == nullptr)
        model = model_inf ? model_inf : new qv_model(parentWidget() ? parentWidget() : this);
    read_whole = false;
    starter_read = false;
    model->reset();
    recover_saves();

    if (!starter_is_one_file() || !read_starter_file())
        return false;
    starter_read = true;
    setDatafileVersion(datafile_version);
    // Older models are converted by the main window; nothing else is read.
    if (datafile_version < firstVersion)
        return false;
    if (datafile_version >= firstUnsupportedVersion) {
        const QString msg = tr("The starter file %1 is of version %2, which is not supported: "
                               "models from version 3.30 up to, but not including, 3.40 can "
                               "be read.\n")
                                .arg(get_starter_file(), QString::number(datafile_version, 'f', 2));
        report_read_error(msg, msg);
        return false;
    }
    if (!read_model_files())
        return false;
    read_run_num_file(QStringLiteral("%1/runnumber.qv").arg(current_dir_path));
    read_whole = true;
    return true;
}

// Starter.qv in several cases: which one is the model's cannot be told.
bool file_widget::starter_is_one_file()
{
    const QStringList starters = starter_names(current_dir_path);
    if (starters.size() < 2 || QFileInfo::exists(get_starter_file()))
        return true;
    const QString msg = tr("The model directory %1 holds no starter.qv but several files of that "
                           "name in other cases: %2. None of them is read; keep the one that "
                           "belongs to the model, or name it starter.qv.\n")
                            .arg(current_dir_path, starters.join(QStringLiteral(", ")));
    report_read_error(msg, msg);
    return false;
}

// Each reader shows its own message; the read stops at the first failure,
// since the next files would be read into a model of the wrong shape.
bool file_widget::read_model_files()
{
    if (!read_data_file_330(data_file, model))
        return false;
    if (!read_forecast_file_330(forecast_file, model))
        return false;
    if (!read_control_file())
        return false;
    if (ui->checkBox_par_file->isChecked() && read_param_file_330(param_file, model) == 0)
        return false;
    if (ui->checkBox_pro_file->isChecked() && read_profile_file_330(profile_file, model) == 0)
        return false;
    return true;
}

bool file_widget::read_control_file()
{
    if (controlReader == nullptr) {
        control_file->error(tr("This program cannot read control files."));
        return false;
    }
    return controlReader(control_file, model);
}

// ---- writing --------------------------------------------------------------

bool file_widget::write_files()
{
    if (model == nullptr)
        return false;
    if (!read_whole) {
        QStringList existing;
        for (const QString &name : files_to_write()) {
            if (QFile::exists(name))
                existing << name;
        }
        if (!existing.isEmpty() && !confirm_replacing(existing))
            return false;
    }

    // What a stopped save left here goes before this one takes disk space.
    recover_saves();
    // Every save writes the 3.30 layout.
    setDatafileVersion(3.3, false);
    name_files_for_saving();
    // The starter written names the chosen files only once it is in place.
    const bool data_chosen = data_file_chosen;
    const bool control_chosen = control_file_chosen;
    // A profile save counts again from 0, only once it is in place.
    const int run_number = model->get_run_number();
    save_set set;
    QStringList failed;
    {
        save_set::scope collecting(set);
        failed = write_model_files();
    }
    if (!failed.isEmpty()) {
        report_write_failures(failed);
    } else if (!set.commit()) {
        report_commit_failure(set);
    } else {
        read_whole = true;
        report_rows_left_out();
        if (!set.recovered().isEmpty())
            show_message(parentWidget(), QMessageBox::Warning, tr("Interrupted Save"),
                         set.recovered());
        return true;
    }
    data_file_chosen = data_chosen;
    control_file_chosen = control_chosen;
    model->set_run_number(run_number);
    ui->label_run_num_val->setText(QString::number(run_number));
    return false;
}

QMap<QString, QByteArray> file_widget::written_set()
{
    QMap<QString, QByteArray> set;
    QTemporaryDir scratch;
    if (model == nullptr || controlWriter == nullptr || !scratch.isValid())
        return set;

    // Each file is written as a save writes it: its own comments, the
    // 3.30 layout.
    using writer = std::function<bool(qv_file *)>;
    const auto add = [&](const QString &target, const qv_file *own, const writer &write) {
        qv_file file(scratch.filePath(QString::number(set.size())));
        file.set_comments(own->get_comments());
        if (!write(&file) || !file.write_ok() || !file.open(QIODevice::ReadOnly))
            return false;
        set.insert(target, file.readAll());
        file.close();
        return true;
    };
    const writer starter = [this](qv_file *file) { return write_starter_to(file); };
    const writer data = [this](qv_file *file) { return write_data_file_330(file, model) > 0; };
    const writer forecast = [this](qv_file *file) {
        return write_forecast_file_330(file, model) > 0;
    };
    const writer control = [this](qv_file *file) { return controlWriter(file, model) > 0; };
    // The side files keep their values, written by the model program: only
    // their comment heads are the editor's.
    const auto withBody = [](const qv_file *own, qv_file *file) {
        return !QFile::exists(own->fileName()) || QFile::copy(own->fileName(), file->fileName());
    };
    const writer param = [&](qv_file *file) {
        return withBody(param_file, file) && write_param_file_330(file, model) > 0;
    };
    const writer profile = [&](qv_file *file) {
        return withBody(profile_file, file) && write_profile_file_330(file, model) > 0;
    };

    const QString dataTarget = QStringLiteral("%1/%2").arg(current_dir_path, data_file_name);
    const QString controlTarget = QStringLiteral("%1/%2").arg(current_dir_path, control_file_name);
    setFileVersion(3.3f + 0.000001f);
    bool whole = add(ui->label_starter_file->text(), starter_file, starter)
                 && add(dataTarget, data_file, data)
                 && add(forecast_file->fileName(), forecast_file, forecast)
                 && add(controlTarget, control_file, control);
    if (whole && ui->checkBox_par_file->isChecked())
        whole = add(param_file->fileName(), param_file, param);
    if (whole && ui->checkBox_pro_file->isChecked())
        whole = add(profile_file->fileName(), profile_file, profile);
    setFileVersion(datafile_version);
    if (!whole)
        set.clear();
    return set;
}

// The files a save writes, by the names it writes them under.
QStringList file_widget::files_to_write() const
{
    QStringList names;
    names << ui->label_starter_file->text()
          << QStringLiteral("%1/%2").arg(current_dir_path, data_file_name)
          << forecast_file->fileName()
          << QStringLiteral("%1/%2").arg(current_dir_path, control_file_name);
    if (ui->checkBox_par_file->isChecked())
        names << param_file->fileName();
    if (ui->checkBox_pro_file->isChecked())
        names << profile_file->fileName();
    names << QStringLiteral("%1/runnumber.qv").arg(current_dir_path);
    return names;
}

bool file_widget::confirm_replacing(const QStringList &names)
{
    const QString text =
        tr("The files of this model were not read completely, so the model held in the "
           "editor may differ from them. Saving replaces these files:\n%1\n\nReplace them?")
            .arg(names.join(QLatin1Char('\n')));
    const int answer = show_message(parentWidget(), QMessageBox::Warning, tr("Replace Files"), text,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

// Writes the set in its fixed order into the open save set, going on past a
// failure so that one message names every file that cannot be written;
// answers those files, each with the reason.
QStringList file_widget::write_model_files()
{
    QStringList failed;
    if (!write_starter_file())
        failed << failure(starter_file);
    if (!written(write_data_file_330(data_file, model), data_file))
        failed << failure(data_file);
    if (!written(write_forecast_file_330(forecast_file, model), forecast_file))
        failed << failure(forecast_file);
    if (controlWriter == nullptr)
        failed << tr("%1: this program cannot write control files").arg(control_file->fileName());
    else if (!written(controlWriter(control_file, model), control_file))
        failed << failure(control_file);
    if (ui->checkBox_par_file->isChecked() && write_param_file_330(param_file, model) == 0)
        failed << failure(param_file);
    if (ui->checkBox_pro_file->isChecked()) {
        // A profile run starts counting again.
        model->set_run_number(0);
        ui->label_run_num_val->setText(QStringLiteral("0"));
        if (write_profile_file_330(profile_file, model) == 0)
            failed << failure(profile_file);
    }
    if (!write_run_num_file())
        failed << failure(run_num_file);
    return failed;
}

// The file's name and why it was not written, as the system says it.
QString file_widget::failure(const qv_file *file)
{
    const QString why = file->write_error();
    return why.isEmpty() ? file->fileName() : tr("%1: %2").arg(file->fileName(), why);
}

// The rows whose year the user emptied were left out of the data file now
// in place; the tables show what it holds.
void file_widget::report_rows_left_out()
{
    const QStringList left_out = take_out_rows_without_year(model);
    if (left_out.isEmpty())
        return;
    show_message(parentWidget(), QMessageBox::Information, tr("Rows Deleted"),
                 tr("Rows whose year is empty are deleted: they are left out of the data file "
                    "and taken out of their tables.\n%1")
                     .arg(left_out.join(QLatin1Char('\n'))),
                 QMessageBox::Ok);
}

void file_widget::report_write_failures(const QStringList &failures)
{
    const QString text = tr("These files could not be written:\n%1\n\n"
                            "No file was replaced: every file of the model directory is as "
                            "it was before the save.")
                             .arg(failures.join(QLatin1Char('\n')));
    show_message(parentWidget(), QMessageBox::Critical, tr("File Write Error"), text,
                 QMessageBox::Ok);
}

void file_widget::report_commit_failure(const save_set &set)
{
    QString text = tr("Every file was written, but %1 could not be put in place (%2).")
                       .arg(set.stuck(), set.reason(set.stuck()));
    if (set.kept_aside().isEmpty()) {
        text += tr(" The files already replaced were put back, so every file of the model "
                   "directory is as it was before the save.");
    } else {
        text += tr(" Some files could not be put back as they were; the content each had "
                   "before the save is kept beside it, in:\n%1")
                    .arg(set.kept_aside().join(QLatin1Char('\n')));
    }
    if (!set.restored().isEmpty())
        text += tr("\n\nPut back as they were:\n%1").arg(set.restored().join(QLatin1Char('\n')));
    show_message(parentWidget(), QMessageBox::Critical, tr("File Write Error"), text,
                 QMessageBox::Ok);
}
