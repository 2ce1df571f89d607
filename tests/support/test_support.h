#ifndef TEST_SUPPORT_H
#define TEST_SUPPORT_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QTemporaryDir;
class message_recorder;

namespace qvtest {
// Path of a file or folder under tests/fixtures.
QString fixture(const QString &relative);
// The whole content of a file; empty when it cannot be read.
QByteArray readAll(const QString &path);
// Writes bytes to a file, creating its folder; false on failure.
bool writeAll(const QString &path, const QByteArray &bytes);
// Copies a fixture folder (recursively) into dest; false on failure.
bool copyDir(const QString &source, const QString &dest);
// Every file of a directory with its bytes; the error log is not part of the model.
QMap<QString, QByteArray> dirContents(const QString &dir);

// How many times slower this build runs than the normal one: the sanitized
// debug build takes several times as long, so its time bounds are wider.
#ifdef QV_SANITIZED
constexpr int build_slowdown = 4;
#else
constexpr int build_slowdown = 1;
#endif

// Every entry under a directory, each as one line of its path, kind, size,
// time of last change and checksum of its bytes: equal listings mean that
// nothing under it was made, changed or touched.
QStringList treeListing(const QString &dir);
// The listing after every file under the directory was given a time of last
// change days ago, so that a file written again shows in a later listing
// even when its bytes are the same.
QStringList agedListing(const QString &dir);

// The lines of a written file, without their CR LF.
QStringList linesOf(const QByteArray &bytes);
// The first line that differs, for a readable failure; empty when none does.
QString firstDifference(const QByteArray &a, const QByteArray &b);
// The lines of `edited` that `before` does not hold (counted, not placed).
QStringList newLines(const QByteArray &before, const QByteArray &edited);

// Writes `whole` cut at every `step` bytes before `end` (from 0) to `path`,
// and reads each cut with `read`, which must fail with exactly one message.
// The first cut that does not, as "cut at byte n: result r, m messages";
// empty when every one does.
QString cutThatReads(const QByteArray &whole, int end, int step, const QString &path,
                     message_recorder &rec, const std::function<bool(const QString &)> &read);

// `count` empty texts.
QStringList empties(int count);
// prefix1 .. prefixN.
QStringList bins(const QString &prefix, int n);
// The blank-separated words of a text.
QStringList texts(const QString &blankSeparated);
}

#endif // TEST_SUPPORT_H
