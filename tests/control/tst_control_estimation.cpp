/*
 * Checks that the control file sections from spawner-recruitment to sd reporting are read into a
 * model and written back in step. Whole files go through control_io, which reads and writes with
 * one file object; single sections go through readSections and writeSections, which run chosen
 * section functions over a temporary file. Fleet sections need a model that already has its
 * fleets, either from the data file fixture or set up by hand. A message_recorder collects the
 * messages, so that tests can demand silence or an exact text. Section tests often end their input
 * with a marker number, which is read correctly only when the section took exactly its own values.
 */
#include "control_file.h"
#include "control_estimation.h"

#include "data_file.h"
#include "message_presenter.h"
#include "model_test_support.h"
#include "qv_file.h"
#include "qv_version.h"
#include "test_support.h"

#include "blockpattern.h"
#include "fleet.h"
#include "longparameter.h"
#include "parametermodel.h"
#include "population.h"
#include "q_ratio.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "qvobservation.h"
#include "sd_reporting.h"
#include "selectivity.h"
#include "spawn_recruit.h"
#include "tablemodel.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <functional>

using namespace control_file;

namespace {

// A model as the file set holds it: a child of the window.
struct model_setup
{
    model_setup()
        : host(QStringLiteral("full.dat"), QStringLiteral("full.ctl")), model(new qv_model(&host))
    {
    }
    // Declared before model because members are built in this order, and model is given the
    // address of host as its parent.
    qvtest::test_host host;
    qv_model *model;    // owned by host
};

QString fullData()
{
    return qvtest::fixture(QStringLiteral("control/full/full.dat"));
}

QString fullControl()
{
    return qvtest::fixture(QStringLiteral("control/full/full.ctl"));
}

bool readData(qv_model *model, const QString &path = fullData())
{
    qv_file file(path);
    return read_data_file_330(&file, model);
}

// The control file as the file set holds it: one file object read and
// then written, so that the kept comments go from the one to the other.
class control_io
{
public:
    // The file has no name until read or write gives it one; both use this same object.
    control_io() : file(QString()) {}

    bool read(qv_model *model, const QString &path)
    {
        file.setFileName(path);
        return read_control_file_330(&file, model);
    }

    // Returns what the writer reports. completeFileRoundTrip compares it with the size of the
    // written file, and other tests take a value above 0 as success.
    int write(qv_model *model, const QString &path)
    {
        // As a float, 3.30f is about 3.29999995, slightly below 3.3. The added millionth brings it
        // to about 3.3000009, so a comparison with 3.3 in double precision does not place it below
        // that version.
        setFileVersion(3.30f + 0.000001f);
        file.setFileName(path);
        return write_control_file_330(&file, model);
    }

private:
    qv_file file;
};

// The complete model: the data file, then the control file.
bool readFull(qv_model *model, control_io &io, const QString &control = fullControl())
{
    // The data file comes first because the control sections refer to the fleets it sets up. When
    // it cannot be read, the control file is not touched.
    return readData(model) && io.read(model, control);
}

using section = std::function<void(control_reader &)>;
using written_section = std::function<void(control_writer &)>;

// Reads `text` (only some sections of a control file) with the given
// section readers; false when the read stopped.
bool readSections(qv_model *model, const QByteArray &text, const QList<section> &sections)
{
    // The directory is declared before the file and so is destroyed after it; the temporary file
    // is closed by the time its directory is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("part.ctl"));
    qvtest::writeAll(path, text);
    qv_file file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    control_reader in(&file, model);
    try {
        // The readers share one control_reader, so each starts where the one before it stopped. A
        // test can therefore add a lambda as the last reader to look at the next value. A QCOMPARE
        // failing in such a lambda leaves only the lambda, but the test is still marked as failed.
        for (const section &read : sections)
            read(in);
    } catch (const read_stopped &) {
        // Only read_stopped counts as an ordinary end of a read. Another exception would pass
        // through to the test and not be mistaken for a refused file.
        file.close();
        return false;
    }
    file.close();
    return true;
}

// The lines the section writers write, without their CR LF.
QStringList writeSections(qv_model *model, const QList<written_section> &sections)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("part.ctl"));
    {
        // The inner block ends the writer and the file before the text is read back, so nothing
        // can still be waiting in a buffer.
        qv_file file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QStringList();
        control_writer out(&file, model);
        for (const written_section &write : sections)
            write(out);
        file.close();
    }
    QString text = QString::fromUtf8(qvtest::readAll(path));
    // Drops the last CR LF, which would otherwise add an empty entry: two lines ending in CR LF
    // give two entries, not three. The tests that compare line counts and positions rely on this,
    // and on each writer ending its last line.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// Gives one text line for each row: its name, a colon and its cells. The number of line ends is
// therefore the number of rows, which completeFileValues uses for the spawner-recruitment table.
QString rows(const tablemodel *table)
{
    QString text;
    for (int r = 0; r < table->rowCount(); ++r) {
        text += held_name(table, r, QStringLiteral("-")) + QLatin1Char(':')
                + table->getRowData(r).join(QLatin1Char(' ')) + QLatin1Char('\n');
    }
    return text;
}

// What the sections from the spawner-recruitment on hold, as text.
QString snapshot(const qv_model *model)
{
    // Two models count as equal when these texts are equal, so a field that is not put out here
    // can change in a round trip unseen; a new field of these sections belongs here too. The
    // stream writes real numbers with six significant digits, and smaller differences do not show.
    QString s;
    QTextStream out(&s);
    const spawn_recruit *sr = model->getPopulation()->SR();
    out << "sr " << sr->sr_function << ' ' << sr->init_eq_steepness << '\n'
        << rows(sr->sr_params) << rows(sr->sr_timevary);
    out << "dev " << sr->do_recdev << ' ' << sr->recdev_start_yr << ' ' << sr->recdev_end_yr << ' '
        << sr->recdev_phase << ' ' << sr->advanced_opts << ' ' << sr->recdev_early_start << ' '
        << sr->recdev_early_phase << ' ' << sr->fcast_recr_phase << ' ' << sr->fcast_recr_lambda
        << ' ' << sr->nobias_last_early_yr << ' ' << sr->fullbias_first_yr << ' '
        << sr->fullbias_last_yr << ' ' << sr->nobias_first_recent_yr << ' ' << sr->max_bias_adj
        << ' ' << sr->rec_cycles << ' ' << sr->recdev_min << ' ' << sr->recdev_max << ' '
        << sr->num_rec_devs << '\n'
        << rows(sr->cycle_params) << rows(sr->rec_devs->getTable());
    const qv_mortality *m = model->getPopulation()->M();
    out << "F " << m->getBallpark() << ' ' << m->getBallparkYear() << ' ' << m->getMethod() << ' '
        << m->getMaxF() << ' ' << m->getStartF() << ' ' << m->getPhase() << ' '
        << m->getNumTuningIters() << '\n' << rows(m->detailed_f) << rows(m->init_f);
    // Fleets go in list order, with their index and not their name, so the snapshots of two models
    // match only when both lists have the same order.
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        const Fleet *fleet = model->getFleet(i);
        const q_ratio *q = fleet->Q();
        out << "fleet " << i << " q " << fleet->getQSetupRead() << ' '
            << q->getSetupModel()->getRowData(0).join(QLatin1Char(' ')) << '\n'
            << rows(q->getParamModel()) << rows(q->getTimeVaryModel());
        for (const selectivity *sel : {fleet->getSizeSelectivity(), fleet->getAgeSelectivity()}) {
            out << "selex" << sel->getSetupText() << '\n' << rows(sel->getParameterModel())
                << rows(sel->getRetainParameterModel()) << rows(sel->getDiscMortParameterModel())
                << rows(sel->getMaleParameterModel()) << rows(sel->getTimeVaryParameterModel());
        }
        out << "var " << fleet->getAddToSurveyCV() << ' ' << fleet->getAddToDiscardSD() << ' '
            << fleet->getAddToBodyWtCV() << ' ' << fleet->getMultByLenCompN() << ' '
            << fleet->getMultByAgeCompN() << ' ' << fleet->getMultBySAA() << '\n'
            << rows(fleet->getLambdaModel());
    }
    // The pointer can be null, and then the flag stands alone in the text.
    longParameter *tag = model->getTagLossParameter();
    out << "tag " << model->getTagLoss() << (tag ? tag->toText() : QString()) << '\n';
    out << "lambda " << model->getLambdaMaxPhase() << ' ' << model->getLambdaSdOffset() << '\n';
    out << "sd " << model->getAddSdReprtActive() << model->getAddVarSetupToText() << " |"
        << model->getAddSdReprtSelex().join(QLatin1Char(' ')) << '|'
        << model->getAddSdReprtGrwth().join(QLatin1Char(' ')) << '|'
        << model->getAddSdReprtAtAge().join(QLatin1Char(' ')) << '\n';
    return s;
}

} // namespace

// The messages shown, one text each.
QString shown(const message_recorder &rec)
{
    // Comparing this text with an empty string, instead of comparing a count with 0, makes a
    // failing test print the messages themselves.
    return rec.texts().join(QLatin1Char('\n'));
}

// A model holding the complete fixture's data file: FISHERY1, FISHERY2
// (with an equilibrium catch) and SURVEY1 (with an abundance index).
struct fleets_setup : model_setup
{
    // The result is kept in ok for the test to check in its own body, where a failed QVERIFY ends
    // that test.
    fleets_setup() { ok = readData(model); }
    Fleet *fleet(int i) const { return model->getFleet(i); }
    bool ok = false;
};

// QByteArray::replace changes the array it is called on and replaces each occurrence, so a caller
// that wants a single place changed must pass a text that occurs once.
QByteArray replaced(const QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    QByteArray copy = text;
    return copy.replace(from, to);
}

// Each test builds its own models and shares none with the others. QtTest finds the tests through
// the private slots, so a new one must be declared there; a slot whose name ends in _data fills
// the table for the test of the same name, which then runs once for each row.
class tst_control_estimation : public QObject
{
    Q_OBJECT

private slots:
    void completeFileRoundTrip();
    void completeFileValues();
    void editedModelRoundTrip();

    void srLines_data();
    void srLines();
    void srTableCutToFunction();
    void advancedFlag_data();
    void advancedFlag();
    void cycleLinesOnlyWithAdvancedOptions();

    void fishingMethods_data();
    void fishingMethods();
    void detailedRowsOnlyForMethod2();
    void initialFLinesFollowFleets();

    void qSetupNotes_data();
    void qSetupNotes();
    void qRepeatedSetupRebuildsLayout();
    void qFleetOutsideModel();
    void qNegativeExtraSd();

    void selexLineCounts_data();
    void selexLineCounts();
    void selexAgeDiscardForcedOff();

    void tagLossLine_data();
    void tagLossLine();
    void varianceAdjustments();
    void varianceUnknownFactorAndFleet();
    void longTokensQuotedShort();
    void lambdaFleets();
    void sdReportingValue_data();
    void sdReportingValue();
    void sdReportingNeverWrittenEmpty();

