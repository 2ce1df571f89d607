// The four about boxes: their texts and pictures, the requests they send
// through their signals (by the names the main window connects), and how
// each button leaves the box.

#include "dialog_about.h"
#include "dialog_about_admb.h"
#include "dialog_about_gui.h"
#include "dialog_about_pln.h"
#include "page_test_support.h"
#include "qv_resources.h"
#include "user_dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using box_factory = std::function<QDialog *()>;

// Stands where the main window stands: hands web pages to the desktop as
// its show_webpage does, and counts the other requests.
class help_receiver : public QObject
{
    Q_OBJECT

public:
    // The box is borrowed, not owned, and must still exist whenever a page or manual request
    // arrives.
    explicit help_receiver(QDialog *box) : box(box) {}

    QDialog *box;
    // Records whether the box was still on screen at the latest page or manual request. The tests
    // use it to tell asking before closing from closing before asking; helpQV and helpQt leave it
    // alone.
    bool visibleAtRequest = false;
    int manuals = 0;
    int aboutQV = 0;
    int aboutQt = 0;
    // Optional hook that helpQV runs after counting. While it is empty the request is just
    // counted.
    std::function<void()> onAboutQV;

public slots:
    void show_webpage(QString pg)
    {
        visibleAtRequest = box->isVisible();
        // Goes through the replaceable user_dialogs object, so a test can read the page back from
        // the script's openedUrls().
        user_dialogs::current()->openUrl(QUrl::fromUserInput(pg));
    }
    void show_manual()
    {
        visibleAtRequest = box->isVisible();
        ++manuals;
    }
    void helpQV()
    {
        ++aboutQV;
        if (onAboutQV)
            onAboutQV();
    }
    void helpQt() { ++aboutQt; }
};

// Searches the whole tree below box and gives a null pointer if no child has both the type and the
// name. Callers may store the result as a plain T *; the box keeps ownership.
template<class T> QPointer<T> child(QObject *box, const char *name)
{
    return box->findChild<T *>(QLatin1String(name));
}

// The tab stops of a box from `first` on, by object name; the focus chain
// runs round through the box itself.
QStringList tabStops(QWidget *first, int count)
{
    // The starting widget is the first entry, so asking for one name more than there are stops
    // shows that the chain comes back to its start.
    QStringList names{first->objectName()};
    QWidget *w = first;
    // The guard ends the walk after 200 steps. Without it a chain with no tab stops besides the
    // start could go round for ever; with it the list just comes out short and the comparison
    // fails.
    for (int guard = 0; names.count() < count && guard < 200; ++guard) {
        w = w->nextInFocusChain();
        // TabFocus is one bit that StrongFocus and WheelFocus also contain, hence the mask instead
        // of an equality test. Widgets that take focus by click alone are passed over, and so is
        // the box itself, being a window. Hidden or disabled widgets are not filtered out.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->isWindow())
            names << w->objectName();
    }
    return names;
}

// Runs the box through the modal seam; `inside` works on it while it runs.
int runBox(dialog_script &script, QDialog *box, const std::function<void(QDialog *)> &inside)
{
    // The handler keeps its own copy of inside, but whatever inside captured by reference must
    // still be alive when the script calls it. A dialog other than box is left untouched.
    script.onDialog([box, inside](QDialog *d) {
        if (d == box)
            inside(d);
        // Answering with the dialog's own result lets the caller see what the click did: a button
        // that accepts makes runBox return Accepted.
        return d->result();
    });
    return user_dialogs::current()->exec(box);
}

} // namespace

// Lets addColumn and QFETCH carry a box_factory. The macro specialises a template at global scope,
// so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(box_factory)

class tst_about_dialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qv_load_resources(); }
    void builtWithoutConnectionWarnings();
    void guiBoxTexts();
    void modelBoxTexts();
    void familyAndToolkitBoxTexts();
    void picturesLoad_data();
    void picturesLoad();
    void websiteOpensOnePageThenCloses_data();
    void websiteOpensOnePageThenCloses();
    void manualButtonAsksThenCloses();
    void okCloses_data();
    void okCloses();
    void guiLinksOpenOtherBoxesOverIt();
};

