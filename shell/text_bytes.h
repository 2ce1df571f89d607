#ifndef TEXT_BYTES_H
#define TEXT_BYTES_H

#include <QByteArray>
#include <QString>

class QFile;

// How the run window and the viewers turn bytes from a program or a file
// into text.
namespace text_bytes {

// The bytes as UTF-8 up to the first NUL byte; invalid bytes become
// replacement characters.
QString toText(const QByteArray &bytes);

// What a viewer shows in place of a file it could not open: that the file
// does not exist, or that it cannot be read.
QString unopened(const QFile &file);

}

#endif // TEXT_BYTES_H
