#include "foundation/containers/FluxSerialisable.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FormateurTexte.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace FluxSerialisableTests {
namespace {

struct Banc {
  Banc(bool ALever = true)
      : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), ALever, &Flux, false)) {}
  std::vector<Byte> Octets() {
    return std::vector<Byte>(Flux.Memory(), Flux.Memory() + Flux.GetSize());
  }
  TMemoryStream Flux;
  IPtr<IBinaryFormatter> Formateur;
};

void Remplir(TFluxSerialisable& AFlux, std::initializer_list<Byte> AOctets, Int64 APosition) {
  for (Byte o : AOctets) AFlux.WriteBuffer(&o, 1);
  AFlux.SetPosition(APosition);
}

TEST(FluxSerialisable, FormIsTheSizeTheBytesThenThePosition) {
  TFluxSerialisable flux;
  Remplir(flux, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 4);
  Banc banc;
  flux.Serialiser(banc.Formateur.get(), TFSComplet::Format());
  const std::vector<Byte> attendu = {0x0A, 0, 0, 0,                                    // size
                                     10, 11, 12, 13, 14, 15, 16, 17, 18, 19,           // bytes
                                     0x04, 0, 0, 0, 0, 0, 0, 0};                       // position
  EXPECT_EQ(banc.Octets(), attendu);
  EXPECT_EQ(flux.GetPosition(), 4) << "put back";
}

TEST(FluxSerialisable, ReadBackByClassNameWithItsBytesAndPosition) {
  TFluxSerialisable flux;
  Remplir(flux, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 4);
  Banc banc;
  banc.Formateur->EcrireObjet(&flux, TFSComplet::Format());
  banc.Flux.SetPosition(0);
  Possede<TObject> lu(banc.Formateur->LireObjet(TFSComplet::Format()));
  auto* relu = dynamic_cast<TFluxSerialisable*>(lu.get());
  ASSERT_NE(relu, nullptr);
  ASSERT_EQ(relu->GetSize(), 10);
  EXPECT_EQ(relu->GetPosition(), 4);
  EXPECT_EQ(std::vector<Byte>(relu->Memory(), relu->Memory() + 10),
            std::vector<Byte>(flux.Memory(), flux.Memory() + 10));
}

TEST(FluxSerialisable, ReadingReplacesWhatTheStreamHeld) {
  TFluxSerialisable source;
  Remplir(source, {1, 2, 3}, 3);
  Banc banc;
  source.Serialiser(banc.Formateur.get(), TFSComplet::Format());
  TFluxSerialisable cible;
  Remplir(cible, {9, 9, 9, 9, 9, 9, 9, 9}, 5);
  banc.Flux.SetPosition(0);
  cible.Deserialiser(banc.Formateur.get(), TFSComplet::Format());
  ASSERT_EQ(cible.GetSize(), 3);
  EXPECT_EQ(cible.Memory()[0], 1);
  EXPECT_EQ(cible.GetPosition(), 3);
}

TEST(FluxSerialisable, CorruptFormsGiveTheReadError) {
  struct Cas {
    std::vector<Byte> octets;
  };
  const Cas cas[] = {
      {{0xFF, 0, 0, 0, 1, 2}},                               // size beyond the bytes left
      {{2, 0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0}},          // position beyond the content
      {{2, 0, 0, 0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // negative position
  };
  for (const auto& c : cas) {
    Banc banc;
    banc.Flux.WriteBuffer(c.octets.data(), static_cast<Int64>(c.octets.size()));
    banc.Flux.SetPosition(0);
    TFluxSerialisable cible;
    EXPECT_THROW(cible.Deserialiser(banc.Formateur.get(), TFSComplet::Format()), EReadError);
    EXPECT_LE(cible.GetPosition(), cible.GetSize());
  }
}

TEST(FluxSerialisable, OnlyTheBinaryFormatterCarriesIt) {
  TFluxSerialisable flux;
  TMemoryStream sortie;
  const IPtr<IFormatter> texte(
      Construire<TFormateurTexte>(TEncoding::UTF8(), u"  ", u"", false, &sortie, true));
  EXPECT_THROW(flux.Serialiser(texte.get(), TFSComplet::Format()), EIntfCastError);
}

}  // namespace

}  // namespace FluxSerialisableTests
