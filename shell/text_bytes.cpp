#include "text_bytes.h"

#include <QCoreApplication>
#include <QFile>

namespace text_bytes {

QString toText(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

QString unopened(const QFile &file)
{
    const char *text = file.exists() ? "File '%1' is unreadable." : "File '%1' does not exist.";
    return QCoreApplication::translate("text_bytes", text).arg(file.fileName());
}

}
