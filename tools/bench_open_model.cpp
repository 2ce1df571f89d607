// Times opening a model in the editor's window, with every page built and
// one of them in view, against reading the same model with the Files page
// alone (file_widget::read_files). The pages' views are attached to the
// model's tables while it is read; opening must stay within 1.5 times the
// bare read.
//
//   bench_open_model       generates the large model of bench_model_io
//                          (bench_model_io --generate, beside this program)
//   bench_open_model DIR   measures the model directory DIR
//
// Each figure is the best of five runs; the settings go to a temporary
// directory, so that the user's own are not touched.

#include "control_file.h"
#include "file_widget.h"
#include "mainwindow.h"
#include "message_presenter.h"
#include "model_host.h"
#include "qv_model.h"
#include "qv_resources.h"
#include "tool_support.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const int rounds = 5;
const double target = 1.5;

class host_window : public QWidget, public model_host
{
public:
    host_window() : model(new qv_model(this)), files(new file_widget(model, this)) {}

    QString getDataFile() const override { return files->getDataFileName(); }
    QString getControlFile() const override { return files->getControlFileName(); }

    qv_model *model;
    file_widget *files;
};

double elapsedMs(const std::function<bool()> &work, bool &ok)
{
    QElapsedTimer timer;
    timer.start();
    ok = work() && ok;
    return double(timer.nsecsElapsed()) / 1e6;
}

// The two ways a model is opened: into a window (or page) that holds none
// yet, and over a model read before, which is freed on the way.
enum class opening { fresh, again };

double best(const std::function<double()> &round)
{
    double ms = -1;
    for (int i = 0; i < rounds; ++i) {
        const double t = round();
        ms = ms < 0 ? t : std::min(ms, t);
    }
    return ms;
}

// The bare read, as the window's read does it: the starter of the
// directory, read_files.
double readAlone(const QString &dir, opening how, bool &ok)
{
    const auto read = [&](host_window &page) {
        page.files->set_starter_file(QDir(dir).filePath(QStringLiteral("starter.qv")));
        page.files->new_directory(dir);
        return page.files->read_files(page.model);
    };
    return best([&] {
        std::unique_ptr<host_window> page(new host_window);
        if (how == opening::again)
            ok = read(*page) && ok;
        return elapsedMs([&] { return read(*page); }, ok);
    });
}

// Opening through the window's command, with `action`'s page in view.
double openInWindow(const QString &dir, const char *action, opening how, bool &ok)
{
    const QString starter = QDir(dir).filePath(QStringLiteral("starter.qv"));
    return best([&] {
        MainWindow window;
        window.show();
        window.findChild<QAction *>(QLatin1String(action))->trigger();
        QApplication::processEvents();
        if (how == opening::again) {
            window.openDirectory(starter);
            QApplication::processEvents();
        }
        const double ms = elapsedMs(
            [&] {
                window.openDirectory(starter);
                return true;
            },
            ok);
        QApplication::processEvents();
        return ms;
    });
}

bool generate(const QString &dir)
{
    const QString generator =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_model_io"));
    std::printf("generating the large model with %s --generate\n", qPrintable(generator));
    std::fflush(stdout);
    return QProcess::execute(generator, {QStringLiteral("--generate"), dir}) == 0;
}

int measure(const QString &dir)
{
    message_recorder rec;
    file_widget::set_file_chooser(tool_support::noFile);
    file_widget::set_control_file_io(read_control_file_330, write_control_file_330);
    bool ok = true;
    const double readFresh = readAlone(dir, opening::fresh, ok);
    const double readAgain = readAlone(dir, opening::again, ok);
    if (!ok || rec.count() > 0) {
        std::fprintf(stderr, "bench_open_model: %s does not read whole\n", qPrintable(dir));
        return 1;
    }
    std::printf("model directory %s, best of %d runs, in ms:\n", qPrintable(dir), rounds);
    std::printf("                                  first model   over another\n");
    std::printf("  file_widget::read_files alone   %9.1f      %9.1f\n", readFresh, readAgain);
    const QList<QPair<const char *, const char *>> pages = {
        {"Files", "action_Files"},
        {"Configuration", "action_Model_Data"},
        {"Forecast", "action_Forecast"},
        {"Populations", "action_Populations"},
        {"Fleets", "action_Fleets"}};
    double worst = 0;
    for (const auto &page : pages) {
        const double fresh = openInWindow(dir, page.second, opening::fresh, ok);
        const double again = openInWindow(dir, page.second, opening::again, ok);
        worst = std::max({worst, fresh / readFresh, again / readAgain});
        std::printf("  opening, %-13s in view   %9.1f %4.2fx %9.1f %4.2fx\n", page.first, fresh,
                    fresh / readFresh, again, again / readAgain);
    }
    if (!ok || rec.count() > 0) {
        std::fprintf(stderr, "bench_open_model: the window did not open %s without a message\n",
                     qPrintable(dir));
        return 1;
    }
    std::printf("worst ratio %.2fx (target %.1fx)\n", worst, target);
    return worst <= target ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    tool_support::offscreenByDefault();
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    qv_load_resources();
    const QStringList args = app.arguments();
    if (args.size() == 2)
        return measure(QFileInfo(args.at(1)).absoluteFilePath());
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: bench_open_model [DIR]\n");
        return 2;
    }
    QTemporaryDir dir;
    if (!dir.isValid() || !generate(dir.path())) {
        std::fprintf(stderr, "bench_open_model: the large model could not be made\n");
        return 1;
    }
    return measure(dir.path());
}
