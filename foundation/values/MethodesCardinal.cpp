#include "foundation/values/MethodesCardinal.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

Integer TMethodesCardinal::Comparer(const Cardinal& v1, const Cardinal& v2, TObject* parametre, Integer mode) {
  return AppliquerMode(ComparerNombres(v1, v2), mode);
}

String TMethodesCardinal::Tracer(const Cardinal& valeur, bool complet, TCustomTraceur* traceur) {
  return TracerDonnee(u"CARDINAL", UIntToStr(valeur), traceur);
}

void TMethodesCardinal::Serialiser(const Cardinal& valeur, IFormatter* formateur,
                                  TClasseFormatSerialisation format) {
  formateur->EcrireCardinal(valeur);
}

Cardinal TMethodesCardinal::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  Cardinal v = 0;
  formateur->LireCardinal(v);
  return v;
}

IPtr<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{D4B4E294-DF27-413D-9616-D75D69765B60}"), u"CARDINAL",
                                         {u"LONGWORD", u"LONGCARD", u"UINT32"});
}

}  // namespace ql
