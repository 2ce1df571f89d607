/*
 * Turns texts and numbers into the blank-separated tokens of a model file line, so that no cell
 * can vanish, split in two or read as a comment.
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

QString file_token(const QString &text, const QString &if_empty)
{
    // "#my file" comes out as "_my_file"; a text of blanks alone is not empty and becomes
    // underscores.
    if (text.isEmpty())
        return if_empty;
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
    // value(i) is empty past the last cell, so {"a"} at width 3 gives a, 0, 0.
    for (int i = 0; i < width; ++i)
        row.append(file_token(cells.value(i).trimmed(), QStringLiteral("0")));
    return row;
}
