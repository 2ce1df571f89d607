// The new-fleet dialog: its form, the entries it starts with, its type
// choices, and OK and Cancel closing it.

#include "NewFleetDialog.h"
#include "page_test_support.h"
#include "user_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Each test builds a new dialog and finds its parts by object name, so renaming a widget in the
// form breaks these tests even when the dialog looks the same.
class tst_new_fleet_dialog : public QObject
{
    Q_OBJECT

private slots:
    void builtWithoutConnectionWarnings();
    void startsEmptyWithTheFirstType();
    void typeChoices();
    void formCells_data();
    void formCells();
    void buttonsClose_data();
    void buttonsClose();
};

void tst_new_fleet_dialog::builtWithoutConnectionWarnings()
{
    // The watch has to exist before the dialog, because the connections it listens for are made
    // while the dialog is constructed.
    qvtest::connect_watch watch;
    NewFleetDialog dialog;
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
}

void tst_new_fleet_dialog::startsEmptyWithTheFirstType()
{
    // The parent is declared first so that the dialog is destroyed before it. The other way round,
    // the parent would try to delete a child that lives on the stack.
    QWidget parent;
    NewFleetDialog dialog(&parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("NewFleetDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.size(), QSize(380, 187));
    QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))->text().isEmpty());
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("comboBox_type"))->currentText(),
             QStringLiteral("Fishing with observed catch"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_copyfleet"))->text(),
             QStringLiteral("fleetname"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_defaultdata"))->text(),
             QStringLiteral("All data taken from default fleet."));
    const auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // The whole set of flags is compared, so an additional button fails here just as a missing one
    // does.
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons->orientation(), Qt::Horizontal);
}

// The order of the Fleets page's type box: item index + 1 is the fleet type.
void tst_new_fleet_dialog::typeChoices()
{
    NewFleetDialog dialog;
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_type"));
    QStringList items;
    for (int i = 0; i < types->count(); ++i)
        items << types->itemText(i);
    // The list is compared in order and in full, since the position carries the meaning: "Survey"
    // at index 2 is fleet type 3, and an item put in front of it would shift that number.
    QCOMPARE(items, QStringList({QStringLiteral("Fishing with observed catch"),
                                 QStringLiteral("Bycatch with unobserved catch"),
                                 QStringLiteral("Survey"), QStringLiteral("Ignore")}));
    types->setCurrentIndex(2);
    QCOMPARE(types->currentText(), QStringLiteral("Survey"));
}

// The text column counts for labels only; the empty strings for the line edit and the combo box
// are not compared. There is no column for the row span because the test expects 1 for each
// widget.
void tst_new_fleet_dialog::formCells_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columnSpan");
    QTest::newRow("name label") << "label_name" << "Name:" << 0 << 0 << 1;
    QTest::newRow("name") << "lineEdit_name" << "" << 0 << 1 << 3;
    QTest::newRow("type label") << "label_type" << "Type:" << 1 << 0 << 1;
    QTest::newRow("type") << "comboBox_type" << "" << 1 << 1 << 3;
    // This label covers columns 0 and 1, which is why the fleet name beside it starts at column 2.
    QTest::newRow("copy data") << "label_copydata" << "All data is copied from fleet" << 2 << 0
                               << 2;
    QTest::newRow("copy fleet") << "label_copyfleet" << "fleetname" << 2 << 2 << 1;
    QTest::newRow("default data") << "label_defaultdata" << "All data taken from default fleet."
                                  << 3 << 0 << 3;
}

void tst_new_fleet_dialog::formCells()
{
    QFETCH(QString, object);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, columnSpan);
    NewFleetDialog dialog;
    auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    auto *w = dialog.findChild<QWidget *>(object);
    QVERIFY(w);
    const int index = grid->indexOf(w);
    // indexOf answers -1 for a widget that is not directly in this grid. Stopping here matters
    // because getItemPosition sets nothing for such an index, and the four ints would be read
    // without a value.
    QVERIFY(index >= 0);
    int r, c, rs, cs;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
    QCOMPARE(rs, 1);
    QCOMPARE(cs, columnSpan);
    if (auto *label = qobject_cast<QLabel *>(w))
        QCOMPARE(label->text(), text);
}

// The enum values are stored as ints to fit the int columns, and the test turns the button back
// into its enum type before it looks it up.
void tst_new_fleet_dialog::buttonsClose_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

// Run as the editor runs its dialogs, through the dialog seam; the entries
// stay as typed, nothing is read from them.
void tst_new_fleet_dialog::buttonsClose()
{
    QFETCH(int, button);
    QFETCH(int, result);
    dialog_script script;
    bool closedByButton = false;
    // The handler runs inside exec below, while this function is still active, so it may hold
    // closedByButton by reference.
    script.onDialog([button, &closedByButton](QDialog *d) {
        auto *buttons = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        buttons->button(QDialogButtonBox::StandardButton(button))->click();
        // Visibility and result are read right after the click, because the button itself has to
        // close the dialog before the handler returns.
        closedByButton = !d->isVisible();
        return d->result();
    });
    NewFleetDialog dialog;
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_name"));
    name->setText(QStringLiteral("Trawl"));
    // A new dialog's result is 0, the same as Rejected, so Cancel could pass without having done
    // anything. -1 is neither Accepted nor Rejected, so the click must set the result.
    dialog.setResult(-1);
    QCOMPARE(user_dialogs::current()->exec(&dialog), result);
    QVERIFY(closedByButton);
    QCOMPARE(name->text(), QStringLiteral("Trawl"));
    // One request shows that the dialog went through the script once and opened no further dialog
    // on the way.
    QCOMPARE(script.requests(QStringLiteral("dialog")).size(), 1);
}

QTEST_MAIN(tst_new_fleet_dialog)
#include "tst_new_fleet_dialog.moc"
