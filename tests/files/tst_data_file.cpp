/*
 * Checks read_data_file_330 and write_data_file_330 by comparing three things: what lands in the
 * model, which messages are given, and the bytes written. The input is a fixture, a fixture with
 * some lines changed, a text generated here, or a model filled through its setters. Most tests put
 * a text into the shared temporary folder, read it into a reset model and often write and read it
 * once more. A message_recorder is made before the first read of a test and cleared where a later
 * step counts anew. The file version has to be set before the first test runs.
 */
#include "data_file.h"
#include "message_presenter.h"
#include "model_test_support.h"
#include "qv_file.h"
#include "qv_version.h"
#include "test_support.h"

#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "fleet_composition.h"
#include "qv_model.h"
#include "season.h"
#include "tablemodel.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The reset lets one test read several files into the same model without values carrying over. The
// qv_file ends with this call, and the comments it read go with it, so a test that compares
// written bytes with a commented fixture calls read_data_file_330 itself and keeps the file
// object.
bool readData(const QString &path, qv_model &model)
{
    model.reset();
    qv_file file(path);
    return read_data_file_330(&file, &model);
}

// Reads a data file given as text (LF line ends become CR LF).
bool readText(const QString &path, const QString &text, qv_model &model)
{
    // The text must have bare LF line ends: a CR LF already in it would turn into CR CR LF. That
    // is why smallText takes the CR out of the fixture first.
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // A failed write answers false just like a failed read, so the tests that expect a refusal
    // also check the message and do not rely on the result alone.
    if (!qvtest::writeAll(path, crlf.toUtf8()))
        return false;
    return readData(path, model);
}

// The small fixture, with LF line ends.
QString smallText()
{
    QString text = QString::fromUtf8(qvtest::readAll(qvtest::fixture(QStringLiteral("data/small.dat"))));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// The small fixture with one line replaced by others.
QString smallWith(const QString &line, const QString &replacement)
{
    QString text = smallText();
    const QString old = line + QLatin1Char('\n');
    // The search text is anchored at the line end but not at the line start, so a longer line with
    // the same ending counts as well. Exactly one hit is required, since the replacement below
    // would change each of them. qFail only records the failure; the function still returns a text
    // and the test goes on.
    if (text.count(old) != 1)
        QTest::qFail(qPrintable(QStringLiteral("line not found once: ") + line), __FILE__, __LINE__);
    text.replace(old, replacement + QLatin1Char('\n'));
    return text;
}

// A data file of many fleets and large dimensions, each fleet with one
// length composition row; size-frequency rows are given as {method, fleet}.
struct large_file {
    // The counts are written into the file as they stand here, so a test can ask for a file whose
    // dimensions are large while the file itself stays small.
    int fleets = 1;
    int lengthBins = 1;
    int ageBins = 1;
    int methods = 0;
    int methodBins = 1;
    bool lengthRows = true;
    QList<QPair<int, int>> sizeRows;

    QString text() const
    {
        const auto repeat = [](const QString &value, int count) {
            // A count of 0 gives an empty text. The blank that separates the repeated values from
            // a row's leading ones must therefore come from the caller, as in "-9999 " below.
            return QStringList(QVector<QString>(count, value).toList()).join(QLatin1Char(' '));
        };
        // The seventh value is the number of genders, 2, which is where the factor 2 in the row
        // widths below comes from.
        QStringList l{"1980", "2009", "1", "12", "2", "1", "2", "3", "1", QString::number(fleets)};
        for (int i = 1; i <= fleets; ++i)
            l << QStringLiteral("1 -1 1 1 0 F%1").arg(i);
        l << "-9999 0 0 0 0";
        for (int i = 1; i <= fleets; ++i)
            l << QStringLiteral("%1 1 0").arg(i);
        l << "-9999 1 1 1 1" << "0" << "0" << "1" << "1";
        for (int i = 0; i < fleets; ++i)
            l << "0 0 0 0 0 0";
        l << QString::number(lengthBins) << repeat("5", lengthBins);
        // A length row has six leading values and one value per gender and bin: with 1000 bins
        // that is 6 + 2 * 1000 = 2006. Without lengthRows only the terminator is written, so the
        // file stays small while its declared dimensions do not.
        for (int i = 1; lengthRows && i <= fleets; ++i)
            l << QStringLiteral("1990 7 %1 0 0 50 ").arg(i) + repeat("1", 2 * lengthBins);
        // The terminator is as wide as a row: -9999 and five zeros stand for the six leading
        // values, then come the bins. The age terminator below follows the same rule with nine
        // leading values.
        l << QStringLiteral("-9999 ") + repeat("0", 5 + 2 * lengthBins);
        l << QString::number(ageBins) << repeat("1", ageBins) << "0";
        for (int i = 0; i < fleets; ++i)
            l << "0 0 0 0 0 0";
        l << "1" << QStringLiteral("-9999 ") + repeat("0", 8 + 2 * ageBins) << "0" << "0";
        l << QString::number(methods);
        if (methods > 0) {
            l << repeat(QString::number(methodBins), methods) << repeat("1", methods)
              << repeat("1", methods) << repeat("0", methods);
            // Size-frequency rows have no terminator; the reader goes by a count per method.
            // Methods count from 1 and the vector from 0, so each method in sizeRows must lie
            // between 1 and methods. Rows {3, 2}, {100, 100}, {3, 2} give method 3 a count of 2,
            // method 100 a count of 1 and the others 0.
            QVector<int> counts(methods);
            for (const auto &row : sizeRows)
                ++counts[row.first - 1];
            QStringList countTexts;
            for (int c : counts)
                countTexts << QString::number(c);
            l << countTexts.join(QLatin1Char(' '));
            for (int j = 0; j < methods; ++j)
                l << repeat("2", methodBins);
            // Seven leading values, the method first and the fleet fourth, then one value per
            // gender and bin: 7 + 2 * 20 = 47 for 20 bins.
            for (const auto &row : sizeRows)
                l << QStringLiteral("%1 1990 7 %2 3 0 10 ").arg(row.first).arg(row.second)
                         + repeat("1", 2 * methodBins);
        }
        l << "0" << "0" << "0" << "999";
        return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
};

// Writes the model and answers the bytes of the file. The file object keeps
// the comments it read, as the file set's does.
QByteArray writeData(qv_file &file, const QString &path, qv_model &model)
{
    // The same file object is pointed at the new path, and it keeps that path afterwards: a later
    // read through it takes the file just written, not the one it was made for.
    file.setFileName(path);
    const int bytes = write_data_file_330(&file, &model);
    const QByteArray written = qvtest::readAll(path);
    // The reported count has to match the size on disk, with both bytes of each CR LF counted. A
    // mismatch is recorded as a failure, but the bytes are still returned and the caller goes on
    // with them.
    if (bytes != written.size()) {
        QTest::qFail(qPrintable(QStringLiteral("write_data_file_330 reported %1 bytes for %2")
                                    .arg(bytes).arg(written.size())),
                     __FILE__, __LINE__);
    }
    return written;
}

// A data file that lists the fleets of `names` in that order; fleet i's
// values carry i.
QString dataFileFor(const QStringList &names)
{
    // The sections are collected side by side in one pass over the fleets and joined below in the
    // order the reader takes them. For SURVEY1, FISHERY1, SURVEY2 the fishery has i = 1 and k = 2:
    // its catch row is "1980 1 2 101 0.01", its setup line "2 1 1", and its sample sizes are 11
    // for lengths and 21 for ages.
    QString table, catches, setups, surveys, lengthOptions, lengths, ageOptions, ages;
    for (int i = 0; i < names.count(); ++i) {
        const int k = i + 1;
        const int type = qvtest::fleetTypeOfName(names.at(i));
        table += QStringLiteral("%1 0.5 1 1 0 %2\n").arg(type).arg(names.at(i));
        if (type != Fleet::Survey)
            catches += QStringLiteral("1980 1 %1 %2 0.01\n").arg(k).arg(100 + i);
        setups += QStringLiteral("%1 %2 %3\n").arg(k).arg(i % 2).arg(i);
        // Only surveys get an abundance row, and only the other types a catch row. The fleet
        // number is negative for an odd i, so the sign has to survive when the fleet is given
        // another number.
        if (type == Fleet::Survey)
            surveys += QStringLiteral("1990 7 %1 %2 0.2\n").arg(i % 2 ? -k : k).arg(i + 0.5);
        lengthOptions += QStringLiteral("0 0 0 %1 0 0\n").arg(i);
        lengths += QStringLiteral("1990 7 %1 0 0 %2 0.2 0.5 0.3\n").arg(k).arg(10 + i);
        ageOptions += QStringLiteral("0 1e-07 0 %1 0 0\n").arg(i);
        ages += QStringLiteral("1990 7 %1 0 0 1 -1 -1 %2 0.6 0.4\n").arg(k).arg(20 + i);
    }
    // This file has one gender, so the bins are not doubled: a length row is 6 + 3 = 9 values and
    // an age row 9 + 2 = 11, and the terminators have the same widths.
    return QStringLiteral("1980\n2009\n1\n12\n2\n1\n1\n3\n1\n%1\n").arg(names.count())
           + table + catches + QStringLiteral("-9999 0 0 0 0\n") + setups + surveys
           + QStringLiteral("-9999 1 1 1 1\n0\n0\n1\n1\n") + lengthOptions
           + QStringLiteral("3\n10 20 30\n") + lengths + QStringLiteral("-9999 0 0 0 0 0 0 0 0\n")
           + QStringLiteral("2\n1 2\n1\n-1 -1 -1 -1\n0.001 0.001 0.001 0.001\n") + ageOptions
           + QStringLiteral("1\n") + ages + QStringLiteral("-9999 0 0 0 0 0 0 0 0 0 0\n")
           + QStringLiteral("0\n0\n0\n0\n0\n0\n999\n");
}

// Checks, fleet by name, what dataFileFor gave the fleet at index i of
// `names`, in a model whose list may be in another order.
void checkFleetValues(const qv_model &model, const QStringList &names)
{
    // A failing check here returns from this function only, not from the test that called it; the
    // test is still marked as failed.
    QCOMPARE(model.get_num_fleets(), int(names.count()));
    for (int f = 0; f < model.get_num_fleets(); ++f) {
        const Fleet *fleet = model.getFleet(f);
        const QString name = fleet->getName();
        // Two indexes are in play: f is the place in the model and i the place in names. They
        // differ once a save has sorted the fleets by type, and the expected values depend on i
        // alone.
        const int i = int(names.indexOf(name));
        QVERIFY2(i >= 0, qPrintable(name));
        QCOMPARE(fleet->getTypeInt(), qvtest::fleetTypeOfName(name));
        const QString cell = fleet->getTypeInt() == Fleet::Survey
                ? fleet->getAbundanceObs(0).value(3) : fleet->getCatchObservation(0).value(3);
        // The name is added to both sides so that a failed comparison shows which fleet it was; it
        // does not affect the result.
        QCOMPARE(cell + name, (fleet->getTypeInt() == Fleet::Survey ? QString::number(i + 0.5)
                                                                     : QString::number(100 + i)) + name);
        if (fleet->getTypeInt() == Fleet::Survey)
            QCOMPARE(fleet->getAbundanceObs(0).value(2).startsWith(QLatin1Char('-')), i % 2 == 1);
        QCOMPARE(fleet->getAbundUnits(), i % 2);
        QCOMPARE(fleet->getAbundErrType(), i);
        QCOMPARE(fleet->getLengthCompressBins(), i);
        QCOMPARE(fleet->getLengthObservation(0).value(5) + name, QString::number(10 + i) + name);
        QCOMPARE(fleet->getAgeCompressBins(), i);
        QCOMPARE(fleet->getAgeObservation(0).value(8) + name, QString::number(20 + i) + name);
    }
}

} // namespace

class tst_data_file : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fixtureRoundTrip_data();
    void fixtureRoundTrip();
    void richFileFillsTheModel();
    void setterModelReadsBack();
    void writtenFleetsFollowOneNumbering();
    void emptiedYearsDeleteTheirRows();
    void fileOutOfTypeOrderIsRenumbered();
    void fleetListsInAnyOrder_data();
    void fleetListsInAnyOrder();
    void writtenRowsHaveTheReadersWidth();
    void fleetNamesAreOneToken_data();
    void fleetNamesAreOneToken();

    void readingRules();
    void generatedLengthBins();
    void shortAgeTerminatorAndNoLengthBlock();
    void endOfDataMarker();

    void hostileFiles_data();
    void hostileFiles();
    void truncatedAnywhere();
    void numbersThatAreNotFinite_data();
    void numbersThatAreNotFinite();
    void valuesTheModelCannotHold_data();
    void valuesTheModelCannotHold();
    void tablesBeyondTheFile_data();
    void tablesBeyondTheFile();
    void sizeFrequencyTablesOnFirstUse();
    void unreadableAndUnwritable();

private:
    // One folder serves the whole class and is removed with it. Files stay between tests, so a
    // test has to write a file before it reads it, and a path that should be missing must be one
    // that no test writes.
    QTemporaryDir m_dir;
    QString temp(const QString &name) const { return m_dir.filePath(name); }
};

