#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/ListeString.h"

using namespace ql;

namespace ListeStringTests {
namespace {
TypeListeString L(std::initializer_list<String> v) {
  TypeListeString l;
  l.AjouterValeurs(v);
  return l;
}
std::vector<String> V(const TypeListeString& l) {
  std::vector<String> r;
  for (const String& s : l) r.push_back(s);
  return r;
}
}  // namespace

TEST(ListeString, Joindre) {
  EXPECT_EQ(TypeListeString().Joindre(u", "), u"");
  EXPECT_EQ(L({u"a", u"b"}).Joindre(u", "), u"a, b");
  EXPECT_EQ(L({u"a", u"b", u"c"}).JoindreVirgule(), u"a, b, c");
  EXPECT_EQ(L({u"é"}).Joindre(u"--"), u"é");
  EXPECT_EQ(L({u"", u""}).Joindre(u";"), u";");
}

TEST(ListeString, ComparaisonsExactes) {
  TypeListeString l = L({u"a", u"A", u"a", u"b"});
  EXPECT_EQ(l.Chercher(u"A"), 1);
  EXPECT_EQ(l.Chercher(u"B"), -5);
  EXPECT_EQ(l.ChercherDepuisFin(u"a"), 2);
  EXPECT_EQ(l.SupprimerOccurrences(u"a"), 2);
  EXPECT_EQ(V(l), (std::vector<String>{u"A", u"b"}));
  EXPECT_FALSE(l == L({u"a", u"b"}));
  EXPECT_TRUE(l == L({u"A", u"b"}));
}

TEST(ListeString, ModificationsSurUneCopie) {
  const TypeListeString a = L({u"un", u"deux", u"trois"});
  TypeListeString b = a;
  b.Ajouter(u"quatre");
  b.Inserer(0, u"zéro");
  b.Deplacer(0, -1);
  EXPECT_EQ(b.SupprimerIndice(0), u"un");
  EXPECT_EQ(b.Supprimer(u"trois"), 1);
  b.SetItem(0, u"DEUX");
  EXPECT_EQ(V(b), (std::vector<String>{u"DEUX", u"quatre", u"zéro"}));
  EXPECT_EQ(V(a), (std::vector<String>{u"un", u"deux", u"trois"}));
  EXPECT_THROW(b.GetItem(3), ERangeError);

  TypeListeString c;
  c.AffecterTableauPartage(a.EnTableau());
  c.Vider();
  EXPECT_EQ(c.Count(), 0);
  EXPECT_EQ(a.Count(), 3);
}

}  // namespace ListeStringTests
