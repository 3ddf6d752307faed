// The display engine: owns the display tree and the composition, navigates by dotted address,
// answers where the user is, refreshes the tree's states and keeps the shared selections.
#pragma once

#include <memory>

#include "app/display/I_MoteurAffichage.h"
#include "app/display/OvCompositionAffichage.h"

namespace ql {

class TMulticastEventsManager;

class TMoteurAffichage : public TObjetInterfacable, public virtual IMoteurAffichage {
  QL_CLASS(TMoteurAffichage, TObjetInterfacable)

 public:
  // Takes the root and the composition; gives the root the events manager and the composition
  // the root; runs the root's Init. Frees itself on its last release.
  TMoteurAffichage(TOvGroupesDeTravail* AGroupesDeTravail, String AAdresse,
                   TMulticastEventsManager* AGestionnaireEvenements,
                   std::unique_ptr<TOvCompositionAffichage> AComposition);
  ~TMoteurAffichage() override;

  TOvGroupesDeTravail* GetGroupesDeTravail() override { return FGroupesDeTravail; }
  TOvCompositionAffichage* GetComposition() override { return FComposition.get(); }
  void SetControles(IControleCollectionAffichage* AControleOngletsEtAffichages,
                    IControleCollectionAffichage* AControleGroupesDeTravail) override;
  void SetAdresse(const String& AAdresse) override { FAdresse = AAdresse; }
  void ValiderAdresse() override;
  bool EstDansGroupeDeTravail(StringView AIDGroupe) override;
  bool EstDansUnGroupeDeTravail(const std::vector<String>& AIDGroupes) override;
  bool EstDansOnglet(StringView AIDGroupe, StringView AIDOnglet) override;
  bool EstAffichage(StringView AIDGroupe, StringView AIDOnglet, StringView AIDAffichage) override;
  String GetAdresse() override;
  String IdentifiantNiveau(Integer ANiveau) override;
  bool IdentifiantNiveauParmi(Integer ANiveau, const std::vector<String>& AIdentifiants) override;
  void ChangerAffichage(TOvAffichage* AAffichage, TControle* AParent) override;
  bool AllerA(StringView AAdresse, bool AForcer) override;
  bool AllerAAffichage(StringView AIDGroupe, StringView AIDOnglet, StringView AIDAffichage,
                       bool AForcer) override;
  bool ActualiserEtats(bool AChoisirSuivant, bool ARepeindre) override;
  void Rafraichir() override;
  void MemoriserSelection(TSelectionAffichage* ASelection) override;
  TSelectionAffichage* SelectionPourClasse(TClass AClasse) override;
  const TDictionnaireSelections& GetSelections() override { return FSelections; }

 protected:
  TOvAffichage* AffichageAffiche() const;
  TOvGroupesDeTravail* FGroupesDeTravail;
  std::unique_ptr<TOvCompositionAffichage> FComposition;
  String FAdresse;
  IControleCollectionAffichage* FControleOngletsEtAffichages = nullptr;
  IControleCollectionAffichage* FControleGroupesDeTravail = nullptr;
  TDictionnaireSelections FSelections;  // owns its values
};

}  // namespace ql