void tst_data_file::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The float 3.30f is about 3.29999995, a little below the double 3.30. The addition is about
    // four float steps at this size and puts the version just above 3.30, so a comparison with
    // either form finds it reached.
    setFileVersion(3.30f + 0.000001f);
}

void tst_data_file::fixtureRoundTrip_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("small") << QStringLiteral("data/small.dat");
    QTest::newRow("rich") << QStringLiteral("data/rich.dat");
}

// A file in the editor's own layout reads without a message and is written
// back byte for byte; so is what was written.
void tst_data_file::fixtureRoundTrip()
{
    QFETCH(QString, fixture);
    message_recorder rec;
    const QByteArray original = qvtest::readAll(qvtest::fixture(fixture));
    QVERIFY(!original.isEmpty());

    qv_model model;
    model.reset();
    // This file object is kept for the writing below, because the comments it read are part of the
    // bytes compared with the fixture.
    qv_file file(qvtest::fixture(fixture));
    QVERIFY(read_data_file_330(&file, &model));
    QCOMPARE(rec.texts(), QStringList());

    const QByteArray first = writeData(file, temp(QStringLiteral("first.dat")), model);
    QVERIFY2(first == original, qPrintable(qvtest::firstDifference(original, first)));

    qv_model again;
    again.reset();
    // The file object now names first.dat, so this reads what was just written. Writing that model
    // again must change nothing, which shows that the layout is stable and did not match by luck
    // the first time.
    QVERIFY(read_data_file_330(&file, &again));
    const QByteArray second = writeData(file, temp(QStringLiteral("second.dat")), again);
    QVERIFY2(second == first, qPrintable(qvtest::firstDifference(first, second)));
    QCOMPARE(rec.count(), 0);
}

