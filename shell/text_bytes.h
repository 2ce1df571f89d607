#ifndef TEXT_BYTES_H
#define TEXT_BYTES_H

#include <QByteArray>
#include <QString>

// How the run window and the viewers turn bytes from a program or a file
// into text.
namespace text_bytes {

// The bytes as UTF-8 up to the first NUL byte; invalid bytes become
// replacement characters.
QString toText(const QByteArray &bytes);

}

#endif // TEXT_BYTES_H
