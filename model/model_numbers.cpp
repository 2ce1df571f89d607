#include "model_numbers.h"

#include <cmath>
#include <limits>

// QString's own conversions always use the C locale and reject group
// separators, so a desktop locale with a decimal comma changes nothing here.

bool readsAsInt(const QString &text, int *value)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    if (ok && value)
        *value = number;
    return ok;
}

// A 32-bit real: finite, within its range, and not a non-zero number that
// it would hold as 0.
bool readsAsFloat(const QString &text, double *value)
{
    double number = 0;
    if (!readsAsDouble(text, &number)
        || std::fabs(number) > double(std::numeric_limits<float>::max())
        || (number != 0 && float(number) == 0))
        return false;
    if (value)
        *value = number;
    return true;
}

bool readsAsDouble(const QString &text, double *value)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    if (value)
        *value = number;
    return true;
}

namespace {

// Leaves the text trimmed when it reads, empty when it does not.
template <typename T, typename Number>
T checkValue(QString &text, bool (*reads)(const QString &, Number *))
{
    Number value = 0;
    if (!reads(text, &value)) {
        text.clear();
        return T(0);
    }
    text = text.trimmed();
    return T(value);
}

}

int checkintvalue(QString &text)
{
    return checkValue<int>(text, readsAsInt);
}

float checkfloatvalue(QString &text)
{
    return checkValue<float>(text, readsAsFloat);
}

double checkdoublevalue(QString &text)
{
    return checkValue<double>(text, readsAsDouble);
}

bool floatEquals(float a, float b)
{
    if ((a < 0) != (b < 0))
        return false;
    const double absA = std::fabs(double(a));
    const double absB = std::fabs(double(b));
    return absA > absB - 0.0000001 && absA < absB + 0.0000001;
}
