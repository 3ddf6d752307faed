#include "tables/tables/TableKel_Entete.h"

#include <gtest/gtest.h>

namespace ql {
namespace TableKel_EnteteTest {

class EnteteTest : public ::testing::Test {
 protected:
  Cardinal Ajouter(const String& ALibelle, TypeOrigineCreationEntete AOrigine) {
    TypeEnteteCP e = Table->NouvelArticle();
    e.Libelle = ALibelle;
    e.OrigineCreation = AOrigine;
    return Table->Creer(e);
  }
  Possede<TXiEntete> Table = CreerPossede<TXiEntete>();
};

TEST_F(EnteteTest, ValeursParDefaut) {
  const TypeEnteteCP e = Table->NouvelArticle();
  EXPECT_EQ(e.OrigineCreation, TypeOrigineCreationEntete::OCE_Utilisateur);
  for (const ByteBool b : {e.AfficherLeLogo, e.AfficherLeTexte, e.Proportions, e.AffichageADroite, e.AffichageCadre})
    EXPECT_TRUE(bool(b));
  EXPECT_EQ(e.AlignementTexte, TypeAlignementTexte::at_Gauche);
  for (const ByteBool b : e.AutorisationTexte) EXPECT_TRUE(bool(b));
  EXPECT_EQ(e.Height, (TypeLogoTaille{9, 9, 8, 8, 8}));
  EXPECT_EQ(e.Style, (TypeLogoStyle{2, 2, 0, 1, 0}));
  EXPECT_EQ(e.TailleR, 84u);
  EXPECT_EQ(e.TailleB, 84u);
  EXPECT_EQ(e.Couleur, (TypeLogoCouleur{}));
  EXPECT_TRUE(e.Libelle.empty() && e.Logo.empty() && e.Texte[0].empty() && e.Police[1].empty());
}

TEST_F(EnteteTest, PrincipaleProtegeeEtRecherches) {
  const Cardinal perso = Ajouter(u"Secrétariat", TypeOrigineCreationEntete::OCE_Utilisateur);
  const Cardinal principale = Ajouter(u"Principal", TypeOrigineCreationEntete::OCE_Pre_Principal);
  EXPECT_EQ(Table->ChercherParLibelle(u"PRINCIPAL"), principale);
  EXPECT_EQ(Table->ChercherParOrigineCreation(TypeOrigineCreationEntete::OCE_Pre_Principal), principale);
  // User letterheads are not in the origin index.
  EXPECT_EQ(Table->ChercherParOrigineCreation(TypeOrigineCreationEntete::OCE_Utilisateur), 0u);
  EXPECT_THROW(Ajouter(u"Autre principal", TypeOrigineCreationEntete::OCE_Pre_Principal), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(u"SECRÉTARIAT", TypeOrigineCreationEntete::OCE_Utilisateur), EExceptionCreationImpossible);
  EXPECT_NE(Ajouter(u"Secretariat", TypeOrigineCreationEntete::OCE_Utilisateur), 0u);  // accents count

  EXPECT_TRUE(Table->EstSupprimable(principale));  // not registered yet
  Table->SetNumeroEntetePrincipale(principale);
  EXPECT_FALSE(Table->EstSupprimable(principale));
  EXPECT_TRUE(Table->EstSupprimable(perso));
  EXPECT_TRUE(Table->EstModifiable(principale));

  Table->DebuterTransaction();
  Table->SetNumeroEntetePrincipale(perso);
  Table->AnnulerTransaction();
  EXPECT_EQ(Table->NumeroEntetePrincipale(), principale);
  Table->Vider();
  EXPECT_EQ(Table->NumeroEntetePrincipale(), 0u);
}

}  // namespace TableKel_EnteteTest
}  // namespace ql
