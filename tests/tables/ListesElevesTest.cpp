// Pupil reference lists, formation codes and national-import pupils, wired as the school base
// wires them.
#include <gtest/gtest.h>

#include "EtablissementsEssai.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_CoordonneesMemoire.h"
#include "tables/tables/TableKel_DossierMedical.h"
#include "tables/tables/TableKel_EleveGEP.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_MEFStat4GEP.h"
#include "tables/tables/TableKel_MotifDeSortie.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Provenance.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_StatutEleve.h"

namespace ql {
namespace ListesElevesTest {

// The three labelled lists behave alike.
template <typename X, typename T>
void VerifierListeLibellee() {
  Possede<X> table = CreerPossede<X>();
  T a = table->NouvelArticle();
  a.LibelleLong = u"Déménagement";
  a.CodeSconet = u"12";
  const Cardinal n1 = table->Creer(a);
  a.LibelleLong = u"Autre";
  const Cardinal n2 = table->Creer(a);  // codes may repeat
  a.LibelleLong = u"DÉMÉNAGEMENT";
  EXPECT_THROW(table->Creer(a), EExceptionCreationImpossible);
  EXPECT_EQ(table->ChercherParLibelleLong(u"déménagement"), n1);
  EXPECT_EQ(table->ChercherParLibelleLong(u"Demenagement"), 0u);
  EXPECT_EQ(table->ChercherParLibelleLong(u"Autre"), n2);
}

TEST(ListesEleves, ListesLibellees) {
  VerifierListeLibellee<TXiMotifDeSortie, TypeMotifDeSortie>();
  VerifierListeLibellee<TXiProvenance, TypeProvenance>();
  VerifierListeLibellee<TXiStatutEleve, TypeStatutEleve>();
  VerifierListeLibellee<TXiRegimeEleve, TypeRegimeEleve>();
}

TEST(ListesEleves, AssurancesEtDossiersMedicaux) {
  Possede<TXiCompagnieAssurance> assurances = CreerPossede<TXiCompagnieAssurance>();
  TypeCompagnieAssurance a{};
  a.Nom = u"MAIF";
  assurances->Creer(a);
  a.Nom = u"maif";
  EXPECT_THROW(assurances->Creer(a), EExceptionCreationImpossible);
  Possede<TXiDossierMedical> dossiers = CreerPossede<TXiDossierMedical>();
  TypeDossierMedical d = dossiers->NouvelArticle();
  EXPECT_TRUE(d.NomMedecin.empty() && !bool(d.HospitatlisationAutorise));
  EXPECT_NE(dossiers->Creer(d), 0u);
  EXPECT_NE(dossiers->Creer(d), 0u);  // every field empty, twice
}

TEST(ListesEleves, RegimesEleve) {
  Possede<TXiRegimeEleve> regimes = CreerPossede<TXiRegimeEleve>();
  TypeRegimeEleve r = regimes->NouvelArticle();
  r.LibelleLong = u"Interne";
  r.GenreRegime = {TypeGenreRepasEleve::RepasMidi, TypeGenreRepasEleve::RepasSoir};
  r.Internat = true;
  const Cardinal interne = regimes->Creer(r);
  r.LibelleLong = u"Dîner";
  r.GenreRegime = {TypeGenreRepasEleve::RepasSoir};
  r.Internat = false;
  const Cardinal diner = regimes->Creer(r);
  r.LibelleLong = u"";
  r.GenreRegime = {};
  const Cardinal vide = regimes->Creer(r);
  EXPECT_EQ(regimes->NumeroRegimeLibelleVide(), vide);
  EXPECT_EQ(regimes->ListeParLibelleLong(), (std::vector<Cardinal>{vide, diner, interne}));
  EXPECT_TRUE(regimes->EstInternat(interne));
  EXPECT_FALSE(regimes->EstInternat(diner) || regimes->EstInternat(99));
  EXPECT_TRUE(regimes->AvecRepasMidi(interne) && regimes->AvecRepasSoir(diner));
  EXPECT_FALSE(regimes->AvecRepasMidi(diner) || regimes->AvecRepasMidi(99) || regimes->AvecRepasSoir(vide));
}

TEST(ListesEleves, RegimeSortieParDefaut) {
  Possede<TXiRegimeSortie> regimes = CreerPossede<TXiRegimeSortie>();
  TypeRegimeSortie r = regimes->NouvelArticle();
  const Cardinal defaut = regimes->Creer(r);
  EXPECT_THROW(regimes->Creer(r), EExceptionCreationImpossible);  // a second empty code
  r.Code = u"LIB";
  const Cardinal libre = regimes->Creer(r);
  EXPECT_EQ(regimes->ChercherParCode(u""), defaut);
  EXPECT_EQ(regimes->NumeroRegimeSortieParDefaut(), 0u);
  EXPECT_TRUE(regimes->EstSupprimable(defaut));
  regimes->SetNumeroRegimeSortieParDefaut(defaut);
  EXPECT_FALSE(regimes->EstModifiable(defaut) || regimes->EstSupprimable(defaut));
  EXPECT_TRUE(regimes->EstModifiable(libre) && regimes->EstSupprimable(99));
  regimes->DebuterTransaction();
  regimes->SetNumeroRegimeSortieParDefaut(libre);
  regimes->AnnulerTransaction();
  EXPECT_EQ(regimes->NumeroRegimeSortieParDefaut(), defaut);
  regimes->Vider();
  EXPECT_EQ(regimes->NumeroRegimeSortieParDefaut(), 0u);
}

class ElevesGEPTest : public ::testing::Test, protected EtablissementsEssai::TEtablissementsEssai {
 protected:
  ElevesGEPTest() {
    Contact->InitialiserParDefaut();
    Previsionnel->InitialiserParDefaut();
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             CoordonneesMemoire.get(), EtablissementsBase.get(), MEFGEP.get(), MEF.get(), ElevesGEP.get()})
      t->DeclarerReferences();
    TypeEnteteCP e = Entetes->NouvelArticle();
    e.Libelle = u"Principal";
    const Cardinal entete = Entetes->Creer(e);
    TypeEtablissement etab = Etablissements->NouvelArticle();
    etab.Nom = u"Collège Jean Moulin";
    TypeEtablissementBase b = EtablissementsBase->NouvelArticle();
    b.NumeroEtablissement = Etablissements->Creer(etab);
    b.NumeroEnteteParDefaut = entete;
    b.Rang = TypeRangEtablissement::Et_Principal;
    Principal = EtablissementsBase->Creer(b);
    TypeRegimeSortie r = RegimesSortie->NouvelArticle();
    RegimeDefaut = RegimesSortie->Creer(r);
    RegimesSortie->SetNumeroRegimeSortieParDefaut(RegimeDefaut);
  }
  Cardinal AjouterEleve(const String& ANom, const String& APrenom, Double ANaissance) {
    TypeEleveGEP e = ElevesGEP->NouvelArticle();
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.InfoNaissance.Date = TDateTime(ANaissance);
    return ElevesGEP->Creer(e);
  }

