// Keys and shift states in the class library's form: virtual-key codes and the shift set that
// key and mouse handlers receive. Conversions from the toolkit's codes stay in Clavier.cpp.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/Types.h"

namespace ql {

enum class TShiftStateItem : Byte { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = SetOf<TShiftStateItem, 0, 7>;

inline constexpr Word VK_BACK = 0x08;
inline constexpr Word VK_TAB = 0x09;
inline constexpr Word VK_RETURN = 0x0D;
inline constexpr Word VK_SHIFT = 0x10;
inline constexpr Word VK_CONTROL = 0x11;
inline constexpr Word VK_ESCAPE = 0x1B;
inline constexpr Word VK_SPACE = 0x20;
inline constexpr Word VK_PRIOR = 0x21;
inline constexpr Word VK_NEXT = 0x22;
inline constexpr Word VK_END = 0x23;
inline constexpr Word VK_HOME = 0x24;
inline constexpr Word VK_LEFT = 0x25;
inline constexpr Word VK_UP = 0x26;
inline constexpr Word VK_RIGHT = 0x27;
inline constexpr Word VK_DOWN = 0x28;
inline constexpr Word VK_INSERT = 0x2D;
inline constexpr Word VK_DELETE = 0x2E;

namespace Clavier {

// The virtual-key code of a toolkit key (Qt::Key), 0 for keys without one.
Word ToucheDepuisQt(int ACleQt);
// The shift set of toolkit modifiers (Qt::KeyboardModifiers as an int).
TShiftState ShiftDepuisQt(int AModificateurs);
// The letter-or-digit test of the system (Unicode letters and digits).
bool EstAlphaNumerique(Char c);
// Any of the Unicode punctuation categories.
bool EstPonctuation(Char c);

}  // namespace Clavier

}  // namespace ql
