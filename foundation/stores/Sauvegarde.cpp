#include "foundation/stores/Sauvegarde.h"

#include <algorithm>

#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/Exception.h"

namespace ql {

TTacheSauvegarde::TTacheSauvegarde(TMulticastEventsManager* AEvenements, bool AGereParService,
                                   bool ALiberationAutomatique)
    : TCustomTachePlanifiee(AEvenements, AGereParService, ALiberationAutomatique) {
  if (!AGereParService)
    FMinuterieReessai = std::make_unique<TMinuterie>(Sauvegarde::IntervalleReessaiMs,
                                                     [this] { SurMinuterieReessai(); });
}

TTacheSauvegarde::~TTacheSauvegarde() = default;

bool TTacheSauvegarde::Ajouter(ISauvegardable* AObjet) {
  if (!AObjet) return false;
  const bool present = std::any_of(FObjets.begin(), FObjets.end(),
                                   [&](const IPtr<ISauvegardable>& o) {
                                     return MemeObjet(o.get(), AObjet);
                                   });
  if (present) return false;
  FObjets.emplace_back(AObjet);
  return true;
}

void TTacheSauvegarde::Executer(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  EtapeSauvegarde();
}

void TTacheSauvegarde::SetActif(bool AValeur) {
  TCustomTachePlanifiee::SetActif(AValeur);
  if (!AValeur && FMinuterieReessai) FMinuterieReessai->SetActive(false);
}

bool TTacheSauvegarde::ReessaiEnAttente() const {
  return FMinuterieReessai && FMinuterieReessai->Active();
}

void TTacheSauvegarde::SauvegarderSiNecessaire() {
  if (GereParService()) {
    IPtr<IErreur> erreur;
    ExecuterSiNecessaire(erreur);
  } else if (ReessaiEnAttente()) {
    EtapeSauvegarde();
  }
}

void TTacheSauvegarde::EtapeSauvegarde() {
  if (!PeutSauvegarder()) {
    if (FMinuterieReessai && !FMinuterieReessai->Active()) FMinuterieReessai->SetActive(true);
    return;
  }
  if (FMinuterieReessai) FMinuterieReessai->SetActive(false);
  ++FNombreSauvegardes;
  IPtr<IResultat> erreurs;
  // A copy: an object may add others while it saves.
  const std::vector<IPtr<ISauvegardable>> objets = FObjets;
  for (const auto& objet : objets) {
    IPtr<IErreur> erreur;
    try {
      objet->Sauvegarder(erreur);
    } catch (std::exception& e) {
      objet->SignalerErreur(MessageException(e));
      throw;
    }
    if (erreur) erreur->AjouterAuResultat(erreurs, u"Erreur de Sauvegarde");
  }
  if (erreurs) SurErreursSauvegarde(QueryAs<IErreur>(erreurs).get());
}

void TTacheSauvegarde::SurMinuterieReessai() {
  const IPtr<ITachePlanifiee> tenu(static_cast<ITachePlanifiee*>(this));
  // Nothing above the event loop would catch it: the task's own handler takes it, as on a run.
  try {
    EtapeSauvegarde();
  } catch (Exception& e) {
    SurErreur(e);
  }
}

}  // namespace ql
