// The serialiser of a parameter or field, chosen from its type's run-time type information.
#pragma once

#include "foundation/serialization/SerialisationParametres.h"

namespace ql {

// Told every class met as a parameter or field type.
struct IInfosADeclarer : virtual IInterface {
  QL_INTERFACE(IInfosADeclarer, "{3C4C31CA-FAFB-4E79-9360-55D592401E2E}")
  virtual void DeclarerClasse(TClass classe) = 0;
};

namespace SerialisationAuto {

// Built recursively by kind: ordinals, floats, sets and Int64 are Raw of their storage size,
// classes Object, strings String and WideString, static arrays fixed-size arrays (Raw of the
// whole size without element type), records Record (a variant part becomes one Raw field named
// "PartieVariable" followed by the type's name), interfaces Interface of the GUID, dynamic
// arrays Dynamic array. Other kinds get none (null). `flag` is handed down and changes nothing;
// `infosADeclarer` may be null. Elements are named `nomComplet` + ".Elements", fields
// `nomComplet` + "." + the field's name.
void CreerSerialisateurParametre(const String& nomComplet, PTypeInfo type, bool flag,
                                 IPtr<ISerialisateurParametre>& serialisateur,
                                 IInfosADeclarer* infosADeclarer);
// The serialiser of an open-array parameter of elements of that type.
void CreerSerialisateurTableauOuvert(const String& nomComplet, PTypeInfo typeElement, bool flag,
                                     IPtr<ISerialisateurParametre>& serialisateur,
                                     IInfosADeclarer* infosADeclarer);

}  // namespace SerialisationAuto

}  // namespace ql
