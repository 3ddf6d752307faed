#include "engine/journal/NetSessionDeTravail.h"

namespace ql {

TNetSessionDeTravail::TNetSessionDeTravail(TMulticastEventsManager* evenements,
                                           IInterface* controleur, IInterface* proprietaire)
    : TObjetInterfacable(controleur, false),
      FEvenements(evenements),
      FProprietaire(proprietaire) {}

TMulticastEvent<TSessionDeTravailChangeEvent>* TNetSessionDeTravail::GetEvenementChangement()
    const {
  return FEvenements ? &FEvenements->Event<TSessionDeTravailChangeEvent>() : nullptr;
}

void TNetSessionDeTravail::Notifier() {
  if (TMulticastEvent<TSessionDeTravailChangeEvent>* evenement = GetEvenementChangement())
    evenement->Invoquer(this);
}

void TNetSessionDeTravail::Ouvrir() {
  if (FOuverte || !PeutOuvrir()) return;
  FOuverte = true;
  Notifier();
}

void TNetSessionDeTravail::Fermer() {
  if (!FOuverte) return;
  FOuverte = false;
  Notifier();
}

}  // namespace ql
