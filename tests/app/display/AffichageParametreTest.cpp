// The settings tab with its single page, and the page form's operations over the settings
// engine.
#include <gtest/gtest.h>

#include "app/display/AffichageParametre.h"
#include "app/display/Affichages.h"
#include "app/display/ImplFormAffichageParametre.h"
#include "app/display/ImplMoteurAffichageParametre.h"
#include "app/display/OngletParametre.h"
#include "app/display/OvCompositionAffichage.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "foundation/core/DictionnaireExtensions.h"

namespace ql {
namespace AffichageParametreTests {

Integer PagesLiberees = 0;

class TPageEssai : public TAffichageParametre {
  QL_CLASS(TPageEssai, TAffichageParametre)
 public:
  TPageEssai() : TAffichageParametre(nullptr) {}
  ~TPageEssai() override { ++PagesLiberees; }
};

class TRacineEssai : public TOvGroupesDeTravail {
 public:
  using TOvGroupesDeTravail::TOvGroupesDeTravail;
  void Init() override {
    auto* w = Construire<TOvGroupeDeTravail>(this, u"W");
    Onglet = Construire<TOngletParametre>(w->Enfants(), u"GRILLEHORAIRE");
    Onglet->SetAffichage(Construire<TPageEssai>());
  }
  TOngletParametre* Onglet = nullptr;
};

struct TCompositionEssai : TOvCompositionAffichage {
  std::vector<std::string> Appels;
  void ChangerAffichage(TOvAffichage*, TControle*) override {}
  TOvAffichage* AffichageCourant() const override { return nullptr; }
  void RafraichirAffichage(bool a, bool b) override {
    Appels.push_back(std::string("rafraichir ") + (a ? "1" : "0") + (b ? "1" : "0"));
  }
  void Disposer() override { Appels.push_back("disposer"); }
  Word ClasseTaille(Integer, Integer) override { return 0; }
};

TEST(OngletParametre, PageUniqueAdresseeParSonOnglet) {
  PagesLiberees = 0;
  TRacineEssai* racine = Construire<TRacineEssai>(nullptr);
  racine->Init();
  TOngletParametre* onglet = racine->Onglet;
  TAffichageParametre* page = onglet->Affichage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Identifiant(), u"AFFICHAGESEUL");
  EXPECT_TRUE(page->PossedeImage());
  EXPECT_EQ(page->GetAdresse(), u"W.GRILLEHORAIRE.AFFICHAGESEUL");
  EXPECT_EQ(page->Parent(), onglet);
  EXPECT_EQ(onglet->Affichages()->Nombre(), 0);
  EXPECT_EQ(onglet->Enfants()->ObjetAffichageCourant(), page);

  // A second page frees the first; the tab's children name the new one.
  auto* seconde = Construire<TPageEssai>();
  onglet->SetAffichage(seconde);
  EXPECT_EQ(PagesLiberees, 1);
  EXPECT_EQ(onglet->Enfants()->ObjetAffichageCourant(), seconde);
  // No page: the children no longer name the freed one.
  onglet->SetAffichage(nullptr);
  EXPECT_EQ(PagesLiberees, 2);
  EXPECT_EQ(onglet->Enfants()->ObjetAffichageCourant(), nullptr);
  onglet->SetAffichage(Construire<TPageEssai>());
  TObject::Free(racine);
  EXPECT_EQ(PagesLiberees, 3);
}

TEST(OngletParametre, ActivationCopieeAuMomentDeLAppel) {
  Integer activations = 0;
  struct TCompteur {
    Integer* N;
    void Activee(TObjetAffichage*, bool, bool) { ++*N; }
  } compteur{&activations};
  TOngletParametre* onglet = Construire<TOngletParametre>(nullptr, u"T");
  auto* page = Construire<TPageEssai>();
  page->OnActivation = TEvenementActivationObjetAffichage(&compteur, &TCompteur::Activee);
  onglet->SetAffichage(page);
  ASSERT_TRUE(onglet->OnActivation);
  onglet->OnActivation(onglet, false, false);
  EXPECT_EQ(activations, 1);
  auto* autre = Construire<TPageEssai>();
  onglet->SetAffichage(autre);
  autre->OnActivation = TEvenementActivationObjetAffichage(&compteur, &TCompteur::Activee);
  EXPECT_FALSE(onglet->OnActivation);
  TObject::Free(onglet);
}

TEST(ImplFormAffichageParametre, OperationsSurLeMoteurDesParametres) {
  TImplFormAffichageParametre* sansMoteur = Construire<TImplFormAffichageParametre>(nullptr);
  sansMoteur->ActualiserAffichage();
  sansMoteur->MettreAJourDisposition();
  EXPECT_FALSE(sansMoteur->EstOngletCourant(u"W", u"GRILLEHORAIRE"));
  TObject::Free(sansMoteur);

  auto composition = std::make_unique<TCompositionEssai>();
  TCompositionEssai* c = composition.get();
  TRacineEssai* racine = Construire<TRacineEssai>(nullptr);
  const IPtr<IMoteurAffichageParametre> moteur(Construire<TMoteurAffichageParametre>(racine, std::move(composition)));
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametre::IID, moteur.get());
  TImplFormAffichageParametre* page = Construire<TImplFormAffichageParametre>(nullptr);
  page->ActualiserAffichage();
  page->MettreAJourDisposition();
  EXPECT_EQ(c->Appels, (std::vector<std::string>{"rafraichir 00", "disposer"}));
  // Nothing shown yet.
  EXPECT_FALSE(page->EstOngletCourant(u"W", u"GRILLEHORAIRE"));
  TObject::Free(page);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichageParametre::IID);
}

}  // namespace AffichageParametreTests
}  // namespace ql
