/*
 * Derives the rows of a parameter table from one row of integer setup values. The setup is filled
 * first; updateParams, called directly or through setupParams, then lays out the base, power and
 * extra-sd lines and records their rows. The setters and text getters find the lines by these
 * recorded rows, where -1 stands for a line that is not there. The queries do_power and
 * do_extra_sd read the setup itself, so they can be ahead of the table until updateParams has run.
 */
#include "q_ratio.h"

#include "model_changes.h"
#include "parametermodel.h"
#include "table_copy.h"

#include <QRegularExpression>
#include <QVariant>

namespace {

const int fullLineValues = 14;
const int shortLineValues = 7;

const int linkColumn = 0;
const int linkInfoColumn = 1;
const int extraSdColumn = 2;
const int floatColumn = 4;
// Values of the Link column: 3 asks for a power line, while 2 and 4 make Link_Info the position of
// a mirrored fleet.
const int powerLink = 3;
const int mirrorLink = 2;
const int mirrorOffsetLink = 4;

const QString baseLabel = QStringLiteral("LnQ_Base");

std::unique_ptr<parametermodel> makeTable(int columns, const QStringList &labels)
{
    // Without labels no header is set here, and the table is left with what the model's
    // constructor gave it.
    auto table = std::make_unique<parametermodel>();
    table->setColumnCount(columns);
    if (!labels.isEmpty())
        table->setHeader(labels);
    return table;
}

QStringList setupLabels()
{
    return {QStringLiteral("Link"), QStringLiteral("Link_Info"), QStringLiteral("ExtraSD"),
            QStringLiteral("Bias_Adj"), QStringLiteral("Float")};
}

QStringList parameterLabels()
{
    return {QStringLiteral("Lo"), QStringLiteral("Hi"), QStringLiteral("Init"),
            QStringLiteral("Prior"), QStringLiteral("P_sd"), QStringLiteral("P_type"),
            QStringLiteral("Phase"), QStringLiteral("env-var"), QStringLiteral("use_dev"),
            QStringLiteral("dv_mnyr"), QStringLiteral("dv_mxyr"), QStringLiteral("dv_stdv"),
            QStringLiteral("Block"), QStringLiteral("Blk_Fxn")};
}

QStringList splitFields(const QString &text)
{
    // Tabs and runs of blanks count as one separator, and blanks at the ends yield no empty field.
    // The expression is static, so it is built only once.
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return text.split(whitespace, Qt::SkipEmptyParts);
}

// One parameter line lifted out of the table while the rows are laid out.
struct Line
{
    QStringList values;
    QVariant label;
};

// A row outside the table, such as -1 for an absent line, gives no values and an invalid label.
// putLine then writes an empty row and sets no label.
Line takeLine(const parametermodel *table, int row)
{
    Line line;
    if (row >= 0 && row < table->rowCount()) {
        line.values = table->getRowData(row);
        line.label = table->headerData(row, Qt::Vertical, Qt::EditRole);
    }
    return line;
}

void putLine(parametermodel *table, int row, const Line &line)
{
    // The values go first, because a row write drops the row's label.
    table->setRowData(row, line.values);
    if (line.label.isValid())
        table->setHeaderData(row, Qt::Vertical, line.label, Qt::EditRole);
}

}

q_ratio::q_ratio()
    : setupModel(makeTable(setupLabels().count(), setupLabels())),
      paramModel(makeTable(fullLineValues, parameterLabels())),
      timeVaryModel(makeTable(shortLineValues, QStringList())),
      doPower(0), powerRow(-1), doEnvLink(0), envRow(-1), doExtraSd(0), extraSdRow(-1),
      linkType(0), baseRow(-1), offsetValue(0.0f), doOffset(false)
{
    // The setup values are decimal integers.
    setupModel->setWholeColumns({}, 0);
    paramModel->setRowCount(1);
    paramModel->setRowHeader(0, baseLabel);
    reset();
}

q_ratio::~q_ratio()
{
    reset();
}

void q_ratio::reset()
{
    model_changes::note();
    setupModel->setRowCount(0);
    paramModel->setRowCount(0);
    doPower = 0;
    doEnvLink = 0;
    doExtraSd = 0;
    linkType = 0;
    // The recorded rows are cleared along with the table, or the setters would write to lines that
    // are gone.
    powerRow = -1;
    envRow = -1;
    extraSdRow = -1;
    baseRow = -1;
    offsetValue = 0.0f;
    doOffset = false;
}

q_ratio &q_ratio::copy(const q_ratio &other)
{
    if (&other == this)
        return *this;
    // The contents are copied into the tables this object already has, so pointers handed out by
    // the model getters stay valid.
    copyTable(setupModel.get(), other.setupModel.get());
    copyTable(paramModel.get(), other.paramModel.get());
    copyTable(timeVaryModel.get(), other.timeVaryModel.get());
    // The row indices travel with the rows, or the copy's lines could not
    // be found by the setters and text getters.
    doPower = other.doPower;
    powerRow = other.powerRow;
    doEnvLink = other.doEnvLink;
    envRow = other.envRow;
    doExtraSd = other.doExtraSd;
    extraSdRow = other.extraSdRow;
    linkType = other.linkType;
    baseRow = other.baseRow;
    offsetValue = other.offsetValue;
    doOffset = other.doOffset;
    return *this;
}

