/*
 * Exercises reading and writing of the 3.30 control file, as a whole and section by section.
 * Whole-file tests put bytes on disk, read them into a fresh model, write that model out and
 * compare the result byte for byte, often reading it into a second model as well. Section tests
 * hand one reader or writer a short text and look at which token comes next or which lines come
 * out. The model must be given the data file's dimensions before reading, because the sections
 * take their number of values from them. Messages are collected by a recorder, so a test can
 * demand that there are none or exactly one.
 */
#include "control_file.h"
#include "timevary_lines.h"

#include "message_presenter.h"
#include "model_test_support.h"
#include "qv_file.h"
#include "qv_version.h"
#include "test_support.h"

#include "blockpattern.h"
#include "compositionage.h"
#include "compositionlength.h"
#include "growth_pattern.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_fecundity.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_movement.h"
#include "spawn_recruit.h"
#include "tablemodel.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace control_file;

namespace {

// What the data file gives the model before the control file is read.
struct dimensions
{
    // The defaults matter to the expected texts below: with one area the movement section reads no
    // value, and with one gender the age-specific natural mortality is a single row.
    int genders = 1;
    int areas = 1;
    int seasons = 1;
    // Natural mortality option 3 reads one value per age and gender, so these defaults give 20
    // values, and 40 with two genders.
    int ages = 20;
    int age_bins = 20;
    // Maturity option 6 reads one value per length bin, so the row for it in structureReading_data
    // supplies 30 values.
    int length_bins = 30;
    bool age_keys = false;      // an age-error definition with a negative sd
};

// Stands in for reading a data file: the name of a fixture selects the dimensions it was written
// for. A name without a branch, such as one_pattern.ctl, gets the defaults. A new fixture with
// other dimensions needs its own branch, or its sections would take the wrong number of values and
// everything behind them would be out of step.
dimensions dimensionsOf(const QString &fixture)
{
    dimensions d;
    if (fixture == QLatin1String("two_patterns.ctl")) {
        d.genders = 2;
        d.areas = 2;
        d.seasons = 2;
        // The age-key parameter lines in two_patterns.ctl are expected because of this flag;
        // biologyRowNames finds seven of them.
        d.age_keys = true;
    } else if (fixture == QLatin1String("age_vectors.ctl")) {
        d.genders = 2;
        // Ages and age bins differ on purpose, so that a vector sized by the bins would hold 3
        // values in place of 5 and be noticed.
        d.ages = 5;
        d.age_bins = 3;     // the age vectors follow the ages, not the bins
        d.length_bins = 10;
    }
    return d;
}

// A model as the file set holds it: a child of the window, reset, with the
// data file's dimensions.
class model_setup
{
public:
    // The model takes the address of host, so host has to be constructed first. Members are
    // initialised in the order of their declaration, not of this list, so host must stay declared
    // above model.
    explicit model_setup(const dimensions &d = dimensions())
        : host(QStringLiteral("data.dat"), QStringLiteral("control.ctl")), model(new qv_model(&host))
    {
        // The dimensions go in before any control file text is read or written; the section
        // readers and writers ask the model for them and have no other source.
        model->set_num_genders(d.genders);
        model->set_num_areas(d.areas);
        model->set_num_seasons(d.seasons);
        model->set_num_ages(d.ages);
        model->get_age_composition()->setNumberBins(d.age_bins);
        model->get_length_composition()->setNumberBins(d.length_bins);
        // The count is set first, so that index 0 names an existing definition when its standard
        // deviation is set. The value -1 is what makes the age-key parameters part of the model.
        if (d.age_keys) {
            model->get_age_composition()->setNumberErrorDefs(1);
            model->get_age_composition()->setErrorDefStdv(0, {QStringLiteral("-1")});
        }
    }

    qvtest::test_host host;    // the window that holds the file set answers the file names
    qv_model *model;    // owned by host
};

// The heading carries rows and columns, so two empty tables of different width still give
// different text. A table of one row with three shares under the label dist comes out as "dist
// [1x3]", then one indented line with the row name, a colon and the shares.
QString tableText(const tablemodel *table, const QString &label)
{
    QString text = QStringLiteral("%1 [%2x%3]\n").arg(label).arg(table->rowCount()).arg(table->columnCount());
    // Both strings go into one arg call, which replaces the markers in a single pass. With chained
    // calls a percent sign in a row name, as in Mat50%_Fem, would be scanned again for markers.
    for (int r = 0; r < table->rowCount(); ++r)
        text += QStringLiteral("  %1: %2\n").arg(table->getRowHeader(r), table->getRowData(r).join(QLatin1Char(' ')));
    return text;
}

// Everything the control file's first sections move, as text.
QString snapshot(const qv_model *model)
{
    // Two models count as equal when their snapshots are equal, so a field the readers fill has to
    // be printed here to take part in the comparison. Numbers that are not table text pass through
    // QTextStream with its default of six significant digits; a smaller difference does not show
    // here.
    const population *pop = model->getPopulation();
    const qv_growth *g = pop->Grow();
    const spawn_recruit *sr = pop->SR();
    const qv_movement *mv = pop->Move();
    const qv_fecundity *fec = pop->Fec();
    QString s;
    QTextStream out(&s);
    out << "wtatage " << model->getReadWtAtAge() << " gp " << g->getNumGrowthPatterns()
        << " platoons " << g->getNumMorphs() << " ratio " << g->getMorphStdevRatio() << "\n";
    out << tableText(g->morph_dist, QStringLiteral("dist"));
    out << "recr " << sr->rec_dist_method << ' ' << sr->rec_dist_area << " interaction "
        << sr->getDoInteraction() << "\n" << tableText(sr->assignments, QStringLiteral("assign"));
    out << "first age " << mv->getFirstAge() << "\n" << tableText(mv->move_defs, QStringLiteral("moves"));
    // The number of blocks is printed beside the table, so a count that disagrees with the stored
    // rows shows up as a difference.
    for (int k = 0; k < model->getNumBlockPatterns(); ++k)
        out << tableText(model->getBlockPattern(k)->getBlockTable(), QStringLiteral("pattern %1 (%2)")
                                                                     .arg(k).arg(model->getBlockPattern(k)->getNumBlocks()));
    out << "tv " << g->getTimeVaryMethod() << ' ' << g->getTimeVaryRead() << " natM " << g->getNatMortType()
        << " lorenzen " << g->lorenzen_ref_age << "\n" << tableText(g->natmort_breakpoints, QStringLiteral("bp"));
    out << "growth " << g->getGrowthModel() << ' ' << g->getAmin() << ' ' << g->getAmax() << ' '
        << g->k_age_min << ' ' << g->k_age_max << ' ' << g->getExpDecay() << ' ' << g->getSDadd() << ' '
        << g->getCVmethod() << "\n";
    out << "maturity " << g->getMaturityOpt() << ' ' << g->getFirstMatureAge() << ' ' << fec->getFecundityOption()
        << " hermaph " << fec->getHermaphOption() << ' ' << fec->getHermaphSeason() << ' ' << fec->getHermaphMales()
        << " offset " << g->getParamOffsetApproach() << "\n" << tableText(g->maturity_vector, QStringLiteral("matvec"));
    // These tables exist once per growth pattern. The weight-length, fecundity, recruitment
    // distribution and movement tables printed after the loop exist once for the model.
    for (int p = 0; p < g->getNumGrowthPatterns(); ++p) {
        const growth_pattern *gp = g->getPattern(p);
        out << tableText(gp->age_natmort, QStringLiteral("agem"));
        out << tableText(gp->natmort_params, QStringLiteral("natm")) << tableText(gp->natmort_timevary, QStringLiteral("natm tv"));
        out << tableText(gp->growth_params, QStringLiteral("growth")) << tableText(gp->growth_timevary, QStringLiteral("growth tv"));
        out << tableText(gp->cv_params, QStringLiteral("cv")) << tableText(gp->cv_timevary, QStringLiteral("cv tv"));
        out << tableText(gp->frac_female, QStringLiteral("frac"));
    }
    out << tableText(g->wtlen_params, QStringLiteral("wtlen")) << tableText(g->wtlen_timevary, QStringLiteral("wtlen tv"));
    out << tableText(fec->fecund_params, QStringLiteral("fec")) << tableText(fec->hermaph_params, QStringLiteral("hermaph"));
    out << tableText(sr->dist_params, QStringLiteral("dist")) << tableText(sr->dist_interact_params, QStringLiteral("inter"));
    out << tableText(g->cohort_dev, QStringLiteral("cohort")) << tableText(mv->move_params, QStringLiteral("move"));
    // The age-key parameters are stored with the age composition, outside the population, although
    // their lines stand in the control file.
    out << tableText(model->get_age_composition()->getParamModel(), QStringLiteral("agekeys"));
    out << "seasonal " << pop->writeSeasonalEffects() << "\n" << tableText(pop->getSeasonalParams(), QStringLiteral("seas"));
    return s;
}

// The content is handed on as bytes and not as decoded lines, because the round-trip tests compare
// line ends and trailing blanks too.
QByteArray fixtureBytes(const QString &name)
{
    return qvtest::readAll(qvtest::fixture(QStringLiteral("control/") + name));
}

// The fixture with one line (without its line end) replaced.
QByteArray fixtureWith(const QString &name, const QString &line, const QString &replacement)
{
    // The line must be given exactly as the fixture has it, trailing blanks included, since it is
    // looked up together with its line end. The start of the line is not part of the search, so
    // the text given should begin where the line does.
    QString text = QString::fromUtf8(fixtureBytes(name));
    const QString old = line + QStringLiteral("\r\n");
    // Two hits would change two places and no hit would change nothing, and either would make the
    // calling test meaningless. QFAIL cannot be used here because it expands to a plain return,
    // which does not fit a function with a result; qFail records the failure and the function
    // carries on.
    if (text.count(old) != 1)
        QTest::qFail(qPrintable(QStringLiteral("line not found once: ") + line), __FILE__, __LINE__);
    text.replace(old, replacement + QStringLiteral("\r\n"));
    return text.toUtf8();
}

// The token after the last one a section reader took.
struct section_run
{
    // Stays false when the file cannot be written or opened, or when the reader gives up by
    // throwing read_stopped; next is then empty.
    bool complete = false;
    // The test texts end in the word END. Finding it here shows that the reader took exactly its
    // own values: one too few would leave a number here, one too many would swallow the END.
    QString next;
};

} // namespace

