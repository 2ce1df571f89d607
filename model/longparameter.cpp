/*
 * Converts parameter lines between text and numbers. Reading cuts a line into tokens, fills the
 * seven head values shared by long and short parameters, and for a long one takes seven more.
 * Missing or malformed tokens become 0 instead of raising an error. Writing puts the values back
 * in the order they are read, so the two directions must be changed together.
 */
#include "longparameter.h"

#include "model_changes.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

QString token(const QStringList &tokens, int i)
{
    // An index past the end gives an empty string, which the converters turn into 0; this is how
    // short lines are accepted.
    return i < tokens.size() ? tokens.at(i) : QString();
}

float realValue(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? value : 0.0f; // also 0 for a real beyond the float range
}

int wholeValue(const QString &text)
{
    return text.toInt(nullptr, 10); // 0 unless a whole decimal number
}

// A real truncated toward zero; 0 when it has no int value.
int truncated(float value)
{
    // NaN and infinity have no int value, and casting them would be undefined.
    if (!std::isfinite(value))
        return 0;
    // The range test is done in double, which holds both int limits exactly. As a float the upper
    // limit rounds to 2147483648, so that value would pass and overflow the cast.
    const double t = std::trunc(static_cast<double>(value));
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(t);
}

QString realText(float value)
{
    // Six significant digits are kept: 0.1234567 is written as 0.123457.
    return QString::number(static_cast<double>(value), 'g', 6);
}

QString wholeText(int value)
{
    return QString::number(value);
}

} // namespace

int parameterHead::getPType() const
{
    // The stored real keeps its fraction: 2.9 gives 2 here, yet headText still writes 2.9.
    return truncated(pType);
}

QString parameterHead::headText() const
{
    return QStringLiteral(" %1 %2 %3 %4 %5 %6 %7")
        .arg(realText(lo), realText(hi), realText(init), realText(prior), realText(pType),
             realText(pSd), wholeText(phase));
}

void parameterHead::readHead(const QStringList &t)
{
    lo = realValue(token(t, 0));
    hi = realValue(token(t, 1));
    init = realValue(token(t, 2));
    prior = realValue(token(t, 3));
    pType = realValue(token(t, 4));
    pSd = realValue(token(t, 5));
    phase = wholeValue(token(t, 6));
}

void parameterHead::copyHead(const parameterHead &other)
{
    lo = other.lo;
    hi = other.hi;
    init = other.init;
    prior = other.prior;
    pType = other.pType;
    pSd = other.pSd;
    phase = other.phase;
}

QStringList parameterHead::valueTokens(const QString &line)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    QStringList tokens;
    const QStringList pieces = line.split(whitespace, Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        // A comment starts only at a piece beginning with '#': "5 # note" yields "5", while "5#x"
        // stays one token and later converts to 0.
        if (piece.startsWith(QLatin1Char('#')))
            break;
        tokens.append(piece);
    }
    return tokens;
}

longParameter::longParameter() = default;

QString longParameter::toText()
{
    text = headText()
        + QStringLiteral(" %1 %2 %3 %4 %5 %6 %7")
              .arg(realText(env), wholeText(useDev), wholeText(devMin), wholeText(devMax),
                   realText(devSd), wholeText(useBlk), wholeText(bType));
    return text;
}

void longParameter::fromText(const QString &line)
{
    const QStringList t = valueTokens(line);
    readHead(t);
    env = realValue(token(t, 7));
    // Read as a real first, so "1.0" gives 1, where wholeValue would give 0.
    useDev = truncated(realValue(token(t, 8)));
    devMin = wholeValue(token(t, 9));
    devMax = wholeValue(token(t, 10));
    devSd = realValue(token(t, 11));
    useBlk = wholeValue(token(t, 12));
    bType = wholeValue(token(t, 13));
}

shortParameter::shortParameter()
{
    reset();
}

void shortParameter::reset()
{
    model_changes::note();
    copyHead(parameterHead());
    text.clear();
}

shortParameter &shortParameter::copyValues(const shortParameter &other)
{
    // The text member is not copied; it keeps its old content until toText rebuilds it.
    copyHead(other);
    return *this;
}

QString shortParameter::toText()
{
    text = headText();
    return text;
}

void shortParameter::fromText(const QString &line)
{
    readHead(valueTokens(line));
}

QStringList priorColumnsSwapped(QStringList line)
{
    // Swaps the fifth and sixth values, so 0 1 2 3 8 9 becomes 0 1 2 3 9 8; shorter lines come
    // back unchanged.
    if (line.size() >= 6)
        line.swapItemsAt(4, 5);
    return line;
}

QStringList fixedShortLine324()
{
    return {QStringLiteral("-2"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("-1"), QStringLiteral("99"), QStringLiteral("-2")};
}

QStringList fixedFullLine324()
{
    QStringList line = fixedShortLine324();
    // Seven zeros bring the short line to the 14 values a long parameter reads.
    for (int i = 0; i < 7; ++i)
        line.append(QStringLiteral("0"));
    return line;
}
