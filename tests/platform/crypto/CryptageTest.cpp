#include "platform/crypto/Cryptage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/rtl/Exception.h"

namespace CryptageTests {
using namespace ql;

TEST(Cryptage, ScramblesTheBytesAfterTheHeaderWithTheKeystream) {
  // Header 01 02 03 04, payload "Abc" in UTF-16 completed with zeros to 24 bytes.
  std::array<Byte, 28> bloc{0x01, 0x02, 0x03, 0x04, 'A', 0, 'b', 0, 'c', 0};
  Brouiller(bloc.data(), bloc.size(), 4, false);
  const std::array<Byte, 28> attendu = {
      0x01, 0x02, 0x03, 0x04, 0xC2, 0x2F, 0x31, 0xE4, 0x89, 0xA1, 0xF8, 0xD0, 0x8E, 0x2C,
      0x83, 0x3D, 0xC8, 0xAC, 0x8D, 0x85, 0x5B, 0x24, 0x49, 0x42, 0x2B, 0xE8, 0xF9, 0xF3};
  EXPECT_EQ(bloc, attendu);
  EXPECT_EQ(DebrouillerTexte(bloc.data(), bloc.size()), u"Abc");
  Brouiller(bloc.data(), bloc.size(), 4, false);  // the same operation unscrambles
  EXPECT_EQ(0, std::memcmp(bloc.data() + 4, "A\0b\0c\0\0\0", 8));

  // Odd payload: the last byte stays as it is.
  std::array<Byte, 7> impair{0xDE, 0xAD, 0xBE, 0xEF, 'x', 'y', 'z'};
  Brouiller(impair.data(), impair.size(), 4, true);
  EXPECT_EQ(impair, (std::array<Byte, 7>{0xDE, 0xAD, 0xBE, 0xEF, 0xA4, 0x4D, 'z'}));
  try {
    Brouiller(impair.data(), impair.size(), 4, false);
    FAIL();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"La mémoire tampon de cryptage doit être de taille paire");
  }
  EXPECT_THROW(Brouiller(impair.data(), 3, 4, true), ERangeError);
}

TEST(Cryptage, TextBlocksRoundTripAndCompareIgnoringCase) {
  std::array<Byte, 28> a{}, b{}, c{};
  BrouillerTexte(u"Secret", a.data(), a.size());
  BrouillerTexte(u"Secret", b.data(), b.size());
  EXPECT_NE(a, b);  // different random headers
  EXPECT_EQ(ComparerBlocsTexte(a.data(), b.data(), a.size()), 0);
  BrouillerTexte(u"SECRET", c.data(), c.size());
  EXPECT_EQ(ComparerBlocsTexte(a.data(), c.data(), a.size()), 0);
  BrouillerTexte(u"Tresor", c.data(), c.size());
  EXPECT_EQ(ComparerBlocsTexte(a.data(), c.data(), a.size()), -1);
  EXPECT_EQ(ComparerBlocsTexte(c.data(), a.data(), a.size()), 1);

  // A 28-byte block keeps the first 12 characters.
  BrouillerTexte(u"abcdefghijklm", a.data(), a.size());
  EXPECT_EQ(DebrouillerTexte(a.data(), a.size()), u"abcdefghijkl");
  // A zeroed block (a new record) reads as the empty text.
  const std::array<Byte, 28> vide{};
  EXPECT_EQ(DebrouillerTexte(vide.data(), vide.size()), u"");
  EXPECT_EQ(DebrouillerTexteAnsi(vide.data(), vide.size()), "");
  EXPECT_THROW(BrouillerTexte(u"x", a.data(), 27), ERangeError);

  std::array<Byte, 9> ansi{};
  BrouillerVersBloc("abcdefgh", 8, ansi.data(), ansi.size(), true);
  EXPECT_EQ(DebrouillerTexteAnsi(ansi.data(), ansi.size()), "abcde");
  std::array<Byte, 8> dest;
  dest.fill(0xFF);
  DebrouillerBloc(ansi.data(), ansi.size(), dest.data(), dest.size(), true);
  EXPECT_EQ(dest, (std::array<Byte, 8>{'a', 'b', 'c', 'd', 'e', 0, 0, 0}));
  // No destination at all (none is written; the block is still checked).
  DebrouillerBloc(ansi.data(), ansi.size(), nullptr, 0, true);
  EXPECT_THROW(DebrouillerBloc(ansi.data(), 3, nullptr, 0, false), ERangeError);
}

