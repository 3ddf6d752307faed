// Value operations of the Boolean type.
#pragma once

#include "foundation/values/CustomMethodes.h"

namespace ql {

class TMethodesBooleen : public TMethodes<bool> {
  QL_CLASSE_STATIQUE(TMethodesBooleen, TCustomMethodes)

 public:
  static Integer Comparer(const bool& v1, const bool& v2, TObject* parametre, Integer mode);
  static String Tracer(const bool& valeur, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const bool& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static bool Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace ql
