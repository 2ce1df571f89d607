/*
 * Checks how the length, age, morph and general compositions lay out their observation table, and
 * how an age composition stores its error definitions and ages. The table-driven tests take a
 * kind, its counts and the expected labels from a data slot, build the object through makeKind and
 * compare obsModel with those labels. The other tests work on a concrete type directly, to cover
 * resizing with rows present, writes past the end, and negative counts and indexes. Each test
 * builds its own object, so no state passes from one to the next.
 */
#include "fleet_composition.h"
#include "model_test_support.h"
#include "tablemodel.h"
#include "test_support.h"

#include <QtTest>

#include <memory>

namespace {

// Both ends are included: numbered("F%1", 1, 3) gives F1, F2, F3. A last below first gives an
// empty list.
QStringList numbered(const QString &pattern, int first, int last)
{
    QStringList labels;
    for (int i = first; i <= last; ++i)
        labels << pattern.arg(i);
    return labels;
}

// The order counts as well as the names, since the tests compare whole lists and append the bin
// labels behind these.
const QStringList lengthFixed = {"Year", "Month", "Fleet", "Gender", "Part", "NSamp"};
const QStringList ageFixed = {"Year", "Month", "Fleet", "Gen", "Part", "AgeErr",
                              "Lbin_lo", "Lbin_hi", "NSamp"};
const QStringList morphFixed = {"Year", "Month", "Fleet", "Part", "NSamp"};
const QStringList generalFixed = {"Method", "Year", "Month", "Fleet", "Gender", "Part", "NSamp"};

// One composition of the named kind, with its bins or morphs set.
std::unique_ptr<fleet_composition> makeKind(const QString &kind, int bins, int genders)
{
    // The count is set while the concrete type is still known, because the base setNumberBins
    // leaves the bin columns without their labels.
    if (kind == QLatin1String("length")) {
        auto comp = std::make_unique<fleet_comp_length>();
        comp->setNumberBins(bins, genders);
        return comp;
    }
    if (kind == QLatin1String("age")) {
        auto comp = std::make_unique<fleet_comp_age>();
        comp->setNumberBins(bins, genders);
        return comp;
    }
    if (kind == QLatin1String("general")) {
        auto comp = std::make_unique<fleet_comp_general>();
        comp->setNumberBins(bins, genders);
        return comp;
    }
    // Any kind not matched above ends up here, so a misspelt name in a data row tests a morph
    // composition. The gender count is not used for morphs.
    auto comp = std::make_unique<fleet_comp_morph>();
    comp->setNumberMorphs(bins);
    return comp;
}

} // namespace

// Qt Test runs the private slots and feeds a test from the slot of the same name ending in _data,
// once per row. Renaming one of a pair without the other breaks that link.
class tst_fleet_compositions : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void binColumns_data();
    void binColumns();
    void binsChangeKeepsRows();
    void baseBinsLeaveLabels();
    void setObservation();
    void errorDefinitions();
    void useParameters_data();
    void useParameters();
    void numberOfAges_data();
    void numberOfAges();
};

void tst_fleet_compositions::construction_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<float>("addToData");

    QTest::newRow("length") << "length" << lengthFixed << 0.0001f;
    // Age is the one kind here that starts with a smaller constant, 1e-7 instead of 0.0001.
    QTest::newRow("age") << "age" << ageFixed << 1e-7f;
    QTest::newRow("morph") << "morph" << morphFixed << 0.0001f;
    QTest::newRow("general") << "general" << generalFixed << 0.0001f;
}

