// The about boxes, the shell's dialogs and the editors' small dialogs and
// widgets, drawn on a real X server.

#include "choose_year_widget.h"
#include "composition_widget.h"
#include "data_input_dialog.h"
#include "dialog_about.h"
#include "dialog_about_admb.h"
#include "dialog_about_gui.h"
#include "dialog_about_pln.h"
#include "dialog_float_list.h"
#include "dialog_yearlyvalues.h"
#include "dialoginputfiles.h"
#include "documentdialog.h"
#include "errorfloatdialog.h"
#include "file_info_widget.h"
#include "fileconversiondialog.h"
#include "fileselector.h"
#include "form_yearvalue.h"
#include "observation_dialog.h"
#include "observation_widget.h"
#include "page_test_support.h"
#include "qv_resources.h"
#include "qvobservation.h"

#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
using widget_factory = std::function<QWidget *()>;
}

// Lets QtTest store the factory in a data column and fetch it again. It stands outside the unnamed
// namespace because the macro specialises a Qt template, which must be done at global scope.
Q_DECLARE_METATYPE(widget_factory)

class tst_screens_dialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dialog_data();
    void dialog();
    void observationWidget();

private:
    // A member, so the directory lasts for the whole run and is removed with the test object.
    QTemporaryDir config;
};

void tst_screens_dialogs::initTestCase()
{
    // Must come before the first QSettings object, as existing ones keep their path. On Unix it
    // turns user settings to the temporary directory, so the pictures don't depend on the user's
    // own settings and the value set below doesn't end up among them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    QSettings settings(QStringLiteral("RUVO"), QStringLiteral("Quorvel Interface"));
    settings.setValue(QStringLiteral("Documents/manual"), QStringLiteral("/opt/quorvel/QV_User_Manual_3.30.pdf"));
    qv_load_resources();
}

// Each row holds a function that builds a widget, not the widget itself, so a widget exists only
// while its own row runs. The row's tag also names the picture, so it must be unique and fit for a
// file name.
void tst_screens_dialogs::dialog_data()
{
    QTest::addColumn<widget_factory>("make");
    // The lambda is wrapped explicitly because the data row takes the type from its argument; a
    // bare lambda has a type of its own and would not match the column.
    QTest::newRow("about_gui") << widget_factory([] { return new Dialog_about_gui; });
    QTest::newRow("about_quorvel") << widget_factory([] { return new Dialog_about; });
    QTest::newRow("about_pellanor") << widget_factory([] { return new Dialog_About_PLN; });
    QTest::newRow("about_admb") << widget_factory([] { return new Dialog_About_ADMB; });
    QTest::newRow("document_dialog") << widget_factory([] { return new documentDialog; });
    QTest::newRow("file_conversion_dialog") << widget_factory([] { return new FileConversionDialog; });
    QTest::newRow("float_list_dialog") << widget_factory([] {
        auto *d = new Dialog_float_list;
        // Without a name, findChild() returns the first list it finds in the dialog.
        d->findChild<QListWidget *>()->addItems({"0.1", "0.25", "0.5", "1.5"});
        return d;
    });
    QTest::newRow("error_float_dialog") << widget_factory([] {
        auto *d = new ErrorFloatDialog(nullptr, "Fractions", "Catch fractions by season", 0, true);
        // The three values add up to 0.25 + 0.25 + 0.5 = 1.0, the same as the sum set below.
        d->setValues(QStringLiteral("0.25 0.25 0.5"));
        d->setSum(1.0f);
        return d;
    });
    QTest::newRow("observation_dialog") << widget_factory([] {
        auto *d = new observation_dialog;
        d->setLines({" 2001 1 1 1 0 1 1 -1 50 0.1 0.3 0.4 0.2",
                     " 2002 1 1 1 0 1 1 -1 50 0.2 0.3 0.3 0.2"});
        return d;
    });
    QTest::newRow("data_input_dialog") << widget_factory([] { return new data_input_dialog; });
    QTest::newRow("input_files_dialog") << widget_factory([] {
        auto *d = new DialogInputFiles;
        d->setFileNames({"/models/hake/datafile.dat", "/models/hake/controlfile.ctl"});
        return d;
    });
    QTest::newRow("file_selector") << widget_factory([] {
        auto *w = new FileSelector;
        w->setFileName(QStringLiteral("/models/hake/datafile.dat"));
        return w;
    });
    QTest::newRow("yearly_values_dialog") << widget_factory([] { return new Dialog_YearlyValues; });
    QTest::newRow("year_value_form") << widget_factory([] { return new Form_YearValue; });
    QTest::newRow("choose_year_widget") << widget_factory([] { return new choose_year_widget; });
    QTest::newRow("file_info_widget") << widget_factory([] { return new file_info_widget; });
    QTest::newRow("composition_widget") << widget_factory([] { return new composition_widget; });
}

void tst_screens_dialogs::dialog()
{
    QFETCH(widget_factory, make);
    // The factories create their widgets without a parent, so this pointer is the owner and
    // deletes the widget when the row ends, also when the check below fails.
    std::unique_ptr<QWidget> widget(make());
    QVERIFY(qvtest::screenshot(widget.get(), QString::fromLatin1(QTest::currentDataTag())));
}

// Kept out of the table of factories because the widget is given a pointer to an observation,
// which a factory's local variable could not keep alive until the picture is taken.
void tst_screens_dialogs::observationWidget()
{
    // Declared before the widget, so it is destroyed after it.
    qvObservation obs;
    obs.addObservationText(QStringLiteral("2005 1 2 1 1 1 4 40 25 0.1 0.2 0.3 0.4"));
    observation_widget widget;
    widget.set_observation(&obs);
    QVERIFY(qvtest::screenshot(&widget, QStringLiteral("observation_widget")));
}

QTEST_MAIN(tst_screens_dialogs)
#include "tst_screens_dialogs.moc"
