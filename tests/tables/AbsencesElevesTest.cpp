// Pupil absences and their motives: defaults, uniqueness, references, the origin of an older
// motive from its label, the admissible absences, and the walk by pupil over a year's worth.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/rtl/SysUtils.h"
#include "tests/tables/VieScolaireEssai.h"

namespace ql {
namespace AbsencesElevesTest {

using O = TypeOrigineCreationMotifAbsenceEleve;
using V = std::vector<Cardinal>;

class AbsencesElevesTest : public ::testing::Test, public TVieScolaireEssai {
 protected:
  AbsencesElevesTest() {
    Alice = AjouterEleve(u"Alice");
    Bruno = AjouterEleve(u"Bruno");
    Prof = AjouterProfesseur(u"Martin");
  }
  Cardinal Motif(const String& ALibelle, bool ARecevable, O AOrigine = O::OCMAE_Utilisateur) {
    TypeMotifAbsenceEleve m = MotifsAbsence->NouvelArticle();
    m.Libelle = ALibelle;
    m.Recevable = ARecevable;
    m.OrigineCreation = AOrigine;
    return MotifsAbsence->Creer(m);
  }
  Cardinal Absence(Cardinal AEleve, Cardinal APlaceDebut, Cardinal APlaceFin, Cardinal AMotif = 0,
                   bool AMotifRecevable = false, bool AReglee = false) {
    TypeAbsenceEleve a = Absences->NouvelArticle();
    a.NumeroEleve = AEleve;
    a.PlaceDebut = APlaceDebut;
    a.PlaceFin = APlaceFin;
    a.NumeroMotif = AMotif;
    a.MotifRecevable = AMotifRecevable;
    a.Reglee = AReglee;
    return Absences->Creer(a);
  }

