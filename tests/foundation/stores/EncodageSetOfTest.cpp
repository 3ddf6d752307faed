#include "foundation/stores/EncodageSetOf.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace ql;

namespace {

TEncodageSetOf::TypeSet Ensemble(std::initializer_list<int> membres) {
  TEncodageSetOf::TypeSet e{};
  for (int n : membres) e[n >> 3] = static_cast<Byte>(e[n >> 3] | (1 << (n & 7)));
  return e;
}

}  // namespace

TEST(EncodageSetOf, EncodesMembersAndRuns) {
  struct Cas {
    std::initializer_list<int> membres;
    const char16_t* texte;
  };
  const Cas cas[] = {
      {{1, 3, 4, 5, 7}, u"[1,3..5,7]"},
      {{}, u"[]"},
      {{254, 255}, u"[254..255]"},
      {{0}, u"[0]"},
      {{0, 1, 9, 10, 11, 200}, u"[0..1,9..11,200]"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TEncodageSetOf::EncoderSetOfEnCHaine(Ensemble(c.membres)), c.texte);
    TEncodageSetOf::TypeSet relu;
    EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(c.texte, relu));
    EXPECT_EQ(relu, Ensemble(c.membres)) << StringToUtf8(c.texte);
  }
}

TEST(EncodageSetOf, DecodesLooseTextAndRefusesOtherForms) {
  struct Cas {
    const char16_t* texte;
    bool ok;
    std::initializer_list<int> membres;
  };
  const Cas cas[] = {
      {u" [ 2 , 4..6 ] ", true, {2, 4, 5, 6}},
      {u"[7..5]", true, {}},
      {u"[ ]", true, {}},
      {u"[256,-1]", true, {0, 255}},
      {u"[250..260]", true, {250, 251, 252, 253, 254, 255, 0, 1, 2, 3, 4}},
      {u"[0..2147483647]", true, {}},  // every member, without walking two billion numbers
      {u"[a]", false, {}},
      {u"2,3", false, {}},
      {u"[", false, {}},
      {u"[1..2..3]", false, {}},
      {u"[1,]", false, {1}},
      {u"[3,x,5]", false, {3}},
      {u"[$10]", false, {}},
  };
  for (const Cas& c : cas) {
    TEncodageSetOf::TypeSet e;
    e.fill(0xAA);
    EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.texte, e), c.ok) << StringToUtf8(c.texte);
    if (String(c.texte) == u"[0..2147483647]") {
      TEncodageSetOf::TypeSet plein;
      plein.fill(0xFF);
      EXPECT_EQ(e, plein);
    } else {
      EXPECT_EQ(e, Ensemble(c.membres)) << StringToUtf8(c.texte);
    }
  }
}
