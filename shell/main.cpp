// The editor's program: the application, its main window and, when a
// starter file is named, that model opened before the window is shown.

#include "mainwindow.h"
#include "qv_resources.h"
#include "qv_version.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qv_load_resources();
    QApplication::setApplicationName(getAppName());
    QApplication::setApplicationVersion(getAppVersion());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qv_icon.ico")));
    // Where the platform has no such style the default one stays.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("macintosh")))
        QApplication::setStyle(style);

    MainWindow window;
    const QStringList args = QApplication::arguments();
    if (args.size() > 1)
        window.openDirectory(args.at(1));
    // "Quit GUI" in the version question ends the program here too.
    if (window.quit_requested())
        return 0;
    window.show();
    return app.exec();
}
