// Civilities, disciplines, functions, grades, posting and service modalities, post natures and
// statuses: the reference tables of teachers.
#include <gtest/gtest.h>

#include <functional>

#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_DisciplineGEP.h"
#include "tables/tables/TableKel_FonctionProf.h"
#include "tables/tables/TableKel_Grade.h"
#include "tables/tables/TableKel_ModaliteAffectation.h"
#include "tables/tables/TableKel_ModaliteService.h"
#include "tables/tables/TableKel_NatureSupport.h"
#include "tables/tables/TableKel_Statut.h"

namespace ql {
namespace ReferencesPersonnelTest {

// One record per origin of a table protected by origin: the predefined ones refuse changes,
// the user's and missing numbers do not; the origin index holds the predefined ones only, once.
template <typename X, typename T, typename E>
void VerifierProtectionParOrigine(E ADernier) {
  Possede<X> table = CreerPossede<X>();
  T contenu = table->NouvelArticle();
  EXPECT_EQ(Integer(contenu.OrigineCreation), 0) << StringToUtf8(table->ClassName());
  std::vector<Cardinal> numeros;
  for (Integer o = 0; o <= Integer(ADernier); ++o) {
    contenu.OrigineCreation = E(o);
    contenu.Libelle = u"L" + IntToStr(o);
    numeros.push_back(table->Creer(contenu));
  }
  for (Integer o = 0; o <= Integer(ADernier); ++o) {
    const Cardinal n = numeros[std::size_t(o)];
    EXPECT_EQ(table->EstModifiable(n), o == 0) << StringToUtf8(table->ClassName()) << " " << o;
    EXPECT_EQ(table->EstSupprimable(n), o == 0) << StringToUtf8(table->ClassName()) << " " << o;
    EXPECT_EQ(table->ChercherParOrigineCreation(E(o)), o == 0 ? 0u : n) << StringToUtf8(table->ClassName());
  }
  EXPECT_TRUE(table->EstSupprimable(999));
  // A second record of a predefined origin is refused; a second user record is not.
  contenu.OrigineCreation = ADernier;
  contenu.Libelle = u"Autre";
  EXPECT_THROW(table->Creer(contenu), EExceptionCreationImpossible);
  contenu.OrigineCreation = E(0);
  EXPECT_NE(table->Creer(contenu), 0u);
}

TEST(ReferencesPersonnel, ProtectionParOrigine) {
  VerifierProtectionParOrigine<TXiGrade, TypeGrade>(TypeOrigineCreationGrade::OCG_Pre_AE);
  VerifierProtectionParOrigine<TXiModaliteAffectation, TypeModaliteAffectation>(
      TypeOrigineCreationModaliteAffectation::OCMA_Pre_Remplacement);
  VerifierProtectionParOrigine<TXiModaliteService, TypeModaliteService>(TypeOrigineCreationModaliteService::OCMS_Pre_MiTemps);
  VerifierProtectionParOrigine<TXiNatureSupport, TypeNatureSupport>(TypeOrigineCreationNatureSupport::OCNS_Pre_SNB);
  VerifierProtectionParOrigine<TXiStatut, TypeStatut>(TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif);
}

TEST(ReferencesPersonnel, RecherchesParLibelle) {
  Possede<TXiGrade> grades = CreerPossede<TXiGrade>();
  Possede<TXiModaliteAffectation> affectations = CreerPossede<TXiModaliteAffectation>();
  Possede<TXiModaliteService> services = CreerPossede<TXiModaliteService>();
  TypeGrade g = grades->NouvelArticle();
  g.Libelle = u"Certifié";
  const Cardinal certifie = grades->Creer(g);
  EXPECT_EQ(grades->ChercherParLibelle(u"CERTIFIÉ"), certifie);
  EXPECT_EQ(grades->ChercherParLibelle(u"Certifie"), 0u);  // accents count
  EXPECT_FALSE(grades->EstGradePredefini(certifie) || grades->EstGradePredefini(42));
  TypeModaliteAffectation a = affectations->NouvelArticle();
  a.Libelle = u"Poste définitif";
  const Cardinal definitif = affectations->Creer(a);
  EXPECT_EQ(affectations->ChercherParLibelle(u"poste définitif"), definitif);
  TypeModaliteService s = services->NouvelArticle();
  s.Libelle = u"Temps plein";
  const Cardinal plein = services->Creer(s);
  EXPECT_EQ(services->ChercherParLibelle(u"Temps plein"), plein);
  EXPECT_EQ(services->ChercherParLibelle(u"Mi-temps"), 0u);
}

TEST(ReferencesPersonnel, Statuts) {
  Possede<TXiStatut> statuts = CreerPossede<TXiStatut>();
  const TypeStatut defaut = statuts->NouvelArticle();
  EXPECT_EQ(defaut.Statut, TypeStatutProfesseur::STP_Definitif);
  EXPECT_EQ(statuts->NumeroStatutDefinitif(), 0u);
  TypeStatut s = defaut;
  s.Libelle = u"Contractuel";
  s.Statut = TypeStatutProfesseur::STP_Aucun;
  statuts->Creer(s);
  EXPECT_EQ(statuts->ChercherParOrigineCreation(TypeOrigineCreationStatutProfesseur::OCST_Utilisateur), 0u);
  s.Libelle = u"Titulaire";
  s.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
  const Cardinal titulaire = statuts->Creer(s);
  EXPECT_EQ(statuts->NumeroStatutDefinitif(), titulaire);
}

class CiviliteTest : public ::testing::Test {
 protected:
  Cardinal Ajouter(const String& ANom, TypeOrigineCreationCivilite AOrigine = TypeOrigineCreationCivilite::OCC_Utilisateur) {
    TypeCivilite c = Table->NouvelArticle();
    c.Nom = ANom;
    c.OrigineCreation = AOrigine;
    return Table->Creer(c);
  }
  Possede<TXiCivilite> Table = CreerPossede<TXiCivilite>();
};

TEST_F(CiviliteTest, ProtectionParEnsemble) {
  const Cardinal mme = Ajouter(u"Mme", TypeOrigineCreationCivilite::OCC_Pre_Madame);
  const Cardinal docteur = Ajouter(u"Dr", TypeOrigineCreationCivilite::OCC_Pre_Monsieur);
  EXPECT_EQ(Table->ChercherParOrigineCreation(TypeOrigineCreationCivilite::OCC_Pre_Madame), mme);
  // Protected by registration, not by origin.
  EXPECT_TRUE(Table->EstModifiable(mme) && Table->EstSupprimable(docteur));
  Table->AjouterCivilitePredefinie(mme);
  EXPECT_FALSE(Table->EstModifiable(mme) || Table->EstSupprimable(mme));
  EXPECT_TRUE(Table->EstModifiable(docteur) && Table->EstSupprimable(docteur));

  Table->DebuterTransaction();
  Table->AjouterCivilitePredefinie(docteur);
  EXPECT_FALSE(Table->EstSupprimable(docteur));
  Table->AnnulerTransaction();
  EXPECT_TRUE(Table->EstSupprimable(docteur));
  EXPECT_FALSE(Table->EstSupprimable(mme));
  Table->Vider();
  EXPECT_EQ(Table->CivilitesPredefinies().Count(), 0);
}

TEST_F(CiviliteTest, RecherchesEtLecteurs) {
  const Cardinal mlle = Ajouter(u"Mlle");
  const Cardinal blanc = Ajouter(u" \t");
  const Cardinal pere = Ajouter(u"Père");
  EXPECT_EQ(Table->ChercherParNom(u"MLLE"), mlle);  // case ignored by the index
  EXPECT_EQ(Table->ChercherParNomEx(u"mlle", false), mlle);
  EXPECT_EQ(Table->ChercherParNomEx(u"pere", false), 0u);
  EXPECT_EQ(Table->ChercherParNomEx(u"pere", true), pere);
  EXPECT_EQ(Table->ChercherParNomEx(u"PÈRE", true), pere);
  EXPECT_EQ(Table->ChercherParNomEx(u"Mme", true), 0u);
  EXPECT_EQ(Table->ChercherParNomEx(u"zzz", true), 0u);  // beyond the last name
  EXPECT_EQ(Table->NomCivilite(pere), u"Père");
  EXPECT_EQ(Table->NomCivilite(99), u"");
  EXPECT_TRUE(Table->EstCiviliteNommee(mlle));
  EXPECT_FALSE(Table->EstCiviliteNommee(blanc) || Table->EstCiviliteNommee(99));
}

TEST(Civilite, OrigineDepuisLibelle) {
  using O = TypeOrigineCreationCivilite;
  const struct {
    StringView Libelle;
    Integer Origine;
    O Attendu;
  } cas[] = {
      {u" mme ", 2, O::OCC_Pre_Madame},          {u"MME", 3, O::OCC_Pre_Madame},
      {u"M.", 2, O::OCC_Pre_Monsieur},           {u"mlle", 3, O::OCC_Pre_Mademoiselle},
      {u"M. et Mme", 3, O::OCC_Pre_MonsieurMadame}, {u"M. et Mme", 2, O::OCC_Utilisateur},
      {u"m,mme", 2, O::OCC_Pre_MonsieurMadame},  {u"M,Mme", 3, O::OCC_Utilisateur},
      {u"Monsieur", 3, O::OCC_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(OrigineCreationCiviliteDepuisLibelle(c.Libelle, c.Origine), c.Attendu) << StringToUtf8(String(c.Libelle));
}

TEST(FonctionProf, ProtectionParEnsembleQuiSuitLaTable) {
  Possede<TXiFonctionProf> table = CreerPossede<TXiFonctionProf>();
  TypeFonctionProf f = table->NouvelArticle();
  EXPECT_EQ(f.OrigineCreation, TypeOrigineCreationFonctionProf::OCFP_Utilisateur);
  f.Libelle = u"Enseignement";
  f.OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement;
  const Cardinal enseignement = table->Creer(f);
  f.Libelle = u"Coordination";
  f.OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Utilisateur;
  const Cardinal coordination = table->Creer(f);
  EXPECT_EQ(table->ChercherParOrigineCreation(TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement), enseignement);
  EXPECT_EQ(table->ChercherParLibelle(u"coordination"), coordination);
  EXPECT_TRUE(table->EstSupprimable(enseignement));
  table->AjouterFonctionPredefinie(enseignement);
  EXPECT_FALSE(table->EstModifiable(enseignement) || table->EstSupprimable(enseignement));
  EXPECT_TRUE(table->EstModifiable(coordination));
  table->DebuterTransaction();
  table->AjouterFonctionPredefinie(coordination);
  EXPECT_FALSE(table->EstSupprimable(coordination));
  table->AnnulerTransaction();
  EXPECT_TRUE(table->EstSupprimable(coordination));
  table->Vider();
  EXPECT_EQ(table->FonctionsPredefinies().Count(), 0);
}

TEST(Discipline, IndexEtReferences) {
  Possede<TXiDisciplineGEP> gep = CreerPossede<TXiDisciplineGEP>();
  Possede<TXiDiscipline> table = CreerPossede<TXiDiscipline>(gep.get());
  table->DeclarerReferences();
  TypeDisciplineGEP dg{};
  dg.Nom = u"L0100";
  dg.Libelle = u"Philosophie";
  const Cardinal philo = gep->Creer(dg);

  TypeDiscipline d = table->NouvelArticle();
  EXPECT_TRUE(d.Nom.empty() && d.NumeroDisciplineGEP == 0);
  const Cardinal sansNom = table->Creer(d);
  d.Nom = u"Philosophie";
  d.Libelle = u"PHILO";
  d.NumeroDisciplineGEP = philo;
  const Cardinal p = table->Creer(d);
  d.Nom = u"Lettres";
  d.NumeroDisciplineGEP = 77;
  EXPECT_THROW(table->Creer(d), EExceptionReferencementInvalide);
  d.NumeroDisciplineGEP = philo;
  const Cardinal lettres = table->Creer(d);
  d.Nom = u"LETTRES";
  EXPECT_THROW(table->Creer(d), EExceptionCreationImpossible);

  EXPECT_EQ(table->ChercherDisciplineSansNom(), sansNom);
  EXPECT_EQ(table->ChercherParNom(u"philosophie"), p);
  EXPECT_EQ(table->ListeParDisciplineGEP(philo), (std::vector<Cardinal>{p, lettres}));
  EXPECT_EQ(table->ListeParDisciplineGEP(0), (std::vector<Cardinal>{sansNom}));
  EXPECT_EQ(table->NomDiscipline(lettres), u"Lettres");
  EXPECT_EQ(table->LibelleDiscipline(lettres), u"PHILO");
  EXPECT_EQ(table->LibelleDiscipline(99), u"");
  EXPECT_THROW(gep->Supprimer(philo), EExceptionReferencementArticleSurSuppression);
}

}  // namespace ReferencesPersonnelTest
}  // namespace ql
