// The display engine over a small tree, with doubles of the window's two controls and of the
// composition.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "app/display/ImplMoteurAffichage.h"
#include "app/display/OvAffichage.h"
#include "app/display/I_ControleCollectionAffichage.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvOnglet.h"
#include "app/display/SelectionAffichage.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/stores/SauvegardeurProprietes.h"

namespace ql {
namespace {

class TRacineEssai : public TOvGroupesDeTravail {
 public:
  using TOvGroupesDeTravail::TOvGroupesDeTravail;
  void Init() override {
    auto* notes = Construire<TOvGroupeDeTravail>(this, u"NOTES");
    auto* saisie = Construire<TOvOnglet>(notes->Enfants(), u"SAISIEMATIERE");
    Construire<TOvAffichage>(saisie->Enfants(), u"AFFICHAGESEUL");
    Construire<TOvAffichage>(saisie->Enfants(), u"AFFICHAGECLASSE");
  }
};

struct TCompositionEssai : TOvCompositionAffichage {
  TOvAffichage* Affiche = nullptr;
  void ChangerAffichage(TOvAffichage* a, TControle*) override { Affiche = a; }
  TOvAffichage* AffichageCourant() const override { return Affiche; }
  Word ClasseTaille(Integer, Integer) override { return 0; }
};

// Activates through the tree, as the drawn controls do.
struct TControleEssai : IControleCollectionAffichage {
  TGroupesDeTravail* Racine = nullptr;
  bool Niveau0 = true;  // the workspace bar, else the strip below a workspace
  bool FEnabled = true, FVisible = true;
  std::vector<std::string> Appels;
  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool v) override { FEnabled = v; }
  bool Visible() const override { return FVisible; }
  void SetVisible(bool v) override { FVisible = v; }
  TObjetAffichage* ActiverAdresse(StringView a, bool forcer) override {
    Appels.push_back(StringToUtf8(a) + (forcer ? " forcé" : ""));
    if (!Niveau0) return nullptr;
    TAffichage* cible = Racine->AffichageFromAdresse(a);
    if (!cible || (cible->EstCourant() && cible->Racine()->EstCourant() && !forcer)) return nullptr;
    return cible->Activer(true, true) ? cible : nullptr;
  }
  void Resynchroniser(bool r) override { Appels.push_back(r ? "reconstruire" : "resynchroniser"); }
  void Reorganiser() override { Appels.push_back("reorganiser"); }
  void Repeindre() override { Appels.push_back("repeindre"); }
};

class TSelectionEssai : public TSelectionAffichage {
  QL_CLASS(TSelectionEssai, TSelectionAffichage)
};
class TSelectionGardee : public TSelectionAffichagePersistant {
  QL_CLASS(TSelectionGardee, TSelectionAffichagePersistant)
};

class MoteurAffichage : public ::testing::Test {
 public:
  void SetUp() override {
    auto c = std::make_unique<TCompositionEssai>();
    composition = c.get();
    moteur = IPtr<IMoteurAffichage>(
        Construire<TMoteurAffichage>(Construire<TRacineEssai>(nullptr), String(), nullptr, std::move(c)));
    barre.Racine = bande.Racine = moteur->GetGroupesDeTravail();
    bande.Niveau0 = false;
    moteur->SetControles(&bande, &barre);
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, moteur.get());
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID); }
  TOvAffichage* Affichage(const Char* id) {
    return static_cast<TOvAffichage*>(moteur->GetGroupesDeTravail()->Affichage(u"NOTES", u"SAISIEMATIERE", id));
  }

  void Cacher(TObject*, TObjetAffichage*, TypeEtatObjetAffichage& e) { e.Visible = false; }

  IPtr<IMoteurAffichage> moteur;
  TCompositionEssai* composition;
  TControleEssai barre, bande;
};

TEST_F(MoteurAffichage, IdentifiantsDesNiveauxCourants) {
  EXPECT_EQ(moteur->IdentifiantNiveau(0), u"");
  ASSERT_TRUE(Affichage(u"AFFICHAGECLASSE")->Activer(true, false));
  EXPECT_EQ(moteur->IdentifiantNiveau(0), u"NOTES");
  EXPECT_EQ(moteur->IdentifiantNiveau(1), u"SAISIEMATIERE");
  EXPECT_EQ(moteur->IdentifiantNiveau(2), u"AFFICHAGECLASSE");
  EXPECT_EQ(moteur->IdentifiantNiveau(3), u"AFFICHAGECLASSE");
  EXPECT_EQ(moteur->IdentifiantNiveau(-1), u"");
  EXPECT_TRUE(moteur->IdentifiantNiveauParmi(0, {u"DONNEES", u"NOTES"}));
  EXPECT_FALSE(moteur->IdentifiantNiveauParmi(0, {u"notes"}));
}

