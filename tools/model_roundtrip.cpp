// Checks that a model directory goes through the editor unharmed: copies
// it, opens the copy's starter as the editor opens a model, saves it as the
// editor saves, and prints every message the file layer raised.
//
//   model_roundtrip SRC OUT
//
// OUT must not exist. Exit status: 0 when the model was read and written
// without a single message, 1 when a message was raised or the read or the
// write failed, 2 when the arguments are wrong or the copy cannot be made.
// A question (such as whether to replace files that were not read) is
// answered No, so a failed read never leads to a write. Each symbolic link
// of SRC is reported (and counts as a message): the copy holds what it
// leads to, so nothing outside OUT is written.

#include "control_file.h"
#include "file_set_host.h"
#include "message_presenter.h"
#include "tool_support.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

const int exitProblem = 1;
const int exitUsage = 2;

void complain(const QString &text)
{
    std::fprintf(stderr, "model_roundtrip: %s\n", qPrintable(text));
}

} // namespace

int main(int argc, char *argv[])
{
    tool_support::offscreenByDefault();
    QApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 3) {
        complain(QStringLiteral("usage: model_roundtrip SRC OUT"));
        return exitUsage;
    }
    const QString source = QFileInfo(args.at(1)).absoluteFilePath();
    const QString out = QFileInfo(args.at(2)).absoluteFilePath();
    if (!QFileInfo(source).isDir()) {
        complain(QStringLiteral("%1 is not a directory").arg(source));
        return exitUsage;
    }
    if (QFileInfo::exists(out)) {
        complain(QStringLiteral("%1 exists already").arg(out));
        return exitUsage;
    }
    QStringList links;
    if (!tool_support::copyTree(source, out, &links)) {
        complain(QStringLiteral("cannot copy %1 to %2").arg(source, out));
        return exitUsage;
    }

    message_recorder rec;
    rec.setAnswer(QMessageBox::No);
    file_widget::set_file_chooser(tool_support::noFile);
    file_widget::set_control_file_io(read_control_file_330, write_control_file_330);

    file_set_host window;
    qv_model *model = window.model;
    file_widget *files = window.files;

    // Opening, as the main window opens a starter: the directory names it
    // (starter.qv, or the one name of it in another case), and a save that
    // was stopped there is finished or undone.
    tool_support::printLinks(links);
    QDir::setCurrent(out);
    files->new_directory(out);
    const QFileInfo starter(files->get_starter_file());
    if (!starter.isFile() || !starter.isReadable()) {
        tool_support::printMessages(rec);
        complain(QStringLiteral("%1 is not a readable file").arg(starter.filePath()));
        return exitProblem;
    }
    model->reset();
    const bool read = files->read_files(model);

    // Saving, as the main window saves.
    const bool saved = files->write_files();

    tool_support::printMessages(rec);
    if (!read)
        complain(QStringLiteral("the model was not read whole (file version %1)")
                     .arg(files->getDatafileVersion()));
    if (!saved)
        complain(QStringLiteral("the model was not written"));
    return (read && saved && rec.count() == 0 && links.isEmpty()) ? 0 : exitProblem;
}
