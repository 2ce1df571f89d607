// The cells of the Fleets page's tables as the user types and pastes into
// them: every cell holds a number, a whole number in the year, season,
// fleet, phase, tag-group, method and component columns, and only a catch,
// abundance or discard row's year may be emptied, which deletes the row
// when the model is saved. A paste adds rows below the last only to those
// three tables, and only rows it fills whole.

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
#include <QMap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The data file's size-frequency and tag sections, empty in the rich model,
// and the same with a method of two bins and two recaptures, each with two
// rows of FISHERY1.
const char emptySections[] =
    "0 # N sizefreq methods to read \r\n"
    "#_Sizefreq bins\r\n"
    "#Method Yr Month Flt Gender Part Nsamp datavector(female-male)\r\n"
    "#\r\n"
    "0 # do tags (0/1)\r\n";
const char filledSections[] =
    "1 # N sizefreq methods to read\r\n"
    " 2 #_Sizefreq N bins per method\r\n"
    " 2 #_Sizetfreq units (bio/num) per method\r\n"
    " 3 #_Sizefreq scale (kg/lbs/cm/inches) per method\r\n"
    " 1e-9 #_Sizefreq mincomp per method\r\n"
    " 2 #_Sizefreq N obs per method\r\n"
    "#_Sizefreq bins\r\n"
    " 10 20\r\n"
    " 1 1990 7 1 0 0 20 0.4 0.6\r\n"
    " 1 1991 7 1 0 0 20 0.3 0.7\r\n"
    "#\r\n"
    "1 # do tags (0/1)\r\n"
    "1 # N_tag_groups\r\n"
    "2 # N_recapture_events\r\n"
    "0 # Mixing_latency_period\r\n"
    "10 # Max_periods\r\n"
    " 1 1 1990 1 999 0 1 100\r\n"
    " 1 1991 7 1 5\r\n"
    " 1 1992 7 1 3\r\n";

// Where the page shows a table: the page of the outer tab widget, and the
// inner tab widget and its page when there is one.
struct table_place
{
    const char *outer;
    const char *innerTabs;
    const char *inner;
    const char *view;
};

const QMap<QString, table_place> &places()
{
    static const QMap<QString, table_place> all{
        {"catch", {"tab_obs", "tabWidget_obs", "tab_catch", "catch_view"}},
        {"abundance", {"tab_obs", "tabWidget_obs", "tab_abundance", "abundance_view"}},
        {"recapture", {"tab_obs", "tabWidget_obs", "tab_obs_recap", "recap_view"}},
        {"length", {"tab_comp", "tabWidget_comp", "tab_length", "length_view"}},
        {"size frequency", {"tab_comp", "tabWidget_comp", "tab_general", "gen_view"}},
        {"selex", {"tab_selex", "tabWidget_selex", "tab_selex_size", "size_param_view"}},
        {"lambda", {"tab_lambdas", nullptr, nullptr, "lambda_view"}},
    };
    return all;
}

// The rich model (FISHERY1, FISHERY2, SURVEY1), with size-frequency and
// tag-recapture rows, open with its Fleets page shown.
struct fleets_page
{
    message_recorder messages;
    QTemporaryDir tmp;
    qvtest::open_model window;
    fleet_widget *page = nullptr;

