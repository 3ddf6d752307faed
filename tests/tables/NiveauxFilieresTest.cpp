// Streams, transcript templates and levels.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Filiere.h"
#include "tables/tables/TableKel_MaquetteReleve.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {
namespace NiveauxFilieresTest {

using OF = TypeOrigineCreationFiliere;
using ON = TypeOrigineCreationNiveau;
using OM = TypeOrigineCreationMaquetteReleve;

TEST(GenreFiliere, Libelles) {
  EXPECT_EQ(TTypeGenreFiliere::EnumToChaine(TypeGenreFiliere::College), u"Collège");
  EXPECT_EQ(TTypeGenreFiliere::EnumToChaine(TypeGenreFiliere::Professionnel), u"Lycée professionnel");
  EXPECT_THROW(TTypeGenreFiliere::EnumToChaine(TypeGenreFiliere(3)), ERangeError);
}

class FiliereTest : public ::testing::Test {
 protected:
  Cardinal Ajouter(TypeGenreFiliere AGenre, const String& ACourt, OF AOrigine = OF::OCF_Utilisateur) {
    TypeFiliere f = Table->NouvelArticle();
    f.Genre = AGenre;
    f.LibelleCourt = ACourt;
    f.OrigineCreation = AOrigine;
    return Table->Creer(f);
  }
  Possede<TXiFiliere> Table = CreerPossede<TXiFiliere>();
};

TEST_F(FiliereTest, IndexProtectionEtRecherches) {
  EXPECT_EQ(Table->NouvelArticle().OrigineCreation, OF::OCF_Utilisateur);
  const Cardinal s2 = Ajouter(TypeGenreFiliere::Lycee, u"2NDE");
  const Cardinal ts = Ajouter(TypeGenreFiliere::Lycee, u"TS", OF::OCF_Pre_Lycee_TerS);
  const Cardinal s2c = Ajouter(TypeGenreFiliere::College, u"2NDE");  // the same label in another kind
  EXPECT_THROW(Ajouter(TypeGenreFiliere::Lycee, u"2nde"), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(TypeGenreFiliere::College, u"Autre TS", OF::OCF_Pre_Lycee_TerS), EExceptionCreationImpossible);
  EXPECT_EQ(Table->ListeParGenre(TypeGenreFiliere::Lycee), (std::vector<Cardinal>{s2, ts}));
  EXPECT_EQ(Table->ListeParGenre(TypeGenreFiliere::Professionnel), std::vector<Cardinal>{});
  EXPECT_EQ(Table->ChercherParOrigineCreation(OF::OCF_Pre_Lycee_TerS), ts);
  EXPECT_EQ(Table->ChercherParOrigineCreation(OF::OCF_Utilisateur), 0u);
  EXPECT_EQ(Table->LibelleCourtFiliere(s2c), u"2NDE");
  EXPECT_EQ(Table->LibelleCourtFiliere(99), u"");
  EXPECT_TRUE(Table->EstModifiable(s2) && Table->EstSupprimable(s2));
  EXPECT_FALSE(Table->EstModifiable(ts) || Table->EstSupprimable(ts));
  EXPECT_FALSE(Table->EstSupprimable(99));
}

TEST(Filiere, OrigineDepuisLibelle) {
  const struct {
    StringView Libelle;
    OF Attendu;
  } cas[] = {
      {u"  terminale s \t", OF::OCF_Pre_Lycee_TerS},
      {u"Terminale S et plus", OF::OCF_Utilisateur},
      {u"6ème", OF::OCF_Pre_College_6eme},
      {u"6EME", OF::OCF_Utilisateur},  // case is ignored, accents are not
      {u"Autres niveaux de second cycle professionnel", OF::OCF_Pre_Pro_AutresPro},
      {u"Terminale professionnelle (BAC PRO en 2 ans) production", OF::OCF_Pre_Pro_TerProBacProproduction},
      {u"", OF::OCF_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiFiliere::OrigineCreationDepuisLibelle(c.Libelle), c.Attendu) << StringToUtf8(String(c.Libelle));
}

class MaquetteTest : public ::testing::Test {
 protected:
  MaquetteTest() {
    Maquettes->DeclarerReferences();
    TypeEnteteCP e = Entetes->NouvelArticle();
    e.Libelle = u"Principal";
    Principale = Entetes->Creer(e);
    Entetes->SetNumeroEntetePrincipale(Principale);
  }
  Possede<TXiEntete> Entetes = CreerPossede<TXiEntete>();
  Possede<TXiMaquetteReleve> Maquettes = CreerPossede<TXiMaquetteReleve>(Entetes.get());
  Cardinal Principale = 0;
};

TEST_F(MaquetteTest, ValeursParDefaut) {
  const TypeMaquetteReleve m = Maquettes->NouvelArticle();
  EXPECT_EQ(m.OrigineCreation, OM::OCMR_Utilisateur);
  EXPECT_EQ(m.TitreReleve, u"Relevé du <<Période>>");
  EXPECT_EQ(m.NomEntete, u"ORVALIS");
  EXPECT_EQ(m.NomSignataire, u"Le Chef d'établissement");
  EXPECT_EQ(m.NomCoSignataire, u"Le Chef d'Etablissement-Adjoint");
  EXPECT_EQ(m.NumeroEntete, Principale);
  EXPECT_EQ(m.AfficherDestinataire, TypeAffichageDestinataire::AD_AfficherAdresse);
  for (const ByteBool b : {m.AfficherEnteteEtablissement, m.AfficherNaissance, m.AfficherEffectif, m.AfficherCommentaire,
                           m.AfficherCoefficients, m.AfficherAbsence, m.AfficherRetard, m.OrientationPortrait})
    EXPECT_TRUE(bool(b));
  for (const ByteBool b : {m.AfficherSignature, m.AfficherNomCoSignataire, m.AfficherCoSignature, m.AfficherRegime,
                           m.AfficherAppreciations, m.AfficherCompetences})
    EXPECT_FALSE(bool(b));
  for (const TypeEsthetiqueReleve& e : m.EsthetiqueReleve.Valeurs) EXPECT_EQ(e, (TypeEsthetiqueReleve{false, 0xFFFFFF}));
  EXPECT_TRUE(m.Libelle.empty() && m.TexteMention.empty());

  // The letterhead is read at creation time.
  TypeEnteteCP e = Entetes->NouvelArticle();
  e.Libelle = u"Second";
  const Cardinal second = Entetes->Creer(e);
  Entetes->SetNumeroEntetePrincipale(second);
  EXPECT_EQ(Maquettes->NouvelArticle().NumeroEntete, second);
}

TEST_F(MaquetteTest, StandardProtegeEtReferences) {
  TypeMaquetteReleve m = Maquettes->NouvelArticle();
  m.Libelle = u"Standard";
  m.OrigineCreation = OM::OCMR_Pre_Standard;
  const Cardinal standard = Maquettes->Creer(m);
  m.Libelle = u"Perso";
  m.OrigineCreation = OM::OCMR_Utilisateur;
  m.AfficherAppreciations = true;
  const Cardinal perso = Maquettes->Creer(m);
  EXPECT_EQ(Maquettes->ChercherParOrigineCreation(OM::OCMR_Pre_Standard), standard);
  EXPECT_EQ(Maquettes->ChercherParLibelle(u"perso"), perso);
  EXPECT_THROW(Maquettes->Creer(m), EExceptionCreationImpossible);  // same name
  EXPECT_FALSE(Maquettes->EstModifiable(standard) || Maquettes->EstSupprimable(standard));
  EXPECT_TRUE(Maquettes->EstModifiable(perso) && Maquettes->EstSupprimable(perso));
  EXPECT_TRUE(Maquettes->GetAfficherAppreciations(perso));
  EXPECT_FALSE(Maquettes->GetAfficherAppreciations(standard) || Maquettes->GetAfficherAppreciations(77));
  EXPECT_FALSE(Maquettes->GetAfficherAppreciationPiedDeReleve(77));
  EXPECT_EQ(Maquettes->ListeParEntete(Principale), (std::vector<Cardinal>{standard, perso}));
  // The letterhead is required and held.
  m.Libelle = u"Sans entête";
  m.NumeroEntete = 0;
  EXPECT_THROW(Maquettes->Creer(m), EExceptionReferencementInvalide);
  EXPECT_THROW(Entetes->Supprimer(Principale), EExceptionReferencementArticleSurSuppression);

  EXPECT_TRUE(TXiMaquetteReleve::EstLibelleStandard(u" standard "));
  EXPECT_FALSE(TXiMaquetteReleve::EstLibelleStandard(u"Standard 2"));
}

class NiveauTest : public ::testing::Test {
 protected:
  Cardinal Ajouter(const String& ALibelle, ON AOrigine = ON::OCN_Utilisateur) {
    TypeNiveau n = Table->NouvelArticle();
    n.Libelle = ALibelle;
    n.OrigineCreation = AOrigine;
    return Table->Creer(n);
  }
  Possede<TXiNiveau> Table = CreerPossede<TXiNiveau>();
};

TEST_F(NiveauTest, ValeursParDefautEtProtection) {
  const TypeNiveau n = Table->NouvelArticle();
  EXPECT_EQ(n.OrigineCreation, ON::OCN_Utilisateur);
  EXPECT_EQ(n.OptionsDemandeFamille, (TypeOptionsDemandeFamille{TypeOptionDemandeFamille::ODF_AvecSpecialite,
                                                                TypeOptionDemandeFamille::ODF_AvecOptions,
                                                                TypeOptionDemandeFamille::ODF_AvecCommentaireFamille}));
  EXPECT_EQ(*n.OptionsDemandeFamille.Octets(), 0x0B);
  EXPECT_EQ(*n.OptionsDecisionOrientation.Octets(), 0x0F);
  const Cardinal troisieme = Ajouter(u"3EME", ON::OCN_Pre_3EME);
  const Cardinal cap = Ajouter(u"CAP");
  EXPECT_FALSE(Table->EstSupprimable(troisieme) || Table->EstModifiable(troisieme));
  EXPECT_TRUE(Table->EstSupprimable(cap) && Table->EstModifiable(cap));
  EXPECT_FALSE(Table->EstSupprimable(99));
  EXPECT_THROW(Ajouter(u"3ème bis", ON::OCN_Pre_3EME), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(u"cap"), EExceptionCreationImpossible);
}

TEST_F(NiveauTest, RecherchesEtOrdre) {
  const Cardinal cap = Ajouter(u"CAP");
  const Cardinal seconde = Ajouter(u"2NDE", ON::OCN_Pre_2ND);
  const Cardinal bts = Ajouter(u"bts");
  const Cardinal sixieme = Ajouter(u"6EME", ON::OCN_Pre_6EME);
  const Cardinal troisieme = Ajouter(u"3EME", ON::OCN_Pre_3EME);
  const Cardinal vide = Ajouter(u"");
  // Predefined levels first, by origin, then the user's by label, case ignored.
  EXPECT_EQ(Table->ListeOrdonnee(), (std::vector<Cardinal>{sixieme, troisieme, seconde, vide, bts, cap}));
  EXPECT_EQ(Table->NumerosParLibelle(), (std::vector<Cardinal>{vide, seconde, troisieme, sixieme, bts, cap}));
  EXPECT_EQ(Table->ChercherParLibelle(u"Cap"), cap);
  EXPECT_EQ(Table->NumeroNiveauSansLibelle(), vide);
  TypeNiveau lu;
  EXPECT_EQ(Table->LireParLibelle(u"BTS", lu), bts);
  EXPECT_EQ(lu.Libelle, u"bts");
  EXPECT_EQ(Table->LireParLibelle(u"", lu), 0u);
  EXPECT_EQ(Table->LireParLibelle(u"Licence", lu), 0u);
  EXPECT_EQ(Table->NumeroNiveauSixieme(), sixieme);
  EXPECT_EQ(Table->NumeroNiveauCinquieme(), 0u);
  EXPECT_EQ(Table->NumeroNiveauSeconde(), seconde);
  EXPECT_EQ(Table->ChercherParOrigineCreation(ON::OCN_Utilisateur), 0u);
  EXPECT_TRUE(Table->EstNiveauCollege(troisieme));
  EXPECT_FALSE(Table->EstNiveauCollege(seconde) || Table->EstNiveauCollege(cap) || Table->EstNiveauCollege(0));
  EXPECT_TRUE(Table->EstNiveauLycee(seconde));
  EXPECT_FALSE(Table->EstNiveauLycee(0));  // no première: its finder gives 0
}

TEST_F(NiveauTest, NiveauxDeclaresEtTransactions) {
  const Cardinal seconde = Ajouter(u"2NDE", ON::OCN_Pre_2ND);
  const Cardinal terminale = Ajouter(u"TERM", ON::OCN_Pre_TERMINALE);
  const Cardinal troisieme = Ajouter(u"3EME", ON::OCN_Pre_3EME);
  Table->DeclarerNiveauPredefini(ON::OCN_Pre_2ND, seconde);
  Table->DeclarerNiveauPredefini(ON::OCN_Pre_TERMINALE, terminale);
  Table->DeclarerNiveauPredefini(ON::OCN_Pre_3EME, troisieme);
  const struct {
    StringView Code;
    Cardinal Attendu;
  } codes[] = {{u"2NDE", seconde}, {u"Seconde", seconde}, {u"sec", seconde}, {u"TS", terminale}, {u"t", terminale},
               {u"3A", troisieme}, {u"CAP", 0},          {u"", 0},         {u"5B", 0},         {u"SE", 0}};
  for (const auto& c : codes) EXPECT_EQ(Table->NiveauPredefiniDepuisCode(c.Code), c.Attendu) << StringToUtf8(String(c.Code));
  EXPECT_EQ(Table->GenreNiveauPredefini(troisieme), ON::OCN_Pre_3EME);
  EXPECT_EQ(Table->LibelleNiveau(troisieme, true), u"3EME (4)");
  EXPECT_EQ(Table->LibelleNiveau(troisieme, false), u"3EME");
  EXPECT_EQ(Table->LibelleNiveau(99, true), u"");

  Table->DebuterTransaction();
  Table->DeclarerNiveauPredefini(ON::OCN_Pre_3EME, seconde);
  EXPECT_EQ(Table->NiveauPredefiniDepuisCode(u"3"), seconde);
  Table->AnnulerTransaction();
  EXPECT_EQ(Table->NiveauPredefiniDepuisCode(u"3"), troisieme);

  Table->Vider();
  for (Cardinal n : {0u, seconde, terminale, troisieme}) EXPECT_EQ(Table->GenreNiveauPredefini(n), ON::OCN_Utilisateur);
  EXPECT_EQ(Table->NiveauPredefiniDepuisCode(u"2"), 0u);
}

}  // namespace NiveauxFilieresTest
}  // namespace ql
