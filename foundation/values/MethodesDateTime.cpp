#include "foundation/values/MethodesDateTime.h"

#include <cmath>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

bool TMethodesDateTime::EstValeurNulle(const TDateTime& valeur) { return std::isnan(valeur.Valeur); }

Integer TMethodesDateTime::Comparer(const TDateTime& v1, const TDateTime& v2, TObject* parametre, Integer mode) {
  return AppliquerMode(ComparerReels(v1.Valeur, v2.Valeur), mode);
}

String TMethodesDateTime::Tracer(const TDateTime& valeur, bool complet, TCustomTraceur* traceur) {
  return TracerDonnee(u"TDateTime", DateTimeToStr(valeur), traceur);
}

void TMethodesDateTime::Serialiser(const TDateTime& valeur, IFormatter* formateur,
                                  TClasseFormatSerialisation format) {
  formateur->EcrireDateTime(valeur);
}

TDateTime TMethodesDateTime::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TDateTime v;
  formateur->LireDateTime(v);
  return v;
}

IPtr<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"), u"TDateTime");
}

}  // namespace ql
