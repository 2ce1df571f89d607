/*
 * Places copies of a helper program and sets the environment that programs started later inherit.
 */
#include "standin_support.h"

#include <QDir>
#include <QFile>

namespace qvtest {

QString standin()
{
    return QStringLiteral(QV_STANDIN);
}

QString standinCopy(const QString &dir, const QString &name)
{
    const QString path = QDir(dir).filePath(name);
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(path);
    if (!QFile::copy(standin(), path))
        return QString();
    QFile::setPermissions(path, QFile::permissions(standin()) | QFile::ExeOwner
                                    | QFile::ReadOwner);
    return path;
}

// The old state is read before set() replaces it; hadPrevious tells an unset variable from an
// empty one.
standin_env::standin_env(const char *variable, const QByteArray &value)
    : name(variable), previous(qgetenv(variable)), hadPrevious(qEnvironmentVariableIsSet(variable))
{
    set(value);
}

standin_env::standin_env(const QByteArray &mode)
    : standin_env("QV_STANDIN_MODE", mode)
{
}

standin_env::~standin_env()
{
    if (hadPrevious)
        qputenv(name.constData(), previous);
    else
        qunsetenv(name.constData());
}

void standin_env::set(const QByteArray &value)
{
    qputenv(name.constData(), value);
}

}
