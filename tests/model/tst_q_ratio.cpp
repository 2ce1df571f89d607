/*
 * Checks how q_ratio turns a five-value setup row into parameter lines: a base line, then a power
 * line and an extra-sd line where the setup asks for them. The tests follow the order the class
 * needs: the setup row first, then setupParams to lay out the lines, then the setters that fill
 * them. Marked cells show that lines keep their values when a later setup moves them. The other
 * tests cover text forms, line names, growing and cutting, deep copies and reset.
 */
#include "model_test_support.h"
#include "parametermodel.h"
#include "q_ratio.h"

#include <QtTest>

namespace {

// Empty parts are dropped, so runs of spaces do not produce empty fields.
QStringList fields(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The first cell of every row: enough to follow a line as rows move.
QStringList firstCells(const tablemodel *table)
{
    QStringList cells;
    // value(0) gives an empty string for a row without cells, so a blank line shows as "" in the
    // result.
    for (int r = 0; r < table->rowCount(); ++r)
        cells << table->getRowData(r).value(0);
    return cells;
}

// Fourteen distinct values, one for each parameter column: the tag B gives B0 to B13. A shifted,
// lost or swapped cell therefore shows in a comparison.
QStringList line(const QString &tag)
{
    QStringList values;
    for (int i = 0; i < 14; ++i)
        values << QStringLiteral("%1%2").arg(tag).arg(i);
    return values;
}

// "  %1 " for each of the row's 14 cells, empty cells included.
QString paramText(const QStringList &values)
{
    // value(i) gives an empty string past the end of a short list, so a missing cell still takes
    // three spaces. The values 0, 2, 1 begin as "  0   2   1 ".
    QString text;
    for (int i = 0; i < 14; ++i)
        text += QStringLiteral("  %1 ").arg(values.value(i));
    return text;
}

// Base, power and extra-sd lines, each marked by its first cell.
void fillThreeLines(q_ratio &q)
{
    // Link 3 asks for the power line and ExtraSD 1 for the extra-sd line. setupParams must run
    // before the setters below, because they write to the rows it has assigned and write nothing
    // when there is no such row.
    q.setSetupText(QStringLiteral("3 0 1 0 0"));
    q.setupParams(0);
    q.getParamModel()->setRowData(0, line(QStringLiteral("B")));
    q.getParamModel()->setRowHeader(0, QStringLiteral("LnQ_Base"));
    q.setPowerParam(line(QStringLiteral("P")));
    q.setExtraSdParam(line(QStringLiteral("E")));
}

} // namespace

class tst_q_ratio : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void layout_data();
    void layout();
    void relayoutKeepsLines_data();
    void relayoutKeepsLines();
    void readerSequence();
    void lineSetters();
    void textForms();
    void setParameterCutsOrGrows();
    void paramNamesFollowLayout_data();
    void paramNamesFollowLayout();
    void options();
    void copyIsDeep();
    void reset();
};

void tst_q_ratio::construction()
{
    q_ratio q;
    QCOMPARE(q.getSetupModel()->rowCount(), 0);
    QCOMPARE(q.getNumParams(), 0);
    QCOMPARE(q.getTimeVaryModel()->rowCount(), 0);
    QCOMPARE(q.do_power(), 0);
    QCOMPARE(q.do_extra_sd(), 0);
    QCOMPARE(q.do_env_link(), 0);
    QCOMPARE(q.offset(), 0.0f);
    QCOMPARE(q.type(), 0);
    // A row of -1 means that the line does not exist. Before setupParams has run, this holds for
    // the base line too.
    QCOMPARE(q.getBaseParamRow(), -1);
    QCOMPARE(q.getPowerParamRow(), -1);
    QCOMPARE(q.getExtraSdParamRow(), -1);
    QCOMPARE(q.getEnvParamRow(), -1);

    QStringList setupLabels;
    for (int c = 0; c < q.getSetupModel()->columnCount(); ++c)
        setupLabels << q.getSetupModel()->getColumnHeader(c);
    QCOMPARE(setupLabels, QStringList({"Link", "Link_Info", "ExtraSD", "Bias_Adj", "Float"}));
    QStringList paramLabels;
    for (int c = 0; c < q.getParamModel()->columnCount(); ++c)
        paramLabels << q.getParamModel()->getColumnHeader(c);
    QCOMPARE(paramLabels, QStringList({"Lo", "Hi", "Init", "Prior", "P_sd", "P_type", "Phase",
                                       "env-var", "use_dev", "dv_mnyr", "dv_mxyr", "dv_stdv",
                                       "Block", "Blk_Fxn"}));
    // Time-varying lines are narrower than parameter lines: 7 columns against 14.
    QCOMPARE(q.getTimeVaryModel()->columnCount(), 7);
}

