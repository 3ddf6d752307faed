// Value operations of the string type.
#pragma once

#include "foundation/values/CustomMethodes.h"

namespace ql {

class TMethodesString : public TCustomMethodes {
  QL_CLASSE_STATIQUE(TMethodesString, TCustomMethodes)

 public:
  using TypeValeur = String;
  static void Vider(String& valeur, bool liberer) { valeur = String(); }
  static bool EstValeurNulle(const String& valeur);
  // Case-insensitive, by the user's locale.
  static Integer Comparer(const String& v1, const String& v2, TObject* parametre, Integer mode);
  static String Tracer(const String& valeur, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const String& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static String Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace ql
