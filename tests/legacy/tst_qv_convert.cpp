// The converter from the 3.24 layout, run as a program: a model directory
// into a new one, and the "-nohess" mode the editor's conversion runs in
// the model's own directory. The converted model opens in the 3.30 readers
// without a message and holds the 3.24 model's values wherever both
// layouts hold them.

#include "control_file.h"
#include "control_file_324.h"
#include "control_test_support.h"
#include "data_file.h"
#include "file_widget.h"
#include "forecast_file.h"
#include "message_presenter.h"
#include "model_host.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString richModel()
{
    return qvtest::fixture(QStringLiteral("legacy/models/rich"));
}

struct run_result
{
    int exit = -1;
    QString out;
    QString err;
};

run_result convert(const QStringList &arguments, const QString &dir = QString())
{
    QProcess process;
    if (!dir.isEmpty())
        process.setWorkingDirectory(dir);
    process.start(QStringLiteral(QV_CONVERT), arguments);
    run_result result;
    if (!process.waitForFinished(60000))
        return result;
    result.exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The model as the 3.24 readers leave it.
void read324(qv_model &model, const QString &dir)
{
    const QDir d(dir);
    model.reset();
    QVERIFY(legacytest::readData(d.filePath(QStringLiteral("data.dat")), model));
    QVERIFY(legacytest::readForecast(d.filePath(QStringLiteral("forecast.qv")), model));
    qv_file control(d.filePath(QStringLiteral("control.ctl")));
    QVERIFY(read_control_file_324(&control, &model));
}

// The model as the 3.30 readers leave it, with no message.
void read330(qv_model &model, const QString &dir, const QString &data, const QString &forecast,
             const QString &control)
{
    message_recorder rec;
    const QDir d(dir);
    model.reset();
    qv_file dataFile(d.filePath(data));
    QVERIFY(read_data_file_330(&dataFile, &model));
    qv_file forecastFile(d.filePath(forecast));
    QVERIFY(read_forecast_file_330(&forecastFile, &model));
    qv_file controlFile(d.filePath(control));
    QVERIFY(read_control_file_330(&controlFile, &model));
    QVERIFY2(rec.count() == 0, qPrintable(rec.texts().join(QLatin1Char('\n'))));
}

// The first line that differs, for a readable failure.
QString firstDifference(const QString &a, const QString &b)
{
    const QStringList x = a.split(QLatin1Char('\n'));
    const QStringList y = b.split(QLatin1Char('\n'));
    for (int i = 0; i < qMax(x.size(), y.size()); ++i) {
        if (x.value(i) != y.value(i))
            return QStringLiteral("line %1:\n[%2]\n[%3]").arg(i + 1).arg(x.value(i), y.value(i));
    }
    return QString();
}

QMap<QString, QByteArray> contents(const QString &dir)
{
    return qvtest::dirContents(dir);
}

// The data snapshot without two copies the 3.24 reader makes on every
// fleet, of values both layouts carry elsewhere and compared there: the
// catch se (on every catch line) and the generalized comps' minimum (per
// method).
QString carriedData(qv_model *model)
{
    static const QRegularExpression fleetSe(QStringLiteral(" se \\S+ \\S+ "));
    static const QRegularExpression genTail(QStringLiteral("(general \\d+) tail \\S+"));
    return legacytest::dataSnapshot(model)
        .replace(fleetSe, QStringLiteral(" se - - "))
        .replace(genTail, QStringLiteral("\\1"));
}

// The forecast snapshot without the number of forecast catch levels, which
// the 3.30 layout does not have; a maximum catch of -1 (none) is an empty
// cell there.
QString carriedForecast(qv_model *model)
{
    for (tablemodel *table : {model->getForecast()->getMaxCatchFleetTable(),
                              model->getForecast()->getMaxCatchAreaTable()}) {
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells = table->getRowData(r);
            cells.replaceInStrings(QRegularExpression(QStringLiteral("^-1$")), QString());
            table->setRowData(r, cells);
        }
    }
    static const QRegularExpression levels(QStringLiteral(" levels \\S+"));
    return legacytest::forecastSnapshot(model).replace(levels, QString());
}

