// Establishments, their kinds and zones, base establishments, contracts and the national-import
// disciplines, teachers and divisions, wired as the school base wires them.
#include <gtest/gtest.h>

#include "EtablissementsEssai.h"

namespace ql {
namespace EtablissementsTest {

using OG = TypeOrigineCreationGenreEtablissement;
using OZ = TypeOrigineCreationZone;

class EtablissementsTest : public ::testing::Test, protected EtablissementsEssai::TEtablissementsEssai {
 protected:
  EtablissementsTest() {
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Coordonnees.get(), Etablissements.get(), EtablissementsBase.get(),
                                                   ProfesseursGEP.get(), DivisionsGEP.get()})
      t->DeclarerReferences();
    TypeEnteteCP e = Entetes->NouvelArticle();
    e.Libelle = u"Principal";
    e.OrigineCreation = TypeOrigineCreationEntete::OCE_Pre_Principal;
    Entete = Entetes->Creer(e);
  }
  Cardinal AjouterEtablissement(const String& ANom, const String& ARNE) {
    TypeEtablissement e = Etablissements->NouvelArticle();
    e.Nom = ANom;
    e.NumeroRNE = ARNE;
    return Etablissements->Creer(e);
  }
  Cardinal AjouterEtablissementBase(Cardinal AEtablissement, TypeRangEtablissement ARang) {
    TypeEtablissementBase b = EtablissementsBase->NouvelArticle();
    b.NumeroEtablissement = AEtablissement;
    b.Rang = ARang;
    return EtablissementsBase->Creer(b);
  }

  Cardinal Entete = 0;
};

TEST_F(EtablissementsTest, GenresPredefinisProteges) {
  TypeGenreEtablissement g = Genres->NouvelArticle();
  EXPECT_EQ(g.OrigineCreation, OG::OCGE_Utilisateur);
  g.OrigineCreation = OG::OCGE_Vide;
  const Cardinal vide = Genres->Creer(g);
  g.OrigineCreation = OG::OCGE_Pre_College;
  g.Libelle = u"COLLEGE";
  const Cardinal college = Genres->Creer(g);
  g.OrigineCreation = OG::OCGE_Utilisateur;
  g.Libelle = u"EREA";
  const Cardinal perso = Genres->Creer(g);
  g.Libelle = u"Autre";
  const Cardinal perso2 = Genres->Creer(g);
  EXPECT_EQ(Genres->ChercherParOrigineCreation(OG::OCGE_Pre_College), college);
  EXPECT_EQ(Genres->ChercherParOrigineCreation(OG::OCGE_Utilisateur), 0u);  // the user's kinds are not indexed
  EXPECT_EQ(Genres->ChercherParLibelle(u"erea"), perso);
  for (const Cardinal n : {vide, college}) {
    EXPECT_FALSE(Genres->EstSupprimable(n));
    EXPECT_FALSE(Genres->EstModifiable(n));
  }
  EXPECT_TRUE(Genres->EstSupprimable(perso) && Genres->EstModifiable(perso2));
  EXPECT_FALSE(Genres->EstPredefini(0));

  // The empty kind's number follows the transactions.
  Genres->SetNumeroGenreVide(vide);
  Genres->DebuterTransaction();
  Genres->SetNumeroGenreVide(college);
  Genres->AnnulerTransaction();
  EXPECT_EQ(Genres->NumeroGenreVide(), vide);
  Genres->Vider();
  EXPECT_EQ(Genres->NumeroGenreVide(), 0u);
}

