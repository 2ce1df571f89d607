#include "message_cap.h"

namespace {
// Problems shown before the cap falls silent.
const int shown = 5;
}

QString message_cap::next(const QString &message)
{
    ++m_count;
    if (m_count <= shown)
        return message;
    if (m_count == shown + 1)
        return QStringLiteral("Further problems of this kind are not shown.");
    return QString();
}
