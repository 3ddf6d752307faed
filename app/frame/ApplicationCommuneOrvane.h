// Adds the program's own message and error display, the peers manager, the commit mode, the
// exclusive-mode hooks and the single-instance rule.
#pragma once

#include "app/frame/ApplicationDBOrvane.h"
#include "foundation/core/I_ModeCommit.h"

namespace ql {

// This program's commit mode: never deferred.
class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommit {
  QL_CLASS(TModeCommitApplication, TObjetInterfacable)

 public:
  TModeCommitApplication() : TObjetInterfacable(true) {}
  bool ModeCommit() override { return false; }
};

class TApplicationCommuneOrvane : public TApplicationDBOrvane {
  QL_CLASS(TApplicationCommuneOrvane, TApplicationDBOrvane)

 public:
  // An information box with the title, the text and OK.
  void AfficherErreur(const String& ATitre, const String& ATexte) override;
  // The text under the title, then "Fin de traitement", until the user closes it.
  void AfficherMessage(const String& ATitre, const String& ATexte) override;
  // The service actions of the command line (ServiceNTOrvane).
  bool TraiterLigneDeCommande() override;
  void Initialiser() override;
  void Demarrer() override;
  void Terminer() override;
  void SurErreurVerification(IErreur* AErreur) override;

  // The desktop system has no version or XML-service requirement here: both checks pass.
  virtual void VerifierVersionWindows() {}
  virtual void VerifierMSXML() {}
  virtual bool EtatModeExclusif(Integer AEtat) { return false; }
  virtual bool DemanderModeExclusif(Integer A, Integer B, Integer C) {
    return AccorderModeExclusif(A, B, C);
  }
  virtual bool AccorderModeExclusif(Integer, Integer, Integer) { return true; }
  virtual void SuspendreNotificationsFenetrePrincipale(bool ASuspendre) {}

  // Takes the first free place of ANombrePlaces; Exception with the single-instance message
  // (empty when no message is wanted) when every place is taken.
  void VerifierInstanceUnique(bool AAvecMessage, const String& ANom, Integer ANombrePlaces,
                              const String& AClasseFenetre);

 private:
  bool FPeersEnregistres = false;
  bool FModeCommitEnregistre = false;
};

TApplicationCommuneOrvane* GetApplicationCommune();

}  // namespace ql
