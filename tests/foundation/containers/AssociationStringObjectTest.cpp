#include "foundation/containers/AssociationStringObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace ql {
namespace {

class TCompte : public TObject {
 public:
  explicit TCompte(int& liberes) : FLiberes(liberes) {}
  ~TCompte() override { ++FLiberes; }

 private:
  int& FLiberes;
};

TEST(AssociationStringObjectTest, PossedeSesObjetsEtLesParcourtParCle) {
  int liberes = 0;
  auto m = CreerPossede<TAssociationStringObject>(nullptr, true);
  EXPECT_EQ(m->ClassName(), u"TAssociationStringObject");
  EXPECT_TRUE(m->InheritsFrom(TAssociationStringObject_BASE::ClassInfo()));
  TObject* b = Construire<TCompte>(liberes);
  TObject* a = Construire<TCompte>(liberes);
  TObject* grand = Construire<TCompte>(liberes);
  m->Associer(u"b", b);
  m->Associer(u"a", a);
  m->Associer(u"B", grand);
  std::vector<String> cles;
  std::vector<TObject*> valeurs;
  String k;
  TObject* v;
  for (bool ok = m->PremierCouple(k, v); ok; ok = m->CoupleSuivant(k, v)) {
    cles.push_back(k);
    valeurs.push_back(v);
  }
  EXPECT_EQ(cles, (std::vector<String>{u"B", u"a", u"b"}));
  EXPECT_EQ(valeurs, (std::vector<TObject*>{grand, a, b}));
  EXPECT_EQ(m->GetValeur(u"A"), nullptr);
  m->Associer(u"a", nullptr);
  EXPECT_EQ(liberes, 1);
  m.reset();
  EXPECT_EQ(liberes, 3);
}

TEST(AssociationStringObjectTest, UnObjetParDefautRemplaceLesAbsents) {
  int liberes = 0;
  auto defaut = CreerPossede<TCompte>(liberes);
  auto m = CreerPossede<TAssociationStringObject>(defaut.get(), false);
  EXPECT_EQ(m->GetValeur(u"x"), defaut.get());
  auto o = CreerPossede<TCompte>(liberes);
  m->Associer(u"x", o.get());
  EXPECT_EQ(m->GetValeur(u"x"), o.get());
  m->Associer(u"x", defaut.get());  // associating the default removes the key
  EXPECT_FALSE(m->Contient(u"x"));
  m.reset();
  EXPECT_EQ(liberes, 0);
}

}  // namespace
}  // namespace ql
