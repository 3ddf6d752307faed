// The root of this program's display tree: the window's colour set and its events, and the
// rule that nothing is activated while an entry is in progress.
#pragma once

#include <functional>

#include "app/display/GroupesDeTravail.h"
#include "platform/rtl/Delegate.h"
#include "ui/graphics/OvGraphicType.h"

namespace ql {

class TMulticastEventsManager;

// The window's colour set changed.
struct TJeuCouleursFenetreChangeEvent {
  using Type = Delegate<void(const TJeuxCouleurs& AJeuxCouleurs)>;
};
// The window colour must be refreshed everywhere.
struct TCouleurFenetreGlobaleAMettreAJourEvent {
  using Type = Delegate<void()>;
};

class TOvGroupesDeTravail : public TGroupesDeTravail {
  QL_CLASS(TOvGroupesDeTravail, TGroupesDeTravail)

 public:
  explicit TOvGroupesDeTravail(TObject* AOwner);

  // Creates the workspaces; empty here, the edition's set fills it.
  virtual void Init() {}

  const TJeuxCouleurs& JeuCouleursFenetre() const { return FJeuCouleursFenetre; }
  // Stores the set, then fires the colour-set event and the global-colour event.
  void SetJeuCouleursFenetre(const TJeuxCouleurs& AJeu);
  TMulticastEventsManager* GestionnaireEvenements = nullptr;  // not owned

  // Refreshes the states with a context telling whether the current base is loaded.
  void Update(TypeChangementsUpdateCollectionAffichage& AChangements);

  // Accepts unless an entry is in progress.
  void OnQueryActivation(TObjetAffichage* AObjetAffichage, bool AFromUserInterface,
                         bool& AActivate) override;

 private:
  TJeuxCouleurs FJeuCouleursFenetre;
};

namespace OvGroupesDeTravail {
// The program-wide test of an entry in progress, installed by the entry fields' layer; none
// installed answers false.
void DefinirTestSaisieEnCours(std::function<bool()> ATest);
bool SaisieEnCours();
}  // namespace OvGroupesDeTravail

}  // namespace ql