    void fleetNumbersFollowWrittenOrder();
    void mirrorsFollowWrittenNumbers();
    void fleetListsInAnyOrder_data();
    void fleetListsInAnyOrder();

    void truncatedFiles();
    void hostileValues_data();
    void hostileValues();
};

// The fixture is in the exact layout the writer produces, so reading and writing it must give the
// same bytes. A change of a heading or a column width in the writer needs the same change in the
// fixture.
void tst_control_estimation::completeFileRoundTrip()
{
    message_recorder rec;
    model_setup setup;
    control_io io;
    const bool read = readFull(setup.model, io);
    // Checked before the result of the read, so that a failed read shows its message and not
    // merely false.
    QCOMPARE(shown(rec), QString());
    QVERIFY(read);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.ctl"));
    const int bytes = io.write(setup.model, path);
    const QByteArray written = qvtest::readAll(path);
    QCOMPARE(bytes, int(written.size()));
    const QStringList expected = QString::fromUtf8(qvtest::readAll(fullControl()))
                                     .split(QStringLiteral("\r\n"));
    const QStringList actual = QString::fromUtf8(written).split(QStringLiteral("\r\n"));
    // The lines are compared one by one first, because a failure then names the first line that
    // differs. The shorter length bounds the loop; missing or extra lines are caught by the
    // comparison of the whole bytes after it.
    for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    QCOMPARE(written, qvtest::readAll(fullControl()));

    // The written file reads back to the same model.
    model_setup again;
    // A second file object, so that nothing the first one kept from the original can help this
    // read: all comes from the written file.
    control_io io2;
    QVERIFY(readData(again.model) && io2.read(again.model, path));
    QCOMPARE(snapshot(again.model), snapshot(setup.model));
    QCOMPARE(shown(rec), QString());
}

// A round trip cannot show a value that the reader and the writer misplace in the same way. This
// test therefore looks at single values in the model after one read.
void tst_control_estimation::completeFileValues()
{
    message_recorder rec;
    model_setup setup;
    control_io io;
    QVERIFY(readFull(setup.model, io));
    const qv_model *model = setup.model;

    const spawn_recruit *sr = model->getPopulation()->SR();
    QCOMPARE(rows(sr->sr_params).count(QLatin1Char('\n')), 5);
    QCOMPARE(held_name(sr->sr_params, 2, QString()), QStringLiteral("SR_sigmaR"));
    QCOMPARE(held_name(sr->sr_timevary, 2, QString()), QStringLiteral("SR_LN(R0)_TreandWidth_yr_"));
    QCOMPARE(held_name(sr->sr_timevary, 3, QString()), QStringLiteral("SR_BH_steep_ENV_add"));
    QCOMPARE(sr->rec_cycles, 2);
    QCOMPARE(sr->cycle_params->rowCount(), 2);
    QCOMPARE(sr->rec_devs->getObservation(1), QStringList({"1991", "-0.25"}));
    QCOMPARE(sr->max_bias_adj, 0.8f);

    const qv_mortality *m = model->getPopulation()->M();
    QCOMPARE(m->getMethod(), 2);
    QCOMPARE(m->detailed_f->getRowData(1), QStringList({"1", "1991", "1", "0.25", "0.05", "-1"}));
    QCOMPARE(m->init_f->rowCount(), 1);
    // Rows of this table carry the fleet's place in the list, counted from 1. The one row is for
    // FISHERY2, the only fleet of the data file with an equilibrium catch.
    QCOMPARE(m->init_f->getRowHeader(0), QStringLiteral("Fleet2"));
    // The fixture uses method 2, and a tuning count is read for method 3 only, so it stays 0.
    QCOMPARE(m->getNumTuningIters(), 0);

    const Fleet *survey = model->getFleet(2);
    const parametermodel *q = survey->Q()->getParamModel();
    QCOMPARE(q->rowCount(), 3);
    QCOMPARE(QStringList({q->getRowHeader(0), q->getRowHeader(1), q->getRowHeader(2)}),
             QStringList({"LnQ_base", "Q_Power", "Q_extra_SD"}));
    QCOMPARE(q->getRowData(2).value(2), QStringLiteral("0.05"));
    QCOMPARE(survey->Q()->getTimeVaryModel()->getRowHeader(2), QStringLiteral("Q_Power_dev_se"));
    // A fleet without a setup line has no catchability lines at all, which is the normal state of
    // a fishery.
    QVERIFY(!model->getFleet(0)->getQSetupRead());
    QCOMPARE(model->getFleet(0)->Q()->getNumParams(), 0);

    // Line counts: pattern 24 with discard 2; pattern 6 and 27 after the
    // special value 3 of their own line; the mirrors.
    const selectivity *size1 = model->getFleet(0)->getSizeSelectivity();
    QCOMPARE(size1->getNumParameters(), 6);
    QCOMPARE(size1->getNumRetainParameters(), 4);
    QCOMPARE(size1->getNumDiscMortParameters(), 4);
    QCOMPARE(size1->getParameterLabel(0), QStringLiteral("SizeSel_P1_FISHERY1(1)"));
    // Pattern 6 has 2 lines more than its special value, so 3 gives 5. Pattern 27 has twice the
    // special value and 3 more, so 3 gives 9. Both counts would be wrong if the special value were
    // taken after the lines were laid out.
    QCOMPARE(model->getFleet(1)->getSizeSelectivity()->getNumParameters(), 5);
    QCOMPARE(model->getFleet(1)->getAgeSelectivity()->getNumParameters(), 9);
    QCOMPARE(model->getFleet(2)->getSizeSelectivity()->getNumParameters(), 2);
    QCOMPARE(model->getFleet(2)->getAgeSelectivity()->getNumParameters(), 0);
    QCOMPARE(model->getFleet(0)->getAgeSelectivity()->getNumMaleParameters(), 4);
    QCOMPARE(model->getFleet(1)->getAgeSelectivity()->getTimeVaryParameterModel()->getRowHeader(1),
             QStringLiteral("AgeSel_P2_FISHERY2(2)_dev_autocorr"));

    QCOMPARE(model->getTagLoss(), 1);
    QCOMPARE(model->getTagLossParameter()->toText(),
             QStringLiteral(" -6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0"));
    QCOMPARE(survey->getAddToSurveyCV(), 0.2f);
    QCOMPARE(model->getFleet(0)->getMultByAgeCompN(), 1.5f);
    QCOMPARE(model->getInputValueVariance(), 1);
    QCOMPARE(model->getLambdaNumChanges(), 3);
    // The line in the file is 1 3 1 2 1. Its second number names fleet 3, the survey, and is not
    // kept in the row, so the fleet holds the four others.
    QCOMPARE(survey->getLambda(0), QStringList({"1", "1", "2", "1"}));
    QCOMPARE(model->getAddSdReprtGrwth(), QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(model->getAddSdReprtAtAge().mid(0, 2), QStringList({"1", "2"}));
    QCOMPARE(shown(rec), QString());
}

// An edited model is written so that the file reads back in step: the
// written file reads without a message and writes again byte for byte.
void tst_control_estimation::editedModelRoundTrip()
{
    message_recorder rec;
    model_setup setup;
    control_io io;
    QVERIFY(readFull(setup.model, io));
    qv_model *model = setup.model;
    spawn_recruit *sr = model->getPopulation()->SR();
    // The function now needs six lines while the table holds five. The writer has to put a line in
    // third place, or the sigmaR line would be read back as the third parameter.
    sr->sr_function = 8;                                   // a third line, not held
    sr->sr_params->setRowData(1, {"0.2", "1", "0.7", "0.7", "0.05", "1", "4", "0", "0", "0",
                                  "0", "0", "0", "0"});     // env link off, no name
    sr->advanced_opts = false;                             // cycles and devs stay held
    qv_mortality *m = model->getPopulation()->M();
    m->setMethod(3);                                       // detailed rows stay held
    m->setNumTuningIters(5);
    Fleet *survey = model->getFleet(2);
    survey->Q()->setSetup({"1", "0", "0", "0", "0"});     // no power, no extra sd
    // Called after the new setup is in place, so that the fleet's catchability lines follow it.
    // The new setup leaves the base line alone of the three read before.
    survey->qSetupChanged();
    model->getFleet(0)->getSizeSelectivity()->setPattern(1);
    // The pattern stays 27, so the new special value asks for 3 + 2 x 4 = 11 lines where 9 were
    // read. The count is checked after the file is read back.
    model->getFleet(1)->getAgeSelectivity()->setSpecial(4);
    model->getFleet(1)->getAgeSelectivity()->setParameter(1, {"-1", "1", "0", "0", "99", "0",
                                                             "2", "0", "0", "0", "0", "0", "1",
                                                             "2"});  // block 1 in place of a dev
    model->getFleet(1)->appendLambda({"8", "1", "0.5", "1"});
    survey->setMultBySAA(2.0f);
    // Active reporting without a setup has no numbers to write after the flag. It must go out as
    // inactive, which the last check of this test confirms.
    model->getAddSdReporting()->setActive(1);             // active, but no setup
    model->getAddSdReporting()->setSetup(QStringList());

    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.ctl"));
    const QString second = dir.filePath(QStringLiteral("second.ctl"));
    QVERIFY(io.write(model, first) > 0);

    model_setup again;
    control_io io2;
    QVERIFY(readData(again.model));
    QVERIFY(io2.read(again.model, first));
    // The recorder has been running since the first read, so this covers both reads and the write
    // between them. A count that did not match its lines would put the second read out of step and
    // most likely raise a message here.
    QCOMPARE(shown(rec), QString());
    QVERIFY(io2.write(again.model, second) > 0);
    const QStringList firstLines = QString::fromUtf8(qvtest::readAll(first)).split(QStringLiteral("\r\n"));
    const QStringList secondLines = QString::fromUtf8(qvtest::readAll(second)).split(QStringLiteral("\r\n"));
    // As in completeFileRoundTrip, the loop finds the first differing line, and the comparison of
    // the bytes after it also sees a difference in length.
    for (int i = 0; i < qMin(firstLines.size(), secondLines.size()); ++i)
        QCOMPARE(secondLines.at(i), firstLines.at(i));
    QCOMPARE(qvtest::readAll(second), qvtest::readAll(first));

    const qv_model *back = again.model;
    const spawn_recruit *sr2 = back->getPopulation()->SR();
    QCOMPARE(sr2->sr_function, 8);
    QCOMPARE(sr2->sr_params->rowCount(), 6);
    QCOMPARE(sr2->sr_params->getRowHeader(2), QStringLiteral("SR_3rd_PARM"));
    // The inserted third line moves the autocorrelation line from index 4 to index 5. The edited
    // model itself still holds five rows, so it serves as the reference.
    QCOMPARE(sr2->sr_params->getRowData(5), sr->sr_params->getRowData(4));
    // The steepness line lost its environment link in the edit, so its short line is gone.
    QCOMPARE(sr2->sr_timevary->rowCount(), 3);             // the trend lines of R0 only
    QVERIFY(!sr2->advanced_opts);
    QCOMPARE(back->getPopulation()->M()->getNumTuningIters(), 5);
    // The edited model still holds its detailed rows, but under method 3 they are not written, and
    // so they are absent here.
    QCOMPARE(back->getPopulation()->M()->detailed_f->rowCount(), 0);
    QCOMPARE(back->getFleet(2)->Q()->getNumParams(), 1);
    // Only the short lines of the base parameter are left; those of the power line went with it.
    QCOMPARE(back->getFleet(2)->Q()->getTimeVaryModel()->rowCount(), 2);
    QCOMPARE(back->getFleet(0)->getSizeSelectivity()->getNumParameters(), 2);
    const selectivity *age2 = back->getFleet(1)->getAgeSelectivity();
    QCOMPARE(age2->getNumParameters(), 11);
    // Parameter 2 names block pattern 1 with function 2 in its last two cells, and this shows in
    // the label as BLK1add. The year in it is the first year of the block.
    QCOMPARE(age2->getTimeVaryParameterModel()->getRowHeader(0),
             QStringLiteral("AgeSel_P2_FISHERY2(2)_BLK1add_1975"));
    QCOMPARE(back->getFleet(1)->getLambda(0), QStringList({"8", "1", "0.5", "1"}));
    QCOMPARE(back->getFleet(2)->getMultBySAA(), 2.0f);
    QCOMPARE(back->getAddSdReprtActive(), 0);
}

// ---- spawner-recruitment and recruitment deviations ----------------------------

void tst_control_estimation::srLines_data()
{
    // The env row is the index, from 0, of the long line that carries an environment link. In this
    // table a link on the first or third line asks for a short line, while one on the fourth line
    // does not, whichever parameter stands there: the regime among five lines, sigmaR among six.
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("envRow");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("timevary");

    const QStringList five = {"SR_LN(R0)", "SR_BH_steep", "SR_sigmaR", "SR_regime", "SR_autocorr"};
    const QStringList six = {"SR_LN(R0)", "SR_BH_steep", "SR_3rd_PARM", "SR_sigmaR", "SR_regime",
                             "SR_autocorr"};
    QTest::newRow("B-H, env on sigmaR") << 3 << 2 << five << QStringList({"SR_sigmaR_ENV_add"});
    QTest::newRow("Ricker, env on regime") << 2 << 3 << five << QStringList();
    QTest::newRow("Shepherd, env on 3rd") << 8 << 2 << six << QStringList({"SR_3rd_PARM_ENV_add"});
    QTest::newRow("survival, env on sigmaR") << 7 << 3 << six << QStringList();
    QTest::newRow("hockey, env on R0") << 5 << 0 << six << QStringList({"SR_LN(R0)_ENV_add"});
}

void tst_control_estimation::srLines()
{
    QFETCH(int, function);
    QFETCH(int, envRow);
    QFETCH(QStringList, names);
    QFETCH(QStringList, timevary);

    message_recorder rec;
    model_setup setup;
    QByteArray text = QByteArray::number(function) + " 1 7 # steepness flag, dropped value\n";
    // The lines are alike except for the eighth value, which is 1 on the line with the environment
    // link.
    for (int row = 0; row < names.size(); ++row)
        text += row == envRow ? "1 2 3 4 5 6 7 1 0 0 0 0 0 0\n" : "1 2 3 4 5 6 7 0 0 0 0 0 0 0\n";
    // This short line is in the text for each row of the table, whether or not the function asks
    // for it. Where it is not asked for, the reader must leave it alone, and its first value, -1,
    // is what the last reader finds.
    text += "-1 1 0 0 0.5 6 -4\n";
    text += "4 # the next section\n";
    // A short line that was not asked for is the next section's first value.
    const int next = timevary.isEmpty() ? -1 : 4;
    // The last reader stands for the section that follows. It finds 4 when the short line was
    // taken, and -1 when it was rightly left.
    QVERIFY(readSections(setup.model, text, {read_spawn_recruit, [next](control_reader &in) {
                                                 QCOMPARE(in.integer(), next);
                                             }}));

    const spawn_recruit *sr = setup.model->getPopulation()->SR();
    QStringList held;
    for (int row = 0; row < sr->sr_params->rowCount(); ++row)
        held << sr->sr_params->getRowHeader(row);
    QCOMPARE(held, names);
    QStringList short_names;
    for (int row = 0; row < sr->sr_timevary->rowCount(); ++row)
        short_names << sr->sr_timevary->getRowHeader(row);
    QCOMPARE(short_names, timevary);

    const QStringList lines = writeSections(setup.model, {write_spawn_recruit});
    QCOMPARE(lines.at(2), QStringLiteral("%1 #_SR_function: 2=Ricker; 3=std_B-H; 4=SCAA; 5=Hockey; "
                                         "6=B-H_flattop; 7=survival_3Parm; 8=Shepard_3Parm")
                              .arg(function));
    // The file had 7 in this place. The value is read past and not kept, so the writer puts out 0.
    QCOMPARE(lines.at(4), QStringLiteral("0 # future feature:  0/1 to make realized sigmaR a "
                                         "function of SR curvature"));
    QCOMPARE(lines.at(6), QStringLiteral("   1    2    3    4    5    6    7    %1    0    0    0 "
                                         "   0    0    0 # SR_LN(R0)")
                              .arg(envRow == 0 ? 1 : 0));
    // Six lines stand before the parameters and two more belong to the section besides the short
    // lines. With function 3 and a link on sigmaR that makes 6 + 5 + 2 + 1 = 14.
    QCOMPARE(lines.size(), 6 + names.size() + 2 + timevary.size());
}

void tst_control_estimation::srTableCutToFunction()
{
    model_setup setup;
    spawn_recruit *sr = setup.model->getPopulation()->SR();
    // The table starts with more rows than function 3 uses, as if a longer one had been held
    // before. The read must cut it to five, or the leftover rows would be written and shift the
    // sections after them.
    sr->sr_params->setRowCount(7);
    sr->sr_params->setRowData(6, {"9", "9", "9"});
    QByteArray text = "3 0 0\n";
    for (int row = 0; row < 5; ++row)
        text += "1 2 3 4 5 6 7 0 0 0 0 0 0 0\n";
    QVERIFY(readSections(setup.model, text, {read_spawn_recruit}));
    QCOMPARE(sr->sr_params->rowCount(), 5);
    QCOMPARE(writeSections(setup.model, {write_spawn_recruit}).count(), 6 + 5 + 2);
}

void tst_control_estimation::advancedFlag_data()
{
    // Only the token 0 itself turns the options off. 00 and 0.0 turn them on although they are
    // zero as numbers, so the test compares the meaning of the text, not of its value.
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("advanced");
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("2") << QByteArray("2") << true;
    QTest::newRow("00") << QByteArray("00") << true;
    QTest::newRow("0.0") << QByteArray("0.0") << true;
    // No switch: the read stops (readSections answers false).
    QTest::newRow("nan") << QByteArray("nan") << false;
}

void tst_control_estimation::advancedFlag()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, advanced);
    fleets_setup setup;
    QVERIFY(setup.ok);
    // Thirteen values, the last of which announces one deviation line, 1995 0.3. The tenth is the
    // cycle period; at 0 no cycle lines follow.
    const QByteArray options = "-2 -3 1 0.9 1960 1970 1999 2000 0.7 0 -4 4 1\n 1995 0.3\n";
    // The section after the deviations. The options are left out of the text when the flag is off,
    // so a flag taken the wrong way would make the reader mistake these numbers for options, or
    // the options for these.
    const QByteArray fishing = "0.25 -1990 3 4 6\n 0 1 0.1 0 99 0 1\n";
    const QByteArray text = "1 1970 2000 2 " + flag + " # flag\n" + (advanced ? options : "")
                            + fishing;
    // nan is neither on nor off: the read must stop with one message naming the value, and nothing
    // after it is checked.
    const bool finite = flag != "nan";
    message_recorder rec;
    QCOMPARE(readSections(setup.model, text, {read_recruitment_deviations, read_fishing_mortality}),
             finite);
    if (!finite) {
        QCOMPARE(rec.count(), 1);
        QVERIFY2(rec.texts().first().startsWith(QStringLiteral("The advanced options nan is outside the range")),
                 qPrintable(rec.texts().first()));
        return;
    }
    const spawn_recruit *sr = setup.model->getPopulation()->SR();
    QCOMPARE(sr->advanced_opts, advanced);
    QCOMPARE(sr->recdev_early_start, advanced ? -2 : 0);
    QCOMPARE(sr->num_rec_devs, advanced ? 1 : 0);
    // 0.25 and 6 are the first and last numbers of the opening fishing line. Finding both in place
    // shows that the deviation section ended where it should.
    QCOMPARE(setup.model->getPopulation()->M()->getBallpark(), 0.25f);
    QCOMPARE(setup.model->getPopulation()->M()->getNumTuningIters(), 6);

    const QStringList lines = writeSections(setup.model, {write_recruitment_deviations});
    // A bool is put in as 0 or 1, so flags read as 2, 00 or 0.0 are all expected to be written as
    // 1.
    QCOMPARE(lines.at(4), QStringLiteral("%1 # (0/1) to read 13 advanced options").arg(advanced));
    if (advanced) {
        QVERIFY(lines.contains(QStringLiteral(" 0.9 #_lambda for Fcast_recr_like occurring before "
                                              "endyr+1")));
        QVERIFY(lines.contains(QStringLiteral("1995 0.3")));
    }
}

