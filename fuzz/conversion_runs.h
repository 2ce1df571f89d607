#ifndef CONVERSION_RUNS_H
#define CONVERSION_RUNS_H

// How the hostile-input checks run the conversion from the 3.24 layout on
// one input: the input is one file (data, control or forecast) of the
// project's rich 3.24 model, whose other files are as they are. When the
// model is read whole, it is converted as qv_convert converts it, and the
// result is checked: the 3.30 readers read it back whole, and saving it
// again writes every file byte for byte as the conversion wrote it. The
// fuzz targets and the regression test share these.

#include "reader_runs.h"

#include "control_file.h"
#include "file_set_host.h"
#include "file_widget.h"
#include "message_presenter.h"
#include "model_conversion_324.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>

namespace conversion_runs {

// The 3.24 model every input is one file of.
inline QString base_model()
{
    return QStringLiteral(QV_FIXTURES_DIR "/legacy/models/rich");
}

inline bool fresh_dir(const QString &path)
{
    QDir(path).removeRecursively();
    return QDir().mkpath(path);
}

// The base model in `dir`, the input in place of its file `name`. A model
// that asks for weight at age has a file of it to be copied.
inline bool make_model(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QDir base(base_model());
    for (const QString &file : base.entryList(QDir::Files)) {
        if (file != name && !QFile::copy(base.filePath(file), reader_runs::path_in(dir, file)))
            return false;
    }
    return reader_runs::write_bytes(reader_runs::path_in(dir, name), bytes)
           && reader_runs::write_bytes(reader_runs::path_in(dir, QStringLiteral("wtatage.qv")),
                                       "#C weight at age\r\n999\r\n");
}

// Where a file saved again first differs from the conversion's.
inline QString first_difference(const QByteArray &converted, const QByteArray &saved)
{
    const QList<QByteArray> before = converted.split('\n');
    const QList<QByteArray> after = saved.split('\n');
    for (int i = 0; i < qMax(before.size(), after.size()); ++i) {
        if (before.value(i) != after.value(i)) {
            return QStringLiteral("line %1 \"%2\" is saved as \"%3\"")
                .arg(i + 1)
                .arg(QString::fromLatin1(before.value(i).left(100).trimmed()),
                     QString::fromLatin1(after.value(i).left(100).trimmed()));
        }
    }
    return QString();
}

// The converted model in `dir` opened as the editor opens a model and saved
// again: empty when it reads back whole and saves as it was written, else
// what failed. Its messages are added to `messages`.
inline QString check_converted(const QString &dir, int &messages)
{
    message_recorder rec;
    file_set_host host;
    host.files->new_directory(dir);
    const bool whole = host.files->read_files(host.model);
    const QMap<QString, QByteArray> saved = whole ? host.files->written_set()
                                                  : QMap<QString, QByteArray>();
    messages += rec.count();
    if (!whole) {
        return QStringLiteral("the converted model does not read back whole: %1")
            .arg(rec.texts().value(0));
    }
    if (saved.isEmpty())
        return QStringLiteral("the converted model cannot be saved again");
    for (auto it = saved.constBegin(); it != saved.constEnd(); ++it) {
        QFile file(it.key());
        const QByteArray converted = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (converted != it.value()) {
            return QStringLiteral("a save of the converted model differs from %1: %2")
                .arg(QFileInfo(it.key()).fileName(), first_difference(converted, it.value()));
        }
    }
    return QString();
}

// The messages a conversion may print: the capped warnings of its three
// reads and four writes and a few of its own, and up to three for each line
// of the control file (a parameter line's environmental, deviation and block
// links, each of which the 3.30 layout may have no place for).
inline int conversion_bound(const QString &source)
{
    QFile control(reader_runs::path_in(source, QStringLiteral("control.ctl")));
    const int lines = control.open(QIODevice::ReadOnly) ? control.readAll().count('\n') + 1 : 0;
    return 50 + 3 * lines;
}

// Converts the base model with the input as its file `name`, into a
// directory made afresh for each input, and checks the result. The
// converter prints its messages, one line each, so that their bound grows
// with the control file; the messages counted against the reader's bound
// are those of the editor opening and saving the converted model, which
// shows each in a box.
inline reader_runs::outcome convert_run(const QByteArray &bytes, const QString &dir,
                                        const QString &name)
{
    const QString source = reader_runs::path_in(dir, QStringLiteral("model_324"));
    const QString target = reader_runs::path_in(dir, QStringLiteral("model_330"));
    if (!fresh_dir(source) || !fresh_dir(target) || !make_model(source, name, bytes))
        return {};
    file_widget::set_file_chooser(reader_runs::no_file_chosen);
    file_widget::set_control_file_io(read_control_file_330, write_control_file_330);

    reader_runs::outcome result;
    bool written = false;
    int printed = 0;
    {
        message_recorder rec;
        rec.setAnswer(QMessageBox::No);
        model_conversion_324 conversion;
        written = conversion.convert(source, target, model_conversion_324::model_names());
        printed = rec.count();
    }
    // The conversion writes the starter once every file was read whole.
    result.converted = QFileInfo::exists(reader_runs::path_in(target, QStringLiteral("starter.qv")));
    const int bound = conversion_bound(source);
    if (printed > bound) {
        result.broken = QStringLiteral("the conversion printed %1 messages, more than %2")
                            .arg(printed).arg(bound);
    } else if (result.converted && !written) {
        result.broken = QStringLiteral("the model was read whole, but its conversion was not written");
    } else if (result.converted) {
        result.broken = check_converted(target, result.messages);
    }
    return result;
}

inline reader_runs::outcome data_run(const QByteArray &bytes, const QString &dir)
{
    return convert_run(bytes, dir, QStringLiteral("data.dat"));
}

inline reader_runs::outcome control_run(const QByteArray &bytes, const QString &dir)
{
    return convert_run(bytes, dir, QStringLiteral("control.ctl"));
}

inline reader_runs::outcome forecast_run(const QByteArray &bytes, const QString &dir)
{
    return convert_run(bytes, dir, QStringLiteral("forecast.qv"));
}

// The editor's open and save of the converted model: the readers and
// writers of its four files, each with its capped warnings.
const reader_runs::reader_run data_324{"convert_data_324", data_run, 50, true};
const reader_runs::reader_run control_324{"convert_control_324", control_run, 50, true};
const reader_runs::reader_run forecast_324{"convert_forecast_324", forecast_run, 50, true};

} // namespace conversion_runs

#endif // CONVERSION_RUNS_H
