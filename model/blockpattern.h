#ifndef BLOCKPATTERN_H
#define BLOCKPATTERN_H

#include "longparameter.h"

#include <QList>
#include <QStringList>

class tablemodel;

// One time-block pattern: a (Begin, End) year pair per block.
class BlockPattern
{
public:
    BlockPattern();
    virtual ~BlockPattern();
    BlockPattern(const BlockPattern &) = delete;
    BlockPattern &operator=(const BlockPattern &) = delete;

    // The count last set; rows written past it do not change it.
    int getNumBlocks() const { return numBlocks; }
    int setNumBlocks(int n);

    tablemodel *getBlockTable() const { return blocks; }
    QStringList getBlock(int i) const;
    void setBlock(int i, const QStringList &values);
    QString getBlockText(int i) const;
    void setBlockText(int i, const QString &text);

    void setParameter(const longParameter &line) { parameter = line; }
    longParameter getParameter() const { return parameter; }

    void addShortParameter(const shortParameter &line);
    void addShortParameter(const QString &text);
    shortParameter getShortParameter(int i) const;

private:
    int numBlocks = 0;
    QStringList header;
    tablemodel *blocks;
    longParameter parameter;
    QList<shortParameter> shortParameters;
};

#endif // BLOCKPATTERN_H
