/*
 * Checks the observation tables, their rows and text, and two small value types, in one Qt Test
 * class. Slots that cover several observation classes get a short key from their data rows and
 * turn it into an object with makeKind, so one test body serves many kinds. Expected column labels
 * are built by appending bin labels to the fixed leading lists below. Tests build the objects they
 * check locally, so no observation or value passes from one slot to another.
 */
#include "model_test_support.h"
#include "obs_point.h"
#include "qvobservation.h"
#include "tablemodel.h"
#include "test_support.h"
#include "year_month_value.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Maps a data-row key to a new object, owned by the caller through the base pointer. An unknown
// key gives nullptr, and the tests dereference the result at once, so a new key in a data table
// needs a branch here first.
std::unique_ptr<qvObservation> makeKind(const QString &kind)
{
    if (kind == "base")
        return std::make_unique<qvObservation>();
    if (kind == "mbwt")
        return std::make_unique<mbwtObservation>();
    if (kind == "saa")
        return std::make_unique<saaObservation>();
    if (kind == "recap")
        return std::make_unique<recapObservation>();
    if (kind == "environ")
        return std::make_unique<environObservation>();
    if (kind == "tag")
        return std::make_unique<tagObservation>();
    if (kind == "recdev")
        return std::make_unique<recdevObservation>();
    if (kind == "len")
        return std::make_unique<lenObservation>();
    if (kind == "age")
        return std::make_unique<ageObservation>();
    if (kind == "morph")
        return std::make_unique<morphObservation>();
    if (kind == "gen")
        return std::make_unique<genObservation>();
    return nullptr;
}

// Columns each kind has before any bins are added. Order, spelling and letter case all count in
// the comparisons: morph expects "year" where the others expect "Year".
const QStringList saaLeading = {"Year", "Month", "Fleet", "Gen", "Part", "AgeErr", "NSamp"};
const QStringList lenLeading = {"Year", "Month", "Fleet", "Gender", "Part", "NSamp"};
const QStringList ageLeading = {"Year",   "Month",   "Fleet",   "Gen",  "Part",
                                "AgeErr", "Lbin_lo", "Lbin_hi", "NSamp"};
const QStringList morphLeading = {"year", "month", "fleet", "part", "Nsamp"};
const QStringList genLeading = {"Method", "Year", "Month", "Fleet", "Gender", "Part", "NSamp"};

} // namespace

// Qt Test takes a slot ending in _data as the row source for the slot with the same base name, so
// both halves of a pair must be renamed together.
class tst_observations : public QObject
{
    Q_OBJECT

private slots:
    void kindLabels_data();
    void kindLabels();
    void sizeAtAgeBins_data();
    void sizeAtAgeBins();
    void compositionBins_data();
    void compositionBins();
    void morphColumns_data();
    void morphColumns();
    void binChangeKeepsRemainingCells();

    void rowsGrowOnWrite();
    void rowCount_data();
    void rowCount();
    void outOfRangeRows();
    void rowText();
    void parentArgumentAccepted();
    void ownerValues();

    void findOrAppend();
    void valueEquality();
    void valueOrdering();
    void obsPoint();
};

// No bins are set for these rows, so the labels of the binned kinds are just their leading
// columns.
void tst_observations::kindLabels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("base") << "base" << QStringList({"Year", "Month", "Gender", "Part", "NSamp"});
    QTest::newRow("mean body weight")
        << "mbwt" << QStringList({"Year", "Month", "Fleet", "Part", "Value", "CV"});
    QTest::newRow("size at age") << "saa" << saaLeading;
    QTest::newRow("recapture") << "recap" << QStringList({"Tag", "year", "season", "number"});
    QTest::newRow("environment") << "environ" << QStringList({"Year", "Variable", "Value"});
    QTest::newRow("tag release") << "tag"
                                 << QStringList({"Tag", "area", "year", "season", "<tfill>",
                                                 "gender", "age", "number"});
    QTest::newRow("recruitment deviation") << "recdev" << QStringList({"Year", "Dev"});
    QTest::newRow("length") << "len" << lenLeading;
    QTest::newRow("age") << "age" << ageLeading;
    QTest::newRow("morph") << "morph" << morphLeading;
    QTest::newRow("generalized") << "gen" << genLeading;
}

