// Teacher texts: joined lists with and without disciplines, administrative fields (grade step,
// inspection date and mark), subjects of courses and services, the mobile prefix only with a
// mobile number; archived teachers; the label and teachers of a teaching service.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisuVer_ServiceNotation.h"
#include "queries/texts/RequetesVisu_Professeur.h"
#include "queries/texts/RequetesVisu_ProfesseurHistorique.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_ProfesseurHistorique.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tests/queries/ServicesNotationEssai.h"

namespace ql {
namespace RequetesVisuProfesseurTest {

using namespace BaseRequetesEssai;
using namespace ServicesNotationEssai;
using V = std::vector<Cardinal>;
using M = TypeModeNomEtPrenom;

class RequetesVisuProfesseurTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  const TRequetesVisuProfesseur& R = *Base->RequetesVisuProfesseur;
  Cardinal Bernard = Professeur(B, u"BERNARD", u"Anne"), Martin = Professeur(B, u"MARTIN", u"Paul");

  Cardinal Discipline(const char16_t* ANom, const char16_t* ALibelle) {
    TypeDiscipline d = B.XiDiscipline->NouvelArticle();
    d.Nom = ANom;
    d.Libelle = ALibelle;
    return Creer(B.XiDiscipline, d);
  }
  template <typename F>
  void Modifier(Cardinal AProfesseur, F AModifier) {
    TypeProfesseur p = *OutilsTables::ContenuSiExiste(*B.XiProfesseur, AProfesseur);
    AModifier(p);
    B.XiProfesseur->Modifier(AProfesseur, p);
  }
  const TypeProfesseur& Lire(Cardinal AProfesseur) { return *OutilsTables::ContenuSiExiste(*B.XiProfesseur, AProfesseur); }
};

TEST_F(RequetesVisuProfesseurTest, ListesEtDisciplines) {
  const Cardinal maths = Discipline(u"L1300", u"MATHEMATIQUES"), lettres = Discipline(u"L0202", u"LETTRES");
  Modifier(Bernard, [&](TypeProfesseur& p) { p.NumeroDiscipline = maths; });
  Modifier(Martin, [&](TypeProfesseur& p) { p.NumeroDiscipline = lettres; });
  struct Cas {
    V Professeurs;
    Integer IndiceMax;
    bool AvecDiscipline;
    const char16_t* Texte;
  };
  for (const Cas& k : {Cas{V{Bernard, Martin}, 1, false, u"BERNARD / MARTIN"},
                       Cas{V{Bernard, Martin}, 1, true, u"BERNARD (L1300   MATHEMATIQUES) / MARTIN (L0202   LETTRES)"},
                       // An unknown teacher keeps its separator.
                       Cas{V{Bernard, 9999, Martin}, 2, false, u"BERNARD /  / MARTIN"},
                       Cas{V{Bernard, Martin}, 0, false, u"BERNARD"}, Cas{V{}, -1, false, u""}}) {
    EXPECT_EQ(R.StrListeProfesseurs(k.Professeurs, k.IndiceMax, M::MNP_Nom, u" / ", k.AvecDiscipline), k.Texte);
  }
  EXPECT_EQ(R.StrDiscipline(Bernard), u"L1300   MATHEMATIQUES");
  EXPECT_EQ(R.StrDisciplineRecrutement(Lire(Bernard)), u"");
  EXPECT_EQ(R.StrNomDeProfesseur(Martin), u"MARTIN");
  EXPECT_EQ(R.StrPrenomDeProfesseur(Martin), u"Paul");
  EXPECT_EQ(R.StrNomDeProfesseur(0), u"");
}

TEST_F(RequetesVisuProfesseurTest, ChampsAdministratifs) {
  Modifier(Bernard, [&](TypeProfesseur& p) {
    p.EchelonGrade = 7;
    p.DateInspection = Date(2024, 5, 14);
    p.NoteInspection = 12.5;
  });
  struct Cas {
    Cardinal Professeur;
    const char16_t *Echelon, *DateInspection, *Note;
  };
  for (const Cas& k : {Cas{Bernard, u"7", u"14/05/2024", u"12,50"}, Cas{Martin, u"", u"", u"0,00"}}) {
    EXPECT_EQ(TRequetesVisuProfesseur::StrEchelon(Lire(k.Professeur)), k.Echelon);
    EXPECT_EQ(R.StrDateInspection(k.Professeur), k.DateInspection);
    EXPECT_EQ(TRequetesVisuProfesseur::StrNoteInspection(Lire(k.Professeur)), k.Note);
  }
  EXPECT_EQ(R.StrDateInspection(0), u"");
  EXPECT_EQ(R.StrGrade(Lire(Bernard)), u"");
}

TEST_F(RequetesVisuProfesseurTest, MatieresEtTelephone) {
  EXPECT_EQ(R.StrMatieresDeProfesseur(Bernard), u"");
  const Cardinal maths = Matiere(B, u"Mathématiques"), physique = Matiere(B, u"Physique-chimie");
  const Cardinal classe = Classe(B, u"4A");
  Service(B, maths, classe, 0, Bernard);
  EXPECT_EQ(R.StrMatieresDeProfesseur(Bernard), u"Mathématiques");
  TypeCours c = B.XiCours->NouvelArticle();
  c.NumeroMatiere = physique;
  const Cardinal cours = Creer(B.XiCours, c);
  TypeRelationCoursRessource r = B.XiRelationCoursRessource->NouvelArticle();
  r.NumeroCours = cours;
  r.GenreRessource = TypeGenreRessource::Professeur;
  r.NumeroRessource = Bernard;
  r.DomaineRelation = TypeDomaine::Plein();
  Creer(B.XiRelationCoursRessource, r);
  EXPECT_EQ(R.StrMatieresDeProfesseur(Bernard), u"Mathématiques, Physique-chimie");

  TypeCoordonnees coordonnees = B.XiCoordonnees->NouvelArticle();
  coordonnees.TelephonePortable.Indicatif = u"+33";
  const Cardinal n = Creer(B.XiCoordonnees, coordonnees);
  Modifier(Martin, [&](TypeProfesseur& p) { p.NumeroCoordonnees = n; });
  EXPECT_EQ(R.StrIndicatifTelPortableSelon(Martin, true), u"+33");
  EXPECT_EQ(R.StrIndicatifTelPortableSelon(Martin, false), u"");  // no mobile number
  coordonnees = *OutilsTables::ContenuSiExiste(*B.XiCoordonnees, n);
  coordonnees.TelephonePortable.Numero = u"0612345678";
  B.XiCoordonnees->Modifier(n, coordonnees);
  EXPECT_EQ(R.StrIndicatifTelPortableSelon(Martin, false), u"+33");
}

TEST_F(RequetesVisuProfesseurTest, HistoriqueEtServiceNotation) {
  TypeCivilite civ = B.XiCivilite->NouvelArticle();
  civ.Nom = u"Mme";
  const Cardinal mme = Creer(B.XiCivilite, civ);
  TypeProfesseurHistorique h{};
  h.Nom = u"ROUX";
  h.Prenom = u"Julie";
  h.NumeroCivilite = mme;
  const Cardinal roux = Creer(B.XiProfesseurHistorique, h);
  const TRequetesVisuProfesseurHistorique& historique = *B.RequetesVisuProfesseurHistorique;
  EXPECT_EQ(historique.StrNomEtPrenomDeProfesseurHistorique(roux, M::MNP_Civ_Nom), u"Mme ROUX");
  EXPECT_EQ(historique.StrNomEtPrenomDeProfesseurHistorique(0, M::MNP_Nom), u"");

  const TRequetesVisuServiceNotation& s = *B.RequetesVisuServiceNotation;
  const Cardinal maths = Matiere(B, u" Mathématiques ");
  const Cardinal classe = Classe(B, u"4A");
  const Cardinal service = Service(B, maths, classe, 0, Bernard);
  TypeService contenu = *OutilsTables::ContenuSiExiste(*B.XiService, service);
  contenu.EstEnCoEnseignement = true;
  B.XiService->Modifier(service, contenu);
  Service(B, maths, classe, 0, Martin, service, TypeGenreService::GS_SousMatiere);
  String texte = u"x";
  s.StrLibelleServiceNotation(0, texte);
  EXPECT_EQ(texte, u"");
  s.StrLibelleServiceNotation(service, texte);
  EXPECT_EQ(texte, u"Mathématiques");
  s.StrProfesseursDuService(service, true, texte, u", ", M::MNP_Nom);
  EXPECT_EQ(texte, u"BERNARD, MARTIN");
  s.StrProfesseursDuService(service, false, texte, u", ", M::MNP_Nom);
  EXPECT_EQ(texte, u"MARTIN");
  s.StrServiceEtProfesseurs(service, u" - ", texte, M::MNP_Nom);
  EXPECT_EQ(texte, u"Mathématiques - BERNARD/MARTIN");
}

}  // namespace RequetesVisuProfesseurTest
}  // namespace ql