  Possede<TParametresPrevisionnel> Previsionnel = CreerPossede<TParametresPrevisionnel>();
  Possede<TXiCoordonneesMemoire> CoordonneesMemoire =
      CreerPossede<TXiCoordonneesMemoire>(Departements.get(), Pays.get(), Villes.get());
  Possede<TXiNiveau> Niveaux = CreerPossede<TXiNiveau>();
  Possede<TXiMEFStat4GEP> MEFStat4 = CreerPossede<TXiMEFStat4GEP>();
  Possede<TXiMEFGEP> MEFGEP = CreerPossede<TXiMEFGEP>(MEFStat4.get());
  Possede<TXiMEF> MEF = CreerPossede<TXiMEF>(Previsionnel.get(), MEFGEP.get(), Niveaux.get());
  Possede<TXiMotifDeSortie> Motifs = CreerPossede<TXiMotifDeSortie>();
  Possede<TXiProvenance> Provenances = CreerPossede<TXiProvenance>();
  Possede<TXiRegimeEleve> RegimesEleve = CreerPossede<TXiRegimeEleve>();
  Possede<TXiRegimeSortie> RegimesSortie = CreerPossede<TXiRegimeSortie>();
  Possede<TXiStatutEleve> Statuts = CreerPossede<TXiStatutEleve>();
  Possede<TXiEleveGEP> ElevesGEP = CreerPossede<TXiEleveGEP>(
      CoordonneesMemoire.get(), DivisionsGEP.get(), Etablissements.get(), EtablissementsBase.get(), MEFGEP.get(),
      Motifs.get(), Pays.get(), Provenances.get(), RegimesEleve.get(), RegimesSortie.get(), Statuts.get(),
      Villes.get());
  Cardinal Principal = 0;
  Cardinal RegimeDefaut = 0;
};

