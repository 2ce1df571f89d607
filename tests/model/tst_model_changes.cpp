// The model's change count: every change of a table moves it, reading a
// table never does. The window skips its comparison of the model with its
// files while the count stands, so a change that does not move it would be
// an edit lost without a question.

#include "model_changes.h"
#include "tablemodel.h"

#include <QtTest>

#include <functional>

namespace {

using table_edit = std::function<void(tablemodel &)>;

// Three rows of three cells, the second row labelled.
void fill(tablemodel &table)
{
    table.setColumnCount(3);
    for (int row = 0; row < 3; ++row)
        table.setRowData(row, QStringList{"1", "2", "3"});
    table.setRowHeader(1, QStringLiteral("second"));
}

} // namespace

Q_DECLARE_METATYPE(table_edit)

class tst_model_changes : public QObject
{
    Q_OBJECT

private slots:
    void everyTableChangeMovesTheCount_data();
    void everyTableChangeMovesTheCount();
    void readingMovesNothing();
};

void tst_model_changes::everyTableChangeMovesTheCount_data()
{
    QTest::addColumn<table_edit>("edit");
    const auto cell = [](tablemodel &t, int row, int column) { return t.index(row, column); };
    QTest::newRow("a cell typed") << table_edit([cell](tablemodel &t) {
        t.setData(cell(t, 1, 2), QStringLiteral("9"));
    });
    QTest::newRow("a row as texts") << table_edit([](tablemodel &t) {
        t.setRowData(0, QStringList{"4", "5", "6"});
    });
    QTest::newRow("a row as numbers") << table_edit([](tablemodel &t) {
        t.setRowData(2, QVector<double>{4, 5, 6});
    });
    QTest::newRow("a row as cells") << table_edit([](tablemodel &t) {
        t.setRowData(1, table_row(QStringList{"7"}));
    });
    QTest::newRow("a row as a line") << table_edit([](tablemodel &t) { t.setRowText(0, "8 8 8"); });
    QTest::newRow("a row past the end") << table_edit([](tablemodel &t) {
        t.setRowData(5, QStringList{"1"});
    });
    QTest::newRow("rows inserted") << table_edit([](tablemodel &t) { t.insertRows(1, 2); });
    QTest::newRow("rows removed") << table_edit([](tablemodel &t) { t.removeRows(0, 1); });
    QTest::newRow("columns inserted") << table_edit([](tablemodel &t) { t.insertColumns(0, 1); });
    QTest::newRow("columns removed") << table_edit([](tablemodel &t) { t.removeColumns(2, 1); });
    QTest::newRow("fewer rows") << table_edit([](tablemodel &t) { t.setRowCount(1); });
    QTest::newRow("more rows") << table_edit([](tablemodel &t) { t.setRowCount(7); });
    QTest::newRow("fewer columns") << table_edit([](tablemodel &t) { t.setColumnCount(2); });
    QTest::newRow("more columns") << table_edit([](tablemodel &t) { t.setColumnCount(4); });
    // Labels are written: parameter lines carry their row's name.
    QTest::newRow("a row label") << table_edit([](tablemodel &t) {
        t.setRowHeader(0, QStringLiteral("first"));
    });
    QTest::newRow("a column label") << table_edit([](tablemodel &t) {
        t.setColumnHeader(1, QStringLiteral("B"));
    });
    QTest::newRow("the column labels") << table_edit([](tablemodel &t) {
        t.setHeader(QStringList{"A", "B", "C"});
    });
    QTest::newRow("a label through the view's call") << table_edit([](tablemodel &t) {
        t.setHeaderData(2, Qt::Vertical, QStringLiteral("third"));
    });
}

void tst_model_changes::everyTableChangeMovesTheCount()
{
    QFETCH(table_edit, edit);
    tablemodel table;
    fill(table);
    const quint64 before = model_changes::count();
    edit(table);
    QVERIFY(model_changes::count() > before);
}

// Views and writers read tables all the time; a cell given the text it
// holds, or a table its own size, is no change either.
void tst_model_changes::readingMovesNothing()
{
    tablemodel table;
    fill(table);
    const quint64 before = model_changes::count();
    QCOMPARE(table.getRowData(1), QStringList({"1", "2", "3"}));
    QCOMPARE(table.getRowHeader(1), QStringLiteral("second"));
    QCOMPARE(table.data(table.index(0, 0)).toString(), QStringLiteral("1"));
    QVERIFY(table.setData(table.index(0, 0), QStringLiteral("1")));
    table.setRowCount(3);
    table.setColumnCount(3);
    QVERIFY(!table.removeRows(3, 1));
    QVERIFY(!table.setData(table.index(5, 5), QStringLiteral("1")));
    QCOMPARE(model_changes::count(), before);
}

QTEST_MAIN(tst_model_changes)
#include "tst_model_changes.moc"