// Qt Test runs the private slots as tests, initTestCase before the others, and calls a slot once
// per row of the slot with the same name and the suffix _data. The remaining methods are helpers
// that move text through files in m_dir.
class TestControlStructure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fixtureRoundTrip_data();
    void fixtureRoundTrip();
    void lineBreaksCarryNoMeaning();
    void keptComments();
    void missingAndUnwritableFiles();
    void headLines();
    void endToken_data();
    void endToken();

    void truncatedFileStopsWithOneMessage();
    void hostileCounts_data();
    void hostileCounts();

    void platoons_data();
    void platoons();
    void platoonCountsTheModelCannotHold_data();
    void platoonCountsTheModelCannotHold();
    void platoonsSummingToZeroKeepDefault();
    void structureReading_data();
    void structureReading();
    void structureWriting();
    void growthPlaceholder_data();
    void growthPlaceholder();

    void timevaryNames_data();
    void timevaryNames();
    void timevaryLineForm();
    void missingBlockPattern();
    void shortLinesFollowEditedBaseLines();
    void weightLengthCopies_data();
    void weightLengthCopies();

    void biologyRowNames();
    void writtenCountsFollowEarlierValues();
    void growthPatternAdded();
    void ageVectorsHaveOneLength();
    void maturityVectorKeepsItsDigits_data();
    void maturityVectorKeepsItsDigits();
    void longVectorLines();
    void seasonalEffects_data();
    void seasonalEffects();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A caller that passes its own file object keeps the head comments between reading and
    // writing. Without one, an object local to the call is used, and the comments it picked up are
    // gone when the call returns.
    bool readBytes(const QByteArray &bytes, qv_model *model, qv_file *file = nullptr);
    QByteArray write(qv_model *model, qv_file *file = nullptr, int *reported = nullptr);
    section_run runSection(qv_model *model, const QString &text, void (*reader)(control_reader &));
    QStringList writeSection(qv_model *model, void (*writer)(control_writer &));

    // Shared by the whole run and removed with the object. The helpers reuse fixed file names in
    // it, so a later call overwrites what an earlier one left; results are therefore returned as
    // bytes or lines, not as paths.
    QTemporaryDir m_dir;
};

// The version is set once for the whole run, and the head line of written files depends on it. As
// a float, 3.30 is stored slightly too low, about 3.29999995; the added millionth lifts it to
// about 3.300001, so that cutting off digits cannot turn it into a smaller version. The expected
// text is 330.0.0.
void TestControlStructure::initTestCase()
{
    QVERIFY(m_dir.isValid());
    setFileVersion(3.30f + 0.000001f);
    QCOMPARE(getFileVersion(), QStringLiteral("330.0.0"));
}

// Returns false both when the bytes cannot be stored and when the read fails, so a test that
// expects a failed read also looks at the recorded message. The file is handed over closed;
// read_control_file_330 opens it by its name.
bool TestControlStructure::readBytes(const QByteArray &bytes, qv_model *model, qv_file *file)
{
    const QString name = path(QStringLiteral("read.ctl"));
    if (!qvtest::writeAll(name, bytes))
        return false;
    qv_file own(name);
    qv_file *f = file ? file : &own;
    // Tests that pass their own file create it with an empty name, so the name has to be set on
    // each call; readBytes and write use different files with the same object.
    f->setFileName(name);
    return read_control_file_330(f, model);
}

// Returns what is really on disk after the write, while reported receives the byte count that the
// writer claims. fixtureRoundTrip compares the two.
QByteArray TestControlStructure::write(qv_model *model, qv_file *file, int *reported)
{
    const QString name = path(QStringLiteral("written.ctl"));
    qv_file own(name);
    qv_file *f = file ? file : &own;
    f->setFileName(name);
    const int bytes = write_control_file_330(f, model);
    if (reported)
        *reported = bytes;
    return qvtest::readAll(name);
}

// Feeds one section reader a bare text, without head lines or the sections that come before it in
// a real file. What those sections would have set must already be in the model.
section_run TestControlStructure::runSection(qv_model *model, const QString &text,
                                         void (*reader)(control_reader &))
{
    section_run run;
    const QString name = path(QStringLiteral("section.ctl"));
    if (!qvtest::writeAll(name, text.toUtf8()))
        return run;
    qv_file file(name);
    if (!file.open(QIODevice::ReadOnly))
        return run;
    // The reader works on a file that is already open, unlike read_control_file_330, which is
    // given the closed one.
    control_reader in(&file, model);
    try {
        reader(in);
        // Set before one more token is asked for. If nothing follows the section and that request
        // throws, the section itself still counts as complete and only next stays empty.
        run.complete = true;
        run.next = in.text();
    } catch (const read_stopped &) {
    }
    return run;
}

// Counterpart of runSection: runs one section writer alone and returns its lines, so the tests can
// address them by position from the start of the section.
QStringList TestControlStructure::writeSection(qv_model *model, void (*writer)(control_writer &))
{
    const QString name = path(QStringLiteral("section_out.ctl"));
    qv_file file(name);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    control_writer out(&file, model);
    writer(out);
    // Closing flushes what is still buffered; without it the read-back below could see a file that
    // is cut short.
    file.close();
    return qvtest::linesOf(qvtest::readAll(name));
}

// ---- frame ------------------------------------------------------------------

void TestControlStructure::fixtureRoundTrip_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("one pattern, one gender, one area") << QStringLiteral("one_pattern.ctl");
    QTest::newRow("two patterns, genders, areas, seasons, blocks") << QStringLiteral("two_patterns.ctl");
    QTest::newRow("age-specific M and K, maturity vector") << QStringLiteral("age_vectors.ctl");
}

// Reads a fixture, writes it, reads the written text into a second model and writes that one too.
// The byte comparison covers layout and comments, the snapshots cover what arrived in the model,
// and the recorder shows that neither direction had anything to say.
void TestControlStructure::fixtureRoundTrip()
{
    QFETCH(QString, fixture);
    const QByteArray original = fixtureBytes(fixture);
    QVERIFY(!original.isEmpty());
    message_recorder rec;

    model_setup first(dimensionsOf(fixture));
    // One file object serves both reads and both writes, because the comments at the head of the
    // fixture are kept in it and not in the model. A new object for the write would drop them and
    // break the byte comparison.
    qv_file file(QString(), nullptr);
    QVERIFY(readBytes(original, first.model, &file));
    QCOMPARE(rec.texts(), QStringList());

    int reported = 0;
    const QByteArray written = write(first.model, &file, &reported);
    QVERIFY2(written == original, qPrintable(qvtest::firstDifference(written, original)));
    QCOMPARE(reported, written.size());

    model_setup second(dimensionsOf(fixture));
    QVERIFY(readBytes(written, second.model, &file));
    QCOMPARE(snapshot(second.model), snapshot(first.model));
    QCOMPARE(write(second.model, &file), original);
    QCOMPARE(rec.count(), 0);
}

// The same values with other line breaks, blanks, tabs and comments.
void TestControlStructure::lineBreaksCarryNoMeaning()
{
    // Builds a second version of the fixture with the same head and the same values but a
    // different layout. Since the writer decides the layout from the model alone, reading that
    // version and writing it must give back the fixture itself.
    const QByteArray original = fixtureBytes(QStringLiteral("two_patterns.ctl"));
    const QStringList lines = QString::fromUtf8(original).split(QStringLiteral("\r\n"));
    QStringList head, tokens;
    bool inHead = true;
    for (const QString &line : lines) {
        // Lines count as head only until the first one that does not start with a number sign.
        // Later comment lines fall through to the token loop, where their first token ends the
        // line, so they add nothing.
        if (inHead && line.startsWith(QLatin1Char('#'))) {
            head.append(line);
            continue;
        }
        inHead = false;
        for (const QString &token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (token.startsWith(QLatin1Char('#')))
                break;
            tokens.append(token);
        }
    }
    // The separators are used in turn: token 0 is followed by a blank, token 1 by a tab, token 2
    // by a line end, token 3 by a comment and an empty line, token 4 by mixed blanks, token 5 by a
    // bare line feed, and token 6 by a blank again. The comment starts with blanks, so its number
    // sign does not stick to the value before it.
    const QStringList separators = {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\r\n"),
                                    QStringLiteral("  # a comment\r\n\r\n"), QStringLiteral(" \t "),
                                    QStringLiteral("\n")};
    QString body;
    for (int i = 0; i < tokens.size(); ++i)
        body += tokens.at(i) + separators.at(i % separators.size());

    message_recorder rec;
    model_setup setup(dimensionsOf(QStringLiteral("two_patterns.ctl")));
    qv_file file(QString(), nullptr);
    QVERIFY(readBytes((head.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + body).toUtf8(),
                      setup.model, &file));
    QCOMPARE(rec.count(), 0);
    const QByteArray written = write(setup.model, &file);
    QVERIFY2(written == original, qPrintable(qvtest::firstDifference(written, original)));
}

void TestControlStructure::keptComments()
{
    // Puts a line that looks like a head comment behind the first value line. It must be skipped
    // as an ordinary comment, neither kept in the file object nor written out again.
    const QByteArray text = fixtureWith(QStringLiteral("one_pattern.ctl"), QStringLiteral("1 #_N_Growth_Patterns"),
                                        QStringLiteral("1 #_N_Growth_Patterns\r\n#C not a head comment"));
    model_setup setup;
    qv_file file(QString(), nullptr);
    QVERIFY(readBytes(text, setup.model, &file));
    // The comments are kept without their leading #C, which the writer puts back; headLines shows
    // that direction.
    QCOMPARE(file.get_comments(),
             QStringList({QStringLiteral("A minimal control file"), QStringLiteral("one growth pattern, one gender")}));
    const QByteArray written = write(setup.model, &file);
    QVERIFY(!written.contains("not a head comment"));
    // With the inserted line gone, the output equals the untouched fixture, not the text that was
    // read.
    QCOMPARE(written, fixtureBytes(QStringLiteral("one_pattern.ctl")));
}

void TestControlStructure::missingAndUnwritableFiles()
{
    message_recorder rec;
    model_setup setup;
    // Taken before the failed read, to show that a file which cannot be opened leaves the model as
    // it was.
    const QString before = snapshot(setup.model);
    qv_file missing(path(QStringLiteral("no_such_file.ctl")));
    QVERIFY(!read_control_file_330(&missing, setup.model));
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.messages().at(0).title, QStringLiteral("Error"));
    QVERIFY(rec.texts().at(0).startsWith(QStringLiteral("Control file is unreadable.\n  File: ")));
    QCOMPARE(snapshot(setup.model), before);

    rec.clear();
    // The directory does not exist, so opening for writing fails. The writer answers with 0 bytes
    // and shows no message; telling the user is left to its caller.
    qv_file unwritable(path(QStringLiteral("no_such_dir/control.ctl")));
    QCOMPARE(write_control_file_330(&unwritable, setup.model), 0);
    QCOMPARE(rec.count(), 0);
}

