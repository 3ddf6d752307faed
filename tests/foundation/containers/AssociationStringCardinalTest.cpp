#include "foundation/containers/AssociationStringCardinal.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace ql {
namespace {

struct Collecteur {
  std::vector<std::pair<String, Cardinal>> vus;
  bool Visiter(const String& cle, const Cardinal& valeur, void*) {
    vus.emplace_back(cle, valeur);
    return false;
  }
};

TEST(AssociationStringCardinalTest, ClesOrdinalesEtParcoursParValeur) {
  auto m = CreerPossede<TAssociationStringCardinal>(0u, true);
  EXPECT_EQ(m->ClassName(), u"TAssociationStringCardinal");
  m->Associer(u"été", 2);
  m->Associer(u"b", 3);
  m->Associer(u"B", 1);
  m->Associer(u"ab", 3);
  std::vector<String> cles;
  String k;
  for (bool ok = m->PremiereCle(k); ok; ok = m->CleSuivante(k)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<String>{u"B", u"ab", u"b", u"été"}));
  EXPECT_FALSE(m->Contient(u"A"));

  Collecteur c;
  EXPECT_FALSE(m->ParcourirParValeur(
      TAssociationStringCardinal_BASE::TRappelCouple(&c, &Collecteur::Visiter), nullptr));
  using P = std::pair<String, Cardinal>;
  EXPECT_EQ(c.vus, (std::vector<P>{{u"B", 1}, {u"été", 2}, {u"ab", 3}, {u"b", 3}}));
}

TEST(AssociationStringCardinalTest, CreationAvecLaSeuleValeurNulle) {
  auto m = CreerPossede<TAssociationStringCardinal>(99u);
  EXPECT_FALSE(m->AvecLookupInverse());
  EXPECT_EQ(m->GetValeur(u"x"), 99u);
  m->Associer(u"x", 0);
  EXPECT_EQ(m->GetValeur(u"x"), 0u);
  m->Associer(u"x", 99);
  EXPECT_EQ(m->NombreCles(), 0);
}

}  // namespace
}  // namespace ql