// Each section lands in the model objects that hold it.
void tst_data_file::richFileFillsTheModel()
{
    message_recorder rec;
    qv_model model;
    QVERIFY(readData(qvtest::fixture(QStringLiteral("data/rich.dat")), model));
    QCOMPARE(rec.count(), 0);

    QCOMPARE(model.get_start_year(), 1971);
    QCOMPARE(model.get_end_year(), 2001);
    QCOMPARE(model.get_num_seasons(), 4);
    // Seasons are counted from 1, but getFleet counts from 0: the acoustic fleet at index 3 has
    // the number 4. Three of twelve months make the duration of 0.25.
    QCOMPARE(model.getSeason(3)->getNumMonths(), 3.0f);
    QCOMPARE(model.getSeason(3)->getDuration(), 0.25f);
    QCOMPARE(model.get_spawn_season(), 2);
    QCOMPARE(model.get_num_genders(), 2);
    QCOMPARE(model.get_num_areas(), 2);
    QCOMPARE(model.get_num_fleets(), 4);

    Fleet *trawl = model.getFleet(0);
    Fleet *longline = model.getFleet(1);
    Fleet *acoustic = model.getFleet(3);
    QCOMPARE(longline->getName(), QStringLiteral("LONGLINE"));
    QCOMPARE(longline->getArea(), 2);
    QCOMPARE(longline->getCatchMultiplier(), 1);
    QCOMPARE(acoustic->getTypeInt(), 3);
    QCOMPARE(acoustic->getNumber(), 4);
    QCOMPARE(trawl->catch_equil(), 250.0);
    QCOMPARE(trawl->getNumCatchObs(), 4);
    QCOMPARE(trawl->getCatchObservation(0).at(0), QStringLiteral("-999"));
    QCOMPARE(acoustic->getAbundErrType(), -1);
    QCOMPARE(acoustic->getAbundanceObs(0).at(2), QStringLiteral("-4"));
    // Table cells are kept as text. Had this one been turned into a number, the exponent and its
    // trailing zero would be lost, and the file could not be written back byte for byte.
    QCOMPARE(acoustic->getAbundanceObs(1).at(3), QStringLiteral("1.50e4"));
    QCOMPARE(trawl->getDiscardUnits(), 2);
    QCOMPARE(trawl->getDiscardCount(), 2);
    QCOMPARE(acoustic->getMbwtDF(), 30);
    QCOMPARE(trawl->getMbwtNumObs(), 2);

    compositionLength *lengths = model.get_length_composition();
    QCOMPARE(lengths->getAltBinMethod(), 2);
    QCOMPARE(lengths->getAltBinsModel()->columnCount(), 16);
    QCOMPARE(lengths->getAltBinsModel()->getRowData(0).last(), QStringLiteral("40"));
    QCOMPARE(lengths->getBinsModel()->getRowData(0), (QStringList{"10", "20", "30"}));
    QCOMPARE(longline->getLengthCombineGen(), 2);
    QCOMPARE(longline->getLengthMinTailComp(), QStringLiteral("0.001"));
    QCOMPARE(trawl->getLengthNumObs(), 2);
    // Six leading values and three bins for each of two genders make 6 + 2 * 3 = 12.
    QCOMPARE(acoustic->getLengthObservation(0).count(), 12);

    compositionAge *ages = model.get_age_composition();
    QCOMPARE(ages->getNumberErrorDefs(), 2);
    QCOMPARE(ages->getErrorDefMean(1).first(), QStringLiteral("0.5"));
    QCOMPARE(ages->getAltBinMethod(), 2);
    QCOMPARE(acoustic->getAgeCombineGen(), 1);
    QCOMPARE(longline->getAgeObservation(0).at(5), QStringLiteral("2"));
    QCOMPARE(trawl->getSaaNumObs(), 1);
    // A mean size-at-age row has seven leading values and then two blocks, each with one value per
    // gender and age bin: 7 + 2 * 2 * 3 = 19.
    QCOMPARE(trawl->getSaaObservation(0).count(), 19);

    QCOMPARE(model.getNumEnvironVars(), 2);
    QCOMPARE(model.getNumEnvironVarObs(), 2);
    QCOMPARE(model.get_environ_var_obs(1).at(2), QStringLiteral("-0.25"));

    QCOMPARE(model.getNumGeneralCompMethods(), 2);
    QCOMPARE(model.getGeneralCompMethod(1)->getBinsModel()->columnCount(), 4);
    QCOMPARE(model.getGeneralCompMethod(1)->getUnits(), 1);
    QCOMPARE(model.getGeneralCompMethod(0)->getScale(), 3);
    // Methods are counted from 0 in these calls and from 1 in the file, so the 1 in the lines
    // below means the file's method 2. Its four bins make a row of 7 + 2 * 4 = 15 values.
    QCOMPARE(trawl->getGenNumObs(0), 1);
    QCOMPARE(longline->getGenNumObs(1), 1);
    QCOMPARE(acoustic->getGenObservation(1, 0).count(), 15);

    QVERIFY(model.get_do_tags());
    QCOMPARE(model.get_num_tag_groups(), 2);
    QCOMPARE(model.get_tag_max_periods(), 10);
    QCOMPARE(model.get_tag_observation(1).at(1), QStringLiteral("2"));
    QCOMPARE(trawl->getRecapNumEvents(), 2);
    QCOMPARE(longline->getRecapNumEvents(), 1);

    QVERIFY(model.getDoMorphComp());
    QCOMPARE(model.get_morph_composition()->getBinsModel()->columnCount(), 3);
    QCOMPARE(acoustic->getMorphObservation(0).count(), 8);
    QCOMPARE(longline->getMorphMinTailComp(), QStringLiteral("0.0001"));
    QVERIFY(model.getReadSelectivityPriors());
}

namespace {

// A model of two genders built through setters: an inactive fleet, a
// survey ahead of the fishery in the list, and rows whose fleet fields no
// longer match the fleet that holds them.
void buildModel(qv_model &model)
{
    model.reset();
    model.set_start_year(1990);
    model.set_end_year(1999);
    model.set_num_seasons(2);
    model.set_months_per_season(1, 6);
    model.set_months_per_season(2, 6);
    model.rescale_months_per_season();
    model.set_num_genders(2);
    model.set_num_ages(2);
    model.set_num_areas(1);
    model.set_num_fleets(3);

    Fleet *survey = model.getFleet(0);
    survey->setName(QStringLiteral("Acoustic survey"));
    survey->setTypeInt(3);
    Fleet *idle = model.getFleet(1);
    idle->setName(QStringLiteral("Idle"));
    idle->setActive(false);
    Fleet *trawl = model.getFleet(2);
    trawl->setName(QStringLiteral("#1 trawl"));
    trawl->setTypeInt(1);
    // This comes after the types are set, because a fleet's number follows its type and not its
    // place in the list.
    model.assignFleetNumbers();

    trawl->addCatchObservation({"1990", "1", "7", "100", "0.1"});
    trawl->addCatchObservation({"", "1", "3", "110", "0.1"});     // no year
    trawl->addCatchObservation({"1992", "2", "3", "", "0.1"});    // empty cell
    idle->addCatchObservation({"1991", "1", "2", "55", "0.1"});
    survey->setAbundUnits(1);
    // The 9 matches no fleet of this model. The writer has to put in the survey's own number and
    // keep the minus sign, which gives -2.
    survey->addAbundanceObs({"1991", "7", "-9", "2.5", "0.2"});

    compositionLength *lengths = model.get_length_composition();
    lengths->setAltBinMethod(1);
    lengths->setNumberBins(2);
    lengths->getBinsModel()->setRowData(0, QStringList{"10", "20"});
    // The fleets hold their own tables, so the bin count has to be given to each of them as well
    // as to the composition.
    for (int i = 0; i < model.get_num_fleets(); ++i)
        model.getFleet(i)->setLengthNumBins(2);
    trawl->addLengthObservation({"1991", "7", "1", "3", "0", "25", "1", "2", "3"});  // short
    model.get_age_composition()->setNumberBins(1);
    for (int i = 0; i < model.get_num_fleets(); ++i) {
        model.getFleet(i)->setAgeNumBins(1);
        model.getFleet(i)->setSaaNumBins(1);
    }
    // The rows are added with tag group 2 ahead of group 1, and both name fleet 1 although this
    // one belongs to the survey. The written file has to put right the order and the fleet.
    survey->addRecapObservation({"2", "1995", "1", "1", "4"});
    trawl->addRecapObservation({"1", "1994", "1", "1", "6"});
    model.set_do_tags(true);
    model.set_num_tag_groups(2);
    model.set_tag_observation(0, {"1", "1", "1993", "1", "999", "0", "1", "100"});
    model.set_tag_observation(1, {"2", "1", "1994", "1", "999", "0", "1"});  // short
}

} // namespace

