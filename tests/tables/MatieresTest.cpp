// Subjects and meta-subjects, wired to their pillars, disciplines and forecast parameters.
#include <gtest/gtest.h>

#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_DisciplineGEP.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"

namespace ql {
namespace MatieresTest {

using OM = TypeOrigineCreationMetaMatiere;

class MatieresTest : public ::testing::Test {
 protected:
  MatieresTest() {
    Previsionnel->InitialiserParDefaut();
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Disciplines.get(), Metas.get(), Matieres.get()})
      t->DeclarerReferences();
  }
  Cardinal AjouterMeta(const String& ALibelle, OM AOrigine = OM::OCMM_Utilisateur, Cardinal APilier = 0) {
    TypeMetaMatiere m = Metas->NouvelArticle();
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    m.NumeroPilierDeCompetence = APilier;
    return Metas->Creer(m);
  }
  Cardinal AjouterMatiere(const String& ALibelle, const String& ACode, Cardinal AMeta = 0, Cardinal ADiscipline = 0) {
    TypeMatiere m = Matieres->NouvelArticle();
    m.Libelle = ALibelle;
    m.Code = ACode;
    m.NumeroMetaMatiere = AMeta;
    m.NumeroDiscipline = ADiscipline;
    return Matieres->Creer(m);
  }

  Possede<TParametresPrevisionnel> Previsionnel = CreerPossede<TParametresPrevisionnel>();
  Possede<TXiPilierDeCompetence> Piliers = CreerPossede<TXiPilierDeCompetence>();
  Possede<TXiDisciplineGEP> DisciplinesGEP = CreerPossede<TXiDisciplineGEP>();
  Possede<TXiDiscipline> Disciplines = CreerPossede<TXiDiscipline>(DisciplinesGEP.get());
  Possede<TXiMetaMatiere> Metas = CreerPossede<TXiMetaMatiere>(Piliers.get());
  Possede<TXiMatiere> Matieres = CreerPossede<TXiMatiere>(Previsionnel.get(), Disciplines.get(), Metas.get());
};

TEST_F(MatieresTest, ValeursParDefaut) {
  const TypeMetaMatiere meta = Metas->NouvelArticle();
  EXPECT_EQ(meta.Ordre, 0xFFFFFFFFu);
  EXPECT_TRUE(bool(meta.EstAffichee));
  EXPECT_EQ(meta.CouleurMeta, 0x0000FFFF);
  EXPECT_EQ(meta.OrigineCreation, OM::OCMM_Utilisateur);
  const TypeMatiere matiere = Matieres->NouvelArticle();
  EXPECT_EQ(matiere.CouleurMatiere, 0x00C0C0C0);
  EXPECT_EQ(matiere.ValeurTriMatiere, -2147483647);
  EXPECT_EQ(matiere.EffectifParGroupe, 15u);
  EXPECT_FALSE(bool(matiere.EstExtraite));
  // The group size is read when the record is made.
  Previsionnel->SetNombreElevesParGroupeParDefaut(12);
  EXPECT_EQ(Matieres->NouvelArticle().EffectifParGroupe, 12u);
}

TEST_F(MatieresTest, MetaMatieres) {
  TypePilierDeCompetence p = Piliers->NouvelArticle();
  p.Code = u"LVE-A2";
  const Cardinal pilier = Piliers->Creer(p);
  const Cardinal lv1 = AjouterMeta(u"LV1", OM::OCMM_Pre_LV1, pilier);
  const Cardinal lv2 = AjouterMeta(u"lv2", OM::OCMM_Utilisateur, pilier);
  const Cardinal francais = AjouterMeta(u"Francais", OM::OCMM_Pre_Francais);
  const Cardinal arts = AjouterMeta(u"Histoire des arts", OM::OCMM_Pre_HistoireDesArts);
  EXPECT_THROW(AjouterMeta(u"Autre LV1", OM::OCMM_Pre_LV1), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterMeta(u"LV1"), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterMeta(u"Sans pilier", OM::OCMM_Utilisateur, 99), EExceptionReferencementInvalide);

  EXPECT_EQ(Metas->ChercherParOrigineCreation(OM::OCMM_Pre_LV1), lv1);
  EXPECT_EQ(Metas->ChercherParOrigineCreation(OM::OCMM_Utilisateur), 0u);
  EXPECT_EQ(Metas->ChercherParLibelleEx(u"Français", false), 0u);
  EXPECT_EQ(Metas->ChercherParLibelleEx(u"Français", true), francais);
  EXPECT_EQ(Metas->ListeParPilierDeCompetence(pilier), (std::vector<Cardinal>{lv1, lv2}));
  EXPECT_EQ(Metas->NumeroPilierDeCompetence(lv2), pilier);
  EXPECT_EQ(Metas->NumeroPilierDeCompetence(0), 0u);
  EXPECT_EQ(Metas->CouleurMeta(99), 0xFFFF);
  EXPECT_EQ(Metas->LibelleMetaMatiere(lv2), u"lv2");
  EXPECT_TRUE(Metas->EstLV1(lv1) && Metas->EstLV2(lv2) && Metas->EstLV(lv2));
  EXPECT_FALSE(Metas->EstLV3(lv1) || Metas->EstLV(francais) || Metas->EstLV1(0));
  EXPECT_TRUE(Metas->EstHistoireDesArts(arts));
  EXPECT_FALSE(Metas->EstHistoireDesArts(francais) || Metas->EstHistoireDesArts(99));
  EXPECT_FALSE(Metas->EstModifiable(lv1) || Metas->EstSupprimable(lv1));
  EXPECT_TRUE(Metas->EstModifiable(lv2) && Metas->EstSupprimable(lv2));
  EXPECT_FALSE(Metas->EstSupprimable(99));
  EXPECT_THROW(Piliers->Supprimer(pilier), EExceptionReferencementArticleSurSuppression);
  // Without any "LV1" meta-subject, 0 is not the first language.
  Metas->Vider();
  EXPECT_FALSE(Metas->EstLV1(0));
}

