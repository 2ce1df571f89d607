/*
 * Checks the number-reading helpers and the settings of a qv_model by setting values and comparing
 * what the getters give back. A slot ending in _data fills a table, and the slot named without
 * that ending runs once for each row, fetching the row's columns with QFETCH. Cases that need a
 * model build their own on the stack, so no setting carries over between them. The default locale
 * is the one process-wide state changed here, and the case that changes it puts it back before its
 * first check. The moc include at the end is needed because the Q_OBJECT class is declared in a
 * source file.
 */
#include <QtTest>

#include <QLocale>

#include "blockpattern.h"
#include "longparameter.h"
#include "model_numbers.h"
#include "parametermodel.h"
#include "qv_model.h"
#include "sd_reporting.h"
#include "tablemodel.h"

class tst_model_settings : public QObject
{
    Q_OBJECT

private slots:
    void numberHelpers_data();
    void numberHelpers();
    void numberHelpersIgnoreDesktopLocale();
    void floatComparison_data();
    void floatComparison();

    void runSettingForms();
    void alkTolerance_data();
    void alkTolerance();
    void sdReportYears();
    void additionalSdReporting();
    void additionalSdSetupFromText();
    void tagLoss();
    void tagGroups();
    void blockPatterns();
    void environmentalData();
    void meanBodyWeightAndCatchMultiplier();
};

// A typed number is the whole text; the forms that change the text leave it
// trimmed when it reads and empty when it does not.
void tst_model_settings::numberHelpers_data()
{
    // Expected values are held as text so that one column can carry either a number or the "-" of
    // a refusal. QFETCH must name the same type as the column, or the test aborts.
    QTest::addColumn<QString>("text");
    // What each type reads; "-" where the text is no number of that type.
    QTest::addColumn<QString>("asInt");
    QTest::addColumn<QString>("asFloat");
    QTest::addColumn<QString>("asDouble");

    QTest::newRow("whole number") << "-40" << "-40" << "-40" << "-40";
    QTest::newRow("blanks around") << " 0.3 " << "-" << "0.3" << "0.3";
    QTest::newRow("plus sign") << "+5" << "5" << "5" << "5";
    QTest::newRow("exponent") << "1.5e-3" << "-" << "0.0015" << "0.0015";
    // The value is whole, yet the int reader refuses it: an exponent is not accepted in an int,
    // even where the result would fit.
    QTest::newRow("whole number as exponent") << "1e3" << "-" << "1000" << "1000";
    QTest::newRow("fraction in a whole number") << "3.7" << "-" << "3.7" << "3.7";
    QTest::newRow("trailing point") << "5." << "-" << "5" << "5";
    QTest::newRow("empty") << "" << "-" << "-" << "-";
    QTest::newRow("blanks only") << "  " << "-" << "-" << "-";
    QTest::newRow("word") << "abc" << "-" << "-" << "-";
    // No shorter number is cut from a text.
    QTest::newRow("decimal comma") << "0,25" << "-" << "-" << "-";
    QTest::newRow("group separator") << "1,000" << "-" << "-" << "-";
    QTest::newRow("trailing letters") << "0.15abc" << "-" << "-" << "-";
    QTest::newRow("int with letters") << "3abc" << "-" << "-" << "-";
    QTest::newRow("two numbers") << "1 2" << "-" << "-" << "-";
    QTest::newRow("hexadecimal") << "0x10" << "-" << "-" << "-";
    // Not finite, or beyond the type.
    QTest::newRow("nan") << "nan" << "-" << "-" << "-";
    QTest::newRow("inf") << "inf" << "-" << "-" << "-";
    QTest::newRow("negative inf") << "-inf" << "-" << "-" << "-";
    // The largest float is about 3.4e38, so 1e39 overflows a float and still fits a double.
    QTest::newRow("beyond a float") << "1e39" << "-" << "-" << "1e+39";
    // The smallest float above 0 is about 1.4e-45. 1e-50 would turn into 0 there, and the float
    // reader must refuse it instead of giving a 0 nobody typed.
    QTest::newRow("a float holds it as 0") << "1e-50" << "-" << "-" << "1e-50";
    QTest::newRow("beyond a double") << "-1e400" << "-" << "-" << "-";
    QTest::newRow("beyond an int") << "3000000000" << "-" << "3e+09" << "3e+09";
    // This is the upper limit of a 32-bit int. A float rounds it to 2147483648, but six digits
    // show the same 2.14748e+09 for both real types.
    QTest::newRow("largest int") << "2147483647" << "2147483647" << "2.14748e+09" << "2.14748e+09";
}

