#ifndef STANDIN_SUPPORT_H
#define STANDIN_SUPPORT_H

// The stand-in for the model program and the converter
// (tests/fixtures/standins/qv_standin.cpp), built with the tests. Its mode
// comes from its name when that is a mode ("hang.exe"), else from the
// environment variable QV_STANDIN_MODE, else it is "ok".

#include <QByteArray>
#include <QString>

namespace qvtest {

// The path of the stand-in program.
QString standin();
// A copy of the stand-in named `name` in `dir`, executable; its path (empty
// when the copy failed).
QString standinCopy(const QString &dir, const QString &name);

// Sets an environment variable for the programs started while it lives
// (QV_STANDIN_MODE, or QV_STANDIN_SOURCE: the 3.30 model a converter mode
// copies), and puts back the earlier value after.
class standin_env
{
public:
    standin_env(const char *name, const QByteArray &value);
    explicit standin_env(const QByteArray &mode);
    ~standin_env();
    void set(const QByteArray &value);

private:
    Q_DISABLE_COPY(standin_env)

    QByteArray name;
    QByteArray previous;
    bool hadPrevious;
};

}

#endif // STANDIN_SUPPORT_H
