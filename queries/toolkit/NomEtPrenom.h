// The 21 formats of a person's name in their three renderings: the common one (teachers, staff,
// inspectors, guardians, tutors, company contacts), the pupils' and the archived pupils'. Every
// display query that names a person renders through these. The mode is the format's ordinal: a
// value above 20 gives the empty text.
#pragma once

#include "platform/rtl/String.h"

namespace ql::NomEtPrenom {

// C is the civility text (already trimmed; empty for none).
String Commun(Byte AMode, const String& ANom, const String& APrenom, const String& ACivilite);
String Eleve(Byte AMode, const String& ANom, const String& APrenom, const String& APrenom2, const String& APrenom3);
// Not trimmed.
String EleveHistorique(Byte AMode, const String& ANom, const String& APrenom);
// The first first name: the letter after a hyphen and the first letter as entered, the others in
// lower case; a space after the third character ends it.
String PremierPrenomFormatte(const String& APrenom);
// Trim(P) up to its first space.
String PremierMot(const String& APrenom);

}  // namespace ql::NomEtPrenom