void tst_fleet_compositions::construction()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, labels);
    QFETCH(float, addToData);

    // With no bins, the table must show the fixed labels and nothing behind them.
    std::unique_ptr<fleet_composition> comp = makeKind(kind, 0, 1);
    QCOMPARE(comp->header, labels);
    QCOMPARE(qvtest::columnLabels(comp->obsModel), labels);
    QCOMPARE(comp->obsModel->rowCount(), 0);
    // The table is a QObject child of its composition and is deleted with it, so it must not be
    // deleted separately or used after the composition is gone.
    QCOMPARE(comp->obsModel->parent(), comp.get());
    QCOMPARE(comp->minTailComp, 0.0f);
    QCOMPARE(comp->addToData, addToData);
    QCOMPARE(comp->combineGen, 0);
    QCOMPARE(comp->compressBins, 0);
    QCOMPARE(comp->compError, 0);
    QCOMPARE(comp->compErrorParm, 0);

    if (kind == QLatin1String("age")) {
        // The cast holds because makeKind returns a fleet_comp_age for this kind.
        auto *age = static_cast<fleet_comp_age *>(comp.get());
        QCOMPARE(age->errorModel->columnCount(), 10);
        QCOMPARE(age->errorModel->rowCount(), 0);
        QCOMPARE(age->numErrorDefs, 0);
        QCOMPARE(age->useParams, false);
    }
}

// The column layout of each kind for one and two genders.
void tst_fleet_compositions::binColumns_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("bins");
    QTest::addColumn<int>("genders");
    QTest::addColumn<QStringList>("labels");

    const QStringList f3 = numbered("F%1", 1, 3);
    const QStringList m3 = numbered("M%1", 1, 3);
    QTest::newRow("length 3 bins, 2 genders") << "length" << 3 << 2 << lengthFixed + f3 + m3;
    QTest::newRow("length 3 bins, 1 gender") << "length" << 3 << 1 << lengthFixed + f3;
    QTest::newRow("length 0 bins") << "length" << 0 << 2 << lengthFixed;
    // A negative bin count gives the same layout as zero bins.
    QTest::newRow("length negative bins") << "length" << -4 << 2 << lengthFixed;
    // Only a count of 2 adds the M columns in these rows: 3 genders are laid out like 1.
    QTest::newRow("length 3 bins, 3 genders") << "length" << 3 << 3 << lengthFixed + f3;
    QTest::newRow("age 2 bins, 1 gender") << "age" << 2 << 1 << ageFixed + numbered("F%1", 1, 2);
    QTest::newRow("age 2 bins, 2 genders") << "age" << 2 << 2
            << ageFixed + numbered("F%1", 1, 2) + numbered("M%1", 1, 2);
    QTest::newRow("general 4 bins, 2 genders") << "general" << 4 << 2
            << generalFixed + numbered("F%1", 1, 4) + numbered("M%1", 1, 4);
    QTest::newRow("general 4 bins, 1 gender") << "general" << 4 << 1
            << generalFixed + numbered("F%1", 1, 4);
    // The 2 genders make no difference here: 3 morphs give 3 columns, not 6.
    QTest::newRow("morph 3") << "morph" << 3 << 2 << morphFixed + numbered("Mph%1", 1, 3);
    QTest::newRow("morph 0") << "morph" << 0 << 2 << morphFixed;
}

void tst_fleet_compositions::binColumns()
{
    QFETCH(QString, kind);
    QFETCH(int, bins);
    QFETCH(int, genders);
    QFETCH(QStringList, labels);

    std::unique_ptr<fleet_composition> comp = makeKind(kind, bins, genders);
    QCOMPARE(comp->obsModel->columnCount(), labels.count());
    QCOMPARE(qvtest::columnLabels(comp->obsModel), labels);
    // The fixed labels themselves never change.
    QCOMPARE(comp->header, labels.mid(0, comp->header.count()));
}

