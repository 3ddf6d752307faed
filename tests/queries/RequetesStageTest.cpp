// Internships over dates: periods by end date, a pupil on internship on the last day and not
// the day after, interrupted internships, pupils away in a class, referents, a session's
// internships per resource and per group, its head-count counting each pupil once, and the
// periods of a session within the year.
#include <gtest/gtest.h>

#include "queries/data/Requetes_SessionDeStage.h"
#include "queries/data/Requetes_Stage.h"
#include "queries/texts/RequetesVisu_Stage.h"
#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_FonctionEntreprise.h"
#include "tables/tables/TableKel_MaitreDeStage.h"
#include "tables/tables/TableKel_DatesSession.h"
#include "tables/tables/TableKel_DatesStage.h"
#include "tables/tables/TableKel_RelationSessionDeStageRessource.h"
#include "tables/tables/TableKel_RelationStageProfesseur.h"
#include "tables/tables/TableKel_SessionDeStage.h"
#include "tables/tables/TableKel_Stage.h"
#include "tests/queries/ServicesNotationEssai.h"

namespace ql {
namespace RequetesStageTest {

using namespace BaseRequetesEssai;
using V = std::vector<Cardinal>;
using G = TypeGenreRessource;
using I = TypeIntervalDatetime;

class RequetesStageTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  const TRequetesStage& R = *Base->RequetesStage;
  const TDateTime Debut = Date(2025, 9, 1), Fin = Date(2026, 7, 3);
  Cardinal C = Classe(B, u"BAC1"), Gr = Groupe(B, u"ATELIER");
  Cardinal E1 = Eleve(B, u"UN"), E2 = Eleve(B, u"DEUX");
  Cardinal Session = [this] {
    TypeSessionDeStage s = B.XiSessionDeStage->NouvelArticle();
    s.Libelle = u"Janvier";
    s.NumeroTypeDeStage = 0;
    return Creer(B.XiSessionDeStage, s);
  }();

