/*
 * Checks how parameter lines of fourteen values, and short ones of seven, pass between text and
 * typed members. fromText fills the values and leaves the public text member alone; toText writes
 * the values out and stores the result in text. Code that needs text to match the values must
 * therefore call toText first. Most tests read or set values, write them back and compare the
 * whole line.
 */
#include "longparameter.h"

#include <QtTest>

class tst_parameter_lines : public QObject
{
    Q_OBJECT

private slots:
    void newLineIsFourteenZeros();
    void textForm_data();
    void textForm();
    void readLine_data();
    void readLine();
    void readSetsTypedValues();
    void readKeepsText();
    void fifthValueSurvivesReadAndWrite();
    void copiesCarryValuesAndText();
    void shortLine_data();
    void shortLine();
    void shortCopyValuesKeepsOwnText();
    void shortReset();
};

// Each value is written with a blank before it, the first included, so expected lines here start
// with a blank.
void tst_parameter_lines::newLineIsFourteenZeros()
{
    longParameter line;
    const QString zeros = QString(" 0").repeated(14);
    QCOMPARE(line.toText(), zeros);
    QCOMPARE(line.text, zeros);
}

// Reals are written with at most six significant digits and no trailing zeros: -6.0f becomes "-6",
// 0.01f stays "0.01" despite its binary rounding, and 1234567 becomes "1.23457e+06".
void tst_parameter_lines::textForm_data()
{
    QTest::addColumn<float>("lo");
    QTest::addColumn<float>("pSd");
    QTest::addColumn<int>("phase");
    QTest::addColumn<float>("devSd");
    QTest::addColumn<QString>("expected");

    QTest::newRow("placeholder values")
        << -6.0f << 0.01f << -4 << 0.0f << " -6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0";
    QTest::newRow("small real") << -6.0f << 0.01f << -4 << 0.0001f
                                << " -6 6 1 1 2 0.01 -4 0 0 0 0 0.0001 0 0";
    QTest::newRow("large real in exponent form")
        << -6.0f << 0.01f << -4 << 1234567.0f << " -6 6 1 1 2 0.01 -4 0 0 0 0 1.23457e+06 0 0";
}

// Members without a setter call keep their initial 0. Those are places 8 to 11, 13 and 14; devSd
// is the twelfth value.
void tst_parameter_lines::textForm()
{
    QFETCH(float, lo);
    QFETCH(float, pSd);
    QFETCH(int, phase);
    QFETCH(float, devSd);
    QFETCH(QString, expected);

    longParameter line;
    line.setLo(lo);
    line.setHi(6);
    line.setInit(1);
    line.setPrior(1);
    line.setPType(2);
    line.setPSd(pSd);
    line.setPhase(phase);
    line.setDevSd(devSd);
    QCOMPARE(line.toText(), expected);
}

// Tokens are separated by blanks, tabs or line ends. A token that starts with # ends the line,
// places not reached stay 0, and tokens after the fourteenth are dropped.
void tst_parameter_lines::readLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    const QString oneToFourteen = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14";
    QTest::newRow("trailing comment")
        << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 # tag loss parameter" << oneToFourteen;
    QTest::newRow("comment without blank")
        << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 #comment 15" << oneToFourteen;
    QTest::newRow("tabs and runs of blanks")
        << "\t1\t2  3\t \t4 5 6 7 8 9 10 11 12 13 14" << oneToFourteen;
    QTest::newRow("CR LF after last value")
        << "1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n" << oneToFourteen;
    QTest::newRow("tokens past the fourteenth ignored")
        << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16" << oneToFourteen;
    QTest::newRow("comment before the end leaves zeros")
        << "1 2 3 #4 5 6" << " 1 2 3 0 0 0 0 0 0 0 0 0 0 0";
    QTest::newRow("fewer tokens leave zeros") << "-6 6 1" << " -6 6 1 0 0 0 0 0 0 0 0 0 0 0";
    // Use_Dev is read as a real and then cut to a whole number, so 1.9 gives 1 and -0.5 gives 0,
    // written without a sign.
    QTest::newRow("Use_Dev truncated toward zero")
        << "0 0 0 0 0 0 0 0 1.9 0 0 0 0 0" << " 0 0 0 0 0 0 0 0 1 0 0 0 0 0";
    QTest::newRow("negative Use_Dev truncated toward zero")
        << "0 0 0 0 0 0 0 0 -0.5 0 0 0 0 0" << " 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    // Phase, unlike Use_Dev, accepts only whole numbers: 2.5 gives 0, not 2.
    QTest::newRow("Phase not a whole number")
        << "0 0 0 0 0 0 2.5 0 0 0 0 0 0 0" << " 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    // 1e39 is beyond the float range of about 3.4e38, so it reads as 0, as plain text does.
    QTest::newRow("text and out-of-range real read as 0")
        << "abc 1e39 0 0 0 0 x 0 0 0 0 0 0 0" << " 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    // The token "2#" does not begin with a hash, so reading goes on. It is not a number either, so
    // the second place becomes 0 and later values keep their places.
    QTest::newRow("hash inside a token is no comment")
        << "1 2# 3 4 5 6 7 8 9 10 11 12 13 14" << " 1 0 3 4 5 6 7 8 9 10 11 12 13 14";
    QTest::newRow("empty line") << "" << QString(" 0").repeated(14);
}

// Every row starts from a new object, so a 0 in the expected line may be a value that failed to
// convert or one that was never reached.
void tst_parameter_lines::readLine()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);

    longParameter parameter;
    parameter.fromText(line);
    QCOMPARE(parameter.toText(), expected);
}

