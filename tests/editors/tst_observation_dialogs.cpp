// The observation editors: the widget that shows one observation line and
// writes back only what the user changed, the list dialog that edits one
// line at a time in it, and the data-input dialog's form.

#include "data_input_dialog.h"
#include "observation_dialog.h"
#include "observation_widget.h"
#include "page_test_support.h"
#include "qvobservation.h"
#include "user_dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Answers null when the widget has no spin box of that name; widgetForm checks for this and
// reports the name.
QSpinBox *box(QWidget *w, const char *name)
{
    return w->findChild<QSpinBox *>(QLatin1String(name));
}

QLineEdit *dataValues(QWidget *w)
{
    return w->findChild<QLineEdit *>(QStringLiteral("lineEdit_data_vector"));
}

// Answers the edit box of an observation line: `edit` works on the
// widget inside, then the box answers `result`.
void answerEdits(dialog_script &script, std::function<void(observation_widget *)> edit,
                 int result = QDialog::Accepted)
{
    // The handler is called later, when editItem opens its box, so `edit` and `result` are
    // captured by value: the arguments of answerEdits are gone by then.
    script.onDialog([edit, result](QDialog *d) {
        edit(d->findChild<observation_widget *>());
        return result;
    });
}

} // namespace

// The tests drive the editors through their child widgets and through scripted answers to the edit
// box, then compare whole observation lines as text. Spaces therefore count in the expected
// strings.
class tst_observation_dialogs : public QObject
{
    Q_OBJECT

private slots:
    void builtWithoutConnectionWarnings();
    void widgetForm();
    void widgetText();
    void widgetShowsTheFirstRow();
    void widgetWritesOnlyTheEditedValue();
    void widgetWritesTypedDataValues();
    void editItemChangesTheLine();
    void editItemCancelledKeepsTheLine();
    void editItemWhileEditingChangesNothing();
    void editItemTwiceKeepsTheLineClean();
    void dataInputForm();
};

void tst_observation_dialogs::builtWithoutConnectionWarnings()
{
    qvtest::connect_watch watch;
    observation_dialog dialog;
    observation_widget widget;
    data_input_dialog input;
    // A connection made with SIGNAL and SLOT is matched by its text at run time, so a changed
    // signature would still compile. The returned connection tests false when the match fails.
    QVERIFY(connect(&widget, SIGNAL(dataChanged()), &dialog, SLOT(dataChanged())));
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
}

void tst_observation_dialogs::widgetForm()
{
    observation_widget widget;
    QCOMPARE(widget.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(widget.size(), QSize(951, 34));
    QCOMPARE(widget.maximumHeight(), 100);
    struct range { const char *name; int min, max, value; };
    // The ranges matter to the tests below: a season above 12, a fleet above 20 or a partition of
    // 0 can stand in a line but cannot be shown in its box.
    const QList<range> boxes{{"spinBox_year", 0, 3000, 0},     {"spinBox_season", 1, 12, 1},
                             {"spinBox_fleet", 1, 20, 1},      {"spinBox_gender", 1, 3, 1},
                             {"spinBox_partition", 1, 50, 1},  {"spinBox_ageerr", 1, 50, 1},
                             {"spinBox_lbin_lo", 1, 50, 1},    {"spinBox_lbin_hi", 1, 50, 1},
                             {"spinBox_num_sample", 1, 50, 1}};
    for (const range &r : boxes) {
        QSpinBox *b = box(&widget, r.name);
        QVERIFY2(b, r.name);
        QCOMPARE(b->minimum(), r.min);
        QCOMPARE(b->maximum(), r.max);
        QCOMPARE(b->value(), r.value);
        QCOMPARE(b->buttonSymbols(), QAbstractSpinBox::NoButtons);
    }
    QVERIFY(widget.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widgetResizable());
    QVERIFY(dataValues(&widget));
    // Until set_observation is called the widget has no observation, and the getter answers null.
    QVERIFY(!widget.get_observation());
}

void tst_observation_dialogs::widgetText()
{
    observation_widget widget;
    box(&widget, "spinBox_year")->setValue(2005);
    // The year box decides what text() answers: after setText with 1999 it still gives the 2005 of
    // the box, with a space in front.
    widget.setText(QStringLiteral("1999"));
    QCOMPARE(widget.text(), QStringLiteral(" 2005"));
}

void tst_observation_dialogs::widgetShowsTheFirstRow()
{
    qvObservation obs;
    obs.addObservationText(QStringLiteral("2005 2 3 1 0 1 4 40 25 0.1 0.2 0.3"));
    // The second row differs in year and season, so showing the wrong row would be noticed.
    obs.addObservationText(QStringLiteral("2006 1 1 1 1 1 1 1 1 9"));
    observation_widget widget;
    // The spy is set up before the observation, unlike in the tests that edit, so that a signal
    // sent while the boxes are being filled is counted too.
    QSignalSpy changed(&widget, &observation_widget::dataChanged);
    widget.set_observation(&obs);
    QCOMPARE(widget.get_observation(), &obs);
    QCOMPARE(box(&widget, "spinBox_year")->value(), 2005);
    QCOMPARE(box(&widget, "spinBox_season")->value(), 2);
    QCOMPARE(box(&widget, "spinBox_fleet")->value(), 3);
    QCOMPARE(box(&widget, "spinBox_lbin_lo")->value(), 4);
    QCOMPARE(box(&widget, "spinBox_lbin_hi")->value(), 40);
    QCOMPARE(box(&widget, "spinBox_num_sample")->value(), 25);
    QCOMPARE(dataValues(&widget)->text(), QStringLiteral("0.1 0.2 0.3"));
    // Showing writes nothing back, not even the partition 0 that its box
    // cannot show.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(obs.getObservation(0).join(QLatin1Char(' ')),
             QStringLiteral("2005 2 3 1 0 1 4 40 25 0.1 0.2 0.3"));
}

