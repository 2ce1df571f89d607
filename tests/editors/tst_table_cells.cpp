// The cells of the Fleets page's tables as the user types and pastes into
// them: every cell holds a number, a whole number in the year, season,
// fleet and phase columns, and only a catch, abundance or discard row's
// year may be emptied, which deletes the row when the model is saved.

#include "fleet_widget.h"

#include "file_widget.h"
#include "fleet.h"
#include "message_presenter.h"
#include "page_test_support.h"
#include "qv_model.h"
#include "tablemodel.h"
#include "tableview.h"
#include "test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The rich model (FISHERY1, FISHERY2, SURVEY1) open with its Fleets page shown.
struct fleets_page
{
    message_recorder messages;
    QTemporaryDir tmp;
    qvtest::open_model window;
    fleet_widget *page = nullptr;

    bool open()
    {
        if (!qvtest::copyDir(qvtest::fixture(QStringLiteral("models/rich")), dir())
            || !window.read(dir()))
            return false;
        page = new fleet_widget(window.model, &window);
        window.show();
        return true;
    }
    QString dir() const { return tmp.path() + QStringLiteral("/model"); }
    Fleet *fleet(int index) const { return window.model->getFleet(index); }
    // Shows a fleet on a page of the outer tab widget and one of its inner one.
    tableview *view(int fleet, const char *outer, const char *innerTabs, const char *inner,
                    const char *name)
    {
        page->findChild<QComboBox *>(QStringLiteral("comboBox_fleet_name"))->setCurrentIndex(fleet);
        page->findChild<QTabWidget *>(QStringLiteral("tabWidget_fleet"))
            ->setCurrentWidget(page->findChild<QWidget *>(QLatin1String(outer)));
        page->findChild<QTabWidget *>(QLatin1String(innerTabs))
            ->setCurrentWidget(page->findChild<QWidget *>(QLatin1String(inner)));
        return page->findChild<tableview *>(QLatin1String(name));
    }
};

// Key by key; a character beyond ASCII comes as the text of a key the
// keyboard has no code for, as an input method gives it.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Opens the cell's editor as a double click does, types over what it shows
// (an empty text: erases it) and ends the edit with Return.
void typeIntoCell(QAbstractItemView *view, int row, int column, const QString &text)
{
    const QModelIndex cell = view->model()->index(row, column);
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(view->indexWidget(cell));
    QVERIFY(editor);
    editor->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        typeText(editor, text);
    QCOMPARE(editor->text(), text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view closes the editor once the key was handled.
    QTRY_VERIFY(!view->indexWidget(cell));
}

} // namespace

class tst_table_cells : public QObject
{
    Q_OBJECT

private slots:
    void typedCells_data();
    void typedCells();
    void pastedBlockTellsOnce();
    void emptiedYearDeletesTheRowOnSave();
};

void tst_table_cells::typedCells_data()
{
    QTest::addColumn<int>("fleet");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");   // null: the cell keeps its value

    const QString kept;
    // Catch rows of FISHERY1: year, season, fleet, catch, catch_se.
    QTest::newRow("catch") << 0 << "catch" << 3 << "250.5" << "250.5";
    QTest::newRow("catch with an exponent") << 0 << "catch" << 3 << "1e3" << "1e3";
    QTest::newRow("word") << 0 << "catch" << 3 << "abc" << kept;
    QTest::newRow("decimal comma") << 0 << "catch" << 3 << "0,22" << kept;
    QTest::newRow("beyond a double") << 0 << "catch" << 3 << "1e999" << kept;
    QTest::newRow("NaN") << 0 << "catch" << 3 << "NaN" << kept;
    QTest::newRow("snowman") << 0 << "catch" << 3 << QString::fromUtf8("\xe2\x98\x83 snow") << kept;
    QTest::newRow("emptied catch") << 0 << "catch" << 3 << "" << kept;
    QTest::newRow("fraction of a year") << 0 << "catch" << 0 << "1981.5" << kept;
    QTest::newRow("emptied year") << 0 << "catch" << 0 << "" << "";
    QTest::newRow("fraction of a season") << 0 << "catch" << 1 << "1.5" << kept;
    QTest::newRow("emptied season") << 0 << "catch" << 1 << "" << kept;
    QTest::newRow("fraction of a fleet") << 0 << "catch" << 2 << "1.5" << kept;
    // Abundance rows of SURVEY1: year, month, fleet, value, error.
    QTest::newRow("month") << 2 << "abundance" << 1 << "7.5" << "7.5";
    QTest::newRow("emptied abundance year") << 2 << "abundance" << 0 << "" << "";
    QTest::newRow("emptied value") << 2 << "abundance" << 3 << "" << kept;
    // Size selectivity parameter lines of FISHERY1.
    QTest::newRow("initial value") << 0 << "selex" << 2 << "0.5" << "0.5";
    QTest::newRow("fraction of a phase") << 0 << "selex" << 6 << "2.5" << kept;
    QTest::newRow("negative phase") << 0 << "selex" << 6 << "-3" << "-3";
    QTest::newRow("emptied bound") << 0 << "selex" << 0 << "" << kept;
}

