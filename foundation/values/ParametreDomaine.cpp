#include "foundation/values/ParametreDomaine.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/values/MethodesDomaine.h"
#include "foundation/serialization/Formatter.h"

namespace ql {

Integer TMethodesValeurDomaine::Comparer(const TypeDomaine& v1, const TypeDomaine& v2,
                                         TObject* parametre, Integer mode) {
  return AppliquerMode(-ComparerNombres(TMethodesDomaine::DomaineEnInt64(v1),
                                        TMethodesDomaine::DomaineEnInt64(v2)),
                       mode);
}

String TMethodesValeurDomaine::Tracer(const TypeDomaine& valeur, bool complet,
                                      TCustomTraceur* traceur) {
  return TracerDonnee(u"TypeDomaine", valeur.ToString(), traceur);
}

void TMethodesValeurDomaine::Serialiser(const TypeDomaine& valeur, IFormatter* formateur,
                                        TClasseFormatSerialisation format) {
  formateur->EcrireInt64(TMethodesDomaine::DomaineEnInt64(valeur));
}

TypeDomaine TMethodesValeurDomaine::Deserialiser(IFormatter* formateur,
                                                 TClasseFormatSerialisation format) {
  Int64 v = 0;
  formateur->LireInt64(v);
  return TMethodesDomaine::Int64EnDomaine(v);
}

IPtr<IMetaInfo> TMethodesValeurDomaine::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"),
                                         u"TypeDomaine");
}

}  // namespace ql
