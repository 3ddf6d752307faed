// The display tree: addresses, identifiers, state refresh, activation chains and colours.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "app/display/Affichages.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvCompositionAffichage.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvOnglet.h"
#include "app/display/Onglets.h"
#include "foundation/core/MulticastEvents.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/vcl/Controles.h"

namespace ql {
namespace {

// A tree NOTES(SAISIE(SEUL, CLASSE), BILAN(GLOBAL)), DONNEES(ELEVES(LISTE)) that records the
// handlers' calls.
class ArbreAffichage : public ::testing::Test {
 public:
  void SetUp() override {
    racine = Construire<TOvGroupesDeTravail>(nullptr);
    notes = Construire<TOvGroupeDeTravail>(racine, u"NOTES");
    saisie = Construire<TOvOnglet>(notes->Enfants(), u"SAISIE");
    seul = Construire<TOvAffichage>(saisie->Enfants(), u"SEUL");
    classe = Construire<TOvAffichage>(saisie->Enfants(), u"CLASSE");
    bilan = Construire<TOvOnglet>(notes->Enfants(), u"BILAN");
    global = Construire<TOvAffichage>(bilan->Enfants(), u"GLOBAL");
    donnees = Construire<TOvGroupeDeTravail>(racine, u"DONNEES");
    eleves = Construire<TOvOnglet>(donnees->Enfants(), u"ELEVES");
    liste = Construire<TOvAffichage>(eleves->Enfants(), u"LISTE");
    for (TObjetAffichage* o : {static_cast<TObjetAffichage*>(notes), static_cast<TObjetAffichage*>(saisie),
                               static_cast<TObjetAffichage*>(seul), static_cast<TObjetAffichage*>(classe),
                               static_cast<TObjetAffichage*>(bilan), static_cast<TObjetAffichage*>(global)}) {
      o->OnActivation = TEvenementActivationObjetAffichage(static_cast<ArbreAffichage*>(this), &ArbreAffichage::SurActivation);
      o->OnDesactivation = TEvenementDesactivationObjetAffichage(static_cast<ArbreAffichage*>(this), &ArbreAffichage::SurDesactivation);
    }
  }
  void TearDown() override {
    TObject::Free(racine);
    OvGroupesDeTravail::DefinirTestSaisieEnCours(nullptr);
  }

  void SurActivation(TObjetAffichage* o, bool, bool declencheur) {
    journal.push_back("+" + StringToUtf8(o->Identifiant()) + (declencheur ? "!" : ""));
  }
  void SurDesactivation(TObjetAffichage* o, bool) {
    journal.push_back("-" + StringToUtf8(o->Identifiant()));
  }
  void Refuser(TObjetAffichage*, bool, bool& accepte) { accepte = false; }
  void Invisible(TObject*, TObjetAffichage*, TypeEtatObjetAffichage& e) { e.Visible = false; }
  void Inactif(TObject*, TObjetAffichage*, TypeEtatObjetAffichage& e) { e.Actif = false; }