// Cycle and deviation lines are read only with the advanced options on, so
// they are written only with them, even when the model holds some.
void tst_control_estimation::cycleLinesOnlyWithAdvancedOptions()
{
    fleets_setup setup;
    spawn_recruit *sr = setup.model->getPopulation()->SR();
    // The cycle and deviation rows below are held by the model while the flag is off. No control
    // file is read in this test.
    sr->advanced_opts = false;
    sr->rec_cycles = 2;
    sr->setCycleParam(0, QStringList(QStringLiteral("1")));
    sr->setCycleParam(1, QStringList(QStringLiteral("2")));
    sr->num_rec_devs = 1;
    sr->rec_devs->setObservation(0, {"1990", "0.5"});
    const QStringList lines = writeSections(setup.model, {write_recruitment_deviations});
    // The whole section is compared, so a stray cycle or deviation line would be noticed wherever
    // it stood. The years and the phase are those the model holds without having read a control
    // file.
    QCOMPARE(lines, QStringList({"1 #_do_recdev:  0=none; 1=devvector; 2=simple deviations",
                                 "1980 # first year of main recr_devs; early devs can preceed this era",
                                 "2009 # last year of main recr_devs; forecast devs start in following year",
                                 "-3 #_recdev phase ",
                                 "0 # (0/1) to read 13 advanced options",
                                 "#",
                                 "#_placeholder for full parameter lines for recruitment cycles",
                                 "# read specified recr devs",
                                 "#_Yr Input_value",
                                 "#"}));

    sr->advanced_opts = true;
    const QStringList on = writeSections(setup.model, {write_recruitment_deviations});
    // Only one cell was set in each cycle row; the writer fills the row with zeros to a full
    // parameter line, since a short one would make the reader take values from the next line.
    QVERIFY(on.contains(QStringLiteral(" 1 0 0 0 0 0 0 0 0 0 0 0 0 0 # ")));
    QVERIFY(on.contains(QStringLiteral("1990 0.5")));
    QVERIFY(!on.contains(QStringLiteral("#_placeholder for full parameter lines for recruitment cycles")));
}