TEST_F(ElevesGEPTest, CoordonneesMemoire) {
  TypePays p{};
  p.Nom = u"Belgique";
  const Cardinal belgique = Pays->Creer(p);
  TypeCoordonnees c = CoordonneesMemoire->NouvelArticle();
  EXPECT_TRUE(c.TelephonePortable.Indicatif.empty());  // none of the contact table's defaults
  c.NumeroPays = belgique;
  const Cardinal c1 = CoordonneesMemoire->Creer(c);
  c.NumeroVille = 77;
  EXPECT_THROW(CoordonneesMemoire->Creer(c), EExceptionReferencementInvalide);
  EXPECT_EQ(CoordonneesMemoire->ListeParPays(belgique), std::vector<Cardinal>{c1});
  EXPECT_EQ(CoordonneesMemoire->ListeParVille(0), std::vector<Cardinal>{c1});
  EXPECT_THROW(Pays->Supprimer(belgique), EExceptionReferencementArticleSurSuppression);
  // Identifiers need not be unique.
  c.NumeroVille = 0;
  const Cardinal c2 = CoordonneesMemoire->AjouterArticle(c);
  TypeCoordonnees meme;
  CoordonneesMemoire->Lire(c1, meme);
  CoordonneesMemoire->RemplacerArticle(c2, meme);
  EXPECT_EQ(CoordonneesMemoire->IdentDepuisNumero(c2), CoordonneesMemoire->IdentDepuisNumero(c1));
}