// A copy of the rich model in a directory of its own.
bool copyRich(const QString &to)
{
    return qvtest::copyDir(richModel(), to);
}

// The file set of a directory as the editor's main window holds it.
class host_window : public QWidget, public model_host
{
public:
    file_widget *files = nullptr;
    QString getDataFile() const override { return files->getDataFileName(); }
    QString getControlFile() const override { return files->getControlFileName(); }
};

QString noFile(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

} // namespace

class tst_qv_convert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertedModelHoldsTheValues();
    void nohessWritesTheNewFilesForTheImport();
    void weightAtAgeGoesAlong();
    void problemsEndWithStatusOne_data();
    void problemsEndWithStatusOne();
    void linksWithoutTimeVaryLinesAreDropped_data();
    void linksWithoutTimeVaryLinesAreDropped();
    void wrongArguments_data();
    void wrongArguments();
};

void tst_qv_convert::initTestCase()
{
    QVERIFY2(QFileInfo(QStringLiteral(QV_CONVERT)).isExecutable(), QV_CONVERT);
    file_widget::set_file_chooser(noFile);
    file_widget::set_control_file_io(read_control_file_330, write_control_file_330);
}

// Table by table: data, forecast, biology, recruitment and fishing
// mortality, catchability, selectivity, variance, lambdas, tags.
void tst_qv_convert::convertedModelHoldsTheValues()
{
    QTemporaryDir tmp;
    const QString out = tmp.filePath(QStringLiteral("converted"));
    const QMap<QString, QByteArray> before = contents(richModel());
    const run_result result = convert({richModel(), out});
    QCOMPARE(result.exit, 0);
    QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
    QCOMPARE(contents(richModel()), before);

    qv_model old;
    read324(old, richModel());
    qv_model converted;
    read330(converted, out, QStringLiteral("data.dat"), QStringLiteral("forecast.qv"),
            QStringLiteral("control.ctl"));
    using snapshot = QString (*)(qv_model *);
    const QList<QPair<const char *, snapshot>> snapshots = {
        {"data", [](qv_model *m) { return carriedData(m); }},
        {"forecast", [](qv_model *m) { return carriedForecast(m); }},
        {"biology", [](qv_model *m) { return controltest::biologySnapshot(m); }},
        {"recruitment", [](qv_model *m) { return controltest::recruitmentSnapshot(m); }},
        {"estimation", [](qv_model *m) { return controltest::estimationSnapshot(m); }}};
    for (const auto &entry : snapshots) {
        const QString a = entry.second(&old);
        const QString b = entry.second(&converted);
        QVERIFY2(a == b, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(entry.first),
                                                                 firstDifference(a, b))));
    }
    // The lambda read for fleet -4 goes out with its sign.
    QVERIFY(qvtest::linesOf(qvtest::readAll(QDir(out).filePath(QStringLiteral("control.ctl"))))
                .contains(QStringLiteral(" 1 -4 1 2 1")));
}

