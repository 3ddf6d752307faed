// SQL table structures: the declarations and literals of each kind of field under each dialect,
// the ownership of fields, indexes and key, and the values of one row found by name.
#include <gtest/gtest.h>

#include "formats/toolkit/StructureTable.h"

namespace StructureTableTest {
using namespace ql;
using enum TypeFormatSpecifiqueSQL;

TEST(StructureTable, DeclarationsByKindDialectAndNullRule) {
  struct Cas {
    TypeFormatSpecifiqueSQL Dialecte;
    bool NullInterdit;
    const char16_t* Chaine;
    const char16_t* Cardinal;
    const char16_t* Entier;
  };
  const Cas cas[] = {
      {FSSQL_Aucun, false, u"VARCHAR (255)", u"INTEGER", u"INTEGER"},
      {FSSQL_MySQL, false, u"VARCHAR (255)", u"INTEGER UNSIGNED", u"INTEGER"},
      {FSSQL_Oracle, true, u"VARCHAR (255) NOT NULL", u"INTEGER NOT NULL", u"INTEGER NOT NULL"},
      {FSSQL_MySQL, true, u"VARCHAR (255) NOT NULL", u"INTEGER UNSIGNED NOT NULL", u"INTEGER NOT NULL"},
  };
  for (const Cas& c : cas) {
    TStructureTable structure(c.Dialecte);
    TStructureChamp* champs[] = {Construire<TStructureChampChaine>(u"C", 255), Construire<TStructureChampCardinal>(u"N"),
                                 Construire<TStructureChampInteger>(u"I")};
    for (TStructureChamp* champ : champs) {
      champ->SetNullInterdit(c.NullInterdit);
      structure.AjouterChamp(champ);
      EXPECT_EQ(champ->GetFormatSQLST(), c.Dialecte);
    }
    EXPECT_EQ(champs[0]->GetDeclaration(), c.Chaine);
    EXPECT_EQ(champs[1]->GetDeclaration(), c.Cardinal);
    EXPECT_EQ(champs[2]->GetDeclaration(), c.Entier);
  }
}

TEST(StructureTable, StringLiteralsEscapeQuotesAndMySqlBackslashes) {
  struct Cas {
    TypeFormatSpecifiqueSQL Dialecte;
    const char16_t* Valeur;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {FSSQL_MySQL, u"O'Brien\\x", u"'O''Brien\\\\x'"},
      {FSSQL_Aucun, u"O'Brien\\x", u"'O''Brien\\x'"},
      {FSSQL_Oracle, u"O'Brien\\x", u"'O''Brien\\x'"},
      {FSSQL_Aucun, u"", u"''"},
      {FSSQL_MySQL, u"''\\'", u"'''''\\\\'''"},
  };
  for (const Cas& c : cas) {
    TStructureTable structure(c.Dialecte);
    auto* champ = Construire<TStructureChampChaine>(u"C", 10);
    structure.AjouterChamp(champ);
    champ->SetValeur(String(c.Valeur));
    EXPECT_EQ(champ->GetValeur(), c.Attendu) << static_cast<int>(c.Dialecte);
  }
}

TEST(StructureTable, NumberLiteralsAndValuesOfOtherKindsIgnored) {
  TStructureTable structure;
  auto* cardinal = Construire<TStructureChampCardinal>(u"N");
  auto* entier = Construire<TStructureChampInteger>(u"I");
  auto* chaine = Construire<TStructureChampChaine>(u"C", 4);
  structure.AjouterChamp(cardinal);
  structure.AjouterChamp(entier);
  structure.AjouterChamp(chaine);
  EXPECT_EQ(cardinal->GetValeur(), u"0");
  cardinal->SetValeur(Cardinal(4294967295u));
  cardinal->SetValeur(String(u"7"));
  EXPECT_EQ(cardinal->GetValeur(), u"4294967295");
  entier->SetValeur(Integer(-2147483647 - 1));
  EXPECT_EQ(entier->GetValeur(), u"-2147483648");
  entier->SetValeur(Int64(0x100000002LL));
  EXPECT_EQ(entier->GetValeur(), u"4294967298");
  entier->SetValeur(Cardinal(5));
  EXPECT_EQ(entier->GetValeur(), u"4294967298");
  chaine->SetValeur(Integer(3));
  EXPECT_EQ(chaine->GetValeur(), u"''");
}

TEST(StructureTable, KeyIndexesAndLookUpByName) {
  static Integer detruits = 0;
  struct TCle : TStructureContraintePK {
    using TStructureContraintePK::TStructureContraintePK;
    ~TCle() override { ++detruits; }
  };
  detruits = 0;
  TStructureTable structure;
  auto* a = Construire<TStructureChampCardinal>(u"A");
  auto* b = Construire<TStructureChampChaine>(u"B", 3);
  structure.AjouterChamp(a);
  structure.AjouterChamp(b);
  structure.AjouterIndex(Construire<TStructureIndex>(u"IX", true, std::initializer_list<TStructureChamp*>{a, b}));
  structure.DefinirClePrimaire(Construire<TCle>(u"PK1", std::initializer_list<TStructureChamp*>{a}));
  structure.DefinirClePrimaire(Construire<TCle>(u"PK2", std::initializer_list<TStructureChamp*>{b}));
  EXPECT_EQ(detruits, 1);
  EXPECT_EQ(structure.GetClePrimaire()->GetNom(), u"PK2");
  EXPECT_EQ(structure.GetClePrimaire()->GetChamp(0), b);
  ASSERT_EQ(structure.NombreIndex(), 1);
  const TStructureIndex* index = structure.GetIndex(0);
  EXPECT_TRUE(index->GetUnique());
  ASSERT_EQ(index->NombreChamps(), 2);
  EXPECT_EQ(index->GetChamp(1), b);
  EXPECT_EQ(index->GetChamp(2), nullptr);
  EXPECT_EQ(structure.ChampParNom(u"B"), b);
  EXPECT_EQ(structure.ChampParNom(u"Z"), nullptr);
  EXPECT_EQ(structure.GetChamp(-1), nullptr);
}

TEST(StructureTable, RowValuesFoundByName) {
  TValeursStructure valeurs;
  valeurs.AjouterChamp(Construire<TStructureChampCardinal>(u"IDENT"));
  EXPECT_EQ(valeurs.ChampParNom(u"AUTRE"), nullptr);
  ASSERT_NE(valeurs.ChampParNom(u"IDENT"), nullptr);
  valeurs.ChampParNom(u"IDENT")->SetValeur(Cardinal(12));
  EXPECT_EQ(valeurs.ChampParNom(u"IDENT")->GetValeur(), u"12");
}

}  // namespace StructureTableTest
