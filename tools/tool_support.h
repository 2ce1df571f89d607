#ifndef TOOL_SUPPORT_H
#define TOOL_SUPPORT_H

#include <QString>
#include <QtGlobal>

class QWidget;
class message_recorder;

namespace tool_support {
// A field of /proc/self/status in kB (VmRSS, VmHWM); -1 when it cannot be read.
qint64 statusKb(const char *field);
// A file chooser that never chooses: the tools run without a user.
QString noFile(QWidget *, const QString &, const QString &, const QString &);
// Runs the widgets without a display unless the caller picked a platform.
void offscreenByDefault();
// Copies the directory `from` with everything in it to `to` (made when
// missing); false when something could not be copied.
bool copyTree(const QString &from, const QString &to);
// Prints one line per message recorded: its title, then its text with the
// line breaks folded.
void printMessages(const message_recorder &rec);
}

#endif // TOOL_SUPPORT_H