// The converter in the model's own directory, then the import the editor
// does: the new files copied under the names the new starter gives them.
void tst_qv_convert::nohessWritesTheNewFilesForTheImport()
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    const run_result result = convert({QStringLiteral("-nohess")}, dir);
    QCOMPARE(result.exit, 0);
    QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
    const QDir old(dir);
    for (const char *name : {"starter.qv_new", "data.qv_new", "forecast.qv_new", "control.qv_new"})
        QVERIFY2(old.exists(QLatin1String(name)), name);
    QVERIFY(!old.exists(QStringLiteral("wtatage.qv_new")));
    for (const char *name : {"starter.qv", "data.dat", "forecast.qv", "control.ctl"})
        QCOMPARE(qvtest::readAll(old.filePath(QLatin1String(name))),
                 qvtest::readAll(QDir(richModel()).filePath(QLatin1String(name))));

    const QStringList starter = qvtest::linesOf(qvtest::readAll(old.filePath(QStringLiteral("starter.qv_new"))));
    QVERIFY(starter.first().startsWith(QStringLiteral("#V330")));
    const QString imported = tmp.filePath(QStringLiteral("new"));
    QVERIFY(QDir().mkpath(imported));
    const QDir next(imported);
    const QList<QPair<QString, QString>> copies = {{"starter.qv_new", "starter.qv"},
                                                   {"forecast.qv_new", "forecast.qv"},
                                                   {"data.qv_new", "data.dat"},
                                                   {"control.qv_new", "control.ctl"}};
    for (const auto &copy : copies)
        QVERIFY(QFile::copy(old.filePath(copy.first), next.filePath(copy.second)));

    message_recorder rec;
    host_window window;
    auto *model = new qv_model(&window);
    window.files = new file_widget(model, &window);
    window.files->new_directory(imported);
    QVERIFY(window.files->read_starter_file(next.filePath(QStringLiteral("starter.qv"))));
    QCOMPARE(window.files->getDataFileName(), QStringLiteral("data.dat"));
    QCOMPARE(window.files->getControlFileName(), QStringLiteral("control.ctl"));
    QVERIFY(window.files->read_files(model));
    QVERIFY2(rec.count() == 0, qPrintable(rec.texts().join(QLatin1Char('\n'))));
    QCOMPARE(model->get_num_fleets(), 4);
}

// Maturity option 5 reads weight at age: the file goes along.
void tst_qv_convert::weightAtAgeGoesAlong()
{
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    const QString control = QDir(dir).filePath(QStringLiteral("control.ctl"));
    QString text = QString::fromUtf8(qvtest::readAll(control));
    text.replace(QStringLiteral("\n1 #_maturity_option"), QStringLiteral("\n5 #_maturity_option"));
    QVERIFY(qvtest::writeAll(control, text.toUtf8()));

    run_result result = convert({QStringLiteral("-nohess")}, dir);
    QCOMPARE(result.exit, 1);
    QVERIFY2(result.out.contains(QStringLiteral("wtatage.qv does not exist")), qPrintable(result.out));

    const QByteArray weights("#C weights\r\n1 2 3\r\n");
    QVERIFY(qvtest::writeAll(QDir(dir).filePath(QStringLiteral("wtatage.qv")), weights));
    result = convert({QStringLiteral("-nohess")}, dir);
    QCOMPARE(result.exit, 0);
    QCOMPARE(qvtest::readAll(QDir(dir).filePath(QStringLiteral("wtatage.qv_new"))), weights);
    QVERIFY(qvtest::readAll(QDir(dir).filePath(QStringLiteral("control.qv_new")))
                .startsWith("#V330.0.0\r\n"));
    QVERIFY(qvtest::readAll(QDir(dir).filePath(QStringLiteral("control.qv_new")))
                .contains("1 #  0 means do not read wtatage.qv"));
}

