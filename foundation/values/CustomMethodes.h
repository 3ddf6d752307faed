// The operations that parameters, parameter files and generic containers apply to a value of a
// simple type: empty it, test it for null, compare, trace, serialise, declare its metadata.
//
// One methods class per type, with class operations only. Each offers, for its TypeValeur T:
//   static void Vider(T& valeur, bool liberer);
//   static bool EstValeurNulle(const T& valeur);
//   static Integer Comparer(const T& v1, const T& v2, TObject* parametre, Integer mode);
//   static String Tracer(const T& valeur, bool complet, TCustomTraceur* traceur);
//   static void Serialiser(const T& valeur, IFormatter* formateur, TClasseFormatSerialisation f);
//   static T Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
//   static IPtr<IMetaInfo> DeclarerMetaInfo();
// The templates built on them (parameters, containers) call them statically.
#pragma once

#include "foundation/core/MetaInfo.h"
#include "foundation/serialization/FormatSerialisation.h"

namespace ql {

class TCustomTraceur;
struct IFormatter;

class TCustomMethodes : public TObject {
  QL_CLASSE_STATIQUE(TCustomMethodes, TObject)

 public:
  TCustomMethodes() = delete;

  // Mode 1 asks for the descending order.
  static Integer AppliquerMode(Integer comparaison, Integer mode) {
    return mode == 1 ? -comparaison : comparaison;
  }
  template <typename N>
  static Integer ComparerNombres(const N& a, const N& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
  // The class library's value comparison with a zero tolerance: anything not equal and not
  // below (a NaN, say) is above.
  static Integer ComparerReels(Double a, Double b) { return a == b ? 0 : (a < b ? -1 : 1); }
  // A paragraph "Donnee" named after the type, holding the attribute "Valeur"; the default
  // tracer for a null one.
  static String TracerDonnee(const String& nomType, const String& valeur, TCustomTraceur* traceur);
};

// The members whose empty value is the zero value and which are never null.
template <typename T>
class TMethodes : public TCustomMethodes {
 public:
  using TypeValeur = T;
  static void Vider(T& valeur, bool liberer) { valeur = T(); }
  static bool EstValeurNulle(const T& valeur) { return false; }
};

}  // namespace ql