void tst_model_settings::numberHelpers()
{
    QFETCH(QString, text);
    QFETCH(QString, asInt);
    QFETCH(QString, asFloat);
    QFETCH(QString, asDouble);
    const QString none = QStringLiteral("-");
    const QString trimmed = text.trimmed();
    // Six digits hide the rounding of a float: 0.3 read as a float is about 0.300000012 and still
    // shows as 0.3, so both real columns can use short text.
    auto shown = [](double value) { return QString::number(value, 'g', 6); };

    int whole = 0;
    QCOMPARE(readsAsInt(text, &whole) ? QString::number(whole) : none, asInt);
    double real = 0;
    QCOMPARE(readsAsFloat(text, &real) ? shown(real) : none, asFloat);
    QCOMPARE(readsAsDouble(text, &real) ? shown(real) : none, asDouble);

    // Each check function may empty the text it is given, so each gets its own copy. With a shared
    // one, "3.7" would be emptied by the int check and then fail as a float.
    QString forInt = text;
    const int intValue = checkintvalue(forInt);
    QCOMPARE(forInt, asInt == none ? QString() : trimmed);
    QCOMPARE(intValue, asInt == none ? 0 : asInt.toInt());
    QString forFloat = text;
    const float floatValue = checkfloatvalue(forFloat);
    QCOMPARE(forFloat, asFloat == none ? QString() : trimmed);
    // QCOMPARE allows floats a small relative difference, but that allowance shrinks to nothing at
    // 0, so a refused text must give exactly 0.
    QCOMPARE(floatValue, asFloat == none ? 0.0f : trimmed.toFloat());
    QString forDouble = text;
    const double doubleValue = checkdoublevalue(forDouble);
    QCOMPARE(forDouble, asDouble == none ? QString() : trimmed);
    QCOMPARE(doubleValue, asDouble == none ? 0.0 : trimmed.toDouble());
}

// A desktop with a decimal comma must not change what a text means.
void tst_model_settings::numberHelpersIgnoreDesktopLocale()
{
    const QLocale before;
    // German reads "0,25" as a quarter and "1.000" as a thousand, so a helper that followed the
    // default locale would accept the texts refused below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QString comma = QStringLiteral("0,25");
    QString point = QStringLiteral("0.25");
    const double fromComma = checkdoublevalue(comma);
    const double fromPoint = checkdoublevalue(point);
    const bool thousands = readsAsFloat(QStringLiteral("1.000,5"));
    const bool groupedInt = readsAsInt(QStringLiteral("1.000"));
    // The locale is restored before any check because a failing QCOMPARE returns at once, which
    // would leave German set for the tests that follow.
    QLocale::setDefault(before);

    QCOMPARE(fromComma, 0.0);
    QCOMPARE(comma, QString());
    QCOMPARE(fromPoint, 0.25);
    QVERIFY(!thousands);
    QVERIFY(!groupedInt);
}

void tst_model_settings::floatComparison_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("0.4 and 0") << 0.4f << 0.0f << false;
    // Floats just above 1 are about 1.2e-7 apart, so 1.000000001f is stored as exactly 1 and both
    // sides are the same value.
    QTest::newRow("1 and 1 plus a billionth") << 1.0f << 1.000000001f << true;
    QTest::newRow("opposite signs") << -0.5f << 0.5f << false;
    QTest::newRow("tiny and 0") << 1e-8f << 0.0f << true;
    // The sign counts before the size: -1e-8 differs from 0, although 1e-8 in the row above equals
    // it.
    QTest::newRow("tiny negative and 0") << -1e-8f << 0.0f << false;
    QTest::newRow("both negative") << -2.0f << -2.0f << true;
    // Floats near 0.5 are about 6e-8 apart. These two lie three steps, about 1.8e-7, from each
    // other and must still count as different.
    QTest::newRow("just apart") << 0.5f << 0.5000002f << false;
}