// ---- fishing mortality --------------------------------------------------------

void tst_control_estimation::fishingMethods_data()
{
    // The inputs are what follows the four opening values for that method, and the value lines are
    // what the writer puts out for them. Method 2 gives a start value, a phase and a row count,
    // then that many rows; method 3 gives one iteration count. The others, also the unknown 7,
    // have no further input.
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("inputs");
    QTest::addColumn<QStringList>("valueLines");

    QTest::newRow("Pope") << 1 << QByteArray() << QStringList();
    QTest::newRow("instantaneous F")
        << 2 << QByteArray("0.1 2 2\n1 1990 1 0.2 0.05 -1\n1 1991 1 0.25 0.05 -1\n")
        << QStringList({"0.1 # overall start F value", "2 # overall phase", "2 # N detailed inputs",
                        "# Fleet Year Seas F_value se phase (for detailed setup of F_Method=2)",
                        " 1 1990 1 0.2 0.05 -1 # ", " 1 1991 1 0.25 0.05 -1 # "});
    QTest::newRow("hybrid") << 3 << QByteArray("5\n")
        << QStringList({"5 # N iterations for tuning F in hybrid method (recommend 3 to 7)"});
    QTest::newRow("unknown") << 7 << QByteArray() << QStringList();
}

void tst_control_estimation::fishingMethods()
{
    QFETCH(int, method);
    QFETCH(QByteArray, inputs);
    QFETCH(QStringList, valueLines);

    message_recorder rec;
    fleets_setup setup;
    qv_mortality *m = setup.model->getPopulation()->M();
    // Values left from an earlier state. The read must replace them under method 2 and clear them
    // under the other methods; otherwise the old phase 4 or the row of 1980 would still be there
    // afterwards.
    m->setStartF(0.7f);
    m->setPhase(4);
    m->detailed_f->setRowData(0, {"1", "1980", "1", "1", "1", "1"});
    // The opening values are the ballpark F, its year, the method and the maximum F. The line for
    // FISHERY2 closes the text, and it is read correctly only when the method's own inputs were
    // taken exactly.
    const QByteArray text = "0.3 -2001 " + QByteArray::number(method) + " 2.9\n" + inputs
                            + "0 1 0.1 0 99 0 1 # FISHERY2\n";
    QVERIFY(readSections(setup.model, text, {read_fishing_mortality}));
    QCOMPARE(m->getMethod(), method);
    QCOMPARE(m->detailed_f->rowCount(), method == 2 ? 2 : 0);
    QCOMPARE(m->getPhase(), method == 2 ? 2 : 0);
    QCOMPARE(m->getStartF(), method == 2 ? 0.1f : 0.0f);
    QCOMPARE(m->getNumTuningIters(), method == 3 ? 5 : 0);
    QCOMPARE(m->init_f->getRowData(0).value(2), QStringLiteral("0.1"));

    const QStringList lines = writeSections(setup.model, {write_fishing_mortality});
    // The value lines stand between the last of the explaining comments and the first line that is
    // a bare comment sign. A change to the wording of that last comment has to be made here too.
    const int first = lines.indexOf(QStringLiteral("# if Fmethod=3; read N iterations for tuning for "
                                                   "Fmethod 3")) + 1;
    const int last = lines.indexOf(QStringLiteral("#"));
    QStringList between = lines.mid(first, last - first);
    // The column heading is taken out of both lists, so this test leaves open under which methods
    // it is written.
    between.removeAll(QStringLiteral("# Fleet Year Seas F_value se phase (for detailed setup of "
                                     "F_Method=2)"));
    valueLines.removeAll(QStringLiteral("# Fleet Year Seas F_value se phase (for detailed setup of "
                                        "F_Method=2)"));
    QCOMPARE(between, valueLines);
    QCOMPARE(lines.mid(last + 1), QStringList({"#_initial_F_parms; count = 1",
                                               "#_ LO HI INIT PRIOR PR_SD PR_type PHASE",
                                               "   0    1  0.1    0   99    0    1 # "
                                               "InitF_seas_1_flt_2FISHERY2",
                                               "# "}));
    QCOMPARE(shown(rec), QString());
}

void tst_control_estimation::detailedRowsOnlyForMethod2()
{
    fleets_setup setup;
    // The same table is written twice, first under method 3, where its row must not appear, then
    // under method 2, where it must. Changing the method does not empty the table.
    qv_mortality *m = setup.model->getPopulation()->M();
    m->setMethod(3);
    m->detailed_f->setRowData(0, {"1", "1990", "1", "0.2", "0.05", "-1"});
    QStringList lines = writeSections(setup.model, {write_fishing_mortality});
    QVERIFY(!lines.contains(QStringLiteral(" 1 1990 1 0.2 0.05 -1 # ")));

    // With method 2 every row is written in step with its count, an empty
    // cell as 0.
    m->setMethod(2);
    // The empty cell has to come out as 0. Left empty, it would make the row one value short, and
    // the reader would take the next line's first number in its place.
    m->detailed_f->setRowData(1, {"2", "1991", "1", "", "0.05", "-1"});
    lines = writeSections(setup.model, {write_fishing_mortality});
    QVERIFY(lines.contains(QStringLiteral("2 # N detailed inputs")));
    QVERIFY(lines.contains(QStringLiteral(" 2 1991 1 0 0.05 -1 # ")));
}

// The initial-F lines follow the fleets' equilibrium catches, named after
// each fleet; a line the model does not hold is written fixed.
void tst_control_estimation::initialFLinesFollowFleets()
{
    fleets_setup setup;
    QVERIFY(setup.ok);
    // FISHERY1 now has an equilibrium catch as well as FISHERY2, so two lines are due while the
    // model holds one.
    setup.fleet(0)->set_catch_equil(20.0);
    qv_mortality *m = setup.model->getPopulation()->M();
    m->init_f->setRowCount(0);
    m->init_f->setRowData(0, {"0", "2", "0.3", "0", "99", "0", "2"});
    // The row is matched to its fleet by this header and not by its index. Although it is row 0,
    // it is written for FISHERY2, and FISHERY1 gets the fixed line with phase -1.
    m->init_f->setRowHeader(0, QStringLiteral("Fleet2"));
    const QStringList lines = writeSections(setup.model, {write_fishing_mortality});
    QCOMPARE(lines.mid(lines.size() - 5),
             QStringList({"#_initial_F_parms; count = 2", "#_ LO HI INIT PRIOR PR_SD PR_type PHASE",
                          "   0    1    0    0   99    0   -1 # InitF_seas_1_flt_1FISHERY1",
                          "   0    2  0.3    0   99    0    2 # InitF_seas_1_flt_2FISHERY2",
                          "# "}));
}

// ---- catchability ----------------------------------------------------------

void tst_control_estimation::qSetupNotes_data()
{
    // The types are 1 for a fishery, 2 for a bycatch fleet and 3 for a survey. A note is due when
    // a survey has an index but no setup line, or when a fleet that is no survey has a line; for
    // the latter the index does not matter.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("abundance");
    QTest::addColumn<bool>("setupLine");
    QTest::addColumn<QString>("note");

    QTest::newRow("survey with index, no line") << 3 << true << false
                                               << QStringLiteral("No Q Setup line for survey SURVEY1");
    QTest::newRow("survey with index and line") << 3 << true << true << QString();
    QTest::newRow("survey without index") << 3 << false << false << QString();
    QTest::newRow("fishery with line") << 1 << true << true
                                      << QStringLiteral("Q Setup line for non-survey fleet SURVEY1");
    QTest::newRow("bycatch with line") << 2 << false << true
                                      << QStringLiteral("Q Setup line for non-survey fleet SURVEY1");
}

void tst_control_estimation::qSetupNotes()
{
    QFETCH(int, type);
    QFETCH(bool, abundance);
    QFETCH(bool, setupLine);
    QFETCH(QString, note);

    message_recorder rec;
    fleets_setup setup;
    QVERIFY(setup.ok);
    // The third fleet is given each type in turn but keeps its name, so the notes speak of SURVEY1
    // even where it is a fishery.
    Fleet *fleet = setup.fleet(2);
    fleet->setTypeInt(type);
    if (!abundance)
        fleet->setNumAbundObs(0);
    // A setup line asks for a base parameter line after the end mark of the list. The text has one
    // exactly when it has a setup line, so the read stays in step in each case.
    const QByteArray text = QByteArray(setupLine ? "3 1 0 0 0 0\n" : "")
                            + "-9999 0 0 0 0 0\n"
                            + (setupLine ? "-25 25 0 0 1 0 1 0 0 0 0 0 0 0\n" : "");
    QVERIFY(readSections(setup.model, text, {read_q_setup, read_q_parameters}));
    QCOMPARE(shown(rec), note);
    if (!note.isEmpty())
        QCOMPARE(rec.titles(), QStringList(QStringLiteral("Reading file")));
    // The note does not change how the file is read: a fishery with a setup line still takes and
    // holds its parameter line.
    QCOMPARE(fleet->Q()->getNumParams(), setupLine ? 1 : 0);
}

// A second setup line for a fleet lays its lines out anew: the power and
// extra-sd lines it asks for are read and written.
void tst_control_estimation::qRepeatedSetupRebuildsLayout()
{
    message_recorder rec;
    fleets_setup setup;
    // The first line for fleet 3 asks for a base line only; the second asks for base, power and
    // extra sd. The environment link on the extra sd line asks for one short line more. If the
    // layout of the first line stayed, the marker 42 would not be the next value.
    const QByteArray text = "3 1 0 0 0 0\n3 3 0 1 0 0\n-9999 0 0 0 0 0\n"
                            "-25 25 -3 0 1 0 1 0 0 0 0 0 0 0\n"
                            "-1 2 0.5 0 99 0 3 0 0 0 0 0 0 0\n"
                            "0 0.5 0.05 0.05 99 0 3 1 0 0 0 0 0 0\n"
                            "-1 1 0 0 0.5 6 4 # extra sd env line\n"
                            "42\n";
    QVERIFY(readSections(setup.model, text, {read_q_setup, read_q_parameters,
                                             [](control_reader &in) {
                                                 QCOMPARE(in.integer(), 42);
                                             }}));
    const q_ratio *q = setup.fleet(2)->Q();
    QCOMPARE(q->getNumParams(), 3);
    QCOMPARE(q->getParameter(1).value(2), QStringLiteral("0.5"));
    QCOMPARE(q->getParameter(2).value(2), QStringLiteral("0.05"));
    QCOMPARE(q->getTimeVaryModel()->getRowHeader(0), QStringLiteral("Q_extra_SD_ENV_add"));

    // Both catchability writers are run, so the lines of the second setup are checked in the
    // written form too, with the short line at the end.
    const QStringList lines = writeSections(setup.model, {write_q_setup, write_q_parameters});
    QCOMPARE(lines.at(3), QStringLiteral("      3      3      0      1      0      0  #  SURVEY1"));
    QCOMPARE(lines.at(9), QStringLiteral("  -1   2   0.5   0   99   0   3   0   0   0   0   0   0   0 "
                                         "  #  Q_power_SURVEY1(3)"));
    QCOMPARE(lines.at(13), QStringLiteral("-1  1  0  0 0.5  6  4 # Q_extra_SD_ENV_add"));
    QCOMPARE(shown(rec), QString());
}

