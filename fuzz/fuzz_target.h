#ifndef FUZZ_TARGET_H
#define FUZZ_TARGET_H

#include <QByteArray>
#include <QString>

// Each fuzz target defines this: it runs its reader on one input, using
// `dir` (the process's own temporary directory) for its files, and answers
// the number of messages raised.
int fuzz_run(const QByteArray &input, const QString &dir);

#endif // FUZZ_TARGET_H
