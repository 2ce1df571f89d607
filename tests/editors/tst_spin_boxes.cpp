// Every spin box of every page and dialog takes its value when the edit is
// finished (Return, leaving the box, a step of its arrows), never at each
// keystroke: typing 12 over 4 must not pass through 1, which cuts a table to
// one row first. Real boxes read the C locale's syntax whatever the desktop's.
// A typed text is taken whole or not at all: one that is no number, or a
// number beyond the box's range, leaves the value the box had. The forms are
// read too, so that a form with spin boxes that no row below builds fails
// here.

#include "NewFleetDialog.h"
#include "age_composition_widget.h"
#include "choose_year_widget.h"
#include "composition_widget.h"
#include "control_widget.h"
#include "data_input_dialog.h"
#include "data_widget.h"
#include "dialog_float_list.h"
#include "dialog_yearlyvalues.h"
#include "dialoginputfiles.h"
#include "errorfloatdialog.h"
#include "file_info_widget.h"
#include "file_widget.h"
#include "fileselector.h"
#include "fleet_widget.h"
#include "forecast_widget.h"
#include "form_yearvalue.h"
#include "length_composition_widget.h"
#include "message_presenter.h"
#include "morph_composition_widget.h"
#include "observation_dialog.h"
#include "observation_widget.h"
#include "page_test_support.h"
#include "population_widget.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSet>
#include <QSpinBox>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using factory = std::function<QWidget *(qvtest::open_model &)>;

QString formsDir()
{
    return QStringLiteral(QV_SOURCE_DIR "/forms");
}

// The names of the spin boxes a Designer form holds.
QStringList formSpinBoxes(const QString &form)
{
    QFile file(QDir(formsDir()).filePath(form));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot read %1>").arg(form)};
    QStringList names;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("widget"))
            continue;
        const QStringRef kind = xml.attributes().value(QLatin1String("class"));
        if (kind.endsWith(QLatin1String("SpinBox")) || kind.endsWith(QLatin1String("spin_box")))
            names << xml.attributes().value(QLatin1String("name")).toString();
    }
    return names;
}

// Each form with spin boxes, and how the editor builds it.
struct walked {
    const char *form;
    factory make;
};

QList<walked> walkedForms()
{
    return {
        {"data_widget.ui", [](qvtest::open_model &w) { return new data_widget(w.model, &w); }},
        {"forecast_widget.ui",
         [](qvtest::open_model &w) { return new forecast_widget(w.model, &w); }},
        {"fleet_widget.ui", [](qvtest::open_model &w) { return new fleet_widget(w.model, &w); }},
        {"population_widget.ui",
         [](qvtest::open_model &w) { return new population_widget(w.model, &w); }},
        {"file_widget.ui", [](qvtest::open_model &w) { return new file_widget(w.model, &w); }},
        {"control_widget.ui", [](qvtest::open_model &w) { return new control_widget(&w); }},
        {"observation_widget.ui",
         [](qvtest::open_model &w) { return new observation_widget(&w); }},
        {"choose_year_widget.ui",
         [](qvtest::open_model &w) { return new choose_year_widget(&w); }},
        {"form_yearvalue.ui", [](qvtest::open_model &w) { return new Form_YearValue(&w); }},
        {"composition_widget.ui",
         [](qvtest::open_model &w) { return new composition_widget(&w); }},
        // Its value boxes are made in code, one per value.
        {"errorfloatdialog.ui", [](qvtest::open_model &w) {
             return new ErrorFloatDialog(&w, QStringLiteral("Values"), QStringLiteral("values"),
                                         3, true);
         }},
    };
}

// The other widgets built on those forms, or holding spin boxes of their own.
QList<QPair<const char *, factory>> otherWidgets()
{
    return {
        {"length composition", [](qvtest::open_model &w) { return new length_composition_widget(&w); }},
        {"age composition", [](qvtest::open_model &w) { return new age_composition_widget(&w); }},
        {"morph composition", [](qvtest::open_model &w) { return new morph_composition_widget(&w); }},
        {"new fleet", [](qvtest::open_model &w) { return new NewFleetDialog(&w); }},
        {"observation list", [](qvtest::open_model &w) { return new observation_dialog(&w); }},
        {"data input", [](qvtest::open_model &w) { return new data_input_dialog(&w); }},
        {"float list", [](qvtest::open_model &w) { return new Dialog_float_list(&w); }},
        {"yearly values", [](qvtest::open_model &w) { return new Dialog_YearlyValues(&w); }},
        {"input files", [](qvtest::open_model &w) { return new DialogInputFiles(&w); }},
        {"file selector", [](qvtest::open_model &w) { return new FileSelector(&w); }},
        {"file information", [](qvtest::open_model &w) { return new file_info_widget(&w); }},
    };
}

// The spin boxes of `widget` that take values as they are typed, or read
// reals in a locale other than C.
QStringList faults(QWidget *widget)
{
    QStringList found;
    for (QAbstractSpinBox *box : widget->findChildren<QAbstractSpinBox *>()) {
        const QString name = box->objectName().isEmpty() ? QStringLiteral("<unnamed>")
                                                          : box->objectName();
        if (box->keyboardTracking())
            found << name + QStringLiteral(": takes each keystroke");
        if (qobject_cast<QDoubleSpinBox *>(box) && box->locale().decimalPoint() != QLatin1Char('.'))
            found << name + QStringLiteral(": reads a decimal comma");
    }
    return found;
}

