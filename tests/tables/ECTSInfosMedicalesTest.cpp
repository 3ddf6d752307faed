// ECTS credits, medical information items, replacement requests and first languages.
#include <gtest/gtest.h>

#include "foundation/values/Domaine.h"
#include "tables/tables/TableKel_ECTSEleve.h"
#include "tables/tables/TableKel_InfoMedicale.h"
#include "tables/tables/TableKel_InfosDemandeRemplacement.h"
#include "tables/tables/TableKel_LV1.h"
#include "tables/tables/TableKel_RelationEtablissementLV1.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace ECTSInfosMedicalesTest {

using OIM = TypeOrigineCreationInfoMedicale;
using GIM = TypeGenreInfoMedicale;

class ECTSEleveTest : public ::testing::Test, protected TEnseignementEssai {
 protected:
  ECTSEleveTest() {
    Ects->DeclarerReferences();
    Alice = AjouterEleve(u"Alice");
    Bruno = AjouterEleve(u"Bruno");
    Relation = ServicesPeriodes->AjouterArticle(TypeRelationPeriodeNotationService{1000, 1, 1, {}, {}, {}, {}, {}});
  }
  Cardinal Credits(Cardinal AEleve, Cardinal ARelation, Integer AMillieme) {
    TypeECTSEleve e = Ects->NouvelArticle();
    EXPECT_EQ(e.NbECTS, 0);
    e.NumeroEleve = AEleve;
    e.NumeroRelationPeriodeNotationService = ARelation;
    e.NbECTS = AMillieme;
    return Ects->Creer(e);
  }
  Possede<TXiRelationPeriodeNotationService> ServicesPeriodes =
      CreerPossede<TXiRelationPeriodeNotationService>(Periodes.get(), Services.get());
  Possede<TXiECTSEleve> Ects = CreerPossede<TXiECTSEleve>(Eleves.get(), ServicesPeriodes.get());
  Cardinal Alice = 0, Bruno = 0, Relation = 0;
};

