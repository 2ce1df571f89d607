#ifndef PAGE_TEST_SUPPORT_H
#define PAGE_TEST_SUPPORT_H

// What the tests of pages, dialogs and windows share: a watch on the
// toolkit's connection warnings, a model directory opened as the editor
// opens it, the save-with-and-without comparison, and screenshots.

#include "model_host.h"

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

class file_widget;
class qv_model;

namespace qvtest {

// While alive, collects every warning of the toolkit about a connection
// ("QObject::connect: No such slot ..."), which a connection by name gives
// only at run time. Other messages pass to the previous handler.
class connect_watch
{
public:
    connect_watch();
    ~connect_watch();
    QStringList warnings() const;

private:
    Q_DISABLE_COPY(connect_watch)
};

// A window holding a model and its Files page as the main window does; the
// model asks it for the data and control file names. The control file's
// reader and writer are the real ones.
class open_model : public QWidget, public model_host
{
public:
    open_model();
    ~open_model() override;

    // Opens the starter of `dir` as the editor does; true when the whole set
    // was read.
    bool read(const QString &dir);
    // Saves the set as the editor does.
    bool save();

    QString getDataFile() const override;
    QString getControlFile() const override;

    qv_model *model = nullptr;
    file_widget *files = nullptr;
};

// Copies the model directory `source` into a temporary directory, opens it,
// runs `between` on the open model (may be empty), saves, and answers every
// file of the directory with its bytes. `ok` is false when the read or the
// save failed. The test fails when `between` changed what the save writes
// without moving the model's change count.
QMap<QString, QByteArray> savedAfter(const QString &source,
                                     const std::function<void(open_model &)> &between,
                                     bool *ok = nullptr);
// The first difference between two saved sets ("file: line n: ..."); empty
// when they are the same.
QString setDifference(const QMap<QString, QByteArray> &a, const QMap<QString, QByteArray> &b);

// Types into a box or field as the user does, over what it held, and ends
// with Return, or else with the focus leaving it.
void typeInto(QWidget *box, const QString &text, bool byReturn = true);
// An edit of a control as the user makes it: a combo box set to the index
// `input`, a check box clicked, a group box's check turned over, anything
// else typed into.
void editControl(QWidget *control, const QString &input);

// The table views of `page` that hold a live selection model besides the
// one they use (their headers' counted with them), as "view n: count";
// empty when none does. The toolkit keeps the old one of a view given
// another table until its table goes, unless the page removes it.
QStringList spareSelectionModels(QWidget *page);

// Shows `widget` at `size` (its own size when empty), lets it lay out and
// paint, and saves its picture as <build>/screenshots/<name>.png. False, with
// a warning naming the reason, when the picture is blank (one colour) or
// cannot be saved.
bool screenshot(QWidget *widget, const QString &name, const QSize &size = QSize());
// The folder the screenshots go into.
QString screenshotDir();

}

#endif // PAGE_TEST_SUPPORT_H
