// A workspace: the first level under the root, holding tabs, drawn in its colour set.
#pragma once

#include "app/display/ObjetAffichage.h"
#include "ui/graphics/OvGraphicType.h"

namespace ql {

class TOnglets;

class TGroupeDeTravail : public TObjetAffichage {
  QL_CLASS(TGroupeDeTravail, TObjetAffichage)

 public:
  TGroupeDeTravail(TObject* ACollection, String AIdentifiant);

  TJeuxCouleurs JeuCouleurs;
  virtual TJeuxCouleurs GetJeuCouleurs() { return JeuCouleurs; }
  virtual void SetJeuCouleurs(const TJeuxCouleurs& AJeu) { JeuCouleurs = AJeu; }
  TOnglets* Onglets() const;

  TColor CouleurCourante() override { return GetJeuCouleurs().CouleurMoyen1; }
  TColor CouleurFond() override { return GetJeuCouleurs().CouleurMoyen1; }
  TColor CouleurSelection() override { return GetJeuCouleurs().CouleurFoncee; }
  TColor CouleurClaire() override { return GetJeuCouleurs().CouleurLight; }
};

}  // namespace ql
