// Bank holidays, calendar periods, availabilities over slots and the slot cells.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_Disponibilite.h"
#include "tables/tables/TableKel_JourFerie.h"
#include "tables/tables/TableKel_PeriodeCalendrier.h"
#include "tables/tables/TableKel_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace PeriodesEtDisponibilitesTest {

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine d;
  for (Integer s : ASemaines) d.Inclure(s);
  return d;
}

TEST(JoursFeries, PeriodeDUneDate) {
  Possede<TXiJourFerie> possede = CreerPossede<TXiJourFerie>();
  TXiJourFerie& feries = *possede;
  auto ajouter = [&](Double ADebut, Double AFin) {
    TypeJourFerie j{0, TDateTime(ADebut), TDateTime(AFin), u"Férié"};
    return feries.Creer(j);
  };
  const Cardinal noel = ajouter(100, 105);
  const Cardinal paques = ajouter(200, 200);
  EXPECT_THROW(ajouter(100, 101), EExceptionCreationImpossible);  // same first day
  EXPECT_THROW(ajouter(99, 105), EExceptionCreationImpossible);   // same last day
  struct Cas {
    Double Date;
    Cardinal Periode;
  };
  for (const Cas& c : {Cas{99.9, 0}, Cas{100, noel}, Cas{103.5, noel}, Cas{105, noel}, Cas{105.25, 0}, Cas{106, 0},
                       Cas{200, paques}, Cas{201, 0}}) {
    EXPECT_EQ(feries.ChercherPeriodeFeriee(TDateTime(c.Date)), c.Periode) << c.Date;
    EXPECT_EQ(feries.EstFerie(TDateTime(c.Date)), c.Periode != 0) << c.Date;
  }
}

TEST(PeriodesCalendrier, IndexEtPeriodeParDefaut) {
  using O = TypeOrigineCreationPeriodeCalendrier;
  Possede<TXiPeriodeCalendrier> possede = CreerPossede<TXiPeriodeCalendrier>();
  TXiPeriodeCalendrier& periodes = *possede;
  TypePeriodeCalendrier p = periodes.NouvelArticle();
  EXPECT_EQ(p.OrigineCreation, O::OCPC_Utilisateur);
  EXPECT_EQ(p.Couleur, 0x0066CC);
  EXPECT_FALSE(bool(p.EstCloturee));
  auto ajouter = [&](const String& ALibelle, TypeDomaine ADomaine, O AOrigine) {
    TypePeriodeCalendrier c = periodes.NouvelArticle();
    c.Libelle = ALibelle;
    c.DomainePeriode = ADomaine;
    c.OrigineCreation = AOrigine;
    return periodes.Creer(c);
  };
  const Cardinal annee = ajouter(u"Année", TypeDomaine::Plein(), O::OCPC_Pre_AnneeComplete);
  const Cardinal t1 = ajouter(u"T1", Semaines({1, 2, 3}), O::OCPC_Expl_Trimestriel);
  const Cardinal t2 = ajouter(u"T2", Semaines({4, 5}), O::OCPC_Expl_Trimestriel);
  const Cardinal stage = ajouter(u"Stage", Semaines({5, 6}), O::OCPC_Utilisateur);
  EXPECT_THROW(ajouter(u"Autre année", TypeDomaine::Plein(), O::OCPC_Pre_AnneeComplete), EExceptionCreationImpossible);
  EXPECT_THROW(ajouter(u"t1", Semaines({1, 2, 3}), O::OCPC_Utilisateur), EExceptionCreationImpossible);
  EXPECT_NE(ajouter(u"T1", Semaines({1, 2}), O::OCPC_Utilisateur), 0u);  // same name, other weeks
  EXPECT_EQ(periodes.ChercherParOrigineCreation(O::OCPC_Pre_AnneeComplete), annee);
  EXPECT_EQ(periodes.ChercherParOrigineCreation(O::OCPC_Utilisateur), 0u);
  EXPECT_EQ(periodes.ChercherParDomainePeriodeLibelle(Semaines({4, 5}), u"T2"), t2);
  EXPECT_EQ(periodes.ChercherParDomainePeriodeLibelle(Semaines({4}), u"T2"), 0u);
  EXPECT_EQ(periodes.DomaineDesPeriodes({t1, stage}), Semaines({1, 2, 3, 5, 6}));
  EXPECT_TRUE(periodes.DomaineDesPeriodes({}).EstVide());
  EXPECT_THROW(periodes.DomaineDesPeriodes({t1, 99}), EExceptionArticleInexistant);

  periodes.DefinirArticleParDefaut(annee);
  EXPECT_FALSE(periodes.EstModifiable(annee) || periodes.EstSupprimable(annee));
  EXPECT_TRUE(periodes.EstModifiable(t1) && periodes.EstSupprimable(t1));
  periodes.Vider();
  EXPECT_EQ(periodes.NumeroArticleParDefaut(), 0u);
}

