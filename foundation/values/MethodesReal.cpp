#include "foundation/values/MethodesReal.h"

#include <cmath>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

bool TMethodesReal::EstValeurNulle(const Double& valeur) { return std::isnan(valeur); }

Integer TMethodesReal::Comparer(const Double& v1, const Double& v2, TObject* parametre, Integer mode) {
  return AppliquerMode(ComparerReels(v1, v2), mode);
}

String TMethodesReal::Tracer(const Double& valeur, bool complet, TCustomTraceur* traceur) {
  return TracerDonnee(u"REAL", FloatToStr(valeur), traceur);
}

void TMethodesReal::Serialiser(const Double& valeur, IFormatter* formateur,
                              TClasseFormatSerialisation format) {
  formateur->EcrireDouble(valeur);
}

Double TMethodesReal::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  Double v = 0.0;
  formateur->LireDouble(v);
  return v;
}

IPtr<IMetaInfo> TMethodesReal::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{D7216D02-09B3-4B38-9C83-F7435A77B025}"), u"REAL",
                                         {u"DOUBLE"});
}

}  // namespace ql