// What the setters put in is what a written file gives back.
void tst_data_file::setterModelReadsBack()
{
    message_recorder rec;
    qv_model model;
    buildModel(model);
    qv_file file(temp(QStringLiteral("built.dat")));
    const QByteArray first = writeData(file, temp(QStringLiteral("built.dat")), model);
    // The catch row without a year is left out.
    QCOMPARE(rec.texts(), QStringList());

    qv_model back;
    QVERIFY(readData(temp(QStringLiteral("built.dat")), back));
    QCOMPARE(rec.texts(), QStringList());
    QCOMPARE(back.get_num_seasons(), 2);
    QCOMPARE(back.getSeason(2)->getDuration(), 0.5f);
    QCOMPARE(back.get_num_genders(), 2);
    // The inactive fleet is not written, nor is its catch row, so two of the three fleets come
    // back.
    QCOMPARE(back.get_num_fleets(), 2);
    // The order is turned round: the survey was first in the built list, but the file lists the
    // fishery first, and the reader keeps the order of the file.
    Fleet *trawl = back.getFleet(0);
    Fleet *survey = back.getFleet(1);
    QCOMPARE(trawl->getName(), QStringLiteral("_1_trawl"));
    QCOMPARE(survey->getName(), QStringLiteral("Acoustic_survey"));
    QCOMPARE(survey->getAbundUnits(), 1);
    QCOMPARE(trawl->getNumCatchObs(), 2);
    // The fleet cell was 7 when the row was added. The fleet that holds a row decides its number
    // in the file, not the cell, so it comes back as 1.
    QCOMPARE(trawl->getCatchObservation(0), (QStringList{"1990", "1", "1", "100", "0.1"}));
    // The empty catch cell is written as 0. Left empty, it would make the row one value short, and
    // the reader would take its next value too early.
    QCOMPARE(trawl->getCatchObservation(1), (QStringList{"1992", "2", "1", "0", "0.1"}));
    QCOMPARE(survey->getAbundanceObs(0), (QStringList{"1991", "7", "-2", "2.5", "0.2"}));
    // With method 1 the population bins are the data bins, so they come back as 10 and 20 although
    // no test code filled that table.
    QCOMPARE(back.get_length_composition()->getAltBinsModel()->getRowData(0),
             (QStringList{"10", "20"}));
    // Two bins and two genders need 6 + 2 * 2 = 10 values; the row was given nine, and the writer
    // filled the last place with 0.
    QCOMPARE(trawl->getLengthObservation(0),
             (QStringList{"1991", "7", "1", "3", "0", "25", "1", "2", "3", "0"}));
    QCOMPARE(back.get_tag_observation(1).last(), QStringLiteral("0"));
    // Recaptures come back ordered by tag group.
    QCOMPARE(trawl->getRecapObservation(0).at(0), QStringLiteral("1"));
    QCOMPARE(survey->getRecapObservation(0), (QStringList{"2", "1995", "1", "2", "4"}));

    // The mended rows need no further mending: a model read from the first file gives the same
    // bytes.
    const QByteArray second = writeData(file, temp(QStringLiteral("again.dat")), back);
    QVERIFY2(second == first, qPrintable(qvtest::firstDifference(first, second)));
}

// The fleet written as number k is the k-th written fleet everywhere.
void tst_data_file::writtenFleetsFollowOneNumbering()
{
    message_recorder rec;
    qv_model model;
    buildModel(model);
    // The list holds the very fleet objects of the model, without the inactive one and with the
    // fishery ahead of the survey. The place in this list plus one is the number used in the file.
    const QList<Fleet *> fleets = written_fleets(&model);
    QCOMPARE(fleets.count(), 2);
    QCOMPARE(fleets.at(0), model.getFleet(2));
    QCOMPARE(fleets.at(1), model.getFleet(0));

    qv_file file(temp(QStringLiteral("numbers.dat")));
    const QStringList lines = qvtest::linesOf(writeData(file, temp(QStringLiteral("numbers.dat")), model));
    QVERIFY(lines.contains(QStringLiteral("2 #_Nfleets (including surveys)")));
    QVERIFY(lines.contains(QStringLiteral("    1   0.5     1     2     0 _1_trawl # 1")));
    QVERIFY(lines.contains(QStringLiteral("    3   0.5     1     2     0 Acoustic_survey # 2")));
    QVERIFY(lines.contains(QStringLiteral("2 1 0 # Acoustic_survey")));
    QVERIFY(lines.contains(QStringLiteral("1991    7   -2  2.5  0.2 # Acoustic_survey")));
    QVERIFY(lines.contains(QStringLiteral("0 0 0 0 0 0 #_fleet:2_Acoustic_survey")));
    // The whole text is searched rather than the fleet table alone, because fleet names also stand
    // in the remarks of other sections.
    QVERIFY(!QString::fromUtf8(writeData(file, temp(QStringLiteral("numbers.dat")), model))
                 .contains(QStringLiteral("Idle")));
}

// The years of a table's rows.
QStringList yearsOf(const tablemodel *table)
{
    QStringList years;
    for (int r = 0; r < table->rowCount(); ++r)
        years << table->getRowData(r).first();
    return years;
}

// Emptying the year is how a catch, abundance or discard row is deleted:
// the writer leaves it out and writes the rows around it, changing no
// table; a save then takes it out of its table and says how many rows of
// which fleet and table went. A row the save does not write (a survey's
// catch) stays.
void tst_data_file::emptiedYearsDeleteTheirRows()
{
    message_recorder rec;
    qv_model model;
    model.reset();
    model.set_num_fleets(2);
    Fleet *trawl = model.getFleet(0);
    trawl->setName(QStringLiteral("Trawl"));
    trawl->setTypeInt(1);
    Fleet *survey = model.getFleet(1);
    survey->setName(QStringLiteral("Survey"));
    survey->setTypeInt(3);
    model.assignFleetNumbers();
    trawl->addCatchObservation({"1990", "1", "1", "100", "0.1"});
    trawl->addCatchObservation({"", "1", "1", "110", "0.1"});
    trawl->addCatchObservation({"1992", "1", "1", "120", "0.1"});
    trawl->addDiscard({"", "7", "1", "0.1", "0.2"});
    survey->addCatchObservation({"", "1", "2", "5", "0.1"});
    survey->addAbundanceObs({"", "7", "2", "2.5", "0.2"});
    survey->addAbundanceObs({"1991", "7", "2", "2.6", "0.2"});
    // A year of blanks counts as an empty one, so two of the three abundance rows are up for
    // deletion.
    survey->addAbundanceObs({" ", "7", "2", "2.7", "0.2"});

    qv_file file(temp(QStringLiteral("emptied.dat")));
    const QByteArray first = writeData(file, temp(QStringLiteral("emptied.dat")), model);
    QCOMPARE(rec.texts(), QStringList());
    // Writing left the rows without a year in the tables; only take_out_rows_without_year removes
    // them. The file can thus be written first and the model changed afterwards.
    QCOMPARE(trawl->getNumCatchObs(), 3);
    QCOMPARE(survey->getAbundanceModel()->rowCount(), 3);
    // The only discard row has no year, so the fleet must not be counted among those with
    // discards: the reader would otherwise expect rows that are not there.
    QVERIFY(qvtest::linesOf(first).contains(QStringLiteral("0 #_N_fleets_with_discard")));

    QCOMPARE(take_out_rows_without_year(&model),
             (QStringList{"1 catch row of fleet 1 Trawl", "1 discard row of fleet 1 Trawl",
                          "2 abundance rows of fleet 2 Survey"}));
    QCOMPARE(yearsOf(trawl->getCatchModel()), (QStringList{"1990", "1992"}));
    QCOMPARE(trawl->getDiscardCount(), 0);
    QCOMPARE(yearsOf(survey->getAbundanceModel()), QStringList{"1991"});
    QCOMPARE(yearsOf(survey->getCatchModel()), QStringList{""});
    // The second call has nothing to report. The survey's catch row, still without a year, does
    // not count, since surveys write no catch.
    QCOMPARE(take_out_rows_without_year(&model), QStringList());

    // This file was written before the rows were taken out of the model, and it holds the same
    // years as the tables do now.
    qv_model back;
    QVERIFY(readData(temp(QStringLiteral("emptied.dat")), back));
    QCOMPARE(yearsOf(back.getFleet(0)->getCatchModel()), (QStringList{"1990", "1992"}));
    QCOMPARE(back.getFleet(0)->getCatchObservation(1).at(3), QStringLiteral("120"));
    QCOMPARE(yearsOf(back.getFleet(1)->getAbundanceModel()), QStringList{"1991"});
    QCOMPARE(back.getFleet(0)->getDiscardCount(), 0);

    // Nothing left to delete: the next save says nothing and writes the same.
    QCOMPARE(writeData(file, temp(QStringLiteral("again.dat")), model), first);
    QCOMPARE(rec.texts(), QStringList());
}

