// The document locations dialog: it shows the stored paths of the two
// documents, lets them be typed or chosen, and stores both fields when it
// goes away, whichever way it was closed.

#include "documentdialog.h"
#include "page_test_support.h"
#include "settings_keys.h"
#include "user_dialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The caller owns the returned object. The two names must equal those in settings_keys, which
// sharedGroupName checks; otherwise the tests would look at other entries than the dialog. After
// initTestCase the entries live below the temporary directory.
QSettings *store()
{
    return new QSettings(QStringLiteral("RUVO"), QStringLiteral("Quorvel Interface"));
}

// Destroying the settings object on return writes the values out, so call this before making the
// dialog that is to read them.
void seed(const QString &manual, const QString &technical)
{
    std::unique_ptr<QSettings> settings(store());
    settings->setValue(QStringLiteral("Documents/manual"), manual);
    settings->setValue(QStringLiteral("Documents/technical"), technical);
}

// Gives an empty string both for a missing entry and for one stored empty; tests that need the
// difference ask contains() as well.
QString stored(const QString &key)
{
    std::unique_ptr<QSettings> settings(store());
    return settings->value(QStringLiteral("Documents/") + key).toString();
}

QLineEdit *field(QDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

using closer = std::function<void(QDialog &)>;

} // namespace

// Needed for the test column that holds the ways of closing.
Q_DECLARE_METATYPE(closer)

class tst_document_dialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formAndConnections();
    void showsStoredPaths();
    void storesFieldsHoweverClosed_data();
    void storesFieldsHoweverClosed();
    void untouchedFieldsStoredEmpty();
    void chooseReplacesOrKeeps_data();
    void chooseReplacesOrKeeps();
    void sharedGroupName();

private:
    // A member, so the directory lasts through all tests and is removed together with the test
    // object.
    QTemporaryDir config;
};

void tst_document_dialog::initTestCase()
{
    // Before any settings object exists.
    QVERIFY(config.isValid());
    // setPath does not affect settings objects that already exist, hence the early call. store()
    // uses the native format; the INI format is redirected along with it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
}

void tst_document_dialog::init()
{
    // Runs before each test and each data row, so that paths stored by one dialog do not turn up
    // in the next.
    std::unique_ptr<QSettings> settings(store());
    settings->clear();
}

void tst_document_dialog::formAndConnections()
{
    // Must exist before the dialog, whose constructor makes the connections being watched.
    qvtest::connect_watch watch;
    documentDialog dialog;
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.size(), QSize(640, 258));
    const QMap<QString, QString> labels{{"label_3", "Available QV Documentation"},
                                        {"label_name", "Name"},
                                        {"label_file", "File"},
                                        {"label_manual", "User Manual:"},
                                        {"label_technical", "Technical Description:"}};
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        QCOMPARE(dialog.findChild<QLabel *>(it.key())->text(), it.value());
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_manual"))->text(),
             QStringLiteral("Choose"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_technical"))->text(),
             QStringLiteral("Choose"));
}

void tst_document_dialog::showsStoredPaths()
{
    // Seeded first, because the fields are expected to be filled as soon as the dialog has been
    // constructed.
    seed(QStringLiteral("/docs/QV_User_Manual_3.30.pdf"), QStringLiteral("/docs/QV_technical.pdf"));
    documentDialog dialog;
    QCOMPARE(field(dialog, "lineEdit_manual")->text(), QStringLiteral("/docs/QV_User_Manual_3.30.pdf"));
    QCOMPARE(field(dialog, "lineEdit_technical")->text(), QStringLiteral("/docs/QV_technical.pdf"));
}

void tst_document_dialog::storesFieldsHoweverClosed_data()
{
    QTest::addColumn<closer>("close");
    QTest::newRow("OK") << closer([](QDialog &d) { d.accept(); });
    QTest::newRow("Cancel") << closer([](QDialog &d) { d.reject(); });
    QTest::newRow("Escape") << closer([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); });
    QTest::newRow("close control") << closer([](QDialog &d) { d.close(); });
}