// A fleet number the model does not have is reported and its line is
// skipped, never moved to another fleet.
void tst_control_estimation::qFleetOutsideModel()
{
    message_recorder rec;
    fleets_setup setup;
    // The second number is beyond the range of an int. It must not be wrapped or cut to some
    // number that the model does have, so it is reported like the plain 7.
    const QByteArray text = "7 1 0 0 0 0\n99999999999 1 0 0 0 0\n3 1 0 0 0 0\n-9999 0 0 0 0 0\n";
    QVERIFY(readSections(setup.model, text, {read_q_setup}));
    QVERIFY(!setup.fleet(0)->getQSetupRead());
    QVERIFY(setup.fleet(2)->getQSetupRead());
    QCOMPARE(rec.count(), 2);
    QVERIFY(rec.texts().at(0).startsWith(
        QStringLiteral("The Q setup line names fleet 7, but the model has 3 fleets; the line is skipped.")));
    // The message quotes the number as it stands in the file, although it fits no int.
    QVERIFY(rec.texts().at(1).contains(QStringLiteral("fleet 99999999999")));
}

// A negative ExtraSD asks for no extra-sd line: none is read or written.
void tst_control_estimation::qNegativeExtraSd()
{
    fleets_setup setup;
    // Only the base line follows the list. If -1 were taken as a request for an extra sd line, the
    // reader would use up the marker 42.
    const QByteArray text = "3 1 0 -1 0 0\n-9999 0 0 0 0 0\n-25 25 -3 0 1 0 1 0 0 0 0 0 0 0\n42\n";
    QVERIFY(readSections(setup.model, text, {read_q_setup, read_q_parameters,
                                             [](control_reader &in) {
                                                 QCOMPARE(in.integer(), 42);
                                             }}));
    QCOMPARE(setup.fleet(2)->Q()->getNumParams(), 1);
    const QStringList lines = writeSections(setup.model, {write_q_parameters});
    // This heading comes directly after the one base line. An extra sd line would push it from
    // index 3 to index 4.
    QCOMPARE(lines.at(3), QStringLiteral("# timevary Q parameters"));
}

// ---- selectivity ------------------------------------------------------------

void tst_control_estimation::selexLineCounts_data()
{
    // The stored column is the pattern the model holds after the read: 2 and 7 become 8, 4 becomes
    // 30, and 3, 35 and -1 become 0. The line count belongs to the stored pattern. For 6 it is the
    // special value + 2, and for 27 it is twice the special value + 3, so 5 gives 13.
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("special");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("lines");

    QTest::newRow("24") << 24 << 0 << 24 << 6;
    QTest::newRow("2 as 8") << 2 << 0 << 8 << 8;
    QTest::newRow("7 as 8") << 7 << 0 << 8 << 8;
    QTest::newRow("4 as 30") << 4 << 0 << 30 << 0;
    QTest::newRow("3 none") << 3 << 0 << 0 << 0;
    QTest::newRow("35 none") << 35 << 0 << 0 << 0;
    QTest::newRow("-1 none") << -1 << 0 << 0 << 0;
    QTest::newRow("6, special 3") << 6 << 3 << 6 << 5;
    QTest::newRow("6, special 0") << 6 << 0 << 6 << 2;
    QTest::newRow("27, special 3") << 27 << 3 << 27 << 9;
    QTest::newRow("27, special 5") << 27 << 5 << 27 << 13;
    QTest::newRow("14, ten ages") << 14 << 0 << 14 << 11;
    QTest::newRow("15 mirror") << 15 << 1 << 15 << 0;
}

// The count of a pattern follows the special value of its own line; the
// lines after it belong to the next table or fleet.
void tst_control_estimation::selexLineCounts()
{
    QFETCH(int, pattern);
    QFETCH(int, special);
    QFETCH(int, stored);
    QFETCH(int, lines);

    message_recorder rec;
    fleets_setup setup;
    // The tested line is the size line of FISHERY1. The five zero lines after it are the size
    // lines of the two other fleets and the age lines of all three; a model with another number of
    // fleets would need another number of them.
    QByteArray text = QByteArray::number(pattern) + " 0 0 " + QByteArray::number(special) + "\n"
                      "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n";
    for (int line = 0; line < lines; ++line)
        text += QByteArray::number(line) + " 2 3 4 5 6 7 0 0 0 0 0 0 0\n";
    // No parameter here asks for a time-varying line, so after the announced number of lines the
    // next value must be this marker.
    text += "42\n";
    QVERIFY(readSections(setup.model, text, {read_selectivity_types, read_selectivity_lines,
                                             read_selectivity_timevary,
                                             [](control_reader &in) {
                                                 QCOMPARE(in.integer(), 42);
                                             }}));
    const selectivity *sel = setup.fleet(0)->getSizeSelectivity();
    QCOMPARE(sel->getPattern(), stored);
    QCOMPARE(sel->getNumParameters(), lines);
    if (lines > 0)
        QCOMPARE(sel->getParameterLabel(lines - 1),
                 QStringLiteral("SizeSel_P%1_FISHERY1(1)").arg(lines));

    const QStringList written = writeSections(setup.model, {write_selectivity_types,
                                                            write_selectivity_lines});
    // The written line shows the stored pattern, not the one read: a file with pattern 2 is
    // written with 8.
    QCOMPARE(written.at(3), QStringLiteral(" %1 0 0 %2 # 1 FISHERY1").arg(stored).arg(special));
    // The fourteen other lines are headings and the six type lines. The pattern alone decides how
    // many parameter lines are added to them.
    QCOMPARE(written.size(), 14 + lines);
    QCOMPARE(shown(rec), QString());
}

void tst_control_estimation::selexAgeDiscardForcedOff()
{
    fleets_setup setup;
    // The first three lines are the size table and the next three the age table. FISHERY1's age
    // line asks for discard 1, which is dropped, so only the two lines of pattern 12 come before
    // the marker.
    const QByteArray text = "0 0 0 0\n0 0 0 0\n0 0 0 0\n"
                            "12 1 0 0\n0 0 0 0\n0 0 0 0\n"
                            "1 2 3 4 5 6 7 0 0 0 0 0 0 0\n1 2 3 4 5 6 7 0 0 0 0 0 0 0\n42\n";
    QVERIFY(readSections(setup.model, text, {read_selectivity_types, read_selectivity_lines,
                                             [](control_reader &in) {
                                                 QCOMPARE(in.integer(), 42);
                                             }}));
    const selectivity *age = setup.fleet(0)->getAgeSelectivity();
    QCOMPARE(age->getDiscard(), 0);
    QCOMPARE(age->getNumRetainParameters(), 0);
    QCOMPARE(age->getParameterLabel(1), QStringLiteral("AgeSel_P2_FISHERY1(1)"));

    // An age discard option set after reading is written as 0 too: its
    // retention lines are never read.
    setup.fleet(0)->getAgeSelectivity()->setDiscard(2);
    const QStringList lines = writeSections(setup.model, {write_selectivity_types,
                                                          write_selectivity_lines});
    QCOMPARE(lines.at(9), QStringLiteral(" 12 0 0 0 # 1 FISHERY1"));
    QCOMPARE(lines.size(), 14 + 2);
}

// ---- tag loss, variance, lambdas, sd reporting ----------------------------------

void tst_control_estimation::tagLossLine_data()
{
    // The same fourteen values in different layouts. The reader goes by values and not by lines,
    // so line ends, tabs, comments and empty lines between them make no difference.
    QTest::addColumn<QByteArray>("text");
    const QByteArray values = "-6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0";
    QTest::newRow("next line") << "1 # TG_custom\n" + values + " # tag loss parameter\n";
    QTest::newRow("same line") << "1 " + values + "\n";
    QTest::newRow("tabs") << "1\n" + replaced(values, " ", "\t") + "\n";
    QTest::newRow("comment and empty line between")
        << "1\n# the tag loss line comes next\n\n" + values + "\n";
    QTest::newRow("split over lines") << QByteArray("1\n-6 6 1 1 2 0.01 -4\n0 0 0 0 0 0 0\n");
}

// Every form gives the same parameter, and what follows is read in step.
void tst_control_estimation::tagLossLine()
{
    QFETCH(QByteArray, text);
    message_recorder rec;
    fleets_setup setup;
    // One variance line is put after the parameter: 0.2 for the survey cv of fleet 3. It arrives
    // there only if the tag loss section took its flag and fourteen values, no more and no fewer.
    QVERIFY(readSections(setup.model, text + "1 3 0.2\n-9999 1 0\n",
                         {read_tag_loss, read_variance_adjustments}));
    QCOMPARE(setup.model->getTagLoss(), 1);
    QCOMPARE(setup.model->getTagLossParameter()->toText(),
             QStringLiteral(" -6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0"));
    QCOMPARE(setup.fleet(2)->getAddToSurveyCV(), 0.2f);
    const QStringList lines = writeSections(setup.model, {write_tag_loss});
    QCOMPARE(lines.at(2), QStringLiteral("  -6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0 # tag loss parameter"));
    QCOMPARE(shown(rec), QString());

    // With the flag at 0 the line must start with a comment sign. A reader that sees the flag 0
    // expects no parameter, and bare values would be taken for the next section.
    setup.model->setTagLoss(0);
    QCOMPARE(writeSections(setup.model, {write_tag_loss}).at(2),
             QStringLiteral("#_Cond -6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0  #_placeholder if no parameters"));
}

void tst_control_estimation::varianceAdjustments()
{
    fleets_setup setup;
    // Each line is a factor, a fleet and a value; a factor of -9999 ends the list. The factors are
    // given out of order here, to show below that they are written in order.
    QVERIFY(readSections(setup.model, "2 1 0.05\n1 2 0.2\n4 1 1.5\n-9999 1 0\n",
                         {read_variance_adjustments}));
    QCOMPARE(setup.model->getInputValueVariance(), 1);
    setup.fleet(2)->setAddToBodyWtCV(1e-8f);       // within 1e-7 of the default
    setup.fleet(2)->setMultByLenCompN(1.0f);
    setup.fleet(0)->setAddToSurveyCV(-1e-8f);      // negative: always written
    // The lines come out sorted by factor and then by fleet. The two values set to their defaults,
    // or as good as, do not appear.
    const QStringList lines = writeSections(setup.model, {write_variance_adjustments});
    QCOMPARE(lines.mid(9, 5), QStringList({"    1    1    -1e-08  #_add_to_survey_CV",
                                           "    1    2    0.2  #_add_to_survey_CV",
                                           "    2    1    0.05  #_add_to_discard_stddev",
                                           "    4    1    1.5  #_mult_by_lencomp_N",
                                           " -9999    1     0  # terminator"}));

    // Without adjustment lines the flag is 0.
    QVERIFY(readSections(setup.model, "-9999 1 0\n", {read_variance_adjustments}));
    // The first read had set this flag to 1 in the same model, so it follows the latest read.
    QCOMPARE(setup.model->getInputValueVariance(), 0);
}

