// Teacher relations: incompatible pairs, replacement subjects, levels, departments and their
// members, over real teacher, subject and level tables.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_PoleDisciplinaire.h"
#include "tables/tables/TableKel_RelationProfNiveau.h"
#include "tables/tables/TableKel_RelationProfPoleDisciplinaire.h"
#include "tables/tables/TableKel_RelationProfsIncompatibles.h"
#include "tables/tables/TableKel_RelationRemplacantMatiere.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace RelationsProfesseursTest {

class RelationsProfesseursTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  RelationsProfesseursTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Incompatibles.get(), Remplacants.get(), ProfNiveaux.get(), Poles.get(), Membres.get()})
      t->DeclarerReferences();
    ProfVide = Professeur(u"");
    Professeurs->SetNumeroProfesseurVide(ProfVide);
    A = Professeur(u"Arnaud");
    B = Professeur(u"Bernard");
    C = Professeur(u"Chevalier");
    MatiereVide = Nouveau(*Matieres);
    Matieres->SetNumeroMatiereVide(MatiereVide);
    TypeMatiere m = Matieres->NouvelArticle();
    m.Libelle = u"Mathématiques";
    Maths = Matieres->Creer(m);
    for (const char16_t* libelle : {u"6EME", u"5EME"}) {
      TypeNiveau n = Niveaux->NouvelArticle();
      n.Libelle = libelle;
      (Sixieme == 0 ? Sixieme : Cinquieme) = Niveaux->Creer(n);
    }
  }
  template <typename X>
  static Cardinal Nouveau(X& ATable) {
    auto contenu = ATable.NouvelArticle();
    return ATable.Creer(contenu);
  }
  Cardinal Professeur(const String& ANom) {
    TypeProfesseur p = Professeurs->NouvelArticle();
    p.Nom = ANom;
    return Professeurs->Creer(p);
  }
  // The checked creation of a record given by its fields.
  template <typename T, typename X, typename... V>
  static Cardinal Creer(X& ATable, const V&... AChamps) {
    T contenu{0, AChamps...};
    return ATable.Creer(contenu);
  }

  Possede<TXiRelationProfsIncompatibles> Incompatibles =
      CreerPossede<TXiRelationProfsIncompatibles>(Professeurs.get());
  Possede<TXiRelationRemplacantMatiere> Remplacants =
      CreerPossede<TXiRelationRemplacantMatiere>(Matieres.get(), Professeurs.get());
  Possede<TXiRelationProfNiveau> ProfNiveaux = CreerPossede<TXiRelationProfNiveau>(Niveaux.get(), Professeurs.get());
  Possede<TXiPoleDisciplinaire> Poles = CreerPossede<TXiPoleDisciplinaire>(Professeurs.get());
  Possede<TXiRelationProfPoleDisciplinaire> Membres =
      CreerPossede<TXiRelationProfPoleDisciplinaire>(Poles.get(), Professeurs.get());
  Cardinal ProfVide = 0, A = 0, B = 0, C = 0, MatiereVide = 0, Maths = 0, Sixieme = 0, Cinquieme = 0;
};

