#ifndef MODEL_READER_H
#define MODEL_READER_H

#include "message_cap.h"
#include "table_row.h"

#include <QString>
#include <QStringList>

#include <functional>

class qv_file;
class qv_model;

// Takes a model file's values one token at a time, wherever the line ends
// fall, and ends the whole read at the first problem it cannot pass: at the
// end of the file (the file has shown its end-of-file box, so no end-of-file
// text is ever stored), and after one message on a number the model cannot
// hold: a count outside its range, a number that is not finite ("nan",
// "inf", or beyond a float), or tables larger than the file can fill. Each
// format derives its reader from it; a format that words its range
// messages its own way overrides out_of_range().
class model_reader
{
public:
    // Thrown after the message that ends a read; the format's read catches it.
    struct stopped {};

    using row_taker = std::function<void(table_row)>;

    model_reader(qv_file *file, qv_model *model);
    virtual ~model_reader() = default;

    qv_file *file() const { return m_file; }
    qv_model *model() const { return m_model; }

    // The next value; `label` names it in the end-of-file box and in the
    // message on a number that is not finite. A text that is no number
    // reads as 0; a number an int cannot hold stops the read.
    QString text(const QString &label = QString());
    int integer(const QString &label = QString());
    float real(const QString &label = QString());
    // The same conversions of a value already read, named `name`.
    int integer_of(const QString &value, const QString &name);
    float real_of(const QString &value, const QString &name);
    QStringList values(int n);
    QStringList values(const QStringList &labels);
    // The same values as one table row: each text goes from the line read
    // straight into the row, as it stands.
    table_row row(int n);
    table_row row(const QStringList &labels);
    // The row of `first`, a value already read, and the next `more` values.
    table_row row(const QString &first, int more);
    // Like row(n), but a value holding `end` is the last of its row, and the
    // rest of its line is dropped.
    table_row row_ended_by(int n, QLatin1String end);

    // A whole number from min to max; a value outside stops the read with a
    // message naming `name` and the value. What a value that is no whole
    // number does is the format's (not_whole()).
    int count(const QString &label, const QString &name, int min, int max);
    int count(const QString &name, int min, int max) { return count(QString(), name, min, max); }
    // The same check of a value already read.
    int checked(const QString &value, const QString &name, qint64 min, qint64 max);

    // Counts that are each in range can still multiply into tables no file
    // fills (fleets x methods x bins). Before a table is sized from counts,
    // its cells are claimed here; all the claims of one read share one
    // allowance, and a claim beyond it stops the read with a message naming
    // `what`. Rows read from the file need no claim: the file holds them.
    void claim_cells(qint64 cells, const QString &what);
    // The cells one read may claim: a fixed allowance far beyond any real
    // model, and more for a larger file.
    qint64 cell_allowance() const;

    // Rows of one value per label (or of `width` values) up to the row whose
    // first value is -9999 (read and dropped); every other row is moved to
    // `take`. More than `max_rows` rows stop the read.
    void terminated_rows(const QStringList &labels, const QString &list, int max_rows,
                         const row_taker &take);
    void terminated_rows(int width, const QString &list, int max_rows, const row_taker &take);
    // Counts the rows of a list; more than `max_rows` stop the read.
    void count_row(int &rows, const QString &list, int max_rows);

    // A problem that does not stop the read; only the first few are shown.
    void warn(const QString &message);
    // Shows the message with the file's location and ends the read.
    [[noreturn]] void stop(const QString &message);

    // The message for a value outside its range (the value quoted short).
    QString out_of_range(const QString &name, const QString &value, qint64 min,
                         qint64 max) const;
    virtual QString out_of_range(const QString &name, const QString &value, const QString &min,
                                 const QString &max) const;

protected:
    // The number that a value which is no whole number counts as; by
    // default the read stops with the range message.
    virtual qint64 not_whole(const QString &name, const QString &value, qint64 min, qint64 max);

private:
    Q_DISABLE_COPY(model_reader)

    QStringView next_value(const QString &label);
    [[noreturn]] void stop_at_end();

    qv_file *m_file;
    qv_model *m_model;
    message_cap m_warnings;
    qint64 m_cells = 0;
    table_row::builder m_row;
};

// How a format opens its file for reading: the message when it cannot be
// opened, and whether the head of "#C" comments is read before `sections`
// (the control readers take theirs themselves).
struct model_file_reading {
    QString unreadable = QStringLiteral("File is unreadable.");
    bool comments = true;
};

// Opens a model file and reads it from its start, past its first comments:
// `sections` makes the format's reader and reads the rest. False when the
// file cannot be opened (after the message), when a problem stopped the
// read, or when `sections` answers false. The file is closed after.
bool read_model_file(qv_file *file, qv_model *model, const std::function<bool()> &sections,
                     const model_file_reading &how = model_file_reading());

#endif // MODEL_READER_H