void tst_about_dialogs::builtWithoutConnectionWarnings()
{
    // Made before the boxes, so that warnings from connections set up in their constructors are
    // caught along with those from the connects below.
    qvtest::connect_watch watch;
    // The signals by the names the main window's help slots connect them.
    Dialog_about_gui gui;
    help_receiver forGui(&gui);
    // Connections by SIGNAL and SLOT text are resolved at run time. A renamed signal still
    // compiles but gives an invalid connection, which QVERIFY turns into a failure.
    QVERIFY(connect(&gui, SIGNAL(showAboutQV()), &forGui, SLOT(helpQV())));
    QVERIFY(connect(&gui, SIGNAL(showAboutQt()), &forGui, SLOT(helpQt())));
    Dialog_about qv;
    help_receiver forQv(&qv);
    QVERIFY(connect(&qv, SIGNAL(show_manual()), &forQv, SLOT(show_manual())));
    QVERIFY(connect(&qv, SIGNAL(show_webpage(QString)), &forQv, SLOT(show_webpage(QString))));
    Dialog_About_PLN pln;
    QVERIFY(connect(&pln, SIGNAL(show_webpage(QString)), &forQv, SLOT(show_webpage(QString))));
    Dialog_About_ADMB admb;
    QVERIFY(connect(&admb, SIGNAL(show_webpage(QString)), &forQv, SLOT(show_webpage(QString))));
    QVERIFY2(watch.warnings().isEmpty(), qPrintable(watch.warnings().join(QLatin1Char('\n'))));
}

void tst_about_dialogs::guiBoxTexts()
{
    Dialog_about_gui box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(box.size(), QSize(640, 391));
    QCOMPARE(child<QLabel>(&box, "label_app")->text(), QStringLiteral("Quorvel Interface"));
    QCOMPARE(child<QLabel>(&box, "label_app")->font().pointSize(), 14);
    QCOMPARE(child<QLabel>(&box, "label_ver")->text(), QStringLiteral("Version 3.3.7"));
    QCOMPARE(child<QLabel>(&box, "label_ver")->font().pointSize(), 12);
    QCOMPARE(child<QLabel>(&box, "label_appliesTo")->text(),
             QStringLiteral("For use with Quorvel version 3.30"));
    const QString copyright = child<QLabel>(&box, "label_copyright")->text();
    QVERIFY2(copyright.contains(QLatin1String("Nov  9 2016")) && copyright.contains(QLatin1String("RUVO")),
             qPrintable(copyright));

    QTextEdit *credits = child<QTextEdit>(&box, "textEdit");
    // The credits accept edits, unlike the text panes of the other three boxes, which the
    // following tests find read-only.
    QVERIFY(!credits->isReadOnly());
    QCOMPARE(credits->font().pointSize(), 10);
    const QString text = credits->toPlainText();
    QVERIFY(text.startsWith(QLatin1String("This interface will let the user read and examine data files "
                                          "for Quorvel, run the QV3.exe program, and check for errors.\n\n")));
    // The toolkit and the compiler of this build, not those of another.
#if defined(__clang__)
    const QString compiler = QStringLiteral("Clang " __clang_version__).trimmed();
#else
    // The version macros are string literals and join the prefix at compile time. The Clang one
    // can end in a blank, hence its trimmed(). The comparison below holds as long as the dialog
    // and this test are built by the same compiler.
    const QString compiler = QStringLiteral("GCC " __VERSION__);
#endif
    // Compares everything from the heading to the end, so added or lost text there fails. If the
    // heading is missing, indexOf gives -1 and mid returns the whole text, which does not match
    // either.
    QCOMPARE(text.mid(text.indexOf(QLatin1String("using the following tools:"))),
             QStringLiteral("using the following tools:\n"
                            "    Qt ver " QT_VERSION_STR " graphics libraries,\n"
                            "    Qt Creator (a cross platform IDE), and\n"
                            "    %1.").arg(compiler));

    QToolButton *aboutQV = child<QToolButton>(&box, "toolButton_aboutQV");
    QCOMPARE(aboutQV->text(), QStringLiteral("..."));
    QCOMPARE(aboutQV->toolTip(), QStringLiteral("About Quorvel"));
    QCOMPARE(aboutQV->whatsThis(), QStringLiteral("Link to About QV"));
    QCOMPARE(aboutQV->iconSize(), QSize(32, 32));
    QToolButton *aboutQt = child<QToolButton>(&box, "toolButton_aboutQt");
    QCOMPARE(aboutQt->toolTip(), QStringLiteral("About Qt"));
    QCOMPARE(aboutQt->whatsThis(), QStringLiteral("Link to About Qt"));
    QCOMPARE(child<QPushButton>(&box, "pushButton_ok")->maximumWidth(), 100);
}

