#ifndef SELECTIVITY_H
#define SELECTIVITY_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class parametermodel;
class selex_equation;

// One size or age selectivity of a fleet: the four setup values of the
// control file's selectivity line, the number of ages, and the parameter
// lines they call for. The pattern sizes the parameter table; the discard
// option sizes the retention and discard-mortality tables; the male option
// sizes the male-offset table.
class selectivity
{
public:
    explicit selectivity(int pattern = 0);
    ~selectivity();

    // Makes this selectivity hold what the source holds: setup values,
    // number of ages, the shape, and every row and row label of all tables.
    void copy(const selectivity &other);

    // Some numbers are stored as another pattern (2 and 7 as 8, 4 as 30,
    // unknown ones as 0): read the pattern back after setting it.
    void setPattern(int value);
    int getPattern() const;
    void setDiscard(int value);
    int getDiscard() const;
    void setMale(int value);
    int getMale() const;
    // Patterns 6 and 27 take their line count from the special value, and
    // 14 and 17 from the number of ages; both setters resize them at once.
    void setSpecial(int value);
    int getSpecial() const;
    void setNumAges(int ages);
    int getNumAges() const;
    // The mirror patterns copy another fleet's selectivity: their special
    // value is that fleet's list position from 1. Size selectivity mirrors
    // with 5 and 15, age selectivity with 15 only (age patterns have no 5).
    bool mirrorsFleet(bool ageSelectivity = false) const;

    // " %1 %2 %3 %4": pattern, discard, male, special.
    QString getSetupText() const;
    // Pattern, discard, male and special in that order, each read as a
    // decimal integer; missing or unreadable entries count as 0.
    void setSetup(const QStringList &values);
    void setSetupText(const QString &text);

    parametermodel *getParameterModel() const;
    parametermodel *getTimeVaryParameterModel() const;
    parametermodel *getRetainParameterModel() const;
    parametermodel *getDiscMortParameterModel() const;
    parametermodel *getMaleParameterModel() const;
    parametermodel *getDevParameterModel() const;

    // The pattern's own parameter lines.
    int getNumParameters() const;
    void setNumParameters(int count);
    void setParameter(int row, const QStringList &values);
    QStringList getParameter(int row) const;
    void setParameterLabel(int row, const QString &label);
    QString getParameterLabel(int row) const;
    void setParameterText(int row, const QString &text);
    QString getParameterText(int row) const;

    int getNumTimeVaryParameters() const;
    void setTimeVaryParameter(int row, const QStringList &values);
    void setTimeVaryParameterLabel(int row, const QString &label);
    // The first seven values only.
    QString getTimeVaryParameterText(int row) const;

    int getNumRetainParameters() const;
    void setRetainParameter(int row, const QStringList &values);
    void setRetainParameterLabel(int row, const QString &label);
    QString getRetainParameterText(int row) const;

    int getNumDiscMortParameters() const;
    void setDiscMortParameter(int row, const QStringList &values);
    void setDiscMortParameterLabel(int row, const QString &label);
    QString getDiscMortParameterText(int row) const;

    int getNumMaleParameters() const;
    void setMaleParameter(int row, const QStringList &values);
    void setMaleParameterLabel(int row, const QString &label);
    QString getMaleParameterText(int row) const;

    // Parameter deviations of the 3.24 layout.
    int getNumDevParameters() const;
    void setDevParameter(int row, const QStringList &values);
    void setDevParameterLabel(int row, const QString &label);
    QString getDevParameterText(int row) const;

    // The object naming the pattern's shape; null only while none is set.
    selex_equation *getEquation() const;
    double evaluate(double x, double y) const;
    double evaluate() const;

private:
    Q_DISABLE_COPY(selectivity)

    int patternRows(int value) const;
    void resizeParameters();

    int pattern;
    int discard;
    int male;
    int special;
    int numAges;

    std::unique_ptr<parametermodel> paramModel;
    std::unique_ptr<parametermodel> timeVaryModel;
    std::unique_ptr<parametermodel> retainModel;
    std::unique_ptr<parametermodel> discMortModel;
    std::unique_ptr<parametermodel> maleModel;
    std::unique_ptr<parametermodel> devModel;
    std::unique_ptr<selex_equation> equation;
};

#endif // SELECTIVITY_H
