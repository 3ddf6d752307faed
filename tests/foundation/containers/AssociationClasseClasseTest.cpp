#include "foundation/containers/AssociationClasseClasse.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"

using namespace ql;

TEST(AssociationClasseClasse, RootClassStandsForNoValue) {
  auto a = CreerPossede<TAssociationClasseClasse>();
  EXPECT_TRUE(a->Unique());
  EXPECT_FALSE(a->LibererValeurs());
  EXPECT_FALSE(a->AvecLookupInverse());
  EXPECT_EQ(a->GetValeur(TMemoryStream::ClassInfo()), TObject::ClassInfo());

  a->Associer(TMemoryStream::ClassInfo(), TStream::ClassInfo());
  a->Associer(EReadError::ClassInfo(), EStreamError::ClassInfo());
  EXPECT_EQ(a->NombreCles(), 2);
  EXPECT_EQ(a->GetValeur(TMemoryStream::ClassInfo()), TStream::ClassInfo());
  a->Associer(TMemoryStream::ClassInfo(), TFileStream::ClassInfo());
  EXPECT_EQ(a->GetValeur(TMemoryStream::ClassInfo()), TFileStream::ClassInfo());
  EXPECT_EQ(a->NombreCles(), 2);

  a->Associer(TMemoryStream::ClassInfo(), TObject::ClassInfo());
  EXPECT_FALSE(a->Contient(TMemoryStream::ClassInfo()));
  EXPECT_EQ(a->NombreCles(), 1);
  EXPECT_EQ(a->GetValeur(EReadError::ClassInfo()), EStreamError::ClassInfo());
}

TEST(AssociationClasseClasse, KeysAreInAddressOrder) {
  auto a = CreerPossede<TAssociationClasseClasse>();
  const TClass classes[] = {TMemoryStream::ClassInfo(), TStream::ClassInfo(),
                            TFileStream::ClassInfo(), EReadError::ClassInfo()};
  for (TClass c : classes) a->Associer(c, c);
  TClass precedente = nullptr;
  TClass c = nullptr;
  int n = 0;
  for (bool ok = a->PremiereCle(c); ok; ok = a->CleSuivante(c), ++n) {
    EXPECT_LT(reinterpret_cast<std::uintptr_t>(precedente), reinterpret_cast<std::uintptr_t>(c));
    precedente = c;
  }
  EXPECT_EQ(n, 4);
}