void tst_model_settings::floatComparison()
{
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(bool, equal);
    QCOMPARE(floatEquals(a, b), equal);
}

void tst_model_settings::runSettingForms()
{
    qv_model model;
    // The int forms do not share one rule. Here 1 is on and 2 is off, as for the mean body weight
    // below, while soft bounds take 0 as off and 2 as on.
    model.set_prior_likelihood(2);
    QVERIFY(!model.get_prior_likelihood());
    model.set_prior_likelihood(1);
    QVERIFY(model.get_prior_likelihood());
    model.set_prior_likelihood(false);
    QVERIFY(!model.get_prior_likelihood());

    model.set_use_softbounds(0);
    QVERIFY(!model.get_use_softbounds());
    model.set_use_softbounds(2);
    QVERIFY(model.get_use_softbounds());

    model.setUseMeanBwt(2);
    QVERIFY(!model.getUseMeanBwt());
    model.setUseLengthComp(1);
    QVERIFY(model.getUseLengthComp());
}

void tst_model_settings::alkTolerance_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("stored");
    // Values are held to the range 0 to 0.1: -1 is stored as 0 and 0.5 as 0.1, while 0.05 passes
    // unchanged.
    QTest::newRow("below 0") << -1.0f << 0.0f;
    QTest::newRow("inside") << 0.05f << 0.05f;
    QTest::newRow("above 0.1") << 0.5f << 0.1f;
}

void tst_model_settings::alkTolerance()
{
    QFETCH(float, value);
    QFETCH(float, stored);
    qv_model model;
    model.setALKTol(value);
    QCOMPARE(model.getALKTol(), stored);
}

void tst_model_settings::sdReportYears()
{
    qv_model model;
    // Writing at index 2 of an empty list makes three entries, and the two skipped ones become
    // "0".
    model.set_std_year(2, "1995");
    QCOMPARE(model.get_std_years(), (QStringList{"0", "0", "1995"}));
    QCOMPARE(model.get_num_std_years(), 3);
    // A negative index changes nothing, and reading past the end gives an empty text.
    model.set_std_year(-1, "1980");
    QCOMPARE(model.get_num_std_years(), 3);
    QCOMPARE(model.get_std_year(5), QString());

    // Entries made by setting the count stay empty, unlike the skipped ones above. The text form
    // writes an empty entry as 0, so the line still holds three numbers.
    model.set_num_std_years(0);
    model.set_num_std_years(3);
    model.set_std_year(0, "1990");
    model.set_std_year(2, "2000");
    QCOMPARE(model.get_std_years(), (QStringList{"1990", "", "2000"}));
    QCOMPARE(model.get_std_years_text(), QStringLiteral(" 1990 0 2000"));

    // A raw line, tabs and line end included, gives exactly its years.
    model.set_std_years_text("  1985\t1986  1987\r\n");
    QCOMPARE(model.get_std_years(), (QStringList{"1985", "1986", "1987"}));
    QCOMPARE(model.get_num_std_years(), 3);
}