// A survey listed before the fishery: rows stay with their fleets, and the
// written file lists the fishery first and numbers every row after it.
void tst_data_file::fileOutOfTypeOrderIsRenumbered()
{
    // The swaps run in order, and each must find its line exactly once in the text as changed so
    // far. The number at the end keeps the first two apart: the first makes a line that ends in
    // SURVEY # 1, and the second looks for SURVEY # 2. The blanks at the line ends belong to the
    // match.
    const QList<QPair<QString, QString>> swaps = {
        {"    1    -1     1     1     0 FISHERY # 1", "    3   0.5     1     2     0 SURVEY # 1"},
        {"    3   0.5     1     2     0 SURVEY # 2", "    1    -1     1     1     0 FISHERY # 2"},
        {" -999     1     1     0  0.01 ", " -999     1     2     0  0.01 "},
        {" 1980     1     1   100  0.01 ", " 1980     1     2   100  0.01 "},
        {"1990    7    2  1.5  0.2 # SURVEY", "1990    7   -1  1.5  0.2 # SURVEY"},
        {"1990    7    1    0    0   50  0.2  0.5  0.3 ", "1990    7    2    0    0   50  0.2  0.5  0.3 "},
        {"1990    7    1    0    0    1   -1   -1   20  0.6  0.4 ", "1990    7    2    0    0    1   -1   -1   20  0.6  0.4 "}};
    QString text = smallText();
    for (const auto &swap : swaps) {
        QCOMPARE(text.count(swap.first + QLatin1Char('\n')), 1);
        text.replace(swap.first + QLatin1Char('\n'), swap.second + QLatin1Char('\n'));
    }
    message_recorder rec;
    qv_model model;
    model.reset();
    const QString path = temp(QStringLiteral("swapped.dat"));
    QVERIFY(readText(path, text, model));
    QCOMPARE(rec.count(), 0);
    QCOMPARE(model.getFleet(1)->getName(), QStringLiteral("FISHERY"));
    // The fishery is second in the list but has the number 1, because numbers go by type.
    QCOMPARE(model.getFleet(1)->getNumber(), 1);
    QCOMPARE(model.getFleet(1)->catch_equil(), 0.0);
    // The cell still shows the number and sign it had in the file. Only writing puts the new
    // number in.
    QCOMPARE(model.getFleet(0)->getAbundanceObs(0).at(2), QStringLiteral("-1"));

    // The file is read again with a file object that is kept, because its comments are needed for
    // the comparison of bytes; the one inside readText is gone.
    qv_file file(path);
    model.reset();
    QVERIFY(read_data_file_330(&file, &model));
    QByteArray expected = qvtest::readAll(qvtest::fixture(QStringLiteral("data/small.dat")));
    // Only the sign differs from the fixture: the row was read as -1, and the survey becomes
    // number 2 in the written file, so it is written as -2.
    expected.replace("1990    7    2  1.5  0.2 # SURVEY", "1990    7   -2  1.5  0.2 # SURVEY");
    const QByteArray written = writeData(file, temp(QStringLiteral("swapped_out.dat")), model);
    QVERIFY2(written == expected, qPrintable(qvtest::firstDifference(expected, written)));
}

void tst_data_file::fleetListsInAnyOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("survey first") << QStringList{"SURVEY1", "FISHERY1", "SURVEY2"};
    QTest::newRow("mixed types")
        << QStringList{"SURVEY1", "BYCATCH1", "FISHERY1", "SURVEY2", "FISHERY2"};
    QTest::newRow("30 fleets") << qvtest::mixedFleetNames(30);
}

// Read in any order, every value is on the fleet of its name; written (in
// type order) and read again, it stays there.
void tst_data_file::fleetListsInAnyOrder()
{
    QFETCH(QStringList, names);
    message_recorder rec;
    qv_model model;
    const QString path = temp(QStringLiteral("any_order.dat"));
    QVERIFY(readText(path, dataFileFor(names), model));
    checkFleetValues(model, names);
    // Reading keeps the order of the file in the model, so the survey can stand first here; the
    // order by type is made on writing.
    QCOMPARE(model.getFleet(0)->getName(), names.first());

    qv_file file(path);
    writeData(file, temp(QStringLiteral("any_order_saved.dat")), model);
    qv_model saved;
    QVERIFY(readData(temp(QStringLiteral("any_order_saved.dat")), saved));
    checkFleetValues(saved, names);
    QVERIFY(saved.getFleet(0)->getTypeInt() != Fleet::Survey);
    QCOMPARE(rec.texts(), QStringList());
}

// Every row has as many values as the reader takes, terminators too.
void tst_data_file::writtenRowsHaveTheReadersWidth()
{
    message_recorder rec;
    qv_model model;
    buildModel(model);
    // A table widened past the reader's row is cut back to it.
    model.getFleet(0)->addSaaObservation({"1991", "7", "3", "3", "0", "1", "1",
                                          "5", "6", "1", "1", "99"});
    qv_file file(temp(QStringLiteral("widths.dat")));
    const QStringList lines = qvtest::linesOf(writeData(file, temp(QStringLiteral("widths.dat")), model));
    const auto tokens = [](const QString &line) {
        return line.split(QLatin1Char(' '), Qt::SkipEmptyParts).count();
    };
    // Six leading values and two bins for each of two genders, ten in all. The row itself was
    // built with nine.
    const int lengthRow = 6 + 2 * 2;
    const int at = lines.indexOf(QStringLiteral("#_yr month fleet sex part Nsamp datavector(female-male)"));
    QVERIFY(at > 0);
    QCOMPARE(tokens(lines.at(at + 1)), lengthRow);
    QVERIFY(lines.at(at + 2).startsWith(QStringLiteral("-9999")));
    QCOMPARE(tokens(lines.at(at + 2)), lengthRow);
    QVERIFY(lines.at(at + 2).endsWith(QLatin1Char(' ')));

    const int saa = lines.indexOf(QStringLiteral("1 #_Use_MeanSize-at-Age_obs (0/1)"));
    QVERIFY(saa > 0);
    // Seven leading values and two blocks of one age bin for two genders make 11. The row added
    // above has twelve values, so its last one, 99, must be missing from the file.
    const int saaRow = 7 + 2 * 1 * 2;
    QCOMPARE(tokens(lines.at(saa + 6)), saaRow);
    QVERIFY(!lines.at(saa + 6).endsWith(QStringLiteral(" 99 ")));
    QCOMPARE(tokens(lines.at(saa + 7)), saaRow);
    QVERIFY(lines.at(saa + 7).startsWith(QStringLiteral("-9999")));
}

void tst_data_file::fleetNamesAreOneToken_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("token");
    QTest::newRow("plain") << "Trawl_North" << "Trawl_North";
    QTest::newRow("blank") << "Trawl North" << "Trawl_North";
    // Characters are replaced one for one and runs are not merged: the two blanks before the 2
    // become two underscores.
    QTest::newRow("tab and blanks") << "Gill\tnet  2" << "Gill_net__2";
    // A # at the start of a word begins a comment, so the reader would lose the name. Inside a
    // word it does no harm, and the next row shows that it stays.
    QTest::newRow("leading hash") << "#1 trawl" << "_1_trawl";
    QTest::newRow("inner hash") << "Line#2" << "Line#2";
    QTest::newRow("empty") << "" << "New_Fleet";
}