void q_ratio::setSetup(const QStringList &values)
{
    // The parameter rows do not follow this change until updateParams runs.
    setupModel->setRowData(0, values);
}

void q_ratio::setSetupText(const QString &text)
{
    setSetup(splitFields(text));
}

QString q_ratio::getSetupText() const
{
    QString text;
    for (const QString &value : setupModel->getRowData(0))
        text.append(QStringLiteral("      %1").arg(value));
    return text;
}

int q_ratio::do_power() const
{
    // Taken from the setup and not from doPower, which is brought in line only by updateParams.
    return setupValue(linkColumn) == powerLink ? 1 : 0;
}

int q_ratio::do_extra_sd() const
{
    // Any value above 0 asks for the line: 2 gives 1, and -1 gives 0.
    return setupValue(extraSdColumn) > 0 ? 1 : 0;
}

float q_ratio::offset() const
{
    return float(setupValue(floatColumn));
}

bool q_ratio::linkMirrors(int link)
{
    return link == mirrorLink || link == mirrorOffsetLink;
}

int q_ratio::mirroredFleet() const
{
    const int link = setupValue(linkColumn);
    // 0 stands for no mirroring: Link 2 with Link_Info 5 gives 5, Link 1 with the same Link_Info
    // gives 0.
    if (!linkMirrors(link))
        return 0;
    return setupValue(linkInfoColumn);
}

void q_ratio::setMirroredFleet(int position)
{
    const int link = setupValue(linkColumn);
    // With any other link, Link_Info is not a fleet position and must not be overwritten.
    if (!linkMirrors(link))
        return;
    setupModel->setData(setupModel->index(0, linkInfoColumn), QString::number(position));
}

int q_ratio::do_env_link() const
{
    return 0;
}

int q_ratio::type() const
{
    return linkType;
}

void q_ratio::setType(int value)
{
    model_changes::note();
    linkType = value;
}

parametermodel *q_ratio::getSetupModel() const
{
    return setupModel.get();
}

parametermodel *q_ratio::getParamModel() const
{
    return paramModel.get();
}

parametermodel *q_ratio::getTimeVaryModel() const
{
    return timeVaryModel.get();
}

void q_ratio::setNumParams(int count)
{
    // A negative count empties the table. The recorded rows are not adjusted, so updateParams has
    // to run before they are relied on again.
    paramModel->setRowCount(qMax(count, 0));
}

int q_ratio::getNumParams() const
{
    return paramModel->rowCount();
}

void q_ratio::setParameter(int row, const QStringList &values)
{
    if (row < 0)
        return;
    if (row < paramModel->rowCount())
        paramModel->setRowCount(row + 1);
    paramModel->setRowData(row, values);
}

QStringList q_ratio::getParameter(int row) const
{
    if (!hasRow(row))
        return QStringList();
    return paramModel->getRowData(row);
}

void q_ratio::setParameterText(int row, const QString &text)
{
    setParameter(row, splitFields(text));
}

void q_ratio::setTimeVaryParam(int row, const QStringList &values)
{
    if (row < 0)
        return;
    if (row < timeVaryModel->rowCount())
        timeVaryModel->setRowCount(row + 1);
    timeVaryModel->setRowData(row, values);
}

void q_ratio::setBaseParam(const QStringList &values)
{
    baseRow = 0;
    // Written in place: the power and extra-sd lines after it stay.
    writeLine(baseRow, values, baseLabel);
}

void q_ratio::setPowerParam(const QStringList &values)
{
    // Without a power line in the layout the values are dropped, so the setup and updateParams
    // have to come first.
    if (powerRow > 0)
        writeLine(powerRow, values, QStringLiteral("Q_Power"));
}

void q_ratio::setEnvParam(const QStringList &values)
{
    if (envRow >= 0)
        writeLine(envRow, values, QStringLiteral("Q_env"));
}

void q_ratio::setExtraSdParam(const QStringList &values)
{
    if (extraSdRow < 0)
        return;
    QStringList line = values;
    // A short line of seven values gets seven zeros to make a full one; a line of fourteen or more
    // is left as it is.
    while (line.count() < fullLineValues)
        line.append(QStringLiteral("0"));
    writeLine(extraSdRow, line, QStringLiteral("Q_extra_SD"));
}

QString q_ratio::getBaseParamText() const
{
    return rowText(baseRow);
}

QString q_ratio::getPowerParamText() const
{
    return rowText(powerRow);
}

QString q_ratio::getExtraSdParamText() const
{
    return rowText(extraSdRow);
}

QString q_ratio::getEnvParamText() const
{
    return rowText(envRow);
}

int q_ratio::getBaseParamRow() const
{
    return baseRow;
}

void q_ratio::setBaseParamRow(int row)
{
    baseRow = row;
}

int q_ratio::getPowerParamRow() const
{
    return powerRow;
}

int q_ratio::getExtraSdParamRow() const
{
    return extraSdRow;
}

