// Linking a grading period to the levels of a class or a group, and whether it applies to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/rules/VerPeriodeNotation.h"
#include "business/wrappers/TraitementsKel_RelationNiveauPeriodeNotation.h"
#include "database/services/ServiceKel_RelationNiveauPeriodeNotation.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/DateTime.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationNiveauPeriodeNotation.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tests/business/BaseCouranteEssai.h"
#include "tests/business/InstantaneCurseurs.h"

namespace NiveauxPeriodesTest {
using namespace ql;
using namespace ql::essai_metier;
namespace W = ql::TraitementsKel_RelationNiveauPeriodeNotation;
using G = TypeGenreRessource;

class TNiveauxPeriodesEssai : public TObjetInterfacable, public virtual IServiceRelationNiveauPeriodeNotation {
 public:
  explicit TNiveauxPeriodesEssai(TXiRelationNiveauPeriodeNotation* ATable) : TObjetInterfacable(true), Table(ATable) {}
  void Creer(Cardinal APeriode, Cardinal ANiveau, Cardinal& ANumeroCree) override {
    Appels.push_back("Creer " + std::to_string(APeriode) + " " + std::to_string(ANiveau));
    if (ANiveau == NiveauRefuse) throw Exception(u"refusé");
    ANumeroCree = BaseCouranteEssai::Creer<TypeRelationNiveauPeriodeNotation>(Table, [&](TypeRelationNiveauPeriodeNotation& r) {
      r.NumeroPeriodeNotation = APeriode;
      r.NumeroNiveau = ANiveau;
    });
  }
  void Supprimer(Cardinal N) override { Table->Supprimer(N); }
  void CreerSurModele(TypeRelationNiveauPeriodeNotation&, Cardinal&) override { ADD_FAILURE() << "unexpected call"; }
  TXiRelationNiveauPeriodeNotation* Table;
  std::vector<std::string> Appels;
  Cardinal NiveauRefuse = 0;
};

class NiveauxPeriodes : public ::testing::Test {
 protected:
  void SetUp() override {
    VerPeriodeNotation::Reinitialiser();
    B.Base->ParametresAnnee->SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 6, 27), true);
    Debut = B.Base->ParametresAnnee->PremiereDate().Valeur;
    Fin = B.Base->ParametresAnnee->DerniereDate().Valeur;
    Table = B.Base->GetTable<TXiRelationNiveauPeriodeNotation>();
    ASSERT_NE(Table, nullptr);
    Service = IPtr<TNiveauxPeriodesEssai>(Construire<TNiveauxPeriodesEssai>(Table));
    B.Recenser<IServiceRelationNiveauPeriodeNotation>(static_cast<IServiceRelationNiveauPeriodeNotation*>(Service.get()));
    Periode = BaseCouranteEssai::Creer<TypePeriodeNotation>(B.Base->XiPeriodeNotation);
    Quatrieme = BaseCouranteEssai::Creer<TypeNiveau>(B.Base->XiNiveau);
    Troisieme = BaseCouranteEssai::Creer<TypeNiveau>(B.Base->XiNiveau);
    // By name: 3A (rank 1), 4A (rank 2), 4B (rank 3), SansNiveau (rank 4).
    C4B = Classe(u"4B", Quatrieme);
    C4A = Classe(u"4A", Quatrieme);
    C3A = Classe(u"3A", Troisieme);
    SansNiveau = Classe(u"SansNiveau", 0);
    // By name: Latin (rank 1: pupils of 4A and 3A), Options (rank 2: of 4A and 4B), Vide (rank 3).
    Options = Groupe(u"Options");
    Latin = Groupe(u"Latin");
    Vide = Groupe(u"Vide");
    Membre(C4A, Latin);
    Membre(C3A, Latin);
    Membre(C4A, Options);
    Membre(C4B, Options);
    // The current choice: the whole year.
    VerPeriodeNotation::InitialiserPeriodeNotationCourante({});
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau) {
    return BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroNiveau = ANiveau;
    });
  }
  Cardinal Groupe(const String& ANom) {
    return BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe, [&](TypeGroupe& g) { g.NomVERDANE = ANom; });
  }
  void Membre(Cardinal AClasse, Cardinal AGroupe) {
    const Cardinal eleve = BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve);
    for (const auto& [genre, ressource] : {std::pair{G::Classe, AClasse}, std::pair{G::Groupe, AGroupe}})
      BaseCouranteEssai::Creer<TypeRelationRessourceEleve>(B.Base->XiRelationRessourceEleve,
                                                            [&](TypeRelationRessourceEleve& r) {
                                                              r.GenreRessource = genre;
                                                              r.NumeroRessource = ressource;
                                                              r.NumeroEleve = eleve;
                                                              r.DateDebut = TDateTime(Debut);
                                                              r.DateFin = TDateTime(Fin);
                                                            });
  }
  bool Liee(Cardinal ANiveau) { return Table->ChercherParPeriodeNotationNiveau(Periode, ANiveau) != 0; }

  BaseCouranteEssai B;
  TXiRelationNiveauPeriodeNotation* Table = nullptr;
  IPtr<TNiveauxPeriodesEssai> Service;
  double Debut = 0, Fin = 0;
  Cardinal Periode = 0, Quatrieme = 0, Troisieme = 0, C4A = 0, C4B = 0, C3A = 0, SansNiveau = 0;
  Cardinal Latin = 0, Options = 0, Vide = 0;
};