// Factors the model does not hold and fleets it does not have are
// reported while reading; nothing lands on another fleet.
void tst_control_estimation::varianceUnknownFactorAndFleet()
{
    message_recorder rec;
    fleets_setup setup;
    // Factor 7 is not one the model keeps, and fleets 4 and 0 are outside its three. The line for
    // fleet -3 is accepted: the sign is dropped and the value goes to fleet 3, so there are three
    // messages for four lines.
    QVERIFY(readSections(setup.model, "7 1 2.5\n1 4 0.3\n1 0 0.4\n1 -3 0.1\n-9999 1 0\n",
                         {read_variance_adjustments}));
    QCOMPARE(setup.fleet(0)->getAddToSurveyCV(), 0.0f);
    QCOMPARE(setup.fleet(2)->getAddToSurveyCV(), 0.1f);
    QCOMPARE(rec.count(), 3);
    QVERIFY(rec.texts().at(0).startsWith(QStringLiteral("The variance adjustment factor 7 (fleet 1) "
                                                        "is not kept")));
    QVERIFY(rec.texts().at(1).startsWith(QStringLiteral("The variance adjustment line names fleet 4")));
    QVERIFY(rec.texts().at(2).startsWith(QStringLiteral("The variance adjustment line names fleet 0")));
}

// A message quotes a long token of the files, a fleet name or a value, by
// its first 40 characters.
void tst_control_estimation::longTokensQuotedShort()
{
    message_recorder rec;
    fleets_setup setup;
    const QString name = QStringLiteral("SURVEY_").repeated(20);
    const QString factor = QStringLiteral("7").repeated(300);
    setup.fleet(2)->setName(name);
    // A setup line for a fleet that is no survey raises the note with the fleet's name in it,
    // which brings the name of 140 characters into a message. The factor of 300 digits brings in
    // the other long token.
    setup.fleet(2)->setTypeInt(Fleet::Fishing);
    const QByteArray text = "3 1 0 0 0 0\n-9999 0 0 0 0 0\n-25 25 0 0 1 0 1 0 0 0 0 0 0 0\n"
                            + factor.toLatin1() + " 1 0.5\n-9999 1 0\n";
    QVERIFY(readSections(setup.model, text,
                         {read_q_setup, read_q_parameters, read_variance_adjustments}));
    QCOMPARE(rec.count(), 2);
    const QStringList tokens{name, factor};
    for (int i = 0; i < tokens.count(); ++i) {
        // The file and line follow on a line of their own.
        const QString message = rec.texts().at(i).section(QLatin1Char('\n'), 0, 0);
        // The first 40 characters and three dots must be there, but not 41 characters of the
        // token. The limit on the whole length also catches a token quoted a second time in
        // another way.
        QVERIFY2(message.contains(tokens.at(i).left(40) + QStringLiteral("..."))
                     && !message.contains(tokens.at(i).left(41)) && message.size() < 160,
                 qPrintable(message));
    }
}

void tst_control_estimation::lambdaFleets()
{
    message_recorder rec;
    fleets_setup setup;
    // The section opens with the maximum phase 3 and the sd offset 1. Fleet 9 is outside the
    // model, and -2147483648 has no positive counterpart in an int, so dropping its sign must not
    // be tried; both lines are reported and skipped.
    QVERIFY(readSections(setup.model,
                         "3 1\n4 -2 1 0.5 1\n4 9 1 0.5 1\n4 -2147483648 1 1 1\n5 1 2 0.8 1\n"
                         "-9999 1 1 1 1\n42\n",
                         {read_lambdas, [](control_reader &in) { QCOMPARE(in.integer(), 42); }}));
    QCOMPARE(setup.model->getLambdaMaxPhase(), 3);
    QCOMPARE(setup.model->getLambdaSdOffset(), 1);
    QCOMPARE(setup.fleet(1)->getLambda(0), QStringList({"4", "1", "0.5", "1"}));
    QCOMPARE(setup.model->getLambdaNumChanges(), 2);
    QCOMPARE(rec.count(), 2);
    // The changes are written fleet by fleet and not in the order read, so the line of fleet 1
    // comes before that of fleet 2.
    const QStringList lines = writeSections(setup.model, {write_lambdas});
    QCOMPARE(lines.at(2), QStringLiteral("# read 2 changes to default Lambdas (default value is 1.0)"));
    // A negative fleet number keeps its sign.
    QCOMPARE(lines.mid(6), QStringList({" 5 1 2 0.8 1", " 4 -2 1 0.5 1",
                                        " -9999  1  1  1  1  # terminator"}));
}

void tst_control_estimation::sdReportingValue_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("growth");

    QTest::newRow("0") << QByteArray("0\n") << 0 << 0 << QString();
    // The nine setup values announce the lengths of the three vectors after them: the fourth gives
    // 3 selectivity bins, the sixth 5 growth bins and the ninth 2 numbers-at-age bins.
    QTest::newRow("1") << QByteArray("1\n0 1 -1 3 1 5 1 -1 2\n25 35 45\n1 2 3 4 5\n1 2\n") << 1
                       << 0 << QStringLiteral(" 1 2 3 4 5 # vector with growth std bin picks (-1 in "
                                              "first bin to self-generate)");
    // A flag other than 0 and 1 gives one message and counts as 0, so no setup is read after it.
    QTest::newRow("2") << QByteArray("2\n") << 0 << 1 << QString();
    QTest::newRow("-1") << QByteArray("-1\n") << 0 << 1 << QString();
}

void tst_control_estimation::sdReportingValue()
{
    QFETCH(QByteArray, text);
    QFETCH(int, active);
    QFETCH(int, messages);
    QFETCH(QString, growth);

    message_recorder rec;
    fleets_setup setup;
    // read_end must meet 999 directly after the section. This also shows that the flags 2 and -1
    // do not make the reader look for a setup.
    QVERIFY(readSections(setup.model, text + "999\n",
                         {read_sd_reporting, read_end}));
    QCOMPARE(setup.model->getAddSdReprtActive(), active);
    QCOMPARE(rec.count(), messages);
    const QStringList lines = writeSections(setup.model, {write_sd_reporting});
    QCOMPARE(lines.at(0), QStringLiteral("%1 # (0/1) read specs for more stddev reporting ").arg(active));
    if (active) {
        QCOMPARE(lines.at(2), QStringLiteral(" 25 35 45 # vector with selex std bin picks (-1 in "
                                             "first bin to self-generate)"));
        QCOMPARE(lines.at(3), growth);
        QCOMPARE(lines.at(4), QStringLiteral(" 1 2 # vector with NatAge std bin picks (-1 in "
                                             "first bin to self-generate)"));
    }
}

// Active reporting without a setup is written as inactive; a setup whose
// bins table is short is written with as many bins as it announces.
void tst_control_estimation::sdReportingNeverWrittenEmpty()
{
    fleets_setup setup;
    sd_reporting *reporting = setup.model->getAddSdReporting();
    reporting->setActive(1);
    QCOMPARE(writeSections(setup.model, {write_sd_reporting}).at(0),
             QStringLiteral("0 # (0/1) read specs for more stddev reporting "));

    // The setup announces 2 selectivity bins where one is held, an empty growth count and 1
    // numbers-at-age bin where none is held. The empty cell becomes 0, and missing bins are
    // written as 0, so that each vector is as long as the setup says.
    reporting->setSetup({"0", "1", "-1", "2", "1", "", "1", "-1", "1"});
    reporting->setSelexBins({"30"});
    const QStringList lines = writeSections(setup.model, {write_sd_reporting});
    // The first 20 characters are exactly the nine values; the comment after them is not compared.
    QCOMPARE(lines.at(1).left(20), QStringLiteral(" 0 1 -1 2 1 0 1 -1 1"));
    QVERIFY(lines.at(2).startsWith(QStringLiteral(" 30 0 # vector with selex")));
    QVERIFY(lines.at(3).startsWith(QStringLiteral(" # vector with growth")));
    QVERIFY(lines.at(4).startsWith(QStringLiteral(" 0 # vector with NatAge")));
}

// ---- fleet numbering -----------------------------------------------------------

// The fleets are written in the data file's numbering (by type, active
// fleets only), and every fleet number written follows it.
void tst_control_estimation::fleetNumbersFollowWrittenOrder()
{
    message_recorder rec;
    model_setup setup;
    qv_model *model = setup.model;
    model->set_num_fleets(3);
    const QStringList names = {"SURVEY", "FISHERY", "IGNORED"};
    const QList<int> types = {3, 1, 1};
    for (int i = 0; i < 3; ++i) {
        model->getFleet(i)->setName(names.at(i));
        model->getFleet(i)->setTypeInt(types.at(i));
    }
    // The numbers are assigned after names, types and the active state are set, because they
    // depend on type and activity: FISHERY becomes 1, SURVEY becomes 2, and IGNORED is not
    // written.
    model->getFleet(2)->setActive(false);
    model->assignFleetNumbers();

    // The file being read numbers the fleets by their place in the list.
    const QByteArray text = "1 1 0 0 0 0\n-9999 0 0 0 0 0\n-25 25 0 0 1 0 1 0 0 0 0 0 0 0\n"
                            "0.3 -2001 2 2.9 0.1 1 2\n2 1990 1 0.2 0.05 -1\n3 1991 1 0.2 0.05 -1\n"
                            "1 1 0.3\n2 2 0.1\n-9999 1 0\n"
                            "1 0\n1 1 1 2 1\n4 3 1 1 1\n-9999 1 1 1 1\n";
    QVERIFY(readSections(model, text, {read_q_setup, read_q_parameters, read_fishing_mortality,
                                       read_variance_adjustments, read_lambdas}));
    // Lines for the inactive fleet are read without a message. They are left out only in writing.
    QCOMPARE(shown(rec), QString());
    QCOMPARE(model->getFleet(0)->getAddToSurveyCV(), 0.3f);

    const QStringList lines = writeSections(model, {write_q_setup, write_q_parameters,
                                                    write_fishing_mortality,
                                                    write_selectivity_types,
                                                    write_variance_adjustments, write_lambdas});
    // The survey was read as fleet 1 and is written as fleet 2. The lines checked below for its
    // parameter, variance and lambda have to carry the same new number.
    QVERIFY(lines.contains(QStringLiteral("      2      1      0      0      0      0  #  SURVEY")));
    QVERIFY(lines.contains(QStringLiteral(" -25   25   0   0   1   0   1   0   0   0   0   0   0   0  #  "
                                          "LnQ_base_SURVEY(2)")));
    const int types_at = lines.indexOf(QStringLiteral("#_Pattern Discard Male Special"));
    QCOMPARE(lines.mid(types_at + 1, 2), QStringList({" 0 0 0 0 # 1 FISHERY", " 0 0 0 0 # 2 SURVEY"}));
    QVERIFY(lines.contains(QStringLiteral("    1    2    0.3  #_add_to_survey_CV")));
    QVERIFY(lines.contains(QStringLiteral("    2    1    0.1  #_add_to_discard_stddev")));
    // Two detailed rows were read, one of them for the inactive fleet. The count has to fall with
    // the row, or the next reader would take the line after the rows for a second one.
    QVERIFY(lines.contains(QStringLiteral("1 # N detailed inputs")));
    QVERIFY(lines.contains(QStringLiteral(" 1 1990 1 0.2 0.05 -1 # ")));
    QVERIFY(lines.contains(QStringLiteral(" 1 2 1 2 1")));
    QVERIFY(!lines.contains(QStringLiteral(" 4 3 1 1 1")));   // the fleet not written
}

