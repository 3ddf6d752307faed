// Programmes of product bases before 12: every identifier translated to that of the programme kept
// for its pair of codes; later bases have no such translator.
#include <gtest/gtest.h>

#include "formats/tables/NetTableKel_MEF.h"
#include "foundation/serialization/DictionnaireConvertisseurs.h"
#include "tables/tables/TableKel_MEF.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_MEFTest {
using namespace ql;
using namespace ql::essai_formats;

Octets Programme(Byte ident, const char* code2Utf16) {
  return ArTi + Octets{ident, 0, 0, 0} + Mot16(1) + Hex("31 00") + Zeros(10) + Mot16(1) + Hex(code2Utf16) + Zeros(10) +
         Zeros(82) + Zeros(24);
}

TEST(NetTableKel_MEF, MergedProgrammesAreTranslatedToTheOneKept) {
  BaseFormats b(3, {11, 0, 0, 0});
  TDictionnaireConvertisseurs* d = b.Fichier(u"MEF")->GetConvertisseurs();
  ASSERT_TRUE(d);
  const String nom(NetTableKel_MEF::NomConvertisseurClePrimaire);
  ASSERT_TRUE(d->Get(nom));
  const Octets octets = Hex("0C 00 00 00 04 00 00 00") + Programme(10, "41 00") + Programme(11, "41 00") +
                        Programme(12, "42 00") + Programme(9, "41 00");
  EXPECT_EQ(b.Lire(u"MEF", octets), nullptr);  // the merged ones are dropped without a word
  EXPECT_EQ(b.Tables->GetTable<TXiMEF>()->NombreArticles(), 2);
  EXPECT_EQ(d->Translater(nom, 10), 10u);
  EXPECT_EQ(d->Translater(nom, 11), 10u);
  EXPECT_EQ(d->Translater(nom, 9), 10u);
  EXPECT_EQ(d->Translater(nom, 12), 12u);

  BaseFormats recente(3, {12, 0, 0, 0});
  TDictionnaireConvertisseurs* autre = recente.Fichier(u"MEF")->GetConvertisseurs();
  EXPECT_TRUE(!autre || !autre->Get(nom));
}

}  // namespace NetTableKel_MEFTest
