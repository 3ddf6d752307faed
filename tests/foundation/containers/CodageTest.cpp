#include "foundation/containers/Codage.h"

#include <gtest/gtest.h>

#include <set>

using namespace ql;

TEST(Codage, CodesComeFromTheAskedAlphabetWithoutConfusableCharacters) {
  struct Cas {
    bool minuscules, chiffres;
    StringView alphabet;
  };
  const Cas cas[] = {
      {false, false, u"ABCDEFHJKMNPQRSTUVWXYZ"},
      {false, true, u"ABCDEFHJKMNPQRSTUVWXYZ2345789"},
      {true, true, u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz"},
      {true, false, u"ABCDEFHJKMNPQRSTUVWXYZabcdefhjkmnpqrstuvwxyz"},
  };
  for (const auto& c : cas) {
    std::set<Char> vus;
    for (int i = 0; i < 100; ++i) {
      const String code = TCustomCodage::GetRandomString(12, false, c.minuscules, c.chiffres);
      ASSERT_EQ(code.size(), 12u);
      for (Char ch : code) {
        ASSERT_NE(c.alphabet.find(ch), StringView::npos) << static_cast<int>(ch);
        vus.insert(ch);
      }
    }
    // 1,200 draws reach every character of the alphabet.
    EXPECT_EQ(vus.size(), c.alphabet.size());
  }
}

TEST(Codage, NoRepetitionOnlyWhenFewerCharactersThanTheAlphabetAreAsked) {
  for (int i = 0; i < 50; ++i) {
    const String code = TCustomCodage::GetRandomString(5, true, false, false);
    EXPECT_EQ(std::set<Char>(code.begin(), code.end()).size(), 5u) << "five different letters";
    for (Char ch : code) EXPECT_EQ(StringView(u"GILO").find(ch), StringView::npos);
    const String tout = TCustomCodage::GetRandomString(21, true, false, false);
    EXPECT_EQ(std::set<Char>(tout.begin(), tout.end()).size(), 21u);
  }
  // 30 characters from 22 letters: repetitions are unavoidable and allowed.
  EXPECT_EQ(TCustomCodage::GetRandomString(30, true, false, false).size(), 30u);
  EXPECT_EQ(TCustomCodage::GetRandomString(22, true, false, false).size(), 22u);
  EXPECT_TRUE(TCustomCodage::GetRandomString(0, true, true, true).empty());
}
