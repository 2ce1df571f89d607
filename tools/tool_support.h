#ifndef TOOL_SUPPORT_H
#define TOOL_SUPPORT_H

#include <QString>
#include <QStringList>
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
// missing); false when something could not be copied. A symbolic link is
// copied as what it leads to (a link to nothing, or to a directory, as
// nothing), so that nothing written into `to` reaches outside it; each link
// is added to `links` as a message naming it and where it leads. Files with
// two names in `from` have them in `to` too (a stopped save leaves such).
bool copyTree(const QString &from, const QString &to, QStringList *links = nullptr);
// Prints each text as a message line, under the title "Symbolic link".
void printLinks(const QStringList &links);
// Prints one line per message recorded: its title, then its text with the
// line breaks folded.
void printMessages(const message_recorder &rec);
}

#endif // TOOL_SUPPORT_H
