// The item delegates: the editor each makes for a column, its limits, and
// the text written back into the table (only what the user changed).

#include "item_delegates.h"
#include "tablemodel.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

namespace {

// A one-row table of `columns` cells holding `text`.
std::unique_ptr<tablemodel> oneRow(int columns, const QString &text)
{
    auto table = std::make_unique<tablemodel>();
    table->setColumnCount(columns);
    QStringList row;
    for (int c = 0; c < columns; ++c)
        row << text;
    // Each cell of the row gets the same text, so a test can edit any column below the count and
    // knows what was there before.
    table->setRowData(0, row);
    return table;
}

// Makes the delegate's editor for column `col`, loads the cell, lets `edit`
// change the editor, writes it back and answers the cell's text.
QString editCell(QItemDelegate &delegate, tablemodel &table, int col,
                 const std::function<void(QWidget *)> &edit)
{
    // The parent is declared before the editor, so the editor's unique_ptr is destroyed first and
    // takes the editor out of the parent's children. In the opposite order the parent would delete
    // the editor and the unique_ptr would delete it again.
    QWidget parent;
    const QModelIndex index = table.index(0, col);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), index));
    // Load, edit and write back run in the order a view uses. The cell has to be loaded before the
    // edit, so that what the user did can be told apart from what the loading did.
    delegate.setEditorData(editor.get(), index);
    // A null `edit` stands for a user who opens the editor and closes it untouched.
    if (edit)
        edit(editor.get());
    delegate.setModelData(editor.get(), &table, index);
    // The answer is read from the table and not from the editor, so a value that was refused on
    // the way shows up as the cell's old text.
    return table.data(index, Qt::EditRole).toString();
}

} // namespace

// Qt Test calls each slot without the `_data` ending as a test, once per row of its `_data`
// partner where there is one. The tests share no members: each builds its own delegate and table,
// so a slot can be added, moved or run alone.
class tst_item_delegates : public QObject
{
    Q_OBJECT

private slots:
    void columnEditors_data();
    void columnEditors();
    void textThatIsNoNumberLoadsAsZero();
    void untouchedEditorKeepsTheCell_data();
    void untouchedEditorKeepsTheCell();
    void typedValuesAreWritten_data();
    void typedValuesAreWritten();
    void columnEditorsTakeTypedText_data();
    void columnEditorsTakeTypedText();
    void catchValuesWrittenInSixDigits_data();
    void catchValuesWrittenInSixDigits();
    void spinBoxDelegateKeepsItsLimits();
    void yearChecks_data();
    void yearChecks();
    void intLimitSetters();
    void doubleLimitSetters();
};

// The limits are doubles for both kinds of spin box; the test casts them back to int for the "int"
// rows. In the "text" rows the two zeros only fill the columns and are not compared.
void tst_item_delegates::columnEditors_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("catch year") << "catch" << 0 << "int" << 1960.0 << 2010.0;
    QTest::newRow("catch season") << "catch" << 1 << "int" << 1.0 << 4.0;
    QTest::newRow("catch amount") << "catch" << 2 << "real" << 0.0 << 1999999.0;
    QTest::newRow("catch other column") << "catch" << 3 << "text" << 0.0 << 0.0;
    // A column of -1 names no cell, yet a line edit is still expected, the same as for a column
    // the delegate has no special editor for.
    QTest::newRow("catch negative column") << "catch" << -1 << "text" << 0.0 << 0.0;
    // 12.999 in the spin box's two decimals.
    QTest::newRow("abundance month") << "abundance" << 1 << "real" << 1.0 << 13.0;
    QTest::newRow("abundance value") << "abundance" << 2 << "real" << 0.0 << 1999999.0;
    QTest::newRow("abundance error") << "abundance" << 3 << "real" << 0.0 << 1.0;
    // The ranges 0 to 99 and 0 to 99.99 in the lambda rows equal the ranges a new QSpinBox and
    // QDoubleSpinBox start with.
    QTest::newRow("lambda component") << "lambda" << 0 << "int" << 0.0 << 99.0;
    QTest::newRow("lambda value") << "lambda" << 3 << "real" << 0.0 << 99.99;
    QTest::newRow("lambda method") << "lambda" << 4 << "int" << 0.0 << 99.0;
    QTest::newRow("mbweight column 2") << "mbweight" << 2 << "int" << 0.0 << 2.0;
    QTest::newRow("mbweight value") << "mbweight" << 4 << "real" << 0.0 << 20.0;
    QTest::newRow("mbweight fraction") << "mbweight" << 5 << "real" << 0.0 << 1.0;
}

