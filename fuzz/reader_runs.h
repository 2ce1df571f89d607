#ifndef READER_RUNS_H
#define READER_RUNS_H

// How the hostile-input checks run each reader on one input: the fuzz
// targets and the regression test share these, so a saved input replays
// exactly as it was found. Each run reads the bytes into a fresh model,
// writes the model back (a damaged read must still save without harm) and
// answers the number of messages raised; no box ever waits.

#include "compositionage.h"
#include "compositionlength.h"
#include "control_file.h"
#include "data_file.h"
#include "file_widget.h"
#include "fleet.h"
#include "forecast_file.h"
#include "message_presenter.h"
#include "qv_file.h"
#include "qv_model.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>

namespace reader_runs {

inline QString path_in(const QString &dir, const QString &name)
{
    return dir + QLatin1Char('/') + name;
}

inline bool write_bytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// What one run of an input gave.
struct outcome
{
    int messages = 0;
    // The model was read whole and converted (the conversion's runs only).
    bool converted = false;
    // The check of the result that failed, empty when none did.
    QString broken;
};

// The outcome of a run whose only result is its messages.
inline outcome counted(const message_recorder &rec)
{
    outcome result;
    result.messages = rec.count();
    return result;
}

using shaper = std::function<void(qv_model &)>;
using reader = bool (*)(qv_file *, qv_model *);
using writer = int (*)(qv_file *, qv_model *);

// Shapes the model, reads `name` (holding the bytes) and writes the model
// back under a second name.
inline outcome read_and_write(const QByteArray &bytes, const QString &dir, const QString &name,
                          const shaper &shape, reader read, writer write)
{
    const QString path = path_in(dir, name);
    if (!write_bytes(path, bytes))
        return {};
    message_recorder rec;
    qv_model model;
    model.reset();
    if (shape)
        shape(model);
    qv_file in(path);
    read(&in, &model);
    qv_file out(path_in(dir, QStringLiteral("written_") + name));
    out.set_comments(in.get_comments());
    write(&out, &model);
    return counted(rec);
}

inline outcome data_run(const QByteArray &bytes, const QString &dir)
{
    return read_and_write(bytes, dir, QStringLiteral("data.dat"), shaper(),
                          read_data_file_330, write_data_file_330);
}

// The forecast fixtures' model: two seasons, two areas, two fishing fleets
// and a survey.
inline void forecast_shape(qv_model &model)
{
    const QStringList names{QStringLiteral("FISHERY1"), QStringLiteral("FISHERY2"),
                            QStringLiteral("SURVEY1")};
    model.set_num_seasons(2);
    model.set_num_areas(2);
    model.set_num_fleets(names.count());
    for (int i = 0; i < names.count(); ++i) {
        Fleet *fleet = model.getFleet(i);
        fleet->setName(names.at(i));
        fleet->setActive(true);
        fleet->setTypeInt(i < 2 ? Fleet::Fishing : Fleet::Survey);
    }
    model.assignFleetNumbers();
}

inline outcome forecast_run(const QByteArray &bytes, const QString &dir)
{
    return read_and_write(bytes, dir, QStringLiteral("forecast.qv"), forecast_shape,
                          read_forecast_file_330, write_forecast_file_330);
}

// What the data file gives the model before its control file is read.
struct dimensions
{
    int genders;
    int areas;
    int seasons;
    int ages;
    int age_bins;
    int length_bins;
    bool age_keys;      // an age-error definition with a negative sd
};

inline shaper control_shape(const dimensions &d)
{
    return [d](qv_model &model) {
        model.set_num_genders(d.genders);
        model.set_num_areas(d.areas);
        model.set_num_seasons(d.seasons);
        model.set_num_ages(d.ages);
        model.get_age_composition()->setNumberBins(d.age_bins);
        model.get_length_composition()->setNumberBins(d.length_bins);
        if (d.age_keys) {
            model.get_age_composition()->setNumberErrorDefs(1);
            model.get_age_composition()->setErrorDefStdv(0, {QStringLiteral("-1")});
        }
    };
}

// A model as a data file fixture leaves it.
inline shaper data_file_shape(const QString &data_path)
{
    return [data_path](qv_model &model) {
        qv_file file(data_path);
        read_data_file_330(&file, &model);
    };
}

// The model shapes the control fixtures were made for.
inline QList<shaper> control_shapes()
{
    return {
        control_shape({1, 1, 1, 20, 20, 30, false}),
        control_shape({2, 2, 2, 20, 20, 30, true}),
        control_shape({2, 1, 1, 5, 3, 10, false}),
        data_file_shape(QStringLiteral(QV_FIXTURES_DIR "/control/full/full.dat")),
    };
}

// A control input may start with the line "#shape N", which chooses the
// model shape (N modulo the number of shapes) and is not part of the file;
// without it the first shape is used. One shape per input keeps each run
// a single read.
// Takes the "#shape N" line off the input and answers N modulo `shapes`.
inline int take_shape(QByteArray &file, int shapes)
{
    if (!file.startsWith("#shape "))
        return 0;
    const int end = file.indexOf('\n');
    const QByteArray line = file.left(end < 0 ? file.size() : end).trimmed();
    file.remove(0, end < 0 ? file.size() : end + 1);
    return qAbs(line.mid(7).toInt() % shapes);
}

inline outcome control_run(const QByteArray &bytes, const QString &dir)
{
    const QList<shaper> shapes = control_shapes();
    QByteArray file = bytes;
    const int shape = take_shape(file, shapes.count());
    return read_and_write(file, dir, QStringLiteral("control.ctl"), shapes.at(shape),
                          read_control_file_330, write_control_file_330);
}

// The open-file dialog offered for a missing file: nothing is chosen.
inline QString no_file_chosen(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

// The starter is read by the Files page of a model directory, as the
// editor opens a model, and written back by it.
inline outcome starter_run(const QByteArray &bytes, const QString &dir)
{
    const QString path = path_in(dir, QStringLiteral("starter.qv"));
    if (!write_bytes(path, bytes))
        return {};
    message_recorder rec;
    file_widget::set_file_chooser(no_file_chosen);
    qv_model model;
    model.reset();
    file_widget files(&model);
    files.new_directory(dir);
    files.read_starter_file(path);
    files.write_starter_file(path_in(dir, QStringLiteral("written_starter.qv")));
    return counted(rec);
}

// A whole-set input holds the starter, data, forecast and control files
// and the side files qv3.par, ProfileValues.qv and runnumber.qv, in that
// order, separated by this line; a file left out is missing, and so is a
// side file left empty.
const char file_separator[] = "\n#==== next file ====\n";

enum set_file { set_starter, set_data, set_forecast, set_control, set_param, set_profile,
                set_run_number, set_files };

inline QList<QByteArray> split_files(const QByteArray &bytes)
{
    const QByteArray separator(file_separator);
    QList<QByteArray> files;
    int from = 0;
    while (files.count() < set_files - 1) {
        const int at = bytes.indexOf(separator, from);
        if (at < 0)
            break;
        files << bytes.mid(from, at - from);
        from = at + separator.size();
    }
    files << bytes.mid(from);
    return files;
}

// Writes the side files the input holds into the model directory; answers
// whether it holds a profile-values file.
inline bool write_side_files(const QString &dir, const QList<QByteArray> &files)
{
    const char *const names[] = {"qv3.par", "ProfileValues.qv", "runnumber.qv"};
    for (int file = set_param; file < files.count(); ++file) {
        if (!files.at(file).isEmpty())
            write_bytes(path_in(dir, QLatin1String(names[file - set_param])), files.at(file));
    }
    return !files.value(set_profile).isEmpty();
}

// Writes a file of the set where the starter names it, when that is inside
// the model directory.
inline void write_named(const QString &dir, const QString &path, const QByteArray &bytes)
{
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(QDir::cleanPath(dir) + QLatin1Char('/')))
        return;
    QDir().mkpath(QFileInfo(clean).absolutePath());
    write_bytes(clean, bytes);
}

// The whole set is read as the editor opens a model directory and saved as
// its save does, into a directory made afresh for each input.
inline outcome set_run(const QByteArray &bytes, const QString &dir)
{
    const QString set_dir = path_in(dir, QStringLiteral("set"));
    QDir(set_dir).removeRecursively();
    if (!QDir().mkpath(set_dir))
        return {};
    const QList<QByteArray> files = split_files(bytes);
    const QString starter = path_in(set_dir, QStringLiteral("starter.qv"));
    write_bytes(starter, files.at(set_starter));
    if (files.count() > set_forecast)
        write_bytes(path_in(set_dir, QStringLiteral("forecast.qv")), files.at(set_forecast));
    const bool profile = write_side_files(set_dir, files);
    file_widget::set_file_chooser(no_file_chosen);
    file_widget::set_control_file_io(read_control_file_330, write_control_file_330);

    // The data and control files go where the starter names them.
    if (files.count() > set_data) {
        message_recorder quiet;
        qv_model model;
        file_widget probe(&model);
        probe.new_directory(set_dir);
        probe.read_starter_file(starter);
        write_named(set_dir, probe.get_data_file(), files.at(set_data));
        if (files.count() > set_control)
            write_named(set_dir, probe.get_control_file(), files.at(set_control));
    }

    message_recorder rec;
    qv_model model;
    file_widget page(&model);
    page.new_directory(set_dir);
    // The starter says whether the parameter file is read; the profile
    // values are the user's choice, made here when there are some.
    page.set_pro_file(profile);
    page.read_files(&model);
    page.write_files();
    return counted(rec);
}

// A reader as the hostile-input checks run it.
struct reader_run {
    const char *name;   // the fuzz target's and the regression folder's name
    outcome (*run)(const QByteArray &, const QString &);
    // More messages than this from one input is a flood of boxes. One read
    // stops at its first problem, after at most a few capped warnings, and
    // the writer after it has capped warnings of its own; the whole set
    // adds up the readers and writers of its files and the save's questions.
    int max_messages;
    // Whether its inputs go on to the conversion, whose count is kept.
    bool converts = false;
};

const reader_run data{"data", data_run, 20};
const reader_run forecast{"forecast", forecast_run, 20};
const reader_run control{"control", control_run, 20};
const reader_run starter{"starter", starter_run, 10};
const reader_run set{"set", set_run, 50};

// One whole-set input of the files at these paths, in the order of
// split_files; a path that names no file gives an empty file.
inline QByteArray set_input(const QStringList &paths)
{
    QByteArray input;
    for (int i = 0; i < paths.count(); ++i) {
        if (i > 0)
            input += file_separator;
        QFile file(paths.at(i));
        if (file.open(QIODevice::ReadOnly))
            input += file.readAll();
    }
    return input;
}

} // namespace reader_runs

#endif // READER_RUNS_H