void tst_data_file::fleetNamesAreOneToken()
{
    QFETCH(QString, name);
    QFETCH(QString, token);
    message_recorder rec;
    qv_model model;
    model.reset();
    model.getFleet(0)->setName(name);
    qv_file file(temp(QStringLiteral("name.dat")));
    writeData(file, temp(QStringLiteral("name.dat")), model);
    qv_model back;
    QVERIFY(readData(temp(QStringLiteral("name.dat")), back));
    QCOMPARE(rec.count(), 0);
    QCOMPARE(back.getFleet(0)->getName(), token);
}

// The reading rules of the sections, each in a small variant of a file.
void tst_data_file::readingRules()
{
    message_recorder rec;
    qv_model model;
    const QString path = temp(QStringLiteral("rules.dat"));

    // A setup line that names another fleet: one message, values kept.
    QVERIFY(readText(path, smallWith(QStringLiteral("2 1 0 # SURVEY"), QStringLiteral("3 2 -1")), model));
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().first().startsWith(QStringLiteral("Fleet number does not match.\n  File: ")));
    // The place of a setup line decides its fleet, not the number in it. The second line says 3
    // but fills the second fleet with its 2 and -1, and the wrong number only leads to the
    // message.
    QCOMPARE(model.getFleet(1)->getAbundUnits(), 2);
    QCOMPARE(model.getFleet(1)->getAbundErrType(), -1);
    rec.clear();

    // Mean body size flag 2: rows read, the model's flag off.
    const QString bodySize = QStringLiteral(
        "2 #_use meanbodysize_data (0/1)\n7 #_DF\n1990 7 -2 0 1.5 0.1\n-9999 0 0 0 0 0");
    QVERIFY(readText(path, smallWith(QStringLiteral("0 #_use meanbodysize_data (0/1)"), bodySize), model));
    QCOMPARE(rec.count(), 0);
    QVERIFY(!model.getUseMeanBwt());
    // The degrees of freedom stand once in the file and reach each fleet, also this one, which has
    // no row. The row for fleet -2 goes to the second fleet and keeps its sign.
    QCOMPARE(model.getFleet(0)->getMbwtDF(), 7);
    QCOMPARE(model.getFleet(1)->getMbwtObservation(0).at(2), QStringLiteral("-2"));

    // A first value -9999.0 is no terminator; a catch row of an equilibrium
    // catch both sets it and stays.
    QVERIFY(readText(path, smallWith(QStringLiteral(" 1980     1     1   100  0.01 "),
                                     QStringLiteral("-9999.0 1 1 5 0.1")), model));
    // There are two rows, as in the unchanged fixture: the list went on past this row to its real
    // terminator.
    QCOMPARE(model.getFleet(0)->getNumCatchObs(), 2);
    QCOMPARE(model.getFleet(0)->getCatchObservation(1).at(0), QStringLiteral("-9999.0"));
    QCOMPARE(rec.count(), 0);
}

void tst_data_file::generatedLengthBins()
{
    message_recorder rec;
    qv_model model;
    const QString path = temp(QStringLiteral("bins.dat"));
    QString text = smallWith(
        QStringLiteral("1 # length bin method: 1=use databins; 2=generate from binwidth,min,max below; 3=read vector"),
        QStringLiteral("2 # method\n2.9 # width\n10 # min\n20 # max"));
    text.replace(QStringLiteral("# no additional input required.\n"), QString());
    QVERIFY(readText(path, text, model));
    QCOMPARE(rec.count(), 0);
    compositionLength *lengths = model.get_length_composition();
    // The width is taken as a whole number and cut, not rounded: 2.9 becomes 2. Starting at 10 and
    // ending at 20, that gives six bins, while a width of 3 would give 10, 13, 16, 19.
    QCOMPARE(lengths->getAltBinWidth(), 2);
    QCOMPARE(lengths->getAltBinsModel()->getRowData(0),
             (QStringList{"10", "12", "14", "16", "18", "20"}));
    qv_file file(path);
    const QStringList lines = qvtest::linesOf(writeData(file, temp(QStringLiteral("bins_out.dat")), model));
    QVERIFY(lines.contains(QStringLiteral("2 # binwidth for population size comp ")));

    text = smallWith(
        QStringLiteral("1 # length bin method: 1=use databins; 2=generate from binwidth,min,max below; 3=read vector"),
        QStringLiteral("3 # method\n4 # count\n 10 20 30 40"));
    text.replace(QStringLiteral("# no additional input required.\n"), QString());
    QVERIFY(readText(path, text, model));
    QCOMPARE(model.get_length_composition()->getAltBinsModel()->getRowData(0),
             (QStringList{"10", "20", "30", "40"}));
    // The file object has named bins_out.dat since the first write, so this replaces that output.
    // With method 3 the count comes first and the bins follow on one line.
    const QStringList written = qvtest::linesOf(writeData(file, temp(QStringLiteral("bins_out.dat")), model));
    const int at = written.indexOf(QStringLiteral("4 # number of population size bins "));
    QVERIFY(at > 0);
    QCOMPARE(written.at(at + 1), QStringLiteral(" 10 20 30 40"));
    QCOMPARE(rec.count(), 0);
}

// An age list may end at a line holding only -9999; a file without a
// length block reads the age bins next and is written with the block.
void tst_data_file::shortAgeTerminatorAndNoLengthBlock()
{
    message_recorder rec;
    qv_model model;
    const QString path = temp(QStringLiteral("short.dat"));
    QString text = smallWith(QStringLiteral("-9999  0 0 0 0 0 0 0 0 0 0"),
                             QStringLiteral("-9999 # end of ages"));
    // The whole length block, from its flag up to the line with the number of age bins, is
    // replaced by a single 0.
    const int from = text.indexOf(QStringLiteral("1 # use length composition data (0/1)"));
    const int to = text.indexOf(QStringLiteral("2 #_N_age_bins"));
    text.replace(from, to - from, QStringLiteral("0 # no length compositions\n"));
    QVERIFY(readText(path, text, model));
    QCOMPARE(rec.texts(), QStringList());
    QVERIFY(!model.getUseLengthComp());
    QCOMPARE(model.getFleet(0)->getAgeNumObs(), 1);
    QCOMPARE(model.get_age_composition()->getBinsModel()->columnCount(), 2);

    qv_file file(path);
    const QStringList lines = qvtest::linesOf(writeData(file, temp(QStringLiteral("short_out.dat")), model));
    QVERIFY(lines.contains(QStringLiteral("1 # use length composition data (0/1)")));
    // The block comes back with no bins, so its terminator shrinks to the six leading values:
    // -9999 and five zeros.
    QVERIFY(lines.contains(QStringLiteral("0 #_N_LengthBins; then enter lower edge of each length bin")));
    QVERIFY(lines.contains(QStringLiteral("-9999 0 0 0 0 0 ")));
    qv_model back;
    QVERIFY(readData(temp(QStringLiteral("short_out.dat")), back));
    QCOMPARE(rec.count(), 0);
    // The age row lies behind the added block, so it is equal only if the reader takes exactly as
    // many values as the writer put there.
    QCOMPARE(back.getFleet(0)->getAgeObservation(0), model.getFleet(0)->getAgeObservation(0));
}

void tst_data_file::endOfDataMarker()
{
    message_recorder rec;
    qv_model model;
    const QString path = temp(QStringLiteral("end.dat"));
    QString text = smallWith(QStringLiteral("999"), QStringLiteral("998"));
    // A wrong marker leads to a message but not to a failed read: by then the sections before it
    // are in the model, and they are kept.
    QVERIFY(readText(path, text, model));
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().first().startsWith(QStringLiteral("Found incorrect end of data marker.")));
    QCOMPARE(model.getFleet(0)->getNumCatchObs(), 2);
    rec.clear();

    text = smallText();
    // The cut falls right after the last 9, so the file ends without a line end. The marker must
    // still be recognised when the end of the file closes it.
    text.truncate(text.indexOf(QStringLiteral("999\n")) + 3);
    QVERIFY(readText(path, text, model));
    QCOMPARE(rec.count(), 0);
}