void TestControlStructure::headLines()
{
    model_setup setup;
    qv_file file(QString(), nullptr);
    file.set_comments({QStringLiteral("first"), QStringLiteral("second")});
    const QStringList lines = qvtest::linesOf(write(setup.model, &file));
    // The order is fixed: version, program line, kept comments, the names of the two files, then
    // an empty comment. The names data.dat and control.ctl are the ones model_setup gives its
    // host.
    QCOMPARE(lines.mid(0, 6), QStringList({QStringLiteral("#V330.0.0"),
                                           QStringLiteral("# File written by GUI version 3.3.7 for QV version 3.30"),
                                           QStringLiteral("#C first"), QStringLiteral("#C second"),
                                           QStringLiteral("#_data_and_control_files: data.dat // control.ctl"),
                                           QStringLiteral("#")}));
    // The end token is followed by one more empty line, and the fixtures hold the same ending.
    // Writing again with the same file object replaces the earlier content.
    QVERIFY(write(setup.model, &file).endsWith("\r\n999\r\n\r\n"));
}

void TestControlStructure::endToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("message");
    QTest::newRow("999") << QStringLiteral("999\r\n") << true << QString();
    QTest::newRow("999 and more text") << QStringLiteral("999 1 2 3\r\nanything\r\n") << true << QString();
    // The message quotes the number that was read and not the text, so the word x in the next row
    // is reported as 0. An empty message column stands for no message.
    QTest::newRow("998") << QStringLiteral("998\r\n") << false
                         << QStringLiteral("Problem reading control file. The end of data token '998' does not match '999'");
    QTest::newRow("not a number") << QStringLiteral("x\r\n") << false
                                  << QStringLiteral("Problem reading control file. The end of data token '0' does not match '999'");
}

// Does not go through runSection, because that helper asks for one more token afterwards. Behind a
// final 999 there is none, and the end of the file would raise a message of its own.
void TestControlStructure::endToken()
{
    QFETCH(QString, text);
    QFETCH(bool, complete);
    QFETCH(QString, message);
    message_recorder rec;
    model_setup setup;
    const QString name = path(QStringLiteral("end.ctl"));
    QVERIFY(qvtest::writeAll(name, text.toUtf8()));
    qv_file file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    control_reader in(&file, setup.model);
    bool ran = false;
    // A wrong token makes read_end throw after it has shown its message, so ran stays false. The
    // exception must not leave the test, as it only means that reading stopped.
    try {
        read_end(in);
        ran = true;
    } catch (const read_stopped &) {
    }
    QCOMPARE(ran, complete);
    QCOMPARE(rec.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY(rec.texts().at(0).startsWith(message + QStringLiteral("\n  File: ")));
}

// ---- damaged files -----------------------------------------------------------

// Cut after every value: the read ends with exactly the end-of-file box, and
// nothing written afterwards holds the end-of-file text.
void TestControlStructure::truncatedFileStopsWithOneMessage()
{
    // Collects the end position of each value in the fixture, then reads the file cut at each of
    // these places. This covers stops inside sections as well as between them.
    const QByteArray original = fixtureBytes(QStringLiteral("two_patterns.ctl"));
    const QString text = QString::fromUtf8(original);
    // Ends of the value tokens of the body.
    QList<int> cuts;
    // Splits at blanks, tabs and line ends, so a value and its position in the line come from the
    // same match.
    const QRegularExpression token(QStringLiteral("[^ \\t\\r\\n]+"));
    int lineStart = 0;
    bool headDone = false;
    int lastValueEnd = 0;
    while (lineStart < text.size()) {
        int lineEnd = text.indexOf(QStringLiteral("\r\n"), lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QString line = text.mid(lineStart, lineEnd - lineStart);
        // Once the first value line is reached the head is over for good. Comment lines further
        // down still add no cut, because their first token starts with a number sign.
        if (!line.startsWith(QLatin1Char('#')))
            headDone = true;
        auto it = token.globalMatch(line);
        while (headDone && it.hasNext()) {
            const auto m = it.next();
            if (m.captured().startsWith(QLatin1Char('#')))
                break;
            // The position is one past the last character of the value. For a line that starts at
            // 100 and begins with "1 #" it is 101, and the text cut there still holds the 1 but
            // not the blank after it.
            cuts.append(lineStart + m.capturedEnd());
        }
        // Steps over the two characters of the line end. On a last line without one this lands
        // behind the text, and the loop ends.
        lineStart = lineEnd + 2;
    }
    // Guards the test itself: if the splitting above found next to nothing, the loop below would
    // pass without testing much.
    QVERIFY(cuts.size() > 500);
    // The end token 999: only a file that holds it reads whole.
    lastValueEnd = cuts.last();

    const dimensions d = dimensionsOf(QStringLiteral("two_patterns.ctl"));
    // The extra round with -1 cuts before the first value, so the reader sees head lines and
    // nothing else.
    for (int i = -1; i < cuts.size(); ++i) {
        const int cut = i < 0 ? text.indexOf(QStringLiteral("\r\n1 #  0 means")) : cuts.at(i);
        message_recorder rec;
        model_setup setup(d);
        const bool complete = readBytes(text.left(cut).toUtf8(), setup.model);
        // The last cut lies directly behind 999. It is complete even without a line end, while the
        // cuts before it leave the end token out.
        const bool expected = cut >= lastValueEnd;
        QVERIFY2(complete == expected, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        if (expected) {
            QCOMPARE(rec.count(), 0);
        } else {
            QCOMPARE(rec.count(), 1);
            QCOMPARE(rec.messages().at(0).title, QStringLiteral("Input File unexpected EOF"));
        }
        rec.clear();
        // Writing the half-filled model must still work. The reader could have stored its
        // end-of-file text as if it were a value, so the output is searched for EOF as a separate
        // word, bounded by white space or the ends of the text.
        const QByteArray written = write(setup.model);
        QVERIFY(!written.isEmpty());
        QVERIFY2(!QString::fromUtf8(written).contains(QRegularExpression(QStringLiteral("(^|\\s)EOF(\\s|$)"))),
                 qPrintable(QStringLiteral("cut at %1").arg(cut)));
    }
}

void TestControlStructure::hostileCounts_data()
{
    // A row names a count line of a fixture and the text that replaces it, comment included. The
    // name column is the part of the message that follows the word "The", with the number as it
    // must be quoted.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("name");

    const QString one = QStringLiteral("one_pattern.ctl");
    const QString two = QStringLiteral("two_patterns.ctl");
    const QString gp = QStringLiteral("1 #_N_Growth_Patterns");
    QTest::newRow("growth patterns 0") << one << gp << QStringLiteral("0") << QStringLiteral("number of growth patterns 0");
    QTest::newRow("growth patterns -1") << one << gp << QStringLiteral("-1") << QStringLiteral("number of growth patterns -1");
    // A count has to be written as an integer: 1.0 is refused although its value would be allowed,
    // and the message quotes it with its decimal.
    QTest::newRow("growth patterns 1.0") << one << gp << QStringLiteral("1.0") << QStringLiteral("number of growth patterns 1.0");
    QTest::newRow("growth patterns 101") << one << gp << QStringLiteral("101") << QStringLiteral("number of growth patterns 101");
    QTest::newRow("growth patterns int max") << one << gp << QStringLiteral("2147483647")
                                             << QStringLiteral("number of growth patterns 2147483647");
    // The number does not fit into an int. The message must show its digits as they stand in the
    // file, which would fail if it were wrapped or clipped before the range check.
    QTest::newRow("growth patterns beyond int") << one << gp << QStringLiteral("99999999999")
                                                << QStringLiteral("number of growth patterns 99999999999");
    const QString platoons = QStringLiteral("1 #_N_platoons_Within_GrowthPattern ");
    QTest::newRow("platoons -3") << one << platoons << QStringLiteral("-3") << QStringLiteral("number of platoons -3");
    QTest::newRow("platoons 10^7") << one << platoons << QStringLiteral("10000000") << QStringLiteral("number of platoons");
    // Not finite: no count, where a word would read as 0.
    QTest::newRow("platoons nan") << one << platoons << QStringLiteral("nan") << QStringLiteral("number of platoons nan");
    // Not a count but an ordinary real value. Infinity is refused there as well, and the message
    // calls it just a value.
    QTest::newRow("real not finite") << one << QStringLiteral("0 #_Growth_Age_for_L1") << QStringLiteral("-inf")
                                     << QStringLiteral("value -inf");
    const QString assignments = QStringLiteral("1 # number of recruitment settlement assignments ");
    QTest::newRow("assignments -1") << one << assignments << QStringLiteral("-1")
                                    << QStringLiteral("number of recruitment settlement assignments -1");
    QTest::newRow("assignments 10^7") << one << assignments << QStringLiteral("10000000")
                                      << QStringLiteral("number of recruitment settlement assignments 10000000");
    const QString moves = QStringLiteral("2 #_N_movement_definitions");
    QTest::newRow("movement -2") << two << moves << QStringLiteral("-2") << QStringLiteral("number of movement definitions -2");
    QTest::newRow("movement int min") << two << moves << QStringLiteral("-2147483648")
                                      << QStringLiteral("number of movement definitions -2147483648");
    const QString patterns = QStringLiteral("2 #_N_block_Patterns");
    QTest::newRow("block patterns -1") << two << patterns << QStringLiteral("-1") << QStringLiteral("number of block patterns -1");
    QTest::newRow("block patterns 10^7") << two << patterns << QStringLiteral("10000000")
                                         << QStringLiteral("number of block patterns 10000000");
    // Both counts stand on one line, and messages number the patterns from 1. So "2 -1" is
    // reported for pattern 2, and "10000000 1" for pattern 1.
    const QString blocks = QStringLiteral("2 1 #_N_blocks_per_pattern ");
    QTest::newRow("blocks -1") << two << blocks << QStringLiteral("2 -1")
                               << QStringLiteral("number of blocks of block pattern 2 -1");
    QTest::newRow("blocks 10^7") << two << blocks << QStringLiteral("10000000 1")
                                 << QStringLiteral("number of blocks of block pattern 1 10000000");
    const QString breakpoints = QStringLiteral("2 #_N_breakpoints");
    QTest::newRow("breakpoints -1") << two << breakpoints << QStringLiteral("-1")
                                    << QStringLiteral("number of natural-mortality breakpoints -1");
    QTest::newRow("breakpoints 10^7") << two << breakpoints << QStringLiteral("10000000")
                                      << QStringLiteral("number of natural-mortality breakpoints 10000000");
}

void TestControlStructure::hostileCounts()
{
    QFETCH(QString, fixture);
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(QString, name);
    message_recorder rec;
    model_setup setup(dimensionsOf(fixture));
    // The refused count has to end the read with one message. More than one would mean that
    // reading went on with the values behind it.
    QVERIFY(!readBytes(fixtureWith(fixture, line, replacement), setup.model));
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.messages().at(0).title, QStringLiteral("Error"));
    QVERIFY2(rec.texts().at(0).contains(QStringLiteral("The ") + name), qPrintable(rec.texts().at(0)));
    QVERIFY(rec.texts().at(0).contains(QStringLiteral("is outside the range")));
    // Other code asks for growth pattern 0 without looking at the count first, so a refused count
    // such as 0 or -1 must not reach the model.
    QVERIFY(setup.model->getPopulation()->Grow()->getNumGrowthPatterns() >= 1);
}

// ---- structure sections ------------------------------------------------------

void TestControlStructure::platoons_data()
{
    // The text holds the number of platoons, then the ratio, then the shares. The stored, ratio
    // and distribution columns are what the model must hold afterwards.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QStringList>("distribution");

    const QStringList one = {QStringLiteral("1")};
    const QStringList three = {QStringLiteral("0.15"), QStringLiteral("0.7"), QStringLiteral("0.15")};
    const QStringList five = {QStringLiteral("0.031"), QStringLiteral("0.237"), QStringLiteral("0.464"),
                              QStringLiteral("0.237"), QStringLiteral("0.031")};
    // With one platoon neither ratio nor shares are in the file, so the reader sets the ratio to 1
    // and the distribution to a single 1.
    QTest::newRow("1: nothing more read") << QStringLiteral("1 END") << 1 << 1.0f << one;
    // A first share of -1 ends the list, so the two others are not read and the built-in shares
    // for three platoons stay.
    QTest::newRow("-1 as first share keeps the default") << QStringLiteral("3 0.5 -1 END") << 3 << 0.5f << three;
    QTest::newRow("-1.5 is cut to -1") << QStringLiteral("5 0.7 -1.5 END") << 5 << 0.7f << five;
    // The shares 1, 1 and 2 sum to 4 and are divided by it, which gives 0.25, 0.25 and 0.5.
    QTest::newRow("scaled to sum 1") << QStringLiteral("3 0.5 1 1 2 END") << 3 << 0.5f
                                     << QStringList({QStringLiteral("0.25"), QStringLiteral("0.25"), QStringLiteral("0.5")});
    // These shares sum to exactly 1 even in binary arithmetic, so they must come back digit for
    // digit.
    QTest::newRow("summing to 1 stays") << QStringLiteral("5 1 0.125 0.25 0.25 0.25 0.125 END") << 5 << 1.0f
                                        << QStringList({QStringLiteral("0.125"), QStringLiteral("0.25"), QStringLiteral("0.25"),
                                                        QStringLiteral("0.25"), QStringLiteral("0.125")});
}

void TestControlStructure::platoons()
{
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(float, ratio);
    QFETCH(QStringList, distribution);
    message_recorder rec;
    model_setup setup;
    qv_growth *growth = setup.model->getPopulation()->Grow();
    // A value that no row expects. It shows that a single platoon resets the ratio to 1 and does
    // not just leave the old one.
    growth->setMorphStdevRatio(3.0f);
    const section_run run = runSection(setup.model, text, read_platoons);
    QVERIFY(run.complete);
    QCOMPARE(run.next, QStringLiteral("END"));
    QCOMPARE(growth->getNumMorphs(), stored);
    QCOMPARE(growth->getMorphStdevRatio(), ratio);
    QCOMPARE(growth->getMorphDistRow(), distribution);
    QCOMPARE(rec.count(), 0);
}

void TestControlStructure::platoonCountsTheModelCannotHold_data()
{
    // There are two kinds of refusal: 0 and 6 lie outside 1 to 5, while 2 and 4 lie inside the
    // range but are not sizes the model has. The two messages differ accordingly.
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("The number of platoons 0 is outside the range 1 to 5.");
    QTest::newRow("2") << QStringLiteral("2")
                       << QStringLiteral("The number of platoons is 2; a growth pattern has 1, 3 or 5 platoons.");
    QTest::newRow("4") << QStringLiteral("4")
                       << QStringLiteral("The number of platoons is 4; a growth pattern has 1, 3 or 5 platoons.");
    QTest::newRow("6") << QStringLiteral("6") << QStringLiteral("The number of platoons 6 is outside the range 1 to 5.");
}

// The model holds 1, 3 or 5 platoons; a file asking for another number
// would be read on with a distribution of another length, out of step.
void TestControlStructure::platoonCountsTheModelCannotHold()
{
    QFETCH(QString, count);
    QFETCH(QString, message);
    const QString fixture = QStringLiteral("one_pattern.ctl");
    message_recorder rec;
    model_setup setup(dimensionsOf(fixture));
    QVERIFY(!readBytes(fixtureWith(fixture, QStringLiteral("1 #_N_platoons_Within_GrowthPattern "), count),
                       setup.model));
    QCOMPARE(rec.count(), 1);
    QVERIFY2(rec.texts().at(0).startsWith(message), qPrintable(rec.texts().at(0)));
}

void TestControlStructure::platoonsSummingToZeroKeepDefault()
{
    message_recorder rec;
    model_setup setup;
    // Three platoons, ratio 1 and three shares of 0. Shares that sum to 0 cannot be scaled to 1,
    // so the default is kept and one message says so. The shares are still taken from the file,
    // which is why END comes next.
    const section_run run = runSection(setup.model, QStringLiteral("3 1 0 0 0 END"), read_platoons);
    QVERIFY(run.complete);
    QCOMPARE(run.next, QStringLiteral("END"));
    QCOMPARE(setup.model->getPopulation()->Grow()->getMorphDistRow(),
             QStringList({QStringLiteral("0.15"), QStringLiteral("0.7"), QStringLiteral("0.15")}));
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().at(0).contains(QStringLiteral("sums to 0")));
}

void TestControlStructure::growthPlaceholder_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // Both spellings of zero pass in silence, so the placeholder is compared as a number. The word
    // none further down is not taken for 0, although words read as 0 elsewhere.
    QTest::newRow("0") << "0" << QString();
    QTest::newRow("0.0") << "0.0" << QString();
    QTest::newRow("a value") << "0.5"
                             << "The placeholder for a future growth feature is 0.5; the model holds "
                                "no value there and writes 0.";
    QTest::newRow("a word") << "none"
                            << "The placeholder for a future growth feature is none; the model holds "
                               "no value there and writes 0.";
}

