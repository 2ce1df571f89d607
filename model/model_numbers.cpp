#include "model_numbers.h"

#include <cmath>
#include <limits>

namespace {

// Cuts the text from the end until convert() accepts it. QString's own
// conversions always use the C locale and reject group separators, so a
// desktop locale with a decimal comma changes nothing here.
template <typename T, typename Convert>
T checkValue(QString &text, Convert convert)
{
    while (!text.isEmpty()) {
        bool ok = false;
        const T value = convert(text, &ok);
        if (ok)
            return value;
        text.chop(1);
    }
    return T(0);
}

// As checkValue, except that a leading part that overflows ends the cutting
// (a number too large must not read as a shorter one), and that a value that
// is not finite or lies beyond `limit` is no number: the files cannot hold it.
double checkRealValue(QString &text, double limit)
{
    const double value = checkValue<double>(text, [](const QString &t, bool *ok) {
        const double v = t.toDouble(ok);
        *ok = *ok || std::isinf(v);
        return v;
    });
    if (std::isfinite(value) && std::fabs(value) <= limit)
        return value;
    text.clear();
    return 0;
}

const double floatLimit = double(std::numeric_limits<float>::max());

}

// A whole number beyond an int ends the cutting too: "3000000000" is no
// number, not 300000000.
int checkintvalue(QString &text)
{
    bool beyond = false;
    const int value = checkValue<int>(text, [&beyond](const QString &t, bool *ok) {
        const qlonglong wide = t.toLongLong(ok, 10);
        const bool fits = wide >= std::numeric_limits<int>::min()
                          && wide <= std::numeric_limits<int>::max();
        if (*ok && !fits)
            beyond = true;
        *ok = (*ok && fits) || beyond;
        return fits ? int(wide) : 0;
    });
    if (beyond)
        text.clear();
    return beyond ? 0 : value;
}

float checkfloatvalue(QString &text)
{
    return float(checkRealValue(text, floatLimit));
}

double checkdoublevalue(QString &text)
{
    return checkRealValue(text, std::numeric_limits<double>::max());
}

bool readsAsFloat(const QString &text, double *value)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::fabs(number) > floatLimit)
        return false;
    if (value)
        *value = number;
    return true;
}

bool floatEquals(float a, float b)
{
    if ((a < 0) != (b < 0))
        return false;
    const double absA = std::fabs(double(a));
    const double absB = std::fabs(double(b));
    return absA > absB - 0.0000001 && absA < absB + 0.0000001;
}
