/*
 * Holds fixed identity strings and one file version kept for the whole process, and moves small
 * pieces of a model file through a qv_file. The two writers build their lines from the constants,
 * not from the version given to setFileVersion. The two parameter readers share one loop and
 * differ only in count.
 */
#include "qv_version.h"

#include "qv_file.h"

#include <climits>
#include <cmath>

namespace {

const int appMajor = 3;
const int appMinor = 3;
const int appPatch = 7;

QString &fileVersion()
{
    static QString version;
    return version;
}

// Truncates toward zero; out of range (a corrupt version read from a file)
// is clamped rather than left to undefined conversion.
int truncatedInt(double value)
{
    // NaN must go first: it fails both comparisons below and would reach the cast.
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

// Gives exactly count values unless file is null, which gives an empty list. Past the end the
// items are the text "EOF", so callers tell a short file by eof_reached().
QStringList readValues(qv_file *file, int count)
{
    QStringList values;
    if (!file)
        return values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(file->get_next_value(QString()));
    return values;
}

} // namespace

QString getAppName()
{
    return QStringLiteral("Quorvel Interface");
}

QString getAppVersion()
{
    return QStringLiteral("%1.%2.%3").arg(appMajor).arg(appMinor).arg(appPatch);
}

QString getAppDate()
{
    return QStringLiteral("Nov  9 2016");
}

QString getAppOrganization()
{
    return QStringLiteral("RUVO");
}

QString getQVVersion()
{
    return QStringLiteral("3.30");
}

QString getUserManualName()
{
    return QStringLiteral("QV330_User_Manual.pdf");
}

QString getTechnicalDescriptionName()
{
    return QStringLiteral("QV_technical_description_2012.pdf");
}

QString getFileVersion()
{
    return fileVersion();
}

void setFileVersion(float ver)
{
    // For example, 3.5 gives "350.0.0".
    fileVersion() = QStringLiteral("%1.0.0").arg(truncatedInt(ver * 100.0));
}

int write_version_line(qv_file *file)
{
    if (!file)
        return 0;
    // "#V3.30" and its CR LF make 8 bytes; a file not open for writing gives -1, a null one 0.
    return file->write_line(QStringLiteral("#V%1").arg(getQVVersion()));
}

int write_file_header(qv_file *file)
{
    if (!file)
        return 0;
    return file->write_line(QStringLiteral("# File written by GUI version %1 for QV version %2")
                                .arg(getAppVersion(), getQVVersion()));
}

QStringList read_long_parameter(qv_file *file)
{
    return readValues(file, 14);
}

QStringList read_short_parameter(qv_file *file)
{
    return readValues(file, 7);
}
