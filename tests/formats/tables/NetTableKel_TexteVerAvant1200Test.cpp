// The long texts of product bases before 12.0: pieces before 11.0 joined into whole texts (a
// missing piece ends its text, a loop stops), texts read whole from 11.0, and the table absent
// from every other base.
#include <gtest/gtest.h>

#include "formats/tables/NetTableKel_TexteVerAvant1200.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_TexteVerAvant1200Test {
using namespace ql;
using namespace ql::essai_formats;

// One raw 264-byte piece: identifier, a length byte and 255 bytes, the next piece.
Octets Piece(Cardinal ident, const std::string& texte, Cardinal suivant) {
  Octets o = Mot(ident);
  o.push_back(Byte(texte.size()));
  o.insert(o.end(), texte.begin(), texte.end());
  o.resize(4 + 256, 0);
  return o + Mot(suivant);
}

TEST(NetTableKel_TexteVerAvant1200, PiecesBefore11AreJoinedIntoTheirTexts) {
  BaseFormats b(3, {10, 5, 0, 0});
  ASSERT_EQ(b.Classe(u"TEXTE"), u"TNetTexteVERAvant11_0_0");
  const std::string a(255, 'a'), bb(255, 'b');
  const Octets octets = Mot(40) + Mot(7) + Piece(10, a, 11) + Piece(11, bb, 12) + Piece(12, "fin", 0) +
                        Piece(20, "seul", 21) +                           // 21 names no record
                        Piece(30, "boucle", 31) + Piece(31, "-", 30) +    // a loop: no head, kept
                        Piece(40, "x", 0);
  b.Lire(u"TEXTE", octets);
  TBaseXi* tables = b.Tables.get();
  EXPECT_EQ(LireTexteVerAvant1200(tables, 10), Utf8ToString(a + bb + "fin"));
  EXPECT_EQ(LireTexteVerAvant1200(tables, 10).size(), 513u);
  EXPECT_EQ(LireTexteVerAvant1200(tables, 11), u"");  // a continuation piece is gone
  EXPECT_EQ(LireTexteVerAvant1200(tables, 12), u"");
  EXPECT_EQ(LireTexteVerAvant1200(tables, 20), u"seul");
  EXPECT_EQ(LireTexteVerAvant1200(tables, 40), u"x");
  EXPECT_EQ(LireTexteVerAvant1200(tables, 0), u"");
  EXPECT_EQ(LireTexteVerAvant1200(tables, 99), u"");
}

TEST(NetTableKel_TexteVerAvant1200, TextsOf11AreReadWholeAndLaterBasesHaveNoTable) {
  BaseFormats b(3, {11, 2, 0, 0});
  ASSERT_EQ(b.Classe(u"TEXTE"), u"TNetTexteVerAvant1200");
  b.Lire(u"TEXTE", Mot(5) + Mot(1) + ArTi + Mot(5) + Mot(3) + Octets{'a', 'b', 'c'});
  EXPECT_EQ(LireTexteVerAvant1200(b.Tables.get(), 5), u"abc");
  for (const auto& [genre, version] : std::vector<std::pair<Integer, std::vector<Byte>>>{
           {3, {12, 0, 0, 0}}, {3, {21, 0, 0, 13}}, {2, {15}}, {1, {20, 0, 0, 0}}}) {
    BaseFormats autre(genre, version);
    EXPECT_EQ(autre.Fichier(u"TEXTE"), nullptr);
    EXPECT_EQ(autre.Tables->GetTable(TXiTexteVerAvant1200::ClassInfo()), nullptr);
    EXPECT_EQ(LireTexteVerAvant1200(autre.Tables.get(), 5), u"");
  }
}

}  // namespace NetTableKel_TexteVerAvant1200Test