// Values outside the boxes' ranges stay as they were unless edited.
void tst_observation_dialogs::widgetWritesOnlyTheEditedValue()
{
    qvObservation obs;
    // Season 13, fleet 25, partition 0 and sample 75 are outside their boxes, which would show 12,
    // 20, 1 and 50. Writing all boxes back after the year edit would replace these four values.
    obs.addObservationText(QStringLiteral("1980 13 25 1 0 1 1 40 75 0.5"));
    observation_widget widget;
    widget.set_observation(&obs);
    // The spy starts after loading, so the single signal it counts belongs to the year edit.
    QSignalSpy changed(&widget, &observation_widget::dataChanged);
    box(&widget, "spinBox_year")->setValue(1990);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(obs.getObservation(0).join(QLatin1Char(' ')),
             QStringLiteral("1990 13 25 1 0 1 1 40 75 0.5"));
}

void tst_observation_dialogs::widgetWritesTypedDataValues()
{
    qvObservation obs;
    // This line has three of the nine leading values. The edit fills the other six with 1, the
    // lowest value of their boxes, before the data values are added.
    obs.addObservationText(QStringLiteral("2001 1 2"));
    observation_widget widget;
    widget.set_observation(&obs);
    QSignalSpy changed(&widget, &observation_widget::dataChanged);
    dataValues(&widget)->selectAll();
    // The two spaces between the numbers become one in the stored line, as the values are split
    // and joined again.
    QTest::keyClicks(dataValues(&widget), QStringLiteral("7  8"));
    QTest::keyClick(dataValues(&widget), Qt::Key_Return);
    // The exact number of signals is left open, since both the typing and the Return key may cause
    // one.
    QVERIFY(changed.count() > 0);
    // The leading values the line lacked are taken as their boxes show them.
    QCOMPARE(obs.getText(), QStringLiteral(" 2001 1 2 1 1 1 1 1 1 7 8\n"));
}

void tst_observation_dialogs::editItemChangesTheLine()
{
    dialog_script script;
    observation_dialog dialog;
    dialog.setLines({QStringLiteral(" 2005 1 1 1 1 1 1 10 20 0.4"), QStringLiteral(" 2006 1 1")});
    QSignalSpy itemChanged(&dialog, &observation_dialog::itemChanged);
    // The answer has to be registered before editItem is called, because editItem returns only
    // after its box has been answered.
    answerEdits(script, [](observation_widget *w) { box(w, "spinBox_year")->setValue(2007); });
    const QString line = dialog.editItem(0);
    QCOMPARE(line, QStringLiteral(" 2007 1 1 1 1 1 1 10 20 0.4"));
    QCOMPARE(dialog.itemText(0), line);
    QCOMPARE(dialog.itemText(1), QStringLiteral(" 2006 1 1"));
    QCOMPARE(itemChanged.count(), 1);
    // The first argument of the signal is the row that changed, so a listener can fetch the new
    // line with itemText.
    QCOMPARE(itemChanged.first().first().toInt(), 0);
    QCOMPARE(script.requests(QStringLiteral("dialog")).count(), 1);
}