// The line layout for each setup on a fresh object.
void tst_q_ratio::layout_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("errType");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("extraSd");
    QTest::addColumn<int>("powerRow");
    QTest::addColumn<int>("extraSdRow");

    const QString base = QStringLiteral("LnQ_Base");
    QTest::newRow("base only") << "1 0 0 0 0" << 0 << QStringList{base} << 0 << 0 << -1 << -1;
    // errType changes the label of the base line and nothing else in the layout.
    QTest::newRow("base, errType 1") << "1 0 0 0 0" << 1 << QStringList{"Q_Base"} << 0 << 0 << -1 << -1;
    QTest::newRow("power") << "3 0 0 0 0" << 0 << QStringList{base, "Q_Power"} << 1 << 0 << 1 << -1;
    QTest::newRow("power and extra sd") << "3 0 1 0 0" << 0
            << QStringList{base, "Q_Power", "Q_ExtraSD"} << 1 << 1 << 1 << 2;
    QTest::newRow("power and extra sd, errType 1") << "3 0 1 0 0" << 1
            << QStringList{"Q_Base", "Q_Power", "Q_ExtraSD"} << 1 << 1 << 1 << 2;
    // The extra-sd line has no fixed row. It follows directly after the lines that exist, so
    // without a power line it stands in row 1 instead of row 2.
    QTest::newRow("extra sd without power") << "1 0 1 0 0" << 0
            << QStringList{base, "Q_ExtraSD"} << 0 << 1 << -1 << 1;
    // ExtraSD is stored as given but reported as a switch: a setup value of 2 makes do_extra_sd
    // return 1.
    QTest::newRow("extra sd 2") << "2 0 2 0 1" << 0
            << QStringList{base, "Q_ExtraSD"} << 0 << 1 << -1 << 1;
    // A negative ExtraSD asks for no line: layout, readers and writers agree.
    QTest::newRow("negative extra sd") << "1 0 -1 0 0" << 0 << QStringList{base} << 0 << 0 << -1 << -1;
    // Fields missing from a short setup row count as 0, so Link 3 alone still gives the base and
    // power lines.
    QTest::newRow("short setup row") << "3" << 0 << QStringList{base, "Q_Power"} << 1 << 0 << 1 << -1;
    // Text that is no number counts as 0 as well, and the base line is laid out all the same.
    QTest::newRow("unreadable values") << "x 0 y 0 0" << 0 << QStringList{base} << 0 << 0 << -1 << -1;
}

void tst_q_ratio::layout()
{
    QFETCH(QString, setup);
    QFETCH(int, errType);
    QFETCH(QStringList, labels);
    QFETCH(int, power);
    QFETCH(int, extraSd);
    QFETCH(int, powerRow);
    QFETCH(int, extraSdRow);

    q_ratio q;
    q.setSetup(fields(setup));
    q.setupParams(errType);

    QCOMPARE(qvtest::rowLabels(q.getParamModel()), labels);
    QCOMPARE(q.do_power(), power);
    QCOMPARE(q.do_extra_sd(), extraSd);
    QCOMPARE(q.getBaseParamRow(), 0);
    QCOMPARE(q.getPowerParamRow(), powerRow);
    QCOMPARE(q.getExtraSdParamRow(), extraSdRow);
    // toInt gives 0 for text such as "x", which is the type expected for an unreadable link.
    QCOMPARE(q.type(), fields(setup).value(0).toInt());
    // The getters that tell the writer which lines to write match the rows.
    QCOMPARE(q.getPowerParamText().isEmpty(), power == 0);
    QCOMPARE(q.getExtraSdParamText().isEmpty(), extraSd == 0);
}

