// Value operations of interface references.
#pragma once

#include "foundation/values/CustomMethodes.h"

namespace ql {

class TMethodesInterface : public TCustomMethodes {
  QL_CLASSE_STATIQUE(TMethodesInterface, TCustomMethodes)

 public:
  using TypeValeur = IPtr<IInterface>;
  // Releases the reference.
  static void Vider(IPtr<IInterface>& valeur, bool liberer) { valeur = nullptr; }
  static bool EstValeurNulle(const IPtr<IInterface>& valeur) { return !valeur; }
  // By address, as unsigned numbers.
  static Integer Comparer(const IPtr<IInterface>& v1, const IPtr<IInterface>& v2,
                          TObject* parametre, Integer mode);
  // The address, then the value's own trace when it is traceable.
  static String Tracer(const IPtr<IInterface>& valeur, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const IPtr<IInterface>& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static IPtr<IInterface> Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

namespace MethodesInterface {
// The trace of a reference: a paragraph "Donnee" named `nomType` with the address as "Valeur",
// then "NIL" for a null address, the value's own trace when `valeur` answers ITracable, or
// `nonTracable`.
String TracerReference(const String& nomType, const void* adresse, IInterface* valeur,
                       const String& nonTracable, bool complet, TCustomTraceur* traceur);
}  // namespace MethodesInterface

}  // namespace ql