void tst_qv_convert::problemsEndWithStatusOne_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("control file cut short") << "control.ctl" << "#_Spawner-Recruitment" << "<cut>"
                                            << "EOF";
    QTest::newRow("control end marker") << "control.ctl" << "\n999" << "\n998"
                                        << "does not match '999'";
    QTest::newRow("no control file") << "control.ctl" << "" << "<remove>" << "does not exist";
    // A damaged file stops before it is converted into another model.
    QTest::newRow("SR function outside the codes")
        << "control.ctl" << "\n3 #_SR_function" << "\n1 #_SR_function"
        << "The spawner-recruitment function 1 is outside the range 2 to 8.";
    // The lines after it move up one: the SR function reads the phase's 1.
    QTest::newRow("MG dev line dropped")
        << "control.ctl" << " -1 1 0.1 0 -1 0.5 -6 # CV_young_Fem_GP_3 dev rho\r\n" << ""
        << "The spawner-recruitment function 1 is outside the range 2 to 8.";
    QTest::newRow("block ends before it begins")
        << "control.ctl" << " 1985 1995 #" << " 1995 1985 #"
        << "Block 1 of block pattern 1 ends in 1985, before it begins in 1995.";
    QTest::newRow("spawning season beyond the seasons")
        << "data.dat" << "2 #_spawn_season" << "5 #_spawn_season"
        << "The spawning season is 5, outside the range 1 to 4.";
    QTest::newRow("size selectivity mirrors no fleet")
        << "control.ctl" << " 5 0 0 1 # 3 BYCATCH" << " 5 0 0 5 # 3 BYCATCH"
        << "The size selectivity of fleet 3 mirrors fleet 5, which the model does not have (it "
           "has 4 fleets).";
    QTest::newRow("age selectivity mirrors fleet 0")
        << "control.ctl" << " 10 0 0 0 # 1 TRAWL" << " 15 0 0 0 # 1 TRAWL"
        << "The age selectivity of fleet 1 mirrors fleet 0";
    QTest::newRow("catchability mirrors no fleet")
        << "control.ctl" << " 0 0 0 0 # 2 LONGLINE" << " 0 0 0 -31 # 2 LONGLINE"
        << "The catchability of fleet 2 mirrors fleet 31, which the model does not have";
}

void tst_qv_convert::problemsEndWithStatusOne()
{
    QFETCH(QString, file);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    const QString path = QDir(dir).filePath(file);
    QString text = QString::fromUtf8(qvtest::readAll(path));
    if (to == QLatin1String("<remove>"))
        QVERIFY(QFile::remove(path));
    else if (to == QLatin1String("<cut>"))
        QVERIFY(qvtest::writeAll(path, text.left(text.indexOf(from)).toUtf8()));
    else {
        QCOMPARE(text.count(from), 1);
        QVERIFY(qvtest::writeAll(path, text.replace(from, to).toUtf8()));
    }

    const QString out = tmp.filePath(QStringLiteral("out"));
    const run_result result = convert({dir, out});
    QCOMPARE(result.exit, 1);
    QVERIFY2(result.out.contains(message), qPrintable(result.out));
    // No half-converted model is left behind, and the source is as it was.
    QVERIFY(!QFileInfo::exists(out));
    QVERIFY(!QFileInfo::exists(QDir(dir).filePath(QStringLiteral("qv_error.txt"))));
}

// A biology line whose links the 3.30 layout has no time-vary lines for:
// named in a message, written with its place at 0, the rest converted.
void tst_qv_convert::linksWithoutTimeVaryLinesAreDropped_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("sideFrom");
    QTest::addColumn<QString>("sideTo");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    QTest::newRow("maturity environmental link")
        << " 10 50 30 30 -1 0.8 -3 0 0 0 0 0 0 0 # Mat50%_Fem"
        << " 10 50 30 30 -1 0.8 -3 2 0 0 0 0 0 0 # Mat50%_Fem"
        << " -1 1 0.2 0 -1 0.5 4 # NatM_p_1_Fem_GP_1 env"
        << " -1 1 0.2 0 -1 0.5 4 # NatM_p_1_Fem_GP_1 env\r\n -1 1 0.3 0 -1 0.5 5 # Mat50%_Fem env"
        << "Mat50%_Fem" << 7
        << "The parameter Mat50%_Fem has an environmental link (env-var 2), which the 3.30 "
           "layout holds no line for; its env-var is written as 0 and the link is left out.";
    QTest::newRow("cohort growth block")
        << " 0.1 10 1 1 -1 1 -1 0 0 0 0 0 0 0 # CohortGrowDev"
        << " 0.1 10 1 1 -1 1 -1 0 0 0 0 0 1 1 # CohortGrowDev"
        << " -10 10 2 0 -1 5 6 # L_at_Amax_Fem_GP_2 block"
        << " -10 10 2 0 -1 5 6 # L_at_Amax_Fem_GP_2 block\r\n -1 1 0 0 -1 0.5 -6 # CohortGrowDev block"
        << "CohortGrowDev" << 12
        << "The parameter CohortGrowDev has a block (block pattern 1), which the 3.30 layout "
           "holds no line for; its block pattern is written as 0 and the link is left out.";
    // The 3.24 file holds no dev lines for it either: nothing beside to edit.
    QTest::newRow("fecundity deviation")
        << " -3 3 1 1 -1 0.8 -3 0 0 0 0 0 0 0 # Eggs/kg_inter_Fem"
        << " -3 3 1 1 -1 0.8 -3 0 1 1990 2000 0.5 0 0 # Eggs/kg_inter_Fem" << QString()
        << QString() << "Eggs/kg_inter_Fem" << 8
        << "The parameter Eggs/kg_inter_Fem has a deviation link (use_dev 1), which the 3.30 "
           "layout holds no line for; its use_dev is written as 0 and the link is left out.";
}

