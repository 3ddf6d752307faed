#include "foundation/stores/SauvegardeurProprietes.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/rtl/Streams.h"

using namespace ql;

namespace SauvegardeurProprietesTests {
namespace {

using V = TProprietes::TypeValeurProp;
using K = TProprietes::TypeTypeProp;
using Sens = TProprietes::TypeSensLiaison;

std::vector<String> Feuilles(TProprietes& t) {
  std::vector<String> r;
  for (auto e = t.GetEnumerator(); e->MoveNext();) r.push_back(e->GetCurrent().PathProp);
  return r;
}

template <typename E>
String MessageDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  return u"(rien)";
}

}  // namespace

TEST(SauvegardeurProprietes, DottedPathCreatesSubTreesAndEnumeratesLeavesOnly) {
  TProprietes t;
  t.Ajouter(u"a.b.c", V::DepuisInteger(1));
  EXPECT_TRUE(t.ProprieteExiste(u"a.b"));
  EXPECT_EQ(t.GetAvecException(u"a.b").TypeProp, K::tvProprietes);
  EXPECT_EQ(Feuilles(t), std::vector<String>{u"a.b.c"});

  t.Ajouter(u"z", V::DepuisChaine(u"dernier"));
  t.Ajouter(u"a.vide.x", V::DepuisBoolean(true));
  t.Supprimer(u"a.vide.x", false);  // leaves an empty sub-tree, which yields nothing
  t.Ajouter(u"a.a", V::DepuisCardinal(2));
  EXPECT_EQ(Feuilles(t), (std::vector<String>{u"a.a", u"a.b.c", u"z"}));
}

TEST(SauvegardeurProprietes, NamesIgnoreCase) {
  TProprietes t;
  t.Ajouter(u"Nom", V::DepuisInteger(1));
  EXPECT_TRUE(t.ProprieteExiste(u"NOM"));
  EXPECT_EQ(MessageDe<EListError>([&] { t.Ajouter(u"NOM", V::DepuisInteger(2)); }),
            u"Doublons non autorisés");
  EXPECT_EQ(t.Get(u"nom", 0), 1) << "a refused addition leaves the tree unchanged";
  t.Affecter(u"NOM", V::DepuisInteger(3));
  EXPECT_EQ(t.NbProprietes(), 1);
  EXPECT_EQ(t.Get(u"Nom", 0), 3);
}

TEST(SauvegardeurProprietes, GetAnswersDefaultOrRaisesOnAnotherKind) {
  TProprietes t;
  EXPECT_EQ(t.Get(u"x", 5), 5);
  EXPECT_EQ(t.Get(u"x", u"d"), u"d");
  t.Ajouter(u"x", V::DepuisChaine(u"texte"));
  EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { t.Get(u"x", 5); }),
            S("Type mismatch : 0 attendu 4 trouvé"));
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { t.GetAvecException(u"y"); }),
            S("Propriété non trouvée : y"));

  t.Ajouter(u"c", V::DepuisCardinal(4000000000u));
  t.Ajouter(u"i", V::DepuisInt64(-(Int64(1) << 40)));
  t.Ajouter(u"e", V::DepuisExtended(2.5L));
  t.Ajouter(u"d", V::DepuisTDateTime(TDateTime(45000.25)));
  t.Ajouter(u"b", V::DepuisBoolean(true));
  EXPECT_EQ(t.Get(u"c", 0u), 4000000000u);
  EXPECT_EQ(t.Get(u"i", Int64(0)), -(Int64(1) << 40));
  EXPECT_EQ(t.Get(u"e", 0.0L), 2.5L);
  EXPECT_EQ(t.Get(u"d", TDateTime()), TDateTime(45000.25));
  EXPECT_TRUE(t.Get(u"b", false));
  EXPECT_EQ(t.Get(u"x", String()), u"texte");
}

