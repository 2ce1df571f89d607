/*
 * Turns values into text that holds its place in files read token by token. Rows are built cell by
 * cell through fitted_cell, which trims and then relies on file_token to remove whatever would
 * split a token or start a comment.
 */
#include "line_forms.h"

QString real_text(double value)
{
    return QString::number(value, 'g', 6);
}

QString spaced(const QStringList &values)
{
    QString text;
    for (const QString &value : values) {
        text += QLatin1Char(' ');
        text += value;
    }
    return text;
}

namespace {
// True when the text needs no change to be one file token (the common case:
// checked without copying the text).
bool isToken(const QString &text)
{
    if (text.startsWith(QLatin1Char('#')))
        return false;
    for (const QChar c : text) {
        if (c.isSpace())
            return false;
    }
    return true;
}
}

// The fallback is returned unchecked, so callers must pass a valid token. For example, "# a b"
// becomes "__a_b".
QString file_token(const QString &text, const QString &if_empty)
{
    if (text.isEmpty())
        return if_empty;
    if (isToken(text))
        return text;
    QString token = text;
    for (QChar &c : token) {
        if (c.isSpace())
            c = QLatin1Char('_');
    }
    if (token.startsWith(QLatin1Char('#')))
        token[0] = QLatin1Char('_');
    return token;
}

QStringList fitted_row(const QStringList &cells, int width)
{
    QStringList row;
    row.reserve(qMax(width, 0));
    // Past the end of cells, value(i) gives an empty string, which becomes "0".
    for (int i = 0; i < width; ++i)
        row.append(fitted_cell(cells.value(i)));
    return row;
}

QString fitted_cell(const QString &cell)
{
    static const QString zero = QStringLiteral("0");
    return file_token(cell.trimmed(), zero);
}
