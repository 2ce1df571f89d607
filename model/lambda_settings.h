#ifndef LAMBDA_SETTINGS_H
#define LAMBDA_SETTINGS_H

#include "model_changes.h"

#include <QList>
#include <QStringList>

class tablemodel;
class shortParameter;

// The model-wide lambda settings, held as the four cells of one table row:
// maximum lambda phase, sd offset, number of changes and a fourth setting.
class lambda_settings
{
public:
    lambda_settings();
    virtual ~lambda_settings();
    lambda_settings(const lambda_settings &) = delete;
    lambda_settings &operator=(const lambda_settings &) = delete;

    tablemodel *getTable() const { return table; }

    void setMaxPhase(int value) { setCell(MaxPhase, value); }
    void setSdOffset(int value) { setCell(SdOffset, value); }
    void setNumChanges(int value) { setCell(NumChanges, value); }
    void setSpecial(int value) { setCell(Special, value); model_changes::note(); }
    int getMaxPhase() const { return cell(MaxPhase); }
    int getSdOffset() const { return cell(SdOffset); }
    int getNumChanges() const { return cell(NumChanges); }
    int getSpecial() const { return cell(Special); }

    void setRow(const QStringList &values);
    void setText(const QString &text);
    QString getText() const;

private:
    enum Column { MaxPhase = 0, SdOffset = 1, NumChanges = 2, Special = 3 };
    void setCell(int column, int value);
    int cell(int column) const;

    tablemodel *table;
    QStringList header;
};

// Lists of lambda settings and short parameter lines, owned.
class setup_parameter_lists
{
public:
    setup_parameter_lists() = default;
    virtual ~setup_parameter_lists();
    setup_parameter_lists(const setup_parameter_lists &) = delete;
    setup_parameter_lists &operator=(const setup_parameter_lists &) = delete;

    int values[4] = {0, 0, 0, 0};
    QList<lambda_settings *> lambdas;
    QList<shortParameter *> parameters;
};

#endif // LAMBDA_SETTINGS_H
