#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>

#include "../CaptureControle.h"
#include "ui/controls/OvSkinMenu.h"
#include "ui/controls/OvSkinPanelArrondi.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvSkinFrame.h"
#include "ui/dialogs/OvSkinMemo.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "../CaptureMenu.h"
#include "ui/vcl/Menus.h"

namespace ql {
namespace {

TEST(SkinMemo, BarreSelonLesLignesVisibles) {
  // 100 pixels, "Wq" 14 high: 7 lines visible.
  EXPECT_FALSE(OvSkinMemo::ParametresBarre(true, 100, 14, 7, 0).Visible);
  const auto p = OvSkinMemo::ParametresBarre(true, 100, 14, 8, 1);
  EXPECT_TRUE(p.Visible);
  EXPECT_EQ(p.Max, 8);
  EXPECT_EQ(p.Page, 8);
  EXPECT_EQ(p.Position, 1);
  EXPECT_FALSE(OvSkinMemo::ParametresBarre(false, 100, 14, 80, 0).Visible);
  // A font of no height counts one line visible.
  EXPECT_TRUE(OvSkinMemo::ParametresBarre(true, 100, 0, 2, 0).Visible);
}

TEST(SkinMemo, BarreExterneEtMolette) {
  TControle hote(nullptr);
  hote.Widget()->resize(300, 200);
  Possede<TOvSkinMemo> memo(Construire<TOvSkinMemo>(nullptr));
  Possede<TOvbsSkinScrollBar> barre(Construire<TOvbsSkinScrollBar>(nullptr));
  memo->SetParent(&hote);
  barre->SetParent(&hote);
  memo->SetBounds(0, 0, 200, 60);
  memo->SetVScrollBar(barre.get());
  hote.Widget()->show();
  memo->SetText(u"une");
  EXPECT_FALSE(barre->Visible());
  String texte;
  for (int i = 0; i < 30; ++i) texte += u"ligne\n";
  memo->SetText(texte);
  EXPECT_TRUE(barre->Visible());
  EXPECT_EQ(barre->Max(), memo->LineCount());
  // One notch towards the user: one line down; the other way, one up.
  const Integer avant = memo->PremiereLigneVisible();
  memo->Molette(-120);
  EXPECT_EQ(memo->PremiereLigneVisible(), avant + 1);
  EXPECT_EQ(barre->Position(), avant + 1);
  memo->Molette(120);
  EXPECT_EQ(memo->PremiereLigneVisible(), avant);
  // The bar scrolls the memo.
  barre->SetPosition(5);
  EXPECT_EQ(memo->PremiereLigneVisible(), 5);
  essais::EnregistrerCapture(*memo, "memo");
  hote.Widget()->hide();
}

TEST(SkinMemo, MenuContextuelDuProgramme) {
  essais::TMenusEnregistres menus;
  auto& items = menus.Items;
  Possede<TOvSkinMemo> memo(Construire<TOvSkinMemo>(nullptr));
  memo->SetText(u"texte");
  memo->SetReadOnly(true);
  int popups = 0;
  memo->OnPopup = [&](TObject* s) {
    ++popups;
    EXPECT_EQ(s, memo->MenuProgramme());
  };
  memo->MenuContextuel(10, 10);
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(items[0].first, u"Annuler");
  EXPECT_EQ(items[2], (std::pair<String, bool>{u"Couper", false}));
  EXPECT_EQ(items[4].first, u"Coller");
  EXPECT_FALSE(items[4].second);
  EXPECT_EQ(items[5], (std::pair<String, bool>{u"Supprimer", false}));
  EXPECT_EQ(items[7], (std::pair<String, bool>{u"Sélectionner tout", true}));
  EXPECT_EQ(popups, 1);
  // All selected: "Sélectionner tout" is off.
  static_cast<QPlainTextEdit*>(memo->Widget())->selectAll();
  memo->MenuContextuel(-1, -1);
  EXPECT_FALSE(items[7].second);
  // A menu of the caller's: shown, and OnPopup not fired.
  TPopupMenu propre(nullptr);
  propre.Items()->Add(Construire<TMenuItem>())->Caption = u"Propre";
  memo->PopupMenu = &propre;
  memo->MenuContextuel(10, 10);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].first, u"Propre");
  EXPECT_EQ(popups, 2);
}

TEST(SkinFrame, CouleurDuSkinQuandIlAUnParentEtEvenements) {
  TOvbsSkinData skin(nullptr);
  skin.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(7));
  Possede<TOvSkinPanelArrondi> hote(Construire<TOvSkinPanelArrondi>(nullptr));
  hote->SetOvSkinData(&skin);
  TComposant proprietaire(nullptr);
  auto* a = Construire<TOvSkinFrame>(&proprietaire);
  auto* b = Construire<TOvSkinFrame>(&proprietaire);
  EXPECT_EQ(a->Name(), u"");
  EXPECT_EQ(b->Name(), u"");
  TObject* envoyeur = nullptr;
  a->OnPostInitSkinData = [&](TObject* s) { envoyeur = s; };
  const TColor avant = a->Color;
  EXPECT_FALSE(a->IsInitialized());
  a->SetParent(hote.get());
  EXPECT_EQ(a->Color, OvConstantes::JeuCouleurs(7).CouleurLight);
  EXPECT_NE(a->Color, avant);
  EXPECT_EQ(envoyeur, &skin);
  // OnDestroy still sees the skin data.
  TOvbsSkinData* vue = nullptr;
  a->OnDestroy = [&] { vue = a->GetOvSkinData(); };
  TObject::Free(a);
  EXPECT_EQ(vue, &skin);
  // Created with skin data: taken before OnCreate (fired at the end of construction).
  Possede<TOvSkinFrame> c(Construire<TOvSkinFrame>(nullptr, &skin));
  EXPECT_EQ(c->GetOvSkinData(), &skin);
  EXPECT_EQ(c->Color, OvConstantes::JeuCouleurs(7).CouleurLight);
}

}  // namespace
}  // namespace ql