// A mirror names the fleet it copies by its place in the list, as read;
// written, it names that fleet's written number, and a mirror of a fleet
// that is not written is written as 0 with a message.
void tst_control_estimation::mirrorsFollowWrittenNumbers()
{
    message_recorder rec;
    model_setup setup;
    qv_model *model = setup.model;
    model->set_num_fleets(4);
    // Written as FISHERY 1, SURVEY_A 2, SURVEY_B 3, SURVEY_C 4.
    const QStringList names = {"SURVEY_A", "FISHERY", "SURVEY_B", "SURVEY_C"};
    const QList<int> types = {3, 1, 3, 3};
    for (int i = 0; i < 4; ++i) {
        model->getFleet(i)->setName(names.at(i));
        model->getFleet(i)->setTypeInt(types.at(i));
    }
    model->assignFleetNumbers();

    // The numbers are places in the list: the catchability of SURVEY_B and SURVEY_C mirrors fleet
    // 1, SURVEY_A. The first number of each line is the fleet the line is for, the third the fleet
    // it mirrors.
    const QByteArray text = "1 1 0 0 0 0\n3 2 1 0 0 0\n4 4 1 0 0 0\n-9999 0 0 0 0 0\n"
                            // size: pattern 5 and 15 mirror, 6 counts by its special
                            "24 0 0 0\n5 0 0 1\n15 0 0 2\n6 0 0 1\n"
                            // age: 15 mirrors, 11 keeps its special
                            "11 0 0 2\n15 0 0 1\n10 0 0 0\n15 0 0 3\n";
    QVERIFY(readSections(model, text, {read_q_setup, read_selectivity_types}));
    QCOMPARE(shown(rec), QString());
    // After reading, the model holds the numbers as they stood in the file. They are turned into
    // written numbers only by the writers.
    QCOMPARE(model->getFleet(1)->getSizeSelectivity()->getSpecial(), 1);
    QCOMPARE(model->getFleet(2)->Q()->getSetupModel()->getRowData(0).value(1), QStringLiteral("1"));

    QStringList lines = writeSections(model, {write_q_setup, write_selectivity_types});
    QVERIFY(lines.contains(QStringLiteral("      3      2      2      0      0      0  #  SURVEY_B")));
    QVERIFY(lines.contains(QStringLiteral("      4      4      2      0      0      0  #  SURVEY_C")));
    const int size_at = lines.indexOf(QStringLiteral("#_Pattern Discard Male Special"));
    // The mirrors of patterns 5 and 15 are renumbered: FISHERY's 1 becomes 2, and SURVEY_B's 2
    // becomes 1. The special value of pattern 6 is a count, so its 1 stays.
    QCOMPARE(lines.mid(size_at + 1, 4),
             QStringList({" 5 0 0 2 # 1 FISHERY", " 24 0 0 0 # 2 SURVEY_A",
                          " 15 0 0 1 # 3 SURVEY_B", " 6 0 0 1 # 4 SURVEY_C"}));
    const int age_at = lines.lastIndexOf(QStringLiteral("#_Pattern Discard Male Special"));
    // The special value of pattern 11 names no fleet and stays 2. The last mirror also keeps its
    // 3, because SURVEY_B is third in both orders.
    QCOMPARE(lines.mid(age_at + 1, 4),
             QStringList({" 15 0 0 2 # 1 FISHERY", " 11 0 0 2 # 2 SURVEY_A",
                          " 10 0 0 0 # 3 SURVEY_B", " 15 0 0 3 # 4 SURVEY_C"}));
    QCOMPARE(shown(rec), QString());

    // With SURVEY_A inactive the others become FISHERY 1, SURVEY_B 2 and SURVEY_C 3. The numbers
    // have to be assigned again before writing.
    model->getFleet(0)->setActive(false);
    model->assignFleetNumbers();
    lines = writeSections(model, {write_q_setup, write_selectivity_types});
    QVERIFY(lines.contains(QStringLiteral("      2      2      0      0      0      0  #  SURVEY_B")));
    QVERIFY(lines.contains(QStringLiteral(" 5 0 0 0 # 1 FISHERY")));
    QVERIFY(lines.contains(QStringLiteral(" 15 0 0 0 # 1 FISHERY")));
    QVERIFY(lines.contains(QStringLiteral(" 15 0 0 2 # 3 SURVEY_C")));
    // Four mirrors pointed at SURVEY_A: two of catchability and FISHERY's size and age
    // selectivity. The message names the fleet by its place in the list, since it has no written
    // number.
    QCOMPARE(rec.texts().filter(QStringLiteral("mirrors fleet 1, which is not written")).count(), 4);
    QVERIFY(rec.texts().contains(QStringLiteral("The catchability of fleet SURVEY_B mirrors fleet 1, "
                                                "which is not written; the mirror is written as 0.")));
}

namespace {

// A fleet list as the data file gives it: types by name, an equilibrium
// catch for the fishing and bycatch fleets.
void shapeFleets(qv_model *model, const QStringList &names)
{
    model->set_num_fleets(int(names.count()));
    for (int i = 0; i < names.count(); ++i) {
        Fleet *fleet = model->getFleet(i);
        fleet->setName(names.at(i));
        fleet->setTypeInt(qvtest::fleetTypeOfName(names.at(i)));
        // The catch decides which fleets have an initial F line: fleetSections writes one for each
        // fleet that is no survey, and the reader must expect the same.
        fleet->set_catch_equil(fleet->getTypeInt() == Fleet::Survey ? 0.0 : 10.0);
    }
    // Comes last, because the numbering depends on the types set in the loop.
    model->assignFleetNumbers();
}

// Places count from 1, as in the files, so 0 can mean that no fleet has the name.
int positionOfName(const qv_model *model, const QString &name)
{
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        if (model->getFleet(i)->getName() == name)
            return i + 1;
    }
    return 0;
}

// The fleet sections of a control file for `names`, in the list's order.
// Fleet i's values carry i + 1; the surveys after the first mirror its
// catchability and size selectivity, every other fleet's size special is
// its own list position (no mirror, kept as it stands).
QByteArray fleetSections(const QStringList &names)
{
    // Each section gathers its lines in its own text, because one fleet adds to several of them.
    // For SURVEY1, FISHERY1, SURVEY2 the second fleet gives the detailed row 2 1990 1 0.02 0.05
    // -1, and the third mirrors the first with 3 2 1 0 0 0.
    QString fishing, initF, qSetup, qLines, selex, variance, lambdas;
    int firstSurvey = 0;
    int detailed = 0;
    for (int i = 0; i < names.count(); ++i) {
        const QString k = QString::number(i + 1);
        // Six significant digits are written, so a product such as 0.01 x 7, which is not exactly
        // 0.07, still gives the text 0.07.
        const QString code = QString::number(0.01 * (i + 1));
        if (qvtest::fleetTypeOfName(names.at(i)) == Fleet::Survey) {
            const bool mirror = firstSurvey > 0;
            if (!mirror)
                firstSurvey = i + 1;
            qSetup += mirror ? QStringLiteral("%1 2 %2 0 0 0\n").arg(k).arg(firstSurvey)
                             : QStringLiteral("%1 1 0 0 0 0\n").arg(k);
            // A survey has a base line whether it mirrors or not, and its start value is the
            // negative of its place, by which checkFleetValues finds it again.
            qLines += QStringLiteral("-25 25 -%1 0 1 0 1 0 0 0 0 0 0 0\n").arg(k);
            selex += mirror ? QStringLiteral("15 0 0 %1\n").arg(firstSurvey)
                            : QStringLiteral("0 0 0 %1\n").arg(k);
        } else {
            fishing += QStringLiteral("%1 1990 1 %2 0.05 -1\n").arg(k, code);
            ++detailed;
            initF += QStringLiteral("0 1 %1 0 99 0 1\n").arg(code);
            selex += QStringLiteral("0 0 0 %1\n").arg(k);
        }
        variance += QStringLiteral("1 %1 %2\n").arg(k, code);
        lambdas += QStringLiteral("1 %1 1 %1 1\n").arg(k);
    }
    // The age lines follow after all the size lines, so they need a loop of their own.
    for (int i = 0; i < names.count(); ++i)
        selex += QStringLiteral("10 0 0 0\n");
    // The number of detailed rows goes into the opening line, and the sections are joined in the
    // order in which fleetReaders reads them. Both have to be kept together when a section is
    // added.
    const QString text = QStringLiteral("0.3 -2001 2 2.9 0.1 1 %1\n").arg(detailed) + fishing + initF
                         + qSetup + QStringLiteral("-9999 0 0 0 0 0\n") + qLines + selex
                         + variance + QStringLiteral("-9999 1 0\n1 0\n") + lambdas
                         + QStringLiteral("-9999 1 1 1 1\n");
    return text.toUtf8();
}

// Both reads of fleetListsInAnyOrder use this list, and the test calls its writers in the same
// order, so written text can be read again with it.
const QList<section> &fleetReaders()
{
    static const QList<section> readers = {read_fishing_mortality, read_q_setup,
                                           read_q_parameters, read_selectivity_types,
                                           read_variance_adjustments, read_lambdas};
    return readers;
}