  Cardinal Stage(Cardinal AEleve, TypeEtatStage AEtat = TypeEtatStage::ST_AVenir, TDateTime AInterruption = {}) {
    TypeStage s = B.XiStage->NouvelArticle();
    s.NumeroEleve = AEleve;
    s.NumeroSessionDeStage = Session;
    s.NumeroOffreDeStage = s.NumeroEntreprise = s.NumeroSujetDeStage = 0;
    s.Etat = AEtat;
    s.DateInterruption = AInterruption;
    return Creer(B.XiStage, s);
  }
  void Periode(Cardinal AStage, TDateTime ADebut, TDateTime AFin) {
    TypeDatesStage d = B.XiDatesStage->NouvelArticle();
    d.NumeroStage = AStage;
    d.DateDebut = ADebut;
    d.DateFin = AFin;
    Creer(B.XiDatesStage, d);
  }
  void Participe(G AGenre, Cardinal ARessource) {
    TypeRelationSessionDeStageRessource r = B.XiRelationSessionDeStageRessource->NouvelArticle();
    r.NumeroSessionDeStage = Session;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    Creer(B.XiRelationSessionDeStageRessource, r);
  }
};

TEST_F(RequetesStageTest, PeriodesEtElevesEnStage) {
  Relation(B, G::Classe, C, E1, Debut, Fin);
  Relation(B, G::Classe, C, E2, Debut, Fin);
  const Cardinal s1 = Stage(E1);
  Periode(s1, Date(2026, 3, 2), Date(2026, 3, 13));  // the later period first
  Periode(s1, Date(2026, 1, 5), Date(2026, 1, 9));
  std::vector<I> periodes;
  R.GetPeriodesDuStage(s1, periodes);
  EXPECT_EQ(periodes, (std::vector<I>{{Date(2026, 1, 5), Date(2026, 1, 9)}, {Date(2026, 3, 2), Date(2026, 3, 13)}}));
  EXPECT_TRUE(R.EleveEnStageALaDate(E1, Date(2026, 1, 9)));
  EXPECT_FALSE(R.EleveEnStageALaDate(E1, Date(2026, 1, 10)));
  EXPECT_EQ(R.NombreElevesEnStageDeLaClasse(C, Date(2026, 1, 6)), 1);
  EXPECT_EQ(R.NombreElevesEnStageDeLaClasse(C, Date(2026, 1, 12)), 0);
  EXPECT_TRUE(R.StageContientPeriode(s1, Date(2026, 1, 5), Date(2026, 1, 9)));
  EXPECT_FALSE(R.StageContientPeriode(s1, Date(2026, 1, 5), Date(2026, 1, 10)));

  // Interrupted on 1 February, before its period.
  const Cardinal s2 = Stage(E2, TypeEtatStage::ST_Interrompu, Date(2026, 2, 1));
  Periode(s2, Date(2026, 2, 10), Date(2026, 2, 20));
  struct Cas {
    bool Couper;
    V Stages;
  };
  for (const Cas& k : {Cas{true, V{}}, Cas{false, V{s2}}}) {
    V v{99};
    R.GetStagesDeLEleveSurPeriode(E2, k.Couper, v, Date(2026, 2, 5), Date(2026, 2, 28));
    EXPECT_EQ(v, k.Stages);
    EXPECT_EQ(R.EleveAUnStageSurPeriode(E2, k.Couper, Date(2026, 2, 5), Date(2026, 2, 28)), !k.Stages.empty());
  }
}

TEST_F(RequetesStageTest, SessionReferentsEtEffectif) {
  Relation(B, G::Classe, C, E1, Debut, Fin);
  Relation(B, G::Classe, C, E2, Debut, Fin);
  Relation(B, G::Groupe, Gr, E1, Debut, Fin);
  Participe(G::Classe, C);
  Participe(G::Groupe, Gr);
  // E1 is in the class and in the group of the session: counted once.
  EXPECT_EQ(R.NombreElevesDeLaSession(Session), 2);
  const Cardinal s1 = Stage(E1), s2 = Stage(E2);
  Periode(s1, Date(2026, 1, 5), Date(2026, 1, 9));
  Periode(s2, Date(2026, 1, 12), Date(2026, 1, 16));
  V v;
  R.GetStagesDuGroupe(Gr, v);
  EXPECT_EQ(v, V{s1});
  R.GetStagesDeLaSessionPourRessource(Session, G::Classe, C, v, Date(2026, 1, 5), Date(2026, 1, 9), 0);
  EXPECT_EQ(v, V{s1});
  R.GetStagesDeLaSessionPourRessource(Session, G::Classe, C, v, Date(2026, 1, 12), Date(2026, 1, 12), 0);
  EXPECT_EQ(v, V{s2});
  const Cardinal prof = ServicesNotationEssai::Professeur(B, u"REFERENT");
  TypeRelationStageProfesseur r = B.XiRelationStageProfesseur->NouvelArticle();
  r.NumeroStage = s2;
  r.NumeroProfesseur = prof;
  Creer(B.XiRelationStageProfesseur, r);
  EXPECT_TRUE(R.EstReferentDeLEleve(E2, prof));
  EXPECT_FALSE(R.EstReferentDeLEleve(E1, prof));
  EXPECT_TRUE(R.EstReferentDansLaClasse(prof, C));
  R.GetElevesDuReferent(prof, C, v);
  EXPECT_EQ(v, V{E2});
  EXPECT_EQ(R.NombreElevesDeLaSession(0), 0);

  // The session's periods, and those within the year.
  for (const auto& [debut, fin] : {std::pair{Date(2025, 6, 2), Date(2025, 6, 27)}, std::pair{Date(2026, 1, 5), Date(2026, 1, 9)}}) {
    TypeDatesSession d = B.XiDatesSession->NouvelArticle();
    d.NumeroSession = Session;
    d.DateDebut = debut;
    d.DateFin = fin;
    Creer(B.XiDatesSession, d);
  }
  std::vector<I> periodes;
  B.RequetesSessionDeStage->GetPeriodesDeLaSession(Session, periodes);
  EXPECT_EQ(periodes, (std::vector<I>{{Date(2025, 6, 2), Date(2025, 6, 27)}, {Date(2026, 1, 5), Date(2026, 1, 9)}}));
  B.RequetesSessionDeStage->GetPeriodesDeLaSessionDansLAnnee(Session, periodes);
  EXPECT_EQ(periodes, (std::vector<I>{{Date(2026, 1, 5), Date(2026, 1, 9)}}));
}

TEST_F(RequetesStageTest, FonctionsEtRemplissageDeSession) {
  const TRequetesVisuStage& v = *B.RequetesVisuStage;
  EXPECT_EQ(v.StrRemplissageSessionDeStage(Session), u"");  // attached to no class or group
  Relation(B, G::Classe, C, E1, Debut, Fin);
  Relation(B, G::Classe, C, E2, Debut, Fin);
  Participe(G::Classe, C);
  EXPECT_EQ(v.StrRemplissageSessionDeStage(Session), u"0/2");
  Stage(E1);
  EXPECT_EQ(v.StrRemplissageSessionDeStage(Session), u"1/2");
  TypeFonctionEntreprise f = B.XiFonctionEntreprise->NouvelArticle();
  f.Nom = u"Gérant";
  const Cardinal gerant = Creer(B.XiFonctionEntreprise, f);
  TypeEntreprise e = B.XiEntreprise->NouvelArticle();
  e.NumeroFonctionResponsable = gerant;
  e.NumeroCoordonnees = e.NumeroDomaineProfessionnel = e.NumeroCiviliteResponsable = 0;
  e.NumeroCompagnieAssurance = e.NumeroSiegeSocial = 0;
  const Cardinal entreprise = Creer(B.XiEntreprise, e);
  TypeMaitreDeStage m = B.XiMaitreDeStage->NouvelArticle();
  m.Nom = u"TUTEUR";
  m.NumeroFonctionEntreprise = gerant;
  m.NumeroEntreprise = entreprise;
  m.NumeroAuthentifiant = m.NumeroAuthentifiantENT = m.NumeroAuthentifiantCAS = m.NumeroCivilite = 0;
  m.NumeroCoordonnees = 0;
  const Cardinal maitre = Creer(B.XiMaitreDeStage, m);
  EXPECT_EQ(v.StrFonctionEntreprise(gerant), u"Gérant");
  EXPECT_EQ(v.StrFonctionResponsableEntreprise(entreprise), u"Gérant");
  EXPECT_EQ(v.StrFonctionMaitreDeStage(maitre), u"Gérant");
  EXPECT_EQ(v.StrFonctionMaitreDeStage(0), u"");
  EXPECT_EQ(v.StrFonctionResponsableEntreprise(9999), u"");
}

}  // namespace RequetesStageTest
}  // namespace ql
