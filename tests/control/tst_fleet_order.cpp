// A model directory whose data file lists a survey before the fishery
// (fixture models/survey_first), read and saved as the editor does. Every
// file names a fleet by its place in that data file; the saved files list
// the fleets in type order. Every per-fleet value of the data, control and
// forecast files must stay on its fleet, checked by the fleet's name.

#include "control_file.h"
#include "file_widget.h"
#include "message_presenter.h"
#include "model_host.h"
#include "test_support.h"

#include "compositiongeneral.h"
#include "fleet.h"
#include "parametermodel.h"
#include "population.h"
#include "q_ratio.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "selectivity.h"
#include "tablemodel.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <algorithm>

namespace {

// Stands in for the user's file choice: an empty name means nothing was picked, so a request for a
// file gets an answer without a dialog.
QString noFile(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

// The window that holds a model and its Files page, as the main window does.
class open_set : public QWidget, public model_host
{
public:
    // The two hooks are static on file_widget, so they hold for the whole process and are simply
    // set again by the next open_set. They go in before the page is built. The model comes before
    // the page because the page takes it as an argument.
    open_set()
    {
        file_widget::set_control_file_io(read_control_file_330, write_control_file_330);
        file_widget::set_file_chooser(noFile);
        model = new qv_model(this);
        files = new file_widget(model, this);
    }

    // Takes the directory that holds starter.qv and returns what read_files() reports. The model
    // is emptied just before reading, so values from an earlier read cannot pass for values of
    // this one.
    bool read(const QString &dir)
    {
        files->set_starter_file(QDir(dir).filePath(QStringLiteral("starter.qv")));
        // Changes the working directory of the whole process, and nothing here sets it back, so
        // relative paths used later in a test resolve against the last directory read.
        QDir::setCurrent(dir);
        files->new_directory(dir);
        model->reset();
        return files->read_files(model);
    }

    // Writes to the directory given to the last read(), which must therefore have come first. The
    // result is the success flag the tests check.
    bool save() { return files->write_files(); }

    // The host's answers come from the Files page, so a model that asks its window for a file name
    // gets the one the page holds.
    QString getDataFile() const override { return files->getDataFileName(); }
    QString getControlFile() const override { return files->getControlFileName(); }

    qv_model *model = nullptr;
    file_widget *files = nullptr;
};

// ---- what the model holds per fleet, as "NAME | what | values" lines ----------

class fleet_lines
{
public:
    // Keeps only a pointer, so the model must outlive this object. It is used to turn list
    // positions into fleets.
    explicit fleet_lines(const qv_model *model) : m_model(model) {}

    // Returns a sorted copy, which makes the comparison independent of the order in which the
    // fleets stand in the model. Repeated lines are kept, so a row held twice still makes the
    // lists differ.
    QStringList lines() const
    {
        QStringList sorted = m_lines;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    // The three texts go into one arg() call on purpose: a percent marker inside a name or value
    // is then left alone, where chained calls would fill it in.
    void add(const Fleet *fleet, const QString &what, const QString &values)
    {
        m_lines.append(QStringLiteral("%1 | %2 | %3").arg(fleet->getName(), what, values));
    }

    void add(const Fleet *fleet, const QString &what, const QStringList &values)
    {
        add(fleet, what, values.join(QLatin1Char(' ')));
    }

    // Every row of a fleet's own table; its fleet field (at `column`, if
    // any) is the fleet itself, so only its sign is kept.
    void rows(const Fleet *fleet, const QString &what, const tablemodel *table, int column = -1)
    {
        // Rows whose first field is empty carry no data and are skipped, as is a row with no
        // fields at all, because value(0) then gives an empty string.
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList row = table->getRowData(r);
            if (row.value(0).isEmpty())
                continue;
            // The number itself changes when the fleets are put in another order, so comparing it
            // would fail on correct data. The sign carries meaning of its own and must survive:
            // LONGLINE's size frequency row keeps "-". The column must exist in the row.
            if (column >= 0)
                row[column] = row.at(column).startsWith(QLatin1Char('-')) ? QStringLiteral("-")
                                                                          : QStringLiteral("+");
            add(fleet, what, row);
        }
    }

    // Every row of a model table whose field at `column` names a fleet by
    // list position: the row goes to that fleet, the field keeps its sign.
    void rows_naming(const QString &what, const tablemodel *table, int column)
    {
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList row = table->getRowData(r);
            if (row.value(0).isEmpty())
                continue;
            // Positions count from 1 and may be negative, while getFleet() counts from 0: a field
            // of -2 asks for index 1 and leaves "-" in the row. The field must be a nonzero whole
            // number, since 0 or text would ask for index -1.
            const int field = row.at(column).toInt();
            const Fleet *fleet = m_model->getFleet(qAbs(field) - 1);
            row[column] = field < 0 ? QStringLiteral("-") : QStringLiteral("+");
            add(fleet, what, row);
        }
    }

    // The name of the fleet at a list position from 1.
    QString named(int position) const
    {
        // The arrow marks a reference to another fleet. Comparing by name, as in "->TRAWL", shows
        // whether a link still reaches the same fleet after its number has changed.
        return QStringLiteral("->") + m_model->getFleet(position - 1)->getName();
    }

    // The INIT values (third column) of the tables' rows, "[...]" a table.
    static QString inits(const QList<const tablemodel *> &tables)
    {
        // An empty table still yields "[]", so the place of a bracket tells which table it came
        // from. SURVEY_A's size lines "[21 3][][][][]" mean two parameters in the first table and
        // none in the other four.
        QString text;
        for (const tablemodel *table : tables) {
            QStringList values;
            for (int r = 0; r < table->rowCount(); ++r)
                values.append(table->getRowData(r).value(2));
            text += QLatin1Char('[') + values.join(QLatin1Char(' ')) + QLatin1Char(']');
        }
        return text;
    }

private:
    const qv_model *m_model;
    QStringList m_lines;
};

// Collects what the data file gives one fleet. The last argument of rows() is the column of the
// fleet field: 2 in most of these tables, but 3 for size frequency and recapture, which have one
// more field ahead of it.
void data_lines(fleet_lines &out, const qv_model *model, const Fleet *fleet)
{
    out.add(fleet, QStringLiteral("fleet table"),
            QStringLiteral("%1 %2 %3 %4 %5").arg(fleet->getTypeInt()).arg(fleet->getSeasTiming())
                .arg(fleet->getArea()).arg(fleet->getCatchUnits()).arg(fleet->getCatchMultiplier()));
    out.add(fleet, QStringLiteral("equilibrium catch"), QString::number(fleet->catch_equil()));
    out.rows(fleet, QStringLiteral("catch"), fleet->getCatchModel(), 2);
    out.add(fleet, QStringLiteral("abundance setup"),
            QStringLiteral("%1 %2").arg(fleet->getAbundUnits()).arg(fleet->getAbundErrType()));
    out.rows(fleet, QStringLiteral("abundance"), fleet->getAbundanceModel(), 2);
    out.add(fleet, QStringLiteral("discard setup"),
            QStringLiteral("%1 %2").arg(fleet->getDiscardUnits()).arg(fleet->getDiscardErrType()));
    out.rows(fleet, QStringLiteral("discard"), fleet->getDiscardModel(), 2);
    out.rows(fleet, QStringLiteral("mean body size"), fleet->getMbwtModel(), 2);
    // The first two values are text and fill %1 and %2 together; the chained calls then fill the
    // lowest marker left, so their order here sets the order in the line.
    out.add(fleet, QStringLiteral("length options"),
            QStringLiteral("%1 %2 %3 %4 %5 %6").arg(fleet->getLengthMinTailComp(),
                                                    fleet->getLengthAddToData())
                .arg(fleet->getLengthCombineGen()).arg(fleet->getLengthCompressBins())
                .arg(fleet->getLengthCompError()).arg(fleet->getLengthCompErrorParm()));
    out.rows(fleet, QStringLiteral("length"), fleet->getLengthModel(), 2);
    out.add(fleet, QStringLiteral("age options"),
            QStringLiteral("%1 %2 %3 %4 %5 %6").arg(fleet->getAgeMinTailComp(),
                                                    fleet->getAgeAddToData())
                .arg(fleet->getAgeCombineGen()).arg(fleet->getAgeCompressBins())
                .arg(fleet->getAgeCompError()).arg(fleet->getAgeCompErrorParm()));
    out.rows(fleet, QStringLiteral("age"), fleet->getAgeModel(), 2);
    // A fleet has one such table per general composition method, numbered from 0. Rows of
    // different methods share one label and are told apart by their first field.
    for (int m = 0; m < model->getNumGeneralCompMethods(); ++m)
        out.rows(fleet, QStringLiteral("size frequency"), fleet->getGenModel(m), 3);
    out.rows(fleet, QStringLiteral("recapture"), fleet->getRecapModel(), 3);
    out.rows(fleet, QStringLiteral("morph"), fleet->getMorphModel(), 2);
}

// The special field has two readings. With mirror set it is the list position of the fleet whose
// selectivity is used and is shown by name; otherwise it is a plain number and must stay
// unchanged, as the 3 of TRAWL's age pattern 27.
void selex_lines(fleet_lines &out, const Fleet *fleet, const selectivity *sel, const QString &kind,
                 bool mirror)
{
    const int special = sel->getSpecial();
    out.add(fleet, kind + QStringLiteral(" selectivity"),
            QStringLiteral("%1 %2 %3 %4").arg(sel->getPattern()).arg(sel->getDiscard())
                .arg(sel->getMale()).arg(mirror ? out.named(special) : QString::number(special)));
    // The order of the tables is part of the expected text: parameters, retention, discard
    // mortality, male, time-varying. TRAWL's size line fills the first three and the last, and
    // leaves the male bracket empty.
    out.add(fleet, kind + QStringLiteral(" lines"),
            fleet_lines::inits({sel->getParameterModel(), sel->getRetainParameterModel(),
                                sel->getDiscMortParameterModel(), sel->getMaleParameterModel(),
                                sel->getTimeVaryParameterModel()}));
}

// Collects what the control file gives one fleet. The index counts from 0, while the numbers
// stored in the model count from 1, hence the index + 1 in the comparisons below.
void control_lines(fleet_lines &out, const qv_model *model, int index)
{
    const Fleet *fleet = model->getFleet(index);
    const q_ratio *q = fleet->Q();
    // A fleet without a Q setup gets no Q lines, so TRAWL and LONGLINE have none in the expected
    // list, and a setup that moved to one of them would show up as an extra line.
    if (fleet->getQSetupRead()) {
        QStringList setup = q->getSetupModel()->getRowData(0);
        const int link = setup.value(0).toInt();
        // Only for links 2 and 4 is the second field a fleet position. SURVEY_B's link 2 becomes
        // "2 ->SURVEY_A 0 0 0", while SURVEY_A's link 3 keeps its 0 as a number.
        if (link == 2 || link == 4)
            setup[1] = out.named(setup.at(1).toInt());
        out.add(fleet, QStringLiteral("Q setup"), setup);
        out.add(fleet, QStringLiteral("Q lines"),
                fleet_lines::inits({q->getParamModel(), q->getTimeVaryModel()}));
    }
    // Named after the fleet's list position.
    const parametermodel *init_f = model->getPopulation()->M()->init_f;
    // The header must match in full, so "Fleet1" does not also catch "Fleet10". A fleet without a
    // row adds no line, which is the case for both surveys.
    for (int r = 0; r < init_f->rowCount(); ++r) {
        if (init_f->getRowHeader(r) == QStringLiteral("Fleet%1").arg(index + 1))
            out.add(fleet, QStringLiteral("initial F"), init_f->getRowData(r));
    }
    const selectivity *size = fleet->getSizeSelectivity();
    const selectivity *age = fleet->getAgeSelectivity();
    // For size, patterns 5 and 15 both refer to another fleet: LONGLINE uses 5 to point at TRAWL
    // and SURVEY_B uses 15 to point at SURVEY_A.
    selex_lines(out, fleet, size, QStringLiteral("size"),
                size->getPattern() == 5 || size->getPattern() == 15);
    // For age only 15 is a mirror, so the special field of any other age pattern is compared as a
    // number.
    selex_lines(out, fleet, age, QStringLiteral("age"), age->getPattern() == 15);
    out.add(fleet, QStringLiteral("variance"),
            QStringLiteral("%1 %2 %3 %4 %5 %6").arg(fleet->getAddToSurveyCV())
                .arg(fleet->getAddToDiscardSD()).arg(fleet->getAddToBodyWtCV())
                .arg(fleet->getMultByLenCompN()).arg(fleet->getMultByAgeCompN())
                .arg(fleet->getMultBySAA()));
    // Held without their fleet field.
    out.rows(fleet, QStringLiteral("lambda"), fleet->getLambdaModel());
    // The first field of the setup is a fleet position. If the setup is empty, value(0) converts
    // to 0, which matches no fleet, and the line is then reported as missing.
    if (model->getAddSdReprtSetup().value(0).toInt() == index + 1)
        out.add(fleet, QStringLiteral("sd reporting"), QStringLiteral("selectivity"));
}

// Collects what the forecast holds for one fleet. These lists are indexed by fleet position, so
// they have to be reordered together with the fleets or the values land on a neighbour.
void forecast_lines(fleet_lines &out, const qv_model *model, int index)
{
    const Fleet *fleet = model->getFleet(index);
    const qv_forecast *fc = model->getForecast();
    QStringList relf;
    // One value per season, in season order. A list too short for this index gives an empty text,
    // which fails the comparison instead of reading past the end.
    for (int s = 0; s < model->get_num_seasons(); ++s)
        relf.append(fc->getSeasFleetRelF(s).value(index));
    out.add(fleet, QStringLiteral("relative F"), relf);
    out.add(fleet, QStringLiteral("max catch"), fc->getMaxCatchFleets().value(index));
    // The group is held both by the forecast and by the fleet. Both are printed, so TRAWL must
    // read "2 2"; a change that updates only one of them shows as a mismatch.
    out.add(fleet, QStringLiteral("allocation group"),
            QStringLiteral("%1 %2").arg(fc->getAllocGrp(index)).arg(fleet->getAllocGroup()));
}

// Builds the full picture of a model, reading it through the same calls before and after a save so
// that the two results can be compared directly.
QStringList per_fleet(const qv_model *model)
{
    fleet_lines out(model);
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        data_lines(out, model, model->getFleet(i));
        control_lines(out, model, i);
        forecast_lines(out, model, i);
    }
    // These two tables are shared by the fleets and name one in each row, so they are walked once,
    // outside the loop; inside it their rows would be added again for every fleet.
    out.rows_naming(QStringLiteral("detailed F"), model->getPopulation()->M()->detailed_f, 0);
    out.rows_naming(QStringLiteral("fixed catch"), model->getForecast()->getFixedFcastCatchModel(), 2);
    return out.lines();
}

