/*
 * Keeps the blocks as table rows of two whole-number columns, starting with no rows. Blocks are
 * read and written as string lists or as one line of text, and the parameters are held beside the
 * table.
 */
#include "blockpattern.h"

#include "tablemodel.h"

BlockPattern::BlockPattern()
    : header({QStringLiteral("Begin"), QStringLiteral("End")}),
      blocks(new tablemodel(nullptr))
{
    blocks->setColumnCount(header.count());
    blocks->setHeader(header);
    blocks->setWholeColumns({0, 1});
    setNumBlocks(0);
}

BlockPattern::~BlockPattern()
{
    // The table was made without a Qt parent, so nothing else deletes it.
    delete blocks;
}

int BlockPattern::setNumBlocks(int n)
{
    if (n >= 0)
        blocks->setRowCount(n);
    // The count is read back from the table, so a negative n returns the present row count.
    numBlocks = blocks->rowCount();
    return numBlocks;
}

QStringList BlockPattern::getBlock(int i) const
{
    return blocks->getRowData(i);
}

void BlockPattern::setBlock(int i, const QStringList &values)
{
    blocks->setRowData(i, values);
}

QString BlockPattern::getBlockText(int i) const
{
    if (i < 0 || i >= blocks->rowCount())
        return QString();
    return blocks->getRowText(i);
}

void BlockPattern::setBlockText(int i, const QString &text)
{
    if (i < 0)
        return;
    if (i >= blocks->rowCount())
        blocks->setRowCount(i + 1);
    // "1990  2000" gives the cells 1990 and 2000; repeated spaces make no empty cells.
    blocks->setRowData(i, text.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

void BlockPattern::addShortParameter(const shortParameter &line)
{
    shortParameters.append(line);
}

void BlockPattern::addShortParameter(const QString &text)
{
    shortParameter line;
    line.fromText(text);
    shortParameters.append(line);
}

shortParameter BlockPattern::getShortParameter(int i) const
{
    if (i < 0 || i >= shortParameters.size())
        return shortParameter();
    return shortParameters.at(i);
}