    bool open()
    {
        if (!qvtest::copyDir(qvtest::fixture(QStringLiteral("models/rich")), dir()))
            return false;
        const QString data = QDir(dir()).filePath(QStringLiteral("rich.dat"));
        QByteArray bytes = qvtest::readAll(data);
        if (!bytes.contains(emptySections))
            return false;
        bytes.replace(emptySections, filledSections);
        if (!qvtest::writeAll(data, bytes) || !window.read(dir()))
            return false;
        page = new fleet_widget(window.model, &window);
        window.show();
        return true;
    }
    QString dir() const { return tmp.path() + QStringLiteral("/model"); }
    Fleet *fleet(int index) const { return window.model->getFleet(index); }
    // Shows a table of a fleet, by its name in places().
    tableview *view(int fleet, const QString &table)
    {
        const table_place place = places().value(table);
        page->findChild<QComboBox *>(QStringLiteral("comboBox_fleet_name"))->setCurrentIndex(fleet);
        page->findChild<QTabWidget *>(QStringLiteral("tabWidget_fleet"))
            ->setCurrentWidget(page->findChild<QWidget *>(QLatin1String(place.outer)));
        if (place.innerTabs) {
            page->findChild<QTabWidget *>(QLatin1String(place.innerTabs))
                ->setCurrentWidget(page->findChild<QWidget *>(QLatin1String(place.inner)));
        }
        return page->findChild<tableview *>(QLatin1String(place.view));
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
    void pastedBelowTheLastRow_data();
    void pastedBelowTheLastRow();
    void pastedRowsSaveAsPasted();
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
    // The columns read as whole numbers: a recapture's tag group, a size
    // frequency row's method and a lambda's component.
    QTest::newRow("tag group") << 0 << "recapture" << 0 << "2" << "2";
    QTest::newRow("fraction of a tag group") << 0 << "recapture" << 0 << "1.5" << kept;
    QTest::newRow("fraction of a method") << 0 << "size frequency" << 0 << "1.5" << kept;
    QTest::newRow("size-frequency year") << 0 << "size frequency" << 1 << "1992" << "1992";
    QTest::newRow("lambda component") << 0 << "lambda" << 0 << "6" << "6";
    QTest::newRow("fraction of a component") << 0 << "lambda" << 0 << "4.5" << kept;
    QTest::newRow("lambda value") << 0 << "lambda" << 2 << "0.25" << "0.25";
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
    tableview *view = p.view(fleet, tab);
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
    tableview *view = p.view(0, QStringLiteral("catch"));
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

void tst_table_cells::pastedBelowTheLastRow_data()
{
    QTest::addColumn<int>("fleet");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("column");     // of the first pasted value
    QTest::addColumn<QString>("below");  // the line pasted below the last row
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("refused");

    // Catch and abundance rows are records of their own: a whole one is
    // added, any other line below the last row is refused.
    QTest::newRow("whole catch row") << 0 << "catch" << 0 << "1985\t1\t1\t150\t0.02" << true << 0;
    QTest::newRow("values past the last column") << 0 << "catch" << 0
            << "1985\t1\t1\t150\t0.02\t9" << true << 0;
    QTest::newRow("whole abundance row") << 2 << "abundance" << 0 << "1993\t7\t3\t1.6\t0.2"
            << true << 0;
    QTest::newRow("year and season only") << 0 << "catch" << 0 << "1985\t1" << false << 2;
    QTest::newRow("from the second column") << 0 << "catch" << 1 << "1\t1\t150\t0.02" << false
            << 4;
    QTest::newRow("empty field") << 0 << "catch" << 0 << "1985\t\t1\t150\t0.02" << false << 4;
    QTest::newRow("a value no cell takes") << 0 << "catch" << 0 << "1985\t1\t1\tx\t0.02"
            << false << 5;
    QTest::newRow("blank year") << 0 << "catch" << 0 << " \t1\t1\t150\t0.02" << false << 5;
    // The rows of these the model sets: parameter lines, and rows that
    // follow a count box of the page.
    QTest::newRow("parameter line") << 0 << "selex" << 0
            << "10\t90\t50\t50\t5\t0\t2\t0\t0\t0\t0\t0.5\t0\t0" << false << 14;
    QTest::newRow("length composition") << 0 << "length" << 0
            << "1992\t7\t1\t0\t0\t50\t0.2\t0.5\t0.3" << false << 9;
    QTest::newRow("lambda") << 0 << "lambda" << 0 << "1\t2\t1\t1" << false << 4;
    QTest::newRow("recapture") << 0 << "recapture" << 0 << "1\t1993\t7\t1\t2" << false << 5;
}

// The paste starts at the last row, which it writes with what the row
// holds, and goes on one line below it.
void tst_table_cells::pastedBelowTheLastRow()
{
    QFETCH(int, fleet);
    QFETCH(QString, tab);
    QFETCH(int, column);
    QFETCH(QString, below);
    QFETCH(bool, added);
    QFETCH(int, refused);

    fleets_page p;
    QVERIFY(p.open());
    tableview *view = p.view(fleet, tab);
    QVERIFY(view && view->model());
    auto *table = static_cast<tablemodel *>(view->model());
    const int rows = table->rowCount();
    QVERIFY(rows > 0);
    QList<QStringList> before;
    for (int r = 0; r < rows; ++r)
        before << table->getRowData(r);

    view->setCurrentIndex(table->index(rows - 1, column));
    const QStringList last = before.last().mid(column);
    QApplication::clipboard()->setText(last.join(QLatin1Char('\t')) + QLatin1Char('\n') + below);
    QTest::keySequence(view, QKeySequence(QKeySequence::Paste));

    QCOMPARE(table->rowCount(), rows + (added ? 1 : 0));
    for (int r = 0; r < rows; ++r)
        QCOMPARE(table->getRowData(r), before.at(r));
    if (added) {
        const QStringList values = below.split(QLatin1Char('\t'));
        QCOMPARE(table->getRowData(rows), values.mid(0, table->columnCount()));
    }
    QCOMPARE(p.messages.count(), refused > 0 ? 1 : 0);
    if (refused > 0) {
        QVERIFY2(p.messages.texts().first().startsWith(
                     QStringLiteral("%1 pasted values were not taken").arg(refused)),
                 qPrintable(p.messages.texts().first()));
    }
}

// What a paste adds below the last row is what the save writes; a line it
// refused leaves no row at all, so nothing of it is written.
void tst_table_cells::pastedRowsSaveAsPasted()
{
    fleets_page p;
    QVERIFY(p.open());
    tableview *view = p.view(0, QStringLiteral("catch"));
    QVERIFY(view);
    const tablemodel *table = p.fleet(0)->getCatchModel();
    view->setCurrentIndex(table->index(2, 0));
    QApplication::clipboard()->setText(
        QStringLiteral("1982\t1\t1\t130\t0.01\n1986\t1\n1985\t1\t1\t150\t0.02\n"));
    QTest::keySequence(view, QKeySequence(QKeySequence::Paste));
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(p.messages.count(), 1);
    QVERIFY(p.messages.texts().first().startsWith(QStringLiteral("2 pasted values were not taken")));

    p.messages.clear();
    QVERIFY(p.window.save());
    QCOMPARE(p.messages.texts(), QStringList());
    const QString data = QString::fromUtf8(
        qvtest::readAll(QDir(p.dir()).filePath(p.window.files->getDataFileName())));
    QVERIFY(data.contains(QStringLiteral(" 1982     1     1   130  0.01 \r\n"
                                         " 1985     1     1   150  0.02 \r\n")));
    QVERIFY(!data.contains(QStringLiteral(" 1986 ")));
}

// The year typed away: the save writes the fleet's other rows, the page
// shows the row gone, and a message says which row of which table went.
void tst_table_cells::emptiedYearDeletesTheRowOnSave()
{
    fleets_page p;
    QVERIFY(p.open());
    tableview *view = p.view(0, QStringLiteral("catch"));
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
