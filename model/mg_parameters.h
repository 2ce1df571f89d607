/*
 * Declares a holder of three kinds of data: a flag row and parameter lines, each in a heap table
 * the object owns, and ten plain reals beside them. The reals have their own getters and setters,
 * and neither setting the flags nor reset touches them.
 */
#ifndef MG_PARAMETERS_H
#define MG_PARAMETERS_H

#include <QStringList>

class tablemodel;
class parametermodel;

// Seasonal biology effects: one row of ten flags and the parameter lines
// of those effects. Copies are deep.
class mg_parameters
{
public:
    mg_parameters();
    mg_parameters(const mg_parameters &other);
    mg_parameters &operator=(const mg_parameters &other);
    virtual ~mg_parameters();

    // Takes the other's flags and parameter lines (not the ten values).
    void copy(const mg_parameters &other);
    void reset();

    void setFlags(const QStringList &flags);
    QStringList getFlags() const;

    // The count is not checked against the number of set flags.
    void setNumParams(int n);
    int getNumParams() const;
    void setParam(int row, const QStringList &values);
    QStringList getParam(int row) const;
    void setParamText(int row, const QString &text);

    // The table stays owned by this object. Copying and assignment refill it instead of replacing
    // it, so the pointer holds until the object is destroyed.
    tablemodel *getFlagModel() const { return flagModel; }
    parametermodel *getParamModel() const { return paramModel; }
    QStringList getHeader() const { return header; }

    // The index of each real is the place of its name in the header, from 0 for FWtLen1 to 9 for
    // K.
    float getFWtLen1() const { return values[0]; }
    void setFWtLen1(float v) { values[0] = v; }
    float getFWtLen2() const { return values[1]; }
    void setFWtLen2(float v) { values[1] = v; }
    float getMat1() const { return values[2]; }
    void setMat1(float v) { values[2] = v; }
    float getMat2() const { return values[3]; }
    void setMat2(float v) { values[3] = v; }
    float getFec1() const { return values[4]; }
    void setFec1(float v) { values[4] = v; }
    float getFec2() const { return values[5]; }
    void setFec2(float v) { values[5] = v; }
    float getMWtLen1() const { return values[6]; }
    void setMWtLen1(float v) { values[6] = v; }
    float getMWtLen2() const { return values[7]; }
    void setMWtLen2(float v) { values[7] = v; }
    float getL1() const { return values[8]; }
    void setL1(float v) { values[8] = v; }
    float getK() const { return values[9]; }
    void setK(float v) { values[9] = v; }

private:
    void writeFlags(const QStringList &flags);

    float values[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    tablemodel *flagModel;
    // Its length gives the number of flag columns and of the zeros that reset writes.
    QStringList header;
    parametermodel *paramModel;
};

#endif // MG_PARAMETERS_H
