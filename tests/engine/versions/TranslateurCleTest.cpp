#include "engine/versions/TranslateurCle.h"

#include <gtest/gtest.h>

#include "foundation/containers/AssociationCardinalCardinal.h"

using namespace ql;

namespace TranslateurCleTests {
namespace {

class TTableEssai : public TObject {
  QL_CLASS(TTableEssai, TObject)
};

class TranslateurCleTest : public ::testing::Test {
 protected:
  // The translation, or 999 when there is none (the out value is then left alone).
  Cardinal Traduire(const String& table, Cardinal source) const {
    Cardinal cible = 999;
    const bool trouve = translateur->TraduireCle(table, source, cible);
    EXPECT_EQ(trouve, cible != 999);
    return cible;
  }

  Possede<TTranslateurCle> translateur = CreerPossede<TTranslateurCle>();
};

}  // namespace

TEST_F(TranslateurCleTest, TranslatesPerTable) {
  translateur->AssocierCle(u"ELEVE", 3, 30);
  translateur->AssocierCle(u"ELEVE", 4, 40);
  translateur->AssocierCle(u"CLASSE", 3, 7);
  translateur->AssocierCle(u"ELEVE", 3, 31);  // a second association replaces the first
  EXPECT_EQ(Traduire(u"ELEVE", 3), 31u);
  EXPECT_EQ(Traduire(u"ELEVE", 4), 40u);
  EXPECT_EQ(Traduire(u"CLASSE", 3), 7u);
  EXPECT_EQ(Traduire(u"CLASSE", 4), 999u);
  EXPECT_EQ(Traduire(u"eleve", 3), 999u);  // table names are case-sensitive
  EXPECT_EQ(Traduire(u"PROFESSEUR", 3), 999u);

  Cardinal numero = 4;
  EXPECT_TRUE(translateur->TraduireCleEnPlace(u"ELEVE", numero));
  EXPECT_EQ(numero, 40u);
  numero = 5;
  EXPECT_FALSE(translateur->TraduireCleEnPlace(u"ELEVE", numero));
  EXPECT_EQ(numero, 5u);
}

TEST_F(TranslateurCleTest, ForgettingOrTargetZeroLeavesNoEntry) {
  translateur->AssocierCle(u"ELEVE", 3, 30);
  translateur->AssocierCle(u"ELEVE", 4, 40);
  translateur->OublierCle(u"ELEVE", 3);
  translateur->OublierCle(u"CLASSE", 3);  // no map for that table: nothing happens
  EXPECT_EQ(Traduire(u"ELEVE", 3), 999u);
  EXPECT_EQ(Traduire(u"ELEVE", 4), 40u);

  translateur->AssocierCle(u"ELEVE", 4, 0);
  translateur->AssocierCle(u"CLASSE", 8, 0);
  EXPECT_EQ(Traduire(u"ELEVE", 4), 999u);
  EXPECT_EQ(Traduire(u"CLASSE", 8), 999u);
}

TEST_F(TranslateurCleTest, ClassFormUsesTheClassName) {
  translateur->AssocierClePourClasse(TTableEssai::ClassInfo(), 2, 20);
  EXPECT_EQ(Traduire(u"TTableEssai", 2), 20u);
  Cardinal numero = 2;
  EXPECT_TRUE(translateur->TraduireClePourClasse(TTableEssai::ClassInfo(), numero));
  EXPECT_EQ(numero, 20u);
  numero = 3;
  EXPECT_FALSE(translateur->TraduireClePourClasse(TTableEssai::ClassInfo(), numero));
  EXPECT_EQ(numero, 3u);
}

}  // namespace TranslateurCleTests