TEST_F(ECTSEleveTest, UnEnregistrementParEleveEtServicePeriode) {
  const Cardinal a = Credits(Alice, Relation, 2500);  // 2.5 credits
  EXPECT_THROW(Credits(Alice, Relation, 1000), EExceptionCreationImpossible);
  const Cardinal b = Credits(Bruno, Relation, 0);
  EXPECT_EQ(OutilsTables::Champ(*Ects, a, &TypeECTSEleve::NbECTS), 2500);
  EXPECT_EQ(Ects->ChercherParEleveRelationPeriodeNotationService(Alice, Relation), a);
  EXPECT_EQ(Ects->ChercherParEleveRelationPeriodeNotationService(Alice, Relation + 1), 0u);
  EXPECT_EQ(Ects->ListeParRelationPeriodeNotationService(Relation), (std::vector<Cardinal>{a, b}));
  EXPECT_THROW(Credits(0, Relation, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Credits(Alice, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Credits(Alice, Relation + 7, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Eleves->Supprimer(Alice), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(ServicesPeriodes->Supprimer(Relation), EExceptionReferencementArticleSurSuppression);
}

TEST(InfoMedicale, LibelleParGenreOriginesEtProtection) {
  Possede<TXiInfoMedicale> t = CreerPossede<TXiInfoMedicale>();
  const auto info = [&](const String& libelle, GIM genre, OIM origine) {
    TypeInfoMedicale i = t->NouvelArticle();
    EXPECT_EQ(i.OrigineCreation, OIM::OCIFM_Utilisateur);
    i.Libelle = libelle;
    i.TypeInfo = genre;
    i.OrigineCreation = origine;
    i.Alimentaire = genre != GIM::IFM_Vaccination;
    return t->Creer(i);
  };
  const Cardinal lait = info(u"Lait", GIM::IFM_Allergie, OIM::OCIFM_Pre_Allergene_Lait);
  const Cardinal restriction = info(u"Lait", GIM::IFM_Restriction, OIM::OCIFM_Utilisateur);  // another kind
  EXPECT_THROW(info(u"Lait", GIM::IFM_Allergie, OIM::OCIFM_Utilisateur), EExceptionCreationImpossible);
  EXPECT_THROW(info(u"Lactose", GIM::IFM_Allergie, OIM::OCIFM_Pre_Allergene_Lait), EExceptionCreationImpossible);
  const Cardinal vegetarien = info(u"Végétarien", GIM::IFM_Restriction, OIM::OCIFM_Pre_Restriction_Vegetarien);
  info(u"Kiwi", GIM::IFM_Allergie, OIM::OCIFM_Utilisateur);  // user items never clash by origin
  EXPECT_EQ(t->ChercherParOrigineCreation(OIM::OCIFM_Pre_Allergene_Lait), lait);
  EXPECT_EQ(t->ChercherParOrigineCreation(OIM::OCIFM_Pre_Restriction_Vegetarien), vegetarien);
  EXPECT_EQ(t->ChercherParOrigineCreation(OIM::OCIFM_Pre_Vaccin_BCG), 0u);
  EXPECT_EQ(t->ChercherParOrigineCreation(OIM::OCIFM_Utilisateur), 0u);

  EXPECT_TRUE(t->EstSupprimable(lait));
  t->ProtegerInfoMedicale(lait);
  t->ProtegerInfoMedicale(lait);  // twice: no harm
  EXPECT_FALSE(t->EstSupprimable(lait));
  EXPECT_FALSE(t->EstModifiable(lait));
  EXPECT_TRUE(t->EstSupprimable(restriction));
  EXPECT_TRUE(t->EstModifiable(restriction));
  EXPECT_TRUE(t->EstSupprimable(999));  // no such record: not protected
  t->Vider();
  EXPECT_EQ(t->NombreArticles(), 0);
  EXPECT_TRUE(t->EtatPropre().InfosProtegees.Count() == 0);
  EXPECT_TRUE(t->EstSupprimable(lait));
}

TEST(InfosDemandeRemplacement, UniciteEtSemainesDuDomaine) {
  // Finders and keys only: the references are checked in the whole base.
  Possede<TXiInfosDemandeRemplacement> t = CreerPossede<TXiInfosDemandeRemplacement>(nullptr, nullptr, nullptr);
  const auto demande = [&](Cardinal annulation, Cardinal semaine, Cardinal prof, Cardinal lettre = 0) {
    TypeInfosDemandeRemplacement d = t->NouvelArticle();
    d.NumeroAnnulation = annulation;
    d.SemaineRemplacement = semaine;
    d.NumeroProfesseur = prof;
    d.NumeroLettreEnvoyee = lettre;
    return t->Creer(d);
  };
  const Cardinal s10p2 = demande(1, 10, 2, 5);
  const Cardinal s10p1 = demande(1, 10, 1);  // without letter
  const Cardinal s3 = demande(1, 3, 2);
  const Cardinal s0 = demande(1, 0, 2);
  const Cardinal s53 = demande(1, 53, 2);
  const Cardinal s52 = demande(1, 52, 2);
  const Cardinal autre = demande(2, 10, 2, 5);
  EXPECT_THROW(demande(1, 10, 2), EExceptionCreationImpossible);
  EXPECT_EQ(t->ListeParAnnulation(1), (std::vector<Cardinal>{s0, s3, s10p1, s10p2, s52, s53}));
  EXPECT_EQ(t->ListeParProfesseur(1), (std::vector<Cardinal>{s10p1}));
  EXPECT_EQ(t->ListeParLettreEnvoyee(5), (std::vector<Cardinal>{s10p2, autre}));
  EXPECT_TRUE(t->ListeParAnnulationDansDomaine(1, TypeDomaine::Vide()).empty());
  EXPECT_EQ(t->ListeParAnnulationDansDomaine(1, TypeDomaine::Plein()), (std::vector<Cardinal>{s3, s10p1, s10p2, s52}));
  TypeDomaine semaines;
  semaines.InclureIntervalle(4, 10);
  EXPECT_EQ(t->ListeParAnnulationDansDomaine(1, semaines), (std::vector<Cardinal>{s10p1, s10p2}));
  EXPECT_TRUE(t->ListeParAnnulationDansDomaine(3, TypeDomaine::Plein()).empty());
}

TEST(LV1, LanguesDesEtablissements) {
  Possede<TXiLV1> langues = CreerPossede<TXiLV1>();
  const auto langue = [&](const String& libelle) {
    TypeLV1 l = langues->NouvelArticle();
    l.Libelle = libelle;
    return langues->Creer(l);
  };
  const Cardinal anglais = langue(u"Anglais");
  const Cardinal allemand = langue(u"Allemand");
  EXPECT_THROW(langue(u"Anglais"), EExceptionCreationImpossible);
  // References are checked in the whole base: keys and finders here.
  Possede<TXiRelationEtablissementLV1> t = CreerPossede<TXiRelationEtablissementLV1>(nullptr, langues.get());
  const auto offre = [&](Cardinal etablissement, Cardinal lv1) {
    TypeRelationEtablissementLV1 r{0, etablissement, lv1};
    return t->Creer(r);
  };
  offre(9, anglais);  // shifts the relation numbers away from the language numbers
  const Cardinal r1 = offre(4, allemand);
  const Cardinal r2 = offre(4, anglais);
  EXPECT_THROW(offre(4, anglais), EExceptionCreationImpossible);
  EXPECT_EQ(t->ListeParEtablissement(4), (std::vector<Cardinal>{r2, r1}));
  EXPECT_EQ(t->LV1ParEtablissement(4), (std::vector<Cardinal>{anglais, allemand}));
  EXPECT_EQ(t->ListeParLV1(anglais).size(), 2u);
  EXPECT_TRUE(t->LV1ParEtablissement(5).empty());
}

}  // namespace ECTSInfosMedicalesTest
}  // namespace ql