  Cardinal Alice = 0, Bruno = 0, Prof = 0;
};

TEST_F(AbsencesElevesTest, ValeursParDefaut) {
  const TypeAbsenceEleve a = Absences->NouvelArticle();
  EXPECT_TRUE(a.HorsEtablissement);
  EXPECT_FALSE(a.CauseSante || a.MotifRecevable || a.Reglee || a.EnvoyerLettre || a.EnvoyerLettreEntreprise ||
               a.EnvoyerSMS);
  EXPECT_EQ(a.PlaceFin, 0u);
  EXPECT_EQ(a.NumeroMotif + a.NumeroProfesseur + a.NumeroLettreType + a.NumeroLettreTypeEntreprise + a.NumeroSMSType,
            0u);
  const TypeMotifAbsenceEleve m = MotifsAbsence->NouvelArticle();
  EXPECT_EQ(m.OrigineCreation, O::OCMAE_Utilisateur);
  EXPECT_FALSE(m.Sante || m.Recevable || m.HorsEtablissement || m.Dispense);
  EXPECT_EQ(m.Couleur, 0);
}

TEST_F(AbsencesElevesTest, UniciteDesMotifsEtDesAbsences) {
  Motif(u"Grippe", false);
  Motif(u"Rhume", false);  // two user motives coexist
  EXPECT_THROW(Motif(u"Grippe", true), EExceptionCreationImpossible);
  Motif(u"Divers", false, O::OCMAE_Expl_Divers);
  EXPECT_THROW(Motif(u"Autre divers", false, O::OCMAE_Expl_Divers), EExceptionCreationImpossible);
  Motif(u"Sortie", false, O::OCMAE_Expl_SortieScolaire);
  Absence(Alice, 10, 20);
  Absence(Alice, 12, 14);  // overlapping ranges: the table does not compare them
  Absence(Bruno, 10, 20);
  EXPECT_THROW(Absence(Alice, 10, 11), EExceptionCreationImpossible);
  EXPECT_EQ(Absences->NombreArticles(), 3);
}

TEST_F(AbsencesElevesTest, ReferencesVerifiees) {
  EXPECT_THROW(Absence(0, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(Absence(99, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(Absence(Alice, 1, 2, 42), EExceptionReferencementInvalide);
  const Cardinal lettre = AjouterLettreType(u"Convocation");
  const Cardinal sms = AjouterSMSType(u"Absence");
  const Cardinal motif = Motif(u"Grippe", false);
  TypeMotifAbsenceEleve m;
  MotifsAbsence->Lire(motif, m);
  m.NumeroLettreType = lettre;
  m.NumeroSMSType = sms;
  MotifsAbsence->Modifier(motif, m);
  TypeAbsenceEleve a = Absences->NouvelArticle();
  a.NumeroEleve = Alice;
  a.NumeroMotif = motif;
  a.NumeroProfesseur = Prof;
  a.NumeroLettreTypeEntreprise = lettre;
  a.NumeroSMSType = sms;
  const Cardinal n = Absences->Creer(a);
  EXPECT_THROW(MotifsAbsence->Supprimer(motif), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Professeurs->Supprimer(Prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(LettresTypes->Supprimer(lettre), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(SMSTypes->Supprimer(sms), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Eleves->Supprimer(Alice), EExceptionReferencementArticleSurSuppression);
  // Each finder over its own field.
  EXPECT_EQ(Absences->ListeParMotif(motif), V{n});
  EXPECT_EQ(Absences->ListeParProfesseur(Prof), V{n});
  EXPECT_EQ(Absences->ListeParLettreTypeEntreprise(lettre), V{n});
  EXPECT_EQ(Absences->ListeParLettreType(lettre), V{});
  EXPECT_EQ(Absences->ListeParSMSType(sms), V{n});
  EXPECT_EQ(MotifsAbsence->ListeParLettreType(lettre), V{motif});
  EXPECT_EQ(MotifsAbsence->ListeParSMSType(sms), V{motif});
  EXPECT_EQ(MotifsAbsence->ListeParSMSType(0), V{});
}

TEST_F(AbsencesElevesTest, OrigineDepuisLibelle) {
  const struct {
    const char16_t* Libelle;
    O Origine;
  } cas[] = {{u"infirmerie", O::OCMAE_Expl_Infirmerie},
             {u"Maladie avec certificat", O::OCMAE_Expl_MaladieAvecCertificat},
             {u"CONVOCATION ADMINISTRATIV", O::OCMAE_Expl_ConvocationAdministrative},
             {u"CONVOCATION ADMINISTRATIVE", O::OCMAE_Utilisateur},  // stored cut at 25 characters
             {u"Sortie scolaire ou pedago", O::OCMAE_Expl_SortieScolaire},
             {u"REUNION (AUTRE)", O::OCMAE_Expl_ReunionAutre},
             {u"STAGE EN ENTREPRISE", O::OCMAE_Expl_StageEntreprise},
             {u" DIVERS", O::OCMAE_Utilisateur},
             {u"", O::OCMAE_Utilisateur}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiMotifAbsenceEleve::OrigineCreationDepuisLibelle(c.Libelle), c.Origine) << StringToUtf8(c.Libelle);
}

TEST_F(AbsencesElevesTest, ListeParEleveEtSansPlaceFin) {
  const Cardinal ouverte = Absence(Alice, 50, PlaceFinAbsenceSansFin);
  const Cardinal premiere = Absence(Alice, 3, 4);
  const Cardinal deuxieme = Absence(Alice, 20, 30);
  Absence(Bruno, 1, 2);
  EXPECT_EQ(Absences->ListeParEleve(Alice), (V{premiere, deuxieme, ouverte}));
  EXPECT_EQ(Absences->ListeParEleve(99), V{});
  EXPECT_TRUE(Absences->EstSansPlaceFin(ouverte));
  EXPECT_FALSE(Absences->EstSansPlaceFin(premiere));
  EXPECT_THROW(Absences->EstSansPlaceFin(99), EExceptionArticleInexistant);
}

TEST_F(AbsencesElevesTest, AbsencesRecevables) {
  const Cardinal recevable = Motif(u"Maladie", true);
  const Cardinal nonRecevable = Motif(u"Sans excuse", false);
  const Cardinal parMotif = Absence(Alice, 1, 2, recevable);
  const Cardinal parMotifReglee = Absence(Alice, 3, 4, recevable, false, true);
  const Cardinal parLesDeux = Absence(Alice, 5, 6, recevable, true);
  const Cardinal parDrapeau = Absence(Bruno, 1, 2, nonRecevable, true);
  const Cardinal sansMotifDrapeau = Absence(Bruno, 3, 4, 0, true);
  Absence(Bruno, 5, 6, nonRecevable);
  Absence(Bruno, 7, 8);
  const Cardinal drapeauReglee = Absence(Bruno, 9, 10, 0, true, true);
  EXPECT_EQ(Absences->EnsembleAbsencesRecevables(false),
            (V{parMotif, parMotifReglee, parLesDeux, parDrapeau, sansMotifDrapeau, drapeauReglee}));
  EXPECT_EQ(Absences->EnsembleAbsencesRecevables(true), (V{parMotif, parLesDeux, parDrapeau, sansMotifDrapeau}));
}

// A year of a large school: the walk by pupil reads the pupil's absences through the index, in
// first-place order, whatever the order of creation.
TEST_F(AbsencesElevesTest, CinquanteMilleAbsences) {
  constexpr Cardinal NombreEleves = 500, ParEleve = 100;
  V eleves;
  for (Cardinal e = 0; e < NombreEleves; ++e) eleves.push_back(AjouterEleve(u"E" + IntToStr(Integer(e))));
  std::vector<std::pair<Cardinal, Cardinal>> paires;  // (pupil, first place)
  for (Cardinal e : eleves)
    for (Cardinal k = 0; k < ParEleve; ++k) paires.emplace_back(e, k * 7);
  std::shuffle(paires.begin(), paires.end(), std::mt19937(25));
  const auto debut = std::chrono::steady_clock::now();
  TypeAbsenceEleve a = Absences->NouvelArticle();
  for (const auto& [eleve, place] : paires) {
    a.NumeroEleve = eleve;
    a.PlaceDebut = place;
    a.PlaceFin = place + 3;
    Absences->Creer(a);
  }
  ASSERT_EQ(Absences->NombreArticles(), Integer(NombreEleves * ParEleve));
  std::size_t total = 0;
  for (Cardinal e : eleves) {
    const V liste = Absences->ListeParEleve(e);
    ASSERT_EQ(liste.size(), ParEleve);
    for (std::size_t k = 0; k < liste.size(); ++k) {
      TypeAbsenceEleve lue;
      Absences->Lire(liste[k], lue);
      ASSERT_EQ(lue.NumeroEleve, e);
      ASSERT_EQ(lue.PlaceDebut, Cardinal(k) * 7);
    }
    total += liste.size();
  }
  EXPECT_EQ(total, std::size_t(NombreEleves * ParEleve));
  // Generous bound: a walk that read the whole table per pupil would take minutes.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(60));
}

}  // namespace AbsencesElevesTest
}  // namespace ql
