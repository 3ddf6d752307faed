#include "platform/rtl/Ascii.h"

#include <gtest/gtest.h>

using namespace ql;

TEST(Ascii, AccentsAreDroppedAndTheRestBecomesQuestionMarks) {
  const std::pair<String, String> cas[] = {
      {u"Élève à l'école", u"Eleve a l'ecole"},
      {u"ÇÀÏÔÙ ñ", u"CAIOU n"},
      {u"déjà-vu 3e", u"deja-vu 3e"},
      {u"中", u"?"},
      {u"a\U0001F600b", u"a?b"},
      {u"", u""},
  };
  for (const auto& [texte, attendu] : cas)
    EXPECT_EQ(ConvertirEnAscii(texte), attendu) << StringToUtf8(texte);
  for (const Char c : ConvertirEnAscii(u"Œuvre « ß » æ €")) EXPECT_LT(c, 0x80);
}
