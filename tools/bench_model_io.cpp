// Times reading and writing a whole model directory at the size of a real
// assessment, against the floor of reading the same bytes and splitting them
// into tokens with no model at all, and measures the memory of a read and a
// save and what stays resident once the model is closed.
//
//   bench_model_io          the large model, generated at half, its own and
//                           double size (years halved and doubled)
//   bench_model_io --small  the small model: no conditional age-at-length rows
//   bench_model_io DIR      measures the model directory DIR, which it only
//                           reads: every round reads and writes a fresh copy
//   bench_model_io --generate [--small] DIR   only writes the model into DIR
//
// The large model: 20 fleets, 100 years, 2 genders, 150 length bins, 40 age
// bins, a yearly length and age composition for every fleet, and conditional
// age-at-length rows for every fleet, year and third length bin. The data
// file is generated as text; the starter, forecast and control files are
// written from the model read from it. The measuring runs in a child process
// of its own, so that the peak memory of the read is not hidden in memory
// freed by the generation.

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

const int rounds = 5;

// The shape of a generated model. The large model adds conditional
// age-at-length rows (for every fleet, year and every third length bin), as
// a real data file of ten million values holds them.
struct model_shape {
    int fleets = 20;
    int firstYear = 1921;
    int years = 100;
    int genders = 2;
    int lengthBins = 150;
    int ages = 40;
    int conditionalStep = 3;    // 0: no conditional age-at-length rows
};

model_shape smallShape()
{
    model_shape shape;
    shape.conditionalStep = 0;
    return shape;
}

model_shape scaledShape(double factor)
{
    model_shape shape;
    shape.years = int(shape.years * factor);
    return shape;
}

// ---- the large model --------------------------------------------------------

unsigned mixed(unsigned seed)
{
    return seed * 2654435761u;
}

