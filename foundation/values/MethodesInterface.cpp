#include "foundation/values/MethodesInterface.h"

#include <cstdint>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/core/Trace.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

Integer TMethodesInterface::Comparer(const IPtr<IInterface>& v1, const IPtr<IInterface>& v2,
                                     TObject* parametre, Integer mode) {
  return AppliquerMode(ComparerNombres(reinterpret_cast<std::uintptr_t>(v1.get()),
                                       reinterpret_cast<std::uintptr_t>(v2.get())),
                       mode);
}

String TMethodesInterface::Tracer(const IPtr<IInterface>& valeur, bool complet,
                                  TCustomTraceur* traceur) {
  return MethodesInterface::TracerReference(u"IINTERFACE", valeur.get(), valeur.get(),
                                            u"Interface non traçable", complet, traceur);
}

void TMethodesInterface::Serialiser(const IPtr<IInterface>& valeur, IFormatter* formateur,
                                    TClasseFormatSerialisation format) {
  formateur->EcrireInterface(valeur.get(), format);
}

IPtr<IInterface> TMethodesInterface::Deserialiser(IFormatter* formateur,
                                                  TClasseFormatSerialisation format) {
  IPtr<IInterface> valeur;
  formateur->LireInterface(format, valeur);
  return valeur;
}

IPtr<IMetaInfo> TMethodesInterface::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{00000000-0000-0000-C000-000000000046}"),
                                         u"IINTERFACE");
}

namespace MethodesInterface {

String TracerReference(const String& nomType, const void* adresse, IInterface* valeur,
                       const String& nonTracable, bool complet, TCustomTraceur* traceur) {
  TCustomTraceur* t = traceur ? traceur : TTraceurParDefaut::Traceur();
  String resultat = t->TracerDebutParagraphe(u"Donnee", nomType);
  resultat += t->TracerAttribut(
      u"Valeur", u"$" + IntToHex(static_cast<UInt64>(reinterpret_cast<std::uintptr_t>(adresse)), 8));
  IPtr<ITracable> tracable;
  if (!adresse)
    resultat += t->TracerChaine(u"NIL");
  else if (valeur && Supports<ITracable>(valeur, tracable))
    resultat += tracable->Tracer(complet, t);
  else
    resultat += t->TracerChaine(nonTracable);
  resultat += t->TracerFinParagraphe(u"Donnee");
  return resultat;
}

}  // namespace MethodesInterface
}  // namespace ql
