// Value operations of the signed 64-bit type.
#pragma once

#include "foundation/values/CustomMethodes.h"

namespace ql {

class TMethodesInt64 : public TCustomMethodes {
  QL_CLASSE_STATIQUE(TMethodesInt64, TCustomMethodes)

 public:
  using TypeValeur = Int64;
  static void Vider(Int64& valeur, bool liberer) { valeur = 0; }
  static bool EstValeurNulle(const Int64& valeur);
  static Integer Comparer(const Int64& v1, const Int64& v2, TObject* parametre, Integer mode);
  static String Tracer(const Int64& valeur, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const Int64& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static Int64 Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace ql