// What the fixture holds, fleet by fleet.
const QStringList &fixture_lines()
{
    // Built on the first call and then kept, so the returned reference stays valid for the rest of
    // the run.
    static const QStringList lines = [] {
        // The text is compared exactly, spaces included. The raw string starts and ends with a
        // line break, and SkipEmptyParts drops the empty pieces these would leave.
        QStringList sorted = QStringLiteral(R"(
SURVEY_A | fleet table | 3 0.5 1 2 0
SURVEY_A | equilibrium catch | 0
SURVEY_A | abundance setup | 1 0
SURVEY_A | abundance | 1990 7 + 1.5 0.2
SURVEY_A | abundance | 1991 7 + 1.4 0.2
SURVEY_A | discard setup | 0 0
SURVEY_A | mean body size | 1991 7 + 0 1.1 0.3
SURVEY_A | length options | 0.001 0 0 1 0 0
SURVEY_A | length | 1990 7 + 0 0 50 0.2 0.5 0.3
SURVEY_A | age options | 0.01 1e-07 0 0 0 0
SURVEY_A | age | 1991 7 + 0 0 1 -1 -1 15 0.5 0.5
SURVEY_A | size frequency | 1 1990 7 + 0 0 20 0.3 0.3 0.4
SURVEY_A | recapture | 2 1982 3 + 7
SURVEY_A | Q setup | 3 0 1 0 0
SURVEY_A | Q lines | [-3 0.5 0.05][0 0 0.1 0]
SURVEY_A | size selectivity | 1 0 0 0
SURVEY_A | size lines | [21 3][][][][]
SURVEY_A | age selectivity | 11 0 1 0
SURVEY_A | age lines | [2.5 8][][][0 0.1 0.2 1][]
SURVEY_A | variance | 0.2 0 0.01 1 1 1
SURVEY_A | sd reporting | selectivity
SURVEY_A | lambda | 1 1 2 1
SURVEY_A | relative F | 0.01
SURVEY_A | max catch | 11
SURVEY_A | allocation group | 0 0
TRAWL | fleet table | 1 -1 1 1 0
TRAWL | equilibrium catch | 150
TRAWL | catch | -999 1 + 150 0.01
TRAWL | catch | 1980 1 + 100 0.01
TRAWL | catch | 1981 1 + 120 0.01
TRAWL | abundance setup | 0 -1
TRAWL | discard setup | 1 -1
TRAWL | discard | 1990 7 + 5 0.1
TRAWL | mean body size | 1990 7 + 0 2.5 0.2
TRAWL | length options | 0.002 0 0 2 0 0
TRAWL | length | 1990 7 + 0 0 40 0.1 0.6 0.3
TRAWL | age options | 0.02 1e-07 0 0 0 0
TRAWL | age | 1990 7 + 0 0 1 -1 -1 20 0.6 0.4
TRAWL | size frequency | 1 1990 7 + 0 0 30 0.1 0.2 0.7
TRAWL | recapture | 1 1981 3 + 10
TRAWL | morph | 1991 7 + 0 25 0.2 0.5 0.3
TRAWL | initial F | 0 1 0.1 0 99 0 1
TRAWL | detailed F | + 1990 1 0.2 0.05 -1
TRAWL | detailed F | + 1991 1 0.25 0.05 -1
TRAWL | size selectivity | 24 2 0 0
TRAWL | size lines | [53.5 -4 4.5 4.2 -999 -999][25 1 1 0][-5 1 0.5 0][][0]
TRAWL | age selectivity | 27 0 0 3
TRAWL | age lines | [0 0.01 -0.01 2 5 8 -3 -1 0][][][][0.2 0]
TRAWL | variance | 0 0 0 0.5 1.5 1
TRAWL | lambda | 4 2 0.5 1
TRAWL | lambda | 5 2 0.8 1
TRAWL | relative F | 0.6
TRAWL | max catch | 500
TRAWL | allocation group | 2 2
TRAWL | fixed catch | 2002 1 + 100 2
TRAWL | fixed catch | 2003 1 + 120 99
SURVEY_B | fleet table | 3 0.75 1 2 0
SURVEY_B | equilibrium catch | 0
SURVEY_B | abundance setup | 2 1
SURVEY_B | abundance | 1990 8 + 0.8 0.3
SURVEY_B | abundance | 1991 8 - 0.9 0.3
SURVEY_B | discard setup | 0 0
SURVEY_B | length options | 0.003 0 0 3 0 0
SURVEY_B | length | 1991 7 + 0 0 30 0.3 0.3 0.4
SURVEY_B | age options | 0.03 1e-07 0 0 0 0
SURVEY_B | morph | 1990 7 + 0 20 0.3 0.3 0.4
SURVEY_B | Q setup | 2 ->SURVEY_A 0 0 0
SURVEY_B | Q lines | [-2][]
SURVEY_B | size selectivity | 15 0 0 ->SURVEY_A
SURVEY_B | size lines | [][][][][]
SURVEY_B | age selectivity | 15 0 0 ->TRAWL
SURVEY_B | age lines | [][][][][]
SURVEY_B | variance | 0.35 0 0 1 1 0.9
SURVEY_B | lambda | 1 1 3 1
SURVEY_B | relative F | 0.02
SURVEY_B | max catch | 33
SURVEY_B | allocation group | 0 0
LONGLINE | fleet table | 2 0.25 1 2 0
LONGLINE | equilibrium catch | 60
LONGLINE | catch | -999 1 + 60 0.02
LONGLINE | catch | 1980 1 + 40 0.03
LONGLINE | abundance setup | 0 2
LONGLINE | discard setup | 2 0
LONGLINE | discard | 1991 7 + 0.2 0.3
LONGLINE | length options | 0.004 0 0 4 0 0
LONGLINE | length | 1991 7 + 0 2 20 0.4 0.4 0.2
LONGLINE | age options | 0.04 1e-07 0 0 0 0
LONGLINE | age | 1991 7 + 0 0 1 -1 -1 12 0.7 0.3
LONGLINE | size frequency | 1 1991 7 - 0 0 10 0.5 0.25 0.25
LONGLINE | recapture | 1 1982 3 + 5
LONGLINE | initial F | 0 1 0.03 0 99 0 2
LONGLINE | detailed F | + 1990 1 0.04 0.06 -1
LONGLINE | size selectivity | 5 0 0 ->TRAWL
LONGLINE | size lines | [1 30][][][][]
LONGLINE | age selectivity | 10 0 0 0
LONGLINE | age lines | [][][][][]
LONGLINE | variance | 0 0.05 0 0.75 1 1
LONGLINE | lambda | 6 3 0.25 1
LONGLINE | relative F | 0.37
LONGLINE | max catch | 70
LONGLINE | allocation group | 1 1
LONGLINE | fixed catch | 2003 1 - 7.5 2
LONGLINE | fixed catch | 2002 1 + 50.5 3
)").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Sorted by the same rule as fleet_lines::lines(), so the text above can stay grouped by
        // fleet for the reader and still compare equal as a list.
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    return lines;
}

// The lines of one list that the other lacks, for a readable failure.
QString difference(const QStringList &actual, const QStringList &expected)
{
    // Looks only at whether a line occurs, not how often, so lists that differ just in the number
    // of copies give an empty text here.
    QStringList text;
    for (const QString &line : expected) {
        if (!actual.contains(line))
            text.append(QStringLiteral("missing: ") + line);
    }
    for (const QString &line : actual) {
        if (!expected.contains(line))
            text.append(QStringLiteral("extra:   ") + line);
    }
    return text.join(QLatin1Char('\n'));
}

// A copy of the fixture in `dir`, read and saved once; empty on failure.
QString savedCopy(const QTemporaryDir &dir)
{
    // The copy goes into a subdirectory of the caller's temporary directory, which must stay alive
    // for as long as the returned path is used.
    const QString path = dir.filePath(QStringLiteral("model"));
    open_set set;
    // The order matters and is kept by the short circuit: copy, then read, then save, stopping at
    // the first step that fails.
    if (!qvtest::copyDir(qvtest::fixture(QStringLiteral("models/survey_first")), path)
        || !set.read(path) || !set.save())
        return QString();
    return path;
}

} // namespace

