/*
 * Builds a model file line by line and keeps the total of its bytes. Each writing method hands its
 * text to the qv_file and passes the reported count to add(), where one negative count turns the
 * total to 0 for good.
 */
#include "model_writer.h"

#include "line_forms.h"
#include "qv_file.h"
#include "qv_version.h"

model_writer::model_writer(qv_file *file, qv_model *model)
    : m_file(file), m_model(model), m_numbering(model)
{
}

void model_writer::line(const QString &text)
{
    add(m_file->write_line(text));
}

void model_writer::newline()
{
    add(m_file->write_newline());
}

void model_writer::value(const QString &text, const QString &comment)
{
    line(text + QLatin1Char(' ') + comment);
}

void model_writer::value(int number, const QString &comment)
{
    value(QString::number(number), comment);
}

void model_writer::value(double number, const QString &comment)
{
    // Six significant digits: 1234567 is written as 1.23457e+06.
    value(real_text(number), comment);
}

void model_writer::padded_value(const QString &text, int width, const QString &comment)
{
    add(m_file->write_value(text, width, comment));
}

void model_writer::list(const QStringList &items, int width, const QString &comment)
{
    add(m_file->write_list(items, width, comment));
}

void model_writer::file_head()
{
    // read_comments() passes over "#V" lines when it gathers the "#C" ones, so saving a file again
    // does not double its version line.
    line(QStringLiteral("#V") + getFileVersion());
    add(write_file_header(m_file));
    add(m_file->write_comments());
}

void model_writer::add(int written)
{
    if (written < 0)
        m_failed = true;
    else
        m_bytes += written;
}

void model_writer::warn(const QString &message)
{
    const QString shown = m_warnings.next(message);
    if (!shown.isEmpty())
        writing_message(shown);
}

int write_model_file(qv_file *file, qv_model *model, const std::function<int()> &sections)
{
    if (file == nullptr || model == nullptr || !file->open(QIODevice::WriteOnly))
        return 0;
    const int bytes = sections();
    // close() has to come before write_ok(), because the temporary file replaces the old one
    // there.
    file->close();
    // Not put in place (the old file stays): nothing was saved.
    return file->write_ok() ? bytes : 0;
}
