// Lateness, boarding absences and the follow-ups of absences and lateness: defaults,
// uniqueness, references (the follow-up's element by the kind of event), the example motives'
// origins, excused lateness and the finders of each table.
#include <gtest/gtest.h>

#include "tests/tables/VieScolaireEssai.h"

namespace ql {
namespace RetardsEtSuivisTest {

using O = TypeOrigineCreationMotifRetard;
using GAR = TypeGenreAbsenceRetard;
using V = std::vector<Cardinal>;

class RetardsEtSuivisTest : public ::testing::Test, public TVieScolaireEssai {
 protected:
  RetardsEtSuivisTest() {
    Alice = AjouterEleve(u"Alice");
    Bruno = AjouterEleve(u"Bruno");
    Prof = AjouterProfesseur(u"Martin");
  }
  Cardinal MotifRetard(const String& ALibelle, bool ADispense) {
    TypeMotifRetard m = MotifsRetard->NouvelArticle();
    m.Libelle = ALibelle;
    m.Dispense = ADispense;
    return MotifsRetard->Creer(m);
  }
  Cardinal Retard(Cardinal AEleve, Cardinal APlace, Cardinal AMotif = 0) {
    TypeRetard r = Retards->NouvelArticle();
    r.NumeroEleve = AEleve;
    r.Place = APlace;
    r.NumeroMotif = AMotif;
    r.Duree = 10;
    return Retards->Creer(r);
  }
  Cardinal Media(const String& ALibelle, bool AEnvoi) {
    TypeMedia m = Medias->NouvelArticle();
    m.Libelle = ALibelle;
    m.Envoi = AEnvoi;
    return Medias->Creer(m);
  }
  Cardinal Suivi(GAR AGenre, Cardinal AElement, const String& ACommentaire = String(), Cardinal AMediaEnvoi = 0,
                 Cardinal AMediaReponse = 0) {
    TypeSuiviAbsenceRetard s = Suivis->NouvelArticle();
    s.GenreAbsenceRetard = AGenre;
    s.NumeroElement = AElement;
    s.Commentaire = ACommentaire;
    s.Envoi.NumeroMedia = AMediaEnvoi;
    s.Reponse.NumeroMedia = AMediaReponse;
    return Suivis->Creer(s);
  }