// From base, power and extra-sd lines holding values, a new setup moves
// the lines into place and keeps their values.
void tst_q_ratio::relayoutKeepsLines_data()
{
    QTest::addColumn<QStringList>("setups");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("powerRow");
    QTest::addColumn<int>("extraSdRow");

    const QString base = QStringLiteral("LnQ_Base");
    // The starting layout has B0, P0 and E0 in rows 0 to 2. Here the setup changes but the layout
    // does not, so the lines must stay as they are.
    QTest::newRow("bias adj edited") << QStringList{"3 0 1 1 0"} << QStringList{"B0", "P0", "E0"}
            << QStringList{base, "Q_Power", "Q_ExtraSD"} << 1 << 2;
    // Without the power line, the extra-sd line moves up from row 2 to row 1 and must still hold
    // E0.
    QTest::newRow("power off") << QStringList{"1 0 1 0 0"} << QStringList{"B0", "E0"}
            << QStringList{base, "Q_ExtraSD"} << -1 << 1;
    QTest::newRow("extra sd off") << QStringList{"3 0 0 0 0"} << QStringList{"B0", "P0"}
            << QStringList{base, "Q_Power"} << 1 << -1;
    QTest::newRow("both off") << QStringList{"1 0 0 0 0"} << QStringList{"B0"}
            << QStringList{base} << -1 << -1;
    // Turning power off discards its values, so the line that returns is blank. The extra-sd line
    // goes from row 2 to 1 and back to 2 and keeps E0 throughout.
    QTest::newRow("power off, then on again") << QStringList{"1 0 1 0 0", "3 0 1 0 0"}
            << QStringList{"B0", "", "E0"} << QStringList{base, "Q_Power", "Q_ExtraSD"} << 1 << 2;
    QTest::newRow("extra sd off, then on again") << QStringList{"3 0 0 0 0", "3 0 1 0 0"}
            << QStringList{"B0", "P0", ""} << QStringList{base, "Q_Power", "Q_ExtraSD"} << 1 << 2;
    QTest::newRow("link changed, extra sd kept") << QStringList{"2 0 1 0 0"}
            << QStringList{"B0", "E0"} << QStringList{base, "Q_ExtraSD"} << -1 << 1;
}

void tst_q_ratio::relayoutKeepsLines()
{
    QFETCH(QStringList, setups);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, labels);
    QFETCH(int, powerRow);
    QFETCH(int, extraSdRow);

    q_ratio q;
    fillThreeLines(q);
    // The setups are applied to the same object in turn, with a layout after each, so the second
    // one starts from the rows the first one left.
    for (const QString &setup : setups) {
        q.setSetupText(setup);
        q.setupParams(0);
    }
    QCOMPARE(firstCells(q.getParamModel()), cells);
    QCOMPARE(qvtest::rowLabels(q.getParamModel()), labels);
    QCOMPARE(q.getPowerParamRow(), powerRow);
    QCOMPARE(q.getExtraSdParamRow(), extraSdRow);
    // Where the extra-sd line kept its values, all 14 cells are compared and not just the first.
    // The test is skipped when the line is absent or has come back blank.
    if (extraSdRow > 0 && cells.value(extraSdRow) == QLatin1String("E0"))
        QCOMPARE(q.getExtraSdParamText(), paramText(line(QStringLiteral("E"))));
}

