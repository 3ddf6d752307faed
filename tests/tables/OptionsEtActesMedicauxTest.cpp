// Pupil subjects, options, national-format absences and medical acts.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_AbsenceFormatGEP.h"
#include "tables/tables/TableKel_ActeMedical.h"
#include "tables/tables/TableKel_Option.h"
#include "tables/tables/TableKel_RelationMatiereEleve.h"
#include "tests/tables/VieScolaireEssai.h"

namespace ql {
namespace OptionsEtActesMedicauxTest {

using GA = TypeGenreAnnee;
using GAbs = TypeGenreAbsence;

class RelationMatiereEleveTest : public ::testing::Test, protected TVieScolaireEssai {
 protected:
  RelationMatiereEleveTest() {
    Relations->DeclarerReferences();
    Alice = AjouterEleve(u"Alice");
    Bruno = AjouterEleve(u"Bruno");
    Latin = AjouterMatiere(u"LATIN");
    Grec = AjouterMatiere(u"GREC");
    Danse = AjouterMatiere(u"DANSE");
  }
  Cardinal Relation(GA AAnnee, Cardinal AEleve, Cardinal AMatiere, Cardinal AOrdre) {
    TypeRelationMatiereEleve r = Relations->NouvelArticle();
    r.GenreAnnee = AAnnee;
    r.NumeroEleve = AEleve;
    r.NumeroMatiere = AMatiere;
    r.Ordre = AOrdre;
    r.ModaliteDElection = TypeModaliteDElection::Facultative;
    return Relations->Creer(r);
  }
  Possede<TXiRelationMatiereEleve> Relations = CreerPossede<TXiRelationMatiereEleve>(Eleves.get(), Matieres.get());
  Cardinal Alice = 0, Bruno = 0, Latin = 0, Grec = 0, Danse = 0;
};

TEST_F(RelationMatiereEleveTest, UneMatiereEtUnRangParEleveEtParAnnee) {
  const Cardinal courant = Relation(GA::IA_EnCours, Alice, Latin, 1);
  const Cardinal precedent = Relation(GA::IA_Precedente, Alice, Latin, 1);  // the other year: accepted
  EXPECT_THROW(Relation(GA::IA_EnCours, Alice, Latin, 2), EExceptionCreationImpossible);  // same subject
  EXPECT_THROW(Relation(GA::IA_EnCours, Alice, Grec, 1), EExceptionCreationImpossible);   // same rank
  const Cardinal bruno = Relation(GA::IA_EnCours, Bruno, Latin, 1);
  EXPECT_EQ(Relations->ChercherParGenreAnneeEleveMatiere(GA::IA_Precedente, Alice, Latin), precedent);
  EXPECT_EQ(Relations->ChercherParGenreAnneeEleveMatiere(GA::IA_EnCours, Alice, Grec), 0u);
  EXPECT_EQ(Relations->ChercherParGenreAnneeEleveOrdre(GA::IA_EnCours, Alice, 1), courant);
  EXPECT_EQ(Relations->ChercherParGenreAnneeEleveOrdre(GA::IA_EnCours, Alice, 2), 0u);
  EXPECT_EQ(Relations->ListeParEleve(Alice), (std::vector<Cardinal>{courant, precedent}));
  EXPECT_EQ(Relations->ListeParMatiere(Latin), (std::vector<Cardinal>{courant, bruno, precedent}));
  EXPECT_EQ(Relations->NumeroMatiere(bruno), Latin);
  EXPECT_EQ(Relations->NumeroMatiere(99), 0u);
  EXPECT_THROW(Relation(GA::IA_EnCours, 0, Grec, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(GA::IA_EnCours, Alice, 0, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(GA::IA_EnCours, Alice, Danse + 40, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(Eleves->Supprimer(Bruno), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Matieres->Supprimer(Latin), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationMatiereEleveTest, SelectionDepuisUnRang) {
  const Cardinal r3 = Relation(GA::IA_EnCours, Alice, Danse, 3);
  const Cardinal r1 = Relation(GA::IA_EnCours, Alice, Latin, 1);
  const Cardinal r2 = Relation(GA::IA_EnCours, Alice, Grec, 2);
  Relation(GA::IA_Precedente, Alice, Grec, 4);  // another year
  Relation(GA::IA_EnCours, Bruno, Grec, 2);     // another pupil
  EXPECT_EQ(Relations->SelectionParGenreAnneeEleveOrdre(Alice, GA::IA_EnCours, 2), (std::vector<Cardinal>{r2, r3}));
  EXPECT_EQ(Relations->SelectionParGenreAnneeEleveOrdre(Alice, GA::IA_EnCours, 0),
            (std::vector<Cardinal>{r1, r2, r3}));
  EXPECT_TRUE(Relations->SelectionParGenreAnneeEleveOrdre(Alice, GA::IA_EnCours, 4).empty());
  EXPECT_TRUE(Relations->SelectionParGenreAnneeEleveOrdre(Alice + 50, GA::IA_EnCours, 0).empty());
}

TEST_F(RelationMatiereEleveTest, MatiereVideInterditeApresChargement) {
  const Cardinal vide = AjouterMatiere(u"");
  EXPECT_NE(Relation(GA::IA_EnCours, Alice, vide, 1), 0u);  // before loading, nothing forbids it
  Matieres->SetNumeroMatiereVide(vide);
  Relations->ApresChargement();
  EXPECT_THROW(Relation(GA::IA_EnCours, Bruno, vide, 1), EExceptionReferencementInvalide);
  EXPECT_NE(Relation(GA::IA_EnCours, Bruno, Grec, 1), 0u);
}

class AbsenceFormatGEPTest : public ::testing::Test, protected TVieScolaireEssai {
 protected:
  AbsenceFormatGEPTest() {
    Assoc.Declarer(GAbs::T_Absence, MotifsAbsence.get());
    Assoc.Declarer(GAbs::T_Retard, MotifsRetard.get());
    AbsencesGEP->SetAssocGenres(&Assoc);
    AbsencesGEP->DeclarerReferences();
    Alice = AjouterEleve(u"Alice");
    // Three absence motives and one lateness motive: the number of "Maladie" is no lateness motive.
    for (const char16_t* libelle : {u"Autre", u"Sport", u"Maladie"}) {
      TypeMotifAbsenceEleve m = MotifsAbsence->NouvelArticle();
      m.Libelle = libelle;
      Maladie = MotifsAbsence->Creer(m);
    }
    TypeMotifRetard r = MotifsRetard->NouvelArticle();
    r.Code = u"BUS";
    r.Libelle = u"Bus";
    Bus = MotifsRetard->Creer(r);
  }
  Cardinal Enregistrement(GAbs AGenre, Cardinal AEleve, Cardinal AMotif, Double ADebut = 46000.5) {
    TypeAbsenceFormatGEP a = AbsencesGEP->NouvelArticle();
    EXPECT_EQ(a.NumeroMotif, 0u);
    a.Genre = AGenre;
    a.NumeroEleve = AEleve;
    a.NumeroMotif = AMotif;
    a.DateHeureDebut = TDateTime(ADebut);
    a.DateHeureFin = TDateTime(ADebut + 0.25);
    if (AGenre == GAbs::T_Absence) a.DjAjustees = 1.5f; else a.NbRetards = 2;
    return AbsencesGEP->Creer(a);
  }
  Possede<TXiAbsenceFormatGEP> AbsencesGEP =
      CreerPossede<TXiAbsenceFormatGEP>(Eleves.get(), MotifsAbsence.get(), MotifsRetard.get());
  Cardinal Alice = 0, Maladie = 0, Bus = 0;
};

TEST_F(AbsenceFormatGEPTest, MotifDansLaTableDuGenre) {
  ASSERT_FALSE(MotifsRetard->ArticleExiste(Maladie));
  EXPECT_THROW(Enregistrement(GAbs::T_Retard, Alice, Maladie), EExceptionReferencementInvalide);
  const Cardinal absence = Enregistrement(GAbs::T_Absence, Alice, Maladie);
  const Cardinal retard = Enregistrement(GAbs::T_Retard, Alice, Bus);
  const Cardinal sansMotif = Enregistrement(GAbs::T_Absence, Alice, 0, 46001.5);
  EXPECT_THROW(Enregistrement(GAbs::T_Absence, 0, Maladie), EExceptionReferencementInvalide);
  EXPECT_THROW(Enregistrement(GAbs::T_Absence, Alice, Maladie + 1), EExceptionReferencementInvalide);
  EXPECT_EQ(AbsencesGEP->ListeParEleve(Alice), (std::vector<Cardinal>{absence, retard, sansMotif}));
  EXPECT_EQ(AbsencesGEP->SelectionParMotif(Maladie, GAbs::T_Absence), (std::vector<Cardinal>{absence}));
  EXPECT_TRUE(AbsencesGEP->SelectionParMotif(Maladie, GAbs::T_Retard).empty());
  EXPECT_EQ(AbsencesGEP->SelectionParMotif(Bus, GAbs::T_Retard), (std::vector<Cardinal>{retard}));
  EXPECT_EQ(AbsencesGEP->NombreAbsences(), 2);  // the lateness record is not counted
  EXPECT_THROW(MotifsAbsence->Supprimer(Maladie), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(MotifsRetard->Supprimer(Bus), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Eleves->Supprimer(Alice), EExceptionReferencementArticleSurSuppression);
}

TEST(OptionEtActeMedical, Unicite) {
  Possede<TXiOption> options = CreerPossede<TXiOption>();
  const auto option = [&](const String& a, const String& b, const String& c) {
    TypeOption o = options->NouvelArticle();
    o.Option1 = a;
    o.Option2 = b;
    o.Option3 = c;
    return options->Creer(o);
  };
  const Cardinal lg = option(u"Latin", u"Grec", u"");
  const Cardinal gl = option(u"Grec", u"Latin", u"");  // another order is another combination
  EXPECT_THROW(option(u"Latin", u"Grec", u""), EExceptionCreationImpossible);
  EXPECT_EQ(options->ChercherParOption1Option2Option3(u"Latin", u"Grec", u""), lg);
  EXPECT_EQ(options->ChercherParOption1Option2Option3(u"Grec", u"Latin", u""), gl);
  EXPECT_EQ(options->ChercherParOption1Option2Option3(u"Latin", u"", u""), 0u);

  Possede<TXiActeMedical> actes = CreerPossede<TXiActeMedical>();
  TypeActeMedical a = actes->NouvelArticle();
  a.Libelle = u"Pansement";
  EXPECT_NE(actes->Creer(a), 0u);
  EXPECT_THROW(actes->Creer(a), EExceptionCreationImpossible);
}

}  // namespace OptionsEtActesMedicauxTest
}  // namespace ql
