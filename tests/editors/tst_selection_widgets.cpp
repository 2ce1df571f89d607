// The year and file selection forms: their widget trees, the dialogs'
// buttons, and the file chooser and file list.

#include "choose_year_widget.h"
#include "dialog_yearlyvalues.h"
#include "dialoginputfiles.h"
#include "file_info_widget.h"
#include "fileselector.h"
#include "form_yearvalue.h"
#include "page_test_support.h"
#include "user_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using widget_factory = std::function<QWidget *()>;

// Finds a descendant at any depth that has both this object name and type T, so a renamed widget
// and one of another class both end in null. The warning puts the name in the test log before a
// caller uses the null result.
template<class T> T *child(QWidget *w, const char *name)
{
    T *found = w->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

// A missing label gives an empty string, so a comparison with the expected text fails as an
// ordinary mismatch, next to the warning from child().
QString labelText(QWidget *w, const char *name)
{
    QLabel *label = child<QLabel>(w, name);
    return label ? label->text() : QString();
}

// The dialog must hold a QDialogButtonBox named "buttonBox"; button() gives null for a standard
// button the box was not set up with.
QPushButton *standardButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(which);
}

} // namespace

// addColumn and QFETCH carry the factory in the data table, which needs the type known to Qt's
// meta-type system. The macro specialises a Qt template, so it has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(widget_factory)

class tst_selection_widgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once for each row. Renaming one without the other breaks the pair.
    void built_data();
    void built();
    void dialogsCloseAsAccepted_data();
    void dialogsCloseAsAccepted();
    void formTexts();
    void fileInfoGrid();
    void fileSelectorChooses();
    void inputFilesAddAndDelete();
};

// Each row's name is also an expected value: built() compares it with the widget's objectName, so
// a row cannot be renamed just for readability.
void tst_selection_widgets::built_data()
{
    QTest::addColumn<widget_factory>("make");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    // The table holds a factory instead of a widget, so construction happens inside the test,
    // where its warnings can be checked.
    QTest::newRow("DialogInputFiles") << widget_factory([] { return new DialogInputFiles; })
                                      << "Dialog" << QSize(641, 370);
    QTest::newRow("FileSelector") << widget_factory([] { return new FileSelector; })
                                  << "Form" << QSize(580, 79);
    QTest::newRow("Dialog_YearlyValues") << widget_factory([] { return new Dialog_YearlyValues; })
                                         << "Dialog" << QSize(367, 371);
    QTest::newRow("Form_YearValue") << widget_factory([] { return new Form_YearValue; })
                                    << "Form" << QSize(587, 181);
    QTest::newRow("choose_year_widget") << widget_factory([] { return new choose_year_widget; })
                                        << "Form" << QSize(320, 66);
    QTest::newRow("file_info_widget") << widget_factory([] { return new file_info_widget; })
                                      << "Form" << QSize(620, 182);
}