  TOvGroupesDeTravail* racine;
  TOvGroupeDeTravail *notes, *donnees;
  TOvOnglet *saisie, *bilan, *eleves;
  TOvAffichage *seul, *classe, *global, *liste;
  std::vector<std::string> journal;
};

TEST(AdressesAffichage, DecoupageEtFabrication) {
  EXPECT_TRUE(TCollectionAffichage::SplitAdresse(u"").empty());
  EXPECT_TRUE(TCollectionAffichage::SplitAdresse(u"...").empty());
  EXPECT_EQ(TCollectionAffichage::SplitAdresse(u"NOTES..SAISIEMATIERE."),
            (std::vector<String>{u"NOTES", u"SAISIEMATIERE"}));
  EXPECT_EQ(TCollectionAffichage::FabriqueAdresse(u"", u"X"), u".X");
  EXPECT_EQ(TCollectionAffichage::FabriqueAdresse(u"A", u"B"), u"A.B");
  EXPECT_TRUE(TCollectionAffichage::IDValide(u"NOTES"));
  EXPECT_FALSE(TCollectionAffichage::IDValide(u"NO.TES"));
  struct Cas {
    const Char *g, *o, *a, *attendu;
  };
  for (const Cas& c : {Cas{u"G", u"O", u"A", u"G.O.A"}, Cas{u"G", u"", u"A", u"G"},
                       Cas{u"G", u"O", u"", u"G.O"}, Cas{u"G", u"", u"", u"G"}})
    EXPECT_EQ(TGroupesDeTravail::Adresse(c.g, c.o, c.a), c.attendu);
}

TEST_F(ArbreAffichage, IdentifiantsSansEgardALaCasse) {
  TOvGroupeDeTravail* doublon = Construire<TOvGroupeDeTravail>(nullptr, u"notes");
  EXPECT_EQ(racine->Ajouter(doublon), -1);
  EXPECT_EQ(doublon->Collection(), nullptr);
  TObject::Free(doublon);
  EXPECT_EQ(racine->Chercher(u"Notes"), notes);
  EXPECT_EQ(racine->Affichage(u"notes", u"saisie", u"classe"), classe);
  EXPECT_EQ(classe->GetAdresse(), u"NOTES.SAISIE.CLASSE");
  EXPECT_EQ(racine->AffichageFromAdresse(u"NOTES.SAISIE.SEUL"), seul);
  EXPECT_EQ(racine->AffichageFromAdresse(u"NOTES.INCONNU.SEUL"), nullptr);
  EXPECT_THROW(racine->AffichageFromAdresse(u"NOTES.SAISIE"), EInvalidCast);
  EXPECT_EQ(racine->OngletFromAdresse(u"NOTES"), nullptr);
  EXPECT_EQ(racine->OngletFromAdresse(u"NOTES.BILAN"), bilan);
  EXPECT_EQ(seul->Racine(), notes);
  EXPECT_EQ(seul->SousRacine(), saisie);
  EXPECT_EQ(classe->IdentifiantGroupeDeTravail(), u"NOTES");
  EXPECT_EQ(classe->AdresseOnglet(), u"NOTES.SAISIE");
}

TEST_F(ArbreAffichage, ActiverAvecParentsAppelleLesGestionnairesDuHautVersLeBas) {
  ASSERT_TRUE(classe->Activer(true, true));
  EXPECT_EQ(journal, (std::vector<std::string>{"+NOTES", "+SAISIE", "+CLASSE!"}));
  EXPECT_EQ(racine->GroupeDeTravailCourant(), notes);
  EXPECT_TRUE(classe->EstCourant());
  journal.clear();
  // A tab activated again re-activates its current display.
  ASSERT_TRUE(saisie->Activer(false, false));
  EXPECT_EQ(journal, (std::vector<std::string>{"-SAISIE", "-CLASSE", "+SAISIE!", "-CLASSE", "+CLASSE"}));
}

TEST_F(ArbreAffichage, UnRefusNeChangeRien) {
  ASSERT_TRUE(seul->Activer(true, false));
  journal.clear();
  notes->OnQueryActivation = TEvenementQueryActivationObjetAffichage(static_cast<ArbreAffichage*>(this), &ArbreAffichage::Refuser);
  EXPECT_FALSE(classe->Activer(true, true));
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(seul->EstCourant());
}

TEST_F(ArbreAffichage, RienNEstActiveQuandUneSaisieEstEnCours) {
  OvGroupesDeTravail::DefinirTestSaisieEnCours([] { return true; });
  EXPECT_FALSE(global->Activer(true, true));
  EXPECT_FALSE(global->EstCourant());
  OvGroupesDeTravail::DefinirTestSaisieEnCours([] { return false; });
  EXPECT_TRUE(global->Activer(true, true));
}

TEST_F(ArbreAffichage, UnOngletSansAffichageVisibleDevientInvisible) {
  seul->OnEtat = TEvenementEtatObjetAffichage(static_cast<ArbreAffichage*>(this), &ArbreAffichage::Invisible);
  classe->OnEtat = TEvenementEtatObjetAffichage(static_cast<ArbreAffichage*>(this), &ArbreAffichage::Invisible);
  TypeChangementsUpdateCollectionAffichage changements;
  racine->Update(changements);
  EXPECT_TRUE(changements.Contains(TypeChangementUpdateCollectionAffichage::CUCA_Structure));
  EXPECT_FALSE(saisie->Visible);
  EXPECT_TRUE(notes->Visible);
}

TEST_F(ArbreAffichage, UnOngletDesactiveGardeLEtatDeSesAffichages) {
  saisie->OnEtat = TEvenementEtatObjetAffichage(static_cast<ArbreAffichage*>(this), &ArbreAffichage::Inactif);
  seul->OnEtat = TEvenementEtatObjetAffichage(static_cast<ArbreAffichage*>(this), &ArbreAffichage::Invisible);
  TypeChangementsUpdateCollectionAffichage changements;
  racine->Update(changements);
  EXPECT_FALSE(saisie->Actif);
  EXPECT_TRUE(seul->Visible);
}

TEST_F(ArbreAffichage, LOngletCourantIndisponibleCedeSaPlace) {
  ASSERT_TRUE(seul->Activer(true, false));
  saisie->OnEtat = TEvenementEtatObjetAffichage(static_cast<ArbreAffichage*>(this), &ArbreAffichage::Invisible);
  TypeChangementsUpdateCollectionAffichage changements;
  racine->Update(changements);
  EXPECT_TRUE(bilan->EstCourant());
  // With no other available tab, the invisible one stays current.
  bilan->OnEtat = TEvenementEtatObjetAffichage(static_cast<ArbreAffichage*>(this), &ArbreAffichage::Invisible);
  ASSERT_TRUE(saisie->Activer(false, false));
  changements = {};
  racine->Update(changements);
  EXPECT_TRUE(saisie->EstCourant());
}

TEST_F(ArbreAffichage, SuivantDisponibleRemonteLArbre) {
  EXPECT_EQ(seul->SuivantDisponible(true), classe);
  classe->Visible = false;
  EXPECT_EQ(seul->SuivantDisponible(false), bilan);
  EXPECT_FALSE(classe->EstDisponible());
  EXPECT_EQ(seul->PositionVisible(), 0);
  EXPECT_EQ(bilan->Position(), 1);
}

TEST_F(ArbreAffichage, LeGrisRemplaceLesCouleursDesGroupes) {
  const TJeuxCouleurs& olive = OvConstantes::JeuCouleurs(3);
  notes->SetJeuCouleurs(olive);
  EXPECT_EQ(notes->CouleurCourante(), olive.CouleurMoyen1);
  EXPECT_EQ(saisie->CouleurCourante(), olive.CouleurFoncee);
  EXPECT_EQ(seul->CouleurCourante(), olive.CouleurMoyen1);
  racine->AffichageEnGris = true;
  EXPECT_EQ(notes->CouleurCourante(), OvConstantes::JeuCouleurs(0).CouleurMoyen1);
  const TJeuxCouleurs& iris = OvConstantes::JeuCouleurs(5);
  notes->SetJeuCouleurs(iris);
  EXPECT_EQ(notes->JeuCouleursPropre, iris);
  EXPECT_EQ(notes->GetJeuCouleursBrut(), olive);
}

TEST_F(ArbreAffichage, LeJeuDeCouleursDeLaFenetreEstPublie) {
  TMulticastEventsManager evenements;
  racine->GestionnaireEvenements = &evenements;
  struct Ecouteur {
    std::vector<std::string> recu;
    void Jeu(const TJeuxCouleurs& j) { recu.push_back(StringToUtf8(j.Nom)); }
    void Globale() { recu.push_back("globale"); }
  } e;
  evenements.EventDe<TJeuCouleursFenetreChangeEvent>().Add(
      TJeuCouleursFenetreChangeEvent::Type(&e, &Ecouteur::Jeu));
  evenements.EventDe<TCouleurFenetreGlobaleAMettreAJourEvent>().Add(
      TCouleurFenetreGlobaleAMettreAJourEvent::Type(&e, &Ecouteur::Globale));
  racine->SetJeuCouleursFenetre(OvConstantes::JeuCouleurs(6));
  EXPECT_EQ(e.recu, (std::vector<std::string>{"Menthe", "globale"}));
}

TEST_F(ArbreAffichage, ImageMenuEstLeQuatriemeEtat) {
  auto bande = std::make_shared<QImage>(40, 10, QImage::Format_ARGB32);
  bande->fill(Qt::transparent);
  for (int y = 0; y < 10; ++y)
    for (int x = 30; x < 40; ++x) bande->setPixelColor(x, y, QColor(0, 0, 255));
  EXPECT_FALSE(seul->PossedeImage());
  seul->SetImage(bande);
  const QImage* menu = seul->ImageMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->size(), QSize(10, 10));
  EXPECT_EQ(menu->pixelColor(5, 5), QColor(0, 0, 255));
}

TEST_F(ArbreAffichage, GenreListeDepuisUnEnumere) {
  seul->SetGenreListe(TAlignment::taCenter);
  EXPECT_EQ(seul->GenreListe.FValeur, 2);
  EXPECT_THROW(seul->SetGenreListe(static_cast<TAlignment>(7)), ERangeError);
  EXPECT_THROW(seul->SetGenreListe(5), EConvertError);
}

// Components of a display: a list, a main form, and a component that is neither.
class TListeEssai : public TComposant, public virtual IAffichageListe {
 public:
  explicit TListeEssai(TComposant* o) : TComposant(o) { SetName(u"Liste"); }
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  Integer _AddRef() override { return -1; }
  Integer _Release() override { return -1; }
  TControle* Controle() override { return nullptr; }
  Byte GetGenreListe() override { return 3; }
  void Inserer(TControle*) override {}
  void Retirer() override {}
  void Placer(Word, TRect&) override {}
  void Actualiser() override {}
};
class TFicheEssai : public TComposant, public virtual IAffichage {
 public:
  explicit TFicheEssai(TComposant* o) : TComposant(o) { SetName(u"Fiche"); }
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  Integer _AddRef() override { return -1; }
  Integer _Release() override { return -1; }
  TControle* Controle() override { return nullptr; }
  void Inserer(TControle*) override {}
  void Retirer() override {}
  void Dimensionner(Word, TSize&) override {}
  void Placer(Word, TSize&, TPoint&) override {}
  void Actualiser() override {}
};

TEST_F(ArbreAffichage, CreerContenuGardeCeQuiRepondASonInterface) {
  Possede<TControle> parent(Construire<TControle>(nullptr));
  IPtr<IAffichageListe> principale, secondaire;
  IPtr<IAffichage> fiche;
  // No class: nothing made.
  seul->CreerContenu(parent.get(), principale, secondaire, fiche);
  EXPECT_FALSE(principale || secondaire || fiche);
  EXPECT_EQ(parent->ComponentCount(), 0);

  seul->ClasseListePrincipale = CreerComposant<TListeEssai>;
  seul->ClasseListeSecondaire = CreerComposant<TFicheEssai>;  // not a list
  seul->ClasseFichePrincipale = CreerComposant<TFicheEssai>;
  seul->CreerContenu(parent.get(), principale, secondaire, fiche);
  ASSERT_TRUE(principale);
  EXPECT_EQ(principale->GetGenreListe(), 3);
  EXPECT_FALSE(secondaire);
  ASSERT_TRUE(fiche);
  // All three belong to the parent, the refused one included.
  ASSERT_EQ(parent->ComponentCount(), 3);
  EXPECT_EQ(dynamic_cast<IAffichage*>(parent->Components(2)), fiche.get());
}

}  // namespace
}  // namespace ql
