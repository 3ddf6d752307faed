// The user preference stream against streams written out by hand: the defaults of an old or
// short header, every item read back, the table blocks' recovery rules, and the writer's bytes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/display/ImplGestionSkinClientGraphique.h"
#include "app/display/ImplMoteurAffichage.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvCompositionAffichage.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvOnglet.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"
#include "screens/files/VerParametresUtilisateur.h"
#include "screens/files/VerSauvegardeAutomatique.h"
#include "ui/graphics/I_GestionSkin.h"

namespace ql {
namespace ParametresUtilisateurTests {

using namespace VerParametresUtilisateur;
using Octets = std::vector<Byte>;

// Hand encoders of the stream's forms.
struct TFlux {
  Octets o;
  TFlux& I32(Integer v) {
    for (int i = 0; i < 4; ++i) o.push_back(Byte((static_cast<Cardinal>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  TFlux& Brut(const Octets& b) {
    o.insert(o.end(), b.begin(), b.end());
    return *this;
  }
  TFlux& Dim(const Octets& b) { return I32(static_cast<Integer>(b.size())).Brut(b); }
  TFlux& Chaine(const std::string& utf8) {
    I32(static_cast<Integer>(utf8.size()));
    return Brut(Octets(utf8.begin(), utf8.end()));
  }
  // A 128-byte header: version, then (offset, value) places.
  TFlux& Entete(Byte v0, std::initializer_list<std::pair<int, Integer>> places) {
    Octets h(128, 0);
    const Byte version[4] = {v0, 0, 0, 15};
    for (int i = 0; i < 4; ++i) h[static_cast<std::size_t>(i * 4)] = version[i];
    for (const auto& [offset, valeur] : places)
      for (int i = 0; i < 4; ++i) h[static_cast<std::size_t>(offset + i)] = Byte((static_cast<Cardinal>(valeur) >> (8 * i)) & 0xFF);
    return Brut(h);
  }
  // Items 9 to 21 with plain values.
  TFlux& Fin(const Octets& tableauNotes = {1, 0, 0, 0}) {
    Dim(tableauNotes);
    Dim({0}).Chaine("Bonjour").Chaine(" à tous");  // 10
    Chaine("/photos");                               // 11
    Dim({5});                                        // 12
    Octets positions(168, 0);
    positions[4] = 10;  // first window: left 10, top 20
    positions[8] = 20;
    Dim(positions);                                                 // 13
    Dim({1}).Dim({0}).Dim({1}).Dim({1}).Dim(Octets(14, 1));        // 14
    for (int i = 0; i < 14; ++i) Dim({2, 0, 0, 0}).Dim({1}).Dim({0});  // 15
    Dim({0}).Dim({0}).Dim({0}).Dim({1}).Dim({3, 0, 0, 0}).Dim({0}).Dim({1}).Dim({0});  // 16
    I32(1).I32(8).I32(7).Brut({1, 0, 0, 0});                        // 17
    for (int i = 0; i < 8; ++i) Dim({1});                           // 18
    Dim({0}).Dim({0}).Dim({1});                                     // 19
    Brut({0x54, 0x4C, 0x56, 0x74, 0x6C, 0x76}).I32(0);              // 20
    return Dim({0});                                                // 21
  }
};

// Items 2 to 7: one column, the autosave on every hour, six sorts, a colour, mail-merge options.
TFlux Debut(Byte v0 = 21, std::initializer_list<std::pair<int, Integer>> places = {}) {
  TFlux f;
  f.Entete(v0, places);
  f.I32(1).Brut({2, 30}).Chaine("ColStagiairePeriode").Brut({1}).Chaine("Court").Chaine("Long").I32(4).Brut(Octets(40, 7));
  f.Dim({1, 0xAA, 11, 0});
  for (const char* t : {"a", "b", "c", "d", "e", "f"}) f.Chaine(t);
  f.Dim({0x11, 0x22, 0x33, 0x00});
  f.Dim({1}).Dim({1}).Dim({0}).Dim({9, 0, 0, 0});
  return f;
}

class ParametresUtilisateur : public ::testing::Test {
 protected:
  void SetUp() override {
    VerSauvegardeAutomatique::Finaliser();
    Precedente = BoucleEvenements::Definir(&Boucle);
    ReinitialiserSeams();
    Courants() = TParametresUtilisateur{};
    TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(false);
  }
  void TearDown() override {
    VerSauvegardeAutomatique::Finaliser();
    BoucleEvenements::Definir(Precedente);
    ReinitialiserSeams();
  }
  void Lire(const Octets& o) {
    TMemoryStream flux;
    if (!o.empty()) flux.WriteBuffer(o.data(), static_cast<Int64>(o.size()));
    flux.SetPosition(0);
    LireParametresUtilisateur(flux);
  }
  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
};

TEST_F(ParametresUtilisateur, EnteteAncienOuCourtDonneLesDefauts) {
  for (const Octets& o : {TFlux().Entete(20, {{20, 1}}).o, Octets(127, 21), Octets{}}) {
    Courants().CalculSurmark = true;
    Courants().ParametresTableauNotes = {0, 1, 1, 1};
    Courants().MessagesConfirmation = false;
    TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(false);
    Lire(o);
    EXPECT_FALSE(Courants().CalculSurmark);
    EXPECT_EQ(Courants().ParametresTableauNotes, (std::array<Byte, 4>{1, 0, 0, 0}));
    EXPECT_TRUE(Courants().MessagesConfirmation);
    EXPECT_TRUE(TGestionSauvegardeAuto::SauvegardeAutomatiqueActive());
    EXPECT_EQ(TGestionSauvegardeAuto::GetTimer().Intervalle(), 900000u);
    EXPECT_EQ(Courants().Tableau16, Octets(7, 1));
    EXPECT_EQ(Courants().PositionsPhotos[4], (std::array<Integer, 2>{892, 40}));
    EXPECT_EQ(Courants().PositionsPhotos[0], (std::array<Integer, 2>{-88, 90}));
  }
}

TEST_F(ParametresUtilisateur, ChaqueArticleRelu) {
  TFlux f = Debut(21, {{20, 1}, {36, 1}, {52, 3}, {56, 45000}, {60, 45100}, {68, 1}, {116, 2}, {120, 0}});
  f.I32(1).I32(8).I32(5).Brut({0, 0xEE, 0xEE, 0xEE});  // teachers: 5 not extracted
  for (int i = 1; i < NombreBlocsExtraction; ++i) f.I32(0).I32(TaillesElements[i]);
  Lire(f.Fin().o);
  const TParametresUtilisateur& p = Courants();
  EXPECT_TRUE(p.CalculSurmark);
  EXPECT_TRUE(p.MasquerDonneesAutresProfesseurs);
  EXPECT_EQ(p.PositionEnteteEleve, 3);
  EXPECT_EQ(p.DebutIntervalleVieScolaire.Valeur, 45000);
  EXPECT_EQ(p.FinIntervalleVieScolaire.Valeur, 45100);
  EXPECT_TRUE(p.GrapheMoyenneClasse);
  EXPECT_FALSE(p.NePasUtiliserAssistantSaisie);  // only a stored 1 sets it
  EXPECT_FALSE(p.MessagesConfirmation);
  ASSERT_EQ(p.Colonnes.size(), 1u);
  EXPECT_EQ(p.Colonnes[0].NomColonne, u"ColStagiairePeriode");
  EXPECT_EQ(p.Colonnes[0].LibelleCourt, u"Court");  // stream of 21.0.0.15: labels kept
  EXPECT_EQ(p.Colonnes[0].Rang, 4);
  EXPECT_TRUE(TGestionSauvegardeAuto::SauvegardeAutomatiqueActive());
  EXPECT_EQ(TGestionSauvegardeAuto::GetTimer().Intervalle(), 3600000u);
  EXPECT_EQ(p.TrisListes[5], u"f");
  EXPECT_EQ(p.CouleurLignesAlternees, 0x332211u);
  EXPECT_EQ(p.OptionsPublipostage, (std::array<Byte, 3>{1, 1, 0}));
  EXPECT_EQ(p.OptionLettres, 9);
  ASSERT_EQ(p.Extraction[0].count(5), 1u);
  EXPECT_EQ(p.Extraction[0].at(5)[0], 0);
  EXPECT_EQ(p.MessageEmail, u"Bonjour à tous");
  EXPECT_EQ(p.DossierPhotos, u"/photos");
  EXPECT_EQ(p.AffichageBilanAnnuel, 5);
  EXPECT_EQ(p.PositionsPhotos[0], (std::array<Integer, 2>{10, 20}));
  EXPECT_EQ(p.StatistiquesEtablissement[13], (Octets{1, 0}));
  EXPECT_EQ(p.Tableau16, (Octets{0, 1, 0}));
  ASSERT_EQ(p.ExtractionPostBac.count(7), 1u);
  EXPECT_FALSE(p.AfficherEvaluationHistorique);
}

TEST_F(ParametresUtilisateur, ColonneDUneVersionAvantDixRenommee) {
  TFlux f;
  f.Entete(21, {});
  f.o[12] = 9;  // 21.0.0.9
  f.I32(1).Brut({2, 31}).Chaine("ColStagiairePeriode").Brut({1}).Chaine("C").Chaine("L").I32(0).Brut(Octets(40, 0));
  f.Dim({0, 0, 2, 0});  // the stream ends after the autosave: a read error
  EXPECT_THROW(Lire(f.o), EReadError);
  ASSERT_EQ(Courants().Colonnes.size(), 1u);
  EXPECT_EQ(Courants().Colonnes[0].LibelleCourt, u"Année en cours");
  EXPECT_EQ(Courants().Colonnes[0].LibelleLong, u"Année en cours");
}

TEST_F(ParametresUtilisateur, BlocsDeTables) {
  // The fourth block announces elements of 8 bytes instead of 12: it and the blocks after it
  // are not read, and item 9 is read right after its head.
  TFlux f = Debut();
  f.I32(1).I32(8).I32(5).Brut({0, 0, 0, 0});
  f.I32(1).I32(8).I32(6).Brut({0, 0, 0, 0});
  f.I32(1).I32(8).I32(7).Brut({0, 0, 0, 0});
  f.I32(1).I32(8);
  Courants().Extraction[5][99] = {1};
  Lire(f.Fin({0, 1, 1, 0}).o);
  EXPECT_EQ(Courants().Extraction[2].count(7), 1u);
  EXPECT_TRUE(Courants().Extraction[3].empty());
  EXPECT_TRUE(Courants().Extraction[5].empty());
  EXPECT_EQ(Courants().ParametresTableauNotes, (std::array<Byte, 4>{0, 1, 1, 0}));
  EXPECT_EQ(Courants().DossierPhotos, u"/photos");
}

TEST_F(ParametresUtilisateur, BlocCoupeAuMilieuEtErreurDeLecture) {
  // The teachers' block announces three elements and the stream ends after one: that one is
  // read, the reading of the next items fails and ends the reading; what was read stays.
  TFlux f = Debut(21, {{20, 1}});
  f.I32(3).I32(8).I32(5).Brut({0, 0, 0, 0});
  Courants().DossierPhotos = u"avant";
  EXPECT_THROW(Lire(f.o), EReadError);
  EXPECT_TRUE(Courants().CalculSurmark);
  EXPECT_EQ(Courants().Extraction[0].count(5), 1u);
  EXPECT_EQ(Courants().DossierPhotos, u"avant");
}

TEST_F(ParametresUtilisateur, ValeursHorsNormesEtLongueursFausses) {
  {
    TFlux f = Debut();
    for (int i = 0; i < NombreBlocsExtraction; ++i) f.I32(0).I32(TaillesElements[i]);
    Lire(f.Fin({2, 0, 0, 0}).o);
    EXPECT_EQ(Courants().ParametresTableauNotes, (std::array<Byte, 4>{1, 0, 0, 0}));
  }
  // A sized value of another length and a string longer than the stream are read errors.
  struct Cas {
    const char* nom;
    Octets octets;
  };
  std::vector<Cas> cas;
  {
    TFlux f;
    f.Entete(21, {}).I32(0).Dim({1, 0, 2});
    cas.push_back({"taille 3 au lieu de 4", f.o});
  }
  {
    TFlux f;
    f.Entete(21, {}).I32(0).Dim({1, 0, 2, 0}).I32(0x7FFFFFFF);
    cas.push_back({"chaîne plus longue que le flux", f.o});
  }
  {
    TFlux f;
    f.Entete(21, {}).I32(0x7FFFFFFF);
    cas.push_back({"colonnes plus nombreuses que le flux", f.o});
  }
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TMemoryStream flux;
    flux.WriteBuffer(c.octets.data(), static_cast<Int64>(c.octets.size()));
    flux.SetPosition(0);
    EXPECT_THROW(LireParametresUtilisateur(flux), EReadError);
  }
}

TEST_F(ParametresUtilisateur, EcritureOctetParOctetPuisRelecture) {
  InitialiserParametresUtilisateur();
  TGestionSauvegardeAuto::SetNumeroDelaiSauvegarde(11);
  Courants().CalculSurmark = true;
  Courants().Extraction[6][42] = {1, 0};
  Courants().MessageEmail = String(300, u'x');
  TMemoryStream flux;
  EcrireParametresUtilisateur(flux);
  Octets o(static_cast<std::size_t>(flux.GetSize()));
  flux.SetPosition(0);
  flux.ReadBuffer(o.data(), static_cast<Int64>(o.size()));
  ASSERT_GE(o.size(), 140u);
  EXPECT_EQ(Octets(o.begin(), o.begin() + 16), (Octets{21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 0}));
  EXPECT_EQ(o[20], 1);
  EXPECT_EQ(o[120], 1);
  // No column, then the autosave: on, interval number 11.
  EXPECT_EQ(Octets(o.begin() + 128, o.begin() + 140), (Octets{0, 0, 0, 0, 4, 0, 0, 0, 1, 0, 11, 0}));
  Courants() = TParametresUtilisateur{};
  TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(false);
  flux.SetPosition(0);
  LireParametresUtilisateur(flux);
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  EXPECT_TRUE(Courants().CalculSurmark);
  EXPECT_EQ(Courants().Extraction[6].at(42)[0], 1);
  EXPECT_EQ(Courants().MessageEmail, String(300, u'x'));
  EXPECT_TRUE(TGestionSauvegardeAuto::SauvegardeAutomatiqueActive());
  EXPECT_EQ(TGestionSauvegardeAuto::GetTimer().Intervalle(), 3600000u);
}

class TRacinePreferences : public TOvGroupesDeTravail {
 public:
  using TOvGroupesDeTravail::TOvGroupesDeTravail;
  void Init() override {
    auto* groupe = Construire<TOvGroupeDeTravail>(this, u"NOTES");
    Construire<TOvAffichage>(Construire<TOvOnglet>(groupe->Enfants(), u"SAISIE")->Enfants(), u"SEUL");
  }
};

struct TCompositionPreferences : TOvCompositionAffichage {
  void ChangerAffichage(TOvAffichage*, TControle*) override {}
  TOvAffichage* AffichageCourant() const override { return nullptr; }
  Word ClasseTaille(Integer, Integer) override { return 0; }
};

// With the window's display engine, the display block of the preferences is the engine's
// settings: a separator moved before saving is back after reading, and the items after the
// block still read.
TEST_F(ParametresUtilisateur, ReglagesDuMoteurDAffichage) {
  const IPtr<IGestionSkin> skin(Construire<TGestionSkinClientGraphique>(String(u"VerdaneSkin2011.skn"), nullptr));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, skin.get());
  const IPtr<IMoteurAffichage> moteur(Construire<TMoteurAffichage>(
      Construire<TRacinePreferences>(nullptr), String(), nullptr, std::make_unique<TCompositionPreferences>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, moteur.get());
  TJeuxCouleurs olive;
  ASSERT_TRUE(skin->ChercherJeuCouleurs(u"olive", olive));
  moteur->GetGroupesDeTravail()->SetJeuCouleursFenetre(olive);
  static_cast<TOvGroupeDeTravail*>(moteur->GetGroupesDeTravail()->GroupeDeTravail(StringView(u"NOTES")))
      ->SetJeuCouleurs(olive);
  TAffichage* affichage = moteur->GetGroupesDeTravail()->Affichage(u"NOTES", u"SAISIE", u"SEUL");
  auto* seul = static_cast<TOvAffichage*>(affichage);
  InitialiserParametresUtilisateur();
  seul->PositionSeparateurAffichage = 250;
  moteur->SetAdresse(u"NOTES.SAISIE.SEUL");
  Courants().AfficherEvaluationHistorique = false;
  TMemoryStream flux;
  EcrireParametresUtilisateur(flux);
  seul->PositionSeparateurAffichage = 0;
  // Defaults clear the stored address.
  InitialiserParametresUtilisateur();
  EXPECT_EQ(moteur->GetAdresse(), u"");
  flux.SetPosition(0);
  LireParametresUtilisateur(flux);
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  EXPECT_EQ(seul->PositionSeparateurAffichage, 250);
  EXPECT_EQ(moteur->GetAdresse(), u"NOTES.SAISIE.SEUL");
  EXPECT_FALSE(Courants().AfficherEvaluationHistorique);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

}  // namespace ParametresUtilisateurTests
}  // namespace ql
