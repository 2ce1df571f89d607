// Times opening a model in the editor's window, with every page built and
// one of them in view, against reading the same model with the Files page
// alone (file_widget::read_files). The pages' views are attached to the
// model's tables while it is read; opening must stay within 1.5 times the
// bare read. It also times closing the window, on the model as opened and
// after one edit, when the question about unsaved edits compares the model
// with its files.
//
//   bench_open_model       generates the large model of bench_model_io
//                          (bench_model_io --generate, beside this program)
//   bench_open_model DIR   measures the model directory DIR
//
// Each figure is the best of five rounds, every way of opening taken in
// turn within a round, so that a slow moment of the machine falls on all of
// them alike; the settings go to a temporary directory, so that the user's
// own are not touched.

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
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVector>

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

// The bare read, as the window's read does it: the starter of the
// directory, read_files.
double readAlone(const QString &dir, opening how, bool &ok)
{
    const auto read = [&](host_window &page) {
        page.files->set_starter_file(QDir(dir).filePath(QStringLiteral("starter.qv")));
        page.files->new_directory(dir);
        return page.files->read_files(page.model);
    };
    std::unique_ptr<host_window> page(new host_window);
    if (how == opening::again)
        ok = read(*page) && ok;
    return elapsedMs([&] { return read(*page); }, ok);
}

// Opening through the window's command, with `action`'s page in view.
double openInWindow(const QString &dir, const char *action, opening how, bool &ok)
{
    const QString starter = QDir(dir).filePath(QStringLiteral("starter.qv"));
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
}

// Closing the window on the model as opened, or after one edit of the start
// year (the question then comes, answered Discard).
double closeWindow(const QString &dir, bool edited, bool &ok)
{
    MainWindow window;
    window.show();
    window.openDirectory(QDir(dir).filePath(QStringLiteral("starter.qv")));
    QApplication::processEvents();
    if (edited) {
        auto *year = window.findChild<QSpinBox *>(QStringLiteral("spinBox_year_start"));
        year->setValue(year->value() - 1);
    }
    message_recorder answers;
    answers.setAnswer(QMessageBox::Discard);
    const double ms = elapsedMs([&] { return window.close(); }, ok);
    ok = ok && answers.count() == (edited ? 1 : 0);
    return ms;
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
    const QList<QPair<const char *, const char *>> pages = {
        {"Files", "action_Files"},
        {"Configuration", "action_Model_Data"},
        {"Forecast", "action_Forecast"},
        {"Populations", "action_Populations"},
        {"Fleets", "action_Fleets"}};
    // The bare read, then each page in view; each first and over another.
    QList<std::function<double()>> ways;
    for (const opening how : {opening::fresh, opening::again})
        ways << [&, how] { return readAlone(dir, how, ok); };
    for (const auto &page : pages)
        for (const opening how : {opening::fresh, opening::again})
            ways << [&, page, how] { return openInWindow(dir, page.second, how, ok); };
    for (const bool edited : {false, true})
        ways << [&, edited] { return closeWindow(dir, edited, ok); };
    QVector<double> best(ways.size(), -1);
    for (int round = 0; round < rounds && ok; ++round)
        for (int i = 0; i < ways.size(); ++i) {
            const double ms = ways.at(i)();
            best[i] = best.at(i) < 0 ? ms : std::min(best.at(i), ms);
        }
    if (!ok || rec.count() > 0) {
        std::fprintf(stderr, "bench_open_model: %s does not open whole\n", qPrintable(dir));
        return 1;
    }
    std::printf("model directory %s, best of %d rounds, in ms:\n", qPrintable(dir), rounds);
    std::printf("                                  first model   over another\n");
    std::printf("  file_widget::read_files alone   %9.1f      %9.1f\n", best.at(0), best.at(1));
    double worst = 0;
    for (int p = 0; p < pages.size(); ++p) {
        const double fresh = best.at(2 + 2 * p), again = best.at(3 + 2 * p);
        worst = std::max({worst, fresh / best.at(0), again / best.at(1)});
        std::printf("  opening, %-13s in view   %9.1f %4.2fx %9.1f %4.2fx\n", pages.at(p).first,
                    fresh, fresh / best.at(0), again, again / best.at(1));
    }
    std::printf("worst ratio %.2fx (target %.1fx)\n", worst, target);
    const int closing = 2 + 2 * pages.size();
    std::printf("closing the window, model as opened   %9.1f %4.2fx\n", best.at(closing),
                best.at(closing) / best.at(0));
    std::printf("closing the window, after one edit    %9.1f %4.2fx\n", best.at(closing + 1),
                best.at(closing + 1) / best.at(0));
    return worst <= target ? 0 : 1;
}

} // namespace

// The offscreen platform notes every window hint it cannot follow; the
// figures would drown in them.
QtMessageHandler standardHandler = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardHandler)
        standardHandler(type, context, text);
}

int main(int argc, char *argv[])
{
    tool_support::offscreenByDefault();
    standardHandler = qInstallMessageHandler(quietPlatform);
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
