// This edition: the connected-user manager, the display engine, the local peer, the single
// instance and the main forms.
#pragma once

#include "app/frame/ApplicationClientGraphique.h"

namespace ql {

class TEcranPrincipal;

class TApplicationQuillary : public TApplicationClientGraphique {
  QL_CLASS(TApplicationQuillary, TApplicationClientGraphique)

 public:
  // Registers the application information first, then runs the chain.
  void Initialiser() override;
  void Demarrer() override;
  void Terminer() override;

  TEcranPrincipal* EcranPrincipal() const { return FEcranPrincipal; }
  // The base file named on the command line (empty when none).
  const String& FichierLigneDeCommande() const { return FFichierLigneDeCommande; }
  // Whether Demarrer checks the single instance (the run-time's debug hook turns it off).
  bool VerifierInstance = true;

 protected:
  virtual void CreerFichesPrincipales();
  virtual void LibererFichesPrincipales();

 private:
  TEcranPrincipal* FEcranPrincipal = nullptr;
  String FFichierLigneDeCommande;
};

// Builds this edition's application object and declares it as the process-wide instance.
TApplicationOrvane* CreerApplication();

}  // namespace ql
