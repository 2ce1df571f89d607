// Converts a model kept in the 3.24 layout to the 3.30 layout.
//
//   qv_convert SRC OUT   converts the model of directory SRC into the new
//                        directory OUT: a copy of SRC whose starter, data,
//                        forecast and control files are in the 3.30 layout
//   qv_convert -nohess   converts the model of the working directory and
//                        writes starter.qv_new, data.qv_new, forecast.qv_new
//                        and control.qv_new there (and wtatage.qv_new when
//                        the model reads weight at age), as the editor's
//                        conversion runs it
//
// Every message raised is printed, and each symbolic link of SRC (the copy
// holds what it leads to, so nothing outside OUT is written); a save that
// was stopped in the model directory is finished or undone first, as the
// editor's open does. Exit status: 0 when there was none of them, 1
// otherwise (a conversion that failed leaves no OUT), 2 when the arguments
// are wrong (OUT exists already, SRC is no directory or cannot be copied).

#include "message_presenter.h"
#include "model_conversion_324.h"
#include "file_widget.h"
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
    std::fprintf(stderr, "qv_convert: %s\n", qPrintable(text));
}

} // namespace

int main(int argc, char *argv[])
{
    tool_support::offscreenByDefault();
    QApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    QString source;
    QString target;
    model_conversion_324::names names = model_conversion_324::model_names();
    QStringList links;
    const bool inPlace = args == QStringList{QStringLiteral("-nohess")};
    if (inPlace) {
        source = target = QDir::currentPath();
        names = model_conversion_324::new_names();
    } else if (args.size() == 2 && !args.first().startsWith(QLatin1Char('-'))) {
        source = QFileInfo(args.at(0)).absoluteFilePath();
        target = QFileInfo(args.at(1)).absoluteFilePath();
        if (!QFileInfo(source).isDir()) {
            complain(QStringLiteral("%1 is not a directory").arg(source));
            return exitUsage;
        }
        if (QFileInfo::exists(target)) {
            complain(QStringLiteral("%1 exists already").arg(target));
            return exitUsage;
        }
        // The converted model is read from the copy: the source stays as it is.
        if (!tool_support::copyTree(source, target, &links)) {
            complain(QStringLiteral("cannot copy %1 to %2").arg(source, target));
            return exitUsage;
        }
        source = target;
    } else {
        complain(QStringLiteral("usage: qv_convert SRC_DIR OUT_DIR | qv_convert -nohess"));
        return exitUsage;
    }

    message_recorder rec;
    rec.setAnswer(QMessageBox::No);
    file_widget::set_file_chooser(tool_support::noFile);
    model_conversion_324 conversion;
    tool_support::printLinks(links);
    const bool converted = conversion.convert(source, target, names);
    tool_support::printMessages(rec);
    if (!converted) {
        // A directory of our own making holds no half-converted model.
        if (!inPlace)
            QDir(target).removeRecursively();
        complain(QStringLiteral("the model was not converted"));
    }
    return (converted && rec.count() == 0 && links.isEmpty()) ? 0 : exitProblem;
}