// A new observation has columns but no rows. The header equals the whole label list only because
// no bins exist yet; sizeAtAgeBins shows that bin labels stay out of it.
void tst_observations::kindLabels()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, labels);

    auto obs = makeKind(kind);
    QCOMPARE(obs->table->rowCount(), 0);
    QCOMPARE(qvtest::columnLabels(obs->table), labels);
    QCOMPARE(obs->getHeader(), labels);
    QCOMPARE(obs->getNumBinColumns(), 0);
    QCOMPARE(obs->getNumBins(), 0);
    // Qt compares null and empty strings as equal, so QString() matches any empty text.
    QCOMPARE(obs->getText(), QString());
    QCOMPARE(obs->getTable(), obs->table);
}

// Size-at-age bins come in blocks: F and M, then FS and MS, each numBins wide. Two genders with 3
// bins give 4 * 3 = 12 columns after the 7 leading ones.
void tst_observations::sizeAtAgeBins_data()
{
    QTest::addColumn<int>("numBins");
    QTest::addColumn<int>("genders");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("3 bins, 2 genders")
        << 3 << 2
        << saaLeading + qvtest::bins("F", 3) + qvtest::bins("M", 3) + qvtest::bins("FS", 3) + qvtest::bins("MS", 3);
    QTest::newRow("3 bins, 1 gender") << 3 << 1 << saaLeading + qvtest::bins("F", 3) + qvtest::bins("FS", 3);
    // Only the value 2 adds the male blocks. Three genders give the same 6 bin columns as one.
    QTest::newRow("3 bins, 3 genders: female only")
        << 3 << 3 << saaLeading + qvtest::bins("F", 3) + qvtest::bins("FS", 3);
    // Labels are spelled out here, which pins the numbering to start at 1.
    QTest::newRow("1 bin, 2 genders") << 1 << 2 << saaLeading + QStringList({"F1", "M1", "FS1", "MS1"});
    QTest::newRow("0 bins") << 0 << 2 << saaLeading;
    // A negative count adds no columns, like 0.
    QTest::newRow("negative bins") << -4 << 2 << saaLeading;
}

void tst_observations::sizeAtAgeBins()
{
    QFETCH(int, numBins);
    QFETCH(int, genders);
    QFETCH(QStringList, labels);

    saaObservation obs;
    obs.setNumBins(numBins, genders);
    QCOMPARE(qvtest::columnLabels(obs.table), labels);
    // The count is returned as it was given, even for the negative row, where -4 is expected
    // although no bin column exists.
    QCOMPARE(obs.getNumBins(), numBins);
    // This counts the columns past the leading ones, not the bins: 3 bins and 2 genders give 19 -
    // 7 = 12.
    QCOMPARE(obs.getNumBinColumns(), labels.count() - saaLeading.count());
    QCOMPARE(obs.getHeader(), saaLeading);
}

// Composition kinds have just the F block and, for 2 genders, the M block; there are no FS or MS
// columns. Generalized with 4 bins gives 7 + 8 = 15 columns for 2 genders and 7 + 4 = 11 for 3.
void tst_observations::compositionBins_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("numBins");
    QTest::addColumn<int>("genders");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("length, 2 genders") << "len" << 3 << 2 << lenLeading + qvtest::bins("F", 3) + qvtest::bins("M", 3);
    QTest::newRow("length, 1 gender") << "len" << 3 << 1 << lenLeading + qvtest::bins("F", 3);
    QTest::newRow("length, 0 bins") << "len" << 0 << 2 << lenLeading;
    QTest::newRow("age, 2 genders") << "age" << 2 << 2 << ageLeading + qvtest::bins("F", 2) + qvtest::bins("M", 2);
    QTest::newRow("age, 1 gender") << "age" << 2 << 1 << ageLeading + qvtest::bins("F", 2);
    QTest::newRow("generalized, 2 genders")
        << "gen" << 4 << 2 << genLeading + qvtest::bins("F", 4) + qvtest::bins("M", 4);
    QTest::newRow("generalized, 3 genders") << "gen" << 4 << 3 << genLeading + qvtest::bins("F", 4);
}

// The bins are set through the base pointer, so length, age and generalized share this body.
void tst_observations::compositionBins()
{
    QFETCH(QString, kind);
    QFETCH(int, numBins);
    QFETCH(int, genders);
    QFETCH(QStringList, labels);

    auto obs = makeKind(kind);
    obs->setNumCompBins(numBins, genders);
    QCOMPARE(qvtest::columnLabels(obs->table), labels);
    QCOMPARE(obs->getNumBins(), numBins);
}