TEST(SauvegardeurProprietes, MisplacedSeparatorsAndPathsThroughLeaves) {
  TProprietes t;
  t.Ajouter(u"a", V::DepuisInteger(7));
  t.Ajouter(u"g.h", V::DepuisInteger(8));
  struct Cas {
    const char16_t* path;
    const char16_t* cite;  // the path as the level that finds the separator sees it
  };
  for (const Cas& c : {Cas{u".", u"."}, Cas{u".a", u".a"}, Cas{u"g..h", u".h"}}) {
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { t.ProprieteExiste(c.path); }),
              S("Séparateur \".\" mal placé dans \"") + c.cite + u"\"")
        << StringToUtf8(c.path);
    EXPECT_THROW(t.Ajouter(c.path, V::DepuisInteger(1)), EExceptionProprietePathInvalide);
  }
  EXPECT_EQ(t.Get(u"a.", 0), 7) << "a trailing dot addresses the named entry";

  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { t.Get(u"a.b", 0); }),
            S("Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)"));
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>(
                [&] { t.Ajouter(u"a.b", V::DepuisInteger(1)); }),
            S("Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)"));
  EXPECT_FALSE(t.ProprieteExiste(u"a.b"));
  EXPECT_FALSE(t.Supprimer(u"a.b", true));
  EXPECT_FALSE(t.Supprimer(u"absent", true));
  EXPECT_EQ(Feuilles(t), (std::vector<String>{u"a", u"g.h"}));
}

TEST(SauvegardeurProprietes, ArraysKeepTheirIndexOrder) {
  TProprietes t;
  std::vector<Integer> valeurs;
  for (Integer i = 0; i < 12; ++i) valeurs.push_back(100 - i * 7);
  t.AjouterIntegers(u"tab", valeurs);
  EXPECT_EQ(t.GetIntegers(u"tab", {}), valeurs);
  String nom;
  V v;
  t.Get(u"tab", static_cast<TProprietes*>(nullptr))->GetPropNumero(2, nom, v);
  EXPECT_EQ(nom, u"_10") << "name order is not index order";

  t.AjouterStrings(u"s", {u"un", u"deux", u""});
  EXPECT_EQ(t.GetStrings(u"s", {}), (std::vector<String>{u"un", u"deux", u""}));
  EXPECT_EQ(t.GetStrings(u"absent", {u"d"}), std::vector<String>{u"d"});
  t.AffecterIntegers(u"tab", {});
  EXPECT_TRUE(t.GetIntegers(u"tab", {9}).empty());
}

TEST(SauvegardeurProprietes, RemovingWithEmptiedSubTrees) {
  TProprietes t;
  t.Ajouter(u"a.b.c", V::DepuisInteger(1));
  EXPECT_TRUE(t.Supprimer(u"a.b.c", true));
  EXPECT_EQ(t.NbProprietes(), 0);

  t.Ajouter(u"a.b.c", V::DepuisInteger(1));
  t.Ajouter(u"a.x", V::DepuisInteger(2));
  EXPECT_TRUE(t.Supprimer(u"a.b.c", true));
  EXPECT_FALSE(t.ProprieteExiste(u"a.b"));
  EXPECT_TRUE(t.ProprieteExiste(u"a.x"));

  t.Ajouter(u"a.b.c", V::DepuisInteger(1));
  EXPECT_TRUE(t.Supprimer(u"a.b.c", false));
  EXPECT_TRUE(t.ProprieteExiste(u"a.b"));
}

TEST(SauvegardeurProprietes, UpdateTakesSourceValuesAndPurges) {
  TProprietes reference, source;
  reference.Ajouter(u"x", V::DepuisInteger(1));
  reference.Ajouter(u"g.y", V::DepuisInteger(2));
  source.Ajouter(u"x", V::DepuisInteger(10));
  source.Ajouter(u"y", V::DepuisInteger(20));
  source.Ajouter(u"g.y", V::DepuisInteger(30));
  source.Ajouter(u"g.z", V::DepuisInteger(40));

  reference.Update(source, true);
  EXPECT_EQ(reference.Get(u"x", 0), 10);
  EXPECT_EQ(reference.Get(u"g.y", 0), 30);
  EXPECT_EQ(Feuilles(source), (std::vector<String>{u"g.z", u"y"}));

  TProprietes sansPurge;
  sansPurge.Ajouter(u"x", V::DepuisInteger(5));
  reference.Update(sansPurge, false);
  EXPECT_EQ(reference.Get(u"x", 0), 5);
  EXPECT_TRUE(sansPurge.ProprieteExiste(u"x"));
}