void tst_data_file::hostileFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message");
    const QString eof = QStringLiteral("Found EOF when ");
    // The row name is also the name of the fixture, so a new case needs a file of that name in
    // data/hostile.
    const auto row = [](const char *name, const QString &message) {
        QTest::newRow(name) << QStringLiteral("data/hostile/%1.dat").arg(QLatin1String(name)) << message;
    };
    row("huge_end_year", "The end year is 2147483647, outside the range -1000000 to 1000000.");
    row("no_fleets", "The number of fleets is 0, outside the range 1 to 1000.");
    row("many_fleets", "The number of fleets is 5000, outside the range 1 to 1000.");
    row("word_fleets", "The number of fleets is \"two\", not a whole number.");
    row("negative_seasons", "The number of seasons is -1, outside the range 1 to 1000.");
    row("huge_ages", "The number of ages is 2000000000, outside the range 0 to 1000.");
    row("three_genders", "The number of genders is 3, outside the range 1 to 2.");
    row("no_areas", "The number of areas is 0, outside the range 1 to 1000.");
    // The upper bound comes from the file itself: the model has one area, so area 2 is refused.
    // The fleet ranges of the rows below depend in the same way on the fleets read earlier.
    row("fleet_area", "The area of fleet 2 is 2, outside the range 1 to 1.");
    row("fleet_type", "The type of fleet 1 is 7, outside the range 1 to 4.");
    row("catch_fleet", "The fleet 5 of this catch row is not a fleet of the model (1 to 2).");
    row("catch_fleet_zero", "The fleet 0 of this catch row is not a fleet of the model (1 to 2).");
    row("abundance_fleet_word", "The fleet SURVEY of this abundance row is not a fleet of the model (1 to 2).");
    row("discard_count", "The number of fleets with discards is 3, outside the range 0 to 2.");
    // The message shows the width as written in the file. Cut to a whole number it would be 0, and
    // bins made in steps of 0 would not reach their maximum.
    row("bin_width_zero", "The population length bin width is 0.5, outside the range 1 to 2147483647.");
    row("bin_width_negative", "The population length bin width is -2, outside the range 1 to 2147483647.");
    // From 0 to 100000 by 1 makes 100001 bins. Each of the three values is acceptable alone; only
    // the count that follows from them is too large.
    row("too_many_bins", "The population length bins from 0 to 100000 by 1 are more than 1000 bins.");
    row("negative_length_bins", "The number of length bins is -3, outside the range 0 to 1000.");
    row("word_age_error", "The number of age-error definitions is \"one\", not a whole number.");
    row("huge_environment", "The number of environmental variables is 100000, outside the range 0 to 1000.");
    row("sizefreq_method", "The method of a size-frequency row is 3, outside the range 1 to 2.");
    row("sizefreq_count", "The number of observations of size-frequency method 2 is -2, outside the range 0 to 10000000.");
    row("sizefreq_bins_word", "The number of bins of size-frequency method 2 is \"four\", not a whole number.");
    row("huge_recaptures", "The number of recapture events is 20000000, outside the range 0 to 10000000.");
    row("recapture_fleet", "The fleet -7 of this recapture row is not a fleet of the model (1 to 4).");
    row("morph_fleet", "The fleet 9 of this morph composition row is not a fleet of the model (1 to 4).");
    row("huge_morphs", "The number of morphs is 1001, outside the range 0 to 1000.");
    row("empty", eof + "looking for start year in file");
    row("truncated_catch", eof + "looking for year in file");
    row("no_terminator", eof + "looking for year in file");
    // The expected text has two blanks in "when  reading file", one from the shared beginning and
    // one from this part.
    row("truncated_age", eof + " reading file");
    row("truncated_sizefreq", eof + " reading file");
    row("truncated_tags", eof + " reading file");
    row("tag_groups_beyond_file", eof + " reading file");
}

// A damaged file ends its read with one message and a failed result.
void tst_data_file::hostileFiles()
{
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    message_recorder rec;
    qv_model model;
    QVERIFY(!readData(qvtest::fixture(fixture), model));
    QCOMPARE(rec.count(), 1);
    QVERIFY2(rec.texts().first().startsWith(message), qPrintable(rec.texts().first()));
}

// Cut anywhere before its end marker, the rich file stops with one message.
void tst_data_file::truncatedAnywhere()
{
    const QByteArray whole = qvtest::readAll(qvtest::fixture(QStringLiteral("data/rich.dat")));
    // The 2 skips the CR LF before the marker, so the position is that of its first 9. Without a
    // match indexOf gives -1 and the position becomes 1, which the next check refuses.
    const int marker = whole.indexOf("\r\n999\r\n") + 2;
    QVERIFY(marker > 2);
    const QString path = temp(QStringLiteral("cut.dat"));
    message_recorder rec;
    qv_model model;
    const auto read = [&model](const QString &cut) { return readData(cut, model); };
    // An empty answer means that no cut broke the rule; otherwise the text tells what went wrong.
    // The one model can serve for all cuts because readData resets it each time.
    const QString failure = qvtest::cutThatReads(whole, marker, 3, path, rec, read);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // This is the counterpart: with the three characters of the marker added, the same beginning
    // of the file is complete and reads without a message.
    QVERIFY(qvtest::writeAll(path, whole.left(marker + 3)));
    rec.clear();
    QVERIFY(readData(path, model));
    QCOMPARE(rec.count(), 0);
}

void tst_data_file::numbersThatAreNotFinite_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("message");
    const QString floats = QStringLiteral("-3.40282e+38 to 3.40282e+38.");
    const QString ints = QStringLiteral("-2147483648 to 2147483647.");
    QTest::newRow("months") << " 12 #_months/season" << " nan #_months/season"
                            << "The months per season is nan, outside the range " + floats;
    // 1e39 is a finite double but lies beyond the largest float, about 3.4e38, so it would turn
    // into infinity when stored as one.
    QTest::newRow("timing") << "    3   0.5     1     2     0 SURVEY # 2" << "3 1e39 1 2 0 SURVEY"
                            << "The timing is 1e39, outside the range " + floats;
    QTest::newRow("subseasons") << "2 #_N_subseasons(even number, minimum is 2)" << "inf"
                                << "The subseasons is inf, outside the range " + ints;
    QTest::newRow("switch") << "1 # use length composition data (0/1)" << "-INF"
                            << "The value is -INF, outside the range " + ints;
    QTest::newRow("count") << "2 #_Nfleets (including surveys)" << "NaN"
                           << "The number of fleets is NaN, outside the range 1 to 1000.";
    // A word of 5000 letters is quoted with its first 40 and three dots, which keeps the message
    // short however long the word in the file is.
    QTest::newRow("long word quoted short") << "2 #_Nfleets (including surveys)" << QString(5000, 'w')
                                            << "The number of fleets is \"" + QString(40, 'w') + "...\", not a whole number.";
}

// A number that is not finite ends the read with the range message; a
// table cell is text and stays as read.
void tst_data_file::numbersThatAreNotFinite()
{
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(QString, message);
    message_recorder rec;
    qv_model model;
    const QString path = temp(QStringLiteral("finite.dat"));
    QVERIFY(!readText(path, smallWith(line, replacement), model));
    QCOMPARE(rec.count(), 1);
    QVERIFY2(rec.texts().first().startsWith(message + QStringLiteral("\n  File: ")),
             qPrintable(rec.texts().first()));

    rec.clear();
    // The same words are accepted in a catch row, because its cells are stored as text and not
    // converted while reading.
    QVERIFY(readText(path, smallWith(QStringLiteral(" 1980     1     1   100  0.01 "),
                                     QStringLiteral("1980 1 1 nan inf")), model));
    QCOMPARE(rec.count(), 0);
    QCOMPARE(model.getFleet(0)->getCatchObservation(1), QStringList({"1980", "1", "1", "nan", "inf"}));
}