void tst_model_settings::additionalSdReporting()
{
    qv_model model;
    model.setAddVariance(1);
    QCOMPARE(model.getAddVariance(), 1);
    QCOMPARE(model.getAddSdReprtActive(), 1);
    QCOMPARE(model.getAddVarSetupFleet(), 0);
    model.setAddVarSetupYear(1999);
    QCOMPARE(model.getAddVarSetupYear(), 1999);
    model.setAddVarSetupNSlxBins(2);
    model.setAddVarSelexBins(1, 12.5f);
    QCOMPARE(model.getAddVarSelexBins(1), 12.5f);
    QCOMPARE(model.getAddVarSelexBins(2), 0.0f);

    model.setAddVariance(0);
    QCOMPARE(model.getAddVariance(), 0);
    QCOMPARE(model.getAddSdReprtActive(), 0);

    // A reader that switches the reporting object on is seen by both getters.
    model.getAddSdReporting()->setActive(true);
    QCOMPARE(model.getAddVariance(), 1);
    model.getAddSdReporting()->setActive(false);
    // Once reporting is off, the year 1999 and the bin value 12.5 set earlier both read as 0.
    QCOMPARE(model.getAddVarSetupYear(), 0);
    QCOMPARE(model.getAddVarSelexBins(1), 0.0f);
    // Off: the setters change nothing.
    model.setAddVarSetupYear(2001);
    QCOMPARE(model.getAddVarSetupYear(), 0);
}

