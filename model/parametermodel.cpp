#include "parametermodel.h"

namespace {
const int phaseColumn = 6;
const int envColumn = 7;
const int useDevColumn = 8;
const int devMinColumn = 9;
const int devMaxColumn = 10;
const int useBlockColumn = 12;
const int blockFunctionColumn = 13;
}

parametermodel::parametermodel(QObject *parent)
    : tablemodel(parent)
{
    // The prior's standard deviation stands before its type, as the 3.30
    // files hold them (the 3.24 files, the other way round, are turned at
    // reading and writing).
    header << "Lo" << "Hi" << "Init" << "Prior" << "P_sd" << "P_type" << "Phase"
           << "Env" << "Use_Dev" << "Dev_min" << "Dev_max" << "Dev_sd" << "Use_Blk"
           << "B_type";
    setColumnCount(header.size());
    setHeader(header);
    // The phase, the links and the deviation years of a line are whole numbers.
    setWholeColumns({phaseColumn, envColumn, useDevColumn, devMinColumn, devMaxColumn,
                     useBlockColumn, blockFunctionColumn});
}

parametermodel::~parametermodel() = default;

bool parametermodel::useDev(int row) const
{
    return isPositive(row, useDevColumn);
}

bool parametermodel::useBlock(int row) const
{
    return isPositive(row, useBlockColumn);
}

bool parametermodel::useEnvLink(int row) const
{
    return isPositive(row, envColumn);
}

void parametermodel::setLineWidth(int values)
{
    setColumnCount(values);
    setHeader(header.mid(0, values));
}

bool parametermodel::isPositive(int row, int column) const
{
    // An index outside the table reads as an empty text, so as 0.
    return data(index(row, column)).toString().toInt() > 0;
}

shortparametermodel::shortparametermodel(QObject *parent)
    : tablemodel(parent)
{
    header << "Lo" << "Hi" << "Init" << "Prior" << "P_sd" << "P_type" << "Phase";
    setColumnCount(header.size());
    setHeader(header);
    setWholeColumns({phaseColumn});
}

shortparametermodel::~shortparametermodel() = default;