TEST_F(NiveauxPeriodes, ApplicationAuxClassesEtAuxGroupes) {
  Parcours::Acceder(Table, 0);
  ASSERT_TRUE(W::CreerRelationNiveauPeriodeNotation(Periode, Quatrieme));
  EXPECT_NE(Parcours::NumeroCourant(Table), 0u);
  const InstantaneCurseurs avant(*B.Base);
  struct Cas {
    Cardinal RangClasse, RangGroupe;
    Word Attendu;
  };
  const Cas cas[] = {
      {1, 0, 1}, {2, 0, 0}, {3, 0, 0},  // 3A's level is not linked, the fourth-year one is
      {4, 0, 1},                        // a class without level
      {0, 1, W::PeriodeLieeEnPartie},   // Latin: a fourth-year and a third-year class
      {0, 2, 0},                        // Options: only fourth-year classes
      {0, 3, W::PeriodeLieeEnPartie},   // no pupil
  };
  for (const Cas& c : cas) EXPECT_EQ(W::PeriodeNonLiee(Periode, c.RangClasse, c.RangGroupe), c.Attendu) << c.RangClasse << "/" << c.RangGroupe;
  EXPECT_EQ(W::PeriodeNonLiee(0, 1, 0), 0);  // no period
  EXPECT_TRUE(avant.Inchanges());
  ASSERT_TRUE(W::CreerRelationNiveauPeriodeNotation(Periode, Troisieme));
  EXPECT_EQ(W::PeriodeNonLieeAuGroupeDeRang(Periode, 1), 0);
}

TEST_F(NiveauxPeriodes, LiensAuNiveauDUneClasseOuDUnGroupe) {
  EXPECT_FALSE(W::LierPeriodeAuNiveau(4, 0, Periode));  // a class without level: nothing created
  EXPECT_FALSE(W::LierPeriodeAuNiveau(0, 0, Periode));
  EXPECT_FALSE(W::LierPeriodeAuNiveau(1, 0, 0));
  EXPECT_TRUE(Service->Appels.empty());
  // Options has the single fourth-year level.
  EXPECT_TRUE(W::LierPeriodeAuNiveau(0, 2, Periode));
  EXPECT_TRUE(Liee(Quatrieme));
  EXPECT_FALSE(Liee(Troisieme));
  // Latin has two levels: each class's, the one already linked left alone.
  Service->Appels.clear();
  EXPECT_TRUE(W::LierPeriodeAuNiveauDuGroupe(1, Periode));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"Creer " + std::to_string(Periode) + " " + std::to_string(Troisieme)}));
  EXPECT_TRUE(Liee(Troisieme));
  Parcours::Acceder(B.Base->XiPeriodeNotation, Periode);
  EXPECT_EQ(W::NombreNiveauxDeLaPeriodeCourante(), 2);
  // A refused link makes the group's answer false.
  const Cardinal autre = BaseCouranteEssai::Creer<TypePeriodeNotation>(B.Base->XiPeriodeNotation);
  Service->NiveauRefuse = Quatrieme;
  EXPECT_FALSE(W::LierPeriodeAuNiveauDuGroupe(1, autre));
  EXPECT_FALSE(W::LierPeriodeAuNiveauDeLaClasse(2, autre));
  EXPECT_TRUE(W::LierPeriodeAuNiveauDeLaClasse(1, autre));  // 3A
}

}  // namespace NiveauxPeriodesTest