TEST(Cellules, ValeursEtDrapeaux) {
  using namespace TableKel_Disponibilite;
  Cardinal cellule = 0;
  ComposerCelluleAvecVoeu(5, true, 0, cellule);
  EXPECT_EQ(cellule, 0x10000005u);
  Cardinal drapeaux = 0, valeur = 0;
  bool voeu = false;
  EXPECT_TRUE(DecomposerCelluleAvecVoeu(cellule, drapeaux, voeu, valeur));
  EXPECT_EQ(valeur, 5u);
  EXPECT_EQ(drapeaux, DrapeauVoeu);
  EXPECT_TRUE(voeu);
  AffecterValeurCellule(cellule, 7);
  EXPECT_EQ(cellule, 0x10000007u);
  ComposerCellule(0x123456, DrapeauxGenreDisponibilite[int(TypeGenreDisponibilite::GD_IndisponibiliteDure)] |
                                DrapeauxGenreDisponibilite[int(TypeGenreDisponibilite::GD_Priorite2)],
                  cellule);
  EXPECT_EQ(cellule, 0x42123456u);
  DecomposerCellule(0xFFFFFFFF, valeur, drapeaux);
  EXPECT_EQ(valeur, 0x00FFFFFFu);
  EXPECT_EQ(drapeaux, 0x7F000000u);  // bit 31 is neither
  EXPECT_FALSE(DecomposerCelluleAvecVoeu(0x20000001, drapeaux, voeu, valeur));
  IncrementerCompteur(valeur);
  EXPECT_EQ(valeur, 2u);

  TypeTamponCellules tampon = AllouerTampon(8);
  ASSERT_EQ(tampon.size(), 8u);
  EXPECT_EQ(std::count(tampon.begin(), tampon.end(), 0), 8);
  std::fill(tampon.begin(), tampon.end(), Byte(0xAA));
  EffacerTampon(2, 4, tampon);
  EXPECT_EQ(tampon, (TypeTamponCellules{0xAA, 0xAA, 0, 0, 0, 0, 0xAA, 0xAA}));
  EXPECT_THROW(EffacerTampon(6, 3, tampon), ERangeError);
  EXPECT_THROW(EffacerTampon(9, 0, tampon), ERangeError);
  LibererTampon(tampon);
  EXPECT_TRUE(tampon.empty());
  EffacerTampon(0, 4, tampon);  // no buffer: nothing to do
}

class DisponibilitesTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  DisponibilitesTest() {
    Associations->Declarer(TypeGenreArticleDispo::GA_Professeur, Professeurs.get());
    Associations->Declarer(TypeGenreArticleDispo::GA_Classe, Classes.get());
    Disponibilites->SetAssocGenres(Associations.get());
    Disponibilites->DeclarerReferences();
    TypeProfesseur p = Professeurs->NouvelArticle();
    Prof = Professeurs->Creer(p);
    TypeClasse c = Classes->NouvelArticle();
    Classe = Classes->Creer(c);
  }
  Cardinal Ajouter(TypeGenreArticleDispo AGenre, Cardinal AArticle, TypeGenreDisponibilite AGenreDispo,
                   TypeDomaine ADomaine) {
    TypeDisponibilite d{0, AGenre, AArticle, 1, 2, AGenreDispo, ADomaine};
    return Disponibilites->Creer(d);
  }

  Possede<TAssocParGenreValeurEtTable> Associations = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TXiDisponibilite> Disponibilites =
      CreerPossede<TXiDisponibilite>(Classes.get(), nullptr, Professeurs.get(), nullptr);
  Cardinal Prof = 0, Classe = 0;
};