// The model holds no value in the place reserved for a future growth
// feature: one other than 0 is named, and the read goes on.
void TestControlStructure::growthPlaceholder()
{
    QFETCH(QString, value);
    QFETCH(QString, message);
    message_recorder rec;
    model_setup setup;
    // The text is growth model 1, the ages 0 and 25, 0.2, the placeholder, 0.1 and 0. The check on
    // 0.1 below shows that the placeholder took one token, whatever it held, and that the value
    // behind it landed in its own place.
    const section_run run =
        runSection(setup.model, QStringLiteral("1 0 25 0.2 %1 0.1 0 END").arg(value), read_growth);
    QVERIFY(run.complete);
    QCOMPARE(run.next, QStringLiteral("END"));
    QCOMPARE(setup.model->getPopulation()->Grow()->getSDadd(), 0.1f);
    if (message.isEmpty()) {
        QCOMPARE(rec.texts(), QStringList());
        return;
    }
    QCOMPARE(rec.count(), 1);
    QVERIFY2(rec.texts().first().startsWith(message), qPrintable(rec.texts().first()));
}

namespace {
using section_reader = void (*)(control_reader &);
}
// Makes the function pointer type usable as a column of test data. The macro specialises a
// template of Qt's global namespace, so it has to stand outside the unnamed namespace that holds
// the alias.
Q_DECLARE_METATYPE(section_reader)

// How many values a structure section takes, by the options it meets.
void TestControlStructure::structureReading_data()
{
    // The readers are cast to this type in each row, because Qt Test requires the type of a cell
    // to match the type of its column exactly.
    QTest::addColumn<section_reader>("reader");
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("genders");
    QTest::addColumn<QString>("text");

    QTest::newRow("wt-at-age") << section_reader(read_weight_at_age) << 1 << 1 << QStringLiteral("2 END");
    // Method 2 takes seven values and method 1 eight, the extra one being the interaction flag.
    // The four values of the single assignment, 1 2 3 4, come last in both.
    QTest::newRow("method 2: no interaction flag")
        << section_reader(read_recruitment_distribution) << 1 << 1 << QStringLiteral("2 1 1 1 2 3 4 END");
    QTest::newRow("method 1: interaction flag")
        << section_reader(read_recruitment_distribution) << 1 << 1 << QStringLiteral("1 1 1 1 1 2 3 4 END");
    QTest::newRow("one area: no movement value") << section_reader(read_movement) << 1 << 1 << QStringLiteral("END");
    QTest::newRow("two areas, no definition") << section_reader(read_movement) << 2 << 1 << QStringLiteral("0 END");
    // One definition, then the first age that moves, 1.5, then the six values of the definition.
    // With a count of 0 the first age is not in the file either, as the row above shows.
    QTest::newRow("two areas, one definition")
        << section_reader(read_movement) << 2 << 1 << QStringLiteral("1 1.5 1 1 1 2 4 10 END");
    QTest::newRow("natM 0") << section_reader(read_natural_mortality) << 1 << 1 << QStringLiteral("0 END");
    // Option 1 reads a count and then that many ages, here 3 and then 4, 8 and 12. Option 2 reads
    // a single age, and options 0, 5 and -1 read nothing more.
    QTest::newRow("natM 1, 3 breakpoints") << section_reader(read_natural_mortality) << 1 << 1 << QStringLiteral("1 3 4 8 12 END");
    QTest::newRow("natM 1, no breakpoint") << section_reader(read_natural_mortality) << 1 << 1 << QStringLiteral("1 0 END");
    QTest::newRow("natM 2") << section_reader(read_natural_mortality) << 1 << 1 << QStringLiteral("2 5 END");
    QTest::newRow("natM 3, one gender: 20 ages")
        << section_reader(read_natural_mortality) << 1 << 1 << QStringLiteral("3") + QStringLiteral(" 0.2").repeated(20) + QStringLiteral(" END");
    QTest::newRow("natM 4, two genders")
        << section_reader(read_natural_mortality) << 1 << 2 << QStringLiteral("4") + QStringLiteral(" 0.2").repeated(40) + QStringLiteral(" END");
    QTest::newRow("natM 5") << section_reader(read_natural_mortality) << 1 << 1 << QStringLiteral("5 END");
    QTest::newRow("natM -1") << section_reader(read_natural_mortality) << 1 << 1 << QStringLiteral("-1 END");
    QTest::newRow("growth model 1") << section_reader(read_growth) << 1 << 1 << QStringLiteral("1 0 25 0.2 0 0 0 END");
    // Growth model 3 takes two values more than model 1: the ages 2 and 4, which stand between the
    // growth ages and 0.2.
    QTest::newRow("growth model 3: K ages") << section_reader(read_growth) << 1 << 1 << QStringLiteral("3 0 25 2 4 0.2 0 0 0 END");
    QTest::newRow("maturity 1") << section_reader(read_maturity) << 1 << 1 << QStringLiteral("1 1 1 0 1 END");
    // The vector comes directly after the option and before the first mature age. It has 20 values
    // here, one per age, and 30 for option 6, one per length bin.
    QTest::newRow("maturity 3: a value per age")
        << section_reader(read_maturity) << 1 << 1 << QStringLiteral("3") + QStringLiteral(" 1").repeated(20) + QStringLiteral(" 1 1 0 1 END");
    QTest::newRow("maturity 6: a value per length bin")
        << section_reader(read_maturity) << 1 << 1 << QStringLiteral("6") + QStringLiteral(" 1").repeated(30) + QStringLiteral(" 1 1 0 1 END");
    // An option other than 0 brings two more values, the season and the treatment of males. The
    // season -1.7 is cut to -1, as the check in structureReading shows.
    QTest::newRow("hermaphroditism -1") << section_reader(read_maturity) << 1 << 1 << QStringLiteral("1 1 1 -1 -1.7 1 1 END");
}

