// Value operations of the 64-bit float type.
#pragma once

#include "foundation/values/CustomMethodes.h"

namespace ql {

class TMethodesReal : public TCustomMethodes {
  QL_CLASSE_STATIQUE(TMethodesReal, TCustomMethodes)

 public:
  using TypeValeur = Double;
  static void Vider(Double& valeur, bool liberer) { valeur = 0.0; }
  static bool EstValeurNulle(const Double& valeur);
  static Integer Comparer(const Double& v1, const Double& v2, TObject* parametre, Integer mode);
  static String Tracer(const Double& valeur, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const Double& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static Double Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace ql
