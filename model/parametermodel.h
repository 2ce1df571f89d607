#ifndef PARAMETERMODEL_H
#define PARAMETERMODEL_H

#include "tablemodel.h"

#include <QStringList>

// One row per long (14-value) parameter line, columns labelled by value name.
class parametermodel : public tablemodel
{
    Q_OBJECT

public:
    explicit parametermodel(QObject *parent = nullptr);
    ~parametermodel() override;

    // True when the row exists and its Use_Dev, Use_Blk or Env value is a
    // whole number above 0.
    bool useDev(int row) const;
    bool useBlock(int row) const;
    bool useEnvLink(int row) const;

    // Keeps the first `values` columns of a parameter line (7 for a short
    // line, 14 for a full one), each with its label.
    void setLineWidth(int values);

private:
    bool isPositive(int row, int column) const;

    QStringList header;
};

// One row per short (7-value) parameter line.
class shortparametermodel : public tablemodel
{
    Q_OBJECT

public:
    explicit shortparametermodel(QObject *parent = nullptr);
    ~shortparametermodel() override;

private:
    QStringList header;
};

#endif // PARAMETERMODEL_H
