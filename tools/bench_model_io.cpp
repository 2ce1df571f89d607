// Times reading and writing a whole model directory at the size of a real
// assessment, against the floor of reading the same bytes and splitting them
// into tokens with no model at all.
//
//   bench_model_io          generates the large model in a temporary directory
//   bench_model_io DIR      measures the model directory DIR, which it only
//                           reads: every round reads and writes a fresh copy
//   bench_model_io --generate DIR   only writes the large model into DIR
//
// The large model: 20 fleets, 100 years, 2 genders, 150 length bins, 40 age
// bins, a yearly length and age composition for every fleet. The data file
// is generated as text; the starter, forecast and control files are written
// from the model read from it. The measuring runs in a child process of its
// own, so that the peak memory of the read is not hidden in memory freed by
// the generation.

#include "control_file.h"
#include "data_file.h"
#include "file_widget.h"
#include "message_presenter.h"
#include "model_host.h"
#include "qv_file.h"
#include "qv_model.h"
#include "tool_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

const int fleets = 20;
const int firstYear = 1921;
const int years = 100;
const int genders = 2;
const int lengthBins = 150;
const int ages = 40;
const int rounds = 5;

// ---- the large model --------------------------------------------------------

// A composition value as real data hold them: many zeros, some counts, some
// proportions.
QString compositionValue(unsigned seed)
{
    const unsigned h = seed * 2654435761u;
    switch ((h >> 8) % 4) {
    case 0:
    case 1:
        return QStringLiteral("0");
    case 2:
        return QString::number(1 + (h >> 12) % 30);
    default:
        return QString::number(double((h >> 12) % 10000) / 97531.0, 'g', 4);
    }
}

QString values(int count, unsigned seed)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1Char(' ');
        text += compositionValue(seed + unsigned(i));
    }
    return text;
}

QString repeated(const QString &value, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(' ') + value;
    return text;
}

QString fleetName(int f)
{
    return QStringLiteral("FLEET%1").arg(f);
}

QString compositionSettings()
{
    QString text;
    for (int f = 1; f <= fleets; ++f)
        text += QStringLiteral("0 1e-07 0 0 0 0 #_fleet:%1_%2\n").arg(f).arg(fleetName(f));
    return text;
}