void tst_data_file::valuesTheModelCannotHold_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("message");
    const QString months = QStringLiteral(" 12 #_months/season");
    const QString season = QStringLiteral("; a season has more than 0 and less than 12.1 months.");
    // Both limits are excluded: 0 and 12.1 are refused, while 12.09 further down is taken.
    QTest::newRow("months 0") << months << " 0" << false << "The months of season 1 are 0" + season;
    QTest::newRow("months 12.1") << months << " 12.1" << false << "The months of season 1 are 12.1" + season;
    QTest::newRow("months a word") << months << " twelve" << false << "The months of season 1 are twelve" + season;
    // The text to replace spans two lines, so that the number of seasons and the months change
    // together. Season 1 with its 6 months passes, and the message has to name season 2.
    QTest::newRow("months of the second season negative")
        << "1 #_nseas\n" + months << "2 #_nseas\n 6 -6" << false << "The months of season 2 are -6" + season;
    QTest::newRow("months just below 12.1") << months << " 12.09" << true << QString();
    const QString spawn = QStringLiteral("1 #_spawn_month");
    const QString stays = QStringLiteral(" is not a season of the model (1 to 1); the spawning season stays as it was.");
    QTest::newRow("spawning season beyond the seasons") << spawn << "2" << true << "The spawning season 2" + stays;
    QTest::newRow("spawning season 0") << spawn << "0" << true << "The spawning season 0" + stays;
    QTest::newRow("a month in place of the season") << spawn << "6.5" << true << "The spawning season 6.5" + stays;
}

// Months the model would not take end the read: the season would keep
// months it had before. A spawning season the model does not take is
// named, and the read goes on with the one it had.
void tst_data_file::valuesTheModelCannotHold()
{
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(bool, complete);
    QFETCH(QString, message);
    message_recorder rec;
    qv_model model;
    QCOMPARE(readText(temp(QStringLiteral("held.dat")), smallWith(line, replacement), model), complete);
    if (message.isEmpty()) {
        QCOMPARE(rec.texts(), QStringList());
    } else {
        QCOMPARE(rec.count(), 1);
        QVERIFY2(rec.texts().first().startsWith(message + QStringLiteral("\n  File: ")),
                 qPrintable(rec.texts().first()));
    }
    // After a read that stopped, the model is only partly filled, so there is nothing more to
    // compare.
    if (!complete)
        return;
    QCOMPARE(model.get_num_seasons(), 1);
    // This holds for the row with 12.09 too: the months are scaled to a year of 12, and a single
    // season gets all of them.
    QCOMPARE(model.getSeason(1)->getNumMonths(), 12.0f);
    QCOMPARE(model.get_spawn_season(), 1);
}

void tst_data_file::tablesBeyondTheFile_data()
{
    QTest::addColumn<int>("fleets");
    QTest::addColumn<int>("lengthBins");
    QTest::addColumn<int>("ageBins");
    QTest::addColumn<QString>("message");
    // Both counts are at their limit of 1000. With two genders, one row per fleet would already
    // take 1000 * 2006, about two million cells.
    QTest::newRow("fleets x length bins") << 1000 << 1000 << 1
        << "The length compositions of 1000 fleets would make the model hold more than";
    // One length bin lets the length tables through, so it is the age tables that stop the read,
    // and the message has to name them.
    QTest::newRow("fleets x age bins") << 1000 << 1 << 400
        << "The age compositions of 1000 fleets would make the model hold more than";
    QTest::newRow("a large real model fits") << 40 << 1000 << 1000 << QString();
}

// Counts that are each in range, multiplied, would make tables far larger
// than the file: the read stops before they are made.
void tst_data_file::tablesBeyondTheFile()
{
    QFETCH(int, fleets);
    QFETCH(int, lengthBins);
    QFETCH(int, ageBins);
    QFETCH(QString, message);
    message_recorder rec;
    large_file file;
    file.fleets = fleets;
    file.lengthBins = lengthBins;
    file.ageBins = ageBins;
    // Without rows a file holds little and may make little.
    file.lengthRows = message.isEmpty();
    qv_model model;
    const bool read = readText(temp(QStringLiteral("large.dat")), file.text(), model);
    if (message.isEmpty()) {
        QVERIFY(read);
        QCOMPARE(rec.texts(), QStringList());
        // The last fleet is asked, so the tables were made for all 40 fleets; its row is 6 + 2 *
        // 1000 = 2006 values wide.
        QCOMPARE(model.getFleet(fleets - 1)->getLengthObsLength(), 6 + 2 * lengthBins);
        return;
    }
    QVERIFY(!read);
    QCOMPARE(rec.count(), 1);
    QVERIFY2(rec.texts().first().startsWith(message), qPrintable(rec.texts().first()));
}

// Many fleets and size-frequency methods cost tables only where there are
// rows; the others still answer, and the rows go back where they were.
void tst_data_file::sizeFrequencyTablesOnFirstUse()
{
    message_recorder rec;
    large_file large;
    large.fleets = 100;
    large.methods = 100;
    large.methodBins = 20;
    // The pairs are {method, fleet}. Method 3 of fleet 2 comes twice, with another method in
    // between, so both rows have to end up in the same table.
    large.sizeRows = {{3, 2}, {100, 100}, {3, 2}};
    qv_model model;
    QVERIFY(readText(temp(QStringLiteral("sizefreq.dat")), large.text(), model));
    QCOMPARE(rec.texts(), QStringList());

    int made = 0;
    // Tables are counted as children of the fleets: two, where 100 fleets with 100 methods could
    // have 10000. The count comes before the calls below that ask for other tables, so a table
    // made by such a call does not enter it.
    for (int i = 0; i < model.get_num_fleets(); ++i)
        made += model.getFleet(i)->findChildren<fleet_comp_general *>().count();
    QCOMPARE(made, 2);
    QCOMPARE(model.getFleet(1)->getGenNumObs(2), 2);
    QCOMPARE(model.getFleet(99)->getGenObservation(99, 0).mid(0, 4),
             QStringList({"100", "1990", "7", "100"}));
    // Fleet 50 has no row of method 50. It still answers 0 rows, and its table has the full width
    // of 7 + 2 * 20 = 47 columns.
    QCOMPARE(model.getFleet(49)->getGenNumObs(49), 0);
    QCOMPARE(model.getFleet(49)->getGenModel(49)->columnCount(), 7 + 2 * 20);

    qv_file file(temp(QStringLiteral("sizefreq.dat")));
    const QByteArray written = writeData(file, temp(QStringLiteral("sizefreq_out.dat")), model);
    qv_model again;
    QVERIFY(readData(temp(QStringLiteral("sizefreq_out.dat")), again));
    QCOMPARE(again.getFleet(1)->getGenNumObs(2), 2);
    QCOMPARE(again.getFleet(99)->getGenObservation(99, 0), model.getFleet(99)->getGenObservation(99, 0));
    // Equal bytes also show that the pairs without rows were written the same way after a second
    // read.
    QCOMPARE(writeData(file, temp(QStringLiteral("sizefreq_again.dat")), again), written);
    QCOMPARE(rec.count(), 0);
}

void tst_data_file::unreadableAndUnwritable()
{
    message_recorder rec;
    qv_model model;
    model.reset();
    QVERIFY(!readData(temp(QStringLiteral("missing.dat")), model));
    QCOMPARE(rec.count(), 1);
    QVERIFY(rec.texts().first().startsWith(QStringLiteral("File is unreadable.")));
    // The model still has the single fleet that a reset gives it: a file that cannot be read adds
    // nothing.
    QCOMPARE(model.get_num_fleets(), 1);

    rec.clear();
    qv_file file(temp(QStringLiteral("no/such/folder/data.dat")));
    // The folder does not exist, so the file cannot be created. The writer answers 0 bytes and
    // gives no message, unlike the reader above, so its caller has to check the result.
    QCOMPARE(write_data_file_330(&file, &model), 0);
    QCOMPARE(rec.count(), 0);
}

QTEST_MAIN(tst_data_file)
#include "tst_data_file.moc"
