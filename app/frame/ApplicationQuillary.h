// This edition: the connected-user manager, the display engine, the local peer, the single
// instance and the main forms.
#pragma once

#include <memory>

#include "app/frame/ApplicationClientGraphique.h"
#include "business/rules/I_UtilisateurConnecte.h"

namespace ql {

class IEcranPrincipal;

class TApplicationQuillary : public TApplicationClientGraphique {
  QL_CLASS(TApplicationQuillary, TApplicationClientGraphique)

 public:
  // Registers the application information first, then runs the chain.
  void Initialiser() override;
  void Demarrer() override;
  void Terminer() override;

  // The main window and the menus form the screens made (nil without them).
  IEcranPrincipal* EcranPrincipal() const { return FEcranPrincipal; }
  TFiche* FicheMenus() const { return FFicheMenus; }
  // The main window leaves (true) or joins again (false) the notifications of the open bases.
  void SuspendreNotificationsFenetrePrincipale(bool ASuspendre) override;
  // The base file named on the command line (empty when none).
  const String& FichierLigneDeCommande() const { return FFichierLigneDeCommande; }
  // Whether Demarrer checks the single instance (the run-time's debug hook turns it off).
  bool VerifierInstance = true;

 protected:
  virtual void CreerFichesPrincipales();
  virtual void LibererFichesPrincipales();
  // The edition's idle handler: the window's command states and the menus, unless a message box
  // is showing.
  void SurInactiviteEdition(TObject* ASender, bool& AFait);

 private:
  IEcranPrincipal* FEcranPrincipal = nullptr;
  TFiche* FFicheMenus = nullptr;
  String FFichierLigneDeCommande;
  // What the rights rules read of the connected user, installed while the program runs.
  std::unique_ptr<ISourceUtilisateurConnecte> FSourceUtilisateur;
};

// Builds this edition's application object and declares it as the process-wide instance.
TApplicationOrvane* CreerApplication();

}  // namespace ql
