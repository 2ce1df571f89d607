/*
 * Moves a 3.24 data file into and out of a model by calling one routine per section. Both lists
 * run in the same order, so a section added or moved in one needs the same change in the other. On
 * reading, the dimensions come first: they build the fleets and leave the number of fisheries and
 * the catch errors in the reader, which the catch section uses. The result comes from read_end on
 * reading and from the writer's byte count on writing.
 */
#include "data_file_324.h"
#include "data_file_324_sections.h"

#include "qv_file.h"

using namespace legacy;

bool read_data_file_324(qv_file *file, qv_model *model)
{
    return read_model_file(file, model, [file, model] {
        data_reader_324 in(file, model);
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
        return read_end(in);
    });
}

int write_data_file_324(qv_file *file, qv_model *model)
{
    return write_model_file(file, model, [file, model] {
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
        return out.bytes();
    });
}
