#ifndef UNSAVED_EDITS_H
#define UNSAVED_EDITS_H

#include <QByteArray>
#include <QMap>
#include <QString>

class file_widget;

// Whether the model a Files page holds has edits that its files lack.
//
// Every edit moves the model's change count (model_changes), and so does
// every option of the Files page that the starter holds: while the count
// stands where it stood when the model last matched its files, there are
// none. Once it moved, the set as a save would write it now is compared
// with the files: first with their bytes, which match whenever the editor
// wrote them; failing that, with the set written from a fresh read of them,
// which matches when they differ only in layout (a model written by hand or
// by another program, only opened and shown). A model that was never read
// is compared with the set a fresh model writes.
class unsaved_edits
{
public:
    // Starts from the model as constructed.
    explicit unsaved_edits(file_widget *files);

    // The model now matches its files: it was read or saved whole.
    void matched();
    // True when the model was edited since it last matched.
    bool found();

private:
    bool differ() const;

    file_widget *files;
    quint64 seen = 0;
    bool fresh = true;
    QMap<QString, QByteArray> freshSet;
};

#endif // UNSAVED_EDITS_H
