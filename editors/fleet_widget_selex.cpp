// The Fleets page: the selectivity and lambda slots, the pattern notes and
// the tables of the selectivity patterns.

#include "fleet_widget.h"
#include "ui_fleet_widget.h"

#include "message_presenter.h"

#include "qv_model.h"
#include "selectivity.h"
#include "tablemodel.h"
#include "tableview.h"

namespace {

// Only the message box reads these rows. The notes beside the pattern box come from the switch in
// sizePatternNote, so a pattern that changes must be changed in both places. The counts are text
// because some are open, such as "2+" for pattern 6.
const char *const sizePatterns[][3] = {
    {"0", "0", "Selectivity = 1.0 for all sizes."},
    {"1", "2", "Logistic."},
    {"2", "8", "Discontinued, use pattern #8."},
    {"3", "0", "Discontinued."},
    {"4", "0", "Discontinued, use special pattern #30."},
    {"5", "2", "Mirror another selectivity, special is source fleet."},
    {"6", "2+", "Linear, special value is num of segments."},
    {"7", "8", "Discontinued, use pattern #8."},
    {"8", "8", "Double logistic with defined peak, smooth joiners."},
    {"9", "6", "Simple double logistic, no defined peak."},
    {"15", "0", "Mirror another selex, special is source fleet."},
    {"22", "4", "Double normal, similar to CASAL."},
    {"23", "6", "Similar to #24."},
    {"24", "6", "Double normal with defined initial and final selex."},
    {"25", "3", "Exponential - logistic."},
    {"27", "3+", "Cubic spline, 3 + Number of nodes parameters."},
    {"30", "0", "Expected survey abundance equals spawning biomass."},
    {"31", "0", "Expected survey abundance equals exp(recr dev)."},
    {"32", "0", "Expected survey abundance equals exp(recr dev) * SpawnBiomass."},
    {"33", "0", "Expected survey abundance equals age 0 recruitment."},
    {"34", "0", "Spawning biomass depletion (B/B0)."},
};

// The rows use the same three columns as the size table, and patternTable prints both. A count can
// be a formula here, such as "Nages+1".
const char *const agePatterns[][3] = {
    {"10", "0", "Selectivity = 1.0 for all ages, age 1+."},
    {"11", "2", "Choose minimum and maximum ages."},
    {"12", "2", "Logistic."},
    {"13", "8", "Double logistic, IF joiners, Discouraged, use pattern #18."},
    {"14", "Nages+1", "Each age, value at age is 1/(1+exp(-x))."},
    {"15", "0", "Mirror another selectivity, special is source fleet."},
    {"16", "2", "Coleraine, single Gaussian."},
    {"17", "Nages+1", "Each age as random walk."},
    {"18", "8", "Double logistic with defined peak, smooth joiners."},
    {"19", "6", "Simple double logistic, no defined peak."},
    {"20", "6", "Double normal with defined init and final level."},
    {"26", "3", "Exponential - logistic."},
};

// The row count is deduced from the array's type, so a row can be added without updating a number:
// sizePatterns gives 21, agePatterns 12. It takes the array itself; a pointer does not compile.
template <typename T, int N>
constexpr int rowsOf(const T (&)[N])
{
    return N;
}

// One space, not an empty string, so isEmpty() on a returned note is false even when there is
// nothing to tell.
const QString noNote = QStringLiteral(" ");

}

// A number without a case gets the blank note, whether it is a usable pattern such as 24 or one
// the switch does not know, such as 99. A blank note therefore does not prove that a pattern
// exists.
QString fleet_widget::sizePatternNote(int pattern)
{
    switch (pattern) {
    case 2:
    case 7:
        return tr("Discontinued, use pattern #8.");
    case 3:
        return tr("Discontinued, select another pattern.");
    case 4:
        return tr("Discontinued, use pattern #30.");
    case 13:
        return tr("Discontinued, use pattern #18.");
    case 10:
    case 11:
    case 12:
    case 14:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 26:
        return tr("Used for age selectivity only.");
    case 21:
    case 28:
    case 29:
        return tr("Not used, select another pattern.");
    default:
        return noNote;
    }
}

// As for sizes, a number without a case gets the blank note, so 12 and 99 look alike here.
QString fleet_widget::agePatternNote(int pattern)
{
    switch (pattern) {
    case 21:
    case 28:
    case 29:
        return tr("Not used, select another pattern.");
    case 22:
    case 23:
    case 24:
    case 25:
    case 27:
        return tr("Used for size selectivity only.");
    default:
        return noNote;
    }
}