TEST_F(MoteurAffichage, OuEstLUtilisateur) {
  EXPECT_FALSE(moteur->EstDansGroupeDeTravail(u"NOTES"));
  moteur->ChangerAffichage(Affichage(u"AFFICHAGESEUL"), reinterpret_cast<TControle*>(this));
  EXPECT_TRUE(moteur->EstDansGroupeDeTravail(u"NOTES"));
  EXPECT_TRUE(moteur->EstDansUnGroupeDeTravail({u"X", u"NOTES"}));
  EXPECT_TRUE(moteur->EstDansOnglet(u"NOTES", u"SAISIEMATIERE"));
  EXPECT_TRUE(moteur->EstAffichage(u"NOTES", u"SAISIEMATIERE", u"AFFICHAGESEUL"));
  EXPECT_FALSE(moteur->EstAffichage(u"NOTES", u"SAISIEMATIERE", u"affichageseul"));
  EXPECT_TRUE(barre.Enabled());
  EXPECT_TRUE(bande.Visible());
}

TEST_F(MoteurAffichage, AllerARevientALAffichageFerme) {
  EXPECT_FALSE(moteur->AllerA(u"", false));
  ASSERT_TRUE(moteur->AllerA(u"NOTES.SAISIEMATIERE.AFFICHAGECLASSE", false));
  moteur->ChangerAffichage(Affichage(u"AFFICHAGECLASSE"), reinterpret_cast<TControle*>(this));
  moteur->ChangerAffichage(nullptr, nullptr);
  EXPECT_FALSE(barre.Enabled());
  EXPECT_FALSE(bande.Visible());
  EXPECT_EQ(moteur->GetAdresse(), u"NOTES.SAISIEMATIERE.AFFICHAGECLASSE");
  barre.Appels.clear();
  ASSERT_TRUE(moteur->AllerA(u"", true));
  EXPECT_EQ(barre.Appels, (std::vector<std::string>{"NOTES.SAISIEMATIERE.AFFICHAGECLASSE forcé"}));
}

TEST_F(MoteurAffichage, UneAdresseDejaAfficheeEstDemandeeALaBandeSansForcer) {
  ASSERT_TRUE(moteur->AllerA(u"NOTES.SAISIEMATIERE.AFFICHAGESEUL", false));
  moteur->ChangerAffichage(Affichage(u"AFFICHAGESEUL"), reinterpret_cast<TControle*>(this));
  EXPECT_FALSE(moteur->AllerA(u"NOTES.SAISIEMATIERE.AFFICHAGESEUL", false));
  EXPECT_EQ(bande.Appels, (std::vector<std::string>{"SAISIEMATIERE.AFFICHAGESEUL"}));
}

TEST_F(MoteurAffichage, ValiderAdresseEfface) {
  moteur->SetAdresse(u"NOTES.SAISIEMATIERE.AFFICHAGESEUL");
  moteur->ValiderAdresse();
  EXPECT_EQ(moteur->GetAdresse(), u"NOTES.SAISIEMATIERE.AFFICHAGESEUL");
  Affichage(u"AFFICHAGESEUL")->Actif = false;
  moteur->ValiderAdresse();
  EXPECT_EQ(moteur->GetAdresse(), u"");
}

TEST_F(MoteurAffichage, LesSelectionsNonPersistantesTombentALaFermeture) {
  TSelectionAffichage* s = moteur->SelectionPourClasse(TSelectionEssai::ClassInfo());
  auto* g = static_cast<TSelectionGardee*>(moteur->SelectionPourClasse(TSelectionGardee::ClassInfo()));
  g->GetPropriete()->Ajouter(u"A", TProprietes::TypeValeurProp::DepuisInteger(4));
  EXPECT_EQ(moteur->SelectionPourClasse(TSelectionEssai::ClassInfo()), s);
  moteur->ChangerAffichage(nullptr, nullptr);
  EXPECT_EQ(moteur->GetSelections().size(), 1u);
  EXPECT_EQ(moteur->SelectionPourClasse(TSelectionGardee::ClassInfo()), g);
  EXPECT_EQ(g->GetPropriete()->Get(u"A", Integer(0)), 4);
  EXPECT_THROW(moteur->SelectionPourClasse(TSelectionAffichage::ClassInfo()), EAbstractError);
}