namespace {
// A storage holding a fixed tree.
class TSauvegardeurMemoire : public TSauvegardeur {
  QL_CLASS(TSauvegardeurMemoire, TSauvegardeur)

 public:
  Integer Lire(TProprietes& arbre) override {
    arbre.Ajouter(u"x", V::DepuisInteger(10));
    arbre.Ajouter(u"y", V::DepuisInteger(20));
    return 3;
  }
  void Ecrire(TProprietes&) override {}
  void Rewind() override {}
};
}  // namespace

TEST(SauvegardeurProprietes, MettreAJourSplitsKnownAndOtherPaths) {
  TSauvegardeurMemoire s;
  TProprietes reference, autres;
  reference.Ajouter(u"x", V::DepuisInteger(1));
  autres.Ajouter(u"ancien", V::DepuisInteger(0));
  EXPECT_EQ(s.MettreAJour(reference, &autres), 3);
  EXPECT_EQ(reference.Get(u"x", 0), 10);
  EXPECT_FALSE(reference.ProprieteExiste(u"y"));
  EXPECT_EQ(Feuilles(autres), std::vector<String>{u"y"});

  TProprietes seule;
  seule.Ajouter(u"y", V::DepuisInteger(2));
  EXPECT_EQ(s.MettreAJour(seule, nullptr), 3);
  EXPECT_EQ(seule.Get(u"y", 0), 20);
}