void tst_about_dialogs::modelBoxTexts()
{
    Dialog_about box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(box.size(), QSize(615, 590));
    QCOMPARE(child<QLabel>(&box, "label_app")->text(), QStringLiteral("Quorvel"));
    QCOMPARE(child<QLabel>(&box, "label_ver")->text(), QStringLiteral("Version 3.30"));
    QCOMPARE(child<QLabel>(&box, "label_copyright")->text(), QStringLiteral(" "));
    QTextEdit *description = child<QTextEdit>(&box, "textEdit_description");
    QVERIFY(description->isReadOnly());
    const QString text = description->toPlainText();
    QVERIFY(text.startsWith(QLatin1String("History")));
    QVERIFY(text.contains(QLatin1String("Overview")));
    // The plain text does not carry the names of pictures, so the resource path is looked for in
    // the HTML.
    QVERIFY(description->toHtml().contains(QLatin1String(":/images/images/tollan_award_small.jpg")));
    QCOMPARE(child<QPushButton>(&box, "pushButton_manual")->text(), QStringLiteral("User Manual"));
    QCOMPARE(child<QPushButton>(&box, "pushButton_website")->text(), QStringLiteral("Website"));

    // Four different stops and then OK again: five names prove both the order and that no other
    // tab stop sits in between.
    QCOMPARE(tabStops(child<QPushButton>(&box, "pushButton_ok"), 5),
             QStringList({"pushButton_ok", "pushButton_manual", "pushButton_website",
                          "textEdit_description", "pushButton_ok"}));
}

void tst_about_dialogs::familyAndToolkitBoxTexts()
{
    Dialog_About_PLN pln;
    QCOMPARE(pln.size(), QSize(398, 385));
    QCOMPARE(pln.windowTitle(), QStringLiteral("Dialog"));
    QLabel *title = child<QLabel>(&pln, "label_title");
    QCOMPARE(title->textFormat(), Qt::RichText);
    // The label holds markup, so text() returns the tags as well. The angle brackets on both sides
    // show that the name is the entire content of its element.
    QVERIFY(title->text().contains(QLatin1String(">Pellanor<")));
    QCOMPARE(child<QLabel>(&pln, "label_version")->text(), QStringLiteral("Version 3.1"));
    // This box has three stops, so the fourth name is OK again.
    QCOMPARE(tabStops(child<QPushButton>(&pln, "pushButton_ok"), 4),
             QStringList({"pushButton_ok", "pushButton_website", "textEdit", "pushButton_ok"}));
    QTextEdit *plnText = child<QTextEdit>(&pln, "textEdit");
    QVERIFY(plnText->isReadOnly());
    QCOMPARE(plnText->toPlainText(),
             QStringLiteral("The Pellanor (PLN) is a suite of biological modeling software programs "
                            "that can be used in fisheries stock assessments."));

    Dialog_About_ADMB admb;
    QCOMPARE(admb.size(), QSize(704, 491));
    QCOMPARE(admb.windowTitle(), QStringLiteral("Dialog"));
    QTextEdit *info = child<QTextEdit>(&admb, "textEdit_info");
    QVERIFY(info->isReadOnly());
    QVERIFY(info->toPlainText().contains(QLatin1String("How to cite ADMB:")));
    QCOMPARE(child<QPushButton>(&admb, "pushButton_website")->text(), QStringLiteral("Website"));
    QCOMPARE(tabStops(child<QPushButton>(&admb, "pushButton_ok"), 4),
             QStringList({"pushButton_ok", "pushButton_website", "textEdit_info", "pushButton_ok"}));
}