void tst_item_delegates::columnEditors()
{
    QFETCH(QString, delegate);
    QFETCH(int, column);
    QFETCH(QString, kind);
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    QWidget page;
    std::unique_ptr<QItemDelegate> d;
    if (delegate == QLatin1String("catch")) {
        // The limits are set before createEditor is called, because the box it returns is compared
        // with them: minYear 1960 and maxYear 2010 have to come back as the range of the column 0
        // editor.
        auto *c = new catchdelegate(&page);
        c->minYear = 1960;
        c->maxYear = 2010;
        c->maxSeason = 4;
        c->maxCatch = 1999999;
        d.reset(c);
    } else if (delegate == QLatin1String("abundance")) {
        auto *a = new abundancedelegate(&page);
        a->maxValue = 1999999;
        d.reset(a);
    } else if (delegate == QLatin1String("lambda")) {
        d.reset(new lambdaDelegate(&page));
    } else {
        d.reset(new mbweightdelegate(&page));
    }
    // Ends the page's ownership, which leaves the unique_ptr as the delegate's one owner.
    d->setParent(nullptr);

    // Six columns reach up to index 5, the highest column the data rows ask for. A new row with a
    // higher column needs a wider table here.
    auto table = oneRow(6, QStringLiteral("1"));
    QWidget parent;
    std::unique_ptr<QWidget> editor(
        d->createEditor(&parent, QStyleOptionViewItem(), table->index(0, column)));
    QVERIFY(editor);
    // The editor has to be a child of the widget passed in, since a view passes its viewport and
    // expects the editor to appear inside it.
    QCOMPARE(editor->parent(), &parent);
    if (kind == QLatin1String("int")) {
        // The cast checks the kind of editor as well: it gives null for a QDoubleSpinBox, so an
        // "int" column that turned into a real one fails at the next line.
        auto *spin = qobject_cast<QSpinBox *>(editor.get());
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), int(minimum));
        QCOMPARE(spin->maximum(), int(maximum));
    } else if (kind == QLatin1String("real")) {
        auto *spin = qobject_cast<QDoubleSpinBox *>(editor.get());
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), minimum);
        QCOMPARE(spin->maximum(), maximum);
    } else {
        QVERIFY(qobject_cast<QLineEdit *>(editor.get()));
    }
}

// Each delegate works on a column of its own, so whatever one of them writes cannot change the
// "abc" the next one loads.
void tst_item_delegates::textThatIsNoNumberLoadsAsZero()
{
    auto table = oneRow(3, QStringLiteral("abc"));
    spinBoxDelegate ints;
    editCell(ints, *table, 0, [](QWidget *editor) {
        // A failing QCOMPARE returns from the lambda only. The failure is recorded, but editCell
        // still writes back and the test goes on.
        QCOMPARE(static_cast<QSpinBox *>(editor)->value(), 0);
    });
    doubleSpinBoxDelegate reals;
    editCell(reals, *table, 1, [](QWidget *editor) {
        QCOMPARE(static_cast<QDoubleSpinBox *>(editor)->value(), 0.0);
    });
    lineEditDelegate texts;
    QCOMPARE(editCell(texts, *table, 2, nullptr), QStringLiteral("abc"));
}

// An editor closed without a change writes nothing, so a cell that its
// editor cannot show as it is keeps what it holds.
void tst_item_delegates::untouchedEditorKeepsTheCell_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<QString>("stored");
    QTest::newRow("word in an integer box") << "spin" << "abc";
    QTest::newRow("fraction in an integer box") << "spin" << "12.5";
    // With the maximum of 3000 set in the test the box cannot show 4000. Writing back its value
    // without a check for a change would put another number in the cell.
    QTest::newRow("above the integer box") << "spin" << "4000";
    QTest::newRow("three decimals in a real box") << "real" << "0.125";
    // A write without a change would show here as a lost zero: 10.50 formatted anew as a number
    // becomes 10.5.
    QTest::newRow("real number text") << "realedit" << "10.50";
    // Catches are written in six significant digits, so rewriting this cell would turn 1234567.25
    // into 1.23457e+06.
    QTest::newRow("catch with many digits") << "catch" << "1234567.25";
}

