// One table of typed numbers run over the number fields of every page
// (Configuration, Forecast, Fleets, Populations) and the data values of an
// observation line, by keystrokes, under a desktop locale whose decimal
// separator is a comma. A typed number is the
// whole text in the C locale's syntax, within the type that stores it;
// anything else leaves the stored value, which the field shows again.

#include "data_widget.h"
#include "fleet.h"
#include "fleet_widget.h"
#include "forecast_widget.h"
#include "message_presenter.h"
#include "observation_widget.h"
#include "page_test_support.h"
#include "population.h"
#include "population_widget.h"
#include "qv_forecast.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "qvobservation.h"
#include "season.h"
#include "compositiongeneral.h"
#include "spawn_recruit.h"
#include "test_support.h"

#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Together with the fixture name this is the key by which rows share an opened page. makePage and
// pageName treat the last value as their default branch, so a new page needs a case in both.
enum class page_kind { configuration, forecast, fleets, populations };
// The type that stores the value: a whole number, a 32-bit or a 64-bit real.
enum class number_kind { whole, single, real };

using stored_value = std::function<double(qv_model &)>;

// One line edit under test: the page and fixture it is reached on, its object name, the type
// behind it and a getter that reads the stored value straight from the model. The getter takes the
// model as an argument because each opened page has its own, so it must not hold on to objects of
// an earlier one.
struct number_field {
    page_kind page;
    const char *fixture;
    const char *name;
    // Decides two things: which column of typed_case says whether a text is taken, and whether the
    // stored value is compared in 64 or in 32 bits.
    number_kind kind;
    stored_value stored;
    // What the model keeps of a typed value it takes.
    std::function<double(double)> kept = [](double value) { return value; };
};

double text_value(const QString &text)
{
    return text.toDouble();
}

