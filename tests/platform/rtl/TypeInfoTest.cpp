#include <gtest/gtest.h>

#include "platform/rtl/TypeInfo.h"

namespace ql {
enum class TypeCouleurTest : Byte { cRouge, cVert, cBleu };
QL_ENUM(TypeCouleurTest, cRouge, cVert, cBleu)

struct TypeInterneTest {
  Word A = 0;
  String B;
};
QL_RECORD(TypeInterneTest, A, B)

struct TypeArticleTest {
  Cardinal Ident = 0;
  ByteBool Actif;
  TypeInterneTest Interne;
  TableauEnum<TypeCouleurTest, SmallInt> Notes;
  std::vector<Cardinal> Liste;
  SetOf<TypeCouleurTest, 0, 2> Couleurs;
};
QL_RECORD(TypeArticleTest, Ident, Actif, Interne, Notes, Liste, Couleurs)
}  // namespace ql

using namespace ql;

TEST(TypeInfo, DescribesRecordsEnumerationsAndContainers) {
  PTypeInfo t = TypeInfoOf<TypeArticleTest>();
  ASSERT_EQ(t->Kind, TTypeKind::tkRecord);
  EXPECT_EQ(t->Name, "TypeArticleTest");
  ASSERT_EQ(t->Fields.size(), 6u);
  EXPECT_EQ(t->Fields[0].Name, "Ident");
  EXPECT_EQ(t->Fields[2].Offset, offsetof(TypeArticleTest, Interne));
  EXPECT_EQ(t->Fields[2].Type, TypeInfoOf<TypeInterneTest>());
  EXPECT_TRUE(t->Gere);  // holds a string and a dynamic array
  EXPECT_EQ(t->Fields[1].Type->Kind, TTypeKind::tkEnumeration);
  EXPECT_TRUE(t->Fields[1].Type->EstBooleen);

  PTypeInfo notes = t->Fields[3].Type;
  EXPECT_EQ(notes->Kind, TTypeKind::tkArray);
  EXPECT_EQ(notes->ElemCount, 3);
  EXPECT_EQ(notes->IndexType->EnumNames[2], "cBleu");
  EXPECT_EQ(notes->ElemType->OrdType, TOrdType::otSWord);

  EXPECT_EQ(t->Fields[4].Type->Kind, TTypeKind::tkDynArray);
  EXPECT_EQ(t->Fields[5].Type->Kind, TTypeKind::tkSet);
  EXPECT_EQ(t->Fields[5].Type->Size, 1);

  PTypeInfo c = TypeInfoOf<TypeCouleurTest>();
  EXPECT_EQ(c->MaxValue, 2);
  EXPECT_EQ(c->Size, 1);
  EXPECT_EQ(NomTypeKind(TTypeKind::tkRecord), "tkRecord");
  EXPECT_EQ(TypeInfoOf<Cardinal>()->OrdType, TOrdType::otULong);
  EXPECT_EQ(TypeInfoOf<TGUID>()->Fields.size(), 4u);
}

TEST(TypeInfo, ManagedCopyGoesThroughTheType) {
  PTypeInfo t = TypeInfoOf<TypeArticleTest>();
  alignas(TypeArticleTest) unsigned char brut[sizeof(TypeArticleTest)];
  t->Initialiser(brut);
  TypeArticleTest source;
  source.Interne.B = u"Dupont";
  source.Liste = {1, 2, 3};
  t->Copier(brut, &source);
  auto* copie = reinterpret_cast<TypeArticleTest*>(brut);
  source.Interne.B[0] = u'X';
  EXPECT_EQ(copie->Interne.B, u"Dupont");  // deep copy
  EXPECT_EQ(copie->Liste.size(), 3u);
  t->Finaliser(brut);
}

