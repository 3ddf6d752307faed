#include <gtest/gtest.h>

#include <vector>

#include "foundation/containers/Type_ArrayDemiJourOfTDateTime.h"

using namespace ql;

namespace Type_ArrayDemiJourOfTDateTimeTests {
namespace {

using Octets = std::vector<Byte>;
using DJ = TypeDemiJournee;

std::vector<double> Dates(const TArrayDemiJourOfTDateTime& a, DJ dj) {
  std::vector<double> v;
  for (const TDateTime d : a.Dates(dj)) v.push_back(d.Valeur);
  return v;
}

struct Banc {
  TMemoryStream Flux;
  IPtr<IBinaryFormatter> Formateur;
  explicit Banc(bool lever = true)
      : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), lever, &Flux, false)) {}
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
};

}  // namespace

TEST(Type_ArrayDemiJourOfTDateTime, ModifyAddsOrRemovesAndAnswersTheSet) {
  const auto a = CreerPossede<TArrayDemiJourOfTDateTime>(false);
  EXPECT_TRUE(a->Dates(DJ::Matin).Count() == 0 && a->Dates(DJ::ApresMidi).Count() == 0);
  EXPECT_TRUE(a->Modifier(DJ::Matin, true, TDateTime(2.0)));
  EXPECT_TRUE(a->Modifier(DJ::Matin, true, TDateTime(1.0)));
  EXPECT_FALSE(a->Modifier(DJ::Matin, true, TDateTime(2.0)));
  EXPECT_TRUE(a->Modifier(DJ::ApresMidi, true, TDateTime(3.0)));
  EXPECT_EQ(Dates(*a, DJ::Matin), (std::vector<double>{1.0, 2.0}));
  EXPECT_TRUE(a->Modifier(DJ::Matin, false, TDateTime(1.0)));
  EXPECT_FALSE(a->Modifier(DJ::Matin, false, TDateTime(1.0)));
  EXPECT_EQ(Dates(*a, DJ::Matin), (std::vector<double>{2.0}));

  const auto b = CreerPossede<TArrayDemiJourOfTDateTime>(false);
  b->Assigner(*a);
  b->Modifier(DJ::ApresMidi, true, TDateTime(4.0));
  EXPECT_EQ(Dates(*b, DJ::Matin), (std::vector<double>{2.0}));
  EXPECT_EQ(Dates(*b, DJ::ApresMidi), (std::vector<double>{3.0, 4.0}));
  EXPECT_EQ(Dates(*a, DJ::ApresMidi), (std::vector<double>{3.0}));
}

TEST(Type_ArrayDemiJourOfTDateTime, WireFormIsCountThenDatesPerHalfDay) {
  const auto a = CreerPossede<TArrayDemiJourOfTDateTime>(false);
  a->Modifier(DJ::Matin, true, TDateTime(2.0));
  a->Modifier(DJ::Matin, true, TDateTime(1.0));
  Banc banc;
  EXPECT_TRUE(a->EcrireDans(banc.Formateur.get()));
  const Octets attendu = {0x02, 0x00, 0x00, 0x00,                    // morning: 2 dates
                          0,    0,    0,    0,    0, 0, 0xF0, 0x3F,  // 1.0
                          0,    0,    0,    0,    0, 0, 0x00, 0x40,  // 2.0
                          0x00, 0x00, 0x00, 0x00};                   // afternoon: none
  EXPECT_EQ(banc.Ecrits(), attendu);

  const auto b = CreerPossede<TArrayDemiJourOfTDateTime>(false);
  b->Modifier(DJ::ApresMidi, true, TDateTime(9.0));  // replaced by what is read
  banc.Flux.SetPosition(0);
  EXPECT_TRUE(b->LireDepuis(banc.Formateur.get()));
  EXPECT_EQ(Dates(*b, DJ::Matin), (std::vector<double>{1.0, 2.0}));
  EXPECT_TRUE(Dates(*b, DJ::ApresMidi).empty());
}

TEST(Type_ArrayDemiJourOfTDateTime, TravelsAsAnObjectThroughTheFormatter) {
  const auto a = CreerPossede<TArrayDemiJourOfTDateTime>(false);
  a->Modifier(DJ::ApresMidi, true, TDateTime(45000.5));
  Banc banc;
  banc.Formateur->EcrireObjet(a.get(), TFSComplet::Format());
  banc.Flux.SetPosition(0);
  Possede<TObject> lu(banc.Formateur->LireObjet(TFSComplet::Format()));
  auto* copie = dynamic_cast<TArrayDemiJourOfTDateTime*>(lu.get());
  ASSERT_NE(copie, nullptr);
  EXPECT_TRUE(Dates(*copie, DJ::Matin).empty());
  EXPECT_EQ(Dates(*copie, DJ::ApresMidi), (std::vector<double>{45000.5}));
}

TEST(Type_ArrayDemiJourOfTDateTime, CorruptCountEndsAtTheFirstFailedRead) {
  // A morning count of 2^31 - 1 followed by a single date.
  const Octets corrompu = {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
  Banc banc(false);
  banc.Flux.Write(corrompu.data(), Int64(corrompu.size()));
  banc.Flux.SetPosition(0);
  const auto a = CreerPossede<TArrayDemiJourOfTDateTime>(false);
  EXPECT_TRUE(a->LireDepuis(banc.Formateur.get()));
  EXPECT_EQ(Dates(*a, DJ::Matin), (std::vector<double>{1.0}));
  EXPECT_TRUE(Dates(*a, DJ::ApresMidi).empty());

  Banc leve(true);
  leve.Flux.Write(corrompu.data(), Int64(corrompu.size()));
  leve.Flux.SetPosition(0);
  EXPECT_THROW(a->LireDepuis(leve.Formateur.get()), EReadError);
}

}  // namespace Type_ArrayDemiJourOfTDateTimeTests
