#include "model_numbers.h"

#include <cmath>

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

}

int checkintvalue(QString &text)
{
    return checkValue<int>(text, [](const QString &t, bool *ok) { return t.toInt(ok, 10); });
}

float checkfloatvalue(QString &text)
{
    return checkValue<float>(text, [](const QString &t, bool *ok) { return t.toFloat(ok); });
}

double checkdoublevalue(QString &text)
{
    return checkValue<double>(text, [](const QString &t, bool *ok) { return t.toDouble(ok); });
}

bool floatEquals(float a, float b)
{
    if ((a < 0) != (b < 0))
        return false;
    const double absA = std::fabs(double(a));
    const double absB = std::fabs(double(b));
    return absA > absB - 0.0000001 && absA < absB + 0.0000001;
}