// Paths typed by hand are stored as typed, even one naming no file.
void tst_document_dialog::storesFieldsHoweverClosed()
{
    QFETCH(closer, close);
    seed(QStringLiteral("/old/manual.pdf"), QStringLiteral("/old/technical.pdf"));
    dialog_script script;
    // Created with new so that the test decides when it dies: the store is looked at once between
    // closing and deletion, and again after deletion.
    auto *dialog = new documentDialog;
    bool closed = false;
    script.onDialog([&](QDialog *d) {
        field(*dialog, "lineEdit_manual")->setText(QStringLiteral("/new/My Manual.pdf"));
        field(*dialog, "lineEdit_technical")->clear();
        close(*d);
        // Read inside the handler, so it shows that this way of closing hid the dialog by itself.
        closed = !d->isVisible();
        return d->result();
    });
    user_dialogs::current()->exec(dialog);
    QVERIFY(closed);
    // Closing alone writes nothing: the seeded path is still there, and the new one appears once
    // the dialog has been deleted. Code that reads the paths straight after exec would still get
    // the old ones.
    QCOMPARE(stored(QStringLiteral("manual")), QStringLiteral("/old/manual.pdf"));
    delete dialog;
    QCOMPARE(stored(QStringLiteral("manual")), QStringLiteral("/new/My Manual.pdf"));
    std::unique_ptr<QSettings> settings(store());
    // A cleared field is stored as an empty entry and not removed. value() returns an empty string
    // in both cases, so contains() has to tell them apart.
    QVERIFY(settings->contains(QStringLiteral("Documents/technical")));
    QCOMPARE(settings->value(QStringLiteral("Documents/technical")).toString(), QString());
}

void tst_document_dialog::untouchedFieldsStoredEmpty()
{
    // init() has emptied the store, so merely making and destroying the dialog creates both
    // entries.
    delete new documentDialog;
    std::unique_ptr<QSettings> settings(store());
    QVERIFY(settings->contains(QStringLiteral("Documents/manual")));
    QVERIFY(settings->contains(QStringLiteral("Documents/technical")));
    QCOMPARE(stored(QStringLiteral("manual")), QString());
}

void tst_document_dialog::chooseReplacesOrKeeps_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("lineEdit");
    QTest::addColumn<QString>("caption");
    // The path the file chooser returns, empty for a cancelled choice; the next column is what the
    // field must then show.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("manual chosen") << "pushButton_manual" << "lineEdit_manual"
                                   << "Select User Manual File" << "/d/um.pdf" << "/d/um.pdf";
    QTest::newRow("manual cancelled") << "pushButton_manual" << "lineEdit_manual"
                                      << "Select User Manual File" << "" << "/old/manual.pdf";
    QTest::newRow("technical chosen") << "pushButton_technical" << "lineEdit_technical"
                                      << "Select Technical Description File" << "/d/td.pdf" << "/d/td.pdf";
    QTest::newRow("technical cancelled") << "pushButton_technical" << "lineEdit_technical"
                                         << "Select Technical Description File" << "" << "/old/technical.pdf";
}

void tst_document_dialog::chooseReplacesOrKeeps()
{
    QFETCH(QString, button);
    QFETCH(QString, lineEdit);
    QFETCH(QString, caption);
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    seed(QStringLiteral("/old/manual.pdf"), QStringLiteral("/old/technical.pdf"));
    dialog_script script;
    // A cancelled choice is set up by queueing no path, and the seeded path must then stay in the
    // field.
    if (!answer.isEmpty())
        script.queuePath(answer);
    {
        // The block ends the dialog's life before the final check, as its destruction is what
        // stores the fields.
        documentDialog dialog;
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(dialog.findChild<QLineEdit *>(lineEdit)->text(), shown);
        const QList<dialog_script::request> asked = script.requests(QStringLiteral("open"));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().caption, caption);
        // The chooser opens in the program's directory, not in the one of the path already in the
        // field.
        QCOMPARE(asked.first().detail, QCoreApplication::applicationDirPath());
        // Cancelled after the choice: the choice is still stored.
        dialog.reject();
    }
    // mid(9) drops the nine characters of "lineEdit_" to leave the settings key, so
    // "lineEdit_manual" becomes "manual".
    QCOMPARE(stored(lineEdit.mid(9)), shown);
}

// The dialog and the help commands of the main window read and write the
// same entries: one group name, spelt as the store has it.
void tst_document_dialog::sharedGroupName()
{
    // The literals are spelt out on purpose: changing one of these constants would leave paths
    // that users have already stored under the old name unread.
    QCOMPARE(QString(settings_keys::documentsGroup), QStringLiteral("Documents"));
    QCOMPARE(QString(settings_keys::organisation), QStringLiteral("RUVO"));
    QCOMPARE(QString(settings_keys::application), QStringLiteral("Quorvel Interface"));
    {
        documentDialog dialog;
        // The other field is left alone and is stored empty when the block ends.
        field(dialog, "lineEdit_manual")->setText(QStringLiteral("/x/manual.pdf"));
    }
    std::unique_ptr<QSettings> settings(store());
    // A group written under a second spelling would appear here as an extra name and fail the
    // comparison.
    QCOMPARE(settings->childGroups(), QStringList{QStringLiteral("Documents")});
    // Reads through the constants instead of the literals, which proves that the dialog writes
    // where they point.
    settings->beginGroup(settings_keys::documentsGroup);
    QCOMPARE(settings->value(settings_keys::manual).toString(), QStringLiteral("/x/manual.pdf"));
}

QTEST_MAIN(tst_document_dialog)
#include "tst_document_dialog.moc"