TEST(Cryptage, HexadecimalTextIsUpperCaseOnly) {
  const Byte octets[] = {0x00, 0x9F, 0xA0, 0xFF};
  EXPECT_EQ(OctetsEnHexa(octets, 4), u"009FA0FF");
  Byte lu[4] = {1, 2, 3, 4};
  EXPECT_TRUE(HexaEnOctets(u"009FA0FF", lu, 4));
  EXPECT_EQ(0, std::memcmp(lu, octets, 4));
  for (const char16_t* mauvais : {u"009fa0ff", u"009FA0F", u"009FA0FF00", u"009FA0FG", u"00 FA0FF"}) {
    Byte garde[4] = {7, 7, 7, 7};
    EXPECT_FALSE(HexaEnOctets(mauvais, garde, 4)) << StringToUtf8(mauvais);
    EXPECT_EQ(garde[0], 7);
    try {
      HexaEnOctetsOuErreur(mauvais, garde, 4);
      ADD_FAILURE() << StringToUtf8(mauvais);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
    }
  }
}

// Many blocks (more than the per-thread keystreams kept), compared in every pair: the same answer
// as comparing their clear texts, whatever was compared before.
TEST(Cryptage, ComparingManyBlocksGivesTheOrderOfTheirTexts) {
  const char16_t* const textes[] = {u"DUPONT.J", u"dupont.j", u"Dupont.Jean", u"MARTIN", u"Élise", u"elise",
                                    u"ZOE",      u"",         u"A",           u"ÆTHER", u"Ωmega",  u"abcdefghijklmnopqrstuvwxyz012345"};
  constexpr std::size_t n = sizeof(textes) / sizeof(textes[0]);
  std::vector<std::array<Byte, 68>> blocs(6000);
  for (std::size_t k = 0; k < blocs.size(); ++k)
    if (k % 50 != 7) BrouillerTexte(textes[k % n], blocs[k].data(), blocs[k].size());  // else zeroed
  const auto texte = [&](std::size_t k) { return k % 50 == 7 ? String() : String(textes[k % n]); };
  for (int tour = 0; tour < 2; ++tour)
    for (std::size_t i = 0; i < blocs.size(); ++i)
      for (const std::size_t j : {(i * 37 + 11) % blocs.size(), (i + 1) % blocs.size(), i / 2}) {
        const int c = AnsiCompareText(texte(i), texte(j));
        ASSERT_EQ(ComparerBlocsTexte(blocs[i].data(), blocs[j].data(), 68), c < 0 ? -1 : (c > 0 ? 1 : 0))
            << i << " " << j;
      }
  // Longer blocks take the other path, with the same answers; an odd payload is still refused.
  std::array<Byte, 140> a{}, b{};
  BrouillerTexte(u"Dupont", a.data(), a.size());
  BrouillerTexte(u"DUPONT", b.data(), b.size());
  EXPECT_EQ(ComparerBlocsTexte(a.data(), b.data(), a.size()), 0);
  BrouillerTexte(u"Durand", b.data(), b.size());
  EXPECT_EQ(ComparerBlocsTexte(a.data(), b.data(), a.size()), -1);
  const std::array<Byte, 7> impair1{1, 2, 3, 4, 5, 6, 7}, impair2{1, 2, 3, 4, 5, 6, 8};
  EXPECT_THROW(ComparerBlocsTexte(impair1.data(), impair2.data(), 7), ERangeError);
}

}  // namespace CryptageTests
