/*
 * Converts a model directory in one pass: the starter, data, forecast and control files are read
 * into one model in memory, the model is adapted to the newer layout, and then the new files are
 * written. The model and its file set belong to a host object local to the call. Because the four
 * files are all read before the first write, a failed read leaves the target untouched, while a
 * failed write can leave files written earlier in place.
 */
#include "model_conversion_324.h"

#include "carry_to_330.h"
#include "control_file.h"
#include "control_file_324.h"
#include "data_file.h"
#include "data_file_324.h"
#include "file_set_host.h"
#include "forecast_file.h"
#include "forecast_file_324.h"
#include "message_presenter.h"
#include "qv_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The first version of the newer layout, which the file set reads itself.
const int firstNewVersion = 330;

void problem(const QString &text)
{
    show_message(nullptr, QMessageBox::Critical, QStringLiteral("Error"), text);
}

void warning(const QString &text)
{
    show_message(nullptr, QMessageBox::Warning, QStringLiteral("Warning"), text);
}

using reader_fn = bool (*)(qv_file *, qv_model *);
using writer_fn = int (*)(qv_file *, qv_model *);

// One model file: read in the older layout, written in the newer one with
// the comments it was read with.
struct model_file
{
    QString source;
    reader_fn read;
    writer_fn write;
    QStringList comments;
};

// The comments are taken over even after a failed read; they live in the file object, which ends
// with this function, and write_file needs them later for a different one.
bool read_file(model_file &file, qv_model *model)
{
    qv_file in(file.source);
    if (!in.exists()) {
        problem(QStringLiteral("The file %1 does not exist.").arg(file.source));
        return false;
    }
    const bool whole = file.read(&in, model);
    file.comments = in.get_comments();
    return whole;
}

// Success needs both a positive byte count and a good state of the output file. When the file
// gives no reason for a failure, the shorter message is shown.
bool write_file(const model_file &file, qv_model *model, const QString &target)
{
    qv_file out(target);
    out.set_comments(file.comments);
    // Bytes written are not yet a file in place.
    if (file.write(&out, model) > 0 && out.write_ok())
        return true;
    const QString reason = out.write_error();
    problem(reason.isEmpty() ? QStringLiteral("The file %1 could not be written.").arg(target)
                             : QStringLiteral("The file %1 could not be written: %2")
                                   .arg(target, reason));
    return false;
}

QString or_else(const QString &name, const QString &fallback)
{
    return name.isEmpty() ? fallback : name;
}

} // namespace

// The empty names are filled in by convert() from the old starter. The forecast and weight-at-age
// names have no such fallback, so every set of names must give them.
model_conversion_324::names model_conversion_324::model_names()
{
    return {QString(), QString(), QStringLiteral("forecast.qv"), QString(),
            QStringLiteral("wtatage.qv")};
}

model_conversion_324::names model_conversion_324::new_names()
{
    return {QStringLiteral("starter.qv_new"), QStringLiteral("data.qv_new"),
            QStringLiteral("forecast.qv_new"), QStringLiteral("control.qv_new"),
            QStringLiteral("wtatage.qv_new")};
}

bool model_conversion_324::convert(const QString &source_dir, const QString &target_dir,
                                   const names &out)
{
    file_set_host window;
    qv_model *model = window.model;
    file_widget *files = window.files;
    const QDir source(source_dir);
    const QDir target(target_dir);

    files->new_directory(source.absolutePath());
    model->reset();
    // The name the directory gives it, which may be Starter.qv.
    const QString starter_read = files->get_starter_file();
    if (!files->read_starter_file(starter_read))
        return false;
    // The part before the first point is compared as a whole number, so 330 and above is refused
    // and shown as 3.30. Text that is no number gives 0 and passes as the older layout.
    const int version = files->getDatafileVersion().section(QLatin1Char('.'), 0, 0).toInt();
    if (version >= firstNewVersion) {
        problem(QStringLiteral("The model in %1 is of version %2.%3, not of the 3.24 layout; "
                               "it is not converted.")
                    .arg(source.absolutePath()).arg(version / 100).arg(version % 100, 2, 10,
                                                                       QLatin1Char('0')));
        return false;
    }

    // The data file first: it makes the fleets the other files refer to.
    model_file data{files->get_data_file(), read_data_file_324, write_data_file_330, {}};
    model_file forecast{source.filePath(QStringLiteral("forecast.qv")), read_forecast_file_324,
                        write_forecast_file_330, {}};
    model_file control{files->get_control_file(), read_control_file_324, write_control_file_330,
                       {}};
    // The order matters and the chain stops at the first failure, so a later file is not read into
    // a model that lacks its fleets.
    if (!read_file(data, model) || !read_file(forecast, model) || !read_file(control, model))
        return false;
    // Shown, and yet converted: the rest of the model is carried whole.
    for (const QString &text : carry_to_330(model).carry())
        warning(text);
    // Its values follow the 3.24 parameter lines.
    if (files->get_par_file_choice() != 0) {
        files->set_par_file(false);
        warning(QStringLiteral("The starter uses qv3.par, whose values are in the order of the "
                               "3.24 parameter lines; the converted starter does not use it."));
    }

    // The version test above needs the value from the old starter, so the new one is set only now,
    // just ahead of writing the starter.
    files->setDatafileVersion(3.3, false);
    const QString starter =
        target.filePath(or_else(out.starter, QFileInfo(starter_read).fileName()));
    if (!files->write_starter_file(starter)) {
        problem(QStringLiteral("The file %1 could not be written.").arg(starter));
        return false;
    }
    // The data and control names fall back to those the old starter gave, placed in the target
    // directory. As with the reads, the first file that fails ends the chain and the later ones
    // are not written.
    if (!write_file(data, model, target.filePath(or_else(out.data, files->getDataFileName())))
        || !write_file(forecast, model, target.filePath(out.forecast))
        || !write_file(control, model,
                       target.filePath(or_else(out.control, files->getControlFileName()))))
        return false;

    if (!model->getReadWtAtAge())
        return true;
    const QString wtatage = source.filePath(QStringLiteral("wtatage.qv"));
    const QString copy = target.filePath(out.wtatage);
    if (!QFileInfo::exists(wtatage)) {
        problem(QStringLiteral("The model reads weight at age, but %1 does not exist.").arg(wtatage));
        return false;
    }
    // When both paths name the same file it is already in place, and going on would remove the
    // only copy before it could be copied.
    if (QFileInfo(copy).absoluteFilePath() == QFileInfo(wtatage).absoluteFilePath())
        return true;
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier conversion has
    // to go first.
    QFile::remove(copy);
    if (!QFile::copy(wtatage, copy)) {
        problem(QStringLiteral("The file %1 could not be written.").arg(copy));
        return false;
    }
    return true;
}
