#ifndef MODEL_CONVERSION_324_H
#define MODEL_CONVERSION_324_H

#include <QString>

// Converts a model kept in the 3.24 layout to the 3.30 layout: the starter
// is read by the file set's own reader (which knows the older starter), the
// data, forecast and control files by the 3.24 readers, and the model is
// written by the 3.30 writers. Every problem goes through the message
// presenter; the first one that stops a read ends the conversion before
// anything is written. Values the 3.24 layout keeps elsewhere are moved to
// their 3.30 places, and each value the 3.30 layout has no place for is
// named in a warning (carry_to_330); the conversion goes on.
class model_conversion_324
{
public:
    // The names the converted files are written under in the target
    // directory. An empty starter name is the name the old starter had (a
    // model may hold Starter.qv); an empty data or control name is the old
    // starter's own (bare) name, which the written starter names in any case; the
    // weight-at-age file is copied only when the model reads one.
    struct names
    {
        QString starter;
        QString data;
        QString forecast;
        QString control;
        QString wtatage;
    };

    // The file set's own names: a converted copy of a model directory.
    static names model_names();
    // The converter's output names, which the editor's import takes.
    static names new_names();

    // Reads the model of `source_dir` and writes it into `target_dir` (which
    // must exist). True when every file was read and written whole.
    bool convert(const QString &source_dir, const QString &target_dir, const names &out);
};

#endif // MODEL_CONVERSION_324_H
