#include "unsaved_edits.h"

#include "file_widget.h"
#include "message_presenter.h"
#include "model_changes.h"
#include "model_host.h"
#include "qv_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWidget>

namespace {

using file_set = QMap<QString, QByteArray>;

bool sameAsDisk(const file_set &set)
{
    for (auto it = set.constBegin(); it != set.constEnd(); ++it) {
        QFile file(it.key());
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != it.value())
            return false;
    }
    return true;
}

// The same files by name, wherever they are.
file_set byName(const file_set &set)
{
    file_set named;
    for (auto it = set.constBegin(); it != set.constEnd(); ++it)
        named.insert(QFileInfo(it.key()).fileName(), it.value());
    return named;
}

// A Files page and model of their own, read silently, as the window holds
// them; the model asks its parent for the file names.
class scratch_window : public QWidget, public model_host
{
public:
    scratch_window() : model(new qv_model(this)), files(new file_widget(model, this)) {}

    QString getDataFile() const override { return files->getDataFileName(); }
    QString getControlFile() const override { return files->getControlFileName(); }

    qv_model *model;
    file_widget *files;
};

bool copyInto(const QString &source, const QString &target)
{
    return QFile::exists(source) && QFile::copy(source, target);
}

// The set written from a fresh read of the files the page reads, copied
// into a directory of their own (a read empties the error log of its
// directory); empty when they cannot be read.
file_set rewritten(file_widget *page, const file_set &now)
{
    QTemporaryDir copy;
    if (!copy.isValid())
        return file_set();
    const QDir dir(copy.path());
    const QString data = dir.filePath(page->getDataFileName());
    const QString control = dir.filePath(page->getControlFileName());
    bool copied = copyInto(page->get_starter_file(), dir.filePath(QStringLiteral("starter.qv")))
                  && copyInto(page->get_forecast_file(), dir.filePath(QStringLiteral("forecast.qv")))
                  && copyInto(page->get_data_file(), data)
                  && copyInto(page->get_control_file(), control);
    for (const QString &side : {page->get_param_file(), page->get_profile_file()}) {
        if (copied && now.contains(side))
            copied = copyInto(side, dir.filePath(QFileInfo(side).fileName()));
    }
    if (!copied)
        return file_set();

    message_recorder silent;
    silent.setAnswer(QMessageBox::Cancel);
    scratch_window scratch;
    scratch.files->new_directory(copy.path());
    scratch.files->set_data_file(data);
    scratch.files->set_control_file(control);
    if (!scratch.files->read_files(scratch.model))
        return file_set();
    return scratch.files->written_set();
}

bool differsFromFiles(file_widget *files)
{
    const file_set now = files->written_set();
    if (now.isEmpty())
        return true;
    if (sameAsDisk(now))
        return false;
    const file_set fresh = rewritten(files, now);
    return fresh.isEmpty() || byName(fresh) != byName(now);
}

// The starter options the Files page holds in its own controls count as
// edits of the model.
void noteEditsOf(QWidget *page)
{
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        QObject::connect(box, &QCheckBox::toggled, &model_changes::note);
    for (QComboBox *box : page->findChildren<QComboBox *>())
        QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged),
                         &model_changes::note);
    for (QSpinBox *box : page->findChildren<QSpinBox *>())
        QObject::connect(box, QOverload<int>::of(&QSpinBox::valueChanged), &model_changes::note);
    for (QDoubleSpinBox *box : page->findChildren<QDoubleSpinBox *>())
        QObject::connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged),
                         &model_changes::note);
}

} // namespace

unsaved_edits::unsaved_edits(file_widget *files) : files(files)
{
    noteEditsOf(files);
    freshSet = files->written_set();
    seen = model_changes::count();
}

void unsaved_edits::matched()
{
    fresh = false;
    freshSet.clear();
    seen = model_changes::count();
}

bool unsaved_edits::found()
{
    if (model_changes::count() == seen)
        return false;
    if (differ())
        return true;
    // Edited back to what the files hold: the count starts again from here.
    seen = model_changes::count();
    return false;
}

bool unsaved_edits::differ() const
{
    return fresh ? files->written_set() != freshSet : differsFromFiles(files);
}
