#ifndef MODEL_NUMBERS_H
#define MODEL_NUMBERS_H

#include <QString>

// Typed numbers from line edits. Each reads the text in the C locale's
// syntax (whatever the desktop locale is); while it does not read, the last
// character is dropped. The text is left cut back to the part that read;
// a text of which no leading part reads is left empty and gives 0. A real
// that is not finite ("nan", "inf"), or too large for the type read, is no
// number, and neither is a shorter one cut from it ("1e39" as a float).
int checkintvalue(QString &text);
float checkfloatvalue(QString &text);
double checkdoublevalue(QString &text);

// True when the whole text (blanks around it aside) reads in the C locale's
// syntax as a finite number that a 32-bit real holds; `value` then gets it.
bool readsAsFloat(const QString &text, double *value = nullptr);

// False when exactly one of the two is negative; otherwise true when |a|
// lies strictly within 1e-7 of |b|.
bool floatEquals(float a, float b);

#endif // MODEL_NUMBERS_H