void tst_table_cells::typedCells()
{
    QFETCH(int, fleet);
    QFETCH(QString, tab);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    fleets_page p;
    QVERIFY(p.open());
    tableview *view = tab == QLatin1String("catch")
            ? p.view(fleet, "tab_obs", "tabWidget_obs", "tab_catch", "catch_view")
            : tab == QLatin1String("abundance")
            ? p.view(fleet, "tab_obs", "tabWidget_obs", "tab_abundance", "abundance_view")
            : p.view(fleet, "tab_selex", "tabWidget_selex", "tab_selex_size", "size_param_view");
    QVERIFY(view && view->model());
    auto *table = static_cast<tablemodel *>(view->model());
    QVERIFY(table->rowCount() > 1);
    const QStringList before = table->getRowData(1);

    typeIntoCell(view, 1, column, typed);
    QStringList expected = before;
    if (!stored.isNull())
        expected[column] = stored;
    QCOMPARE(table->getRowData(1), expected);
    QCOMPARE(p.messages.texts(), QStringList());
}

// A block pasted with the paste key: what the cells can hold is taken, and
// one message counts the rest.
void tst_table_cells::pastedBlockTellsOnce()
{
    fleets_page p;
    QVERIFY(p.open());
    tableview *view = p.view(0, "tab_obs", "tabWidget_obs", "tab_catch", "catch_view");
    QVERIFY(view);
    const tablemodel *table = p.fleet(0)->getCatchModel();
    view->setCurrentIndex(table->index(0, 0));
    QApplication::clipboard()->setText(QStringLiteral("1979.5\tx\t1\t99\t0,1\n1983\t1\t1\t140\t0.02\n"));
    QTest::keySequence(view, QKeySequence(QKeySequence::Paste));

    QCOMPARE(table->getRowData(0), (QStringList{"1980", "1", "1", "99", "0.01"}));
    QCOMPARE(table->getRowData(1), (QStringList{"1983", "1", "1", "140", "0.02"}));
    QCOMPARE(p.messages.count(), 1);
    QVERIFY(p.messages.texts().first().startsWith(QStringLiteral("3 pasted values were not taken")));
}

// The year typed away: the save writes the fleet's other rows, the page
// shows the row gone, and a message says which row of which table went.
void tst_table_cells::emptiedYearDeletesTheRowOnSave()
{
    fleets_page p;
    QVERIFY(p.open());
    tableview *view = p.view(0, "tab_obs", "tabWidget_obs", "tab_catch", "catch_view");
    QVERIFY(view);
    typeIntoCell(view, 1, 0, QString());
    QCOMPARE(view->model()->rowCount(), 3);
    // The set as it would be saved (the unsaved-edits check) deletes nothing.
    QVERIFY(!p.window.files->written_set().isEmpty());
    QCOMPARE(view->model()->rowCount(), 3);
    QCOMPARE(p.messages.count(), 0);

    QVERIFY(p.window.save());
    QCOMPARE(p.messages.count(), 1);
    QVERIFY(p.messages.texts().first().contains(QStringLiteral("1 catch row of fleet 1 FISHERY1")));
    QCOMPARE(view->model()->rowCount(), 2);
    QCOMPARE(view->model()->index(1, 0).data().toString(), QStringLiteral("1982"));

    const QString data = QString::fromUtf8(
        qvtest::readAll(QDir(p.dir()).filePath(p.window.files->getDataFileName())));
    QVERIFY(data.contains(QStringLiteral(" 1980     1     1   100  0.01 \r\n"
                                         " 1982     1     1   130  0.01 \r\n")));
    QVERIFY(!data.contains(QStringLiteral(" 1981     1     1")));
}

QTEST_MAIN(tst_table_cells)
#include "tst_table_cells.moc"
