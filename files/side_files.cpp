// The small files beside the starter: runnumber.qv, and the comment heads
// of qv3.par and ProfileValues.qv.

#include "side_files.h"

#include "file_widget.h"
#include "qv_file.h"
#include "qv_model.h"
#include "ui_file_widget.h"

#include <QFile>

// ---- run number -----------------------------------------------------------

int file_widget::read_run_num_file(QString filename)
{
    const QString name = filename.isEmpty()
                             ? QStringLiteral("%1/runnumber.qv").arg(current_dir_path)
                             : filename;
    delete run_num_file;
    run_num_file = new qv_file(name, this);
    // A missing file leaves the run number as it was.
    if (run_num_file->open(QIODevice::ReadOnly)) {
        const QString value = run_num_file->get_next_value(QString());
        if (model)
            model->set_run_number(value.toInt());
        ui->label_run_num_val->setText(QStringLiteral(" %1 ").arg(value));
    }
    run_num_file->close();
    return 1;
}

bool file_widget::write_run_num_file(QString filename)
{
    const QString name = filename.isEmpty()
                             ? QStringLiteral("%1/runnumber.qv").arg(current_dir_path)
                             : filename;
    if (run_num_file == nullptr)
        run_num_file = new qv_file(name, this);
    else
        run_num_file->setFileName(name);
    if (model == nullptr || !run_num_file->open(QIODevice::WriteOnly))
        return false;
    run_num_file->write_line(QString::number(model->get_run_number()));
    run_num_file->close();
    return run_num_file->write_ok();
}

bool file_widget::reset_run_num()
{
    if (model)
        model->set_run_number(0);
    const bool written = write_run_num_file();
    ui->label_run_num_val->setText(QStringLiteral("0"));
    return written;
}

// ---- comment heads --------------------------------------------------------

namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == '\t';
}

// How the token reader sees a line: no token, a first token that begins
// with "#", or a value.
enum class line_kind { blank, comment, value };

// The first non-empty piece of text split at sep, as the tokenizer cleans
// the last token of a line.
QByteArray firstPiece(const QByteArray &text, char sep)
{
    for (const QByteArray &piece : text.split(sep)) {
        if (!piece.isEmpty())
            return piece;
    }
    return QByteArray();
}

line_kind kindOf(const QByteArray &line)
{
    int i = 0;
    while (i < line.size() && isSeparator(line.at(i)))
        ++i;
    int end = i;
    while (end < line.size() && !isSeparator(line.at(end)))
        ++end;
    int rest = end;
    while (rest < line.size() && isSeparator(line.at(rest)))
        ++rest;
    QByteArray first = line.mid(i, end - i);
    // A lone token is also the last one, which loses its line ends.
    if (rest >= line.size())
        first = firstPiece(firstPiece(first, '\n'), '\r');
    if (first.isEmpty())
        return line_kind::blank;
    return first.startsWith('#') ? line_kind::comment : line_kind::value;
}

// The file without the "#C" lines of its head (the lines before the first
// value), which the kept comments replace; every other byte stays.
QByteArray withoutCommentHead(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    QByteArray kept;
    kept.reserve(bytes.size());
    int pos = bytes.startsWith(bom) ? bom.size() : 0;
    while (pos < bytes.size()) {
        int next = bytes.indexOf('\n', pos);
        next = (next < 0) ? bytes.size() : next + 1;
        const QByteArray line = bytes.mid(pos, next - pos);
        const line_kind kind = kindOf(line);
        if (kind == line_kind::value)
            break;
        if (!line.startsWith("#C"))
            kept += line;
        pos = next;
    }
    kept += bytes.mid(pos);
    return kept;
}

int read_comment_head(qv_file *file)
{
    if (file == nullptr)
        return 0;
    if (!file->open(QIODevice::ReadOnly)) {
        file->error(QObject::tr("File is not readable."));
        return 0;
    }
    file->seek(0);
    file->read_comments();
    file->close();
    return 1;
}

int write_comment_head(qv_file *file)
{
    if (file == nullptr)
        return 0;
    const QString name = file->fileName();
    QByteArray body;
    if (QFile::exists(name)) {
        QFile old(name);
        if (!old.open(QIODevice::ReadOnly)) {
            // Writing without the old body would lose the values.
            file->error(QObject::tr("File is not readable, so it is not written."));
            return 0;
        }
        body = withoutCommentHead(old.readAll());
    }
    // Written as every model file is, so that it belongs to the save.
    bool written = file->open(QIODevice::WriteOnly);
    if (written) {
        file->write_comments();
        file->write_bytes(body);
        file->close();
        written = file->write_ok();
    }
    if (!written) {
        const QString why = file->write_error();
        file->error(QObject::tr("File is not writeable.")
                    + (why.isEmpty() ? QString() : QStringLiteral(" %1.").arg(why)));
        return 0;
    }
    return 1;
}

} // namespace

int read_param_file_330(qv_file *file, qv_model *)
{
    return read_comment_head(file);
}

int read_profile_file_330(qv_file *file, qv_model *)
{
    return read_comment_head(file);
}

int write_param_file_330(qv_file *file, qv_model *)
{
    return write_comment_head(file);
}

int write_profile_file_330(qv_file *file, qv_model *)
{
    return write_comment_head(file);
}
