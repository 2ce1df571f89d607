/*
 * Turns raw bytes into display text, cut at the first NUL, and words the message for a file that
 * failed to open, testing its existence when called.
 */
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
    const QString text = file.exists()
                             ? QCoreApplication::translate("text_bytes", "File '%1' is unreadable.")
                             : QCoreApplication::translate("text_bytes", "File '%1' does not exist.");
    return text.arg(file.fileName());
}

}