// One test checks the values by way of the model, the other checks the text of the saved files.
// The second is needed because a reader and writer that share the same mistake would still agree
// with each other.
class tst_fleet_order : public QObject
{
    Q_OBJECT

private slots:
    void valuesStayOnTheirFleets();
    void savedFilesListTheFleetsInTypeOrder();
};

void tst_fleet_order::valuesStayOnTheirFleets()
{
    // Made before any reading so that messages from both rounds are recorded; the last check of
    // this test expects none.
    message_recorder rec;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    QVERIFY(qvtest::copyDir(qvtest::fixture(QStringLiteral("models/survey_first")), source));
    {
        // The inner block ends this window before the second read, so the second round can only
        // know what was saved to disk.
        open_set set;
        QVERIFY(set.read(source));
        const QStringList read = per_fleet(set.model);
        // Checked before saving, so a wrong value here points to the reading of the fixture and
        // one found after the second read points to the save.
        QVERIFY2(read == fixture_lines(), qPrintable(difference(read, fixture_lines())));
        QVERIFY(set.save());
    }
    // Read again from what was saved, and saved again: the same values
    // per fleet, and the same bytes.
    const QMap<QString, QByteArray> first = qvtest::dirContents(source);
    // This round starts from files already in type order. Saving them must change nothing, which
    // catches an order or number being converted a second time.
    open_set set;
    QVERIFY(set.read(source));
    const QStringList saved = per_fleet(set.model);
    QVERIFY2(saved == fixture_lines(), qPrintable(difference(saved, fixture_lines())));
    QVERIFY(set.save());
    const QMap<QString, QByteArray> second = qvtest::dirContents(source);
    // The names are compared first: value() gives empty bytes for an absent file, and a file found
    // only in the second set would never be visited by the loop.
    QCOMPARE(second.keys(), first.keys());
    for (const QString &name : first.keys()) {
        QVERIFY2(second.value(name) == first.value(name),
                 qPrintable(name + QStringLiteral(": ")
                            + qvtest::firstDifference(second.value(name), first.value(name))));
    }
    QCOMPARE(rec.texts(), QStringList());
}