TEST_F(ElevesGEPTest, Formations) {
  TypeMEFStat4GEP s{};
  s.Code = u"2111";
  const Cardinal stat4 = MEFStat4->Creer(s);
  Cardinal n = 99;
  EXPECT_TRUE(MEFStat4->LireParCode(u"2111", n));
  EXPECT_EQ(n, stat4);
  EXPECT_FALSE(MEFStat4->LireParCode(u"2112", n));
  EXPECT_EQ(n, 0u);
  EXPECT_THROW(MEFStat4->Creer(s), EExceptionCreationImpossible);

  TypeMEFGEP g{};
  g.Code = u"10010012110";
  g.NumeroMEFStat4 = stat4;
  const Cardinal gep = MEFGEP->Creer(g);
  g.Code2 = u"B";
  const Cardinal gep2 = MEFGEP->Creer(g);
  EXPECT_THROW(MEFGEP->Creer(g), EExceptionCreationImpossible);
  g.NumeroMEFStat4 = 55;
  g.Code2 = u"C";
  EXPECT_THROW(MEFGEP->Creer(g), EExceptionReferencementInvalide);
  EXPECT_EQ(MEFGEP->ListeParMEFStat4(stat4), (std::vector<Cardinal>{gep, gep2}));

  TypeNiveau niv = Niveaux->NouvelArticle();
  niv.Libelle = u"6EME";
  const Cardinal sixieme = Niveaux->Creer(niv);
  TypeMEF m = MEF->NouvelArticle();
  EXPECT_EQ(m.EffectifParClasse, 30u);
  m.Code = u"Z";
  m.NumeroNiveau = sixieme;
  m.NumeroMEFGEP = gep;
  const Cardinal z = MEF->Creer(m);
  m.Code = u"A";
  const Cardinal a = MEF->Creer(m);
  EXPECT_EQ(MEF->ChercherParCodeCode2(u"A", u""), a);
  EXPECT_EQ(MEF->ChercherParCodeCode2(u"A", u"B"), 0u);
  EXPECT_EQ(MEF->ListeParNiveau(sixieme), (std::vector<Cardinal>{a, z}));
  EXPECT_EQ(MEF->ListeParMEFGEP(gep), (std::vector<Cardinal>{z, a}));
  EXPECT_EQ(MEF->NumeroNiveau(z), sixieme);
  EXPECT_EQ(MEF->NumeroNiveau(99), 0u);
  // The default class size is read at creation; existing formations keep theirs.
  Previsionnel->SetNombreElevesParClasseParDefaut(24);
  EXPECT_EQ(MEF->NouvelArticle().EffectifParClasse, 24u);
  TypeMEF lu;
  MEF->Lire(z, lu);
  EXPECT_EQ(lu.EffectifParClasse, 30u);
  EXPECT_THROW(Niveaux->Supprimer(sixieme), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ElevesGEPTest, ElevesGEP) {
  const TypeEleveGEP defaut = ElevesGEP->NouvelArticle();
  EXPECT_EQ(defaut.InfoAnneeEnCours.NumeroRegimeSortie, RegimeDefaut);
  EXPECT_EQ(defaut.NumeroEtablissementBase, Principal);
  const Cardinal a = AjouterEleve(u"Durand", u"Léa", 40000);
  const Cardinal b = AjouterEleve(u"Durand", u"Léa", 40001);
  EXPECT_THROW(AjouterEleve(u"DURAND", u"léa", 40000), EExceptionCreationImpossible);

  TypeEleveGEP e = ElevesGEP->NouvelArticle();
  e.Nom = u"Sans régime";
  e.InfoAnneeEnCours.NumeroRegimeSortie = 0;
  EXPECT_THROW(ElevesGEP->Creer(e), EExceptionReferencementInvalide);
  e.InfoAnneeEnCours.NumeroRegimeSortie = RegimeDefaut;
  e.NumeroEtablissementBase = 0;
  EXPECT_THROW(ElevesGEP->Creer(e), EExceptionReferencementInvalide);

  // The nested references and their finders.
  TypePays p{};
  p.Nom = u"France";
  const Cardinal france = Pays->Creer(p);
  TypeProvenance pr{};
  pr.LibelleLong = u"Collège voisin";
  const Cardinal provenance = Provenances->Creer(pr);
  TypeEleveGEP lu;
  ElevesGEP->Lire(b, lu);
  lu.InfoNaissance.NumeroPaysNat = france;
  lu.NumeroProvenance = provenance;
  ElevesGEP->Modifier(b, lu);
  lu.InfoNaissance.NumeroPaysNaissance = 404;
  EXPECT_THROW(ElevesGEP->Modifier(b, lu), EExceptionReferencementInvalide);
  EXPECT_EQ(ElevesGEP->ListeParInfoNaissanceNumeroPaysNat(france), std::vector<Cardinal>{b});
  EXPECT_EQ(ElevesGEP->ListeParInfoNaissanceNumeroPaysNaissance(0), (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(ElevesGEP->ListeParProvenance(provenance), std::vector<Cardinal>{b});
  EXPECT_EQ(ElevesGEP->ListeParInfoAnneeEnCoursNumeroRegimeSortie(RegimeDefaut), (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(ElevesGEP->ListeParInfoAnneeEnCoursNumeroStatutEleve(0), (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(ElevesGEP->ListeParDivision(5), std::vector<Cardinal>{});
  EXPECT_THROW(Pays->Supprimer(france), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(RegimesSortie->Supprimer(RegimeDefaut), EExceptionReferencementArticleSurSuppression);
}

}  // namespace ListesElevesTest
}  // namespace ql
