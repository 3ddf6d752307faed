// Forwards the modification commands of a base to the other clients, in groups, with the
// asynchronous behaviour. Owned by its base.
#pragma once

#include <deque>
#include <vector>

#include "platform/rtl/Object.h"

namespace ql {

class TCommandeReseau;

class TNetNotifiantReseau : public TObject {
  QL_CLASS(TNetNotifiantReseau, TObject)

 public:
  // The threshold and the group size go through their setters (a value they refuse leaves 0:
  // no threshold, or a group of everything queued).
  TNetNotifiantReseau(Integer aSeuil, Integer aAutorisationsSpeciales, Integer aNbNotifications);
  // Frees the commands still queued.
  ~TNetNotifiantReseau() override;

  // Values of 0 or less are ignored; the group size is lowered to the threshold.
  void SetSeuil(Integer aSeuil);
  // Accepted only above 0 and not above the threshold.
  void SetNbNotifications(Integer aNbNotifications);
  // Queues the commands (the notifier owns them from now on); whenever more than the threshold
  // wait, a group of the group size is sent. Outside a network treatment the rest is then sent
  // as one group and the counters are traced.
  void AjouterCommandesModif(std::vector<Possede<TCommandeReseau>> aCommandes);
  void CommencerTraitementReseau();
  // Sends everything left as one group and traces the counters.
  void TerminerTraitementReseau();

  Integer GetSeuil() const { return FSeuil; }
  Integer GetNbNotifications() const { return FNbNotifications; }
  Integer GetAutorisationsSpeciales() const { return FAutorisationsSpeciales; }
  bool GetTraitementReseauEnCours() const { return FTraitementReseauEnCours; }
  Integer NombreEnAttente() const { return static_cast<Integer>(FBuffer.size()); }
  Cardinal GetNbModifications() const { return FNbModifications; }
  Cardinal GetTempsNotification() const { return FTempsNotification; }

 private:
  // Sends the `n` oldest commands (all of them for 0): one alone is treated by itself, more go
  // in one TNotificationsReseau addressed to peer 1. The results are dropped.
  void Envoyer(Integer n);
  void ReinitialiserCompteurs();
  // On the trace "LenteursImportTym", then the counters are reset.
  void TracerCompteurs();

  Integer FAutorisationsSpeciales;
  std::deque<Possede<TCommandeReseau>> FBuffer;
  Integer FSeuil = 0;
  Integer FNbNotifications = 0;
  bool FTraitementReseauEnCours = false;
  Cardinal FNbModifications = 0;
  Cardinal FTempsNotification = 0;
};

}  // namespace ql