TEST(TypeInfo, EqualityComparesManagedPartsByContent) {
  PTypeInfo t = TypeInfoOf<TypeArticleTest>();
  TypeArticleTest a, b;
  // Long enough to live on the heap: the two strings' bytes differ, their texts do not.
  a.Interne.B = u"Une chaîne assez longue pour être allouée";
  b.Interne.B = a.Interne.B;
  a.Liste = {1, 2};
  b.Liste = {1, 2};
  EXPECT_TRUE(ValeursEgales(&a, &b, t));
  b.Liste.push_back(3);
  EXPECT_FALSE(ValeursEgales(&a, &b, t));
  b.Liste = a.Liste;
  b.Notes[TypeCouleurTest::cVert] = 4;
  EXPECT_FALSE(ValeursEgales(&a, &b, t));
  EXPECT_FALSE(ValeursEgales(&a.Notes, &b.Notes, TypeInfoOf<TableauEnum<TypeCouleurTest, SmallInt>>()));

  // Plain values compare their bytes: the same NaN is equal to itself, -0 differs from 0.
  const double nan = std::numeric_limits<double>::quiet_NaN(), zero = 0.0, moinsZero = -0.0;
  EXPECT_TRUE(ValeursEgales(&nan, &nan, TypeInfoOf<Double>()));
  EXPECT_FALSE(ValeursEgales(&zero, &moinsZero, TypeInfoOf<Double>()));
  EXPECT_TRUE(ValeursEgales(&zero, &moinsZero, nullptr));
}

TEST(TypeInfo, GenericTextOfValues) {
  const Integer entier = -42;
  const Cardinal cardinal = 4000000000u;
  const UInt64 grand = 18000000000000000000ull;
  const TypeCouleurTest couleur = TypeCouleurTest::cBleu;
  const auto horsBornes = static_cast<TypeCouleurTest>(7);
  const ByteBool vrai(true);
  const double reel = 1.5;
  const TDateTime date = EncodeDate(2011, 9, 5);
  const Char c = u'é';
  const char ansi = static_cast<char>(0xE9);
  const String texte = u"Dupont";
  const SetOf<TypeCouleurTest, 0, 2> couleurs{TypeCouleurTest::cRouge, TypeCouleurTest::cBleu};
  const SetOf<Byte, 1, 52> semaines{1, 9, 52};
  const TClass classe = TCustomAttribute::ClassInfo();
  const TypeArticleTest article;
  struct Cas {
    const void* Valeur;
    PTypeInfo Type;
    String Attendu;
  } cas[] = {
      {&entier, TypeInfoOf<Integer>(), u"-42"},
      {&cardinal, TypeInfoOf<Cardinal>(), u"4000000000"},
      {&grand, TypeInfoOf<UInt64>(), u"18000000000000000000"},
      {&couleur, TypeInfoOf<TypeCouleurTest>(), u"cBleu"},
      {&horsBornes, TypeInfoOf<TypeCouleurTest>(), u"7"},
      {&vrai, TypeInfoOf<ByteBool>(), u"True"},
      {&reel, TypeInfoOf<Double>(), u"1,5"},
      {&date, TypeInfoOf<TDateTime>(), u"05/09/2011"},
      {&c, TypeInfoOf<Char>(), u"é"},
      {&ansi, TypeInfoOf<char>(), u"é"},
      {&texte, TypeInfoOf<String>(), u"Dupont"},
      {&couleurs, TypeInfoOf<SetOf<TypeCouleurTest, 0, 2>>(), u"[cRouge,cBleu]"},
      {&semaines, TypeInfoOf<SetOf<Byte, 1, 52>>(), u"[1,9,52]"},
      {&classe, TypeInfoOf<TClass>(), u"TCustomAttribute"},
      {&article, TypeInfoOf<TypeArticleTest>(), u"(record)"},
      {&article.Notes, TypeInfoOf<TableauEnum<TypeCouleurTest, SmallInt>>(), u"(array)"},
      {&article.Liste, TypeInfoOf<std::vector<Cardinal>>(), u"(dynamic array)"},
  };
  for (const Cas& k : cas) EXPECT_EQ(TexteValeur(k.Valeur, k.Type), k.Attendu);
}
