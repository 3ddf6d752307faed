// A workspace of the graphic client: its own colour set, shown grey while the root asks it.
#pragma once

#include "app/display/GroupeDeTravail.h"

namespace ql {

class TOvGroupeDeTravail : public TGroupeDeTravail {
  QL_CLASS(TOvGroupeDeTravail, TGroupeDeTravail)

 public:
  // Asks the root before any activation.
  TOvGroupeDeTravail(TObject* ACollection, String AIdentifiant);

  TJeuxCouleurs JeuCouleursPropre;
  // The grey set while the root shows grey, else JeuCouleurs.
  TJeuxCouleurs GetJeuCouleurs() override;
  // Records the set as the workspace's own and applies it.
  void SetJeuCouleurs(const TJeuxCouleurs& AJeu) override;
  // Writes JeuCouleurs unless the root shows grey.
  void AppliquerJeuCouleurs(const TJeuxCouleurs& AJeu);
  void ForcerJeuCouleurs(const TJeuxCouleurs& AJeu) { JeuCouleurs = AJeu; }
  const TJeuxCouleurs& GetJeuCouleursBrut() const { return JeuCouleurs; }

 private:
  bool RacineEnGris() const;
};

}  // namespace ql