// The getters are checked in line order. Neighbouring values differ, so reading that slips by one
// place would fail here.
void tst_parameter_lines::readSetsTypedValues()
{
    longParameter line;
    line.fromText("-6.5 6 1.25 1 2 0.01 -4 0.5 2 1990 2000 0.2 3 1");
    QCOMPARE(line.getLo(), -6.5f);
    QCOMPARE(line.getHi(), 6.0f);
    QCOMPARE(line.getInit(), 1.25f);
    QCOMPARE(line.getPrior(), 1.0f);
    QCOMPARE(line.getPType(), 2);
    QCOMPARE(line.getPSd(), 0.01f);
    QCOMPARE(line.getPhase(), -4);
    QCOMPARE(line.getEnv(), 0.5f);
    QCOMPARE(line.getUseDev(), 2);
    QCOMPARE(line.getDevMin(), 1990);
    QCOMPARE(line.getDevMax(), 2000);
    QCOMPARE(line.getDevSd(), 0.2f);
    QCOMPARE(line.getUseBlk(), 3);
    QCOMPARE(line.getBType(), 1);
}

void tst_parameter_lines::readKeepsText()
{
    longParameter line;
    // Gives text a known content, which the read below must not touch.
    line.toText();
    const QString before = line.text;
    line.fromText("1 2 3 4 5 6 7 8 9 10 11 12 13 14");
    QCOMPARE(line.text, before);
}

// The fifth value is kept as a real, and that is what gets written. getPTypeValue returns 0.5,
// while getPType gives the whole-number part, 0.
void tst_parameter_lines::fifthValueSurvivesReadAndWrite()
{
    // The 3.30 files hold the prior's sd in the fifth place.
    longParameter line;
    line.fromText("-6 6 1 1 0.5 6 -4 0 0 0 0 0 0 0 # tag loss");
    QCOMPARE(line.toText(), QString(" -6 6 1 1 0.5 6 -4 0 0 0 0 0 0 0"));
    QCOMPARE(line.getPTypeValue(), 0.5f);
    QCOMPARE(line.getPType(), 0);

    // Written text must be valid input: reading it into a second object and writing again gives
    // the same line.
    longParameter again;
    again.fromText(line.text);
    QCOMPARE(again.toText(), line.text);
}

void tst_parameter_lines::copiesCarryValuesAndText()
{
    longParameter line;
    line.fromText("1 2 3 4 5 6 7 8 9 10 11 12 13 14");
    line.toText();

    longParameter copy(line);
    // Compared before toText runs on the copy, since that call would fill text anyway and hide a
    // text that was not copied.
    QCOMPARE(copy.text, line.text);
    QCOMPARE(copy.toText(), line.text);

    longParameterPair pair;
    QCOMPARE(pair.getSecond().toText(), QString(" 0").repeated(14));
    pair.setSecond(line);
    QCOMPARE(pair.getSecond().text, line.text);
    QCOMPARE(pair.getSecond().getBType(), 14);
    // Setting the second line leaves the first at its initial zeros.
    QCOMPARE(pair.first.getBType(), 0);
}

// Short lines follow the same token and comment rules but stop after seven values, so the 8 in the
// tab row is dropped. The fifth value stays a real here too, and a phase of 1.5 reads as 0.
void tst_parameter_lines::shortLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("seven values and a comment") << "-6 6 1 1 2 0.01 -4 # block"
                                                << " -6 6 1 1 2 0.01 -4";
    QTest::newRow("tabs, extra tokens ignored") << "1\t2\t3\t4\t5\t6\t7\t8" << " 1 2 3 4 5 6 7";
    QTest::newRow("fifth value kept as a real") << "0 1 0.5 0.5 0.2 6 3"
                                                << " 0 1 0.5 0.5 0.2 6 3";
    QTest::newRow("phase not a whole number") << "0 0 0 0 0 0 1.5" << " 0 0 0 0 0 0 0";
}

void tst_parameter_lines::shortLine()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);

    shortParameter parameter;
    // This call also sets text to seven zeros, so the last check shows that the second toText
    // replaced it.
    QCOMPARE(parameter.toText(), QString(" 0").repeated(7));
    parameter.fromText(line);
    QCOMPARE(parameter.toText(), expected);
    QCOMPARE(parameter.text, expected);
}

// copyValues takes over the seven values but not the text, and returns the target itself.
void tst_parameter_lines::shortCopyValuesKeepsOwnText()
{
    shortParameter source;
    source.fromText("1 2 3 4 5 6 7");
    source.toText();

    shortParameter target;
    target.text = "own text";
    QCOMPARE(&target.copyValues(source), &target);
    // Must come before toText, which overwrites text with the copied values.
    QCOMPARE(target.text, QString("own text"));
    QCOMPARE(target.getPhase(), 7);
    QCOMPARE(target.toText(), QString(" 1 2 3 4 5 6 7"));
}

void tst_parameter_lines::shortReset()
{
    shortParameter line;
    line.fromText("1 2 3 4 5 6 7");
    line.toText();
    line.reset();
    // reset empties text as well as clearing the values. It is checked first because the next
    // toText fills it again with seven zeros.
    QVERIFY(line.text.isEmpty());
    QCOMPARE(line.toText(), QString(" 0").repeated(7));
}

QTEST_MAIN(tst_parameter_lines)
#include "tst_parameter_lines.moc"