// The saved data file lists the fishing and bycatch fleets before the
// surveys, and the other files follow it.
void tst_fleet_order::savedFilesListTheFleetsInTypeOrder()
{
    message_recorder rec;
    QTemporaryDir dir;
    const QString saved = savedCopy(dir);
    QVERIFY(!saved.isEmpty());
    const QStringList data = qvtest::linesOf(
        qvtest::readAll(QDir(saved).filePath(QStringLiteral("survey_first.dat"))));
    // The header must match as a whole line; indexOf() gives -1 when it is absent, and the rows
    // checked next are counted from it.
    const int table = data.indexOf(QStringLiteral("#_fleet_type, timing, area, units, need_catch_mult fleetname"));
    QVERIFY(table > 0);
    // The first field is the type and runs 1, 2, 3, 3. The two surveys share a type, and SURVEY_A
    // stays ahead of SURVEY_B. These places, 1 to 4, are the numbers expected in the checks below.
    QCOMPARE(data.mid(table + 1, 4),
             QStringList({"    1    -1     1     1     0 TRAWL # 1",
                          "    2  0.25     1     2     0 LONGLINE # 2",
                          "    3   0.5     1     2     0 SURVEY_A # 3",
                          "    3  0.75     1     2     0 SURVEY_B # 4"}));
    const QStringList control = qvtest::linesOf(
        qvtest::readAll(QDir(saved).filePath(QStringLiteral("survey_first.ctl"))));
    // SURVEY_B is now fleet 4, and its link of type 2 names fleet 3, which is SURVEY_A. Both
    // numbers have to follow the new order.
    QVERIFY(control.contains(QStringLiteral("      4      2      3      0      0      0  #  SURVEY_B")));
    // The size mirror of SURVEY_B: pattern 15 with special value 3, again SURVEY_A.
    QVERIFY(control.contains(QStringLiteral(" 15 0 0 3 # 4 SURVEY_B")));
    // LONGLINE's pattern 5 mirrors TRAWL, which is fleet 1 in the saved order.
    QVERIFY(control.contains(QStringLiteral(" 5 0 0 1 # 2 LONGLINE")));
    // LONGLINE's lambda of fleet -4: the written number with its sign.
    QVERIFY(control.contains(QStringLiteral(" 6 -2 3 0.25 1")));
    // The leading 3 is the place of SURVEY_A, the fleet whose selectivity is reported; the fields
    // after it do not name a fleet.
    QVERIFY(control.contains(QStringLiteral(" 3 1 -1 3 1 5 1 -1 2 # selex type, len/age, year, "
                                            "N selex bins, Growth pattern, N growth ages, "
                                            "NatAge_area(-1 for all), NatAge_yr, N Natages")));
    const QStringList forecast = qvtest::linesOf(
        qvtest::readAll(QDir(saved).filePath(QStringLiteral("forecast.qv"))));
    QVERIFY(forecast.contains(QStringLiteral("#_Fleet:  TRAWL LONGLINE SURVEY_A SURVEY_B")));
    // LONGLINE's fixed catch of 7.5 for 2003: the fleet number becomes 2 and keeps its minus sign.
    QVERIFY(forecast.contains(QStringLiteral(" 2003     1    -2   7.5     2 ")));
}

// The fixture window is a QWidget, so an application object must exist before a test runs; this
// macro creates it. The moc include that follows is needed because the test class is declared in a
// source file.
QTEST_MAIN(tst_fleet_order)
#include "tst_fleet_order.moc"
