#ifndef TEST_SUPPORT_H
#define TEST_SUPPORT_H

#include <QByteArray>
#include <QString>

class QTemporaryDir;

namespace qvtest {
// Path of a file or folder under tests/fixtures.
QString fixture(const QString &relative);
// The whole content of a file; empty when it cannot be read.
QByteArray readAll(const QString &path);
// Writes bytes to a file, creating its folder; false on failure.
bool writeAll(const QString &path, const QByteArray &bytes);
// Copies a fixture folder (recursively) into dest; false on failure.
bool copyDir(const QString &source, const QString &dest);
}

#endif // TEST_SUPPORT_H