// What the control-file reader does: setup row, layout, then the lines.
void tst_q_ratio::readerSequence()
{
    q_ratio q;
    q.setSetup(fields(QStringLiteral("3 0 1 0 0")));
    q.setupParams(0);
    q.setNumParams(0);
    q.setParameter(0, line(QStringLiteral("B")));
    q.getParamModel()->setRowHeader(0, QStringLiteral("LnQ_base"));
    q.setPowerParam(line(QStringLiteral("P")));
    q.setExtraSdParam(QStringList{"0", "2", "0.1"});

    QCOMPARE(firstCells(q.getParamModel()), QStringList({"B0", "P0", "0"}));
    // The setter gives its line the label Q_extra_SD, while setupParams calls the same line
    // Q_ExtraSD. Code that looks for the label has to allow for both.
    QCOMPARE(qvtest::rowLabels(q.getParamModel()), QStringList({"LnQ_base", "Q_Power", "Q_extra_SD"}));
    QCOMPARE(q.getParameter(0), line(QStringLiteral("B")));
    // setExtraSdParam fills a short list up to 14 cells with zeros, so three values are followed
    // by eleven "0" cells.
    QCOMPARE(q.getParameter(2), QStringList({"0", "2", "0.1", "0", "0", "0", "0", "0", "0",
                                             "0", "0", "0", "0", "0"}));
    QCOMPARE(q.getPowerParamText(), paramText(line(QStringLiteral("P"))));
}

void tst_q_ratio::lineSetters()
{
    q_ratio q;
    q.setSetupText(QStringLiteral("1 0 0 0 0"));
    q.setupParams(0);
    // No power, extra-sd or env line: nothing is written anywhere.
    q.setPowerParam(line(QStringLiteral("P")));
    q.setExtraSdParam(line(QStringLiteral("E")));
    q.setEnvParam(line(QStringLiteral("V")));
    // Only the base line from setupParams is there. The three setters above must not append a line
    // that the setup did not ask for.
    QCOMPARE(q.getNumParams(), 1);
    QCOMPARE(q.getPowerParamText(), QString());
    QCOMPARE(q.getExtraSdParamText(), QString());
    QCOMPARE(q.getEnvParamText(), QString());

    // The base line is written in place; later lines stay.
    q_ratio full;
    fillThreeLines(full);
    // setBaseParam replaces row 0 and leaves the rest, unlike setParameter(0, ...), which cuts off
    // the lines after it.
    full.setBaseParam(line(QStringLiteral("N")));
    QCOMPARE(firstCells(full.getParamModel()), QStringList({"N0", "P0", "E0"}));
    QCOMPARE(qvtest::rowLabels(full.getParamModel()),
             QStringList({"LnQ_Base", "Q_Power", "Q_extra_SD"}));
    QCOMPARE(full.getBaseParamText(), paramText(line(QStringLiteral("N"))));
    // A 14-value list is not padded further.
    QCOMPARE(full.getParameter(2), line(QStringLiteral("E")));
}

void tst_q_ratio::textForms()
{
    q_ratio q;
    q.setSetup(fields(QStringLiteral("3 0 1 0 0")));
    QCOMPARE(q.getSetupText(), QStringLiteral("      3      0      1      0      0"));
    q.setupParams(0);
    q.setPowerParam(QStringList{"0", "2", "1"});
    QVERIFY(q.getPowerParamText().startsWith(QStringLiteral("  0   2   1 ")));
    // Unlike the extra-sd setter, the power setter leaves the eleven missing cells blank instead
    // of filling them with zeros.
    QCOMPARE(q.getPowerParamText(), paramText(QStringList{"0", "2", "1"}));

    // Setup text may be separated by tabs and runs of spaces. It is split into fields and written
    // back in even columns.
    q.setSetupText(QStringLiteral("   1  0\t0 0   0 "));
    QCOMPARE(q.getSetupText(), QStringLiteral("      1      0      0      0      0"));
    q.setParameterText(0, QStringLiteral("  -15 15\t0  "));
    QCOMPARE(q.getParameter(0).mid(0, 4), QStringList({"-15", "15", "0", ""}));
}