// Checks, fleet by name, what fleetSections gave the fleet at index i of
// `names`, in a model whose list may be in another order.
void checkFleetValues(const qv_model *model, const QStringList &names)
{
    const qv_mortality *m = model->getPopulation()->M();
    QStringList firstSurvey;
    for (int i = 0; i < names.count(); ++i) {
        const QString name = names.at(i);
        const int position = positionOfName(model, name);
        // A failed check leaves only this function, not the test that called it. The caller has to
        // ask QtTest whether the test has failed before it goes on.
        QVERIFY2(position > 0, qPrintable(name));
        const Fleet *fleet = model->getFleet(position - 1);
        const QString code = QString::number(0.01 * (i + 1));
        // The model keeps a float, and 0.07 as a float differs from the double in later digits; as
        // texts of six digits they are equal. The name is added to both sides so that a failure
        // shows which fleet it was.
        QCOMPARE(QString::number(double(fleet->getAddToSurveyCV())) + name, code + name);
        QCOMPARE(fleet->getLambda(0).value(2) + name, QString::number(i + 1) + name);
        const selectivity *size = fleet->getSizeSelectivity();
        if (fleet->getTypeInt() != Fleet::Survey) {
            // This special value belongs to a pattern that mirrors nothing, so it keeps the place
            // in the original list even after the fleets were written in another order.
            QCOMPARE(size->getSpecial(), i + 1);
            // The row is looked for by the fleet's place in this model's own list, which may
            // differ from its place in names.
            QCOMPARE(row_by_name(m->init_f, QStringLiteral("Fleet%1").arg(position), -1).value(2)
                         + name, code + name);
            bool found = false;
            for (int r = 0; r < m->detailed_f->rowCount(); ++r) {
                const QStringList row = m->detailed_f->getRowData(r);
                if (row.value(0).toInt() == position) {
                    QCOMPARE(row.value(3) + name, code + name);
                    found = true;
                }
            }
            QVERIFY2(found, qPrintable(name));
            continue;
        }
        QCOMPARE(fleet->Q()->getParameter(0).value(2) + name, QStringLiteral("-%1").arg(i + 1) + name);
        const QStringList setup = fleet->Q()->getSetupModel()->getRowData(0);
        // The first survey in names is the one the others mirror, so it has a setup of its own.
        // Its name is kept for the comparisons with the later surveys.
        if (firstSurvey.isEmpty()) {
            firstSurvey.append(name);
            QCOMPARE(setup.value(0), QStringLiteral("1"));
            QCOMPARE(size->getSpecial(), i + 1);
            continue;
        }
        QCOMPARE(setup.value(0), QStringLiteral("2"));
        // The mirror number is a place in this model's list and may differ from the one first
        // given. It is turned into a name, because the name is what has to stay the same.
        QCOMPARE(model->getFleet(setup.value(1).toInt() - 1)->getName() + name, firstSurvey.first() + name);
        QCOMPARE(size->getPattern(), 15);
        QCOMPARE(model->getFleet(size->getSpecial() - 1)->getName() + name, firstSurvey.first() + name);
    }
}

} // namespace

void tst_control_estimation::fleetListsInAnyOrder_data()
{
    // Each list has a survey before a fishery, so the order by type differs from it. A list
    // already in type order would fail the check in the test.
    QTest::addColumn<QStringList>("names");
    QTest::newRow("survey first") << QStringList{"SURVEY1", "FISHERY1", "SURVEY2"};
    QTest::newRow("mixed types")
        << QStringList{"SURVEY1", "BYCATCH1", "FISHERY1", "SURVEY2", "FISHERY2", "SURVEY3"};
    QTest::newRow("30 fleets") << qvtest::mixedFleetNames(30);
}

// The fleet sections read into a list not in type order keep each value on
// the fleet of its name; written (in type order) and read into the list
// the data file then has, they stay there.
void tst_control_estimation::fleetListsInAnyOrder()
{
    QFETCH(QStringList, names);
    message_recorder rec;
    model_setup listed;
    shapeFleets(listed.model, names);
    QVERIFY(readSections(listed.model, fleetSections(names), fleetReaders()));
    checkFleetValues(listed.model, names);
    // checkFleetValues can fail without ending this test. Going on would add failures that only
    // follow from the first.
    if (QTest::currentTestFailed())
        return;

    const QStringList lines = writeSections(listed.model, {write_fishing_mortality, write_q_setup,
                                                           write_q_parameters,
                                                           write_selectivity_types,
                                                           write_variance_adjustments,
                                                           write_lambdas});
    QStringList typeOrder;
    for (const Fleet *fleet : written_fleets(listed.model))
        typeOrder.append(fleet->getName());
    // With both orders equal the second half would prove nothing about renumbering.
    QVERIFY(typeOrder != names);
    // A second model with its fleets in written order, as a reader of the saved data file would
    // have them. The numbers just written refer to this order.
    model_setup saved;
    shapeFleets(saved.model, typeOrder);
    // writeSections removed the line ends. The lines are joined with a plain LF here, and the last
    // one gets its own.
    QVERIFY(readSections(saved.model, lines.join(QLatin1Char('\n')).toUtf8() + '\n',
                         fleetReaders()));
    // The names go in their original order, because the values were derived from it. Each is
    // looked up by name in the new list.
    checkFleetValues(saved.model, names);
    // No survey lacks its catchability line, no fishery has one.
    QCOMPARE(shown(rec), QString());
}

// ---- damaged files ----------------------------------------------------------------

// A file cut anywhere ends the read with one message; what was read is
// written again without any end-of-file text.
void tst_control_estimation::truncatedFiles()
{
    const QByteArray whole = qvtest::readAll(fullControl());
    // The cuts start at this heading, so the part of the file before it is always whole.
    const int from = whole.indexOf("#_Spawner-Recruitment");
    QVERIFY(from > 0);
    QTemporaryDir dir;
    const QString cut = dir.filePath(QStringLiteral("cut.ctl"));
    const QString written = dir.filePath(QStringLiteral("written.ctl"));
    // Steps of 37 bytes let the cuts fall at changing places: inside numbers, in comments and
    // between lines. The last bytes are left out, since each cut tried has to make the read fail.
    for (int end = from; end < whole.size() - 8; end += 37) {
        QVERIFY(qvtest::writeAll(cut, whole.left(end)));
        message_recorder rec;
        model_setup setup;
        control_io io;
        QVERIFY(readData(setup.model));
        QVERIFY2(!io.read(setup.model, cut), qPrintable(QString::number(end)));
        // A second message is allowed, but the first must be the one about the end of the file.
        // The texts are shown when the count is wrong.
        QVERIFY2(rec.count() >= 1 && rec.count() <= 2, qPrintable(shown(rec)));
        QCOMPARE(rec.titles().first(), QStringLiteral("Input File unexpected EOF"));
        // Cleared so that the last check of the loop concerns the writing alone: a partly read
        // model has to be written without a message.
        rec.clear();
        QVERIFY(io.write(setup.model, written) > 0);
        const QByteArray bytes = qvtest::readAll(written);
        QVERIFY2(!bytes.contains("EOF"), qPrintable(QString::number(end)));
        QCOMPARE(shown(rec), QString());
    }
}

void tst_control_estimation::hostileValues_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // The one message of a read that stops; empty when the read goes on.
    QTest::addColumn<QString>("stop");

    const QString range = QStringLiteral("is outside the range");
    // The text to replace must match the fixture letter by letter, spaces included. 2147483647
    // still fits an int, so it is the check of the range that has to refuse it, before any rows
    // are made for it.
    QTest::newRow("huge cycle period") << QByteArray(" 2 #_period of cycles")
                                       << QByteArray(" 2147483647 #_period of cycles") << range;
    QTest::newRow("negative cycle period") << QByteArray(" 2 #_period of cycles")
                                           << QByteArray(" -1 #_period of cycles") << range;
    QTest::newRow("huge deviation count") << QByteArray(" 3 #_read recdevs")
                                          << QByteArray(" 99999999 #_read recdevs") << range;
    // Beyond a 32-bit int. It has to be refused as out of range and not shortened to a count that
    // looks possible.
    QTest::newRow("huge detailed F count") << QByteArray("2 # N detailed inputs")
                                           << QByteArray("10000000000 # N detailed inputs") << range;
    QTest::newRow("negative detailed F count") << QByteArray("2 # N detailed inputs")
                                               << QByteArray("-5 # N detailed inputs") << range;
    // This count is accepted as such, but the file ends long before that many rows, so the message
    // is the one about the end of the file.
    QTest::newRow("detailed F count beyond the file")
        << QByteArray("2 # N detailed inputs") << QByteArray("900000 # N detailed inputs")
        << QStringLiteral("Found EOF when");
    // Pattern 27 would ask for twice this number of lines and 3 more, about two hundred million.
    QTest::newRow("huge special of pattern 27") << QByteArray(" 27 0 0 3 # 2")
                                                << QByteArray(" 27 0 0 100000000 # 2") << range;
    QTest::newRow("huge sd bins") << QByteArray(" 0 1 -1 3 1 5")
                                  << QByteArray(" 0 1 -1 300000000 1 5") << range;
    QTest::newRow("more sd reporting nan")
        << QByteArray("1 # (0/1) read specs for more stddev reporting")
        << QByteArray("nan # (0/1) read specs for more stddev reporting") << range;
    QTest::newRow("more sd reporting beyond an int")
        << QByteArray("1 # (0/1) read specs for more stddev reporting")
        << QByteArray("1e30 # (0/1) read specs for more stddev reporting") << range;
    QTest::newRow("tag loss line nan")
        << QByteArray("  -6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0 # tag loss parameter")
        << QByteArray("  -6 6 1 1 2 0.01 -4 0 nan 0 0 0 0 0 # tag loss parameter") << range;
    QTest::newRow("tag loss block beyond an int")
        << QByteArray("  -6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0 # tag loss parameter")
        << QByteArray("  -6 6 1 1 2 0.01 -4 0 0 0 0 0 1e30 0 # tag loss parameter") << range;
    // The setup line is skipped, but the three parameter lines of that survey are still in the
    // file. The read goes on from there and may give further messages.
    QTest::newRow("Q fleet outside") << QByteArray("      3      3      0      1")
                                     << QByteArray("      9      3      0      1") << QString();
    // The smallest int has no positive counterpart, so its sign cannot simply be dropped to find
    // the fleet.
    QTest::newRow("lambda fleet at the int limit") << QByteArray(" 1 3 1 2 1")
                                                   << QByteArray(" 1 -2147483648 1 2 1") << QString();
    QTest::newRow("block pattern not in the model") << QByteArray("   -1    0 # SR_LN(R0)")
                                                    << QByteArray("    9    0 # SR_LN(R0)")
                                                    << QString();
}

// Counts no real model has stop the read with one message; a fleet or
// block pattern the model lacks is reported, and the read goes on to end
// without a crash.
void tst_control_estimation::hostileValues()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, stop);

    const QByteArray whole = qvtest::readAll(fullControl());
    // If the fixture no longer holds this text, nothing would be replaced and an undamaged file
    // would be tested; the test fails here instead and names the text.
    QVERIFY2(whole.contains(from), from.constData());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.ctl"));
    QVERIFY(qvtest::writeAll(path, replaced(whole, from, to)));
    message_recorder rec;
    model_setup setup;
    control_io io;
    QVERIFY(readData(setup.model));
    const bool complete = io.read(setup.model, path);
    // At least one message is due in each case, also where the read goes on. The upper limit keeps
    // a single wrong value from setting off a long run of them.
    QVERIFY2(rec.count() >= 1 && rec.count() <= 8, qPrintable(shown(rec)));
    // For the rows without a stop text the result of the read is left open; there it matters that
    // the read returns and that the model can be written.
    if (!stop.isEmpty()) {
        QVERIFY(!complete);
        QCOMPARE(rec.count(), 1);
        QVERIFY2(rec.texts().first().contains(stop), qPrintable(shown(rec)));
    }
    // Whatever state the read left behind, writing the model must still work and give a file that
    // is not empty.
    QVERIFY(io.write(setup.model, dir.filePath(QStringLiteral("written.ctl"))) > 0);
}

// Provides the main function that runs the tests. The include after it brings in the generated
// meta-object code, needed there because the test class is declared in this source file and not in
// a header.
QTEST_MAIN(tst_control_estimation)
#include "tst_control_estimation.moc"