QString largeDataFile()
{
    QString text;
    text += QStringLiteral("#C generated large model\n");
    text += QStringLiteral("%1 #_styr\n%2 #_endyr\n").arg(firstYear).arg(firstYear + years - 1);
    text += QStringLiteral("1 #_nseas\n 12 #_months/season\n2 #_N_subseasons\n1 #_spawn_month\n");
    text += QStringLiteral("%1 #_Ngenders\n%2 #_Nages\n1 #_N_areas\n%3 #_Nfleets\n")
                .arg(genders).arg(ages).arg(fleets);
    for (int f = 1; f <= fleets; ++f)
        text += QStringLiteral(" 1 -1 1 1 0 %1\n").arg(fleetName(f));
    for (int f = 1; f <= fleets; ++f) {
        for (int y = 0; y < years; ++y)
            text += QStringLiteral(" %1 1 %2 %3 0.01\n").arg(firstYear + y).arg(f).arg(100 + (y * 7 + f) % 900);
    }
    text += QStringLiteral("-9999 0 0 0 0\n");
    for (int f = 1; f <= fleets; ++f)
        text += QStringLiteral("%1 1 0\n").arg(f);
    text += QStringLiteral("-9999 1 1 1 1\n");
    text += QStringLiteral("0 #_N_fleets_with_discard\n0 #_use meanbodysize_data\n");

    // Length compositions: both genders, one row per fleet and year.
    text += QStringLiteral("1 # length bin method\n1 # use length composition data\n");
    text += compositionSettings();
    text += QStringLiteral("%1 #_N_LengthBins\n").arg(lengthBins);
    for (int b = 0; b < lengthBins; ++b)
        text += QStringLiteral(" %1").arg(10 + 2 * b);
    text += QLatin1Char('\n');
    for (int f = 1; f <= fleets; ++f) {
        for (int y = 0; y < years; ++y)
            text += QStringLiteral("%1 7 %2 3 0 50").arg(firstYear + y).arg(f)
                    + values(genders * lengthBins, unsigned(f * 100000 + y * 1000)) + QLatin1Char('\n');
    }
    text += QStringLiteral("-9999") + repeated(QStringLiteral("0"), 5 + genders * lengthBins) + QLatin1Char('\n');

    // Age compositions.
    text += QStringLiteral("%1 #_N_age_bins\n").arg(ages);
    for (int a = 1; a <= ages; ++a)
        text += QStringLiteral(" %1").arg(a);
    text += QStringLiteral("\n1 #_N_ageerror_definitions\n");
    text += repeated(QStringLiteral("-1"), ages + 1) + QLatin1Char('\n');
    text += repeated(QStringLiteral("0.001"), ages + 1) + QLatin1Char('\n');
    text += compositionSettings();
    text += QStringLiteral("1 #_Lbin_method_for_Age_Data\n");
    for (int f = 1; f <= fleets; ++f) {
        for (int y = 0; y < years; ++y)
            text += QStringLiteral("%1 7 %2 3 0 1 -1 -1 20").arg(firstYear + y).arg(f)
                    + values(genders * ages, unsigned(f * 7000000 + y * 500)) + QLatin1Char('\n');
    }
    text += QStringLiteral("-9999") + repeated(QStringLiteral("0"), 8 + genders * ages) + QLatin1Char('\n');

    text += QStringLiteral("0 #_Use_MeanSize-at-Age_obs\n0 #_N_environ_variables\n");
    text += QStringLiteral("0 # N sizefreq methods\n0 # do tags\n0 # morphcomp data\n");
    text += QStringLiteral("0 # selectivity priors\n999\n\nENDDATA\n");
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// ---- the page, as the editor holds it ---------------------------------------

class host_window : public QWidget, public model_host
{
public:
    host_window() : model(new qv_model(this)), files(new file_widget(model, this)) {}

    QString getDataFile() const override { return files->getDataFileName(); }
    QString getControlFile() const override { return files->getControlFileName(); }

    bool open(const QString &dir)
    {
        files->set_starter_file(QDir(dir).filePath(QStringLiteral("starter.qv")));
        files->new_directory(dir);
        model->reset();
        return files->read_files(model);
    }

    qv_model *model;
    file_widget *files;
};

void setUpFileLayer()
{
    file_widget::set_file_chooser(tool_support::noFile);
    file_widget::set_control_file_io(read_control_file_330, write_control_file_330);
}

bool printMessages(const message_recorder &rec)
{
    for (const message_presenter::request &req : rec.messages())
        std::fprintf(stderr, "  %s: %s\n", qPrintable(req.title), qPrintable(req.text));
    return rec.count() == 0;
}

// Writes the large model's directory: the data file as generated, the other
// files from the model read from it.
bool generate(const QString &dir)
{
    const QString dataPath = QDir(dir).filePath(QStringLiteral("large.dat"));
    {
        QFile data(dataPath);
        if (!data.open(QIODevice::WriteOnly) || data.write(largeDataFile().toUtf8()) < 0)
            return false;
    }
    message_recorder rec;
    host_window page;
    page.files->new_directory(dir);
    page.files->set_data_file(dataPath);
    page.model->reset();
    qv_file data(dataPath);
    const bool read = read_data_file_330(&data, page.model);
    // The data file is the model; the rest is written from it.
    page.files->set_read_whole(read);
    const bool made = read && page.files->write_files();
    return printMessages(rec) && made;
}

// ---- measuring --------------------------------------------------------------

QStringList modelFiles(const QString &dir)
{
    QStringList paths;
    for (const QFileInfo &info : QDir(dir).entryInfoList(QDir::Files)) {
        if (info.fileName() != QLatin1String("qv_error.txt"))
            paths << info.absoluteFilePath();
    }
    return paths;
}

// The floor: every byte read and split into tokens, "#" comments skipped,
// with nothing kept. Answers the tokens, so that the pass cannot be dropped.
long long tokenFloor(const QStringList &paths)
{
    long long tokens = 0;
    for (const QString &path : paths) {
        std::ifstream in(path.toStdString(), std::ios::binary | std::ios::ate);
        std::string bytes(size_t(std::max<std::streamoff>(in.tellg(), 0)), '\0');
        in.seekg(0);
        in.read(&bytes[0], std::streamsize(bytes.size()));
        const char *p = bytes.data();
        const char *end = p + bytes.size();
        while (p < end) {
            while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'))
                ++p;
            if (p < end && *p == '#') {
                while (p < end && *p != '\n')
                    ++p;
                continue;
            }
            const char *start = p;
            while (p < end && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
                ++p;
            tokens += (p > start) ? 1 : 0;
        }
    }
    return tokens;
}

struct timings {
    double floorMs = -1;
    double readMs = -1;
    double writeMs = -1;
    long long tokens = 0;
};

double elapsedMs(const std::function<bool()> &work, bool &ok)
{
    QElapsedTimer timer;
    timer.start();
    ok = work() && ok;
    return double(timer.nsecsElapsed()) / 1e6;
}

void keepBest(double &best, double ms)
{
    best = (best < 0) ? ms : std::min(best, ms);
}

// The model directory `copy` made afresh from `source`: a round reads the
// files of the model, not those the round before wrote.
bool freshCopy(const QString &source, const QString &copy)
{
    return QDir(copy).removeRecursively() && tool_support::copyTree(source, copy);
}

// Each round reads into a fresh page, as opening a model does, so that the
// time is the read's and not the freeing of the model read before.
timings timeRounds(const QString &source, const QString &copy, const QStringList &paths, bool &ok)
{
    timings t;
    for (int i = 0; i < rounds; ++i) {
        ok = freshCopy(source, copy) && ok;
        keepBest(t.floorMs, elapsedMs([&] { t.tokens = tokenFloor(paths); return true; }, ok));
        std::unique_ptr<host_window> page(new host_window);
        keepBest(t.readMs, elapsedMs([&] { return page->open(copy); }, ok));
        keepBest(t.writeMs, elapsedMs([&] { return page->files->write_files(); }, ok));
    }
    return t;
}

// Reads and writes copies of the model directory `dir`; `dir` itself is
// only read.
int measure(const QString &dir)
{
    setUpFileLayer();
    message_recorder rec;
    const QStringList paths = modelFiles(dir);
    qint64 bytes = 0;
    for (const QString &path : paths)
        bytes += QFileInfo(path).size();
    QTemporaryDir scratch;
    const QString copy = QDir(scratch.path()).filePath(QStringLiteral("model"));
    if (!scratch.isValid() || !freshCopy(dir, copy)) {
        std::fprintf(stderr, "bench_model_io: %s cannot be copied\n", qPrintable(dir));
        return 1;
    }

    qint64 peakKb = 0;
    bool ok = true;
    {
        host_window page;
        const qint64 rssBefore = tool_support::statusKb("VmRSS");
        ok = page.open(copy);
        peakKb = tool_support::statusKb("VmHWM") - rssBefore;
    }
    if (!ok || !printMessages(rec)) {
        std::fprintf(stderr, "bench_model_io: %s does not read whole\n", qPrintable(dir));
        return 1;
    }
    const timings t = timeRounds(dir, copy, paths, ok);
    if (!ok || !printMessages(rec))
        return 1;

    const double mb = double(bytes) / (1024.0 * 1024.0);
    std::printf("model directory %s: %d files, %.2f MB, %lld tokens\n", qPrintable(dir),
                int(paths.size()), mb, t.tokens);
    std::printf("best of %d runs:\n", rounds);
    std::printf("  floor (read and split into tokens) %9.1f ms\n", t.floorMs);
    std::printf("  read_files                         %9.1f ms  %6.1fx the floor (target 15x)\n",
                t.readMs, t.readMs / t.floorMs);
    std::printf("  write_files                        %9.1f ms  %6.1fx the floor (target 15x)\n",
                t.writeMs, t.writeMs / t.floorMs);
    std::printf("peak memory of the first read (VmHWM above the resident set before it):\n");
    std::printf("  %.1f MB  %.1fx the files' size (target 12x)\n", double(peakKb) / 1024.0,
                double(peakKb) * 1024.0 / double(bytes));
    return 0;
}

int measureInChild(const QString &dir)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), dir});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
        return 1;
    return child.exitCode();
}

} // namespace

int main(int argc, char *argv[])
{
    tool_support::offscreenByDefault();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--measure"))
        return measure(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("--generate")) {
        setUpFileLayer();
        return QDir().mkpath(args.at(2)) && generate(QFileInfo(args.at(2)).absoluteFilePath()) ? 0 : 1;
    }
    if (args.size() == 2)
        return measureInChild(QFileInfo(args.at(1)).absoluteFilePath());
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: bench_model_io [DIR | --generate DIR]\n");
        return 2;
    }

    QTemporaryDir dir;
    setUpFileLayer();
    std::printf("generating %d fleets, %d years, %d genders, %d length bins, %d age bins\n", fleets,
                years, genders, lengthBins, ages);
    if (!dir.isValid() || !generate(dir.path())) {
        std::fprintf(stderr, "bench_model_io: the large model could not be made\n");
        return 1;
    }
    std::fflush(stdout);
    return measureInChild(dir.path());
}
