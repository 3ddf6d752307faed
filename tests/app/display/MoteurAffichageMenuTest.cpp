// The settings engine's menu: built from the tree, refreshed when it opens, a choice activating
// its node and opening the settings window.
#include <gtest/gtest.h>

#include "app/display/ImplMoteurAffichageParametre.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvOnglet.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Menus.h"

namespace ql {
namespace {

class TRacineParametres : public TOvGroupesDeTravail {
 public:
  using TOvGroupesDeTravail::TOvGroupesDeTravail;
  void Init() override {
    for (const Char* id : {u"GENERAL", u"IMPRESSION", u"RESEAU"}) {
      auto* g = Construire<TOvGroupeDeTravail>(this, id);
      g->Libelle = String(id).substr(0, 1) + LowerCase(String(id).substr(1));
      auto* o = Construire<TOvOnglet>(g->Enfants(), String(id) + u"1");
      o->Libelle = u"Page";
    }
  }
};

int FichesOuvertes = 0;
IMoteurAffichageParametre* MoteurRecu = nullptr;
// A component answering the settings window's interface without counting references, as the
// class library's components do.
class TFicheParametresEssai : public TComposant, public virtual IFicheModaleAffichageParametre {
 public:
  explicit TFicheParametresEssai(TComposant* o) : TComposant(o) {}
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  Integer _AddRef() override { return -1; }
  Integer _Release() override { return -1; }
  void SetMoteurAffichage(IMoteurAffichageParametre* m) override { MoteurRecu = m; }
  void AfficherModal() override { ++FichesOuvertes; }
};
TComposant* CreerFicheEssai(TComposant* o) { return Construire<TFicheParametresEssai>(o); }

TEST(MoteurAffichageParametre, MenuConstruitRafraichiEtChoisi) {
  const IPtr<IMoteurAffichageParametre> moteur(
      Construire<TMoteurAffichageParametre>(Construire<TRacineParametres>(nullptr), nullptr));
  moteur->SetIDGroupeNouvelleColonne(u"RESEAU");
  TMenuItem menu;
  moteur->ConstruireMenu(&menu);
  ASSERT_EQ(menu.Count(), 8);  // 3 workspaces, 3 tabs, 2 separators
  EXPECT_EQ(menu.Items(0)->Caption, u"GENERAL");
  EXPECT_EQ(menu.Items(1)->Caption, u"   Page");
  EXPECT_TRUE(menu.Items(2)->EstSeparateur());
  EXPECT_TRUE(menu.Items(6)->Break);

  // The middle workspace's only tab is hidden: the workspace and a separator hide with it.
  auto* impression = moteur->GetGroupesDeTravail()->Chercher(u"IMPRESSION");
  impression->Enfants()->Items(0)->OnEtat =
      TEvenementEtatObjetAffichage(+[](TObject*, TObjetAffichage*, TypeEtatObjetAffichage& e) { e.Visible = false; });
  menu.Click();
  EXPECT_FALSE(menu.Items(3)->Visible);
  EXPECT_FALSE(menu.Items(4)->Visible);
  EXPECT_FALSE(menu.Items(2)->Visible || menu.Items(5)->Visible);

  moteur->SetClasseFicheModale(&CreerFicheEssai);
  menu.Items(1)->Click();
  EXPECT_TRUE(menu.Items(1)->Tag == moteur->GetGroupesDeTravail()->Onglet(u"GENERAL", u""));
  EXPECT_EQ(moteur->IdentifiantNiveau(1), u"GENERAL1");
  EXPECT_EQ(FichesOuvertes, 1);
  EXPECT_TRUE(MemeObjet(MoteurRecu, moteur.get()));
  menu.Click();
  EXPECT_TRUE(menu.Items(1)->Checked);
  EXPECT_FALSE(menu.Items(0)->Checked);
}

}  // namespace
}  // namespace ql
