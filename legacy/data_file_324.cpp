#include "data_file_324.h"
#include "data_file_324_sections.h"

#include "qv_file.h"

using namespace legacy;

bool read_data_file_324(qv_file *file, qv_model *model)
{
    if (file == nullptr || model == nullptr)
        return false;
    if (!file->open(QIODevice::ReadOnly)) {
        file->error(QStringLiteral("File is unreadable."));
        return false;
    }
    file->seek(0);
    file->read_comments();

    data_reader_324 in(file, model);
    bool complete = false;
    try {
        read_dimensions(in);
        read_catch(in);
        read_abundance(in);
        read_discards(in);
        read_mean_body_weight(in);
        read_length_compositions(in);
        read_age_compositions(in);
        read_size_at_age(in);
        read_environment(in);
        read_general_compositions(in);
        read_tags(in);
        read_morph_compositions(in);
        complete = read_end(in);
    } catch (const data_file::read_stopped &) {
        complete = false;
    }
    file->close();
    return complete;
}

int write_data_file_324(qv_file *file, qv_model *model)
{
    if (file == nullptr || model == nullptr || !file->open(QIODevice::WriteOnly))
        return 0;

    legacy_writer out(file, model);
    out.head();
    out.line(QStringLiteral("#_observed data:"));
    write_dimensions(out);
    write_catch(out);
    write_abundance(out);
    write_discards(out);
    write_mean_body_weight(out);
    write_length_compositions(out);
    write_age_compositions(out);
    write_size_at_age(out);
    write_environment(out);
    write_general_compositions(out);
    write_tags(out);
    write_morph_compositions(out);
    write_end(out);
    file->close();
    // Not put in place (the old file stays): nothing was saved.
    return file->write_ok() ? out.bytes() : 0;
}
