#ifndef QV_VERSION_H
#define QV_VERSION_H

#include <QString>
#include <QStringList>

class qv_file;

// The editor's identity.
QString getAppName();
QString getAppVersion();
QString getAppDate();
QString getAppOrganization();
// The version of the model program the editor targets.
QString getQVVersion();
QString getUserManualName();
QString getTechnicalDescriptionName();

// The text of the "#V" line that heads every written model file; empty
// until a version is set.
QString getFileVersion();
// Sets it to "%1.0.0", %1 being the version times 100, truncated.
void setFileVersion(float ver);

// Each returns the bytes written, as qv_file::write_line does.
int write_version_line(qv_file *file);
int write_file_header(qv_file *file);

// The next 14 (long) or 7 (short) values of a parameter line, wherever the
// line ends fall.
QStringList read_long_parameter(qv_file *file);
QStringList read_short_parameter(qv_file *file);

#endif // QV_VERSION_H