// The header line, then one line per pattern, tab-separated; every line
// ends with a line feed.
QString fleet_widget::patternTable(const char *const rows[][3], int count)
{
    QString text = QStringLiteral("Pattern\tNumParams\tDescription\n");
    // The arg() call with three arguments fills all the markers in one pass, so a percent sign and
    // digit inside a description would stay as they are. The first size row becomes "0", tab, "0",
    // tab and its description.
    for (int row = 0; row < count; ++row)
        text += QStringLiteral("%1\t%2\t%3\n").arg(QLatin1String(rows[row][0]),
                                                   QLatin1String(rows[row][1]),
                                                   QLatin1String(rows[row][2]));
    return text;
}

void fleet_widget::showSelexSizeInfo()
{
    // The count must be taken here, where the array's type is known; inside patternTable the rows
    // are only a pointer without an end.
    show_message(this, QMessageBox::Information,
                 QStringLiteral("Size Selectivity Pattern Information"),
                 patternTable(sizePatterns, rowsOf(sizePatterns)));
}

void fleet_widget::showSelexAgeInfo()
{
    show_message(this, QMessageBox::Information,
                 QStringLiteral("Age Selectivity Pattern Information"),
                 patternTable(agePatterns, rowsOf(agePatterns)));
}

// The model may keep another pattern than the one chosen (2 and 7 become
// 8, 4 becomes 30, unknown ones 0): the box then shows the pattern held,
// which runs this slot again for it.
void fleet_widget::changeSelexSizePattern(int pat)
{
    // Filling the page sets this box too. Without the guard, a stored value outside the box's
    // range would be overwritten by the nearest value the box can show.
    if (!editing())
        return;
    selectivity *sel = current_fleet->getSizeSelectivity();
    // The note must be set before the box is corrected below. For 2 the note first says to use #8;
    // the model then keeps 8, setValue(8) runs this slot again, and that inner run leaves the
    // blank note of 8. Set after the box, the note of 2 would stay beside an 8.
    ui->label_selex_size_pattern_info->setText(sizePatternNote(pat));
    sel->setPattern(pat);
    // When the model kept the chosen pattern, the value does not change, no signal is sent and the
    // repetition ends here.
    ui->spinBox_selex_size_pattern->setValue(sel->getPattern());
    showSizeSelexTables(sel);
}

void fleet_widget::changeSelexSizeDiscard(int disc)
{
    if (!editing())
        return;
    selectivity *sel = current_fleet->getSizeSelectivity();
    sel->setDiscard(disc);
    // Must follow the setter, since the parameter count and the view heights are read from the
    // tables as they stand after the change.
    showSizeSelexTables(sel);
}

void fleet_widget::changeSelexSizeMale(int mal)
{
    if (!editing())
        return;
    selectivity *sel = current_fleet->getSizeSelectivity();
    sel->setMale(mal);
    showSizeSelexTables(sel);
}

// Patterns 6 and 27 take their number of lines from the special value.
void fleet_widget::changeSelexSizeSpecial(int spc)
{
    if (!editing())
        return;
    selectivity *sel = current_fleet->getSizeSelectivity();
    sel->setSpecial(spc);
    showSizeSelexTables(sel);
}

void fleet_widget::changeSelexAgePattern(int pat)
{
    if (!editing())
        return;
    selectivity *sel = current_fleet->getAgeSelectivity();
    // The order matters as for sizes: if the model holds another pattern than pat, setting the box
    // runs this slot again, and the note of the held pattern must be the last one written.
    ui->label_selex_age_pattern_info->setText(agePatternNote(pat));
    sel->setPattern(pat);
    ui->spinBox_selex_age_pattern->setValue(sel->getPattern());
    showAgeSelexTables(sel);
}

void fleet_widget::changeSelexAgeMale(int mal)
{
    if (!editing())
        return;
    selectivity *sel = current_fleet->getAgeSelectivity();
    sel->setMale(mal);
    // Adjusts three views; the age tab has none for retention or discard mortality.
    showAgeSelexTables(sel);
}

void fleet_widget::changeSelexAgeSpecial(int spc)
{
    if (!editing())
        return;
    selectivity *sel = current_fleet->getAgeSelectivity();
    sel->setSpecial(spc);
    showAgeSelexTables(sel);
}

// The maximum phase and the sd offset are model-wide: every fleet shows them.
void fleet_widget::changeLambdaMaxPhase(int phase)
{
    // No other fleet needs updating, because fillLambdas reads the value from the model whenever a
    // fleet is filled in.
    if (editing())
        model->setLambdaMaxPhase(phase);
}

void fleet_widget::changeLambdaSdOffset(int offset)
{
    if (editing())
        model->setLambdaSdOffset(offset);
}

void fleet_widget::changeLambdaNumChanges(int num)
{
    // Unlike the two values above, the count belongs to the current fleet alone; fillLambdas reads
    // it back as the rows of that fleet's lambda table.
    if (editing())
        current_fleet->setNumLambdas(num);
}
