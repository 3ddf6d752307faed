// Value operations of the 32-bit float type.
#pragma once

#include "foundation/values/CustomMethodes.h"

namespace ql {

class TMethodesSingle : public TCustomMethodes {
  QL_CLASSE_STATIQUE(TMethodesSingle, TCustomMethodes)

 public:
  using TypeValeur = Single;
  static void Vider(Single& valeur, bool liberer) { valeur = 0.0f; }
  static bool EstValeurNulle(const Single& valeur);
  static Integer Comparer(const Single& v1, const Single& v2, TObject* parametre, Integer mode);
  static String Tracer(const Single& valeur, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const Single& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static Single Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace ql