TEST_F(EtablissementsTest, ZonesPredefiniesProtegees) {
  TypeZone z = Zones->NouvelArticle();
  EXPECT_EQ(z.OrigineCreation, OZ::OCZ_Utilisateur);
  z.OrigineCreation = OZ::OCZ_Pre_Etranger;
  z.Libelle = String(TableKel_Zone::LibelleZonePredefinie(OZ::OCZ_Pre_Etranger));
  const Cardinal etranger = Zones->Creer(z);
  z.OrigineCreation = OZ::OCZ_Utilisateur;
  z.Libelle = u"Bassin nord";
  const Cardinal perso = Zones->Creer(z);
  EXPECT_EQ(z.Libelle, u"Bassin nord");
  EXPECT_EQ(TableKel_Zone::LibelleZonePredefinie(OZ::OCZ_Pre_PUSecteur), u"PU Secteur");
  EXPECT_THROW(TableKel_Zone::LibelleZonePredefinie(OZ::OCZ_Utilisateur), ERangeError);
  EXPECT_EQ(Zones->ChercherParOrigineCreation(OZ::OCZ_Pre_Etranger), etranger);
  EXPECT_FALSE(Zones->EstSupprimable(etranger));
  EXPECT_FALSE(Zones->EstModifiable(etranger));
  EXPECT_TRUE(Zones->EstSupprimable(perso));
  EXPECT_FALSE(Zones->EstSupprimable(99));
}

TEST_F(EtablissementsTest, NumerosRNEEtRecherches) {
  const Cardinal a = AjouterEtablissement(u"Collège Jean Moulin", u"0911234A");
  const Cardinal b = AjouterEtablissement(u"Lycée Sans Numéro", u"");
  const Cardinal c = AjouterEtablissement(u"Lycée Sans Numéro", u"");
  EXPECT_THROW(AjouterEtablissement(u"Doublon", u"0911234A"), EExceptionCreationImpossible);
  EXPECT_EQ(Etablissements->ChercherParRNE(u"0911234a"), a);
  EXPECT_EQ(Etablissements->ChercherParRNE(u""), 0u);
  EXPECT_EQ(Etablissements->ListeParNom(u"lycée sans numéro"), (std::vector<Cardinal>{b, c}));
  EXPECT_EQ(Etablissements->ListeParZone(0), (std::vector<Cardinal>{a, b, c}));  // no kind, zone or address
  EXPECT_TRUE(Etablissements->ListeParGenreEtablissement(5).empty());
  TypeEtablissement e = Etablissements->NouvelArticle();
  e.NumeroZone = 42;
  EXPECT_THROW(Etablissements->Creer(e), EExceptionReferencementInvalide);
}

