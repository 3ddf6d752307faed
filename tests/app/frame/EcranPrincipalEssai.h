// The main window the screens would give, for the frame's tests: a bare form that counts its idle
// refreshes and records its subscription.
#pragma once

#include "app/frame/I_FichesPrincipales.h"
#include "ui/vcl/Controles.h"

namespace ql::essais {

class TEcranEssai : public TFiche, public IEcranPrincipal {
 public:
  using TFiche::TFiche;
  TFiche* Fiche() override { return this; }
  Integer TaillePoliceAffichage() override { return 12; }
  void MettreAJourBoutons() override { ++Rafraichissements; }
  void MettreAJourTitre() override {}
  void AbonnerNotifications(bool AAbonner) override { Abonne = AAbonner; }
  void AmenerAuPremierPlan() override {}
  void Detacher() override { Abonne = false; }
  int Rafraichissements = 0;
  bool Abonne = true;
};

}  // namespace ql::essais
