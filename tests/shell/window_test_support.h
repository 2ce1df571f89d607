#ifndef WINDOW_TEST_SUPPORT_H
#define WINDOW_TEST_SUPPORT_H

// What the main window's tests share: a settings store and an application
// directory of their own, model directories copied from the fixtures, and
// the window's widgets by name.

#include "file_widget.h"
#include "mainwindow.h"
#include "qv_model.h"
#include "qv_resources.h"
#include "settings_keys.h"
#include "test_support.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace qvtest {

inline QString noFileChosen(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

// Set up once, in initTestCase, before any settings object exists.
class window_env
{
public:
    window_env()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        MainWindow::setApplicationDir(appDir.path());
        file_widget::set_file_chooser(noFileChosen);
        qv_load_resources();
    }
    ~window_env()
    {
        MainWindow::setApplicationDir(QString());
        file_widget::set_file_chooser(nullptr);
    }

    // An empty store, as at the first start.
    static void clearSettings()
    {
        QSettings(settings_keys::organisation, settings_keys::application).clear();
    }
    static QVariant setting(const QString &group, const QString &key)
    {
        QSettings settings(settings_keys::organisation, settings_keys::application);
        return settings.value(group + QLatin1Char('/') + key);
    }
    static void setSetting(const QString &group, const QString &key, const QVariant &value)
    {
        QSettings settings(settings_keys::organisation, settings_keys::application);
        settings.setValue(group + QLatin1Char('/') + key, value);
    }

    QString applicationDir() const { return appDir.path(); }

private:
    QTemporaryDir config;
    QTemporaryDir appDir;
};

// A copy of a fixture model in a directory of its own.
inline std::unique_ptr<QTemporaryDir> modelCopy(const QString &name)
{
    std::unique_ptr<QTemporaryDir> dir(new QTemporaryDir);
    if (!copyDir(fixture(QStringLiteral("models/") + name), dir->path()))
        QTest::qFail(qPrintable(QStringLiteral("cannot copy model ") + name), __FILE__, __LINE__);
    return dir;
}

inline QString starterOf(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("starter.qv"));
}

// The first `from` in the file replaced by `to`.
inline bool editFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes = readAll(path);
    const int at = bytes.indexOf(from);
    if (at < 0)
        return false;
    bytes.replace(at, from.size(), to);
    return writeAll(path, bytes);
}

// The starter of the directory declaring another data-file version.
inline bool setVersion(const QString &dir, const QByteArray &version)
{
    return editFile(dir + QStringLiteral("/starter.qv"), "3.30 # check value",
                    version + " # check value");
}

template <class T> T *child(QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (found == nullptr)
        QTest::qFail(qPrintable(QStringLiteral("no %1").arg(QLatin1String(name))), __FILE__,
                     __LINE__);
    return found;
}

// The model the window holds.
inline qv_model *modelOf(MainWindow &window)
{
    return window.findChild<qv_model *>();
}

inline QAction *action(MainWindow &window, const char *name)
{
    return child<QAction>(window, name);
}

inline int currentPage(MainWindow &window)
{
    return child<QStackedWidget>(window, "stackedWidget")->currentIndex();
}

inline file_widget *filesPage(MainWindow &window)
{
    return window.findChild<file_widget *>();
}

}

#endif // WINDOW_TEST_SUPPORT_H
