/*
 * Drives the editor's widgets as a user would and reports the outcome as saved file sets, as
 * pictures, or as text that is empty when there is nothing to report. savedAfter copies a model
 * directory, has open_model read it, lets the caller change it and saves; setDifference then
 * compares two such results. The read has to come before the save, because it points the file page
 * at the directory. connect_watch keeps its handler and its list in file-level variables, so only
 * one watch may live at a time.
 */
#include "page_test_support.h"

#include "control_file.h"
#include "file_widget.h"
#include "model_changes.h"
#include "qv_model.h"
#include "test_support.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMutex>
#include <QPixmap>
#include <QTableView>
#include <QtTest>

namespace qvtest {

namespace {
QtMessageHandler previousHandler = nullptr;
QStringList connectWarnings;

void watchHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    // Matched by text alone, whatever the message type; a match is still passed on below, so it
    // reaches the test log too.
    if (msg.contains(QLatin1String("QObject::connect"))
        || msg.contains(QLatin1String("QObject::disconnect")))
        connectWarnings << msg;
    if (previousHandler)
        previousHandler(type, context, msg);
}

// An empty name is what a cancelled file dialog gives, so no test waits for a user.
QString noFile(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}
}

connect_watch::connect_watch()
{
    connectWarnings.clear();
    previousHandler = qInstallMessageHandler(watchHandler);
}

connect_watch::~connect_watch()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

QStringList connect_watch::warnings() const
{
    return connectWarnings;
}

open_model::open_model()
{
    // These setters are static: the functions serve every file_widget in the process and stay set
    // after this window is gone.
    file_widget::set_control_file_io(read_control_file_330, write_control_file_330);
    file_widget::set_file_chooser(noFile);
    model = new qv_model(this);
    files = new file_widget(model, this);
}

open_model::~open_model() = default;

bool open_model::read(const QString &dir)
{
    files->set_starter_file(QDir(dir).filePath(QStringLiteral("starter.qv")));
    // This moves the current directory of the whole process and is not put back, so later relative
    // paths start from the last model read.
    QDir::setCurrent(dir);
    files->new_directory(dir);
    model->reset();
    return files->read_files(model);
}

bool open_model::save()
{
    return files->write_files();
}

QString open_model::getDataFile() const
{
    return files->getDataFileName();
}

QString open_model::getControlFile() const
{
    return files->getControlFileName();
}

QMap<QString, QByteArray> savedAfter(const QString &source,
                                     const std::function<void(open_model &)> &between,
                                     bool *ok)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/model");
    bool done = copyDir(source, dir);
    open_model window;
    done = done && window.read(dir);
    // This runs even when the copy or the read failed, so `between` may meet a model that was not
    // filled; the save is then skipped.
    if (between) {
        // The window skips its comparison while the change count stands:
        // whatever changes what a save writes must move it.
        const QMap<QString, QByteArray> read = window.files->written_set();
        // Taken after written_set and right before the call, so that only `between` can account
        // for a move.
        const quint64 count = model_changes::count();
        between(window);
        // The set is built a second time only when the count stood still. A count that moved
        // without a change in the set is accepted.
        if (model_changes::count() == count && window.files->written_set() != read)
            QTest::qFail("the model changed but its change count did not move", __FILE__,
                         __LINE__);
    }
    done = done && window.save();
    if (ok)
        *ok = done;
    return dirContents(dir);
}

QString setDifference(const QMap<QString, QByteArray> &a, const QMap<QString, QByteArray> &b)
{
    if (a.keys() != b.keys())
        return QStringLiteral("files differ: [%1] and [%2]")
            .arg(a.keys().join(QLatin1Char(' ')), b.keys().join(QLatin1Char(' ')));
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const QByteArray &other = b.value(it.key());
        if (it.value() != other) {
            const QString where = firstDifference(it.value(), other);
            // Lines are compared without their CR LF, so "a" against "a" with a final CR LF
            // differs in bytes but in no line; such a file is reported as "line ends".
            return QStringLiteral("%1: %2").arg(it.key(),
                                                where.isEmpty() ? QStringLiteral("line ends") : where);
        }
    }
    return QString();
}

void typeInto(QWidget *box, const QString &text, bool byReturn)
{
    // With all selected, the first key replaces the old text. An empty `text` sends no key, so the
    // old text stays.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(box))
        spin->selectAll();
    else if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
    QTest::keyClicks(box, text);
    if (byReturn) {
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        // The event is sent straight to the box and handled before sendEvent returns; the real
        // focus does not move. The reason matters: a line edit does not finish its edit when a
        // popup or a window change takes the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
}

void editControl(QWidget *control, const QString &input)
{
    // Input that is not a number converts to 0 and picks the first entry. The check box is clicked
    // rather than set, so that clicked is emitted as well as toggled.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setCurrentIndex(input.toInt());
    else if (auto *check = qobject_cast<QCheckBox *>(control))
        check->click();
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setChecked(!group->isChecked());
    else
        typeInto(control, input);
}

QStringList spareSelectionModels(QWidget *page)
{
    QStringList spare;
    const QList<QTableView *> views = page->findChildren<QTableView *>();
    for (int i = 0; i < views.size(); ++i) {
        int count = 0;
        // The search goes through all descendants of the view but sees only selection models
        // parented there. "view 1: 2" means the second view found holds two spare ones.
        for (const QItemSelectionModel *held : views.at(i)->findChildren<QItemSelectionModel *>())
            if (held != views.at(i)->selectionModel())
                ++count;
        if (count > 0)
            spare << QStringLiteral("view %1: %2").arg(i).arg(count);
    }
    return spare;
}

QString screenshotDir()
{
    return QStringLiteral(QV_SCREENSHOT_DIR);
}

bool screenshot(QWidget *widget, const QString &name, const QSize &size)
{
    if (size.isValid())
        widget->resize(size);
    widget->show();
    widget->raise();
    QApplication::processEvents();
    // Not a failure by itself: grab renders the widget directly, and the test for a blank picture
    // decides.
    if (!QTest::qWaitForWindowExposed(widget, 5000))
        qWarning("%s: the window was never shown", qPrintable(name));
    QTest::qWait(50);
    const QImage image = widget->grab().toImage();
    bool blank = true;
    // A null image has no rows, so the loops do not run and it counts as blank.
    const QRgb first = image.isNull() ? 0 : image.pixel(0, 0);
    // Every second pixel of every second row is read, up to the first that differs; a mark lying
    // only on odd rows or columns goes unnoticed.
    for (int y = 0; blank && y < image.height(); y += 2)
        for (int x = 0; blank && x < image.width(); x += 2)
            blank = image.pixel(x, y) == first;
    if (blank) {
        qWarning("%s: the picture is blank", qPrintable(name));
        return false;
    }
    QDir().mkpath(screenshotDir());
    const QString path = QDir(screenshotDir()).filePath(name + QStringLiteral(".png"));
    if (!image.save(path)) {
        qWarning("%s: cannot save %s", qPrintable(name), qPrintable(path));
        return false;
    }
    return true;
}

}
