// The infirmary: symptoms, visits and the medical information of the dossiers.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_ActeMedical.h"
#include "tables/tables/TableKel_DossierMedical.h"
#include "tables/tables/TableKel_InfoMedicale.h"
#include "tables/tables/TableKel_PassageInfirmerie.h"
#include "tables/tables/TableKel_RelationDossierInfoMedical.h"
#include "tables/tables/TableKel_SymptomeMedical.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace InfirmerieTest {

using OS = TypeOrigineCreationSymptomeMedical;

TEST(SymptomeMedical, PredefinisUniquesEtProteges) {
  Possede<TXiSymptomeMedical> t = CreerPossede<TXiSymptomeMedical>();
  const auto symptome = [&](const String& libelle, OS origine) {
    TypeSymptomeMedical s = t->NouvelArticle();
    EXPECT_EQ(s.OrigineCreation, OS::OCSM_Utilisateur);
    s.Libelle = libelle;
    s.OrigineCreation = origine;
    return t->Creer(s);
  };
  const Cardinal fievre = symptome(u"Fièvre", OS::OCSM_Pre_Fievre);
  EXPECT_THROW(symptome(u"Forte fièvre", OS::OCSM_Pre_Fievre), EExceptionCreationImpossible);
  EXPECT_THROW(symptome(u"Fièvre", OS::OCSM_Utilisateur), EExceptionCreationImpossible);
  const Cardinal toux = symptome(u"Toux", OS::OCSM_Utilisateur);
  symptome(u"Vertige", OS::OCSM_Utilisateur);
  EXPECT_FALSE(t->EstModifiable(fievre));
  EXPECT_FALSE(t->EstSupprimable(fievre));
  EXPECT_FALSE(t->EstModifiable(99));
  EXPECT_FALSE(t->EstSupprimable(99));
  EXPECT_TRUE(t->EstModifiable(toux));
  EXPECT_TRUE(t->EstSupprimable(toux));
  EXPECT_EQ(t->ChercherParOrigineCreation(OS::OCSM_Pre_Fievre), fievre);
  EXPECT_EQ(t->ChercherParOrigineCreation(OS::OCSM_Pre_Coupure), 0u);
  EXPECT_EQ(t->ChercherParOrigineCreation(OS::OCSM_Utilisateur), 0u);
}

TEST(SymptomeMedical, OrigineDepuisLibelle) {
  const std::pair<const char16_t*, OS> cas[] = {
      {u"Brûlure", OS::OCSM_Pre_Brulure},          {u"coupure", OS::OCSM_Pre_Coupure},
      {u"FIÈVRE", OS::OCSM_Pre_Fievre},            {u"Foulure", OS::OCSM_Pre_Foulure},
      {u"MAUX DE TÊTE", OS::OCSM_Pre_MauxDeTete},  {u" Maux de tête", OS::OCSM_Utilisateur},
      {u"Maux de ventre", OS::OCSM_Pre_MauxDeVentre}, {u"Membre cassé", OS::OCSM_Pre_MembreCasse},
      {u"Membre casse", OS::OCSM_Utilisateur},     {u"", OS::OCSM_Utilisateur}};
  for (const auto& [libelle, origine] : cas)
    EXPECT_EQ(TXiSymptomeMedical::OrigineCreationDepuisLibelle(libelle), origine) << StringToUtf8(libelle);
}

class PassageInfirmerieTest : public ::testing::Test, protected TEnseignementEssai {
 protected:
  PassageInfirmerieTest() {
    Passages->DeclarerReferences();
    Alice = AjouterEleve(u"Alice");
    Bruno = AjouterEleve(u"Bruno");
    TypeActeMedical a = Actes->NouvelArticle();
    a.Libelle = u"Pansement";
    Pansement = Actes->Creer(a);
    TypeSymptomeMedical s = Symptomes->NouvelArticle();
    s.Libelle = u"Coupure";
    s.OrigineCreation = OS::OCSM_Pre_Coupure;
    Coupure = Symptomes->Creer(s);
  }
  Cardinal Passage(Cardinal AEleve, double ADepart, double ARetour, Cardinal AAccompagnateur = 0,
                   Cardinal ASymptome = 0, Cardinal AActe = 0) {
    TypePassageInfirmerie p = Passages->NouvelArticle();
    EXPECT_EQ(p.NumeroSymptomeMedical, 0u);
    EXPECT_EQ(p.NumeroActeMedical, 0u);
    p.NumeroEleve = AEleve;
    p.HeureDepart = TDateTime(ADepart);
    p.HeureRetour = TDateTime(ARetour);
    p.NumeroAccompagnateur = AAccompagnateur;
    p.NumeroSymptomeMedical = ASymptome;
    p.NumeroActeMedical = AActe;
    p.TypeIntervention = TypeTypeInterventionInfirmerie::TII_Breve;
    p.IssueIntervention = TypeIssueInterventionInfirmerie::III_RetourClasse;
    return Passages->Creer(p);
  }
  Possede<TXiActeMedical> Actes = CreerPossede<TXiActeMedical>();
  Possede<TXiSymptomeMedical> Symptomes = CreerPossede<TXiSymptomeMedical>();
  Possede<TXiPassageInfirmerie> Passages =
      CreerPossede<TXiPassageInfirmerie>(Actes.get(), Eleves.get(), Symptomes.get());
  Cardinal Alice = 0, Bruno = 0, Pansement = 0, Coupure = 0;
};

