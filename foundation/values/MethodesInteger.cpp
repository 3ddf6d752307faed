#include "foundation/values/MethodesInteger.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

bool TMethodesInteger::EstValeurNulle(const Integer& valeur) { return false; }

Integer TMethodesInteger::Comparer(const Integer& v1, const Integer& v2, TObject* parametre, Integer mode) {
  return AppliquerMode(ComparerNombres(v1, v2), mode);
}

String TMethodesInteger::Tracer(const Integer& valeur, bool complet, TCustomTraceur* traceur) {
  return TracerDonnee(u"INTEGER", IntToStr(valeur), traceur);
}

void TMethodesInteger::Serialiser(const Integer& valeur, IFormatter* formateur,
                                 TClasseFormatSerialisation format) {
  formateur->EcrireInteger(valeur);
}

Integer TMethodesInteger::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  Integer v = 0;
  formateur->LireInteger(v);
  return v;
}

IPtr<IMetaInfo> TMethodesInteger::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"), u"INTEGER",
                                         {u"LONGINT"});
}

}  // namespace ql
