#ifndef MODEL_WRITER_H
#define MODEL_WRITER_H

#include "fleet_numbering.h"
#include "message_cap.h"

#include <QString>
#include <QStringList>

#include <functional>

class qv_file;
class qv_model;

// Writes a model file whole lines at a time and adds up their bytes; a
// failed write makes the count 0. Each format derives its writer from it.
// The fleets are numbered once, when the writer is made, for every section.
class model_writer
{
public:
    model_writer(qv_file *file, qv_model *model);

    qv_file *file() const { return m_file; }
    qv_model *model() const { return m_model; }
    const fleet_numbering &numbering() const { return m_numbering; }

    void line(const QString &text);
    void newline();
    // The value, one blank, then the comment (which brings its own "#").
    void value(const QString &text, const QString &comment);
    void value(int number, const QString &comment);
    void value(double number, const QString &comment);
    // The value and a blank, padded to `width`, then "# comment".
    void padded_value(const QString &text, int width, const QString &comment);
    // Right-aligned fields, each followed by a blank, then "# comment".
    void list(const QStringList &items, int width, const QString &comment = QString());
    // The opening lines of every model file: the version, the line naming
    // the editor, and the kept "#C" comments.
    void file_head();
    // Counts the bytes that a qv_file writing call reports.
    void add(int written);

    // A problem found while writing; only the first few are shown.
    void warn(const QString &message);

    // The bytes written; 0 once a write failed.
    int bytes() const { return m_failed ? 0 : m_bytes; }

private:
    Q_DISABLE_COPY(model_writer)

    qv_file *m_file;
    qv_model *m_model;
    fleet_numbering m_numbering;
    message_cap m_warnings;
    int m_bytes = 0;
    bool m_failed = false;
};

// Opens a model file for writing and has `sections` make the format's
// writer and write the model, answering its bytes. Returns them, or 0 when
// the file cannot be opened or written: the file that was there stays.
int write_model_file(qv_file *file, qv_model *model, const std::function<int()> &sections);

#endif // MODEL_WRITER_H