TEST_F(PassageInfirmerieTest, UnPassageParEleveEtDepart) {
  const Cardinal a = Passage(Alice, 10.0, 11.0, Bruno, Coupure, Pansement);
  EXPECT_THROW(Passage(Alice, 10.0, 12.0), EExceptionCreationImpossible);
  const Cardinal b = Passage(Bruno, 10.0, 10.5);  // no symptom, act or companion
  EXPECT_THROW(Passage(0, 20.0, 21.0), EExceptionReferencementInvalide);
  EXPECT_THROW(Passage(Alice, 20.0, 21.0, Bruno + 9), EExceptionReferencementInvalide);
  EXPECT_THROW(Passage(Alice, 20.0, 21.0, 0, Coupure + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Passage(Alice, 20.0, 21.0, 0, 0, Pansement + 1), EExceptionReferencementInvalide);
  EXPECT_EQ(Passages->ListeParAccompagnateur(Bruno), (std::vector<Cardinal>{a}));
  EXPECT_EQ(Passages->ListeParEleve(Bruno), (std::vector<Cardinal>{b}));
  EXPECT_EQ(Passages->ListeParSymptomeMedical(Coupure), (std::vector<Cardinal>{a}));
  EXPECT_EQ(Passages->ListeParActeMedical(Pansement), (std::vector<Cardinal>{a}));
  EXPECT_THROW(Eleves->Supprimer(Bruno), EExceptionReferencementArticleSurSuppression);  // went along and came
  EXPECT_THROW(Symptomes->Supprimer(Coupure), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Actes->Supprimer(Pansement), EExceptionReferencementArticleSurSuppression);
}

TEST_F(PassageInfirmerieTest, PassagesQuiCroisentUnIntervalle) {
  const Cardinal tot = Passage(Alice, 1.0, 2.0);
  const Cardinal long_ = Passage(Alice, 3.0, 9.0);
  const Cardinal court = Passage(Alice, 4.0, 5.0);
  const Cardinal tard = Passage(Alice, 6.0, 7.0);
  Passage(Bruno, 4.0, 5.0);
  EXPECT_EQ(Passages->ListeParEleve(Alice), (std::vector<Cardinal>{tot, court, tard, long_}));  // by return
  EXPECT_EQ(Passages->ListeParEleveEntreDates(Alice, TDateTime(2.0), TDateTime(6.0)),
            (std::vector<Cardinal>{court, long_}));  // touching at an end is left out
  EXPECT_EQ(Passages->ListeParEleveEntreDates(Alice, TDateTime(4.5), TDateTime(4.6)),
            (std::vector<Cardinal>{court, long_}));  // within one visit, and within the long one
  EXPECT_TRUE(Passages->ListeParEleveEntreDates(Alice, TDateTime(9.0), TDateTime(12.0)).empty());
  EXPECT_TRUE(Passages->ListeParEleveEntreDates(Bruno + 5, TDateTime(0.0), TDateTime(12.0)).empty());
}

TEST(RelationDossierInfoMedical, UneFoisParDossierEtInformation) {
  Possede<TXiDossierMedical> dossiers = CreerPossede<TXiDossierMedical>();
  Possede<TXiInfoMedicale> infos = CreerPossede<TXiInfoMedicale>();
  Possede<TXiRelationDossierInfoMedical> t = CreerPossede<TXiRelationDossierInfoMedical>(dossiers.get(), infos.get());
  t->DeclarerReferences();
  TypeDossierMedical dossier = dossiers->NouvelArticle();
  const Cardinal d1 = dossiers->Creer(dossier);
  dossier = dossiers->NouvelArticle();
  const Cardinal d2 = dossiers->Creer(dossier);
  const auto info = [&](const String& libelle) {
    TypeInfoMedicale i = infos->NouvelArticle();
    i.Libelle = libelle;
    return infos->Creer(i);
  };
  const Cardinal bcg = info(u"BCG");
  const Cardinal ror = info(u"ROR");
  const auto relation = [&](Cardinal d, Cardinal i) {
    TypeRelationDossierInfoMedical r{0, d, i, TDateTime(46000.0)};
    return t->Creer(r);
  };
  const Cardinal r1 = relation(d1, ror);
  const Cardinal r2 = relation(d1, bcg);
  const Cardinal r3 = relation(d2, bcg);
  EXPECT_THROW(relation(d1, bcg), EExceptionCreationImpossible);
  EXPECT_THROW(relation(0, bcg), EExceptionReferencementInvalide);
  EXPECT_THROW(relation(d1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(relation(d2, ror + 4), EExceptionReferencementInvalide);
  EXPECT_EQ(t->ChercherParDossierMedicalInfoMedicale(d1, bcg), r2);
  EXPECT_EQ(t->ChercherParDossierMedicalInfoMedicale(d2, ror), 0u);
  EXPECT_EQ(t->ListeParDossierMedical(d1), (std::vector<Cardinal>{r2, r1}));  // by item
  EXPECT_EQ(t->ListeParInfoMedicale(bcg), (std::vector<Cardinal>{r2, r3}));
  EXPECT_THROW(infos->Supprimer(bcg), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(dossiers->Supprimer(d2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace InfirmerieTest
}  // namespace ql
