#include "engine/journal/NetNotifiantReseau.h"

#include <algorithm>
#include <chrono>

#include "engine/journal/ComportementCS.h"
#include "engine/journal/NotificationsReseau.h"
#include "engine/journal/TraceSimple.h"
#include "foundation/values/ParametreInteger.h"

namespace ql {

TNetNotifiantReseau::TNetNotifiantReseau(Integer aSeuil, Integer aAutorisationsSpeciales,
                                         Integer aNbNotifications)
    : FAutorisationsSpeciales(aAutorisationsSpeciales) {
  SetSeuil(aSeuil);
  SetNbNotifications(aNbNotifications);
}

TNetNotifiantReseau::~TNetNotifiantReseau() = default;

void TNetNotifiantReseau::SetSeuil(Integer aSeuil) {
  if (aSeuil <= 0) return;
  FSeuil = aSeuil;
  if (FNbNotifications > FSeuil) FNbNotifications = FSeuil;
}

void TNetNotifiantReseau::SetNbNotifications(Integer aNbNotifications) {
  if (aNbNotifications > 0 && aNbNotifications <= FSeuil) FNbNotifications = aNbNotifications;
}

void TNetNotifiantReseau::Envoyer(Integer n) {
  const auto debut = std::chrono::steady_clock::now();
  // The special authorisations travel to the peer as the behaviour's argument.
  const IPtr<IInterface> argument(
      Construire<TParametreInteger>(u"AutorisationsSpeciales", FAutorisationsSpeciales));
  IPtr<IResultat> resultat;
  if (n == 1) {
    if (!FBuffer.empty()) {
      const Possede<TCommandeReseau> commande = std::move(FBuffer.front());
      FBuffer.pop_front();
      ++FNbModifications;
      commande->Traiter(TComportementAsynchrone::ClassInfo(), argument.get(), resultat);
    }
  } else if (!FBuffer.empty()) {
    IPtr<IInterlocuteur> interlocuteur;
    if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire =
            Interlocuteur::GetGestionnaireInterlocuteurs())
      gestionnaire->Trouver(1, interlocuteur);
    const Possede<TNotificationsReseau> groupe(
        Construire<TNotificationsReseau>(interlocuteur.get()));
    const std::size_t nombre = n <= 0 ? FBuffer.size()
                                      : std::min(FBuffer.size(), static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < nombre; ++i) {
      groupe->Ajouter(FBuffer.front().release());
      FBuffer.pop_front();
      ++FNbModifications;
    }
    groupe->Traiter(TComportementAsynchrone::ClassInfo(), argument.get(), resultat);
  }
  const auto duree =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut);
  FTempsNotification += static_cast<Cardinal>(duree.count());
}

void TNetNotifiantReseau::ReinitialiserCompteurs() {
  FNbModifications = 0;
  FTempsNotification = 0;
}

void TNetNotifiantReseau::TracerCompteurs() {
  TTraceSimple::FormatterEtTracer(u"LenteursImportTym",
                                  u"Temps passé à notifier les clients de %d modifications : %d ms",
                                  {FNbModifications, FTempsNotification}, 1);
  ReinitialiserCompteurs();
}

void TNetNotifiantReseau::AjouterCommandesModif(std::vector<Possede<TCommandeReseau>> aCommandes) {
  if (!FTraitementReseauEnCours) ReinitialiserCompteurs();
  for (Possede<TCommandeReseau>& commande : aCommandes) {
    if (!commande) continue;
    FBuffer.push_back(std::move(commande));
    if (FBuffer.size() > static_cast<std::size_t>(FSeuil)) Envoyer(FNbNotifications);
  }
  if (!FTraitementReseauEnCours) {
    Envoyer(0);
    TracerCompteurs();
  }
}

void TNetNotifiantReseau::CommencerTraitementReseau() {
  FTraitementReseauEnCours = true;
  ReinitialiserCompteurs();
}

void TNetNotifiantReseau::TerminerTraitementReseau() {
  Envoyer(0);
  FTraitementReseauEnCours = false;
  TracerCompteurs();
}

}  // namespace ql
