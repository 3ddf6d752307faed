// The base of list windows: while docked, the window is the current list of its kind in the
// table of current lists, which the rest of the program reads to learn the user's selection.
#pragma once

#include "app/display/EcnAffichage.h"
#include "app/display/OvCompositionAffichage.h"
#include "screens/lists/ImplFormAffichageClientGraphique.h"

namespace ql {

class TImplFormAffichageListe : public TImplFormAffichageClientGraphique, public virtual IAffichageListe {
  QL_CLASS(TImplFormAffichageListe, TImplFormAffichageClientGraphique)

 public:
  using TImplFormAffichageClientGraphique::TImplFormAffichageClientGraphique;
  using TImplFormAffichage::InsererContenuDans;
  using TImplFormAffichage::RecupererContenu;

  // The window's kind; none unless a list window says otherwise.
  virtual TypeGenreListe GenreListe() { return TypeGenreListe::GL_Aucune; }

  // What the composition asks.
  TControle* Controle() override { return GetContenu(); }
  Byte GetGenreListe() override { return Byte(GenreListe()); }
  void Inserer(TControle* AHote) override { TImplFormAffichage::InsererContenuDans(AHote); }
  void Retirer() override { TImplFormAffichage::RecupererContenu(); }
  // The content takes the rectangle offered.
  void Placer(Word ACodeTaille, TRect& ARect) override;
  void Actualiser() override {}

  // The kind's entry holds this window's interface (the one held before released).
  void DeclarerListeCourante();
  // The kind's entry holds no window any more (even when another of its kind was docked since).
  void RetirerListeCourante();

 protected:
  void ContenuInsere() override { DeclarerListeCourante(); }
  void ContenuRecupere() override { RetirerListeCourante(); }
};

}  // namespace ql