void tst_fleet_compositions::binsChangeKeepsRows()
{
    fleet_comp_general comp;
    comp.setNumberBins(4, 2);
    // Seven fixed columns plus 4 bins for each of 2 genders make 15, so the last index, 14, is M4.
    QCOMPARE(comp.obsModel->columnCount(), 15);
    QCOMPARE(comp.obsModel->getColumnHeader(14), QStringLiteral("M4"));

    // Each cell holds its own column index, so a lost or shifted cell shows in the comparison.
    QStringList row;
    for (int c = 0; c < 15; ++c)
        row << QString::number(c);
    comp.setObservation(0, row);
    comp.setObservation(1, row);

    // Cells stay by position, not by label. The width falls to 7 + 2 * 2 = 11 and column 9, filled
    // while it was F3, is now headed M1 but still holds "9".
    comp.setNumberBins(2, 2);
    QCOMPARE(comp.obsModel->rowCount(), 2);
    QCOMPARE(comp.obsModel->columnCount(), 11);
    QCOMPARE(comp.obsModel->getRowData(1), row.mid(0, 11));
    QCOMPARE(qvtest::columnLabels(comp.obsModel).mid(7),
             numbered("F%1", 1, 2) + numbered("M%1", 1, 2));

    // Raising the bins again labels every column; the new cells are empty.
    comp.setNumberBins(3, 1);
    // Three bins for one gender need 10 columns, which cuts off column 10 and its value.
    QCOMPARE(qvtest::columnLabels(comp.obsModel), generalFixed + numbered("F%1", 1, 3));
    comp.setNumberBins(5, 2);
    QCOMPARE(qvtest::columnLabels(comp.obsModel),
             generalFixed + numbered("F%1", 1, 5) + numbered("M%1", 1, 5));
    // The width is now 7 + 5 * 2 = 17. Columns 10 to 16 are the seven new cells, and column 10
    // must not bring back the "10" it held before the cut.
    QCOMPARE(comp.obsModel->getRowData(0).mid(10), qvtest::empties(7));
}

void tst_fleet_compositions::baseBinsLeaveLabels()
{
    fleet_comp_length comp;
    // The qualified name picks the base version, which sets the width, 6 + 3 * 2 = 12, but gives
    // the new columns no bin labels. Column 6 therefore shows its one-based number, "7".
    comp.fleet_composition::setNumberBins(3, 2);
    QCOMPARE(comp.obsModel->columnCount(), 12);
    QCOMPARE(qvtest::columnLabels(comp.obsModel).mid(0, 6), lengthFixed);
    QCOMPARE(comp.obsModel->getColumnHeader(6), QStringLiteral("7"));
    // A negative count is taken as no bins, which leaves the six fixed columns.
    comp.fleet_composition::setNumberBins(-1, 2);
    QCOMPARE(comp.obsModel->columnCount(), 6);
}

void tst_fleet_compositions::setObservation()
{
    fleet_comp_length comp;
    comp.setNumberBins(2, 1);
    // Writing row 3 of an empty table creates rows 0 to 2 as well, and they stay blank.
    comp.setObservation(3, {"1990", "7", "1", "0", "0", "50", "0.4", "0.6"});
    QCOMPARE(comp.obsModel->rowCount(), 4);
    QCOMPARE(comp.obsModel->getRowData(0), qvtest::empties(8));
    QCOMPARE(comp.obsModel->getRowData(3).value(0), QStringLiteral("1990"));

    // Appending at the row count, as the fleet's slots do.
    comp.setObservation(comp.obsModel->rowCount(), {"1991"});
    QCOMPARE(comp.obsModel->rowCount(), 5);
    // A negative index is ignored: no row is added and the last one keeps its value.
    comp.setObservation(-1, {"2000"});
    QCOMPARE(comp.obsModel->rowCount(), 5);
    QCOMPARE(comp.obsModel->getRowData(4).value(0), QStringLiteral("1991"));
}