void TestControlStructure::structureReading()
{
    QFETCH(section_reader, reader);
    QFETCH(int, areas);
    QFETCH(int, genders);
    QFETCH(QString, text);
    dimensions d;
    d.areas = areas;
    d.genders = genders;
    message_recorder rec;
    model_setup setup(d);
    qv_movement *move = setup.model->getPopulation()->Move();
    // Leftovers from an earlier file: a first age of 7 and three definitions. The movement rows
    // without a definition must clear both, even with one area, where nothing is read from the
    // file.
    move->setFirstAge(7.0f);
    move->move_defs->setRowCount(3);
    const section_run run = runSection(setup.model, text, reader);
    QVERIFY(run.complete);
    QCOMPARE(run.next, QStringLiteral("END"));
    QCOMPARE(rec.count(), 0);

    // What was read went where it belongs.
    const qv_growth *growth = setup.model->getPopulation()->Grow();
    // The rows are recognised by their names, so a row renamed in structureReading_data needs the
    // same change here, or its extra check is silently skipped.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag == QLatin1String("wt-at-age"))
        QVERIFY(setup.model->getReadWtAtAge());
    // The flag must be set by method 1 and cleared by method 2, which has no such value in the
    // file.
    if (tag.startsWith(QLatin1String("method")))
        QCOMPARE(setup.model->getPopulation()->SR()->getDoInteraction(), tag.startsWith(QLatin1String("method 1")));
    if (tag == QLatin1String("one area: no movement value") || tag == QLatin1String("two areas, no definition")) {
        QCOMPARE(move->getFirstAge(), 0.0f);
        QCOMPARE(move->move_defs->rowCount(), 0);
    }
    if (tag == QLatin1String("two areas, one definition"))
        QCOMPARE(move->getMoveDef(0).join(QLatin1Char(' ')), QStringLiteral("1 1 1 2 4 10"));
    if (tag == QLatin1String("natM 1, 3 breakpoints"))
        QCOMPARE(growth->getNatMortBreakpoints().join(QLatin1Char(' ')), QStringLiteral("4 8 12"));
    // Row 1 holds the second gender. Its 20 values show that the 40 numbers were split between the
    // genders and not put into one row.
    if (tag == QLatin1String("natM 4, two genders"))
        QCOMPARE(growth->getPattern(0)->age_natmort->getRowData(1).size(), 20);
    if (tag == QLatin1String("maturity 6: a value per length bin"))
        QCOMPARE(growth->maturity_vector->columnCount(), 30);
    if (tag == QLatin1String("hermaphroditism -1")) {
        QCOMPARE(setup.model->getPopulation()->Fec()->getHermaphOption(), -1);
        QCOMPARE(setup.model->getPopulation()->Fec()->getHermaphSeason(), -1);
    }
}

// The written forms of the sections whose lines depend on options.
void TestControlStructure::structureWriting()
{
    // One model is changed step by step, and the section in question is written after each step.
    // The checks therefore depend on the settings made above them, and their order should be kept.
    model_setup setup;
    qv_model *model = setup.model;
    population *pop = model->getPopulation();

    QCOMPARE(writeSection(model, write_weight_at_age).at(0),
             QStringLiteral("0 #  0 means do not read wtatage.qv; 1 means read and use wtatage.qv and also read and use growth parameters"));
    // With a single platoon the ratio and the shares are not read, so they are written as comments
    // that show the form of the lines. The count line at index 0 is skipped here.
    QCOMPARE(writeSection(model, write_platoons).mid(1, 2),
             QStringList({QStringLiteral("#_Cond 1 #_Morph_between/within_stdev_ratio (no read if N_morphs=1)"),
                          QStringLiteral("#_Cond 1 # vector_Morphdist_(-1_in_first_val_gives_normal_approx)")}));

    // An interaction flag set for a method other than 1 is not written.
    pop->SR()->rec_dist_method = 2;
    pop->SR()->setDoInteraction(true);
    QVERIFY(writeSection(model, write_recruitment_distribution)
                .contains(QStringLiteral("#_COND 1 # year_x_area_x_settlement_event interaction requested (only for recr_dist_method=1)")));

    // A second area is needed before the count of definitions is written as a value; with one area
    // the section consists of comments.
    model->set_num_areas(2);
    QCOMPARE(writeSection(model, write_movement).mid(0, 2),
             QStringList({QStringLiteral("0 #_N_movement_definitions"),
                          QStringLiteral("#_Cond 1.0 # first age that moves (real age at begin of season, not integer) also cond on do_migration>0")}));

    QCOMPARE(writeSection(model, write_block_patterns),
             QStringList({QStringLiteral("0 #_N_block_Patterns"), QStringLiteral("#_Cond 0 #_N_blocks_per_pattern "),
                          QStringLiteral("# begin and end years of blocks"), QStringLiteral("#")}));
    model->setNumBlockPatterns(2);
    model->getBlockPattern(0)->setNumBlocks(2);
    model->getBlockPattern(0)->setBlock(0, {QStringLiteral("1990"), QStringLiteral("1999")});
    // Only the begin year is given, so the missing end year is written as 0. Pattern 2 keeps no
    // blocks, yet it still gets a line with its number, holding no values.
    model->getBlockPattern(0)->setBlock(1, {QStringLiteral("2000")});
    QCOMPARE(writeSection(model, write_block_patterns).mid(1, 4),
             QStringList({QStringLiteral("2 0 #_N_blocks_per_pattern "), QStringLiteral("# begin and end years of blocks"),
                          QStringLiteral(" 1990 1999 2000 0 # pattern 1"), QStringLiteral(" # pattern 2")}));

    qv_growth *growth = pop->Grow();
    growth->setNumNatMortBreakpoints(3);
    growth->setNatMortType(1);
    // Three breakpoints are announced but two ages are stored. The writer fills up with 0 to " 4 8
    // 0", because the reader will take as many values as the count says.
    growth->setNatMortBreakpoints({QStringLiteral("4"), QStringLiteral("8")});
    QCOMPARE(writeSection(model, write_natural_mortality).mid(1),
             QStringList({QStringLiteral("3 #_N_breakpoints"), QStringLiteral(" 4 8 0 # age(real) at M breakpoints")}));
    // With no breakpoints the line of ages is still written, empty except for its comment.
    growth->setNumNatMortBreakpoints(0);
    QCOMPARE(writeSection(model, write_natural_mortality).mid(2),
             QStringList({QStringLiteral(" # age(real) at M breakpoints")}));

    pop->Fec()->setHermaphroditism(-1);
    pop->Fec()->setHermaphSeason(2);
    const QStringList maturity = writeSection(model, write_maturity);
    QVERIFY(maturity.contains(QStringLiteral("-1 #_hermaphroditism option:  0=none; 1=female-to-male age-specific fxn; -1=male-to-female age-specific fxn")));
    QVERIFY(maturity.contains(QStringLiteral("2 #_hermaphroditism Season:  -1 trans at end of each seas; or specific seas")));

    growth->setGrowthModel(2);
    QVERIFY(writeSection(model, write_growth).contains(QStringLiteral("0 #_placeholder for future growth feature")));
    QCOMPARE(writeSection(model, write_growth).size(), 7);
    growth->setGrowthModel(3);
    // Two lines more than for growth model 2, for the two K ages that model 3 reads.
    QCOMPARE(writeSection(model, write_growth).size(), 9);
}

// ---- time-varying short lines ------------------------------------------------

void TestControlStructure::timevaryNames_data()
{
    // The env, dev and block columns replace single cells of a parameter line, and names lists the
    // short lines that follow from them, in file order. The missing column holds the number of a
    // block pattern that the model lacks, or 0.
    QTest::addColumn<QString>("env");
    QTest::addColumn<QString>("dev");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("missing");

    const QString b = QStringLiteral("L_at_Amin_Fem_GP_1");
    QTest::newRow("none") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringList() << 0;
    // A positive block value gives one line per block of that pattern, named after its begin year.
    QTest::newRow("pattern 2 of three blocks") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("2")
        << QStringList({b + "_BLK2add_1990", b + "_BLK2add_2000", b + "_BLK2add_2010"}) << 0;
    // A negative block value asks for a trend, which has three lines, and a deviation adds two
    // more behind them. The environment line, where there is one, comes before both.
    QTest::newRow("trend and dev") << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("-1")
        << QStringList({b + "_TrendFinal_frac_", b + "_TrendInfl_frac_", b + "_TreandWidth_yr_", b + "_dev_se", b + "_dev_autocorr"}) << 0;
    QTest::newRow("trend -2") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("-2")
        << QStringList({b + "_TrendFinal_frac_", b + "_TrendInfl_frac_", b + "_TreandWidth_yr_"}) << 0;
    QTest::newRow("negative env") << QStringLiteral("-1") << QStringLiteral("0") << QStringLiteral("0") << QStringList({b + "_ENV_add"}) << 0;
    QTest::newRow("pattern without blocks, env and dev") << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("1")
        << QStringList({b + "_ENV_add", b + "_dev_se", b + "_dev_autocorr"}) << 0;
    // A value that is not written as an integer counts as no block at all.
    QTest::newRow("block 1.0 is no integer") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("1.0") << QStringList() << 0;
    // The begin year of pattern 3 is the text abc, which becomes 0 in the name.
    QTest::newRow("begin year not a number") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("3") << QStringList({b + "_BLK3add_0"}) << 0;
    // The model has three patterns, so 4 is reported as missing and gives no block lines. The
    // environment line is still named.
    QTest::newRow("missing pattern") << QStringLiteral("1") << QStringLiteral("0") << QStringLiteral("4") << QStringList({b + "_ENV_add"}) << 4;
}