void tst_about_dialogs::picturesLoad_data()
{
    QTest::addColumn<box_factory>("make");
    QTest::addColumn<QString>("label");
    // Declared as box_factory rather than auto because a value streamed into a row must have the
    // exact type of its column, and a lambda has a type of its own.
    const box_factory gui = [] { return new Dialog_about_gui; };
    for (const char *name : {"label", "label_2", "label_3", "label_icon", "label_4"})
        QTest::addRow("gui %s", name) << gui << QString::fromLatin1(name);
    QTest::newRow("model") << box_factory([] { return new Dialog_about; }) << "label_icon";
    QTest::newRow("family") << box_factory([] { return new Dialog_About_PLN; }) << "label_image";
    QTest::newRow("toolkit") << box_factory([] { return new Dialog_About_ADMB; }) << "label_pic";
}

void tst_about_dialogs::picturesLoad()
{
    QFETCH(box_factory, make);
    QFETCH(QString, label);
    // The factory passes no parent, so nothing else would delete the box; the unique_ptr also
    // frees it when a check below returns early.
    std::unique_ptr<QDialog> box(make());
    QLabel *picture = box->findChild<QLabel *>(label);
    QVERIFY(picture);
    QVERIFY(picture->text().isEmpty());
    // A label whose picture could not be loaded still exists and can still have empty text, so the
    // pixmap itself must be tested. ReturnByValue selects the overload that returns a QPixmap
    // instead of a pointer.
    QVERIFY2(!picture->pixmap(Qt::ReturnByValue).isNull(), "no picture");
}

void tst_about_dialogs::websiteOpensOnePageThenCloses_data()
{
    QTest::addColumn<box_factory>("make");
    QTest::addColumn<QUrl>("page");
    QTest::newRow("model") << box_factory([] { return new Dialog_about; })
                           << QUrl(QStringLiteral("https://example.org/quorvel/"));
    QTest::newRow("family") << box_factory([] { return new Dialog_About_PLN; })
                            << QUrl(QStringLiteral("https://example.org/pellanor/"));
    QTest::newRow("toolkit") << box_factory([] { return new Dialog_About_ADMB; })
                             << QUrl(QStringLiteral("https://example.org/admb/"));
}

void tst_about_dialogs::websiteOpensOnePageThenCloses()
{
    QFETCH(box_factory, make);
    QFETCH(QUrl, page);
    dialog_script script;
    std::unique_ptr<QDialog> box(make());
    // Declared after box, so the receiver is gone before the box it points to.
    help_receiver window(box.get());
    connect(box.get(), SIGNAL(show_webpage(QString)), &window, SLOT(show_webpage(QString)));
    bool closed = false;
    // The click happens while the box is being run, and closed is read straight after it. It
    // therefore shows the effect of the button, not of the run coming to an end.
    runBox(script, box.get(), [&](QDialog *d) {
        QTest::mouseClick(child<QPushButton>(d, "pushButton_website"), Qt::LeftButton);
        closed = !d->isVisible();
    });
    // Comparing the whole list catches a page opened twice as well as a wrong page.
    QCOMPARE(script.openedUrls(), QList<QUrl>{page});
    // The flag starts out false, so this also fails if the request never came.
    QVERIFY2(window.visibleAtRequest, "the page is asked for before the box closes");
    QVERIFY(closed);
}

