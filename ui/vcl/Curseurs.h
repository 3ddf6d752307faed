// The cursor table: cursors by the class library's numbers (crDefault 0, the standard ones
// negative), and the program's own cursors added under positive numbers.
#pragma once

#include "platform/rtl/Types.h"

class QCursor;
class QPixmap;

namespace ql {

inline constexpr Integer crDefault = 0;
inline constexpr Integer crNone = -1;
inline constexpr Integer crArrow = -2;
inline constexpr Integer crCross = -3;
inline constexpr Integer crIBeam = -4;
inline constexpr Integer crSizeNESW = -6;
inline constexpr Integer crSizeNS = -7;
inline constexpr Integer crSizeNWSE = -8;
inline constexpr Integer crSizeWE = -9;
inline constexpr Integer crUpArrow = -10;
inline constexpr Integer crHourGlass = -11;
inline constexpr Integer crDrag = -12;
inline constexpr Integer crNoDrop = -13;
inline constexpr Integer crHSplit = -14;
inline constexpr Integer crVSplit = -15;
inline constexpr Integer crMultiDrag = -16;
inline constexpr Integer crSQLWait = -17;
inline constexpr Integer crNo = -18;
inline constexpr Integer crAppStart = -19;
inline constexpr Integer crHelp = -20;
inline constexpr Integer crHandPoint = -21;
inline constexpr Integer crSizeAll = -22;

namespace Curseurs {

// The cursor of a number; an unknown number gives the arrow.
QCursor Curseur(Integer numero);
// Adds (or replaces) a program cursor under a positive number; false for other numbers.
bool Ajouter(Integer numero, const QCursor& curseur);
bool Existe(Integer numero);
// Forgets the program cursors (before the application object goes).
void Vider();
// The cursor shown over the whole application (the class library's Screen.Cursor); crDefault
// gives every control its own again.
void SetCurseurEcran(Integer numero);
Integer CurseurEcran();

}  // namespace Curseurs
}  // namespace ql