// Texts that no spin box takes, and the whole number just beyond the box's
// maximum; the toolkit's box took 25 of "0,25", 15 of "1,5", 0.15 of
// "0.15abc", 13 of "1e3" and all but the last digit of a number beyond it.
QStringList refusedTexts(const QAbstractSpinBox *box)
{
    QStringList texts{QStringLiteral("0,25"), QStringLiteral("1,5"), QStringLiteral("0.15abc"),
                      QStringLiteral("abc"), QStringLiteral("-"), QStringLiteral("1e3"),
                      QString(QChar(0x0663))};
    if (auto *whole = qobject_cast<const QSpinBox *>(box))
        texts << QString::number(qint64(whole->maximum()) + 1);
    else if (auto *real = qobject_cast<const QDoubleSpinBox *>(box))
        texts << QString::number(qint64(real->maximum()) + 1);
    return texts;
}

QVariant boxValue(const QAbstractSpinBox *box)
{
    if (auto *whole = qobject_cast<const QSpinBox *>(box))
        return whole->value();
    return qobject_cast<const QDoubleSpinBox *>(box)->value();
}

// Key by key over what the box shows, as an input method gives a character
// beyond ASCII, then Return.
void typeOver(QAbstractSpinBox *box, const QString &text)
{
    box->selectAll();
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(box, Qt::Key_Return);
}

// The boxes of `widget` that took a part of a text typed into them, as
// "box: text".
QStringList partlyTaken(QWidget *widget)
{
    QStringList found;
    for (QAbstractSpinBox *box : widget->findChildren<QAbstractSpinBox *>()) {
        if (!box->isEnabled() || box->isReadOnly())
            continue;
        for (const QString &text : refusedTexts(box)) {
            const QVariant before = boxValue(box);
            typeOver(box, text);
            // The box shows its value again.
            if (boxValue(box) != before || box->text().endsWith(text))
                found << QStringLiteral("%1: \"%2\" gave %3")
                             .arg(box->objectName(), text, box->text());
        }
    }
    return found;
}

void addRow(const QString &name, const QString &form, const factory &make)
{
    QTest::newRow(qPrintable(name)) << form << QVariant::fromValue(make);
}

} // namespace

Q_DECLARE_METATYPE(factory)

class tst_spin_boxes : public QObject
{
    Q_OBJECT

private slots:
    void takeValuesWhenFinished_data();
    void takeValuesWhenFinished();
    void typedTextTakenWholeOrNotAtAll_data();
    void typedTextTakenWholeOrNotAtAll();
    void everyFormIsWalked();
};

void tst_spin_boxes::takeValuesWhenFinished_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QVariant>("make");
    for (const walked &w : walkedForms())
        addRow(QLatin1String(w.form), QLatin1String(w.form), w.make);
    for (const auto &other : otherWidgets())
        addRow(QLatin1String(other.first), QString(), other.second);
}

// Under a desktop locale with a decimal comma, as an assessor may have.
void tst_spin_boxes::takeValuesWhenFinished()
{
    QFETCH(QString, form);
    QFETCH(QVariant, make);
    message_recorder messages;
    const QLocale desktop;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    qvtest::open_model window;
    std::unique_ptr<QWidget> widget(make.value<factory>()(window));
    QLocale::setDefault(desktop);

    // The widget is the form's: it holds every spin box the form names.
    QSet<QString> held;
    for (const QAbstractSpinBox *box : widget->findChildren<QAbstractSpinBox *>())
        held.insert(box->objectName());
    for (const QString &name : form.isEmpty() ? QStringList() : formSpinBoxes(form))
        QVERIFY2(held.contains(name), qPrintable(name));
    const QStringList found = faults(widget.get());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void tst_spin_boxes::typedTextTakenWholeOrNotAtAll_data()
{
    takeValuesWhenFinished_data();
}

void tst_spin_boxes::typedTextTakenWholeOrNotAtAll()
{
    QFETCH(QVariant, make);
    message_recorder messages;
    const QLocale desktop;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    qvtest::open_model window;
    std::unique_ptr<QWidget> widget(make.value<factory>()(window));
    const QStringList found = partlyTaken(widget.get());
    QLocale::setDefault(desktop);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void tst_spin_boxes::everyFormIsWalked()
{
    QStringList withBoxes;
    for (const QString &form : QDir(formsDir()).entryList({QStringLiteral("*.ui")}, QDir::Files))
        if (!formSpinBoxes(form).isEmpty())
            withBoxes << form;
    QStringList walkedNames;
    for (const walked &w : walkedForms())
        walkedNames << QLatin1String(w.form);
    withBoxes.sort();
    walkedNames.sort();
    QCOMPARE(withBoxes, walkedNames);
}

QTEST_MAIN(tst_spin_boxes)
#include "tst_spin_boxes.moc"
