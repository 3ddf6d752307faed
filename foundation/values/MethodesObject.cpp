#include "foundation/values/MethodesObject.h"

#include "foundation/core/Comparaison.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/values/MethodesInterface.h"
#include "foundation/serialization/Formatter.h"

namespace ql {

void TMethodesObject::Vider(TObject*& valeur, bool liberer) {
  TObject* ancien = valeur;
  valeur = nullptr;
  if (liberer && ancien) TObject::Free(ancien);
}

Integer TMethodesObject::Comparer(TObject* const& v1, TObject* const& v2, TObject* parametre,
                                  Integer mode) {
  return TCustomComparable::Comparer(v1, v2, mode);
}

String TMethodesObject::Tracer(TObject* const& valeur, bool complet, TCustomTraceur* traceur) {
  return MethodesInterface::TracerReference(u"TOBJECT", valeur, dynamic_cast<IInterface*>(valeur),
                                            u"Objet non traçable", complet, traceur);
}

void TMethodesObject::Serialiser(TObject* const& valeur, IFormatter* formateur,
                                 TClasseFormatSerialisation format) {
  formateur->EcrireObjet(valeur, format);
}

TObject* TMethodesObject::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  return formateur->LireObjet(format);
}

IPtr<IMetaInfo> TMethodesObject::DeclarerMetaInfo() {
  return IPtr<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(TObject::ClassInfo()).get());
}

}  // namespace ql
