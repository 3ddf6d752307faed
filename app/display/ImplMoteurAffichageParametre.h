// The settings engine: the settings tree as a menu, and the settings window opened on a choice.
#pragma once

#include "app/display/ImplMoteurAffichageMenu.h"

namespace ql {

struct IMoteurAffichageParametre : virtual IMoteurAffichageMenu {
  QL_INTERFACE(IMoteurAffichageParametre, "{45697901-81DA-4069-A9B9-21A7D0B52F6D}")
  virtual bool GetFenetreOuverte() = 0;
  virtual void SetFenetreOuverte(bool AValeur) = 0;
};

// The settings window: given its engine, then shown modally.
struct IFicheModaleAffichageParametre : virtual IInterface {
  QL_INTERFACE(IFicheModaleAffichageParametre, "{45FE4440-683B-4412-A725-43BCF0B02335}")
  virtual void SetMoteurAffichage(IMoteurAffichageParametre* AMoteur) = 0;
  virtual void AfficherModal() = 0;
};

class TMoteurAffichageParametre : public TMoteurAffichageMenu,
                                  public virtual IMoteurAffichageParametre {
  QL_CLASS(TMoteurAffichageParametre, TMoteurAffichageMenu)

 public:
  // An empty address and no events manager.
  TMoteurAffichageParametre(TOvGroupesDeTravail* AGroupesDeTravail,
                            std::unique_ptr<TOvCompositionAffichage> AComposition);
  bool GetFenetreOuverte() override { return FFenetreOuverte; }
  void SetFenetreOuverte(bool AValeur) override { FFenetreOuverte = AValeur; }
  // Gives the form that holds the workspace bar the main skin data again, then refreshes the
  // bar as the main engine does.
  void Rafraichir() override;

 protected:
  void OuvrirFicheModale() override;

 private:
  bool FFenetreOuverte = false;
};

// The settings engine registered under IMoteurAffichageParametre, or nil; EIntfCastError when
// the object registered there does not answer it.
IPtr<IMoteurAffichageParametre> GetMoteurAffichageParametre();

}  // namespace ql
