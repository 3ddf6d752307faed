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
  DelphiSet<TypeCouleurTest, 0, 2> Couleurs;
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
