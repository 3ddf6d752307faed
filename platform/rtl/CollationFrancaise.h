// Text comparisons in French, whatever the locale of the machine: the collators are opened for
// "fr" by name. Comparisons that ignore case keep a table of the collation weights of the Latin-1
// letters, digits and punctuation, so that the names an index compares most often never reach
// the collator.
#pragma once

#include "platform/rtl/String.h"

struct UCollator;

namespace ql::CollationFrancaise {

enum class TypeForce : Byte {
  Primaire,    // case and accents ignored
  Secondaire,  // accents count (the unaccented form first), case does not
  Tertiaire,   // case counts too
};

// The calling thread's collator of that strength (collators are not shared between threads).
UCollator* Collateur(TypeForce AForce);

// -1, 0 or 1 at secondary strength: the order of string keys in indexes.
int ComparerTexte(StringView A, StringView B);
// The same, always through the collator (the reference of the fast path).
int ComparerTexteCollateur(StringView A, StringView B);
// Whether the weights table agreed with the collator and serves (false: every comparison goes
// to the collator).
bool TableDesPoidsActive();
// Equal ignoring case and non-spacing marks.
bool MemeTexteSansAccents(StringView A, StringView B);

}  // namespace ql::CollationFrancaise