void tst_selection_widgets::built()
{
    QFETCH(widget_factory, make);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    // Has to exist before make() runs, because the warnings of interest arise while the
    // constructor builds and connects the form.
    qvtest::connect_watch watch;
    std::unique_ptr<QWidget> widget(make());
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(widget->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(widget->windowTitle(), title);
    // The widget is never shown, so this is the size its construction left, before any window
    // system could adjust it.
    QCOMPARE(widget->size(), size);
}

// Save carries the accept role in a QDialogButtonBox, just as OK does, so both rows expect
// Accepted; Cancel carries the reject role.
void tst_selection_widgets::dialogsCloseAsAccepted_data()
{
    QTest::addColumn<widget_factory>("make");
    // Button and result travel as plain int, which needs no meta-type declaration; the test casts
    // the button back to the enum.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    const widget_factory files = [] { return new DialogInputFiles; };
    const widget_factory years = [] { return new Dialog_YearlyValues; };
    QTest::newRow("files OK") << files << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("files Save") << files << int(QDialogButtonBox::Save) << int(QDialog::Accepted);
    QTest::newRow("files Cancel") << files << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    QTest::newRow("years OK") << years << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("years Save") << years << int(QDialogButtonBox::Save) << int(QDialog::Accepted);
    QTest::newRow("years Cancel") << years << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void tst_selection_widgets::dialogsCloseAsAccepted()
{
    QFETCH(widget_factory, make);
    QFETCH(int, button);
    QFETCH(int, result);
    std::unique_ptr<QWidget> widget(make());
    auto *dialog = qobject_cast<QDialog *>(widget.get());
    // A new dialog's result is 0, the same value as Rejected. Starting from -1 means the Cancel
    // rows pass only if the click really set a result.
    dialog->setResult(-1);
    // Without this the visibility check below would hold even if the click closed nothing.
    dialog->show();
    QTest::mouseClick(standardButton(dialog, QDialogButtonBox::StandardButton(button)), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), result);
}

void tst_selection_widgets::formTexts()
{
    DialogInputFiles files;
    QCOMPARE(labelText(&files, "label_title"), QStringLiteral("Data files for Quorvel"));
    QCOMPARE(labelText(&files, "label_add"), QStringLiteral("Add"));
    QCOMPARE(labelText(&files, "label_delete"), QStringLiteral("Delete"));
    QCOMPARE(child<QToolButton>(&files, "toolButton_add")->text(), QStringLiteral("+"));
    QCOMPARE(child<QToolButton>(&files, "toolButton_delete")->text(), QStringLiteral("-"));
    QVERIFY(child<QScrollArea>(&files, "scrollArea")->widgetResizable());

    FileSelector selector;
    QVERIFY(child<QLineEdit>(&selector, "lineEdit_Filename"));
    // The spaces around the words are part of the button text and of the comparison.
    QCOMPARE(child<QPushButton>(&selector, "pushButton_select")->text(), QStringLiteral(" Select File "));

    Dialog_YearlyValues years;
    QVERIFY(child<QScrollArea>(&years, "scrollArea")->widgetResizable());

    Form_YearValue yearValue;
    QCOMPARE(labelText(&yearValue, "label_year"), QStringLiteral("year"));
    QVERIFY(child<QLineEdit>(&yearValue, "lineEdit_value"));
    auto *value = child<QDoubleSpinBox>(&yearValue, "doubleSpinBox_value");
    // With no decimals and no arrow buttons, the double spin box looks like a plain whole-number
    // field.
    QCOMPARE(value->decimals(), 0);
    QCOMPARE(value->buttonSymbols(), QAbstractSpinBox::NoButtons);

    choose_year_widget year;
    // The form itself supplies no entries; a new widget starts with an empty type list.
    QCOMPARE(child<QComboBox>(&year, "comboBox_type")->count(), 0);
    QVERIFY(child<QSpinBox>(&year, "spinBox_year"));
    QVERIFY(child<QSpinBox>(&year, "spinBox_rel_year"));
}

void tst_selection_widgets::fileInfoGrid()
{
    file_info_widget info;
    auto *grid = child<QGridLayout>(&info, "gridLayout");
    // Returns row, column, row span and column span in that order. The comments area's {1, 1, 2,
    // 2} thus starts at row 1, column 1 and covers rows 1 to 2 and columns 1 to 2.
    auto place = [grid](QWidget *w) {
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        return QList<int>{row, column, rows, columns};
    };
    QCOMPARE(labelText(&info, "label_2"), QStringLiteral("File Name:"));
    QCOMPARE(labelText(&info, "label"), QStringLiteral("Comments:"));
    QCOMPARE(place(child<QLabel>(&info, "label_2")), (QList<int>{0, 0, 1, 1}));
    QCOMPARE(place(child<QLineEdit>(&info, "lineEdit_file_name")), (QList<int>{0, 1, 1, 1}));
    QCOMPARE(place(child<QLabel>(&info, "label")), (QList<int>{1, 0, 1, 1}));
    QCOMPARE(place(child<QScrollArea>(&info, "scrollArea_comments")), (QList<int>{1, 1, 2, 2}));
    QVERIFY(child<QPlainTextEdit>(&info, "plainTextEdit_comments"));
}

// One path is queued for two clicks. The first click takes it; the second gets no path, and the
// selector must then keep the name it has.
void tst_selection_widgets::fileSelectorChooses()
{
    dialog_script script;
    FileSelector selector;
    selector.setFileName(QStringLiteral("/models/a/data.dat"));
    script.queuePath(QStringLiteral("/models/b/other.dat"));
    QTest::mouseClick(child<QPushButton>(&selector, "pushButton_select"), Qt::LeftButton);
    QCOMPARE(selector.fileName(), QStringLiteral("/models/b/other.dat"));
    QTest::mouseClick(child<QPushButton>(&selector, "pushButton_select"), Qt::LeftButton);
    QCOMPARE(selector.fileName(), QStringLiteral("/models/b/other.dat"));
    const QList<dialog_script::request> asked = script.requests(QStringLiteral("open"));
    QCOMPARE(asked.count(), 2);
    QCOMPARE(asked.at(0).caption, QStringLiteral("Select File"));
    // The detail of a request is the folder of the name held when the button was clicked:
    // /models/a from the name set at the start, then /models/b from the first choice.
    QCOMPARE(asked.at(0).detail, QStringLiteral("/models/a"));
    QCOMPARE(asked.at(1).detail, QStringLiteral("/models/b"));
}

// Add appends a selector with an empty name and delete removes the last one: three rows shrink to
// a.dat after two deletes. Of the next two clicks, the first empties the list and the second must
// do nothing.
void tst_selection_widgets::inputFilesAddAndDelete()
{
    qvtest::connect_watch watch;
    DialogInputFiles files;
    files.setFileNames({QStringLiteral("a.dat"), QStringLiteral("b.dat")});
    QCOMPARE(files.fileNames(), (QStringList{"a.dat", "b.dat"}));
    QTest::mouseClick(child<QToolButton>(&files, "toolButton_add"), Qt::LeftButton);
    QCOMPARE(files.fileNames(), (QStringList{"a.dat", "b.dat", ""}));
    QCOMPARE(files.findChildren<FileSelector *>().count(), 3);
    QTest::mouseClick(child<QToolButton>(&files, "toolButton_delete"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(&files, "toolButton_delete"), Qt::LeftButton);
    QCOMPARE(files.fileNames(), QStringList{"a.dat"});
    QTest::mouseClick(child<QToolButton>(&files, "toolButton_delete"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(&files, "toolButton_delete"), Qt::LeftButton);
    QVERIFY(files.fileNames().isEmpty());
    // findChildren still reports a selector that is hidden or dropped from the list but parented
    // to the dialog, so zero shows that deleted rows do not linger there.
    QCOMPARE(files.findChildren<FileSelector *>().count(), 0);
    // Checked last, so it covers construction as well as every row added or removed.
    QVERIFY(watch.warnings().isEmpty());
}

// Creates the application object that widgets need, then runs the slots. The class is declared in
// a .cpp file, so its moc output is included after it.
QTEST_MAIN(tst_selection_widgets)
#include "tst_selection_widgets.moc"