void tst_fleet_compositions::errorDefinitions()
{
    fleet_comp_age age;
    // Each definition takes two rows, mean then stdv, so two definitions make four rows. Indexes
    // start at 0 but the names at 1: definition 1 is "mean 2" and "stdv 2".
    age.setNumberErrorDefs(2);
    QCOMPARE(age.numErrorDefs, 2);
    QCOMPARE(qvtest::rowLabels(age.errorModel), QStringList({"mean 1", "stdv 1", "mean 2", "stdv 2"}));

    age.setErrorDefMean(1, {"0.5", "1.5"});
    age.setErrorDefStdv(1, {"0.1", "0.2"});
    // The getters return the full width of ten cells, so just the two written ones are compared.
    QCOMPARE(age.getErrorDefMean(1).mid(0, 2), QStringList({"0.5", "1.5"}));
    QCOMPARE(age.getErrorDefStdv(1).mid(0, 2), QStringList({"0.1", "0.2"}));
    QCOMPARE(age.getErrorDefMean(1).count(), 10);
    // Writing a definition keeps its name.
    QCOMPARE(qvtest::rowLabels(age.errorModel), QStringList({"mean 1", "stdv 1", "mean 2", "stdv 2"}));

    // Outside the definitions nothing is written or read.
    age.setErrorDefMean(2, {"9"});
    age.setErrorDefStdv(-1, {"9"});
    // The row count shows that a write past the end does not add a definition, unlike
    // setObservation, which grows its table.
    QCOMPARE(age.errorModel->rowCount(), 4);
    QVERIFY(age.getErrorDefMean(2).isEmpty());
    QVERIFY(age.getErrorDefStdv(-1).isEmpty());

    age.setNumberErrorDefs(1);
    QCOMPARE(qvtest::rowLabels(age.errorModel), QStringList({"mean 1", "stdv 1"}));
    QVERIFY(age.getErrorDefMean(1).isEmpty());
    // A negative count clears the definitions and is stored as 0, not as -3.
    age.setNumberErrorDefs(-3);
    QCOMPARE(age.numErrorDefs, 0);
    QCOMPARE(age.errorModel->rowCount(), 0);
}

void tst_fleet_compositions::useParameters_data()
{
    // Each firstStdv entry goes into the first stdv cell of one definition. A single negative
    // value there is enough for the answer to be true; zero, blank and text are not.
    QTest::addColumn<int>("definitions");
    QTest::addColumn<QStringList>("firstStdv");
    QTest::addColumn<bool>("expected");

    QTest::newRow("no definitions") << 0 << QStringList() << false;
    QTest::newRow("empty definitions") << 2 << QStringList({"", ""}) << false;
    QTest::newRow("all positive") << 2 << QStringList({"0.1", "0.2"}) << false;
    QTest::newRow("first negative") << 2 << QStringList({"-1", "0.2"}) << true;
    QTest::newRow("last negative") << 3 << QStringList({"0.1", "0", "-0.5"}) << true;
    QTest::newRow("not a number") << 1 << QStringList({"abc"}) << false;
}

void tst_fleet_compositions::useParameters()
{
    QFETCH(int, definitions);
    QFETCH(QStringList, firstStdv);
    QFETCH(bool, expected);

    fleet_comp_age age;
    // Starting from true shows that useParameters() also stores its answer in the flag: a false
    // result has to clear it.
    age.useParams = true;
    age.setNumberErrorDefs(definitions);
    for (int i = 0; i < firstStdv.count(); ++i)
        age.setErrorDefStdv(i, {firstStdv.at(i), "1"});
    QCOMPARE(age.useParameters(), expected);
    QCOMPARE(age.useParams, expected);
}

void tst_fleet_compositions::numberOfAges_data()
{
    QTest::addColumn<int>("ages");
    QTest::addColumn<QStringList>("labels");

    // Ages run from 0 up to the given number, so 0 still makes one column and 3 makes four. A
    // negative number leaves none.
    QTest::newRow("0") << 0 << QStringList({"Age0"});
    QTest::newRow("3") << 3 << numbered("Age%1", 0, 3);
    QTest::newRow("negative") << -5 << QStringList();
}

void tst_fleet_compositions::numberOfAges()
{
    QFETCH(int, ages);
    QFETCH(QStringList, labels);

    fleet_comp_age age;
    // A new table has ten columns, so these rows also check that it shrinks.
    age.setNumberAges(ages);
    QCOMPARE(qvtest::columnLabels(age.errorModel), labels);
}

// The class with Q_OBJECT is declared in this .cpp file, so its moc output has to be included here
// or the meta-object code is missing at link time.
QTEST_MAIN(tst_fleet_compositions)
#include "tst_fleet_compositions.moc"
