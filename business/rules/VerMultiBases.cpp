#include "business/rules/VerMultiBases.h"

#include <array>

#include "engine/base/ListeNetBases.h"

namespace ql::VerMultiBases {

namespace {
constexpr Integer NombreEntrees = 4;  // the open bases' indexes

std::array<TEntreeMultiBases, NombreEntrees>& Entrees() {
  static std::array<TEntreeMultiBases, NombreEntrees> entrees;
  return entrees;
}
}  // namespace

TEntreeMultiBases* Entree(Integer AIndice) {
  return AIndice >= 0 && AIndice < NombreEntrees ? &Entrees()[std::size_t(AIndice)] : nullptr;
}

TEntreeMultiBases* EntreeBaseCourante() { return Entree(ListeNetBases::BaseCourante()); }

TMCAssistantAppreciationChangeEvent& GetEvenementAssistantAppreciationChange(TEntreeMultiBases& AEntree) {
  if (!AEntree.EvenementAssistantAppreciationChange)
    AEntree.EvenementAssistantAppreciationChange = CreerPossede<TMCAssistantAppreciationChangeEvent>();
  return *AEntree.EvenementAssistantAppreciationChange;
}

void LibererEvenementsAssistantAppreciation(TEntreeMultiBases& AEntree) {
  // The field is cleared first: a handler freed with the event finds no stale event.
  Possede<TMCAssistantAppreciationChangeEvent> evenement(AEntree.EvenementAssistantAppreciationChange.release());
}

void ModifierAssistantUtilise(TEntreeMultiBases& AEntree, bool AUtilise) {
  AEntree.AssistantUtilise = AUtilise;
  GetEvenementAssistantAppreciationChange(AEntree).Invoquer();
}

bool AssistantAppreciationActif() {
  const TEntreeMultiBases* e = EntreeBaseCourante();
  return e && e->AssistantUtilise;
}

void Reinitialiser() {
  for (TEntreeMultiBases& e : Entrees()) {
    LibererEvenementsAssistantAppreciation(e);
    e.AssistantUtilise = false;
  }
}

}  // namespace ql::VerMultiBases
