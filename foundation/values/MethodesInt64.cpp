#include "foundation/values/MethodesInt64.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

bool TMethodesInt64::EstValeurNulle(const Int64& valeur) { return false; }

Integer TMethodesInt64::Comparer(const Int64& v1, const Int64& v2, TObject* parametre, Integer mode) {
  return AppliquerMode(ComparerNombres(v1, v2), mode);
}

String TMethodesInt64::Tracer(const Int64& valeur, bool complet, TCustomTraceur* traceur) {
  return TracerDonnee(u"INT64", IntToStr(valeur), traceur);
}

void TMethodesInt64::Serialiser(const Int64& valeur, IFormatter* formateur,
                               TClasseFormatSerialisation format) {
  formateur->EcrireInt64(valeur);
}

Int64 TMethodesInt64::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  Int64 v = 0;
  formateur->LireInt64(v);
  return v;
}

IPtr<IMetaInfo> TMethodesInt64::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"), u"INT64");
}

}  // namespace ql
