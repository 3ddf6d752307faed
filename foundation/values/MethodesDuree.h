// Value operations of durations.
#pragma once

#include "foundation/values/Duree.h"
#include "foundation/values/CustomMethodes.h"

namespace ql {

class TMethodesDuree : public TCustomMethodes {
  QL_CLASSE_STATIQUE(TMethodesDuree, TCustomMethodes)

 public:
  using TypeValeur = TypeDuree;
  // The zero duration, not the empty one: emptying a value is not making it null.
  static void Vider(TypeDuree& valeur, bool liberer) { valeur = DureeZero; }
  static bool EstValeurNulle(const TypeDuree& valeur) { return valeur.EstNulle(); }
  // The tolerant comparison of durations; the mode is ignored.
  static Integer Comparer(const TypeDuree& v1, const TypeDuree& v2, TObject* parametre,
                          Integer mode);
  static String Tracer(const TypeDuree& valeur, bool complet, TCustomTraceur* traceur);
  // The 8 bytes as one Double, so that the empty NaN keeps its bit pattern.
  static void Serialiser(const TypeDuree& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static TypeDuree Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace ql
