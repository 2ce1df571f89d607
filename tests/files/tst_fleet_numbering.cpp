/*
 * Checks how a fleet's position in the model's list translates to the number it gets in a written
 * file, and back. A single model whose list is out of type order and has an inactive fleet is used
 * for every row, so a look-up that confuses position with number gives a wrong answer.
 */
#include "fleet_numbering.h"

#include "fleet.h"
#include "qv_model.h"

#include <QtTest>

#include <limits>

namespace {

// Listed survey first, an inactive fleet in the middle: written as
// FISHERY 1, BYCATCH 2, SURVEY 3.
void shapeModel(qv_model &model)
{
    const QStringList names = {"SURVEY", "FISHERY", "IDLE", "BYCATCH"};
    const QList<int> types = {Fleet::Survey, Fleet::Fishing, Fleet::Fishing, Fleet::Bycatch};
    model.set_num_fleets(4);
    for (int i = 0; i < 4; ++i) {
        model.getFleet(i)->setName(names.at(i));
        model.getFleet(i)->setTypeInt(types.at(i));
        model.getFleet(i)->setActive(i != 2);
    }
    // Has to follow the loop: the numbers depend on the types and the active flags set there.
    model.assignFleetNumbers();
}

} // namespace

class tst_fleet_numbering : public QObject
{
    Q_OBJECT

private slots:
    void lookUps_data();
    void lookUps();
};

void tst_fleet_numbering::lookUps_data()
{
    QTest::addColumn<QString>("field");         // a list position, as a field holds it
    QTest::addColumn<int>("number");            // number_at_position
    QTest::addColumn<int>("position");          // position_of_number with the field as number
    QTest::addColumn<QString>("written");       // written_field
    QTest::addColumn<int>("read");              // read_fleet_index
    QTest::newRow("1") << "1" << 3 << 2 << "3" << 0;
    QTest::newRow("2") << "2" << 1 << 4 << "1" << 1;
    // Position 3 holds the inactive fleet, which has no number, so its written field is empty; as
    // a number, 3 is the survey at position 1.
    QTest::newRow("3 not written") << "3" << 0 << 1 << "" << 2;
    QTest::newRow("4") << "4" << 2 << 0 << "2" << 3;
    // The two plain look-ups refuse a negative value, while the field functions look up 4 and
    // treat the sign apart, giving "-2" and index 3.
    QTest::newRow("-4 sign kept") << "-4" << 0 << 0 << "-2" << 3;
    QTest::newRow("0") << "0" << 0 << 0 << "0" << -1;
    QTest::newRow("5 beyond") << "5" << 0 << 0 << "5" << -1;
    QTest::newRow("word") << "x" << 0 << 0 << "x" << -1;
    // This value has no positive counterpart in 64 bits, so taking its absolute value would
    // overflow; it has to pass through unchanged.
    QTest::newRow("lowest") << QString::number(std::numeric_limits<qint64>::min()) << 0 << 0
                            << QString::number(std::numeric_limits<qint64>::min()) << -1;
}

// Each look-up answers its own direction only.
void tst_fleet_numbering::lookUps()
{
    QFETCH(QString, field);
    QFETCH(int, number);
    QFETCH(int, position);
    QFETCH(QString, written);
    QFETCH(int, read);
    qv_model model;
    shapeModel(model);
    const fleet_numbering numbers(&model);
    // A word converts to 0, so its numeric columns match those of row "0".
    const qint64 value = field.toLongLong();
    QCOMPARE(numbers.number_at_position(value), number);
    QCOMPARE(numbers.position_of_number(value), position);
    QCOMPARE(numbers.written_field(field), written);
    QCOMPARE(read_fleet_index(&model, value), read);
}

QTEST_MAIN(tst_fleet_numbering)
#include "tst_fleet_numbering.moc"