void TestControlStructure::timevaryNames()
{
    QFETCH(QString, env);
    QFETCH(QString, dev);
    QFETCH(QString, block);
    QFETCH(QStringList, names);
    QFETCH(int, missing);
    model_setup setup;
    qv_model *model = setup.model;
    // Pattern numbers in the rows count from 1 and the model counts from 0, so the value 2 means
    // the pattern with three blocks. Pattern 1 is left without blocks to show that this is not the
    // same as a missing pattern.
    model->setNumBlockPatterns(3);
    model->getBlockPattern(0)->setNumBlocks(0);
    BlockPattern *second = model->getBlockPattern(1);
    second->setNumBlocks(3);
    second->setBlock(0, {QStringLiteral("1990"), QStringLiteral("1999")});
    second->setBlock(1, {QStringLiteral("2000"), QStringLiteral("2009")});
    second->setBlock(2, {QStringLiteral("2010"), QStringLiteral("2015")});
    model->getBlockPattern(2)->setNumBlocks(1);
    model->getBlockPattern(2)->setBlock(0, {QStringLiteral("abc"), QStringLiteral("2015")});

    // A full parameter line has 14 values. Counted from 0, cell 7 is the environment link, cell 8
    // the deviation and cell 12 the block.
    QStringList base = QStringLiteral("10 45 21 36 10 0 2 0 0 0 0 0 0 0").split(QLatin1Char(' '));
    base[7] = env;
    base[8] = dev;
    base[12] = block;
    // Starts with a value that no row expects, so the function has to write 0 itself when no
    // pattern is missing.
    int found = -1;
    QCOMPARE(timevary_lines::names(model, base, QStringLiteral("L_at_Amin_Fem_GP_1"), &found), names);
    QCOMPARE(found, missing);
}

void TestControlStructure::timevaryLineForm()
{
    model_setup setup;
    parametermodel table;
    table.setColumnCount(7);
    store_row(&table, 0, QStringLiteral("1 2 0 0 -1 99 -2").split(QLatin1Char(' ')),
              QStringLiteral("NatM_p_1_Fem_GP_1_ENV_add"));
    // Cell 7 is 1 and the other switches are 0, so exactly one short line is due. Its name matches
    // the row stored above, and so the stored values are written and not the defaults.
    const QStringList base = QStringLiteral("0.05 0.15 0.1 0.1 0.8 0 -3 1 0 0 0 0 0 0").split(QLatin1Char(' '));
    const QString name = path(QStringLiteral("tv.ctl"));
    {
        qv_file file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        control_writer out(&file, setup.model);
        timevary_lines lines(out, &table, 2);
        QCOMPARE(lines.write(base, QStringLiteral("NatM_p_1_Fem_GP_1")), 1);
        QCOMPARE(lines.written(), 1);
        file.close();
    }
    // Short values are padded on the left to two characters and separated by one blank, so 1 comes
    // out as " 1" and -1 and 99 stay as they are.
    QCOMPARE(qvtest::readAll(name), QByteArray(" 1  2  0  0 -1 99 -2 # NatM_p_1_Fem_GP_1_ENV_add\r\n"));
}

// A Block value naming no pattern: one message naming the parameter, no
// block lines, and the rest stays in step, in both directions.
void TestControlStructure::missingBlockPattern()
{
    const QString fixture = QStringLiteral("two_patterns.ctl");
    // The block cell changes from 1 to 3, a pattern that the model lacks. The two block lines are
    // removed from the text as well, because the reader will not expect lines for a pattern it
    // cannot look up.
    const QByteArray text = fixtureWith(fixture, QStringLiteral(" 10 45 21.6 36 10 0 2 0 0 0 0 0 1 2 # L_at_Amin_Fem_GP_1"),
                                        QStringLiteral(" 10 45 21.6 36 10 0 2 0 0 0 0 0 3 2 # L_at_Amin_Fem_GP_1"))
                                .replace("-2  2  0  0 -1 99 -2 # L_at_Amin_Fem_GP_1_BLK1add_1990\r\n", "")
                                .replace("-2  2 0.1  0 -1 99 -2 # L_at_Amin_Fem_GP_1_BLK1add_2000\r\n", "");
    message_recorder rec;
    model_setup setup(dimensionsOf(fixture));
    qv_file file(QString(), nullptr);
    QVERIFY(readBytes(text, setup.model, &file));
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().at(0).startsWith(QStringLiteral(
        "The parameter L_at_Amin_Fem_GP_1 names block pattern 3, but the model has 2 block patterns")));
    const growth_pattern *gp1 = setup.model->getPopulation()->Grow()->getPattern(0);
    QCOMPARE(gp1->growth_timevary->rowCount(), 0);
    // The seasonal effects stand behind the short lines in the file. Finding the right four
    // parameters there shows that the read stayed in step.
    QCOMPARE(setup.model->getPopulation()->getNumSeasParams(), 4);

    rec.clear();
    const QByteArray written = write(setup.model, &file);
    QCOMPARE(rec.count(), 1);
    QCOMPARE(rec.messages().at(0).title, QStringLiteral("Writing file"));
    QVERIFY(rec.texts().at(0).contains(QStringLiteral("L_at_Amin_Fem_GP_1 names block pattern 3")));
    // The writer repeats the message but leaves the value 3 in place, so the text survives
    // unchanged.
    QCOMPARE(written, text);
}

// Block switched off and on, env switched on, dev switched off: the
// written short lines follow the base lines, and the file reads back the
// same model.
void TestControlStructure::shortLinesFollowEditedBaseLines()
{
    const QString fixture = QStringLiteral("two_patterns.ctl");
    message_recorder rec;
    model_setup setup(dimensionsOf(fixture));
    QVERIFY(readBytes(fixtureBytes(fixture), setup.model));
    qv_growth *growth = setup.model->getPopulation()->Grow();
    parametermodel *growth1 = growth->getPattern(0)->growth_params;
    // Changes one cell the way an edited table would: the other cells and the row name are read
    // first and stored again, since the name is what ties short lines to their base line.
    auto setCell = [](tablemodel *table, int row, int column, const QString &value) {
        QStringList cells = table->getRowData(row);
        const QString name = table->getRowHeader(row);
        cells[column] = value;
        store_row(table, row, cells, name);
    };
    setCell(growth1, 0, 12, QStringLiteral("0"));         // L_at_Amin_Fem_GP_1 block off
    setCell(growth1, 2, 12, QStringLiteral("2"));         // VonBert_K_Fem_GP_1 on pattern 2
    setCell(growth->getPattern(0)->cv_params, 0, 7, QStringLiteral("1"));    // CV_young_Fem_GP_1 env
    setCell(growth->getPattern(1)->cv_params, 3, 8, QStringLiteral("0"));    // CV_old_Mal_GP_2 dev off

    const QByteArray written = write(setup.model);
    QCOMPARE(rec.count(), 0);
    const QStringList lines = qvtest::linesOf(written);
    // The two skipped lines are the title of the section and the heading of its columns.
    const int start = lines.indexOf(QStringLiteral("# timevary MG parameters ")) + 2;
    const int end = lines.indexOf(QStringLiteral("# info on dev vectors created for MGparms are reported with other devs after tag parameter section "));
    // A line that existed before keeps its stored values, as NatM_p_1_Fem_GP_1_ENV_add does, and a
    // newly announced one gets the defaults -2 2 0 0 -1 99 -2. The weight-length line appears
    // twice, once behind the lines of each growth pattern.
    QCOMPARE(lines.mid(start, end - start),
             QStringList({QStringLiteral("-1  1  0  0 0.5  6  4 # NatM_p_1_Fem_GP_1_ENV_add"),
                          QStringLiteral("-2  2  0  0 -1 99 -2 # VonBert_K_Fem_GP_1_BLK2add_2005"),
                          QStringLiteral("-2  2  0  0 -1 99 -2 # CV_young_Fem_GP_1_ENV_add"),
                          QStringLiteral("-1  1 0.2  0 0.5  6  5 # Wtlen_1_Fem_ENV_add"),
                          QStringLiteral(" 0  1 0.5 0.5 0.5  0 -4 # VonBert_K_Fem_GP_2_TrendFinal_frac_"),
                          QStringLiteral("1980 2010 1995 1995  5  0 -4 # VonBert_K_Fem_GP_2_TrendInfl_frac_"),
                          QStringLiteral(" 1 20  3  3  3  0 -4 # VonBert_K_Fem_GP_2_TreandWidth_yr_"),
                          QStringLiteral("-1  1 0.2  0 0.5  6  5 # Wtlen_1_Fem_ENV_add")}));

    model_setup second(dimensionsOf(fixture));
    QVERIFY(readBytes(written, second.model));
    QCOMPARE(rec.count(), 0);
    const growth_pattern *read1 = second.model->getPopulation()->Grow()->getPattern(0);
    QCOMPARE(read1->growth_timevary->rowCount(), 1);
    QCOMPARE(read1->growth_timevary->getRowHeader(0), QStringLiteral("VonBert_K_Fem_GP_1_BLK2add_2005"));
    QCOMPARE(read1->cv_timevary->getRowData(0), timevary_lines::default_values());
    QCOMPARE(second.model->getPopulation()->Grow()->getPattern(1)->cv_timevary->rowCount(), 0);
    QCOMPARE(write(second.model), written);

    // Switched back on: the block lines come back with default values.
    setCell(second.model->getPopulation()->Grow()->getPattern(0)->growth_params, 0, 12, QStringLiteral("1"));
    const QStringList again = qvtest::linesOf(write(second.model));
    QVERIFY(again.contains(QStringLiteral("-2  2  0  0 -1 99 -2 # L_at_Amin_Fem_GP_1_BLK1add_1990")));
    QVERIFY(again.contains(QStringLiteral("-2  2  0  0 -1 99 -2 # L_at_Amin_Fem_GP_1_BLK1add_2000")));
}

