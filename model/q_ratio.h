#ifndef Q_RATIO_H
#define Q_RATIO_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class parametermodel;

// A fleet's catchability settings as the control file carries them: the
// setup row (Link, Link_Info, ExtraSD, Bias_Adj, Float) and the parameter
// lines it asks for, laid out as row 0 the base line, then the power line
// when the link is 3, then the extra-sd line when ExtraSD is above 0.
class q_ratio
{
public:
    q_ratio();
    ~q_ratio();

    void reset();
    // Makes this object hold what the other holds: the setup row, every
    // parameter and time-varying row with its label, and the layout.
    q_ratio &copy(const q_ratio &other);

    // Setup row
    void setSetup(const QStringList &values);
    void setSetupText(const QString &text);
    // "      %1" per value of the setup row.
    QString getSetupText() const;
    // 1 when the link is 3.
    int do_power() const;
    // 1 when the setup asks for an extra-sd line (ExtraSD above 0), else 0.
    // The layout, the readers and the writers all go by this one answer.
    int do_extra_sd() const;
    float offset() const;
    int do_env_link() const;
    int type() const;
    void setType(int value);
    // Links 2 and 4 mirror another fleet's catchability; Link_Info is that
    // fleet's list position from 1. 0 for the other links.
    int mirroredFleet() const;
    // Whether a link value mirrors another fleet (2 plain, 4 with an offset).
    static bool linkMirrors(int link);
    // Writes Link_Info of a mirroring link; does nothing for the others.
    void setMirroredFleet(int position);

    parametermodel *getSetupModel() const;
    parametermodel *getParamModel() const;
    parametermodel *getTimeVaryModel() const;

    // Parameter lines
    void setNumParams(int count);
    int getNumParams() const;
    // Leaves the table with exactly row + 1 rows.
    void setParameter(int row, const QStringList &values);
    QStringList getParameter(int row) const;
    void setParameterText(int row, const QString &text);
    void setTimeVaryParam(int row, const QStringList &values);

    // Each writes its line only where the layout has it.
    void setBaseParam(const QStringList &values);
    void setPowerParam(const QStringList &values);
    void setEnvParam(const QStringList &values);
    void setExtraSdParam(const QStringList &values);
    // "  %1 " per value; empty when the line does not exist.
    QString getBaseParamText() const;
    QString getPowerParamText() const;
    QString getExtraSdParamText() const;
    QString getEnvParamText() const;

    // Rows of the lines, -1 when a line does not exist.
    int getBaseParamRow() const;
    void setBaseParamRow(int row);
    int getPowerParamRow() const;
    int getExtraSdParamRow() const;
    int getEnvParamRow() const;

    // Labels the lines with the fleet's name, each at its own row.
    void setParamNames(const QString &name);

    // Options
    void set_do_power(int value);
    void set_do_extra_sd(int value);
    void set_offset(float value);
    void set_do_env_link(int value);

    // Lay out the parameter rows from the setup row; lines that stay keep
    // their values.
    void setupParams(int errType);
    void updateParams();

private:
    Q_DISABLE_COPY(q_ratio)

    int setupValue(int column) const;
    bool hasRow(int row) const;
    QString rowText(int row) const;
    void writeLine(int row, const QStringList &values, const QString &label);

    std::unique_ptr<parametermodel> setupModel;
    std::unique_ptr<parametermodel> paramModel;
    std::unique_ptr<parametermodel> timeVaryModel;

    int doPower;
    int powerRow;
    int doEnvLink;
    int envRow;
    int doExtraSd;
    int extraSdRow;
    int linkType;
    int baseRow;
    float offsetValue;
    bool doOffset;
};

#endif // Q_RATIO_H