TEST_F(DisponibilitesTest, SelectionParDomaine) {
  using G = TypeGenreArticleDispo;
  using D = TypeGenreDisponibilite;
  const Cardinal dure = Ajouter(G::GA_Professeur, Prof, D::GD_IndisponibiliteDure, Semaines({1, 2}));
  const Cardinal voeu = Ajouter(G::GA_Professeur, Prof, D::GD_Voeu, Semaines({2, 3}));
  const Cardinal souple = Ajouter(G::GA_Professeur, Prof, D::GD_IndisponibiliteSouple, Semaines({3}));
  const Cardinal seule53 = Ajouter(G::GA_Professeur, Prof, D::GD_Voeu, TypeDomaine::DepuisBits(1ull << 53));
  const Cardinal classe = Ajouter(G::GA_Classe, Prof, D::GD_Voeu, Semaines({1}));  // same number, other kind
  EXPECT_EQ(Disponibilites->ListeParGenreArticleArticle(Prof, G::GA_Professeur),
            (std::vector<Cardinal>{voeu, seule53, souple, dure}));
  EXPECT_EQ(Disponibilites->SelectionParGenreArticleArticle(Prof, G::GA_Professeur, Semaines({2})),
            (std::vector<Cardinal>{voeu, dure}));
  EXPECT_EQ(Disponibilites->SelectionParGenreArticleArticle(Prof, G::GA_Professeur, TypeDomaine::Plein()),
            (std::vector<Cardinal>{voeu, souple, dure}));  // week 53 alone meets nothing
  EXPECT_EQ(Disponibilites->SelectionParGenreArticleArticleGenreDisponibilite(Prof, G::GA_Professeur, D::GD_Voeu,
                                                                              Semaines({1, 2, 3})),
            std::vector<Cardinal>{voeu});
  EXPECT_EQ(Disponibilites->SelectionParGenreArticleArticle(Classe, G::GA_Classe, Semaines({1})),
            std::vector<Cardinal>{classe});
  EXPECT_THROW(Ajouter(G::GA_Professeur, 99, D::GD_Voeu, Semaines({1})), EExceptionReferencementInvalide);
  EXPECT_THROW(Ajouter(G::GA_Classe, 0, D::GD_Voeu, Semaines({1})), EExceptionReferencementInvalide);
  EXPECT_THROW(Professeurs->Supprimer(Prof), EExceptionReferencementArticleSurSuppression);
}

}  // namespace PeriodesEtDisponibilitesTest
}  // namespace ql

namespace ql {
namespace PeriodesEtDisponibilitesTest {

class LiensAlternancesTest : public ::testing::Test {
 protected:
  LiensAlternancesTest() {
    Liens->DeclarerReferences();
    Annee = Periode(u"Année", TypeDomaine::Plein());
    Periodes->DefinirArticleParDefaut(Annee);
    T1 = Periode(u"T1", Semaines({1, 2, 3}));
    T2 = Periode(u"T2", Semaines({4, 5}));
    for (const auto& [code, origine] : {std::pair{u"", TypeOrigineCreationAlternance::OCA_Vide},
                                        std::pair{u"H", TypeOrigineCreationAlternance::OCA_Pre_H}}) {
      TypeAlternance a{};
      a.Ident = Cardinal(origine == TypeOrigineCreationAlternance::OCA_Vide ? 1 : 2);
      a.Code = code;
      a.OrigineCreation = origine;
      const Cardinal n = Alternances->AjouterArticle(a);
      Alternances->FixerAlternancePredefinie(origine, n);
      (origine == TypeOrigineCreationAlternance::OCA_Vide ? Vide : H) = n;
    }
    for (const char16_t* code : {u"Q1", u"Q2", u"Q3"}) {
      TypeAlternance a{};
      a.Ident = Cardinal(10 + Q.size());
      a.Code = code;
      Q.push_back(Alternances->AjouterArticle(a));
    }
    TypeCalendrier c{0, u"Lycée", {}, 1};
    Calendrier = Calendriers->Creer(c);
  }
  Cardinal Periode(const String& ALibelle, TypeDomaine ADomaine) {
    TypePeriodeCalendrier p = Periodes->NouvelArticle();
    p.Libelle = ALibelle;
    p.DomainePeriode = ADomaine;
    return Periodes->Creer(p);
  }
  Cardinal Lien(Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier,
                TypeOrigineCreationRAPCC AOrigine = TypeOrigineCreationRAPCC::OCRAPCC_Utilisateur) {
    TypeRelationAlternancePeriodeCalendrierCalendrier l{0, AOrigine, AAlternance, APeriode, ACalendrier};
    return Liens->Creer(l);
  }

