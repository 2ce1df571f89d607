// The composition panels: four classes on one form, every control in its
// grid place with its text; and the empty catchability widget.

#include "age_composition_widget.h"
#include "catchability.h"
#include "composition_widget.h"
#include "length_composition_widget.h"
#include "morph_composition_widget.h"
#include "page_test_support.h"

#include <QAbstractSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
using widget_factory = std::function<QWidget *()>;
}

// QTest passes column values through the Qt meta-type system, which does not know a std::function
// until it is declared. The macro specializes a Qt template, so it has to stand at global scope,
// outside the unnamed namespace, and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(widget_factory)

class tst_composition_widgets : public QObject
{
    Q_OBJECT

private slots:
    void panel_data();
    void panel();
    void catchabilityIsEmpty();
};

void tst_composition_widgets::panel_data()
{
    QTest::addColumn<widget_factory>("make");
    // The rows carry factories, not finished widgets, so that each panel is built inside the test,
    // under its watch. The lambda is wrapped explicitly because the value streamed into a row must
    // have exactly the type of its column.
    QTest::newRow("composition") << widget_factory([] { return new composition_widget; });
    QTest::newRow("length") << widget_factory([] { return new length_composition_widget; });
    QTest::newRow("age") << widget_factory([] { return new age_composition_widget; });
    QTest::newRow("morph") << widget_factory([] { return new morph_composition_widget; });
}

void tst_composition_widgets::panel()
{
    QFETCH(widget_factory, make);
    // The watch has to exist before make() runs, since the warnings it is asked for come from the
    // constructor.
    qvtest::connect_watch watch;
    std::unique_ptr<QWidget> widget(make());
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(widget->objectName(), QStringLiteral("composition_widget"));
    QCOMPARE(widget->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(widget->size(), QSize(640, 480));

    auto *grid = widget->findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    // The four numbers are in the order in which getItemPosition hands them back: label_7 at 0, 2,
    // 1, 4 starts in row 0, column 2 and spans columns 2 to 5. The text is null for the spin boxes
    // and the combo box, where it is not read.
    struct place { const char *name; int row, column, rows, columns; const char *text; };
    const QList<place> places{
        {"spinBox_bin_min", 4, 4, 1, 1, nullptr},
        {"doubleSpinBox_add_to_comp", 2, 4, 1, 1, nullptr},
        {"pushButton_obs", 10, 3, 1, 1, "Show observations"},
        {"label_7", 0, 2, 1, 4, "Composition"},
        {"label_add_to_comp", 2, 3, 1, 1, "Add to comp"},
        {"comboBox_method", 1, 2, 1, 2, nullptr},
        {"label_comp_tails", 2, 1, 1, 1, "Compress tails"},
        {"label_method", 1, 1, 1, 1, "Method"},
        {"doubleSpinBox_comp_tails", 2, 2, 1, 1, nullptr},
        {"spinBox_bin_width", 4, 2, 1, 1, nullptr},
        {"label_bin_min", 4, 3, 1, 1, "Bin minimum"},
        {"label_num_obs", 10, 1, 1, 1, "Number of observations"},
        {"label_bin_max", 4, 5, 1, 1, "Bin maximum"},
        {"label_bin_width", 4, 1, 1, 1, "Bin width"},
        {"spinBox_num_obs", 10, 2, 1, 1, nullptr},
        {"spinBox_bin_max", 4, 8, 1, 1, nullptr},
        {"label_num_bins", 5, 1, 1, 1, "Number of bins"},
        {"spinBox_num_bins", 5, 2, 1, 1, nullptr},
        {"pushButton_bins", 5, 3, 1, 1, "Show bins"},
        {"spinBox_comb_genders", 6, 2, 1, 1, nullptr},
        {"label_comb_genders", 6, 1, 1, 1, "Combine genders\n at this bin and lower"},
    };
    for (const place &p : places) {
        QWidget *w = widget->findChild<QWidget *>(QLatin1String(p.name));
        QVERIFY2(w, p.name);
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        QCOMPARE(QList<int>({row, column, rows, columns}), QList<int>({p.row, p.column, p.rows, p.columns}));
        // Spin boxes and the combo box fail both casts, so for them the grid place is the whole
        // check.
        if (auto *label = qobject_cast<QLabel *>(w))
            QCOMPARE(label->text(), QString::fromLatin1(p.text));
        if (auto *button = qobject_cast<QPushButton *>(w))
            QCOMPARE(button->text(), QString::fromLatin1(p.text));
    }
    QCOMPARE(widget->findChild<QLabel *>(QStringLiteral("label_7"))->alignment(), Qt::AlignCenter);
    // These two boxes show counts: they are read-only and have no arrows. The check of
    // spinBox_bin_min after the loop shows that this is not how the whole form behaves.
    for (const char *name : {"spinBox_num_obs", "spinBox_num_bins"}) {
        auto *box = widget->findChild<QAbstractSpinBox *>(QLatin1String(name));
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    }
    QVERIFY(!widget->findChild<QAbstractSpinBox *>(QStringLiteral("spinBox_bin_min"))->isReadOnly());
}

void tst_composition_widgets::catchabilityIsEmpty()
{
    QWidget parent;
    // The parent owns the widget and deletes it when it leaves scope, so there is no delete here.
    auto *widget = new Catchability(&parent);
    QCOMPARE(widget->parent(), &parent);
    QVERIFY(widget->children().isEmpty());
    QVERIFY(!widget->layout());
}

QTEST_MAIN(tst_composition_widgets)
#include "tst_composition_widgets.moc"