TEST(SauvegardeurProprietes, ValueEquality) {
  auto arbre = CreerPossede<TProprietes>();
  TProprietes* p = arbre.get();
  V sousArbre = V::DepuisProprietes(std::move(arbre));
  V memeArbre = sousArbre;
  V set1, set2;
  set1.TypeProp = set2.TypeProp = K::tvSet;
  set1.VSet[3] = set2.VSet[3] = 8;
  V blob1, blob2;
  blob1.TypeProp = blob2.TypeProp = K::tvBlob;
  blob1.VBuffer = blob2.VBuffer = {1, 2};
  struct Cas {
    V a, b;
    bool egal;
  };
  const Cas cas[] = {
      {V::DepuisInteger(3), V::DepuisInteger(3), true},
      {V::DepuisInteger(3), V::DepuisCardinal(3), false},
      {V::DepuisInt64(Int64(1) << 40), V::DepuisInt64((Int64(1) << 40) + 1), false},
      {V::DepuisExtended(1e20L), V::DepuisExtended(1e20L + 1e3L), true},
      {V::DepuisExtended(1.0L), V::DepuisExtended(1.0L + 1e-15L), false},
      {V::DepuisExtended(0.0L), V::DepuisExtended(5e-17L), true},
      {V::DepuisChaine(S("été")), V::DepuisChaine(S("été")), true},
      {V::DepuisChaine(u"Nom"), V::DepuisChaine(u"NOM"), false},
      {V::DepuisBoolean(true), V::DepuisBoolean(false), false},
      {V::DepuisTDateTime(TDateTime(1.5)), V::DepuisTDateTime(TDateTime(1.5)), true},
      {set1, set2, true},
      {blob1, blob2, true},
      {sousArbre, memeArbre, true},
      {sousArbre, V::DepuisProprietes(CreerPossede<TProprietes>()), false},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(cas[i].a == cas[i].b, cas[i].egal) << "case " << i;
  blob2.VBuffer.push_back(0);
  EXPECT_FALSE(blob1 == blob2);
  EXPECT_EQ(memeArbre.EnProprietes(), p);
  EXPECT_FALSE(memeArbre.PossedeProprietes()) << "a copy only refers to the sub-tree";
}

TEST(SauvegardeurProprietes, SetsAndBlobs) {
  TProprietes t;
  const Byte ensemble[3] = {0x05, 0x80, 0xFF};
  t.AjouterSet(u"s", ensemble, 2);
  Byte lu[3] = {9, 9, 9};
  EXPECT_TRUE(t.GetSet(u"s", lu, 3));
  EXPECT_EQ(lu[0], 0x05);
  EXPECT_EQ(lu[1], 0x80);
  EXPECT_EQ(lu[2], 0) << "only the given size is stored";
  EXPECT_FALSE(t.GetSet(u"absent", lu, 3));
  Byte large[40] = {};
  large[2] = 0xFF;
  large[35] = 0xFF;
  t.AffecterSet(u"s", large, 40);  // clamped to the 32 bytes of a set
  EXPECT_EQ(t.GetAvecException(u"s").EnSet()[2], 0xFF);

  const Byte octets[] = {1, 171, 0, 7};
  t.AjouterBlob(u"b", octets, 4);
  EXPECT_EQ(t.GetBlob(u"b"), (TBytes{1, 171, 0, 7}));
  EXPECT_TRUE(t.GetBlob(u"absent").empty());

  TMemoryStream flux;
  flux.WriteBuffer("xy", 2);
  flux.SetPosition(0);
  t.BlobToStream(u"b", flux);
  EXPECT_EQ(flux.GetSize(), 6);
  EXPECT_EQ(flux.GetPosition(), 0);
  EXPECT_EQ(flux.Memory()[2], 1);

  flux.SetPosition(3);
  t.AffecterBlob(u"b", flux);
  EXPECT_EQ(t.GetBlob(u"b"), (TBytes{171, 0, 7}));
  flux.SetPosition(6);
  t.AffecterBlob(u"b", flux);
  EXPECT_EQ(t.GetAvecException(u"b").TypeProp, K::tvBlob);
  EXPECT_TRUE(t.GetBlob(u"b").empty());
}

TEST(SauvegardeurProprietes, LierReadsExistingPathsAndWritesByAdding) {
  TProprietes t;
  Integer i = 1;
  Cardinal c = 2;
  Int64 l = 3;
  Extended e = 4.5L;
  TDateTime d(5.0);
  String s = u"six";
  Boolean b = true;
  std::vector<Integer> ti = {7, 8};
  std::vector<String> ts = {u"neuf"};
  Byte en = 2;
  for (Sens sens : {Sens::sEcrire, Sens::sLire}) {
    t.Lier(u"g.i", i, sens);
    t.Lier(u"g.c", c, sens);
    t.Lier(u"g.l", l, sens);
    t.Lier(u"g.e", e, sens);
    t.Lier(u"g.d", d, sens);
    t.Lier(u"g.s", s, sens);
    t.Lier(u"g.b", b, sens);
    t.Lier(u"g.ti", ti, sens);
    t.Lier(u"g.ts", ts, sens);
    t.LierEnum(u"g.en", en, sens);
    if (sens == Sens::sEcrire) {
      i = 0, c = 0, l = 0, e = 0, d = TDateTime(), s.clear(), b = false, ti.clear(), ts.clear(),
      en = 0;
    }
  }
  EXPECT_EQ(i, 1);
  EXPECT_EQ(c, 2u);
  EXPECT_EQ(l, 3);
  EXPECT_EQ(e, 4.5L);
  EXPECT_EQ(d, TDateTime(5.0));
  EXPECT_EQ(s, u"six");
  EXPECT_TRUE(b);
  EXPECT_EQ(ti, (std::vector<Integer>{7, 8}));
  EXPECT_EQ(ts, std::vector<String>{u"neuf"});
  EXPECT_EQ(en, 2);
  EXPECT_EQ(t.GetAvecException(u"g.en").TypeProp, K::tvInteger);

  Integer inchange = 42;
  t.Lier(u"absent", inchange, Sens::sLire);
  EXPECT_EQ(inchange, 42);
  EXPECT_THROW(t.Lier(u"g.i", inchange, Sens::sEcrire), EListError);
  EXPECT_THROW(t.Lier(u"g.s", inchange, Sens::sLire), EExceptionProprieteTypeMismatch);

  t.Affecter(u"g.en", V::DepuisInteger(0x1203));
  t.LierEnum(u"g.en", en, Sens::sLire);
  EXPECT_EQ(en, 3) << "the low byte";
}

TEST(SauvegardeurProprietes, LierSubTreeHandsItOverOnlyWhenStored) {
  TProprietes t;
  TProprietes* variable = Construire<TProprietes>();
  variable->Ajouter(u"k", V::DepuisInteger(1));
  t.Lier(u"p", variable, Sens::sEcrire);  // the tree owns it from now on
  variable->Ajouter(u"k2", V::DepuisInteger(2));
  EXPECT_EQ(t.Get(u"p.k2", 0), 2);

  Possede<TProprietes> autre = CreerPossede<TProprietes>();
  TProprietes* brut = autre.get();
  EXPECT_THROW(t.Lier(u"p", brut, Sens::sEcrire), EListError);
  brut->Ajouter(u"encore", V::DepuisInteger(3));  // still alive, still ours
  EXPECT_EQ(brut->Get(u"encore", 0), 3);

  TProprietes* lu = nullptr;
  t.Lier(u"p", lu, Sens::sLire);
  EXPECT_EQ(lu, variable);
}

TEST(SauvegardeurProprietes, StoringAValueReadFromATreeCopiesItsSubTree) {
  TProprietes t;
  t.Ajouter(u"x.k", V::DepuisInteger(1));
  t.Ajouter(u"y", t.GetAvecException(u"x"));
  t.Affecter(u"y.k", V::DepuisInteger(2));
  EXPECT_EQ(t.Get(u"x.k", 0), 1);
  EXPECT_EQ(t.Get(u"y.k", 0), 2);
}

TEST(SauvegardeurProprietes, DetachingASubTreeGivesItToTheCaller) {
  TProprietes t;
  t.Ajouter(u"a.b.c", V::DepuisInteger(1));
  t.Ajouter(u"a.f", V::DepuisInteger(2));
  Possede<TProprietes> b = t.DetacherSousPropriete(u"a.b");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Get(u"c", 0), 1);
  EXPECT_FALSE(t.ProprieteExiste(u"a.b"));
  EXPECT_FALSE(t.DetacherSousPropriete(u"absent.b"));
  EXPECT_THROW(t.DetacherSousPropriete(u"a.f"), EExceptionProprieteTypeMismatch);
  EXPECT_TRUE(t.ProprieteExiste(u"a.f"));
}

