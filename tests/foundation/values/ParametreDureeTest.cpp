#include "foundation/values/ParametreDuree.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/core/Trace.h"

using namespace ql;

namespace ParametreDureeTests {
namespace {

using Octets = std::vector<Byte>;

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  Banc() : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {}
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
};

TParametreDuree* Creer(IPtr<ICustomParametre>& tenu, const String& nom, TypeDuree valeur) {
  auto* p = Construire<TParametreDuree>(nom, valeur);
  tenu = p;
  return p;
}

UInt64 Bits(const TypeDuree& d) { return std::bit_cast<UInt64>(d.Valeur()); }

}  // namespace

// The empty duration must keep its exact NaN on the wire: other programs read those bytes.
TEST(ParametreDuree, EmptyDurationIsWrittenAsItsNaNBytes) {
  IPtr<ICustomParametre> t;
  auto* p = Creer(t, u"d", DureeNulle);
  Banc b;
  p->SerialiserElements(b.Formateur.get(), nullptr);
  EXPECT_EQ(b.Ecrits(), (Octets{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0xFF}));
}

TEST(ParametreDuree, ValuesReadBackBitForBit) {
  for (const TypeDuree d : {DureeNulle, DureeZero, TypeDuree::CreerDepuisQuotient(90, 1440),
                            TypeDuree::CreerDepuisValeur(-2.75)}) {
    Banc b;
    TMethodesDuree::Serialiser(d, b.Formateur.get(), nullptr);
    b.Flux.SetPosition(0);
    const TypeDuree lue = TMethodesDuree::Deserialiser(b.Formateur.get(), nullptr);
    EXPECT_EQ(Bits(lue), Bits(d));
  }
}

TEST(ParametreDuree, ParameterReadsBackThroughItsClassName) {
  IPtr<ICustomParametre> t;
  auto* p = Creer(t, u"Longueur", TypeDuree::CreerDepuisQuotient(3, 24));
  Banc b;
  b.Formateur->EcrireInterface(p, TFSComplet::Format());
  b.Flux.SetPosition(0);
  IPtr<IInterface> lu;
  b.Formateur->LireInterface(TFSComplet::Format(), lu);
  auto* relu = dynamic_cast<TParametreDuree*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->GetNom(), u"Longueur");
  EXPECT_EQ(Bits(relu->GetValeur()), Bits(TypeDuree::CreerDepuisQuotient(3, 24)));
}

TEST(ParametreDuree, ComparisonIsTolerantAndIgnoresTheMode) {
  const TypeDuree une = TypeDuree::CreerDepuisValeur(1.0);
  const TypeDuree presque = TypeDuree::CreerDepuisValeur(1.0 + 1e-13);
  const TypeDuree deux = TypeDuree::CreerDepuisValeur(2.0);
  EXPECT_EQ(TMethodesDuree::Comparer(une, presque, nullptr, 0), 0);
  EXPECT_EQ(TMethodesDuree::Comparer(une, deux, nullptr, 0), -1);
  EXPECT_EQ(TMethodesDuree::Comparer(une, deux, nullptr, 1), -1);
  EXPECT_EQ(TMethodesDuree::Comparer(deux, une, nullptr, 1), 1);
  // The empty duration equals every value; only EstValeurNulle tells it apart.
  EXPECT_EQ(TMethodesDuree::Comparer(DureeNulle, deux, nullptr, 0), 0);
  EXPECT_TRUE(TMethodesDuree::EstValeurNulle(DureeNulle));
  EXPECT_FALSE(TMethodesDuree::EstValeurNulle(DureeZero));
}

TEST(ParametreDuree, EmptyingGivesZeroNotTheNullDuration) {
  TypeDuree d = DureeNulle;
  TMethodesDuree::Vider(d, true);
  EXPECT_EQ(Bits(d), 0u);
  EXPECT_FALSE(TMethodesDuree::EstValeurNulle(d));
}

TEST(ParametreDuree, TraceUsesTheDebuggingText) {
  IPtr<ICustomParametre> t;
  auto* p = Creer(t, u"d", TypeDuree::CreerDepuisValeur(1.5));
  TTraceurTexte traceur;
  EXPECT_EQ(p->Tracer(false, &traceur),
            u"TParametreDuree\r\n    TypeDuree\r\n      Valeur = 1.5 soit 1 jour 12 heures\r\n");
}

TEST(ParametreDuree, MetadataIsRegisteredByNameAndLinkedToTheParameterClass) {
  const IPtr<IMetaInfo> meta = TMethodesDuree::DeclarerMetaInfo();
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->GetNom(), u"TypeDuree");
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TYPEDUREE") == meta);
  const IPtr<IMetaInfoClasse> classe = TParametreDuree::MetaInfoClasse();
  ASSERT_TRUE(classe);
  const IPtr<IAvecMetaInfoTypeDonnee> lien = QueryAs<IAvecMetaInfoTypeDonnee>(classe);
  ASSERT_TRUE(lien);
  EXPECT_TRUE(lien->GetMetaInfoTypeDonnee() == meta);
}

}  // namespace ParametreDureeTests