void tst_observations::morphColumns_data()
{
    QTest::addColumn<int>("morphs");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("3 morphs") << 3 << morphLeading + qvtest::bins("Mph", 3);
    QTest::newRow("no morphs") << 0 << morphLeading;
}

void tst_observations::morphColumns()
{
    QFETCH(int, morphs);
    QFETCH(QStringList, labels);

    morphObservation obs;
    obs.setNumMorphs(morphs);
    QCOMPARE(qvtest::columnLabels(obs.table), labels);
    // Morph columns do not count as bins, so this stays 0 even with 3 morphs.
    QCOMPARE(obs.getNumBins(), 0);
}

// Cells survive by position, not by label. With 2 bins and 1 gender the row has 7 + 2 + 2 = 11
// cells, under F1, F2, FS1 and FS2 after the leading ones. With 1 bin there are 9, so the last two
// cells go and 5.2, once under F2, now stands under FS1.
void tst_observations::binChangeKeepsRemainingCells()
{
    saaObservation obs;
    obs.setNumBins(2, 1);
    obs.addObservation({"1990", "7", "1", "0", "0", "1", "10", "5.1", "5.2", "3", "4"});
    obs.setNumBins(1, 1);
    QCOMPARE(obs.getObservation(0),
             QStringList({"1990", "7", "1", "0", "0", "1", "10", "5.1", "5.2"}));
    QCOMPARE(obs.getNumBinColumns(), 2);
}

// Writing past the end extends the table. Row 4 in an empty table makes 5 rows, and the skipped
// rows 0 to 3 read as six empty strings.
void tst_observations::rowsGrowOnWrite()
{
    mbwtObservation obs;
    obs.setObservation(4, {"1990", "7", "1", "0", "2.5", "0.1"});
    QCOMPARE(obs.getNumObs(), 5);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(obs.getObservation(row), qvtest::empties(6));
    QCOMPARE(obs.getObservation(4), QStringList({"1990", "7", "1", "0", "2.5", "0.1"}));

    // Text is split on runs of blanks, with those at either end ignored, and becomes a new last
    // row at index 5.
    obs.addObservationText("  1991   7 1  0 2.6 0.2 ");
    QCOMPARE(obs.getNumObs(), 6);
    QCOMPARE(obs.getObservation(5), QStringList({"1991", "7", "1", "0", "2.6", "0.2"}));
}

void tst_observations::rowCount_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("rows");

    QTest::newRow("grow") << 2 << 5 << 5;
    QTest::newRow("shrink") << 5 << 2 << 2;
    QTest::newRow("negative leaves rows") << 3 << -1 << 3;
    QTest::newRow("zero") << 3 << 0 << 0;
}

// Row 0 is filled between the two resizes, so the last check shows that growing, shrinking and a
// refused negative count all keep existing cells.
void tst_observations::rowCount()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, rows);

    environObservation obs;
    obs.setNumObs(first);
    obs.setObservation(0, {"1990", "1", "0.5"});
    obs.setNumObs(second);
    QCOMPARE(obs.getNumObs(), rows);
    QCOMPARE(obs.table->rowCount(), rows);
    // After a resize to 0 there is no row left to compare.
    if (rows > 0)
        QCOMPARE(obs.getObservation(0), QStringList({"1990", "1", "0.5"}));
}

// A negative row is ignored on write. Reading at -1, or at 1 when just row 0 exists, gives one
// empty string per column. Contrast rowsGrowOnWrite, where a write past the end adds rows.
void tst_observations::outOfRangeRows()
{
    recdevObservation obs;
    obs.addObservation({"1990", "0.1"});
    obs.setObservation(-1, {"x", "y"});
    QCOMPARE(obs.getNumObs(), 1);
    QCOMPARE(obs.getObservation(-1), qvtest::empties(2));
    QCOMPARE(obs.getObservation(1), qvtest::empties(2));
}

// Each value is written with a blank before it and each row ends in a newline, so the text starts
// with a blank.
void tst_observations::rowText()
{
    recdevObservation obs;
    obs.addObservation({"1990", "5"});
    obs.addObservation({"1991", "6"});
    QCOMPARE(obs.getText(), QString(" 1990 5\n 1991 6\n"));

    // An observation line edited as text reads back the same way.
    qvObservation line;
    // The base kind has five columns, so these five tokens fill one row exactly.
    line.addObservationText("2001 7 1 0 50");
    QCOMPARE(line.getText(), QString(" 2001 7 1 0 50\n"));
}

