// Value operations of the date-time type.
#pragma once

#include "foundation/values/CustomMethodes.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TMethodesDateTime : public TMethodes<TDateTime> {
  QL_CLASSE_STATIQUE(TMethodesDateTime, TCustomMethodes)

 public:
  // The empty value 0 is not the null value NaN.
  static bool EstValeurNulle(const TDateTime& valeur);
  static Integer Comparer(const TDateTime& v1, const TDateTime& v2, TObject* parametre, Integer mode);
  static String Tracer(const TDateTime& valeur, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const TDateTime& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  static TDateTime Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace ql
