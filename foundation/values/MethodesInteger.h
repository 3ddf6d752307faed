// Value operations of the signed 32-bit type.
#pragma once

#include "foundation/values/CustomMethodes.h"

namespace ql {

class TMethodesInteger : public TCustomMethodes {
  QL_CLASSE_STATIQUE(TMethodesInteger, TCustomMethodes)

 public:
  using TypeValeur = Integer;
  static void Vider(Integer& valeur, bool liberer) { valeur = 0; }
  static bool EstValeurNulle(const Integer& valeur);
  static Integer Comparer(const Integer& v1, const Integer& v2, TObject* parametre, Integer mode);
  static String Tracer(const Integer& valeur, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const Integer& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static Integer Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace ql
