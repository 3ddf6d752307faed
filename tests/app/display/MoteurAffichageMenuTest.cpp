// The settings engine's menu: built from the tree, refreshed when it opens, a choice activating
// its node and opening the settings window.
#include <gtest/gtest.h>

#include "app/display/ImplMoteurAffichageParametre.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvOnglet.h"
#include "app/display/I_ControleCollectionAffichage.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "ui/graphics/I_GestionSkin.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/graphics/OvGraphicType.h"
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

// Skin data are only compared here: two addresses stand for the program's two.
char SkinDataZero, SkinDataPrincipal;
TOvbsSkinData* SkinData(char& c) { return reinterpret_cast<TOvbsSkinData*>(&c); }

class TGestionSkinEssai : public TObjetInterfacable, public virtual IGestionSkin {
 public:
  TGestionSkinEssai() : TObjetInterfacable(true) {}
  TOvbsSkinData* CreerSkinData() override { return nullptr; }
  void RechargerImages() override {}
  TOvbsSkinData* GetSkinData(Integer n) override { return SkinData(n == 1 ? SkinDataPrincipal : SkinDataZero); }
  void AppliquerSkin(TControle*, Integer) override {}
  void GetJeuCouleursSkin(Integer, TJeuxCouleurs&) override {}
  TOvbsSkinData* GetSkinDataPrincipal() override { return GetSkinData(1); }
  void GetJeuCouleurs(Integer, TJeuxCouleurs&) override {}
  void SetJeuCouleurs(Integer, const TJeuxCouleurs&) override {}
  TFiche* CreerFiche(TClasseFiche, TComposant*, Integer) override { return nullptr; }
  void CreerFicheApplication(TClasseFiche, TFiche*&) override {}
  void ConfigurerMenu(TOvPopupMenu*, Integer) override {}
  void ConfigurerMenuDegrade(TOvPopupMenu*, Integer) override {}
  TBitmap* ImageParNom(const String&, Integer) override { return nullptr; }
  TBitmap* ChargerImageRecoloree(const String&, Integer, bool) override { return nullptr; }
  void DeclarerImagesCommunes(TOvbsSkinData*) override {}
  Integer NombreJeuxCouleurs() override { return 0; }
  String NomJeuCouleurs(Integer) override { return {}; }
  bool ChercherJeuCouleurs(const String&, TJeuxCouleurs&) override { return false; }
  void JeuCouleursParIndex(Integer, TJeuxCouleurs&) override {}
};

// A skinnable form recording what its link receives.
class TFicheSkinnable : public TFiche, public virtual ISkinnable {
 public:
  TFicheSkinnable() : TFiche(nullptr) {}
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  Integer _AddRef() override { return -1; }
  Integer _Release() override { return -1; }
  TOvbsSkinData* GetOvSkinData() override { return FSkinData; }
  void SetOvSkinData(TOvbsSkinData* d) override { Recus.push_back(d); FSkinData = d; }
  bool IsInitialized() override { return FSkinData != nullptr; }
  TEventInitSkinData GetOnInitialiseSkinData() override { return {}; }
  void SetOnInitialiseSkinData(TEventInitSkinData) override {}
  bool GetUseSkinFont() override { return true; }
  void SetUseSkinFont(bool) override {}
  void ResetSkinData(bool fils) override {
    FSkinData = nullptr;
    RemisesAZero += fils ? 1 : 0;
  }
  std::vector<TOvbsSkinData*> Recus;
  int RemisesAZero = 0;

 private:
  TOvbsSkinData* FSkinData = nullptr;
};

// The workspace bar, a panel inside a panel of the form.
class TBarreEssai : public IControleCollectionAffichage {
 public:
  explicit TBarreEssai(TControle* c) : FControle(c) {}
  bool Enabled() const override { return true; }
  void SetEnabled(bool) override {}
  bool Visible() const override { return true; }
  void SetVisible(bool) override {}
  TObjetAffichage* ActiverAdresse(StringView, bool) override { return nullptr; }
  void Resynchroniser(bool r) override { Resynchronisations.push_back(r); }
  void Reorganiser() override {}
  void Repeindre() override { ++Repeintes; }
  TControle* Controle() override { return FControle; }
  std::vector<bool> Resynchronisations;
  int Repeintes = 0;

 private:
  TControle* FControle;
};

TEST(MoteurAffichageParametre, RafraichirRedonneLeSkinPrincipalALaFiche) {
  const IPtr<IMoteurAffichageParametre> moteur(
      Construire<TMoteurAffichageParametre>(Construire<TRacineParametres>(nullptr), nullptr));
  Possede<TFicheSkinnable> fiche(Construire<TFicheSkinnable>());
  auto* panneau = Construire<TControle>(fiche.get());
  panneau->SetParent(fiche.get());
  auto* controle = Construire<TControle>(fiche.get());
  controle->SetParent(panneau);
  TBarreEssai barre(controle);
  moteur->SetControles(nullptr, &barre);

  // Without a skin manager only the bar is refreshed.
  moteur->Rafraichir();
  EXPECT_TRUE(fiche->Recus.empty());
  EXPECT_EQ(barre.Repeintes, 1);

  const IPtr<IGestionSkin> gestion(Construire<TGestionSkinEssai>());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, gestion.get());
  fiche->SetOvSkinData(SkinData(SkinDataZero));
  moteur->Rafraichir();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  ASSERT_EQ(fiche->Recus.size(), 2u);
  EXPECT_EQ(fiche->Recus[1], SkinData(SkinDataPrincipal));
  EXPECT_EQ(fiche->RemisesAZero, 1);
  // Then as the main engine: repainted and resynchronised without rebuilding.
  EXPECT_EQ(barre.Repeintes, 2);
  EXPECT_EQ(barre.Resynchronisations, (std::vector<bool>{false, false}));
  moteur->SetControles(nullptr, nullptr);
}

}  // namespace
}  // namespace ql