// setParameter makes the given row the last one. Writing row 2 of an empty table gives three
// lines, and writing row 0 afterwards leaves one, so a set of lines has to be written from first
// to last.
void tst_q_ratio::setParameterCutsOrGrows()
{
    q_ratio q;
    q.setParameter(2, line(QStringLiteral("C")));
    QCOMPARE(q.getNumParams(), 3);
    QCOMPARE(firstCells(q.getParamModel()), QStringList({"", "", "C0"}));
    q.setParameter(0, line(QStringLiteral("A")));
    QCOMPARE(q.getNumParams(), 1);
    // A negative row is ignored, and reading outside the table gives an empty list rather than 14
    // blank cells.
    q.setParameter(-1, line(QStringLiteral("X")));
    QCOMPARE(q.getNumParams(), 1);
    QVERIFY(q.getParameter(-1).isEmpty());
    QVERIFY(q.getParameter(1).isEmpty());

    // Time-varying lines follow the same rule: row 1 makes two lines, then row 0 cuts them to one.
    q.setTimeVaryParam(1, QStringList{"t"});
    QCOMPARE(q.getTimeVaryModel()->rowCount(), 2);
    q.setTimeVaryParam(0, QStringList{"u"});
    QCOMPARE(q.getTimeVaryModel()->rowCount(), 1);
    // A negative count is taken as 0.
    q.setNumParams(-2);
    QCOMPARE(q.getNumParams(), 0);
}

void tst_q_ratio::paramNamesFollowLayout_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("base, power, extra sd") << "3 0 1 0 0"
            << QStringList{"lnQ_base_SURVEY1", "Q_power_SURVEY1", "Q_extraSD_SURVEY1"};
    QTest::newRow("base, extra sd") << "1 0 1 0 0"
            << QStringList{"lnQ_base_SURVEY1", "Q_extraSD_SURVEY1"};
    QTest::newRow("base, power") << "3 0 0 0 0"
            << QStringList{"lnQ_base_SURVEY1", "Q_power_SURVEY1"};
    // With link 0 the base line still exists, but it keeps the label from setupParams. The
    // extra-sd line is renamed as usual.
    QTest::newRow("link 0 leaves the base label") << "0 0 1 0 0"
            << QStringList{"LnQ_Base", "Q_extraSD_SURVEY1"};
}

void tst_q_ratio::paramNamesFollowLayout()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, labels);

    q_ratio q;
    q.setSetupText(setup);
    q.setupParams(0);
    // The names go by the assigned rows, so setParamNames must come after setupParams. In the case
    // without power, row 1 has to get the extra-sd name.
    q.setParamNames(QStringLiteral("SURVEY1"));
    QCOMPARE(qvtest::rowLabels(q.getParamModel()), labels);
}

void tst_q_ratio::options()
{
    q_ratio q;
    q.setSetupText(QStringLiteral("3 0 1 0 2"));
    // The offset is read from the setup row's fifth field, here 2.
    QCOMPARE(q.offset(), 2.0f);
    q.setupParams(0);
    q.set_do_power(0);
    q.set_do_extra_sd(0);
    q.set_offset(0.5f);
    q.set_do_env_link(1);
    // The options never change the setup row or the lines.
    QCOMPARE(q.getSetupText(), QStringLiteral("      3      0      1      0      2"));
    QCOMPARE(q.getNumParams(), 3);
    QCOMPARE(q.do_power(), 1);
    QCOMPARE(q.do_extra_sd(), 1);
    QCOMPARE(q.do_env_link(), 0);
    QCOMPARE(q.getEnvParamRow(), -1);
    // Nor do they confuse a later layout.
    q.setupParams(0);
    QCOMPARE(qvtest::rowLabels(q.getParamModel()), QStringList({"LnQ_Base", "Q_Power", "Q_ExtraSD"}));

    q.setType(4);
    QCOMPARE(q.type(), 4);
    // Without a base row there is no base text, as with the power and extra-sd lines.
    q.setBaseParamRow(-1);
    QCOMPARE(q.getBaseParamText(), QString());
}