// A composition value as real data hold them: many zeros, some counts, some
// proportions.
QString compositionValue(unsigned seed)
{
    const unsigned h = mixed(seed);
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

// The ages read at one length are few: mostly zeros, the rest small counts.
QString conditionalValue(unsigned seed)
{
    const unsigned h = mixed(seed);
    return (h >> 8) % 8 < 7 ? QStringLiteral("0") : QString::number(1 + (h >> 12) % 9);
}

QString values(int count, unsigned seed, QString (*value)(unsigned) = compositionValue)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1Char(' ');
        text += value(seed + unsigned(i));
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

QString compositionSettings(const model_shape &m)
{
    QString text;
    for (int f = 1; f <= m.fleets; ++f)
        text += QStringLiteral("0 1e-07 0 0 0 0 #_fleet:%1_%2\n").arg(f).arg(fleetName(f));
    return text;
}

QString headAndCatches(const model_shape &m)
{
    QString text;
    text += QStringLiteral("#C generated large model\n");
    text += QStringLiteral("%1 #_styr\n%2 #_endyr\n").arg(m.firstYear).arg(m.firstYear + m.years - 1);
    text += QStringLiteral("1 #_nseas\n 12 #_months/season\n2 #_N_subseasons\n1 #_spawn_month\n");
    text += QStringLiteral("%1 #_Ngenders\n%2 #_Nages\n1 #_N_areas\n%3 #_Nfleets\n")
                .arg(m.genders).arg(m.ages).arg(m.fleets);
    for (int f = 1; f <= m.fleets; ++f)
        text += QStringLiteral(" 1 -1 1 1 0 %1\n").arg(fleetName(f));
    for (int f = 1; f <= m.fleets; ++f) {
        for (int y = 0; y < m.years; ++y)
            text += QStringLiteral(" %1 1 %2 %3 0.01\n").arg(m.firstYear + y).arg(f).arg(100 + (y * 7 + f) % 900);
    }
    text += QStringLiteral("-9999 0 0 0 0\n");
    for (int f = 1; f <= m.fleets; ++f)
        text += QStringLiteral("%1 1 0\n").arg(f);
    text += QStringLiteral("-9999 1 1 1 1\n");
    text += QStringLiteral("0 #_N_fleets_with_discard\n0 #_use meanbodysize_data\n");
    return text;
}

// Both genders, one row per fleet and year.
QString lengthCompositions(const model_shape &m)
{
    QString text;
    text += QStringLiteral("1 # length bin method\n1 # use length composition data\n");
    text += compositionSettings(m);
    text += QStringLiteral("%1 #_N_LengthBins\n").arg(m.lengthBins);
    for (int b = 0; b < m.lengthBins; ++b)
        text += QStringLiteral(" %1").arg(10 + 2 * b);
    text += QLatin1Char('\n');
    for (int f = 1; f <= m.fleets; ++f) {
        for (int y = 0; y < m.years; ++y)
            text += QStringLiteral("%1 7 %2 3 0 50").arg(m.firstYear + y).arg(f)
                    + values(m.genders * m.lengthBins, unsigned(f * 100000 + y * 1000)) + QLatin1Char('\n');
    }
    text += QStringLiteral("-9999") + repeated(QStringLiteral("0"), 5 + m.genders * m.lengthBins) + QLatin1Char('\n');
    return text;
}

// Per fleet and year one row over all lengths, then the conditional rows
// of every conditionalStep-th length bin.
QString ageCompositionRows(const model_shape &m, int f, int y)
{
    const int year = m.firstYear + y;
    QString text = QStringLiteral("%1 7 %2 3 0 1 -1 -1 20").arg(year).arg(f)
                   + values(m.genders * m.ages, unsigned(f * 7000000 + y * 500)) + QLatin1Char('\n');
    for (int b = 1; m.conditionalStep > 0 && b <= m.lengthBins; b += m.conditionalStep) {
        text += QStringLiteral("%1 7 %2 3 0 1 %3 %3 5").arg(year).arg(f).arg(b)
                + values(m.genders * m.ages, unsigned(f * 7000000 + y * 500 + b * 97), conditionalValue)
                + QLatin1Char('\n');
    }
    return text;
}

QString ageCompositions(const model_shape &m)
{
    QString text;
    text += QStringLiteral("%1 #_N_age_bins\n").arg(m.ages);
    for (int a = 1; a <= m.ages; ++a)
        text += QStringLiteral(" %1").arg(a);
    text += QStringLiteral("\n1 #_N_ageerror_definitions\n");
    text += repeated(QStringLiteral("-1"), m.ages + 1) + QLatin1Char('\n');
    text += repeated(QStringLiteral("0.001"), m.ages + 1) + QLatin1Char('\n');
    text += compositionSettings(m);
    text += QStringLiteral("1 #_Lbin_method_for_Age_Data\n");
    for (int f = 1; f <= m.fleets; ++f) {
        for (int y = 0; y < m.years; ++y)
            text += ageCompositionRows(m, f, y);
    }
    text += QStringLiteral("-9999") + repeated(QStringLiteral("0"), 8 + m.genders * m.ages) + QLatin1Char('\n');
    return text;
}

QString tail()
{
    QString text;
    text += QStringLiteral("0 #_Use_MeanSize-at-Age_obs\n0 #_N_environ_variables\n");
    text += QStringLiteral("0 # N sizefreq methods\n0 # do tags\n0 # morphcomp data\n");
    text += QStringLiteral("0 # selectivity priors\n999\n\nENDDATA\n");
    return text;
}

// The data file as UTF-8 with CR LF line ends.
QByteArray dataFile(const model_shape &m)
{
    QString text = headAndCatches(m) + lengthCompositions(m) + ageCompositions(m) + tail();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.toUtf8();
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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes a generated model's directory: the data file as generated (single
// blanks between values, as assessors' files mostly are), the other files
// from the model read from it.
bool generate(const QString &dir, const model_shape &shape)
{
    const QString dataPath = QDir(dir).filePath(QStringLiteral("large.dat"));
    const QByteArray data = dataFile(shape);
    if (!writeFile(dataPath, data))
        return false;
    message_recorder rec;
    host_window page;
    page.files->new_directory(dir);
    page.files->set_data_file(dataPath);
    page.model->reset();
    qv_file file(dataPath);
    const bool read = read_data_file_330(&file, page.model);
    // The data file is the model; the rest is written from it.
    page.files->set_read_whole(read);
    const bool made = read && page.files->write_files() && writeFile(dataPath, data);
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

// What one model directory measured; times are the best of the rounds.
struct figures {
    double megabytes = 0;
    long long tokens = 0;
    double floorMs = -1;
    double readMs = -1;
    double writeMs = -1;
    double teardownMs = -1;
    double peakMb = 0;          // of the first read and save, above the start
    double keptMb = 0;          // resident after closing, above the start
};

// A model directory to measure, named in the report.
struct measured {
    QString name;
    QString dir;
    figures f;
};

double megabytesOf(const QStringList &paths)
{
    qint64 bytes = 0;
    for (const QString &path : paths)
        bytes += QFileInfo(path).size();
    return double(bytes) / (1024.0 * 1024.0);
}

QStringList childOutput(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return QStringList();
    return QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                    Qt::SkipEmptyParts);
}

// The first read and save of a process of its own, for its memory: the peak
// above the resident set before the model was opened, and what stays
// resident once it is closed. Prints the two.
int measureMemory(const QString &dir)
{
    message_recorder rec;
    QTemporaryDir scratch;
    const QString copy = QDir(scratch.path()).filePath(QStringLiteral("model"));
    if (!scratch.isValid() || !freshCopy(dir, copy)) {
        std::fprintf(stderr, "bench_model_io: %s cannot be copied\n", qPrintable(dir));
        return 1;
    }
    const qint64 rssBefore = tool_support::statusKb("VmRSS");
    std::unique_ptr<host_window> page(new host_window);
    const bool ok = page->open(copy) && page->files->write_files();
    const qint64 peakKb = tool_support::statusKb("VmHWM") - rssBefore;
    page.reset();
    const qint64 keptKb = tool_support::statusKb("VmRSS") - rssBefore;
    if (!ok || !printMessages(rec)) {
        std::fprintf(stderr, "bench_model_io: %s does not read and save whole\n", qPrintable(dir));
        return 1;
    }
    std::printf("%.3f %.3f\n", double(peakKb) / 1024.0, double(keptKb) / 1024.0);
    return 0;
}

// One round of a model directory: the floor, then a read into a fresh page
// (as opening a model does), a save and the closing, from the original files.
bool timeRound(const QString &source, const QString &copy, figures &f)
{
    bool ok = freshCopy(source, copy);
    const QStringList paths = modelFiles(source);
    f.megabytes = megabytesOf(paths);
    keepBest(f.floorMs, elapsedMs([&] { f.tokens = tokenFloor(paths); return true; }, ok));
    std::unique_ptr<host_window> page(new host_window);
    keepBest(f.readMs, elapsedMs([&] { return page->open(copy); }, ok));
    keepBest(f.writeMs, elapsedMs([&] { return page->files->write_files(); }, ok));
    keepBest(f.teardownMs, elapsedMs([&] { page.reset(); return true; }, ok));
    return ok;
}

// The rounds of all the directories interleaved, so that a busy moment of
// the machine falls on every size alike. Prints one line per directory.
int measureTimes(const QStringList &dirs)
{
    message_recorder rec;
    QTemporaryDir scratch;
    const QString copy = QDir(scratch.path()).filePath(QStringLiteral("model"));
    std::vector<figures> results(size_t(dirs.size()));
    bool ok = scratch.isValid();
    for (int i = 0; i < rounds; ++i) {
        for (int d = 0; d < dirs.size(); ++d)
            ok = timeRound(dirs.at(d), copy, results[size_t(d)]) && ok;
    }
    if (!ok || !printMessages(rec))
        return 1;
    for (const figures &f : results) {
        std::printf("%.3f %lld %.3f %.3f %.3f %.3f\n", f.megabytes, f.tokens, f.floorMs,
                    f.readMs, f.writeMs, f.teardownMs);
    }
    return 0;
}

// Each directory's memory in a child of its own, then the times of all in
// one child.
bool measureInChildren(std::vector<measured> &models)
{
    QStringList timed{QStringLiteral("--times")};
    for (measured &m : models) {
        const QStringList memory = childOutput({QStringLiteral("--memory"), m.dir});
        if (memory.size() != 1
            || std::sscanf(memory.first().toLatin1().constData(), "%lf %lf", &m.f.peakMb,
                           &m.f.keptMb) != 2)
            return false;
        timed << m.dir;
    }
    const QStringList times = childOutput(timed);
    if (times.size() != int(models.size()))
        return false;
    for (size_t i = 0; i < models.size(); ++i) {
        figures &f = models[i].f;
        if (std::sscanf(times.at(int(i)).toLatin1().constData(), "%lf %lld %lf %lf %lf %lf",
                        &f.megabytes, &f.tokens, &f.floorMs, &f.readMs, &f.writeMs,
                        &f.teardownMs) != 6)
            return false;
    }
    return true;
}

void printReport(const measured &m)
{
    const figures &f = m.f;
    const double floor = f.floorMs;
    std::printf("%s: %.2f MB, %lld tokens\n", qPrintable(m.name), f.megabytes, f.tokens);
    std::printf("  floor (read and split into tokens) %8.1f ms\n", floor);
    std::printf("  read_files                         %8.1f ms %6.1fx the floor (target 8x)\n",
                f.readMs, f.readMs / floor);
    std::printf("  write_files                        %8.1f ms %6.1fx the floor (target 6x)\n",
                f.writeMs, f.writeMs / floor);
    std::printf("  closing the model                  %8.1f ms (target 20 ms)\n", f.teardownMs);
    std::printf("  peak of the first read and save    %8.1f MB %6.1fx the files' size (target 4x)\n",
                f.peakMb, f.peakMb / f.megabytes);
    std::printf("  resident after closing             %8.1f MB above the start (target 10 MB)\n",
                f.keptMb);
}

int measureAndReport(std::vector<measured> &models)
{
    if (!measureInChildren(models)) {
        std::fprintf(stderr, "bench_model_io: the models could not be measured\n");
        return 1;
    }
    for (const measured &m : models)
        printReport(m);
    std::printf("(times: best of %d rounds, the models taken in turn)\n", rounds);
    return 0;
}

// The given model directory, measured on copies.
int measureDirectory(const QString &dir)
{
    std::vector<measured> models = {{QStringLiteral("model directory %1").arg(dir), dir, {}}};
    return measureAndReport(models);
}

QString shapeText(const model_shape &shape)
{
    return QStringLiteral("%1 fleets, %2 years, %3 genders, %4 length bins, %5 age bins, %6")
        .arg(shape.fleets).arg(shape.years).arg(shape.genders).arg(shape.lengthBins)
        .arg(shape.ages)
        .arg(shape.conditionalStep > 0
                 ? QStringLiteral("conditional ages at every %1. length bin")
                       .arg(shape.conditionalStep)
                 : QStringLiteral("no conditional ages"));
}

using named_shape = QPair<QString, model_shape>;

// Generates each model into a temporary directory of its own and measures
// them; `models` answers the figures.
int measureGenerated(const QList<named_shape> &shapes, std::vector<measured> &models)
{
    std::vector<std::unique_ptr<QTemporaryDir>> dirs;   // removed once measured
    for (const named_shape &shape : shapes) {
        std::printf("%s: %s\n", qPrintable(shape.first), qPrintable(shapeText(shape.second)));
        std::fflush(stdout);
        dirs.emplace_back(new QTemporaryDir);
        if (!dirs.back()->isValid() || !generate(dirs.back()->path(), shape.second)) {
            std::fprintf(stderr, "bench_model_io: the %s could not be made\n",
                         qPrintable(shape.first));
            return 1;
        }
        models.push_back({shape.first, dirs.back()->path(), {}});
    }
    return measureAndReport(models);
}

// The large model at half, its own and double size: the cost should grow
// with the values.
int measureLarge()
{
    std::vector<measured> models;
    if (measureGenerated({{QStringLiteral("half the large model"), scaledShape(0.5)},
                          {QStringLiteral("large model"), scaledShape(1)},
                          {QStringLiteral("double the large model"), scaledShape(2)}},
                         models) != 0)
        return 1;
    const figures &half = models[0].f;
    const figures &large = models[1].f;
    const figures &twice = models[2].f;
    std::printf("growth (time at double size / time; target at most 2.2 from the large model):\n");
    std::printf("  %-20s %8s %8s\n", "", "read", "write");
    std::printf("  %-20s %8.2f %8.2f\n", "half to large", large.readMs / half.readMs,
                large.writeMs / half.writeMs);
    std::printf("  %-20s %8.2f %8.2f\n", "large to double", twice.readMs / large.readMs,
                twice.writeMs / large.writeMs);
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: bench_model_io [--small | DIR | --generate [--small] DIR]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    tool_support::offscreenByDefault();
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    setUpFileLayer();
    if (args.size() == 2 && args.at(0) == QLatin1String("--memory"))
        return measureMemory(args.at(1));
    if (args.size() > 1 && args.at(0) == QLatin1String("--times"))
        return measureTimes(args.mid(1));
    const bool generateOnly = args.value(0) == QLatin1String("--generate");
    if (generateOnly)
        args.removeFirst();
    const bool small = args.value(0) == QLatin1String("--small");
    if (small)
        args.removeFirst();

    if (generateOnly) {
        if (args.size() != 1)
            return usage();
        const model_shape shape = small ? smallShape() : scaledShape(1);
        return QDir().mkpath(args.at(0)) && generate(QFileInfo(args.at(0)).absoluteFilePath(), shape)
                   ? 0 : 1;
    }
    if (small && args.isEmpty()) {
        std::vector<measured> models;
        return measureGenerated({{QStringLiteral("small model"), smallShape()}}, models);
    }
    if (!small && args.size() == 1 && !args.at(0).startsWith(QLatin1String("--")))
        return measureDirectory(QFileInfo(args.at(0)).absoluteFilePath());
    if (!args.isEmpty() || small)
        return usage();
    return measureLarge();
}
