#include "foundation/values/MethodesDuree.h"

#include "foundation/values/FormateurDuree.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"

namespace ql {

Integer TMethodesDuree::Comparer(const TypeDuree& v1, const TypeDuree& v2, TObject* parametre,
                                 Integer mode) {
  // Durations keep their own order whatever the mode: reversing a tolerant comparison would
  // not give a descending order anyway.
  return v1.Comparer(v2);
}

String TMethodesDuree::Tracer(const TypeDuree& valeur, bool complet, TCustomTraceur* traceur) {
  // A formatter of our own rather than a shared one, so that tracing works at any point of
  // start-up or finalisation.
  const Possede<TFormateurDureePourDebogage> formateur(Construire<TFormateurDureePourDebogage>());
  return TracerDonnee(u"TypeDuree", formateur->DureeEnChaine(valeur), traceur);
}

void TMethodesDuree::Serialiser(const TypeDuree& valeur, IFormatter* formateur,
                                TClasseFormatSerialisation format) {
  formateur->EcrireDouble(valeur.Valeur());
}

TypeDuree TMethodesDuree::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  Double v = 0.0;
  formateur->LireDouble(v);
  return TypeDuree::CreerDepuisValeur(v);
}

IPtr<IMetaInfo> TMethodesDuree::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}"),
                                         u"TypeDuree");
}

}  // namespace ql