// Rows refer to a field by its index in this list, which the data function and the test each build
// anew, so the order must not vary between calls. Fields of the same page and fixture stand next
// to each other; scattering them would still work, but would reopen the model at each change.
QList<number_field> fields()
{
    using pk = page_kind;
    using nk = number_kind;
    // The getters below capture these helpers by copy, since they are called long after this
    // function has returned.
    auto pop = [](qv_model &m) { return m.getPopulation(); };
    auto fc = [](qv_model &m) { return m.getForecast(); };
    return {
        {pk::configuration, "rich", "lineEdit_jitter", nk::real,
         [](qv_model &m) { return m.jitter_param(); }},
        {pk::configuration, "rich", "lineEdit_convergence", nk::real,
         [](qv_model &m) { return m.get_convergence_criteria(); }},
        {pk::configuration, "rich", "lineEdit_dep_denom", nk::real,
         [](qv_model &m) { return m.get_depletion_denom(); }},
        // The model keeps the tolerance within 0..0.1.
        {pk::configuration, "rich", "lineEdit_alktol", nk::single,
         [](qv_model &m) { return double(m.getALKTol()); },
         [](double value) { return qBound(0.0, value, 0.1); }},
        {pk::configuration, "rich", "lineEdit_num_mo_season", nk::single,
         [](qv_model &m) { return double(m.getSeason(1)->getNumMonths()); }},
        {pk::configuration, "beyond_ranges", "lineEdit_gen_mincomp", nk::single,
         [](qv_model &m) { return double(m.getGeneralCompMethod(0)->getMinComp()); }},
        {pk::configuration, "beyond_ranges", "lineEdit_morph_min_comp", nk::single,
         [](qv_model &m) { return text_value(m.getFleet(2)->getMorphMinTailComp()); }},

        {pk::forecast, "rich", "lineEdit_SPR_target", nk::single,
         [=](qv_model &m) { return double(fc(m)->get_spr_target()); }},
        {pk::forecast, "rich", "lineEdit_biomass_target", nk::single,
         [=](qv_model &m) { return double(fc(m)->get_biomass_target()); }},
        {pk::forecast, "rich", "lineEdit_F_scalar", nk::single,
         [=](qv_model &m) { return double(fc(m)->get_f_scalar()); }},
        {pk::forecast, "rich", "lineEdit_ctl_rule_const_F", nk::single,
         [=](qv_model &m) { return double(fc(m)->get_cr_biomass_const_f()); }},
        {pk::forecast, "rich", "lineEdit_ctl_rule_no_F", nk::single,
         [=](qv_model &m) { return double(fc(m)->get_cr_biomass_no_f()); }},
        {pk::forecast, "rich", "lineEdit_ctl_tgt_as_fraction", nk::single,
         [=](qv_model &m) { return double(fc(m)->get_cr_target()); }},
        {pk::forecast, "rich", "lineEdit_log_sd", nk::single,
         [=](qv_model &m) { return double(fc(m)->get_log_catch_std_dev()); }},

        {pk::fleets, "rich", "lineEdit_length_comp_tails", nk::single,
         [](qv_model &m) { return text_value(m.getFleet(0)->getLengthMinTailComp()); }},
        {pk::fleets, "rich", "lineEdit_length_constant", nk::single,
         [](qv_model &m) { return text_value(m.getFleet(0)->getLengthAddToData()); }},
        {pk::fleets, "rich", "lineEdit_age_comp_tails", nk::single,
         [](qv_model &m) { return text_value(m.getFleet(0)->getAgeMinTailComp()); }},
        {pk::fleets, "rich", "lineEdit_age_constant", nk::single,
         [](qv_model &m) { return text_value(m.getFleet(0)->getAgeAddToData()); }},
        {pk::fleets, "beyond_ranges", "lineEdit_obs_morph_compress", nk::single,
         [](qv_model &m) { return text_value(m.getFleet(0)->getMorphMinTailComp()); }},

        {pk::populations, "rich", "lineEdit_maturity_first_age", nk::single,
         [=](qv_model &m) { return double(pop(m)->Grow()->getFirstMatureAge()); }},
        {pk::populations, "rich", "lineEdit_move_age", nk::single,
         [=](qv_model &m) { return double(pop(m)->Move()->getFirstAge()); }},
        {pk::populations, "rich", "lineEdit_fishingMort_bpark", nk::single,
         [=](qv_model &m) { return double(pop(m)->M()->getBallpark()); }},
        {pk::populations, "rich", "lineEdit_fishingMort_max", nk::single,
         [=](qv_model &m) { return double(pop(m)->M()->getMaxF()); }},
        {pk::populations, "rich", "lineEdit_fishingMort_2_fstart", nk::single,
         [=](qv_model &m) { return double(pop(m)->M()->getStartF()); }},
        {pk::populations, "rich", "lineEdit_recr_dev_fcast_lambda", nk::single,
         [=](qv_model &m) { return double(pop(m)->SR()->fcast_recr_lambda); }},
        {pk::populations, "rich", "lineEdit_recr_dev_max_bias", nk::single,
         [=](qv_model &m) { return double(pop(m)->SR()->max_bias_adj); }},
        {pk::populations, "rich", "lineEdit_recr_dev_min_dev", nk::whole,
         [=](qv_model &m) { return double(pop(m)->SR()->recdev_min); }},
        {pk::populations, "rich", "lineEdit_recr_dev_max_dev", nk::whole,
         [=](qv_model &m) { return double(pop(m)->SR()->recdev_max); }},
    };
}

// What a typed text is: the number each type takes from it, if any.
struct typed_case {
    const char *name;
    const char *text;
    bool whole;         // a whole number
    bool single;        // a 32-bit real
    bool real;          // a 64-bit real
};

