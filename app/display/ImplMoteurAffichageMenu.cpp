#include "app/display/ImplMoteurAffichageMenu.h"

#include "app/display/OvGroupesDeTravail.h"
#include "ui/vcl/Menus.h"

namespace ql {

void TMoteurAffichageMenu::AjouterEnfants(TMenuItem* AMenu, TObjetAffichage* ANoeud) {
  TCollectionAffichage* enfants = ANoeud->Enfants();
  for (Integer i = 0; enfants && i < enfants->Nombre(); ++i) {
    TObjetAffichage* e = enfants->Items(i);
    auto* item = AMenu->Add(Construire<TMenuItem>());
    item->Caption = u"   " + e->Libelle;
    item->Checked = e->EstCourant();
    item->Tag = e;
    item->OnClick = [this](TMenuItem* m) { ChoisirItem(m); };
    AjouterEnfants(AMenu, e);
  }
}

void TMoteurAffichageMenu::ConstruireMenu(TMenuItem* AMenu) {
  if (!AMenu || !FGroupesDeTravail) return;
  for (Integer g = 0; g < FGroupesDeTravail->Nombre(); ++g) {
    TObjetAffichage* groupe = FGroupesDeTravail->Items(g);
    if (g > 0) AMenu->Add(Construire<TMenuItem>())->Caption = String(1, u'-');
    auto* item = AMenu->Add(Construire<TMenuItem>());
    item->Caption = AnsiUpperCase(groupe->Libelle);
    item->Checked = groupe->EstCourant();
    item->Tag = groupe;
    item->Break = groupe->Identifiant() == FIDGroupeNouvelleColonne;
    item->OnClick = [this](TMenuItem* m) { ChoisirItem(m); };
    AjouterEnfants(AMenu, groupe);
  }
  AMenu->OnClick = [this](TMenuItem* m) { RafraichirMenu(m); };
}

void TMoteurAffichageMenu::RafraichirMenu(TMenuItem* AMenu) {
  if (!AMenu || !FGroupesDeTravail) return;
  TypeChangementsUpdateCollectionAffichage changements;
  FGroupesDeTravail->Update(changements);
  for (Integer i = 0; i < AMenu->Count(); ++i) {
    TMenuItem* item = AMenu->Items(i);
    auto* noeud = dynamic_cast<TObjetAffichage*>(item->Tag);
    if (!noeud) continue;
    TObjetAffichage* parent = noeud->Parent();
    item->Caption = parent ? u"   " + noeud->Libelle : AnsiUpperCase(noeud->Libelle);
    item->Visible = noeud->Visible && (!parent || parent->Visible);
    item->Enabled = noeud->Actif;
    item->Checked = parent && noeud->EstCourant();
  }
  // A separator shows between two visible items, unless the next one starts a new column.
  for (Integer i = 0; i < AMenu->Count(); ++i) {
    TMenuItem* item = AMenu->Items(i);
    if (!item->EstSeparateur()) continue;
    const TMenuItem* avant = i > 0 ? AMenu->Items(i - 1) : nullptr;
    const TMenuItem* apres = i + 1 < AMenu->Count() ? AMenu->Items(i + 1) : nullptr;
    item->Visible = avant && apres && avant->Visible && apres->Visible && !apres->Break;
  }
}

void TMoteurAffichageMenu::ChoisirItem(TMenuItem* AItem) {
  auto* noeud = AItem ? dynamic_cast<TObjetAffichage*>(AItem->Tag) : nullptr;
  if (!noeud) return;
  noeud->Activer(true, true);
  if (FClasseFicheModale) OuvrirFicheModale();
}

}  // namespace ql
