// The seams of the modal dialogs: a script answers in order and records
// what was asked; questions with buttons of their own answer an index.

#include "message_presenter.h"
#include "user_dialogs.h"

#include <QDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

// Checks that scripts can stand in for the user in modal dialogs. The slots put a dialog_script or
// message_recorder on the stack, call through user_dialogs::current() or show_choice, and then
// read back both the answers and the recorded requests. A dialog_script is the current dialogs
// object just while it lives, so it has to be built before current() is asked for. Answers are
// used up in the order queued, and a call that finds none gets a fixed default.
class tst_user_dialogs : public QObject
{
    Q_OBJECT

private slots:
    void scriptAnswersInOrder();
    void dialogsAreNeverRun();
    void printingGoesToPdf();
    void choicesAnswerAnIndex();
    void scriptsNestAndRestore();
};

void tst_user_dialogs::scriptAnswersInOrder()
{
    dialog_script script;
    script.queuePath(QStringLiteral("/a/starter.qv"));
    script.queueText(QStringLiteral("Survey_2"));
    auto *d = user_dialogs::current();
    QCOMPARE(d->openFileName(nullptr, QStringLiteral("Select Starter File"), QStringLiteral("/a"),
                             QString()),
             QStringLiteral("/a/starter.qv"));
    // The one queued path went to the open call, so this call finds none and answers an empty
    // name.
    QVERIFY(d->saveFileName(nullptr, QStringLiteral("Save"), QString(), QString()).isEmpty());
    bool ok = true;
    QCOMPARE(d->text(nullptr, QStringLiteral("Name"), QStringLiteral("New name"),
                     QStringLiteral("old"), &ok),
             QStringLiteral("Survey_2"));
    QVERIFY(ok);
    // With no text left the initial value comes back and ok turns false. ok was true just before,
    // so the false comes from this call.
    QCOMPARE(d->text(nullptr, QStringLiteral("Name"), QString(), QStringLiteral("old"), &ok),
             QStringLiteral("old"));
    QVERIFY(!ok);
    QVERIFY(d->openUrl(QUrl(QStringLiteral("https://example.org/"))));
    QCOMPARE(script.openedUrls().count(), 1);
    QCOMPARE(script.requests(QStringLiteral("open")).value(0).caption,
             QStringLiteral("Select Starter File"));
    // One open, one save, two texts and one URL make five: calls that found no queued answer are
    // recorded too.
    QCOMPARE(script.requests().count(), 5);
}

void tst_user_dialogs::dialogsAreNeverRun()
{
    dialog_script script;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("About"));
    QCOMPARE(user_dialogs::current()->exec(&dialog), int(QDialog::Rejected));
    bool seen = false;
    // The handler runs inside exec while the dialog is shown, and what it returns becomes the
    // result of exec. It holds seen by reference, so seen must live as long as the handler can be
    // called.
    script.onDialog([&seen](QDialog *shown) {
        seen = shown->isVisible();
        return int(QDialog::Accepted);
    });
    QCOMPARE(user_dialogs::current()->exec(&dialog), int(QDialog::Accepted));
    QVERIFY(seen);
    QVERIFY(!dialog.isVisible());
    // Index 1 is the second exec; the first, which had no handler, is index 0.
    QCOMPARE(script.requests(QStringLiteral("dialog")).value(1).caption, QStringLiteral("About"));
}

void tst_user_dialogs::printingGoesToPdf()
{
    dialog_script script;
    QPrinter printer;
    QVERIFY(!user_dialogs::current()->choosePrinter(nullptr, &printer, QString()));
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("out.pdf"));
    script.printTo(pdf);
    QVERIFY(user_dialogs::current()->choosePrinter(nullptr, &printer, QString()));
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(printer.outputFileName(), pdf);
}

void tst_user_dialogs::choicesAnswerAnIndex()
{
    message_recorder rec;
    const QStringList choices{QStringLiteral("Convert Model"), QStringLiteral("Choose Another"),
                              QStringLiteral("Quit GUI")};
    QCOMPARE(show_choice(nullptr, QMessageBox::Question, QStringLiteral("T"), QStringLiteral("x"),
                         QStringLiteral("details"), choices),
             0);
    // Index 2 is "Quit GUI". The call above had nothing queued and got index 0, the first button.
    rec.queueChoice(2);
    QCOMPARE(show_choice(nullptr, QMessageBox::Question, QStringLiteral("T"), QStringLiteral("x"),
                         QString(), choices),
             2);
    QCOMPARE(rec.messages().value(0).detailedText, QStringLiteral("details"));
    QCOMPARE(rec.messages().value(1).choices, choices);
}

void tst_user_dialogs::scriptsNestAndRestore()
{
    // Taken before a script exists, so the last check can tell that the outer script put back what
    // it had replaced.
    user_dialogs *real = user_dialogs::current();
    {
        dialog_script outer;
        {
            dialog_script inner;
            QCOMPARE(user_dialogs::current(), &inner);
        }
        QCOMPARE(user_dialogs::current(), &outer);
    }
    QCOMPARE(user_dialogs::current(), real);
}

QTEST_MAIN(tst_user_dialogs)
#include "tst_user_dialogs.moc"