// The three flags nest: a text taken as a whole number is taken as a 32-bit real, and one taken as
// a 32-bit real is taken as a 64-bit one. The limits are those of the types alone: 3000000000 is
// above 2147483647 and so no whole number here, and 1e39 is above the largest 32-bit real, about
// 3.4e38, yet fits a 64-bit one. A whole-number field also refuses 1e3, as an integer is read
// without an exponent.
const typed_case cases[] = {
    {"whole text", "0.05", false, true, true},
    {"blanks around", " 0.05 ", false, true, true},
    {"zero", "0", true, true, true},
    {"negative whole number", "-2", true, true, true},
    {"exponent", "5e-2", false, true, true},
    {"whole number as an exponent", "1e3", false, true, true},
    {"fraction in a whole-number field", "3.7", false, true, true},
    {"decimal comma", "0,25", false, false, false},
    {"group separator", "1,000", false, false, false},
    {"trailing junk", "0.15abc", false, false, false},
    {"leading junk", "x0.15", false, false, false},
    {"two numbers", "1 2", false, false, false},
    {"nan", "nan", false, false, false},
    {"inf", "-inf", false, false, false},
    {"exponent beyond a 32-bit real", "1e39", false, false, true},
    {"exponent beyond a 64-bit real", "1e400", false, false, false},
    {"beyond a whole number", "3000000000", false, true, true},
    {"empty", "", false, false, false},
    {"word", "abc", false, false, false},
};

// Picks the column of the case that belongs to the field's type, so one table of texts serves all
// fields.
bool takes(number_kind kind, const typed_case &c)
{
    switch (kind) {
    case number_kind::whole:
        return c.whole;
    case number_kind::single:
        return c.single;
    default:
        return c.real;
    }
}

QString pageName(page_kind page)
{
    switch (page) {
    case page_kind::configuration:
        return QStringLiteral("Configuration");
    case page_kind::forecast:
        return QStringLiteral("Forecast");
    case page_kind::fleets:
        return QStringLiteral("Fleets");
    default:
        return QStringLiteral("Populations");
    }
}

// The window becomes the parent of the page, although opened_page owns the page as well; the order
// of its members settles who deletes it.
QWidget *makePage(page_kind page, qvtest::open_model &window)
{
    switch (page) {
    case page_kind::configuration:
        return new data_widget(window.model, &window);
    case page_kind::forecast:
        return new forecast_widget(window.model, &window);
    case page_kind::fleets:
        return new fleet_widget(window.model, &window);
    default:
        return new population_widget(window.model, &window);
    }
}

// A fixture model opened as the editor opens it, with a page on it.
struct opened_page {
    // Fixture and page are copied because the opened page outlives the row that asked for it. A
    // constructor cannot fail a test, so the outcome of copying and reading is left in read for
    // the test to check before it uses the page.
    opened_page(const number_field &f)
        : fixture(QLatin1String(f.fixture)), kind(f.page)
    {
        const QString dir = tmp.path() + QStringLiteral("/model");
        // The model is read from a copy in a temporary directory, and is not read at all when the
        // copying failed.
        read = qvtest::copyDir(qvtest::fixture(QStringLiteral("models/") + fixture), dir)
            && window.read(dir);
        page.reset(makePage(kind, window));
    }
    // Both parts must match: the Configuration page is used with rich and with beyond_ranges, and
    // a page on the wrong model would show other values.
    bool holds(const number_field &f) const
    {
        return fixture == QLatin1String(f.fixture) && kind == f.page;
    }

    QString fixture;
    page_kind kind;
    QTemporaryDir tmp;
    // Members are destroyed in reverse order, so the page goes before the window that is its
    // parent, and the window before the directory its model was read from. With page declared
    // above window, the window would delete the page first and the pointer would delete it again.
    qvtest::open_model window;
    std::unique_ptr<QWidget> page;
    bool read = false;
};

// The field emptied and typed into key by key, then left by Return.
void typeOver(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    // Needed for the empty text: no keys follow then, and without this the old text would still be
    // there when Return comes.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class tst_typed_numbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeTextOrStoredValue_data();
    void wholeTextOrStoredValue();
    void observationValues_data();
    void observationValues();

private:
    // Copies the default locale when the test object is made, which is before initTestCase changes
    // it, so it can be put back at the end.
    QLocale desktop;
    // Shared by all rows and not cleared between them, so a message shown in one row also fails
    // the rows after it.
    message_recorder messages;
    // The rows of one page and fixture share it; each row starts from what
    // the field stores then.
    std::unique_ptr<opened_page> opened;
};