void tst_item_delegates::untouchedEditorKeepsTheCell()
{
    QFETCH(QString, delegate);
    QFETCH(QString, stored);
    std::unique_ptr<QItemDelegate> d;
    int column = 0;
    if (delegate == QLatin1String("spin")) {
        auto *ints = new spinBoxDelegate;
        ints->maximum = 3000;
        d.reset(ints);
    } else if (delegate == QLatin1String("real")) {
        d.reset(new doubleSpinBoxDelegate);
    } else if (delegate == QLatin1String("realedit")) {
        d.reset(new doubleEditDelegate);
    } else {
        auto *c = new catchdelegate;
        // The maximum lies above the stored 1234567.25, so the range does not interfere and the
        // row tests the digits alone.
        c->maxCatch = 1999999;
        d.reset(c);
        // Column 2 is where this delegate makes its real-number box; the other delegates here are
        // tried on column 0.
        column = 2;
    }
    auto table = oneRow(3, stored);
    QCOMPARE(editCell(*d, *table, column, nullptr), stored);
}

// The cell holds "abc" before each row is typed, so "abc" in the last column means that the typed
// text was refused and nothing was written.
void tst_item_delegates::typedValuesAreWritten_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("integer") << "spin" << "42" << "42";
    // The box already shows 0 for the word "abc", and typing 0 leaves its value the same. The zero
    // must still be stored, so comparing the value before and after is not enough to detect an
    // edit.
    QTest::newRow("zero over a word") << "spin" << "0" << "0";
    QTest::newRow("real with a point") << "real" << "2.5" << "2.5";
    QTest::newRow("length bin") << "realedit" << "10.25" << "10.25";
    QTest::newRow("large length bin") << "realedit" << "1250" << "1250";
    QTest::newRow("length bin kept to six digits") << "realedit" << "3.1415926" << "3.14159";
    QTest::newRow("no number leaves the bin") << "realedit" << "ten" << "abc";
    QTest::newRow("comma is no decimal point") << "realedit" << "2,5" << "abc";
    // The data file cannot hold these: the bin stays.
    QTest::newRow("nan leaves the bin") << "realedit" << "nan" << "abc";
    QTest::newRow("inf leaves the bin") << "realedit" << "inf" << "abc";
    // The largest float is about 3.4e38, so 1e39 fits a double but not a float.
    QTest::newRow("beyond a float leaves the bin") << "realedit" << "1e39" << "abc";
    QTest::newRow("trailing junk leaves the bin") << "realedit" << "0.15abc" << "abc";
    QTest::newRow("whole number") << "intedit" << "42" << "42";
    // A whole number outside the range is moved to the nearer limit and not refused: with the
    // range -100 to 100, 400 is stored as 100.
    QTest::newRow("whole number kept within the limits") << "intedit" << "400" << "100";
    QTest::newRow("fraction is no whole number") << "intedit" << "3.7" << "abc";
    QTest::newRow("exponent is no whole number") << "intedit" << "1e3" << "abc";
    // The largest 32-bit int is 2147483647, so this text is a whole number that cannot be held. It
    // is refused and not moved to the limit, unlike 400 above.
    QTest::newRow("beyond an int") << "intedit" << "3000000000" << "abc";
    QTest::newRow("word is no whole number") << "intedit" << "ten" << "abc";
    // Zero and negative years count back from the last year: with the range 1950 to 2020, -2 gives
    // 2020 - 2 = 2018.
    QTest::newRow("year counted back") << "yearedit" << "-2" << "2018";
    QTest::newRow("fraction is no year") << "yearedit" << "1990.5" << "abc";
}

