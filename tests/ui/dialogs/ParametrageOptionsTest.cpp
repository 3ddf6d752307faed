#include <gtest/gtest.h>

#include <QTableWidget>

#include "../CaptureControle.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/dialogs/OvFicParametrageOrvane.h"

namespace ql {
namespace {

struct TypeOptionsEssai {
  Boolean traces = false;
  Cardinal delai = 30;
};
TypeOptionsEssai GOptionsEssai;

TOptionsWrapper* CreerJeu(String ANom) {
  static const TypeOptionsEssai defauts;
  return Construire<TOptionsWrapperRTTI<TypeOptionsEssai>>(
      &GOptionsEssai, defauts, std::move(ANom),
      std::vector<TypeInfoOpt>{QL_INFO_OPTION(defauts, traces, "Écrire les traces"),
                               QL_INFO_OPTION(defauts, delai, "Délai en secondes")});
}

TEST(ParametrageOptions, RepartitionDeLaLargeur) {
  const std::array<Integer, 4> l{150, 250, 70, 120};
  EXPECT_EQ(OvFicParametrageOrvane::RepartirLargeur(l, 680), (std::array<Integer, 4>{180, 270, 90, 140}));
  EXPECT_EQ(OvFicParametrageOrvane::RepartirLargeur(l, 500), l);
  EXPECT_EQ(OvFicParametrageOrvane::LargeursColonnes()[0], 150);
}

TEST(ParametrageOptions, LignesGrasEtValeursParDefaut) {
  GOptionsEssai = {};
  Possede<TOptionsWrapper> jeu(CreerJeu(u"Essai"));
  TParametrageOptions p;
  p.Ajouter(jeu.get());
  EXPECT_FALSE(p.AfficherChoix());
  p.Selectionner(0);
  ASSERT_EQ(p.NombreLignes(), 2);
  // Options in name order: "delai", then "traces".
  EXPECT_EQ(p.TexteCellule(0, 1), u"delai");
  EXPECT_EQ(p.TexteCellule(1, 2), u"Écrire les traces");
  EXPECT_FALSE(p.EnGras(2));
  // A Boolean toggles with one edit and shows in bold while it differs from its default.
  EXPECT_TRUE(p.Editer(2, nullptr));
  EXPECT_TRUE(p.EnGras(2));
  EXPECT_FALSE(GOptionsEssai.traces);  // not immediate: the record waits for Valider
  // Another kind needs the value editor, which is absent here.
  EXPECT_FALSE(p.Editer(1, nullptr));
  p.ReinitialiserTout();
  EXPECT_FALSE(p.EnGras(2));
  EXPECT_EQ(p.LigneTapee(u"T"), 2);
  EXPECT_EQ(p.LigneTapee(u"a"), 1);
  EXPECT_EQ(p.LigneTapee(u"z"), 0);
  EXPECT_EQ(p.TexteCellule(0, 3), u"");
}

TEST(ParametrageOptions, ModeImmediatEtPlusieursJeux) {
  GOptionsEssai = {};
  {
    TParametrageOptions p(true);  // owns its sets
    p.Ajouter(CreerJeu(u"Premier"));
    p.Ajouter(CreerJeu(u"Second"));
    EXPECT_TRUE(p.AfficherChoix());
    EXPECT_EQ(p.NomsJeux(), (std::vector<String>{u"Premier", u"Second"}));
    p.Selectionner(1);
    EXPECT_TRUE(p.Editer(2, nullptr));
    EXPECT_TRUE(GOptionsEssai.traces);  // applied at once
    p.ReinitialiserLignes({2});
    EXPECT_FALSE(GOptionsEssai.traces);
  }
  GOptionsEssai = {};
}

TEST(ParametrageOptions, FenetreAvecUnJeu) {
  GOptionsEssai = {};
  Possede<TOptionsWrapper> jeu(CreerJeu(u"Essai"));
  Possede<TOvFicheParametrageOrvane> f(Construire<TOvFicheParametrageOrvane>(nullptr, false));
  f->Parametrage().Ajouter(jeu.get());
  f->Preparer();
  EXPECT_EQ(f->Caption(), u"Configuration");
  EXPECT_FALSE(f->ComboOptions->Visible());
  ASSERT_EQ(f->ListeParam->rowCount(), 2);
  EXPECT_EQ(f->ListeParam->item(1, 0)->text(), "traces");
  f->Parametrage().Editer(2, f.get());
  f->Rafraichir();
  EXPECT_TRUE(f->ListeParam->item(1, 3)->font().bold());
  EXPECT_FALSE(f->ListeParam->item(0, 3)->font().bold());
  f->BtnValeursParDefaut->Click();
  EXPECT_FALSE(f->ListeParam->item(1, 3)->font().bold());
  f->Show();
  essais::EnregistrerCapture(*f, "parametrage_options");
  f->Hide();
}

}  // namespace
}  // namespace ql

#include "../CaptureMenu.h"

namespace ql {
namespace {

TEST(ParametrageOptions, FrappeMenuEtLargeurDesColonnes) {
  GOptionsEssai = {};
  Possede<TOptionsWrapper> jeu(CreerJeu(u"Essai"));
  Possede<TOvFicheParametrageOrvane> f(Construire<TOvFicheParametrageOrvane>(nullptr, false));
  f->Parametrage().Ajouter(jeu.get());
  f->Preparer();
  f->Taper(u"t");
  EXPECT_EQ(f->ListeParam->currentRow(), 1);
  // The selected row back to its default through the list's menu.
  f->Parametrage().Editer(2, f.get());
  f->Rafraichir();
  EXPECT_TRUE(f->ListeParam->item(1, 3)->font().bold());
  f->ListeParam->selectRow(1);
  essais::TMenusEnregistres menus;
  f->PopUpListe()->Popup(0, 0);
  ASSERT_EQ(menus.Items.size(), 1u);
  EXPECT_EQ(menus.Items[0].first, u"Valeur par défaut");
  f->PopUpListe()->Items()->Items(0)->Click();
  EXPECT_FALSE(f->ListeParam->item(1, 3)->font().bold());
  // A list wider than its columns shares the extra width.
  f->ListeParam->resize(900, 200);
  f->ElargirColonnes();
  Integer total = 0;
  for (int i = 0; i < 4; ++i) total += f->ListeParam->columnWidth(i);
  EXPECT_EQ(total, f->ListeParam->contentsRect().width());
}

}  // namespace
}  // namespace ql