TEST_F(MoteurAffichage, MemoriserRemplaceLaSelectionDeLaClasse) {
  auto* a = Construire<TSelectionEssai>();
  auto* b = Construire<TSelectionEssai>();
  moteur->MemoriserSelection(a);
  moteur->MemoriserSelection(b);
  EXPECT_EQ(moteur->SelectionPourClasse(TSelectionEssai::ClassInfo()), b);
}

TEST_F(MoteurAffichage, ActualiserEtatsPasseAuSuivantDisponible) {
  ASSERT_TRUE(moteur->AllerA(u"NOTES.SAISIEMATIERE.AFFICHAGESEUL", false));
  moteur->ChangerAffichage(Affichage(u"AFFICHAGESEUL"), reinterpret_cast<TControle*>(this));
  EXPECT_FALSE(moteur->ActualiserEtats(true, true));
  EXPECT_EQ(barre.Appels.back(), "repeindre");
  Affichage(u"AFFICHAGESEUL")->OnEtat = TEvenementEtatObjetAffichage(static_cast<MoteurAffichage*>(this), &MoteurAffichage::Cacher);
  barre.Appels.clear();
  EXPECT_TRUE(moteur->ActualiserEtats(true, false));
  EXPECT_EQ(barre.Appels.front(), "NOTES.SAISIEMATIERE.AFFICHAGECLASSE");
  EXPECT_EQ(barre.Appels.back(), "reconstruire");
}

// Stands in the place of a freed control: any call the engine still makes there is counted.
int AppelsSurControleLibere = 0;
struct TControleLibere : IControleCollectionAffichage {
  bool Enabled() const override { return ++AppelsSurControleLibere, false; }
  void SetEnabled(bool) override { ++AppelsSurControleLibere; }
  bool Visible() const override { return ++AppelsSurControleLibere, false; }
  void SetVisible(bool) override { ++AppelsSurControleLibere; }
  TObjetAffichage* ActiverAdresse(StringView, bool) override { return ++AppelsSurControleLibere, nullptr; }
  void Resynchroniser(bool) override { ++AppelsSurControleLibere; }
  void Reorganiser() override { ++AppelsSurControleLibere; }
  void Repeindre() override { ++AppelsSurControleLibere; }
};
static_assert(sizeof(TControleLibere) <= sizeof(TControleEssai));

TEST_F(MoteurAffichage, UnControleLibereNEstPlusAppele) {
  // The window's controls go before the engine (the window closes first). Each lives in storage
  // of the test's own, where a marker takes its place once it is freed.
  alignas(TControleEssai) unsigned char placeBarre[sizeof(TControleEssai)];
  alignas(TControleEssai) unsigned char placeBande[sizeof(TControleEssai)];
  auto* b = new (placeBarre) TControleEssai;
  auto* d = new (placeBande) TControleEssai;
  b->Racine = d->Racine = moteur->GetGroupesDeTravail();
  d->Niveau0 = false;
  moteur->SetControles(d, b);
  ASSERT_TRUE(moteur->AllerA(u"NOTES.SAISIEMATIERE.AFFICHAGESEUL", false));
  moteur->ChangerAffichage(Affichage(u"AFFICHAGESEUL"), reinterpret_cast<TControle*>(this));
  EXPECT_TRUE(b->Enabled());
  b->~TControleEssai();
  d->~TControleEssai();
  new (placeBarre) TControleLibere;
  new (placeBande) TControleLibere;
  AppelsSurControleLibere = 0;
  // Closing the display, going somewhere, refreshing: nothing reaches the freed controls.
  moteur->ChangerAffichage(nullptr, nullptr);
  EXPECT_FALSE(moteur->AllerA(u"NOTES.SAISIEMATIERE.AFFICHAGECLASSE", true));
  EXPECT_FALSE(moteur->ActualiserEtats(false, true));
  moteur->Rafraichir();
  EXPECT_EQ(AppelsSurControleLibere, 0);
  std::launder(reinterpret_cast<TControleLibere*>(placeBarre))->~TControleLibere();
  std::launder(reinterpret_cast<TControleLibere*>(placeBande))->~TControleLibere();
  // Controls given afterwards are used again.
  moteur->SetControles(&bande, &barre);
  EXPECT_TRUE(moteur->AllerA(u"NOTES.SAISIEMATIERE.AFFICHAGECLASSE", true));
}

TEST(AccesMoteurAffichage, RienDEnregistreDonneNil) {
  EXPECT_FALSE(GetMoteurAffichage());
}

}  // namespace
}  // namespace ql