void tst_model_settings::additionalSdSetupFromText()
{
    qv_model model;
    // The bin counts 3, 2 and 4 are the fourth, sixth and ninth numbers of the line, and the text
    // from # on is not read.
    model.setAddVarSetupFromText(" 1 1 -1 3 1 2 1 -1 4 # comment");
    QCOMPARE(model.getAddVariance(), 1);
    QCOMPARE(model.getAddVarSetupFleet(), 1);
    QCOMPARE(model.getAddVarSetupYear(), -1);
    QCOMPARE(model.getAddVarSetupNSlxBins(), 3);
    QCOMPARE(model.getAddVarSetupNGAges(), 2);
    QCOMPARE(model.getAddVarSetupNaaBins(), 4);
    QCOMPARE(model.getAddVarNumAaBins(3), 0.0f);
    model.setAddVarNumAaBins(3, 7.0f);
    QCOMPARE(model.getAddVarNumAaBins(3), 7.0f);
    // Four bins have the indexes 0 to 3, so a write at 4 is dropped and reading it gives 0.
    model.setAddVarNumAaBins(4, 7.0f);
    QCOMPARE(model.getAddVarNumAaBins(4), 0.0f);

    // The written setup line comes from the sd-reporting object.
    sd_reporting *sd = model.getAddSdReporting();
    sd->setSetup({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    QCOMPARE(model.getAddVarSetupToText(), QStringLiteral(" 1 2 3 4 5 6 7 8 9"));
}

void tst_model_settings::tagLoss()
{
    qv_model model;
    model.setTagLoss(1);
    longParameter *line = model.getTagLossParameter();
    QVERIFY(line != nullptr);
    // Switching tag loss on again must keep the same parameter object, so that a pointer fetched
    // earlier stays good.
    model.setTagLoss(1);
    QCOMPARE(model.getTagLossParameter(), line);
    // The low bound is the first number and the phase the seventh. The comment and the line end
    // must not disturb the fields.
    model.setTagLossParameter(QStringLiteral("-6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0 # tag loss\r\n"));
    QCOMPARE(model.getTagLossParameter()->getPhase(), -4);
    QCOMPARE(model.getTagLossParameter()->getLo(), -6.0f);

    longParameter given;
    given.fromText(QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14"));
    model.setTagLossParameter(&given);
    QCOMPARE(model.getTagLossParameter()->getBType(), 14);

    model.setTagLoss(0);
    QVERIFY(model.getTagLossParameter() == nullptr);
    // With tag loss off there is no parameter, and a text given now neither creates one nor
    // switches tag loss on.
    model.setTagLossParameter(QStringLiteral("1 2 3"));
    QVERIFY(model.getTagLossParameter() == nullptr);
    QCOMPARE(model.getTagLoss(), 0);
}

void tst_model_settings::tagGroups()
{
    qv_model model;
    model.set_do_tags(true);
    model.set_num_tag_groups(3);
    QVERIFY(model.get_do_tags());
    QCOMPARE(model.get_num_tag_groups(), 3);
    // Index 4 lies past the three groups, so the number of groups grows to 5.
    model.set_tag_observation(4, {"1", "1", "2000", "1", "999", "0", "2", "100"});
    QCOMPARE(model.get_num_tag_groups(), 5);
    QCOMPARE(model.get_tag_observation(4).at(7), QStringLiteral("100"));
    model.set_tag_latency(2);
    model.set_tag_max_periods(10);
    QCOMPARE(model.get_tag_latency(), 2);
    QCOMPARE(model.get_tag_max_periods(), 10);
    // Setting no groups also clears the do-tags flag, although the flag was set by its own call.
    model.set_num_tag_groups(0);
    QVERIFY(!model.get_do_tags());
    QCOMPARE(model.get_tag_observations()->rowCount(), 0);
}

void tst_model_settings::blockPatterns()
{
    qv_model model;
    model.setNumBlockPatterns(2);
    QCOMPARE(model.getNumBlockPatterns(), 2);
    BlockPattern *first = model.getBlockPattern(0);
    QVERIFY(first != nullptr);
    QVERIFY(model.getBlockPattern(1) != nullptr);
    QVERIFY(model.getBlockPattern(2) == nullptr);
    QVERIFY(model.getBlockPattern(-1) == nullptr);

    model.setNumBlockPatterns(3);
    QCOMPARE(model.getBlockPattern(0), first);

    BlockPattern *extra = new BlockPattern();
    // The added pattern is found at index 3, yet the count stays at the 3 set before. The count
    // therefore cannot serve as the upper limit when looking for added patterns.
    model.addBlockPattern(extra);
    QCOMPARE(model.getNumBlockPatterns(), 3);
    QCOMPARE(model.getBlockPattern(3), extra);

    model.setNumBlockPatterns(0);
    QCOMPARE(model.getNumBlockPatterns(), 0);
    QVERIFY(model.getBlockPattern(0) == nullptr);
    // A negative count is taken as 0.
    model.setNumBlockPatterns(-2);
    QCOMPARE(model.getNumBlockPatterns(), 0);
}

void tst_model_settings::environmentalData()
{
    qv_model model;
    model.setNumEnvironVars(2);
    QCOMPARE(model.getNumEnvironVars(), 2);
    model.addEnvironVarObs({"1990", "1", "0.5"});
    model.addEnvironVarObs({"1991", "1", "0.7"});
    QCOMPARE(model.getNumEnvironVarObs(), 2);
    QCOMPARE(model.get_environ_var_obs(1), (QStringList{"1991", "1", "0.7"}));
    // Writing row 4 after two rows makes five, so rows 2 and 3 exist without having been given
    // values.
    model.setEnvironVarObs(4, {"1995", "2", "1"});
    QCOMPARE(model.getNumEnvironVarObs(), 5);
    QCOMPARE(model.getEnvVariables()->rowCount(), 5);
    // Cutting the observations to one leaves the number of variables at 2, as the two counts are
    // kept apart.
    model.setNumEnvironVarObs(1);
    QCOMPARE(model.getNumEnvironVarObs(), 1);
    QCOMPARE(model.getNumEnvironVars(), 2);
}

void tst_model_settings::meanBodyWeightAndCatchMultiplier()
{
    qv_model model;
    tablemodel *mbwt = model.getMeanBwtModel();
    QCOMPARE(mbwt->columnCount(), 6);
    QCOMPARE(mbwt->getColumnHeader(3), QStringLiteral("Partition"));
    // No row count is set first; writing row 2 is enough to make three rows.
    model.setMeanBwtObs(2, {"2000", "1", "1", "0", "2.5", "0.1"});
    QCOMPARE(model.mean_body_wt_count(), 3);
    QCOMPARE(model.getMeanBwtObs(2).at(4), QStringLiteral("2.5"));

    QCOMPARE(model.getCatchMultParam()->columnCount(), 7);
    model.setCatchMult({"0", "2", "1", "1", "-1", "99", "-3"});
    QCOMPARE(model.getCatchMult().at(6), QStringLiteral("-3"));
}

QTEST_MAIN(tst_model_settings)
#include "tst_model_settings.moc"
