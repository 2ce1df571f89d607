#ifndef MODEL_NUMBERS_H
#define MODEL_NUMBERS_H

#include <QString>

// Typed numbers from line edits. A typed number is the whole text (blanks
// around it aside) in the C locale's syntax, whatever the desktop locale is,
// and a value that the type storing it holds; anything else is no number,
// and no shorter number is cut from it. So "0,25", "0.15abc" and "1,000"
// are no number; "nan", "inf", a real beyond a 32-bit real ("1e39") or one
// that a 32-bit real turns into 0 ("1e-50") are none for a float; a whole
// number is written in digits only ("3.7", "1e3" and "3000000000" are no
// int), as the model files write it.

// True when `text` is such a number; `value` then gets it.
bool readsAsInt(const QString &text, int *value = nullptr);
bool readsAsFloat(const QString &text, double *value = nullptr);
bool readsAsDouble(const QString &text, double *value = nullptr);

// The same, for a text changed in place: a number leaves the text without
// its blanks around and gives the value; a text that is no number is left
// empty and gives 0.
int checkintvalue(QString &text);
float checkfloatvalue(QString &text);
double checkdoublevalue(QString &text);

// False when exactly one of the two is negative; otherwise true when |a|
// lies strictly within 1e-7 of |b|.
bool floatEquals(float a, float b);

#endif // MODEL_NUMBERS_H