void tst_q_ratio::copyIsDeep()
{
    q_ratio source;
    fillThreeLines(source);
    source.setTimeVaryParam(0, QStringList{"1", "2", "3", "4", "5", "6", "7"});
    source.getTimeVaryModel()->setRowHeader(0, QStringLiteral("LnQ_base_BLK1add_1990"));

    // The target first gets another setup, another base label and four lines, so that a leftover
    // of its old state would show after the copy.
    q_ratio target;
    target.setSetupText(QStringLiteral("1 0 0 0 0"));
    target.setupParams(1);
    target.setParameter(3, line(QStringLiteral("Z")));
    // The addresses are compared to show that copy returns the target itself and not a temporary
    // object.
    QCOMPARE(&target.copy(source), &target);

    QCOMPARE(target.getSetupText(), source.getSetupText());
    QCOMPARE(firstCells(target.getParamModel()), QStringList({"B0", "P0", "E0"}));
    QCOMPARE(qvtest::rowLabels(target.getParamModel()), qvtest::rowLabels(source.getParamModel()));
    QCOMPARE(target.getTimeVaryModel()->getRowData(0), source.getTimeVaryModel()->getRowData(0));
    QCOMPARE(qvtest::rowLabels(target.getTimeVaryModel()), QStringList({"LnQ_base_BLK1add_1990"}));
    QCOMPARE(target.type(), 3);
    QCOMPARE(target.getPowerParamRow(), 1);
    QCOMPARE(target.getExtraSdParamRow(), 2);
    QCOMPARE(target.getPowerParamText(), source.getPowerParamText());
    QCOMPARE(target.getExtraSdParamText(), source.getExtraSdParamText());

    // Laying out the copy again finds its lines where they stand.
    target.setupParams(0);
    QCOMPARE(firstCells(target.getParamModel()), QStringList({"B0", "P0", "E0"}));

    // Nothing is shared.
    source.setSetupText(QStringLiteral("1 0 0 0 0"));
    source.setupParams(0);
    source.setBaseParam(line(QStringLiteral("S")));
    QCOMPARE(target.getSetupText(), QStringLiteral("      3      0      1      0      0"));
    QCOMPARE(firstCells(target.getParamModel()), QStringList({"B0", "P0", "E0"}));

    // A source without a setup row leaves the copy without one.
    q_ratio empty;
    // The target still holds three lines here, so copying an empty source has to clear it as well
    // as fill it.
    target.copy(empty);
    QCOMPARE(target.getSetupModel()->rowCount(), 0);
    QCOMPARE(target.getNumParams(), 0);
    QCOMPARE(target.getPowerParamText(), QString());
}

void tst_q_ratio::reset()
{
    q_ratio q;
    fillThreeLines(q);
    q.setTimeVaryParam(0, QStringList{"1"});
    q.set_offset(2.0f);
    // Reset takes away the setup row and the parameter lines and sets the line rows back to -1.
    // setupParams has to run again before the line setters have an effect.
    q.reset();
    QCOMPARE(q.getSetupModel()->rowCount(), 0);
    QCOMPARE(q.getNumParams(), 0);
    QCOMPARE(q.type(), 0);
    QCOMPARE(q.getBaseParamRow(), -1);
    QCOMPARE(q.getPowerParamRow(), -1);
    QCOMPARE(q.getExtraSdParamRow(), -1);
    QCOMPARE(q.do_power(), 0);
    QCOMPARE(q.do_extra_sd(), 0);
    // The time-varying lines are the reader's to empty.
    QCOMPARE(q.getTimeVaryModel()->rowCount(), 1);
}

QTEST_MAIN(tst_q_ratio)
#include "tst_q_ratio.moc"
