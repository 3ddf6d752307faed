#include "foundation/values/MethodesSingle.h"

#include <cmath>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

bool TMethodesSingle::EstValeurNulle(const Single& valeur) { return std::isnan(valeur); }

Integer TMethodesSingle::Comparer(const Single& v1, const Single& v2, TObject* parametre, Integer mode) {
  return AppliquerMode(ComparerReels(v1, v2), mode);
}

String TMethodesSingle::Tracer(const Single& valeur, bool complet, TCustomTraceur* traceur) {
  return TracerDonnee(u"SINGLE", FloatToStr(valeur), traceur);
}

void TMethodesSingle::Serialiser(const Single& valeur, IFormatter* formateur,
                                TClasseFormatSerialisation format) {
  // Travels widened to 8 bytes.
  formateur->EcrireDouble(valeur);
}

Single TMethodesSingle::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  Double v = 0.0;
  formateur->LireDouble(v);
  return static_cast<Single>(v);
}

IPtr<IMetaInfo> TMethodesSingle::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{0201C41D-0A02-4722-A7D9-EC276EA5E949}"), u"SINGLE");
}

}  // namespace ql