TEST_F(EtablissementsTest, EtablissementsDeLaBase) {
  const Cardinal college = AjouterEtablissement(u"Collège", u"0910001A");
  const Cardinal annexe = AjouterEtablissement(u"Annexe", u"0910002B");
  // No letterhead registered yet: the default letterhead is 0, which is refused.
  EXPECT_THROW(AjouterEtablissementBase(college, TypeRangEtablissement::Et_Principal), EExceptionReferencementInvalide);
  Entetes->SetNumeroEntetePrincipale(Entete);
  const TypeEtablissementBase defaut = EtablissementsBase->NouvelArticle();
  EXPECT_EQ(defaut.NumeroEnteteParDefaut, Entete);
  EXPECT_EQ(defaut.OrigineConstruction, TypeOrigineConstruction::OC_NouvelleBase);
  EXPECT_FALSE(bool(defaut.Sensible));

  const Cardinal principal = AjouterEtablissementBase(college, TypeRangEtablissement::Et_Principal);
  EXPECT_FALSE(EtablissementsBase->EstMultiEtablissement());
  EXPECT_THROW(AjouterEtablissementBase(annexe, TypeRangEtablissement::Et_Principal), EExceptionCreationImpossible);
  const Cardinal secondaire = AjouterEtablissementBase(annexe, TypeRangEtablissement::Et_Secondaire);
  AjouterEtablissementBase(annexe, TypeRangEtablissement::Et_Secondaire);
  EXPECT_TRUE(EtablissementsBase->EstMultiEtablissement());
  EXPECT_EQ(EtablissementsBase->NumeroEtablissementPrincipal(), principal);
  EXPECT_EQ(EtablissementsBase->ChercherParRang(TypeRangEtablissement::Et_Secondaire), 0u);
  EXPECT_FALSE(EtablissementsBase->EstSupprimable(principal));
  EXPECT_TRUE(EtablissementsBase->EstSupprimable(secondaire));
  EXPECT_EQ(EtablissementsBase->ListeParEnteteParDefaut(Entete).size(), 3u);
  EXPECT_THROW(Entetes->Supprimer(Entete), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EtablissementsTest, ContratsEtImportNational) {
  TypeContrat contrat;
  contrat.Code = u"PU";
  const Cardinal public_ = Contrats->Creer(contrat);
  contrat.Code = u"";
  const Cardinal defaut = Contrats->Creer(contrat);
  EXPECT_THROW(Contrats->Creer(contrat), EExceptionCreationImpossible);
  EXPECT_EQ(Contrats->ChercherParCode(u""), defaut);
  EXPECT_EQ(Contrats->ChercherParCode(u"pu"), public_);
  EXPECT_TRUE(Contrats->EstSupprimable(defaut));  // nothing registered yet

  Entetes->SetNumeroEntetePrincipale(Entete);
  const Cardinal principal =
      AjouterEtablissementBase(AjouterEtablissement(u"Collège", u"0910001A"), TypeRangEtablissement::Et_Principal);

  // No default contract yet: a new division has contract 0 and is refused.
  TypeDivisionGEP division = DivisionsGEP->NouvelArticle();
  EXPECT_EQ(division.NumeroContrat, 0u);
  EXPECT_EQ(division.NumeroEtablissementBase, principal);
  division.Nom = u"3A";
  EXPECT_THROW(DivisionsGEP->Creer(division), EExceptionReferencementInvalide);
  Contrats->SetNumeroContratParDefaut(defaut);
  EXPECT_FALSE(Contrats->EstSupprimable(defaut));
  division = DivisionsGEP->NouvelArticle();
  division.Nom = u"3A";
  const Cardinal troisA = DivisionsGEP->Creer(division);
  division.Partie = true;
  const Cardinal troisAPartie = DivisionsGEP->Creer(division);
  EXPECT_THROW(DivisionsGEP->Creer(division), EExceptionCreationImpossible);
  EXPECT_EQ(DivisionsGEP->ChercherParPartieNom(u"3a", false), troisA);
  EXPECT_EQ(DivisionsGEP->ChercherParPartieNom(u"3A", true), troisAPartie);
  EXPECT_EQ(DivisionsGEP->ChercherParPartieNom(u"4A", true), 0u);
  EXPECT_EQ(DivisionsGEP->ListeParContrat(defaut), (std::vector<Cardinal>{troisA, troisAPartie}));

  TypeDisciplineGEP discipline;
  discipline.Nom = u"L0100";
  const Cardinal lettres = DisciplinesGEP->Creer(discipline);
  EXPECT_THROW(DisciplinesGEP->Creer(discipline), EExceptionCreationImpossible);
  TypeProfesseurGEP prof = ProfesseursGEP->NouvelArticle();
  EXPECT_EQ(prof.NumeroEtablissementBase, principal);
  EXPECT_EQ(prof.TypeRessourceProf, TypeRessourceProfesseur::RP_Epp);
  prof.NumeroIndividu = u"12345";
  const Cardinal sansDiscipline = ProfesseursGEP->Creer(prof);
  EXPECT_THROW(ProfesseursGEP->Creer(prof), EExceptionCreationImpossible);  // same number, same establishment
  prof.NumeroIndividu = u"67890";
  prof.NumeroDiscipline = lettres;
  const Cardinal professeurLettres = ProfesseursGEP->Creer(prof);
  prof.NumeroIndividu = u"555";
  prof.NumeroEtablissementBase = 0;
  EXPECT_THROW(ProfesseursGEP->Creer(prof), EExceptionReferencementInvalide);
  EXPECT_EQ(ProfesseursGEP->ListeParDiscipline(lettres), std::vector<Cardinal>{professeurLettres});
  EXPECT_EQ(ProfesseursGEP->ListeParDiscipline(0), std::vector<Cardinal>{sansDiscipline});
  EXPECT_TRUE(DivisionsGEP->ListeParProfPrincipal(professeurLettres).empty());
}

}  // namespace EtablissementsTest
}  // namespace ql