TEST(SauvegardeurProprietes, DeepCopyIsIndependent) {
  TProprietes t;
  t.Ajouter(u"a.b", V::DepuisChaine(u"x"));
  const Byte octets[] = {1, 2};
  t.AjouterBlob(u"blob", octets, 2);
  Possede<TProprietes> copie = t.CreerCopie();
  copie->Affecter(u"a.b", V::DepuisChaine(u"y"));
  copie->Ajouter(u"a.n", V::DepuisInteger(1));
  EXPECT_EQ(t.Get(u"a.b", u""), u"x");
  EXPECT_FALSE(t.ProprieteExiste(u"a.n"));
  EXPECT_EQ(copie->GetBlob(u"blob"), (TBytes{1, 2}));
  EXPECT_NE(copie->Get(u"a", static_cast<TProprietes*>(nullptr)),
            t.Get(u"a", static_cast<TProprietes*>(nullptr)));
}

TEST(SauvegardeurProprietes, EntriesByNumberInNameOrder) {
  TProprietes t;
  t.Ajouter(u"b", V::DepuisInteger(2));
  t.Ajouter(S("é"), V::DepuisInteger(3));
  t.Ajouter(u"A", V::DepuisInteger(1));
  String nom;
  V v;
  const char* attendus[] = {"A", "b", "é"};
  for (Integer n = 0; n < 3; ++n) {
    t.GetPropNumero(n, nom, v);
    EXPECT_EQ(nom, S(attendus[n]));
    EXPECT_EQ(v.EnInteger(), n + 1);
  }
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { t.GetPropNumero(3, nom, v); }),
            S("Index propriété hors limites (3)"));
  t.Vider();
  EXPECT_EQ(t.NbProprietes(), 0);
}

TEST(SauvegardeurProprietes, AssigningACopyOfItselfKeepsTheOwnedSubTree) {
  auto arbre = CreerPossede<TProprietes>();
  arbre->Ajouter(u"k", V::DepuisInteger(4));
  V v = V::DepuisProprietes(std::move(arbre));
  const V reference = v;
  v = reference;
  EXPECT_TRUE(v.PossedeProprietes());
  EXPECT_EQ(v.EnProprietes()->Get(u"k", 0), 4);
}

}  // namespace SauvegardeurProprietesTests