void tst_typed_numbers::initTestCase()
{
    // Must come before the first page is built, so that fields which follow the default locale
    // would read a decimal comma and be caught by the 0,25 rows.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_typed_numbers::cleanupTestCase()
{
    // The last page is closed while the locale it was built under is still the default.
    opened.reset();
    QLocale::setDefault(desktop);
}

void tst_typed_numbers::wholeTextOrStoredValue_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    // Every field is crossed with every case. The row carries only the field's index, as a
    // number_field holds functions and is no type Qt Test can pass in a column.
    const QList<number_field> all = fields();
    for (int f = 0; f < all.size(); ++f)
        for (const typed_case &c : cases)
            QTest::addRow("%s %s: %s", qPrintable(pageName(all.at(f).page)), all.at(f).name, c.name)
                << f << QString::fromLatin1(c.text) << takes(all.at(f).kind, c);
}

void tst_typed_numbers::wholeTextOrStoredValue()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    const number_field f = fields().at(field);
    if (!opened || !opened->holds(f))
        opened.reset(new opened_page(f));
    QVERIFY(opened->read);
    qv_model &model = *opened->window.model;
    auto *edit = opened->page->findChild<QLineEdit *>(QLatin1String(f.name));
    QVERIFY(edit);
    // A disabled field takes no keys, so it could pass the rows that expect the stored value
    // without having been tested.
    QVERIFY2(edit->isEnabled(), f.name);
    // Read anew for each row, because earlier rows leave their numbers behind: once 3.7 was taken,
    // the row that types 0,25 expects 3.7 to stay.
    const double before = f.stored(model);

    typeOver(edit, typed);
    // For a refused text this may be 0 or infinity, but it is then not used. When the tolerance
    // field takes 3.7, the model is expected to hold 0.1, while the field is expected to show 3.7.
    const double value = f.kind == number_kind::whole ? typed.trimmed().toInt() : typed.toDouble();
    const double expected = taken ? f.kept(value) : before;
    const double after = f.stored(model);
    // A 32-bit field holds 0.05 as about 0.0500000007, which differs from the 64-bit 0.05 by more
    // than QCOMPARE allows, so both sides are narrowed first. The text check below rounds to six
    // digits for the same reason.
    if (f.kind == number_kind::real)
        QCOMPARE(after, expected);
    else
        QCOMPARE(float(after), float(expected));
    // The field shows the number taken, or the stored value again.
    QCOMPARE(edit->text(), QString::number(taken ? value : before, 'g', 6));
    QCOMPARE(messages.count(), 0);
}

void tst_typed_numbers::observationValues_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    // Two numbers, or none, make a list of numbers still.
    for (const typed_case &c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.text)
                              << (c.single || qstrcmp(c.name, "two numbers") == 0
                                  || qstrcmp(c.name, "empty") == 0);
}

// The data values of an observation line are a list of 32-bit reals: a list
// holding a text that is no number leaves the stored values.
void tst_typed_numbers::observationValues()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    qvObservation obs;
    // Nine leading columns, then the data values 0.1 and 0.2, which a refused list must leave in
    // place.
    obs.addObservationText(QStringLiteral("2005 1 2 1 0 1 1 40 25 0.1 0.2"));
    observation_widget widget;
    widget.set_observation(&obs);
    auto *edit = widget.findChild<QLineEdit *>(QStringLiteral("lineEdit_data_vector"));
    QVERIFY(edit);
    // The leading 0.5 is a good number in every row, so a list taken only in part would show: 0.5
    // abc must store neither 0.5 nor anything else. With the empty text the list is 0.5 alone.
    typeOver(edit, QStringLiteral("0.5 ") + typed);
    const QString values = taken ? (QStringLiteral("0.5 ") + typed).simplified()
                                 : QStringLiteral("0.1 0.2");
    // Skips the nine leading columns. The values are compared as text, so 5e-2 must be stored as
    // typed and not as 0.05.
    QStringList stored = obs.getObservation(0).mid(9);
    // A null string equals an empty one in Qt, so this drops the empty entries, which would
    // otherwise add blanks to the joined text.
    stored.removeAll(QString());
    QCOMPARE(stored.join(QLatin1Char(' ')), values);
    QCOMPARE(edit->text(), values);
}

QTEST_MAIN(tst_typed_numbers)
#include "tst_typed_numbers.moc"
