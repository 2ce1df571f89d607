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
// answered No, so a failed read never leads to a write.

#include "control_file.h"
#include "file_widget.h"
#include "message_presenter.h"
#include "model_host.h"
#include "qv_model.h"
#include "tool_support.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <cstdio>

namespace {

const int exitProblem = 1;
const int exitUsage = 2;

// The window that holds the model and its Files page, as the editor's main
// window does: the model asks it for the bare file names.
class host_window : public QWidget, public model_host
{
public:
    file_widget *files = nullptr;

    QString getDataFile() const override { return files ? files->getDataFileName() : QString(); }
    QString getControlFile() const override
    {
        return files ? files->getControlFileName() : QString();
    }
};

void complain(const QString &text)
{
    std::fprintf(stderr, "model_roundtrip: %s\n", qPrintable(text));
}

// One line per message: its title, then its text with the line breaks
// folded.
void printMessages(const message_recorder &rec)
{
    for (const message_presenter::request &req : rec.messages()) {
        QString text = req.text;
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::printf("%s: %s\n", qPrintable(req.title), qPrintable(text.trimmed()));
    }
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
    if (!tool_support::copyTree(source, out)) {
        complain(QStringLiteral("cannot copy %1 to %2").arg(source, out));
        return exitUsage;
    }

    message_recorder rec;
    rec.setAnswer(QMessageBox::No);
    file_widget::set_file_chooser(tool_support::noFile);
    file_widget::set_control_file_io(read_control_file_330, write_control_file_330);

    host_window window;
    auto *model = new qv_model(&window);
    auto *files = new file_widget(model, &window);
    window.files = files;

    // Opening, as the main window opens a starter.
    files->set_starter_file(QDir(out).filePath(QStringLiteral("starter.qv")));
    const QFileInfo starter(files->get_starter_file());
    if (!starter.isFile() || !starter.isReadable()) {
        complain(QStringLiteral("%1 is not a readable file").arg(starter.filePath()));
        return exitProblem;
    }
    const QString dir = starter.absolutePath();
    QDir::setCurrent(dir);
    files->new_directory(dir);
    model->reset();
    const bool read = files->read_files(model);

    // Saving, as the main window saves.
    const bool saved = files->write_files();

    printMessages(rec);
    if (!read)
        complain(QStringLiteral("the model was not read whole (file version %1)")
                     .arg(files->getDatafileVersion()));
    if (!saved)
        complain(QStringLiteral("the model was not written"));
    return (read && saved && rec.count() == 0) ? 0 : exitProblem;
}
