#include "foundation/containers/AssociationObjetClasse.h"

#include <gtest/gtest.h>

#include "platform/rtl/Streams.h"

using namespace ql;

TEST(AssociationObjetClasse, ObjectsMapToClassesWithoutBeingOwned) {
  auto a = CreerPossede<TAssociationObjetClasse>();
  EXPECT_TRUE(a->Unique());
  EXPECT_FALSE(a->LibererValeurs());
  TMemoryStream m1, m2;
  EXPECT_EQ(a->GetValeur(&m1), TObject::ClassInfo());
  a->Associer(&m1, TStream::ClassInfo());
  a->Associer(&m2, TMemoryStream::ClassInfo());
  EXPECT_EQ(a->GetValeur(&m1), TStream::ClassInfo());
  EXPECT_EQ(a->GetValeur(&m2), TMemoryStream::ClassInfo());
  a->Associer(&m1, TObject::ClassInfo());
  EXPECT_FALSE(a->Contient(&m1));
  EXPECT_EQ(a->NombreCles(), 1);
  a->Vider();
  EXPECT_EQ(a->NombreCles(), 0);
  // The objects are untouched by the map.
  m2.Write("x", 1);
  EXPECT_EQ(m2.GetSize(), 1);
}
