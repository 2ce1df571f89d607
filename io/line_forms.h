#ifndef LINE_FORMS_H
#define LINE_FORMS_H

// The value forms every model file writes, shared by the formats' readers
// and writers.

#include <QLatin1String>
#include <QString>
#include <QStringList>

// Real numbers in the general form with 6 significant digits.
QString real_text(double value);

// " %1" per value.
QString spaced(const QStringList &values);

// A text as one file token: blanks, tabs and other white space become "_",
// as does a leading "#"; an empty text becomes `if_empty`.
QString file_token(const QString &text, const QString &if_empty);

// Exactly `width` cells, each one file token: cut or padded, an empty cell
// written as 0, so that every written row reads back in step.
QStringList fitted_row(const QStringList &cells, int width);
// One cell as fitted_row writes it.
QString fitted_cell(const QString &cell);
// True when fitted_cell leaves the ASCII text as it is: not empty, no
// blank or other white space, no leading "#". Inline: writers ask it of
// every cell.
inline bool is_file_token(QLatin1String ascii)
{
    if (ascii.isEmpty() || ascii.front() == QLatin1Char('#'))
        return false;
    for (const char c : ascii) {
        // The ASCII white space of QChar::isSpace().
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            return false;
    }
    return true;
}

#endif // LINE_FORMS_H