  Cardinal Alice = 0, Bruno = 0, Prof = 0;
};

TEST_F(RetardsEtSuivisTest, ValeursParDefaut) {
  const TypeMotifRetard m = MotifsRetard->NouvelArticle();
  EXPECT_EQ(m.OrigineCreation, O::OCMR_Utilisateur);
  EXPECT_FALSE(m.Dispense);
  EXPECT_EQ(m.NumeroLettreType + m.NumeroSMSType, 0u);
  const TypeRetard r = Retards->NouvelArticle();
  EXPECT_FALSE(r.Regle || r.EnvoyerLettre || r.EnvoyerLettreEntreprise || r.EnvoyerSMS);
  EXPECT_EQ(r.NumeroMotif + r.NumeroProfesseur + r.NumeroLettreType + r.NumeroLettreTypeEntreprise + r.NumeroSMSType,
            0u);
  const TypeAbsenceInternat i = AbsencesInternat->NouvelArticle();
  EXPECT_FALSE(i.Reglee || i.EnvoyerLettre || i.EnvoyerSMS);
  EXPECT_EQ(i.NumeroMotif + i.NumeroLettreType, 0u);
  const TypeSuiviAbsenceRetard s = Suivis->NouvelArticle();
  EXPECT_EQ(s.GenreAbsenceRetard, GAR::GAR_Absence);
  EXPECT_FALSE(s.Deploye || s.PublicationWeb);
}

TEST_F(RetardsEtSuivisTest, RetardsUniquesParPlaceEtExcuses) {
  const Cardinal excuse = MotifRetard(u"Transport", true);
  const Cardinal nonExcuse = MotifRetard(u"Réveil", false);
  EXPECT_THROW(MotifRetard(u"Transport", false), EExceptionCreationImpossible);
  const Cardinal r1 = Retard(Alice, 9, excuse);
  const Cardinal r2 = Retard(Alice, 3, nonExcuse);  // the same day, another place
  const Cardinal r3 = Retard(Alice, 5);
  EXPECT_THROW(Retard(Alice, 9), EExceptionCreationImpossible);
  EXPECT_THROW(Retard(0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Retard(Bruno, 1, 77), EExceptionReferencementInvalide);
  EXPECT_EQ(Retards->ListeParEleve(Alice), (V{r2, r3, r1}));
  EXPECT_TRUE(Retards->EstDispense(r1));
  EXPECT_FALSE(Retards->EstDispense(r2));
  EXPECT_FALSE(Retards->EstDispense(r3));  // without motive
  EXPECT_FALSE(Retards->EstDispense(99));
  EXPECT_EQ(Retards->ListeParMotif(excuse), V{r1});
  EXPECT_EQ(Retards->ListeParMotif(0), V{r3});
  EXPECT_THROW(MotifsRetard->Supprimer(excuse), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RetardsEtSuivisTest, MotifsExemplesOrdinaires) {
  const struct {
    const char16_t* Libelle;
    O Origine;
  } cas[] = {{u"sans excuses", O::OCMR_Expl_SansExcuses},
             {u"CONVOCATION ADMINISTRATIVE", O::OCMR_Expl_ConvocationAdministrative},
             {u"Raisons familiales", O::OCMR_Expl_RaisonFamilliale},
             {u"REUNION DELEGUE", O::OCMR_Expl_ReunionDelegues},
             {u"REUNION DELEGUES", O::OCMR_Utilisateur},
             {u"RDV MEDECIN SCOLAIRE", O::OCMR_Expl_RDVMedecinScolaire},
             {u"", O::OCMR_Utilisateur}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiMotifRetard::OrigineCreationDepuisLibelle(c.Libelle), c.Origine) << StringToUtf8(c.Libelle);
  // Created through the table, a motive is the user's whatever its label; two motives of one
  // example origin are accepted (the origin index keeps every motive out).
  EXPECT_EQ(MotifsRetard->NouvelArticle().OrigineCreation, O::OCMR_Utilisateur);
  TypeMotifRetard m = MotifsRetard->NouvelArticle();
  m.Libelle = u"SANS EXCUSES";
  m.OrigineCreation = O::OCMR_Expl_SansExcuses;
  const Cardinal a = MotifsRetard->Creer(m);
  m.Libelle = u"Sans excuse valable";
  const Cardinal b = MotifsRetard->Creer(m);
  EXPECT_NE(a, b);
  EXPECT_TRUE(MotifsRetard->EstSupprimable(a));
  EXPECT_TRUE(MotifsRetard->Supprimer(a));
}

TEST_F(RetardsEtSuivisTest, AbsencesInternatParDateDeFin) {
  TypeMotifAbsenceEleve motif = MotifsAbsence->NouvelArticle();
  motif.Libelle = u"Maladie";
  const Cardinal maladie = MotifsAbsence->Creer(motif);
  auto absence = [&](Cardinal AEleve, Double ADebut, Double AFin, Cardinal AMotif = 0) {
    TypeAbsenceInternat a = AbsencesInternat->NouvelArticle();
    a.NumeroEleve = AEleve;
    a.DateDebut = TDateTime(ADebut);
    a.DateFin = TDateTime(AFin);
    a.NumeroMotif = AMotif;
    return AbsencesInternat->Creer(a);
  };
  const Cardinal longue = absence(Alice, 100, 110, maladie);
  const Cardinal courte = absence(Alice, 105, 106);
  EXPECT_THROW(absence(Alice, 100, 101), EExceptionCreationImpossible);
  EXPECT_THROW(absence(0, 1, 2), EExceptionReferencementInvalide);
  EXPECT_EQ(AbsencesInternat->ListeParEleve(Alice), (V{courte, longue}));
  EXPECT_EQ(AbsencesInternat->ListeParMotif(maladie), V{longue});
  EXPECT_THROW(MotifsAbsence->Supprimer(maladie), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RetardsEtSuivisTest, SuiviDUnElementSelonSonGenre) {
  TypeAbsenceEleve a = Absences->NouvelArticle();
  a.NumeroEleve = Alice;
  const Cardinal absence = Absences->Creer(a);
  ASSERT_EQ(Retards->NombreArticles(), 0);
  // No lateness has that number; a pupil absence has.
  EXPECT_THROW(Suivi(GAR::GAR_Retard, absence), EExceptionReferencementInvalide);
  const Cardinal s1 = Suivi(GAR::GAR_Absence, absence, u"Appel");
  EXPECT_THROW(Suivi(GAR::GAR_Absence, 0), EExceptionReferencementInvalide);
  // Equal in all thirteen key fields: refused; one field apart: accepted.
  EXPECT_THROW(Suivi(GAR::GAR_Absence, absence, u"Appel"), EExceptionCreationImpossible);
  const Cardinal s2 = Suivi(GAR::GAR_Absence, absence, u"Rappel");
  const Cardinal retard = Retard(Alice, 4);
  const Cardinal s3 = Suivi(GAR::GAR_Retard, retard);
  EXPECT_EQ(Suivis->ListeParGenreAbsenceRetardElement(absence, GAR::GAR_Absence), (V{s1, s2}));
  EXPECT_EQ(Suivis->ListeParGenreAbsenceRetardElement(retard, GAR::GAR_Retard), V{s3});
  EXPECT_EQ(Suivis->ListeParGenreAbsenceRetardElement(retard, GAR::GAR_AbsenceRepas), V{});
  // The followed event cannot go before its follow-ups.
  EXPECT_THROW(Absences->Supprimer(absence), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Retards->Supprimer(retard), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RetardsEtSuivisTest, SuivisParMediaEtParPersonnel) {
  const Cardinal retard = Retard(Alice, 4);
  const Cardinal telephone = Media(u"Téléphone", true);
  const Cardinal courrier = Media(u"Courrier", false);
  const Cardinal dupont = AjouterPersonnel(u"Dupont");
  const Cardinal s1 = Suivi(GAR::GAR_Retard, retard, u"a", telephone, courrier);
  const Cardinal s2 = Suivi(GAR::GAR_Retard, retard, u"b", courrier, telephone);
  const Cardinal s3 = Suivi(GAR::GAR_Retard, retard, u"c", telephone);
  TypeSuiviAbsenceRetard s;
  Suivis->Lire(s2, s);
  s.Envoi.NumeroPersonnel = dupont;
  s.Reponse.NumeroPersonnel = dupont;
  s.NumeroLettreType = AjouterLettreType(u"Retards");
  Suivis->Modifier(s2, s);
  EXPECT_EQ(Suivis->ListeParEnvoiMedia(telephone), (V{s1, s3}));
  EXPECT_EQ(Suivis->ListeParReponseMedia(telephone), V{s2});
  EXPECT_EQ(Suivis->ListeParReponseMedia(0), V{s3});
  EXPECT_EQ(Suivis->ListeParEnvoiNumeroPersonnel(dupont), V{s2});
  EXPECT_EQ(Suivis->ListeParReponseNumeroPersonnel(dupont), V{s2});
  EXPECT_EQ(Suivis->ListeParLettreType(s.NumeroLettreType), V{s2});
  EXPECT_THROW(Medias->Supprimer(courrier), EExceptionReferencementArticleSurSuppression);  // answer medium
  EXPECT_THROW(Personnels->Supprimer(dupont), EExceptionReferencementArticleSurSuppression);
}

}  // namespace RetardsEtSuivisTest
}  // namespace ql