void tst_observation_dialogs::editItemCancelledKeepsTheLine()
{
    dialog_script script;
    observation_dialog dialog;
    dialog.setLines({QStringLiteral(" 2005 1 1 1 1 1 1 10 20 0.4")});
    answerEdits(script, [](observation_widget *w) { box(w, "spinBox_year")->setValue(2007); },
                QDialog::Rejected);
    QCOMPARE(dialog.editItem(0), QStringLiteral(" 2005 1 1 1 1 1 1 10 20 0.4"));
    QCOMPARE(dialog.itemText(0), QStringLiteral(" 2005 1 1 1 1 1 1 10 20 0.4"));
    // Nothing left over for the next edit.
    answerEdits(script, [](observation_widget *) {});
    QCOMPARE(dialog.editItem(0), QStringLiteral(" 2005 1 1 1 1 1 1 10 20 0.4"));
}

void tst_observation_dialogs::editItemWhileEditingChangesNothing()
{
    dialog_script script;
    observation_dialog dialog;
    dialog.setLines({QStringLiteral(" 2005 1 1"), QStringLiteral(" 2006 2 2")});
    QString nested;
    answerEdits(script, [&](observation_widget *w) {
        box(w, "spinBox_year")->setValue(2010);
        // A second edit is started while the first box is still open. It must answer row 1 as it
        // stands and open no box, which the single request counted below confirms.
        nested = dialog.editItem(1);
    });
    dialog.editItem(0);
    QCOMPARE(nested, QStringLiteral(" 2006 2 2"));
    QCOMPARE(dialog.itemText(1), QStringLiteral(" 2006 2 2"));
    QCOMPARE(script.requests(QStringLiteral("dialog")).count(), 1);
    // Only the start is compared, because the line began with three values and gets more once it
    // is edited. The space after 2010 makes sure the year is a whole value with others behind it.
    QVERIFY(dialog.itemText(0).startsWith(QLatin1String(" 2010 ")));
    // A row that does not exist.
    QCOMPARE(dialog.editItem(5), QString());
}

void tst_observation_dialogs::editItemTwiceKeepsTheLineClean()
{
    dialog_script script;
    observation_dialog dialog;
    // The line starts without a leading space, and after two edits it must have exactly one. A
    // space or line end added by each round of writing and reading would pile up and show in the
    // comparison.
    dialog.setLines({QStringLiteral("2005 1 1 1 1 1 1 10 20 0.4 0.6")});
    answerEdits(script, [](observation_widget *w) { box(w, "spinBox_year")->setValue(2007); });
    dialog.editItem(0);
    answerEdits(script, [](observation_widget *w) { box(w, "spinBox_season")->setValue(2); });
    const QString line = dialog.editItem(0);
    QCOMPARE(line, QStringLiteral(" 2007 2 1 1 1 1 1 10 20 0.4 0.6"));
    QCOMPARE(dialog.lines(), QStringList{line});
}

void tst_observation_dialogs::dataInputForm()
{
    data_input_dialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("data_input_dialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.size(), QSize(679, 471));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_description"))->text(),
             QStringLiteral("Line description"));
    QVERIFY(dialog.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widgetResizable());
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The dialog is shown first so that the mouse click goes to a visible button. Its result
    // starts as 0, so Accepted can come only from that click.
    dialog.show();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    observation_dialog list;
    QCOMPARE(list.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Observation List"));
    // The list dialog offers Save, Close and Discard in place of OK and Cancel, and the comparison
    // of the full set also rules out others.
    QCOMPARE(list.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->standardButtons(),
             QDialogButtonBox::Save | QDialogButtonBox::Close | QDialogButtonBox::Discard);
    QCOMPARE(list.size(), QSize(640, 480));
}

QTEST_MAIN(tst_observation_dialogs)
#include "tst_observation_dialogs.moc"