// Typed into the editor as the user types, under a desktop locale whose
// decimal separator is a comma: numbers are read in the C locale's syntax.
void tst_item_delegates::typedValuesAreWritten()
{
    QFETCH(QString, delegate);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // A default-constructed QLocale copies the current default, which is kept here to be put back
    // after the edit.
    const QLocale desktop;
    // The switch comes before the delegate and the editor are made, because widgets take up the
    // default locale when they are created.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::unique_ptr<QItemDelegate> d;
    if (delegate == QLatin1String("spin")) {
        d.reset(new spinBoxDelegate);
    } else if (delegate == QLatin1String("real")) {
        d.reset(new doubleSpinBoxDelegate);
    } else if (delegate == QLatin1String("intedit")) {
        auto *ints = new intEditDelegate;
        ints->setRange(-100, 100);
        d.reset(ints);
    } else if (delegate == QLatin1String("yearedit")) {
        auto *years = new yearEditDelegate;
        years->setRange(1950, 2020);
        d.reset(years);
    } else {
        d.reset(new doubleEditDelegate);
    }
    auto table = oneRow(1, QStringLiteral("abc"));
    const QString text = editCell(*d, *table, 0, [typed](QWidget *editor) {
        // The editor is either a line edit itself or a spin box with a line edit inside it, so the
        // child is looked up when the cast fails.
        QLineEdit *line = qobject_cast<QLineEdit *>(editor);
        if (!line)
            line = editor->findChild<QLineEdit *>();
        QVERIFY(line);
        // Selecting the loaded text makes the first key replace it. Without this the typed text
        // would be joined to what the editor already shows.
        line->selectAll();
        QTest::keyClicks(line, typed);
    });
    // The locale is restored before the comparison, because a failing QCOMPARE returns at once and
    // would leave German set for the tests that follow.
    QLocale::setDefault(desktop);
    QCOMPARE(text, stored);
}

// The cells start as "3", so a stored "3" means that the typed text did not get into the table.
void tst_item_delegates::columnEditorsTakeTypedText_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("year box") << 0 << "1995" << "1995";
    QTest::newRow("real box") << 4 << "12.5" << "12.5";
    QTest::newRow("line edit: number") << 6 << "0.25" << "0.25";
    QTest::newRow("line edit: word refused by the table") << 6 << "abc" << "3";
    QTest::newRow("line edit: decimal comma refused by the table") << 6 << "0,22" << "3";
}

// The column delegates ask a spin box to interpret its typed text before
// they take its value: a box whose value waits for the edit to finish (as
// with keyboard tracking off) still gives what was typed.
void tst_item_delegates::columnEditorsTakeTypedText()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    mbweightdelegate d;
    // Column 6 is the highest one used, so the row needs seven cells.
    auto table = oneRow(7, QStringLiteral("3"));
    const QString text = editCell(d, *table, column, [typed](QWidget *editor) {
        QLineEdit *line = qobject_cast<QLineEdit *>(editor);
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor)) {
            // With tracking off the typed digits sit in the line edit while value() stays at the
            // old number. No Return is sent, so the delegate has to bring the value up to date
            // itself.
            spin->setKeyboardTracking(false);
            line = spin->findChild<QLineEdit *>();
        }
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, typed);
    });
    QCOMPARE(text, stored);
}

void tst_item_delegates::catchValuesWrittenInSixDigits_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("stored");
    // Six significant digits turn 1234567 into 1.23457e+06, which reads back as 1234570. The other
    // two rows show that short numbers get neither an exponent nor trailing zeros.
    QTest::newRow("large") << 1234567.0 << "1.23457e+06";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("whole") << 12.0 << "12";
}

void tst_item_delegates::catchValuesWrittenInSixDigits()
{
    QFETCH(double, typed);
    QFETCH(QString, stored);
    catchdelegate d;
    // The limit has to be above 1234567, or setValue would cut the number down to the box's
    // maximum before it is written.
    d.maxCatch = 1999999;
    auto table = oneRow(3, QStringLiteral("0"));
    const QString text = editCell(d, *table, 2, [typed](QWidget *editor) {
        static_cast<QDoubleSpinBox *>(editor)->setValue(typed);
    });
    QCOMPARE(text, stored);
}

