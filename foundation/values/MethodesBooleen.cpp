#include "foundation/values/MethodesBooleen.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

Integer TMethodesBooleen::Comparer(const bool& v1, const bool& v2, TObject* parametre, Integer mode) {
  return AppliquerMode(ComparerNombres(v1, v2), mode);
}

String TMethodesBooleen::Tracer(const bool& valeur, bool complet, TCustomTraceur* traceur) {
  return TracerDonnee(u"BOOLEAN", valeur ? String(u"TRUE") : String(u"FALSE"), traceur);
}

void TMethodesBooleen::Serialiser(const bool& valeur, IFormatter* formateur,
                                 TClasseFormatSerialisation format) {
  formateur->EcrireBoolean(valeur);
}

bool TMethodesBooleen::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  ByteBool v = false;
  formateur->LireBoolean(v);
  return v.Valeur != 0;
}

IPtr<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{D5381AE6-CC50-4DE4-A078-91796D74706F}"), u"BOOLEAN");
}

}  // namespace ql
