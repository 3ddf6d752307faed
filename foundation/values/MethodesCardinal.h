// Value operations of the unsigned 32-bit type.
#pragma once

#include "foundation/values/CustomMethodes.h"

namespace ql {

class TMethodesCardinal : public TMethodes<Cardinal> {
  QL_CLASSE_STATIQUE(TMethodesCardinal, TCustomMethodes)

 public:
  static Integer Comparer(const Cardinal& v1, const Cardinal& v2, TObject* parametre, Integer mode);
  static String Tracer(const Cardinal& valeur, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const Cardinal& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static Cardinal Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace ql
