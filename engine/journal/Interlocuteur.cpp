#include "engine/journal/Interlocuteur.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace {
[[noreturn]] void ErreurDoublon() { throw EListError(SDoublonsNonAutorises); }
}  // namespace

// ---- TInterlocuteur ----

TInterlocuteur::TInterlocuteur(Integer numero, TClass comportement)
    : TObjetInterfacable(true),
      FNumero(numero),
      FComportement(comportement),
      FListeProxiesParDefaut(CreerPossede<TListeProxiesServicesInvocables>()) {}

TInterlocuteur::~TInterlocuteur() = default;

TListeProxiesServicesInvocables* TInterlocuteur::GetListeProxiesParDefaut() {
  return FListeProxiesParDefaut.get();
}

TListeProxiesServicesInvocables* TInterlocuteur::GetListeProxies(const TGUID& identifiant) {
  if (identifiant.IsEmpty()) return GetListeProxiesParDefaut();
  const auto it = FListesProxies.find(identifiant);
  if (it == FListesProxies.end())
    throw Exception(u"Liste proxies non recensée " + GUIDToString(identifiant));
  return it->second;
}

void TInterlocuteur::AjouterListeProxies(TListeProxiesServicesInvocables* liste) {
  if (!liste) return;
  if (!FListesProxies.emplace(liste->GetIdentifiantReseau(), liste).second) ErreurDoublon();
}

void TInterlocuteur::RetirerListeProxies(TListeProxiesServicesInvocables* liste) {
  if (liste) FListesProxies.erase(liste->GetIdentifiantReseau());
}

// ---- TGestionnaireInterlocuteurs ----

TGestionnaireInterlocuteurs::~TGestionnaireInterlocuteurs() = default;

void TGestionnaireInterlocuteurs::Enregistrer(TOpenArray<Integer> numeros,
                                              IInterlocuteur* interlocuteur) {
  for (const Integer numero : numeros)
    if (!FInterlocuteurs.emplace(numero, IPtr<IInterlocuteur>(interlocuteur)).second)
      ErreurDoublon();
}

bool TGestionnaireInterlocuteurs::Trouver(Integer numero, IPtr<IInterlocuteur>& interlocuteur) {
  const auto it = FInterlocuteurs.find(numero);
  interlocuteur = it == FInterlocuteurs.end() ? nullptr : it->second;
  return bool(interlocuteur);
}

void TGestionnaireInterlocuteurs::Vider() {
  // The peers are released once the map is empty: a peer's destruction must not find it
  // half-changed.
  std::map<Integer, IPtr<IInterlocuteur>> anciens;
  anciens.swap(FInterlocuteurs);
}

// ---- Unit ----

namespace Interlocuteur {

IPtr<IGestionnaireInterlocuteurs> GetGestionnaireInterlocuteurs() {
  return TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>();
}

TListeProxiesServicesInvocables* GetListeProxiesInterlocuteur(Integer numero) {
  const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> interlocuteur;
  if (!gestionnaire || !gestionnaire->Trouver(numero, interlocuteur)) return nullptr;
  return interlocuteur->GetListeProxiesParDefaut();
}

void Initialiser() {
  const IPtr<IGestionnaireInterlocuteurs> gestionnaire(Construire<TGestionnaireInterlocuteurs>());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                     gestionnaire.get());
}

void Finaliser() {
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs())
    gestionnaire->Vider();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
}

}  // namespace Interlocuteur

}  // namespace ql
