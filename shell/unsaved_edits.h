#ifndef UNSAVED_EDITS_H
#define UNSAVED_EDITS_H

class file_widget;

// Whether the model a Files page holds has edits that its files lack. The
// model keeps no changed flag, so the set as a save would write it now is
// compared with the files: first with their bytes, which match whenever the
// editor wrote them; failing that, with the set written from a fresh read of
// them, which matches when they differ only in layout (a model written by
// hand or by another program, only opened and shown).
class unsaved_edits
{
public:
    static bool in(file_widget *files);
};

#endif // UNSAVED_EDITS_H
