// Sequences, absence sequences, sequence grids, precision entries and the log of SMS sent.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Partition.h"
#include "tables/tables/TableKel_Ponderation.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/tables/TableKel_SMSEnvoye.h"
#include "tables/tables/TableKel_SMSType.h"
#include "tables/tables/TableKel_SaisiePrecision.h"
#include "tables/tables/TableKel_Sequence.h"
#include "tables/tables/TableKel_SequenceAbsence.h"
#include "tables/tables/TableKel_SequenceGrille.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace SequencesPrecisionsSMSTest {

using OS = TypeOrigineCreationSequenceAbsence;
using GS = TypeGenreSequence;

TEST(Sequence, CodesUniques) {
  Possede<TXiSequence> t = CreerPossede<TXiSequence>();
  TypeSequence s{0, u"MAT", 2, 4};
  const Cardinal mat = t->Creer(s);
  EXPECT_THROW(t->Creer(s), EExceptionCreationImpossible);
  EXPECT_EQ(t->ChercherParCode(u"MAT"), mat);
  EXPECT_EQ(t->ChercherParCode(u"SOIR"), 0u);
  Possede<TXiSequenceGrille> g = CreerPossede<TXiSequenceGrille>();
  TypeSequenceGrille grille{};
  grille.Nom = u"Grille";
  grille.AffichageSequence[std::size_t(TypeDestinationLibelle::PourImpression)] = true;
  const Cardinal n = g->Creer(grille);
  TypeSequenceGrille relue;
  ASSERT_TRUE(g->Lire(n, relue));
  EXPECT_FALSE(relue.AffichageSequence[0]);
  EXPECT_TRUE(relue.AffichageSequence[1]);
}

class SequencesAbsenceTest : public ::testing::Test {
 protected:
  Cardinal Sequence(const String& ACode, OS AOrigine, GS AGenre, Double AHeure, const String& ADebut) {
    TypeSequenceAbsence s = Table->NouvelArticle();
    s.CodeSequence = ACode;
    s.OrigineCreation = AOrigine;
    s.GenreSequence = AGenre;
    s.HeureDebutSequence = TDateTime(AHeure);
    s.ChaineHeureDebut = ADebut;
    s.ChaineHeureFin = ADebut + u"!";
    return Table->Creer(s);
  }
  Possede<TXiSequenceAbsence> Table = CreerPossede<TXiSequenceAbsence>();
};

TEST_F(SequencesAbsenceTest, OriginesGenresEtHeures) {
  EXPECT_EQ(Table->SeparateurHeures(), u":");  // empty table
  const Cardinal m2 = Sequence(u"M2", OS::OCSA_Expl_M2, GS::SeqMatin, 0.40, u"9h5");  // four characters
  const Cardinal m1 = Sequence(u"M1", OS::OCSA_Expl_M1, GS::SeqMatin, 0.35, u"08h00");
  const Cardinal repas = Sequence(u"R", OS::OCSA_Utilisateur, GS::SeqRepas, 0.5, u"12h00");
  const Cardinal autre = Sequence(u"R2", OS::OCSA_Utilisateur, GS::SeqRepas, 0.52, u"12h30");
  EXPECT_THROW(Sequence(u"M1bis", OS::OCSA_Expl_M1, GS::SeqMatin, 0.36, u"08h05"), EExceptionCreationImpossible);
  EXPECT_THROW(Sequence(u"M1", OS::OCSA_Utilisateur, GS::SeqMatin, 0.36, u"08h05"), EExceptionCreationImpossible);
  // Only the lowest-numbered sequence counts, and its text has four characters.
  EXPECT_EQ(Table->SeparateurHeures(), u":");
  ASSERT_TRUE(Table->Supprimer(m2));
  EXPECT_EQ(Table->SeparateurHeures(), u"h");
  EXPECT_EQ(Table->ListeParGenre(GS::SeqRepas), (std::vector<Cardinal>{repas, autre}));
  EXPECT_EQ(Table->ListeParGenre(GS::SeqMatin), std::vector<Cardinal>{m1});
  EXPECT_EQ(Table->ChercherParChaineHeureDebut(u"12h30"), autre);
  EXPECT_EQ(Table->ChercherParChaineHeureFin(u"12h00!"), repas);
  EXPECT_EQ(Table->ChercherParCode(u"R"), repas);
  EXPECT_EQ(Table->ChercherParOrigineCreation(OS::OCSA_Expl_M1), m1);
  EXPECT_EQ(Table->ChercherParOrigineCreation(OS::OCSA_Utilisateur), 0u);

  const std::pair<const char16_t*, OS> cas[] = {{u"M1", OS::OCSA_Expl_M1},      {u" s0 ", OS::OCSA_Expl_S0},
                                                {u"m5", OS::OCSA_Expl_M5},      {u"S4\t", OS::OCSA_Expl_S4},
                                                {u"S5", OS::OCSA_Utilisateur}, {u"M 1", OS::OCSA_Utilisateur}};
  for (const auto& [code, origine] : cas)
    EXPECT_EQ(TXiSequenceAbsence::OrigineCreationDepuisLibelle(code), origine) << StringToUtf8(code);
}

class SaisiePrecisionTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  SaisiePrecisionTest() {
    Precisions->DeclarerReferences();
    TypeMatiere vide = Matieres->NouvelArticle();
    Matieres->SetNumeroMatiereVide(Matieres->AjouterArticle(vide));
    TypeAlternance a{};
    a.Ident = 1;
    a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide;
    Alternances->FixerAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Vide, Alternances->AjouterArticle(a));
    TypePonderation p{};
    p.Ident = 1;
    Ponderations->FixerPonderationParDefaut(Ponderations->AjouterArticle(p));
    TypeRelationCoursRessource r{};
    r.Ident = 1;
    Relation = Relations->AjouterArticle(r);
  }
  Possede<TXiPartition> Partitions = CreerPossede<TXiPartition>(Classes.get());
  Possede<TXiAlternance> Alternances = CreerPossede<TXiAlternance>();
  Possede<TXiPonderation> Ponderations = CreerPossede<TXiPonderation>();
  Possede<TXiRelationCoursRessource> Relations = CreerPossede<TXiRelationCoursRessource>(
      Alternances.get(), Classes.get(), nullptr, nullptr, Matieres.get(), nullptr, Ponderations.get(),
      Professeurs.get(), nullptr);
  Possede<TXiSaisiePrecision> Precisions = CreerPossede<TXiSaisiePrecision>(
      Alternances.get(), Matieres.get(), Partitions.get(), Ponderations.get(), Relations.get());
  Cardinal Relation = 0;
};

TEST_F(SaisiePrecisionTest, ValeursParDefautEtUniciteParGroupe) {
  TypeSaisiePrecision s = Precisions->NouvelArticle();
  EXPECT_EQ(s.NumeroMatierePrecisee, Matieres->NumeroMatiereVide());
  EXPECT_EQ(s.NumeroAlternancePrecisee, Alternances->NumeroAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Vide));
  EXPECT_EQ(s.NumeroPonderationPrecisee, Ponderations->NumeroPonderationParDefaut());
  EXPECT_EQ(s.NumeroPartitionImposee, 0u);  // no partition is accepted
  s.NumeroRelationCoursRessource = Relation;
  s.IndiceGroupePrecision = 2;
  const Cardinal g2 = Precisions->Creer(s);
  EXPECT_THROW(Precisions->Creer(s), EExceptionCreationImpossible);
  s.IndiceGroupePrecision = 1;
  const Cardinal g1 = Precisions->Creer(s);
  EXPECT_EQ(Precisions->ListeParRelationCoursRessource(Relation), (std::vector<Cardinal>{g1, g2}));
  EXPECT_EQ(Precisions->ListeParMatierePrecisee(Matieres->NumeroMatiereVide()).size(), 2u);
  EXPECT_EQ(Precisions->ListeParPonderationPrecisee(s.NumeroPonderationPrecisee).size(), 2u);
  EXPECT_EQ(Precisions->ListeParAlternancePrecisee(s.NumeroAlternancePrecisee).size(), 2u);
  EXPECT_TRUE(Precisions->ListeParPartitionImposee(5).empty());
  s.IndiceGroupePrecision = 3;
  s.NumeroMatierePrecisee = 0;
  EXPECT_THROW(Precisions->Creer(s), EExceptionReferencementInvalide);
  s.NumeroMatierePrecisee = Matieres->NumeroMatiereVide();
  s.NumeroRelationCoursRessource = 0;
  EXPECT_THROW(Precisions->Creer(s), EExceptionReferencementInvalide);
  EXPECT_THROW(Relations->Supprimer(Relation), EExceptionReferencementArticleSurSuppression);
}

class SMSEnvoyeTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  SMSEnvoyeTest() {
    Associations->Declarer(TypeGenreIndividuMessage::GIM_Professeur, Professeurs.get());
    Envoyes->SetAssocGenres(Associations.get());
    Envoyes->DeclarerReferences();
    TypeSMSTypeCP t = Types->NouvelArticle();
    t.Libelle = u"Rappel";
    Modele = Types->Creer(t);
    TypeProfesseur p{};
    p.Nom = u"Durand";
    Prof = Professeurs->Creer(p);
  }
  Cardinal Envoi(const String& AId, Cardinal AModele, Cardinal ADestinataire, Integer AGenre) {
    TypeSMSEnvoyeCP s = Envoyes->NouvelArticle();
    s.VDSMID = AId;
    s.NumeroSMSType = AModele;
    s.NumeroDestinataire = ADestinataire;
    s._GenreDestinataire = AGenre;
    return Envoyes->Creer(s);
  }
  Possede<TAssocParGenreValeurEtTable> Associations = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TXiSMSType> Types = CreerPossede<TXiSMSType>();
  Possede<TXiSMSEnvoye> Envoyes = CreerPossede<TXiSMSEnvoye>(Types.get());
  Cardinal Modele = 0, Prof = 0;
};

TEST_F(SMSEnvoyeTest, IdentifiantDePasserelleEtPersonnes) {
  const Integer prof = GenreIndividuMessageEnEntier(TypeGenreIndividuMessage::GIM_Professeur);
  const Cardinal a = Envoi(u"VD-1", Modele, Prof, prof);
  const Cardinal b = Envoi(u"VD-2", 0, Prof, prof);  // without template
  EXPECT_THROW(Envoi(u"VD-1", 0, Prof, prof), EExceptionCreationImpossible);
  EXPECT_THROW(Envoi(u"VD-3", 0, Prof + 40, prof), EExceptionReferencementInvalide);  // no such teacher
  EXPECT_EQ(Envoyes->ChercherParVDSMID(u"VD-2"), b);
  EXPECT_EQ(Envoyes->ChercherParVDSMID(u"VD-9"), 0u);
  EXPECT_EQ(Envoyes->ListeParSMSType(Modele), std::vector<Cardinal>{a});
  EXPECT_EQ(Envoyes->ListeParDestinataireIndividu(Prof, TypeGenreIndividuMessage::GIM_Professeur),
            (std::vector<Cardinal>{a, b}));
  EXPECT_TRUE(Envoyes->ListeParDestinataireIndividu(Prof, TypeGenreIndividuMessage::GIM_Eleve).empty());
  EXPECT_TRUE(Envoyes->ListeParCibleIndividu(Prof, TypeGenreIndividuMessage::GIM_Professeur).empty());
  EXPECT_THROW(Envoyes->ListeParCibleIndividu(0, TypeGenreIndividuMessage(250)), ERangeError);
  EXPECT_THROW(Types->Supprimer(Modele), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Professeurs->Supprimer(Prof), EExceptionReferencementArticleSurSuppression);
}

}  // namespace SequencesPrecisionsSMSTest
}  // namespace ql