void TestControlStructure::weightLengthCopies_data()
{
    // The changed column lists which copies of the line get another value, counted from 1 in the
    // order of the growth patterns.
    QTest::addColumn<int>("patterns");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QString>("message");
    QTest::newRow("equal copies") << 2 << QList<int>() << QString();
    QTest::newRow("the first of two differs") << 2 << QList<int>({1})
        << QStringLiteral("the values of growth pattern 1 differ from those of growth pattern 2. The model holds "
                          "the line once and keeps the values of growth pattern 2.");
    QTest::newRow("the last of two differs") << 2 << QList<int>({2})
        << QStringLiteral("the values of growth pattern 1 differ from those of growth pattern 2.");
    QTest::newRow("two of three differ") << 3 << QList<int>({1, 2})
        << QStringLiteral("the values of growth patterns 1 and 2 differ from those of growth pattern 3.");
}

// The file holds the weight-length short lines once per growth pattern,
// the model once: equal copies read and write back byte for byte, and
// copies that differ are named, the last one kept.
void TestControlStructure::weightLengthCopies()
{
    QFETCH(int, patterns);
    QFETCH(QList<int>, changed);
    QFETCH(QString, message);
    const QString fixture = QStringLiteral("two_patterns.ctl");
    const QString line = QStringLiteral("-1  1 0.2  0 0.5  6  5 # Wtlen_1_Fem_ENV_add\r\n");
    const QString other = QStringLiteral("-1  1 0.3  0 0.5  6  5 # Wtlen_1_Fem_ENV_add\r\n");
    message_recorder rec;
    model_setup setup(dimensionsOf(fixture));
    QVERIFY(readBytes(fixtureBytes(fixture), setup.model));
    // The fixture has two growth patterns. Setting the number before writing gives a text with as
    // many copies as the row needs, also for the case of three.
    setup.model->getPopulation()->Grow()->setNumGrowthPatterns(patterns);
    QString text = QString::fromUtf8(write(setup.model));
    QCOMPARE(text.count(line), patterns);
    // The copies named, counted from 1, get other values.
    int from = 0;
    // Walks from copy to copy. The position moves past each copy whether it was changed or not,
    // and this works out because both versions of the line have the same length.
    for (int copy = 1; copy <= patterns; ++copy) {
        from = text.indexOf(line, from);
        if (changed.contains(copy))
            text.replace(from, line.size(), other);
        from += line.size();
    }
    QCOMPARE(rec.count(), 0);

    model_setup second(dimensionsOf(fixture));
    QVERIFY(readBytes(text.toUtf8(), second.model));
    const QStringList kept = second.model->getPopulation()->Grow()->wtlen_timevary->getRowData(0);
    // The last copy decides. With copies 1 and 2 of three changed, the model keeps 0.2 from the
    // third; with the last of two changed it keeps 0.3.
    QCOMPARE(kept.at(2), changed.contains(patterns) ? QStringLiteral("0.3") : QStringLiteral("0.2"));
    const QByteArray written = write(second.model);
    if (message.isEmpty()) {
        QCOMPARE(rec.texts(), QStringList());
        QVERIFY2(written == text.toUtf8(), qPrintable(qvtest::firstDifference(written, text.toUtf8())));
        return;
    }
    QCOMPARE(rec.count(), 1);
    QVERIFY2(rec.texts().at(0).startsWith(QStringLiteral("The time-varying line Wtlen_1_Fem_ENV_add stands once "
                                                         "for each growth pattern, and ") + message),
             qPrintable(rec.texts().at(0)));
    // The kept values go out once per growth pattern, so the copies agree again after one read and
    // write.
    QCOMPARE(QString::fromUtf8(written).count(changed.contains(patterns) ? other : line), patterns);
}

// ---- biology lines -----------------------------------------------------------

void TestControlStructure::biologyRowNames()
{
    const QString fixture = QStringLiteral("two_patterns.ctl");
    model_setup setup(dimensionsOf(fixture));
    QVERIFY(readBytes(fixtureBytes(fixture), setup.model));
    const population *pop = setup.model->getPopulation();
    const qv_growth *growth = pop->Grow();
    // Female rows first, then the male rows, in each pattern's tables.
    QCOMPARE(qvtest::rowLabels(growth->getPattern(1)->natmort_params),
             QStringList({"NatM_p_1_Fem_GP_2", "NatM_p_2_Fem_GP_2", "NatM_p_1_Mal_GP_2", "NatM_p_2_Mal_GP_2"}));
    QCOMPARE(qvtest::rowLabels(growth->getPattern(0)->growth_params),
             QStringList({"L_at_Amin_Fem_GP_1", "L_at_Amax_Fem_GP_1", "VonBert_K_Fem_GP_1", "Richards_Fem_GP_1",
                          "L_at_Amin_Mal_GP_1", "L_at_Amax_Mal_GP_1", "VonBert_K_Mal_GP_1", "Richards_Mal_GP_1"}));
    QCOMPARE(qvtest::rowLabels(growth->getPattern(1)->cv_params),
             QStringList({"CV_young_Fem_GP_2", "CV_old_Fem_GP_2", "CV_young_Mal_GP_2", "CV_old_Mal_GP_2"}));
    // The model-wide lines stand once.
    QCOMPARE(qvtest::rowLabels(growth->wtlen_params), QStringList({"Wtlen_1_Fem", "Wtlen_2_Fem", "Wtlen_1_Mal", "Wtlen_2_Mal"}));
    QCOMPARE(qvtest::rowLabels(pop->Fec()->fecund_params),
             QStringList({"Mat50%_Fem", "Mat_slope_Fem", "Eggs/kg_inter_Fem", "Eggs/kg_slope_wt_Fem"}));
    QCOMPARE(qvtest::rowLabels(pop->Fec()->hermaph_params),
             QStringList({"Hermaph_inflect_age", "Hermaph_std_dev", "Hermaph_asymp_rate"}));
    // Two growth patterns, two areas and two seasons give six rows. The interaction table repeats
    // the same names, so a row name alone does not tell which table a line belongs to.
    const QStringList dist = {"RecrDist_GP_1", "RecrDist_GP_2", "RecrDist_Area_1", "RecrDist_Area_2",
                              "RecrDist_Bseas_1", "RecrDist_Bseas_2"};
    QCOMPARE(qvtest::rowLabels(pop->SR()->dist_params), dist);
    QCOMPARE(qvtest::rowLabels(pop->SR()->dist_interact_params), dist);
    QCOMPARE(qvtest::rowLabels(pop->Move()->move_params),
             QStringList({"MoveParm_A_seas_1_GP_1from_1to_2", "MoveParm_B_seas_1_GP_1from_1to_2",
                          "MoveParm_A_seas_1_GP_2from_2to_1", "MoveParm_B_seas_1_GP_2from_2to_1"}));
    // These rows exist because model_setup added an error definition with a standard deviation of
    // -1.
    QCOMPARE(setup.model->get_age_composition()->getParamModel()->rowCount(), 7);
    QCOMPARE(qvtest::rowLabels(growth->getPattern(1)->frac_female), QStringList({"FracFemale_GP_2"}));
    // The weight-length short line is read once per growth pattern.
    QCOMPARE(qvtest::rowLabels(growth->wtlen_timevary), QStringList({"Wtlen_1_Fem_ENV_add"}));
    QCOMPARE(qvtest::rowLabels(growth->getPattern(1)->cv_timevary),
             QStringList({"CV_old_Mal_GP_2_dev_se", "CV_old_Mal_GP_2_dev_autocorr"}));
    QCOMPARE(qvtest::rowLabels(pop->getSeasonalParams()), QStringList({"Seas1 L1", "Seas2 L1", "Seas1 K", "Seas2 K"}));

    model_setup ages(dimensionsOf(QStringLiteral("age_vectors.ctl")));
    QVERIFY(readBytes(fixtureBytes(QStringLiteral("age_vectors.ctl")), ages.model));
    const growth_pattern *gp = ages.model->getPopulation()->Grow()->getPattern(0);
    // This file gives natural mortality as age vectors, so no parameter rows for it exist. With
    // two genders, the 16 growth rows are eight each.
    QCOMPARE(gp->natmort_params->rowCount(), 0);
    QCOMPARE(gp->growth_params->rowCount(), 16);
    QCOMPARE(gp->growth_params->getRowHeader(15), QStringLiteral("Dev_age_Mal_GP_1"));
    QCOMPARE(qvtest::rowLabels(gp->growth_timevary),
             QStringList({"Dev_age_Fem_GP_1_BLK1add_2000", "Dev_age_Mal_GP_1_dev_se", "Dev_age_Mal_GP_1_dev_autocorr"}));
}

