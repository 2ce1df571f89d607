#ifndef MODEL_CHANGES_H
#define MODEL_CHANGES_H

#include <QtGlobal>

// A count that every change of a model moves: each mutator of the tables and
// each setter the pages and dialogs call notes itself here. The window keeps
// the count it saw when the model last matched its files; while the count
// has not moved since, there is nothing to compare, which spares writing the
// whole set to find out.
//
// One count for every model of the process: a change of another model only
// brings on a comparison that was not needed, never the loss of an edit.
// Models live on the GUI thread.
class model_changes
{
public:
    static void note() { ++changes; }
    static quint64 count() { return changes; }

private:
    static quint64 changes;
};

#endif // MODEL_CHANGES_H