TEST_F(MatieresTest, Matieres) {
  TypeDiscipline d = Disciplines->NouvelArticle();
  d.Nom = u"Langues";
  const Cardinal langues = Disciplines->Creer(d);
  const Cardinal lv1 = AjouterMeta(u"LV1", OM::OCMM_Pre_LV1);
  TypeMetaMatiere meta;
  Metas->Lire(lv1, meta);
  meta.CouleurMeta = 0x00FF0000;
  Metas->RemplacerArticle(lv1, meta);

  const Cardinal vide = AjouterMatiere(u"", u"");
  const Cardinal anglais = AjouterMatiere(u"Anglais", u"AGL1", lv1, langues);
  const Cardinal anglais2 = AjouterMatiere(u"Anglais", u"AGL2", lv1);
  const Cardinal maths = AjouterMatiere(u"Maths", u"AGL1");
  EXPECT_THROW(AjouterMatiere(u"anglais", u"agl1"), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterMatiere(u"Latin", u"LAT", 0, 99), EExceptionReferencementInvalide);

  EXPECT_EQ(Matieres->ChercherParLibelleCode(u"Anglais", u"AGL2"), anglais2);
  EXPECT_EQ(Matieres->ChercherParLibelleCode(u"Maths", u"AGL2"), 0u);
  EXPECT_EQ(Matieres->ListeParMetaMatiere(lv1), (std::vector<Cardinal>{anglais, anglais2}));
  EXPECT_EQ(Matieres->ListeParDiscipline(langues), std::vector<Cardinal>{anglais});
  EXPECT_EQ(Matieres->CodeMatiere(maths), u"AGL1");
  EXPECT_EQ(Matieres->LibelleMatiere(99), u"");
  EXPECT_EQ(Matieres->NumeroMetaMatiere(anglais), lv1);
  EXPECT_TRUE(Matieres->EstLV1(anglais));
  EXPECT_FALSE(Matieres->EstLV2(anglais) || Matieres->EstLV1(maths) || Matieres->EstLVE(anglais) || Matieres->EstLVE(99));
  EXPECT_EQ(Matieres->CouleurMatiereAffichee(anglais), 0x00FF0000);
  EXPECT_EQ(Matieres->CouleurMatiereAffichee(maths), 0x00C0C0C0);
  EXPECT_EQ(Matieres->CouleurMatiereAffichee(99), 0x00C0C0C0);
  EXPECT_TRUE(TXiMatiere::EstArticleVide(Matieres->NouvelArticle()));

  // The reserved empty subject: protected, left out of the count, held with the transaction state.
  EXPECT_EQ(Matieres->NombreMatieres(), 4);
  EXPECT_TRUE(Matieres->EstSupprimable(vide));
  Matieres->SetNumeroMatiereVide(vide);
  EXPECT_EQ(Matieres->NombreMatieres(), 3);
  EXPECT_FALSE(Matieres->EstModifiable(vide) || Matieres->EstSupprimable(vide));
  EXPECT_TRUE(Matieres->EstSupprimable(maths));
  Matieres->DebuterTransaction();
  Matieres->SetNumeroMatiereVide(maths);
  Matieres->AnnulerTransaction();
  EXPECT_EQ(Matieres->NumeroMatiereVide(), vide);
  EXPECT_THROW(Metas->Supprimer(lv1), EExceptionReferencementArticleSurSuppression);
  Matieres->Vider();
  EXPECT_EQ(Matieres->NumeroMatiereVide(), 0u);
}

}  // namespace MatieresTest
}  // namespace ql