// Lines the earlier sections do not announce are not written; lines they
// announce are written even when the table lacks them.
void TestControlStructure::writtenCountsFollowEarlierValues()
{
    const QString fixture = QStringLiteral("two_patterns.ctl");
    message_recorder rec;
    model_setup setup(dimensionsOf(fixture));
    QVERIFY(readBytes(fixtureBytes(fixture), setup.model));
    qv_model *model = setup.model;
    population *pop = model->getPopulation();
    // These four changes leave rows behind that are no longer wanted, and the third season lacks a
    // row that is. The output has to follow the settings and not the size of the tables.
    pop->SR()->rec_dist_method = 2;          // interaction flag stays set
    pop->Grow()->setGrowthModel(1);          // the Richards rows stay in the tables
    pop->Fec()->setHermaphroditism(0);
    model->set_num_seasons(3);               // one more recruitment-distribution line

    const QByteArray written = write(model);
    const QString text = QString::fromUtf8(written);
    QVERIFY(!text.contains(QStringLiteral("Richards_")));
    QVERIFY(!text.contains(QStringLiteral("Hermaph_p_1")));
    // The interaction table holds a row of the same name. A single hit shows that the table was
    // left out, since method 2 has no interaction even with the flag set.
    QCOMPARE(text.count(QStringLiteral("# RecrDist_GP_1\r\n")), 1);
    QVERIFY(text.contains(QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 # RecrDist_Bseas_3\r\n")));
    // The male row must keep its own values although the female Richards row before it is skipped.
    // In the table it is row 5; counting without the Richards rows would lead to row 4, which is
    // L_at_Amin_Mal_GP_1.
    QVERIFY(text.contains(QStringLiteral(" -1 1 -0.1 0 0.8 0 -3 0 0 0 0 0 0 0 # L_at_Amax_Mal_GP_1")));

    model_setup second(dimensionsOf(fixture));
    // The control file does not carry the number of seasons, so the second model must be told
    // before it reads.
    second.model->set_num_seasons(3);
    QVERIFY(readBytes(written, second.model));
    QCOMPARE(rec.count(), 0);
    // Three rows for each of two genders, now without the Richards rows. The seven distribution
    // rows are two patterns, two areas and three seasons.
    QCOMPARE(second.model->getPopulation()->Grow()->getPattern(0)->growth_params->rowCount(), 6);
    QCOMPARE(second.model->getPopulation()->SR()->dist_params->rowCount(), 7);
    QCOMPARE(write(second.model), written);

    // With one area the movement section holds no definition, so no
    // movement line is written either.
    model->set_num_areas(1);
    const QString oneArea = QString::fromUtf8(write(model));
    QVERIFY(!oneArea.contains(QStringLiteral("MoveParm")));
    QVERIFY(oneArea.contains(QStringLiteral("#_Cond 0 #_N_movement_definitions goes here if N_areas > 1")));
}

void TestControlStructure::growthPatternAdded()
{
    const QString fixture = QStringLiteral("one_pattern.ctl");
    message_recorder rec;
    model_setup setup(dimensionsOf(fixture));
    QVERIFY(readBytes(fixtureBytes(fixture), setup.model));
    // Adds a pattern to a model that was read with one. The writer must produce lines for it that
    // no file ever supplied, and these must be complete enough to be read back.
    setup.model->getPopulation()->Grow()->setNumGrowthPatterns(2);
    const QByteArray written = write(setup.model);
    const QString text = QString::fromUtf8(written);
    QVERIFY(text.contains(QStringLiteral("2 #_N_Growth_Patterns")));
    // The position matters as well: the lines of pattern 2 have to end directly before the line
    // that starts with -3 3 2.44e-06, or the reader would assign them to the wrong parameters.
    QVERIFY(text.contains(QStringLiteral("# CV_old_Fem_GP_2\r\n -3 3 2.44e-06")));
    QVERIFY(text.contains(QStringLiteral("# RecrDist_GP_2\r\n")));
    QVERIFY(text.contains(QStringLiteral("# FracFemale_GP_2\r\n")));

    model_setup second(dimensionsOf(fixture));
    QVERIFY(readBytes(written, second.model));
    QCOMPARE(rec.count(), 0);
    QCOMPARE(second.model->getPopulation()->Grow()->getNumGrowthPatterns(), 2);
    QCOMPARE(write(second.model), written);
}

// The age vectors have one value per age, whatever the age bins or the
// stored rows hold.
void TestControlStructure::ageVectorsHaveOneLength()
{
    dimensions d = dimensionsOf(QStringLiteral("age_vectors.ctl"));
    model_setup setup(d);
    qv_growth *growth = setup.model->getPopulation()->Grow();
    growth->setNatMortType(3);
    // Two values are stored and the table is then widened to seven columns, so neither the stored
    // row nor the table has the length of 5 that the ages require. The output is "0.3 0.2 0 0 0",
    // filled up with zeros, and the male row that was never set is all zeros.
    growth->getPattern(0)->age_natmort->setRowData(0, {QStringLiteral("0.3"), QStringLiteral("0.2")});
    growth->getPattern(0)->age_natmort->setColumnCount(7);
    growth->setMaturityOpt(4);
    growth->maturity_vector->setColumnCount(2);
    growth->maturity_vector->setRowData(0, {QStringLiteral("0.5"), QStringLiteral("0.25")});
    const QStringList natm = writeSection(setup.model, write_natural_mortality);
    QCOMPARE(natm.mid(1), QStringList({QStringLiteral(" 0.3 0.2 0 0 0 #_Fem_M_GP1"),
                                       QStringLiteral(" 0 0 0 0 0 #_Male_M_GP1")}));
    QCOMPARE(writeSection(setup.model, write_maturity).at(1), QStringLiteral(" 0.5 0.25 0 0 0"));

    // Reads the written section back into the same model, comments included. Afterwards the table
    // must have five columns and not the seven forced on it above.
    const section_run run = runSection(setup.model, natm.join(QLatin1Char('\n')) + QStringLiteral("\nEND"),
                                       read_natural_mortality);
    QVERIFY(run.complete);
    QCOMPARE(run.next, QStringLiteral("END"));
    QCOMPARE(growth->getPattern(0)->age_natmort->columnCount(), 5);
}

void TestControlStructure::maturityVectorKeepsItsDigits_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("length");
    // The same defaults are used by model_setup in the test itself, so the lengths of 20 and 30
    // fit the model there.
    const dimensions d;
    QTest::newRow("option 3: a value per age") << 3 << d.ages;
    QTest::newRow("option 4: a value per age") << 4 << d.ages;
    QTest::newRow("option 6: a value per length bin") << 6 << d.length_bins;
}

// The vector is written as stored, with all its digits, and reads back
// the same.
void TestControlStructure::maturityVectorKeepsItsDigits()
{
    QFETCH(int, option);
    QFETCH(int, length);
    // Most of these texts would change on the way through a float: 0.99999999 would turn into 1
    // and 123456789 into 123456792. They survive only if the vector is handled as text.
    const QStringList kinds = {QStringLiteral("0.1234567"), QStringLiteral("0.99999999"),
                               QStringLiteral("1.00000001e-10"), QStringLiteral("123456789"),
                               QStringLiteral("0.5")};
    QStringList values;
    for (int i = 0; i < length; ++i)
        values.append(kinds.at(i % kinds.size()));
    message_recorder rec;
    model_setup setup;
    qv_growth *growth = setup.model->getPopulation()->Grow();
    growth->setMaturityOpt(option);
    growth->maturity_vector->setColumnCount(length);
    growth->maturity_vector->setRowData(0, values);
    const QByteArray written = write(setup.model);
    const QStringList lines = qvtest::linesOf(written);
    // A search through a string list with a regular expression has to match the whole line, so the
    // pattern ends in a wildcard for the rest of the comment.
    const int at = lines.indexOf(QRegularExpression(QStringLiteral("%1 #_maturity_option.*").arg(option)));
    QVERIFY(at > 0);
    QCOMPARE(lines.value(at + 1), QLatin1Char(' ') + values.join(QLatin1Char(' ')));

    model_setup second;
    QVERIFY(readBytes(written, second.model));
    QCOMPARE(rec.count(), 0);
    QCOMPARE(second.model->getPopulation()->Grow()->maturity_vector->getRowData(0), values);
    QCOMPARE(write(second.model), written);
}

// Vectors of many ages make lines far longer than a kilobyte; they read
// back whole.
void TestControlStructure::longVectorLines()
{
    dimensions d;
    d.genders = 2;
    d.ages = 400;
    message_recorder rec;
    model_setup setup(d);
    qv_growth *growth = setup.model->getPopulation()->Grow();
    growth->setNatMortType(4);
    QStringList ages;
    // Steps of one millionth give 400 different values, from 0.1 to 0.100399, so a lost or shifted
    // value is noticed. At about nine characters each, the line is some 3600 characters long.
    for (int a = 0; a < d.ages; ++a)
        ages.append(QString::number(0.1 + a * 1e-6, 'g', 7));
    growth->getPattern(0)->age_natmort->setRowData(0, ages);
    // The male row is the female one moved by one age, with 9 as its last value. A line cut short
    // on reading would lose that 9, and the rows cannot be mistaken for each other.
    growth->getPattern(0)->age_natmort->setRowData(1, ages.mid(1) + QStringList({QStringLiteral("9")}));
    growth->setMaturityOpt(3);
    growth->maturity_vector->setRowData(0, ages);
    const QByteArray written = write(setup.model);
    QVERIFY(written.contains(QByteArray(" #_Fem_M_GP1\r\n")));

    model_setup second(d);
    QVERIFY(readBytes(written, second.model));
    QCOMPARE(rec.count(), 0);
    const qv_growth *read = second.model->getPopulation()->Grow();
    QCOMPARE(read->getPattern(0)->age_natmort->getRowData(0), ages);
    QCOMPARE(read->getPattern(0)->age_natmort->getRowData(1).last(), QStringLiteral("9"));
    QCOMPARE(read->maturity_vector->columnCount(), d.ages);
    QCOMPARE(write(second.model), written);
}

void TestControlStructure::seasonalEffects_data()
{
    // A text of ten flags, where only a 1 switches an effect on. The rows column lists the
    // parameters that follow, one per season for each effect that is on, ordered by effect first
    // and season second.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("seasons");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("none") << QStringLiteral("0 0 0 0 0 0 0 0 0 0") << 2 << QStringList();
    QTest::newRow("2 reads as cleared") << QStringLiteral("2 0 0 0 0 0 0 0 0 0") << 1 << QStringList();
    QTest::newRow("eighth is male wtlen 2") << QStringLiteral("0 0 0 0 0 0 0 1 0 0") << 1 << QStringList({"Seas1 MaleWtLen2"});
    QTest::newRow("L1 and K, two seasons") << QStringLiteral("0 0 0 0 0 0 0 0 1 1") << 2
                                           << QStringList({"Seas1 L1", "Seas2 L1", "Seas1 K", "Seas2 K"});
}

void TestControlStructure::seasonalEffects()
{
    QFETCH(QString, flags);
    QFETCH(int, seasons);
    QFETCH(QStringList, rows);
    dimensions d;
    d.seasons = seasons;
    model_setup setup(d);
    QString text = flags;
    // Adds one short line per expected parameter with its own third value, 0.1 for the first and
    // 0.2 for the second, so that the order can be checked on writing.
    for (int i = 0; i < rows.size(); ++i)
        text += QStringLiteral("\n-2 2 0.%1 0 -1 99 -2").arg(i + 1);
    const section_run run = runSection(setup.model, text + QStringLiteral("\nEND"), read_seasonal_effects);
    QVERIFY(run.complete);
    QCOMPARE(run.next, QStringLiteral("END"));
    const population *pop = setup.model->getPopulation();
    QCOMPARE(pop->getNumSeasParams(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(pop->getSeasonalParams()->getRowHeader(i), rows.at(i));

    const QStringList written = writeSection(setup.model, write_seasonal_effects);
    // Four lines come before the parameters. Without an effect one commented placeholder takes
    // their place, so the section is never shorter than five lines.
    QCOMPARE(written.size(), 4 + qMax(rows.size(), 1));
    if (rows.isEmpty())
        QCOMPARE(written.last(), QStringLiteral("#_Cond -2 2 0 0 -1 99 -2 #_placeholder when no seasonal MG parameters"));
    // The comment numbers the parameters from 0 while the values were numbered from 1, so the line
    // with 0.1 is parameter 0.
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(written.at(4 + i), QStringLiteral(" -2 2 0.%1 0 -1 99 -2 # MG-environ param %2").arg(i + 1).arg(i));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the code that
// moc generates for it has to be included at the end, where the class is complete.
QTEST_MAIN(TestControlStructure)
#include "tst_control_structure.moc"