TEST_F(RelationsProfesseursTest, PairesIncompatibles) {
  const Cardinal ab = Creer<TypeRelationProfsIncompatibles>(*Incompatibles, A, B);
  const Cardinal ba = Creer<TypeRelationProfsIncompatibles>(*Incompatibles, B, A);  // the other order is another pair
  const Cardinal ca = Creer<TypeRelationProfsIncompatibles>(*Incompatibles, C, A);
  EXPECT_THROW(Creer<TypeRelationProfsIncompatibles>(*Incompatibles, A, B), EExceptionCreationImpossible);
  EXPECT_EQ(Incompatibles->ListeParProf1(A), std::vector<Cardinal>{ab});
  EXPECT_EQ(Incompatibles->ListeParProf2(A), (std::vector<Cardinal>{ba, ca}));
  EXPECT_EQ(Incompatibles->ListeParProf(A), (std::vector<Cardinal>{ab, ba, ca}));
  EXPECT_TRUE(Incompatibles->ListeParProf(99).empty());
  EXPECT_THROW(Creer<TypeRelationProfsIncompatibles>(*Incompatibles, A, 0u), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer<TypeRelationProfsIncompatibles>(*Incompatibles, A, 99u), EExceptionReferencementInvalide);
  // The empty teacher is refused once the base is loaded.
  EXPECT_NE(Creer<TypeRelationProfsIncompatibles>(*Incompatibles, ProfVide, C), 0u);
  Incompatibles->ApresChargement();
  EXPECT_THROW(Creer<TypeRelationProfsIncompatibles>(*Incompatibles, B, ProfVide), EExceptionReferencementInvalide);
  EXPECT_THROW(Professeurs->Supprimer(B), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsProfesseursTest, MatieresDeRemplacement) {
  TypeMatiere m = Matieres->NouvelArticle();
  m.Libelle = u"Anglais";
  const Cardinal anglais = Matieres->Creer(m);
  const Cardinal bMaths = Creer<TypeRelationRemplacantMatiere>(*Remplacants, B, Maths);
  const Cardinal aAnglais = Creer<TypeRelationRemplacantMatiere>(*Remplacants, A, anglais);
  const Cardinal aMaths = Creer<TypeRelationRemplacantMatiere>(*Remplacants, A, Maths);
  EXPECT_THROW(Creer<TypeRelationRemplacantMatiere>(*Remplacants, A, Maths), EExceptionCreationImpossible);
  EXPECT_EQ(Remplacants->ChercherParRemplacantMatiere(A, Maths), aMaths);
  EXPECT_EQ(Remplacants->ChercherParRemplacantMatiere(B, anglais), 0u);
  EXPECT_EQ(Remplacants->ListeParRemplacant(A), (std::vector<Cardinal>{aMaths, aAnglais}));
  EXPECT_EQ(Remplacants->ListeParMatiere(Maths), (std::vector<Cardinal>{aMaths, bMaths}));
  Remplacants->ApresChargement();
  EXPECT_THROW(Creer<TypeRelationRemplacantMatiere>(*Remplacants, C, MatiereVide), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer<TypeRelationRemplacantMatiere>(*Remplacants, ProfVide, Maths), EExceptionReferencementInvalide);
}

TEST_F(RelationsProfesseursTest, NiveauxParOrdreDePreference) {
  auto ajouter = [&](Cardinal AProf, Cardinal ANiveau, Integer AOrdre) {
    TypeRelationProfNiveau r = ProfNiveaux->NouvelArticle();
    r.NumeroProf = AProf;
    r.NumeroNiveau = ANiveau;
    r.Ordre = AOrdre;
    return ProfNiveaux->Creer(r);
  };
  const Cardinal b6 = ajouter(B, Sixieme, 1);
  const Cardinal a6 = ajouter(A, Sixieme, 2);
  const Cardinal c6 = ajouter(C, Sixieme, 1);
  const Cardinal a5 = ajouter(A, Cinquieme, 1);
  EXPECT_THROW(ajouter(A, Sixieme, 3), EExceptionCreationImpossible);
  EXPECT_EQ(ProfNiveaux->ListeParNiveau(Sixieme), (std::vector<Cardinal>{b6, c6, a6}));
  EXPECT_EQ(ProfNiveaux->ListeParProf(A), (std::vector<Cardinal>{a5, a6}));
  EXPECT_EQ(ProfNiveaux->ChercherParProfNiveau(A, Cinquieme), a5);
  EXPECT_EQ(ProfNiveaux->ChercherParProfNiveau(B, Cinquieme), 0u);
  EXPECT_EQ(TableKel_RelationProfNiveau::NombreMaxClassesParDefaut, 2);
  ProfNiveaux->ApresChargement();
  EXPECT_THROW(ajouter(ProfVide, Cinquieme, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(ajouter(B, 0, 1), EExceptionReferencementInvalide);
}

TEST_F(RelationsProfesseursTest, PolesEtMembres) {
  TypePoleDisciplinaire p = Poles->NouvelArticle();
  EXPECT_EQ(p.OrigineCreation, TypeOrigineCreationPoleDisciplinaire::OCPD_Utilisateur);
  p.Libelle = u"Sciences";
  const Cardinal sciences = Poles->Creer(p);  // no coordinator
  EXPECT_EQ(Poles->ChercherParOrigineCreation(TypeOrigineCreationPoleDisciplinaire::OCPD_Utilisateur), 0u);
  p.Libelle = u"Lettres";
  p.NumeroCoordinateur = 99;
  EXPECT_THROW(Poles->Creer(p), EExceptionReferencementInvalide);
  p.NumeroCoordinateur = A;
  const Cardinal lettres = Poles->Creer(p);
  p.Libelle = u"LETTRES";
  EXPECT_THROW(Poles->Creer(p), EExceptionCreationImpossible);
  p.Libelle = u"";
  p.NumeroCoordinateur = 0;
  p.OrigineCreation = TypeOrigineCreationPoleDisciplinaire::OCPD_Vide;
  const Cardinal vide = Poles->Creer(p);
  p.Libelle = u"Autre vide";
  EXPECT_THROW(Poles->Creer(p), EExceptionCreationImpossible);  // one per predefined origin
  EXPECT_EQ(Poles->ChercherParOrigineCreation(TypeOrigineCreationPoleDisciplinaire::OCPD_Vide), vide);
  EXPECT_EQ(Poles->ChercherParLibelle(u""), vide);
  EXPECT_EQ(Poles->ListeParCoordinateur(A), std::vector<Cardinal>{lettres});

  EXPECT_TRUE(Poles->EstModifiable(vide) && Poles->EstSupprimable(vide));
  Poles->DebuterTransaction();
  Poles->SetNumeroArticleParDefaut(vide);
  EXPECT_FALSE(Poles->EstModifiable(vide) || Poles->EstSupprimable(vide));
  EXPECT_TRUE(Poles->EstModifiable(sciences) && Poles->EstSupprimable(sciences));
  Poles->AnnulerTransaction();
  EXPECT_EQ(Poles->NumeroArticleParDefaut(), 0u);
  Poles->SetNumeroArticleParDefaut(vide);
  Poles->Vider();
  EXPECT_EQ(Poles->NumeroArticleParDefaut(), 0u);

  const Cardinal l = Creer<TypePoleDisciplinaire>(*Poles, TypeOrigineCreationPoleDisciplinaire::OCPD_Utilisateur, u"Lettres", 0u);
  const Cardinal s = Creer<TypePoleDisciplinaire>(*Poles, TypeOrigineCreationPoleDisciplinaire::OCPD_Utilisateur, u"Sciences", 0u);
  const Cardinal cl = Creer<TypeRelationProfPoleDisciplinaire>(*Membres, C, l);
  const Cardinal al = Creer<TypeRelationProfPoleDisciplinaire>(*Membres, A, l);
  const Cardinal as = Creer<TypeRelationProfPoleDisciplinaire>(*Membres, A, s);
  EXPECT_THROW(Creer<TypeRelationProfPoleDisciplinaire>(*Membres, A, l), EExceptionCreationImpossible);
  EXPECT_EQ(Membres->ListeParPole(l), (std::vector<Cardinal>{al, cl}));
  EXPECT_EQ(Membres->ListeParProf(A), (std::vector<Cardinal>{al, as}));
  EXPECT_THROW(Poles->Supprimer(s), EExceptionReferencementArticleSurSuppression);
  Membres->ApresChargement();
  EXPECT_THROW(Creer<TypeRelationProfPoleDisciplinaire>(*Membres, ProfVide, s), EExceptionReferencementInvalide);
}

}  // namespace RelationsProfesseursTest
}  // namespace ql
