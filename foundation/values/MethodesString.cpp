#include "foundation/values/MethodesString.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {
Integer Signe(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }
}  // namespace

bool TMethodesString::EstValeurNulle(const String& valeur) { return valeur.empty(); }

Integer TMethodesString::Comparer(const String& v1, const String& v2, TObject* parametre, Integer mode) {
  return AppliquerMode(Signe(AnsiCompareText(v1, v2)), mode);
}

String TMethodesString::Tracer(const String& valeur, bool complet, TCustomTraceur* traceur) {
  return TracerDonnee(u"STRING", valeur, traceur);
}

void TMethodesString::Serialiser(const String& valeur, IFormatter* formateur,
                                TClasseFormatSerialisation format) {
  formateur->EcrireString(valeur);
}

String TMethodesString::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  String v;
  formateur->LireString(v);
  return v;
}

IPtr<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"), u"STRING");
}

}  // namespace ql
