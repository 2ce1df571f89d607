#ifndef LONGPARAMETER_H
#define LONGPARAMETER_H

#include "model_changes.h"

#include <QString>
#include <QStringList>

// The first seven values of a parameter line ("Lo" to "Phase"), which the
// long and the short lines share. The fifth value is held as a real: the
// 3.30 files keep the prior's standard deviation there, and 0.5 must
// survive a read and a write.
class parameterHead
{
public:
    float getLo() const { return lo; }
    void setLo(float value) { lo = value; }
    float getHi() const { return hi; }
    void setHi(float value) { hi = value; }
    float getInit() const { return init; }
    void setInit(float value) { init = value; }
    float getPrior() const { return prior; }
    void setPrior(float value) { prior = value; }
    // "P_type": the int form truncates toward zero; the real form keeps fractions.
    int getPType() const;
    void setPType(int value) { pType = value; }
    float getPTypeValue() const { return pType; }
    void setPTypeValue(float value) { pType = value; }
    float getPSd() const { return pSd; }
    void setPSd(float value) { pSd = value; }
    int getPhase() const { return phase; }
    void setPhase(int value) { phase = value; model_changes::note(); }

    QString getText() const { return text; }

    // The text form last built by toText.
    QString text;

protected:
    // " v1 ... v7".
    QString headText() const;
    // Sets the seven values from the first seven tokens (missing ones 0).
    void readHead(const QStringList &tokens);
    void copyHead(const parameterHead &other);
    // The value tokens of a file line: split at blanks and tabs, up to a
    // token that starts a comment.
    static QStringList valueTokens(const QString &line);

    float lo = 0;
    float hi = 0;
    float init = 0;
    float prior = 0;
    float pType = 0;
    float pSd = 0;
    int phase = 0;
};

// One 14-value parameter line of the control file, with its text form.
class longParameter : public parameterHead
{
public:
    longParameter();

    // " v1 v2 ... v14"; also stored in `text`.
    QString toText();
    // Sets all fourteen values from a line of the file; missing values read as 0.
    void fromText(const QString &line);

    float getEnv() const { return env; }
    void setEnv(float value) { env = value; }
    int getUseDev() const { return useDev; }
    void setUseDev(int value) { useDev = value; }
    int getDevMin() const { return devMin; }
    void setDevMin(int value) { devMin = value; }
    int getDevMax() const { return devMax; }
    void setDevMax(int value) { devMax = value; }
    float getDevSd() const { return devSd; }
    void setDevSd(float value) { devSd = value; }
    int getUseBlk() const { return useBlk; }
    void setUseBlk(int value) { useBlk = value; }
    int getBType() const { return bType; }
    void setBType(int value) { bType = value; }

private:
    float env = 0;
    int useDev = 0;
    int devMin = 0;
    int devMax = 0;
    float devSd = 0;
    int useBlk = 0;
    int bType = 0;
};

// The first seven values of a parameter line.
class shortParameter : public parameterHead
{
public:
    shortParameter();

    void reset();
    // Copies the seven values; keeps this record's text.
    shortParameter &copyValues(const shortParameter &other);
    QString toText();
    void fromText(const QString &line);
};

class longParameterPair
{
public:
    longParameterPair() = default;

    longParameter getFirst() const { return first; }
    void setFirst(const longParameter &line) { first = line; }
    longParameter getSecond() const { return second; }
    void setSecond(const longParameter &line) { second = line; }

    longParameter first;
    longParameter second;
};

// Six real values carried together.
class sixFloatRecord
{
public:
    float getValue1() const { return values[0]; }
    void setValue1(float value) { values[0] = value; }
    float getValue2() const { return values[1]; }
    void setValue2(float value) { values[1] = value; }
    float getValue3() const { return values[2]; }
    void setValue3(float value) { values[2] = value; }
    float getValue4() const { return values[3]; }
    void setValue4(float value) { values[3] = value; }
    float getValue5() const { return values[4]; }
    void setValue5(float value) { values[4] = value; }
    float getValue6() const { return values[5]; }
    void setValue6(float value) { values[5] = value; }

private:
    float values[6] = {0, 0, 0, 0, 0, 0};
};

// The 3.24 files put a parameter line's prior type before its sd, the 3.30
// files and the model the other way round: the line with its fifth and
// sixth places exchanged (a line shorter than six places as it is).
QStringList priorColumnsSwapped(QStringList line);

// A short line of the 3.24 layout fixed at no effect (its placeholder
// values, in file order), for a line the model does not hold.
QStringList fixedShortLine324();
// The same as a full line: seven zeros after it.
QStringList fixedFullLine324();

#endif // LONGPARAMETER_H