void tst_about_dialogs::manualButtonAsksThenCloses()
{
    dialog_script script;
    Dialog_about box;
    help_receiver window(&box);
    connect(&box, SIGNAL(show_manual()), &window, SLOT(show_manual()));
    // The page signal is connected too, so that the empty URL list at the end means the manual
    // button did not ask for a web page.
    connect(&box, SIGNAL(show_webpage(QString)), &window, SLOT(show_webpage(QString)));
    bool closed = false;
    runBox(script, &box, [&](QDialog *d) {
        QTest::mouseClick(child<QPushButton>(d, "pushButton_manual"), Qt::LeftButton);
        closed = !d->isVisible();
    });
    QCOMPARE(window.manuals, 1);
    QVERIFY(window.visibleAtRequest);
    QVERIFY(closed);
    QVERIFY(script.openedUrls().isEmpty());
}

void tst_about_dialogs::okCloses_data()
{
    QTest::addColumn<box_factory>("make");
    QTest::addColumn<int>("result");
    // The cast is needed because the column is declared as int, while QDialog::Rejected is an enum
    // value.
    QTest::newRow("editor") << box_factory([] { return new Dialog_about_gui; }) << int(QDialog::Rejected);
    QTest::newRow("model") << box_factory([] { return new Dialog_about; }) << int(QDialog::Rejected);
    QTest::newRow("family") << box_factory([] { return new Dialog_About_PLN; }) << int(QDialog::Accepted);
    QTest::newRow("toolkit") << box_factory([] { return new Dialog_About_ADMB; }) << int(QDialog::Accepted);
}

// OK closes every box (the family's and the toolkit's accept); no request.
void tst_about_dialogs::okCloses()
{
    QFETCH(box_factory, make);
    QFETCH(int, result);
    dialog_script script;
    std::unique_ptr<QDialog> box(make());
    bool closed = false;
    // runBox hands back the dialog's result, so answer tells whether OK accepted or rejected the
    // box.
    const int answer = runBox(script, box.get(), [&](QDialog *d) {
        QTest::mouseClick(child<QPushButton>(d, "pushButton_ok"), Qt::LeftButton);
        closed = !d->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(answer, result);
    QVERIFY(script.openedUrls().isEmpty());
}

// The editor's box stays open under the model's box and the toolkit's box.
void tst_about_dialogs::guiLinksOpenOtherBoxesOverIt()
{
    dialog_script script;
    Dialog_about_gui gui;
    help_receiver window(&gui);
    connect(&gui, SIGNAL(showAboutQV()), &window, SLOT(helpQV()));
    connect(&gui, SIGNAL(showAboutQt()), &window, SLOT(helpQt()));
    bool guiOpenUnderModelBox = false;
    // helpQV calls this directly, so the second box is run from inside the click on the first,
    // nested in the first one's run.
    window.onAboutQV = [&] {
        // A stack object with a parent: it is destroyed when the hook returns, which removes it
        // from gui before gui itself goes.
        Dialog_about qv(&gui);
        qv.setWindowTitle(QStringLiteral("About Quorvel"));
        guiOpenUnderModelBox = gui.isVisible();
        user_dialogs::current()->exec(&qv);
    };
    bool stillOpen = false;
    // This handler is called for both boxes. Only gui gets the clicks, since the model box has no
    // such tool buttons to find; the nested box is simply answered with Rejected.
    script.onDialog([&](QDialog *d) {
        if (d == &gui) {
            QTest::mouseClick(child<QToolButton>(d, "toolButton_aboutQV"), Qt::LeftButton);
            QTest::mouseClick(child<QToolButton>(d, "toolButton_aboutQt"), Qt::LeftButton);
            // Read after both clicks, when the nested box has already come and gone.
            stillOpen = d->isVisible();
        }
        return int(QDialog::Rejected);
    });
    user_dialogs::current()->exec(&gui);
    QCOMPARE(window.aboutQV, 1);
    QCOMPARE(window.aboutQt, 1);
    QVERIFY(guiOpenUnderModelBox);
    QVERIFY(stillOpen);
    // Requests are listed in the order they were made: index 0 is gui, index 1 the box run by the
    // hook. helpQt just counts, so the toolkit link adds no third entry.
    const QList<dialog_script::request> boxes = script.requests(QStringLiteral("dialog"));
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.at(1).detail, QStringLiteral("Dialog_about"));
}

QTEST_MAIN(tst_about_dialogs)
#include "tst_about_dialogs.moc"