void tst_qv_convert::linksWithoutTimeVaryLinesAreDropped()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, sideFrom);
    QFETCH(QString, sideTo);
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    const QString dir = tmp.filePath(QStringLiteral("old"));
    QVERIFY(copyRich(dir));
    const QString path = QDir(dir).filePath(QStringLiteral("control.ctl"));
    QString text = QString::fromUtf8(qvtest::readAll(path));
    for (const auto &edit : {qMakePair(from, to), qMakePair(sideFrom, sideTo)}) {
        if (edit.first.isEmpty())
            continue;
        QCOMPARE(text.count(edit.first + QStringLiteral("\r\n")), 1);
        text.replace(edit.first + QStringLiteral("\r\n"), edit.second + QStringLiteral("\r\n"));
    }
    QVERIFY(qvtest::writeAll(path, text.toUtf8()));

    const QString out = tmp.filePath(QStringLiteral("out"));
    const run_result result = convert({dir, out});
    QCOMPARE(result.exit, 1);
    QCOMPARE(result.out.trimmed(), QStringLiteral("Warning: ") + message);

    qv_model old;
    read324(old, dir);
    qv_model converted;
    read330(converted, out, QStringLiteral("data.dat"), QStringLiteral("forecast.qv"),
            QStringLiteral("control.ctl"));
    // Every biology table of the 3.24 model, with the one place at 0.
    tablemodel *table = old.getPopulation()->Fec()->fecund_params;
    if (table->findRow(name) < 0)
        table = old.getPopulation()->Grow()->cohort_dev;
    const int row = table->findRow(name);
    QVERIFY(row >= 0);
    QStringList cells = table->getRowData(row);
    QVERIFY(cells.value(column) != QLatin1String("0"));
    cells[column] = QStringLiteral("0");
    table->setRowData(row, cells);
    const QString a = controltest::biologySnapshot(&old);
    const QString b = controltest::biologySnapshot(&converted);
    QVERIFY2(a == b, qPrintable(firstDifference(a, b)));
}

void tst_qv_convert::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTemporaryDir tmp;
    QTest::newRow("none") << QStringList();
    QTest::newRow("one directory") << QStringList{richModel()};
    QTest::newRow("three") << QStringList{richModel(), QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("other option") << QStringList{QStringLiteral("-x")};
    QTest::newRow("nohess and more") << QStringList{QStringLiteral("-nohess"), QStringLiteral("-x")};
    QTest::newRow("output exists") << QStringList{richModel(), QDir::tempPath()};
    QTest::newRow("source no directory")
        << QStringList{QDir(richModel()).filePath(QStringLiteral("starter.qv")),
                       QDir::tempPath() + QStringLiteral("/qv_convert_never_made")};
}

void tst_qv_convert::wrongArguments()
{
    QFETCH(QStringList, arguments);
    const run_result result = convert(arguments);
    QCOMPARE(result.exit, 2);
    QVERIFY(result.err.contains(QStringLiteral("qv_convert:")));
}

QTEST_MAIN(tst_qv_convert)
#include "tst_qv_convert.moc"