int q_ratio::getEnvParamRow() const
{
    return envRow;
}

// Puts the given name into the labels, so "A" makes the base line "lnQ_base_A". Call it after
// setupParams or updateParams: the first relabels the base line, and both put the plain labels
// back on the power and extra-sd lines.
void q_ratio::setParamNames(const QString &name)
{
    if (setupModel->getRowData(0).value(linkColumn) != QLatin1String("0") && hasRow(baseRow))
        paramModel->setRowHeader(baseRow, QStringLiteral("lnQ_base_") + name);
    if (do_power() && powerRow > 0)
        paramModel->setRowHeader(powerRow, QStringLiteral("Q_power_") + name);
    if (do_extra_sd() && extraSdRow > 0)
        paramModel->setRowHeader(extraSdRow, QStringLiteral("Q_extraSD_") + name);
}

void q_ratio::set_do_power(int value)
{
    if (value != doPower && setupValue(linkColumn) != powerLink)
        doPower = value;
}

void q_ratio::set_do_extra_sd(int value)
{
    if (setupValue(extraSdColumn) != value)
        doExtraSd = value;
}

void q_ratio::set_offset(float value)
{
    if (offset() != value) {
        offsetValue = value;
        doOffset = value > 0;
    }
}

void q_ratio::set_do_env_link(int value)
{
    Q_UNUSED(value)
}

void q_ratio::setupParams(int errType)
{
    // A label needs a row to stand on, so an empty table gets its base row first. updateParams
    // then carries this label along if it has to lay the rows out again.
    if (paramModel->rowCount() == 0)
        paramModel->setRowCount(1);
    paramModel->setRowHeader(0, errType > 0 ? QStringLiteral("Q_Base") : baseLabel);
    updateParams();
}

// The rows follow the setup whatever the flags say: base at 0, power at 1
// when the link is 3, extra sd after it (or at 1) when asked for, and no
// other rows. Lines that stay keep their values and labels.
void q_ratio::updateParams()
{
    baseRow = 0;
    linkType = setupValue(linkColumn);
    // Link 3 with ExtraSD 1 gives power at 1, extra sd at 2 and three rows. Link 1 with ExtraSD 1
    // gives no power line, extra sd at 1 and two rows.
    const int wantedPower = do_power() ? 1 : -1;
    const int wantedExtraSd = do_extra_sd() ? (wantedPower > 0 ? 2 : 1) : -1;
    const int wantedRows = 1 + (wantedPower > 0 ? 1 : 0) + (wantedExtraSd > 0 ? 1 : 0);

    // The row count alone does not tell the layouts apart: two rows can be base and power or base
    // and extra sd. So the recorded rows are compared too.
    const bool inPlace = paramModel->rowCount() == wantedRows && powerRow == wantedPower
            && extraSdRow == wantedExtraSd;
    if (!inPlace) {
        // All lines are lifted out before the table is emptied, because a line can change its
        // place: when the power line goes, extra sd moves from row 2 to row 1.
        const Line base = takeLine(paramModel.get(), 0);
        const Line power = takeLine(paramModel.get(), powerRow > 0 ? powerRow : -1);
        const Line extraSd = takeLine(paramModel.get(), extraSdRow > 0 ? extraSdRow : -1);
        paramModel->setRowCount(0);
        putLine(paramModel.get(), 0, base);
        if (wantedPower > 0)
            putLine(paramModel.get(), wantedPower, power);
        if (wantedExtraSd > 0)
            putLine(paramModel.get(), wantedExtraSd, extraSd);
    }
    // Stored only now, as the lines above were still looked up by their old rows.
    powerRow = wantedPower;
    doPower = wantedPower > 0 ? 1 : 0;
    extraSdRow = wantedExtraSd;
    doExtraSd = wantedExtraSd > 0 ? 1 : 0;

    // A line that was just added came without a label, so it gets one here.
    if (powerRow > 0)
        paramModel->setRowHeader(powerRow, QStringLiteral("Q_Power"));
    if (extraSdRow > 0)
        paramModel->setRowHeader(extraSdRow, QStringLiteral("Q_ExtraSD"));
}

// Setup values are decimal integers; a missing row or cell counts as 0.
int q_ratio::setupValue(int column) const
{
    if (setupModel->rowCount() == 0)
        return 0;
    // A text that is no whole number also gives 0.
    return setupModel->getRowData(0).value(column).toInt();
}

bool q_ratio::hasRow(int row) const
{
    // Also false for -1, the mark of an absent line, so the text getters give an empty text for
    // it.
    return row >= 0 && row < paramModel->rowCount();
}

QString q_ratio::rowText(int row) const
{
    if (!hasRow(row))
        return QString();
    QString text;
    // Two blanks before each value and one after it: 1 and 2 give "  1   2 ".
    for (const QString &value : paramModel->getRowData(row))
        text.append(QStringLiteral("  %1 ").arg(value));
    return text;
}

void q_ratio::writeLine(int row, const QStringList &values, const QString &label)
{
    paramModel->setRowData(row, values);
    // Set after the values, since the row write drops the label.
    paramModel->setRowHeader(row, label);
}
