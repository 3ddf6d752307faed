// A display engine shown as a menu: one item per workspace and per node below it, refreshed
// when the menu opens; a choice activates the node and may open a modal form.
#pragma once

#include "app/display/ImplMoteurAffichage.h"
#include "app/display/OvAffichage.h"

namespace ql {

struct IMoteurAffichageMenu : virtual IMoteurAffichage {
  QL_INTERFACE(IMoteurAffichageMenu, "{E1506738-8B68-40BB-9AB7-5AEC6D083866}")
  virtual void ConstruireMenu(TMenuItem* AMenu) = 0;
  virtual String GetIDGroupeNouvelleColonne() = 0;
  virtual void SetIDGroupeNouvelleColonne(const String& AValeur) = 0;
  virtual TClasseComposant GetClasseFicheModale() = 0;
  virtual void SetClasseFicheModale(TClasseComposant AValeur) = 0;
};

class TMoteurAffichageMenu : public TMoteurAffichage, public virtual IMoteurAffichageMenu {
  QL_CLASS(TMoteurAffichageMenu, TMoteurAffichage)

 public:
  using TMoteurAffichage::TMoteurAffichage;

  void ConstruireMenu(TMenuItem* AMenu) override;
  String GetIDGroupeNouvelleColonne() override { return FIDGroupeNouvelleColonne; }
  void SetIDGroupeNouvelleColonne(const String& AValeur) override { FIDGroupeNouvelleColonne = AValeur; }
  TClasseComposant GetClasseFicheModale() override { return FClasseFicheModale; }
  void SetClasseFicheModale(TClasseComposant AValeur) override { FClasseFicheModale = AValeur; }

  // The menu opens: captions, visibility, enabled and check states from the tree.
  void RafraichirMenu(TMenuItem* AMenu);
  // An item was chosen.
  void ChoisirItem(TMenuItem* AItem);

 protected:
  // Shows the modal form made of FClasseFicheModale once the node is active.
  virtual void OuvrirFicheModale() {}

  String FIDGroupeNouvelleColonne;
  TClasseComposant FClasseFicheModale = nullptr;

 private:
  void AjouterEnfants(TMenuItem* AMenu, TObjetAffichage* ANoeud);
};

}  // namespace ql