  Possede<TXiAlternance> Alternances = CreerPossede<TXiAlternance>();
  Possede<TXiCalendrier> Calendriers = CreerPossede<TXiCalendrier>();
  Possede<TXiPeriodeCalendrier> Periodes = CreerPossede<TXiPeriodeCalendrier>();
  Possede<TXiRelationAlternancePeriodeCalendrierCalendrier> Liens =
      CreerPossede<TXiRelationAlternancePeriodeCalendrierCalendrier>(Alternances.get(), Calendriers.get(),
                                                                     Periodes.get());
  Cardinal Annee = 0, T1 = 0, T2 = 0, Vide = 0, H = 0, Calendrier = 0;
  std::vector<Cardinal> Q;
};

TEST_F(LiensAlternancesTest, LiensEtPeriodesDesCalendriers) {
  using O = TypeOrigineCreationRAPCC;
  const TypeRelationAlternancePeriodeCalendrierCalendrier nouveau = Liens->NouvelArticle();
  EXPECT_EQ(nouveau.NumeroAlternance, Vide);
  EXPECT_EQ(nouveau.NumeroPeriodeCalendrier, Annee);
  EXPECT_EQ(nouveau.NumeroCalendrier, 0u);
  const Cardinal defaut = Lien(Vide, Annee, 0, O::OCRAPCC_Vide);
  EXPECT_THROW(Lien(Vide, T1, 0, O::OCRAPCC_Vide), EExceptionCreationImpossible);
  EXPECT_THROW(Lien(Vide, Annee, 0), EExceptionCreationImpossible);
  EXPECT_EQ(Liens->ChercherParOrigineCreation(O::OCRAPCC_Vide), defaut);
  Liens->SetNumeroArticleParDefaut(defaut);
  EXPECT_TRUE(Liens->EstModifiable(defaut));
  EXPECT_FALSE(Liens->EstSupprimable(defaut));

  const Cardinal q1T1 = Lien(Q[0], T1, Calendrier);
  const Cardinal q2T2 = Lien(Q[1], T2, Calendrier);
  const Cardinal q1Annee = Lien(Q[0], Annee, Calendrier);
  EXPECT_EQ(Liens->ListeParCalendrier(Calendrier), (std::vector<Cardinal>{q1Annee, q1T1, q2T2}));
  EXPECT_EQ(Liens->ListeParPeriodeEtCalendrier(T1, Calendrier), std::vector<Cardinal>{q1T1});
  EXPECT_TRUE(Liens->ExisteParPeriodeEtCalendrier(T2, Calendrier));
  EXPECT_FALSE(Liens->ExisteParPeriodeEtCalendrier(T2, 0));
  EXPECT_EQ(Liens->NombreParAlternanceCalendrier(Q[0], Calendrier), 2);
  EXPECT_EQ(Liens->ChercherParAlternancePeriodeCalendrier(Q[1], T2, Calendrier), q2T2);
  EXPECT_EQ(Liens->DomaineDeLAlternance(Q[1]), Semaines({4, 5}));
  EXPECT_EQ(Liens->DomaineDeLAlternance(Q[0]), TypeDomaine::Plein());
  EXPECT_TRUE(Liens->DomaineDeLAlternance(Q[2]).EstVide());
  EXPECT_EQ(Liens->CalendriersDeLaPeriode(Annee).EnTableau().Length(), 2);  // 0 and the calendar

  // The default period goes when another is listed (mode 0), always with mode 1, never with 2.
  EXPECT_EQ(Liens->NombrePeriodesDuCalendrier(Calendrier, 0), 2);
  EXPECT_EQ(Liens->NombrePeriodesDuCalendrier(Calendrier, 1), 2);
  EXPECT_EQ(Liens->NombrePeriodesDuCalendrier(Calendrier, 2), 3);
  EXPECT_EQ(Liens->NombrePeriodesDuCalendrier(0, 0), 1);  // only the default period: kept
  EXPECT_EQ(Liens->NombrePeriodesDuCalendrier(0, 1), 0);
  EXPECT_EQ(Liens->PeriodesPropresAuCalendrier(Calendrier).Count(), 2);  // T1 and T2; the year is shared

  // T2 has one proper alternation; T1's only alternation also serves the year in that calendar.
  EXPECT_EQ(Liens->AlternanceDeLaPeriode(T2, Calendrier), Q[1]);
  EXPECT_TRUE(Liens->AlternancesPropresAPeriode(T1, Calendrier).empty());
  // Two proper alternations that differ from the whole year's: no single one.
  Lien(Q[2], T2, 0);
  Lien(Q[1], T2, 0);
  EXPECT_EQ(Liens->AlternanceDeLaPeriode(T2, 0), TXiRelationAlternancePeriodeCalendrierCalendrier::AucuneAlternance);
  EXPECT_THROW(Lien(0, T1, Calendrier), EExceptionReferencementInvalide);
  EXPECT_THROW(Lien(Q[2], T1, 99), EExceptionReferencementInvalide);
}

}  // namespace PeriodesEtDisponibilitesTest
}  // namespace ql