void tst_item_delegates::spinBoxDelegateKeepsItsLimits()
{
    spinBoxDelegate d;
    QCOMPARE(d.minimum, 0);
    QCOMPARE(d.maximum, 100);
    // The new limits are set before the editor is made. 1995 lies outside the default 0 to 100, so
    // loading it unchanged shows that the box uses the new range.
    d.minimum = 1900;
    d.maximum = 3000;
    auto table = oneRow(1, QStringLiteral("1995"));
    // Typed text that was never interpreted is taken, then kept in range.
    const QString text = editCell(d, *table, 0, [](QWidget *editor) {
        auto *spin = static_cast<QSpinBox *>(editor);
        QCOMPARE(spin->value(), 1995);
        spin->setValue(4000);
    });
    QCOMPARE(text, QStringLiteral("3000"));
}

void tst_item_delegates::yearChecks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("checked");
    QTest::newRow("relative") << "-2" << "2018";
    // Zero takes the same path as the negative numbers: 2020 + 0 is the last year. 1800 is
    // positive, so it is taken as a real year and raised to 1950.
    QTest::newRow("zero is the last year") << "0" << "2020";
    QTest::newRow("below the first") << "1800" << "1950";
    QTest::newRow("inside") << "1990" << "1990";
    QTest::newRow("no number") << "abc" << "abc";
}

void tst_item_delegates::yearChecks()
{
    QFETCH(QString, text);
    QFETCH(QString, checked);
    yearEditDelegate d;
    // Before any limit is set the delegate reports itself as unlimited, although its getters
    // already answer -50 and 3000.
    QVERIFY(!d.isLimited());
    QCOMPARE(d.getMinimum(), -50);
    QCOMPARE(d.getMaximum(), 3000);
    // The limits are passed in the wrong order on purpose: setRange has to sort them, as the
    // expected 2018 and 1950 count from 2020 as the last year and 1950 as the first.
    d.setRange(2020, 1950);
    QCOMPARE(d.checkText(text), checked);
}

// The steps build on each other, so their order matters. -7 passes unchanged only while no limit
// is set, and the later numbers depend on the minimum of 10 set first.
void tst_item_delegates::intLimitSetters()
{
    intEditDelegate d;
    QCOMPARE(d.checkText(QStringLiteral("-7")), QStringLiteral("-7"));
    d.setMinimum(10);
    QCOMPARE(d.getMaximum(), 32768);
    d.setMaximum(5);
    // A maximum below the current minimum pushes the minimum down to 100 below it: 5 - 100 = -95.
    // The range stays in order, and the two checks that follow land on its ends.
    QCOMPARE(d.getMinimum(), -95);
    QVERIFY(d.isLimited());
    QCOMPARE(d.checkText(QStringLiteral("7")), QStringLiteral("5"));
    QCOMPARE(d.checkText(QStringLiteral("-200")), QStringLiteral("-95"));
}

void tst_item_delegates::doubleLimitSetters()
{
    doubleEditDelegate never;
    // Six significant digits are applied even when no limit was ever set.
    QCOMPARE(never.checkText(QStringLiteral("3.1415926")), QStringLiteral("3.14159"));

    doubleEditDelegate d;
    d.setRange(5.0, 1.0);
    QCOMPARE(d.getMinimum(), 1.0);
    QCOMPARE(d.getMaximum(), 5.0);
    QCOMPARE(d.checkText(QStringLiteral("7.25")), QStringLiteral("5"));
    QCOMPARE(d.checkText(QStringLiteral("x")), QStringLiteral("x"));

    doubleEditDelegate m;
    m.setMinimum(3.0);
    // Setting the minimum of a delegate without limits puts the maximum 1 above it, 3 + 1 = 4. In
    // the other direction, a maximum of -2 below that minimum moves the minimum to -2 - 1 = -3.
    QCOMPARE(m.getMaximum(), 4.0);
    m.setMaximum(-2.0);
    QCOMPARE(m.getMinimum(), -3.0);
    m.setDecimals(2);
    QCOMPARE(m.checkText(QStringLiteral("-2.5")), QStringLiteral("-2.5"));
    // -1.234 lies above the maximum of -2, so the limit comes back and not the number rounded to
    // two decimals. -2.5 lies between -3 and -2 and is kept.
    QCOMPARE(m.checkText(QStringLiteral("-1.234")), QStringLiteral("-2"));
}

// Makes the main function with the application object that widgets need. The moc file is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_item_delegates)
#include "tst_item_delegates.moc"
