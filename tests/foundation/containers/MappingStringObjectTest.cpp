#include "foundation/containers/MappingStringObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace ql {
namespace {

TEST(MappingStringObjectTest, ClesOrdinalesEtValeursDansLOrdreDesCles) {
  TObject a, b, c;
  MappingStringObject::_TEMPLATE_MAPPING m;
  m.Initialiser(false);
  m.Associer(u"nom", &a);
  m.Associer(u"Nom", &b);
  m.Associer(u"naissance", &c);
  EXPECT_EQ(m.GetValeur(u"nom"), &a);
  EXPECT_EQ(m.GetValeur(u"NOM"), nullptr);
  std::vector<TObject*> valeurs;
  for (TObject* o : m.Valeurs()) valeurs.push_back(o);
  EXPECT_EQ(valeurs, (std::vector<TObject*>{&b, &c, &a}));
  std::vector<String> cles;
  for (const String& k : m.Cles(false, true)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<String>{u"nom", u"naissance", u"Nom"}));
}

}  // namespace
}  // namespace ql