// The constructor takes a parent but does not become its child. The owner therefore won't delete
// the observation, and its lifetime stays with whoever created it.
void tst_observations::parentArgumentAccepted()
{
    QObject owner;
    qvObservation obs(&owner);
    QCOMPARE(obs.table->columnCount(), 5);
    QVERIFY(owner.children().isEmpty());
}

void tst_observations::ownerValues()
{
    environObservation environ;
    QCOMPARE(environ.numVars, 0);
    tagObservation tags;
    QCOMPARE(tags.latency, 0);
    QCOMPARE(tags.maxPeriods, 0);
}

// A lookup without a match appends a new entry to the list and returns it. A repeated lookup
// returns the same pointer, so a value set through it is still there later.
void tst_observations::findOrAppend()
{
    QList<year_month_value *> list;
    year_month_value *first = year_month_value_find(list, 2001, 7);
    QCOMPARE(list.size(), 1);
    QCOMPARE(first->getYear(), 2001);
    QCOMPARE(first->getMonth(), 7);
    // An entry made by the lookup starts at -1.0, as a default-constructed one does.
    QCOMPARE(first->getValue(), -1.0);

    first->setValue(12.5);
    QCOMPARE(year_month_value_find(list, 2001, 7), first);
    QCOMPARE(list.size(), 1);

    // The month is part of the key, so the same year with month 8 gets its own entry at the end.
    year_month_value *other = year_month_value_find(list, 2001, 8);
    QVERIFY(other != first);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.last(), other);
    QCOMPARE(year_month_value_find(list, 2001, 7)->getValue(), 12.5);

    // The list holds plain pointers and doesn't free them, so the entries are deleted here.
    qDeleteAll(list);
}

void tst_observations::valueEquality()
{
    year_month_value plain;
    QCOMPARE(plain.getYear(), 0);
    QCOMPARE(plain.getMonth(), 0);
    QCOMPARE(plain.getValue(), -1.0);

    QVERIFY(year_month_value(2000, 1, 2.0) == year_month_value(2000, 1, 2.0));
    QVERIFY(year_month_value(2000, 1, 2.0) != year_month_value(2000, 1, 3.0));
    QVERIFY(year_month_value(2000, 1, 2.0) != year_month_value(2000, 2, 2.0));
    // NaN never equals itself, and the value takes part in equality, so even an object compared
    // with itself is unequal.
    const year_month_value nan(2000, 1, std::nan(""));
    QVERIFY(!(nan == nan));

    year_month_value copy(year_month_value(1999, 4, 0.5));
    QCOMPARE(copy.getYear(), 1999);
    QCOMPARE(copy.getValue(), 0.5);
}

// Order is decided by year, then month, then value. The first pair shows the year winning although
// the earlier entry has the larger month and value.
void tst_observations::valueOrdering()
{
    const year_month_value early(2000, 12, 9.0);
    const year_month_value late(2001, 1, 1.0);
    QVERIFY(early < late);
    QVERIFY(!(late < early));
    QVERIFY(late > early);
    // The month outranks the value: March with 1.0 sorts before April with 0.0.
    QVERIFY(year_month_value(2000, 3, 1.0) < year_month_value(2000, 4, 0.0));
    QVERIFY(year_month_value(2000, 3, 1.0) < year_month_value(2000, 3, 2.0));
}

void tst_observations::obsPoint()
{
    obs_point point;
    QVERIFY(point.equals(0, 1, 1.0f, 1));
    // Comparing addresses shows that set returns the object itself, not a copy, so calls can be
    // chained.
    QCOMPARE(&point.set(2001, 3, 0.25f, 4), &point);
    QVERIFY(point.equals(2001, 3, 0.25f, 4));
    QVERIFY(!point.equals(2001, 3, 0.5f, 4));
    QVERIFY(!obs_point(0, 1, std::nanf(""), 1).equals(0, 1, std::nanf(""), 1));
}

// The class is declared in a .cpp file, so its moc output has to be included after it to supply
// the Q_OBJECT definitions.
QTEST_MAIN(tst_observations)
#include "tst_observations.moc"
