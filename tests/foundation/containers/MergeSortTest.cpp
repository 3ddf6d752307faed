#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "foundation/containers/MergeSort.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace {

struct Element {
  Integer Cle;
  Integer Rang;  // original position, to check stability
};

Integer ParCle(const Element* a, const Element* b) { return a->Cle < b->Cle ? -1 : (a->Cle > b->Cle ? 1 : 0); }

// Sorts pointers to the elements and compares with the standard stable sort.
void VerifierTri(std::vector<Element> elements, const char* nom) {
  std::vector<const Element*> p;
  for (const Element& e : elements) p.push_back(&e);
  std::vector<const Element*> attendu = p;
  std::stable_sort(attendu.begin(), attendu.end(),
                   [](const Element* a, const Element* b) { return a->Cle < b->Cle; });
  TMergeSort<const Element*>::Sort(p.data(), Integer(p.size()) - 1, ParCle);
  ASSERT_EQ(p, attendu) << nom << ", " << elements.size() << " éléments";
}

std::vector<Element> Motif(int n, int genre, std::mt19937& alea) {
  std::vector<Element> v(n);
  for (int i = 0; i < n; ++i) {
    Integer cle = 0;
    switch (genre) {
      case 0: cle = Integer(alea() % 1000000); break;  // random, few ties
      case 1: cle = Integer(alea() % 4); break;         // many equal keys
      case 2: cle = i; break;                           // ascending
      case 3: cle = n - i; break;                       // strictly descending
      case 4: cle = (n - i) / 3; break;                 // descending with ties
      case 5: cle = i % 50; break;                      // sawtooth: long runs to merge
      case 6: cle = i < n / 2 ? i : n - i; break;       // organ pipe
      case 7: cle = (i % 300 < 150) ? i : Integer(alea() % 100); break;  // runs and noise
    }
    v[i] = {cle, i};
  }
  return v;
}

class Comparateur {
 public:
  Integer Comparer(Integer a, Integer b) {
    ++Appels;
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  int Appels = 0;
};

}  // namespace

TEST(MergeSort, StableEtIdentiqueAuTriStable) {
  std::mt19937 alea(7);
  const char* noms[] = {"aléatoire", "clés égales", "croissant", "décroissant", "décroissant avec égaux",
                        "dents de scie", "tuyaux d'orgue", "runs et bruit"};
  for (int n : {0, 1, 2, 3, 31, 32, 33, 64, 100, 257, 1000, 5000, 40000})
    for (int genre = 0; genre < 8; ++genre) VerifierTri(Motif(n, genre, alea), noms[genre]);
}

TEST(MergeSort, TrieSeulementLaPlageDemandee) {
  std::vector<Integer> v{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  Comparateur c;
  TMergeSort<Integer>::SortRange(v.data(), 9, TMergeSort<Integer>::TComparaison(&c, &Comparateur::Comparer), 8, 2);
  EXPECT_EQ(v, (std::vector<Integer>{9, 8, 2, 3, 4, 5, 6, 7, 1, 0}));
  EXPECT_GT(c.Appels, 0);

  std::mt19937 alea(3);
  std::vector<Integer> grand(3000);
  for (Integer& x : grand) x = Integer(alea() % 500);
  std::vector<Integer> attendu = grand;
  std::sort(attendu.begin() + 100, attendu.begin() + 2900);
  TMergeSort<Integer>::SortRange(grand.data(), Integer(grand.size()) - 1,
                                 [](Integer a, Integer b) { return a - b; }, 2900, 100);
  EXPECT_EQ(grand, attendu);
}

TEST(MergeSort, PlagesInvalides) {
  Integer v[4] = {3, 2, 1, 0};
  const auto cmp = [](Integer a, Integer b) { return a - b; };
  struct Cas {
    Integer Haut, Vers, De;
    const char16_t* Message;
  };
  for (const Cas& c : {Cas{3, 2, 3, u"fromIndex > toIndex"}, Cas{3, 2, -1, u"fromIndex < 0"},
                       Cas{3, 5, 0, u"toIndex > arrayLen"}}) {
    try {
      TMergeSort<Integer>::SortRange(v, c.Haut, cmp, c.Vers, c.De);
      ADD_FAILURE() << StringToUtf8(c.Message);
    } catch (const Exception& e) {
      EXPECT_EQ(e.ClassType(), Exception::ClassInfo());
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  TMergeSort<Integer>::SortRange(v, 3, cmp, 4, 4);  // empty range
  TMergeSort<Integer>::Sort(v, -1, cmp);            // empty array
  EXPECT_EQ(v[0], 3);
}

TEST(MergeSort, ComparaisonIncoherente) {
  // Below 32 elements nothing is merged, so even a random answer cannot be caught.
  std::mt19937 alea(11);
  const auto auHasard = [&alea](Integer, Integer) { return Integer(alea() % 3) - 1; };
  for (int essai = 0; essai < 200; ++essai) {
    std::vector<Integer> v(31);
    EXPECT_NO_THROW(TMergeSort<Integer>::Sort(v.data(), 30, auHasard));
  }
  // Larger arrays end in the contract error for some of these answers, never in a crash.
  int erreurs = 0;
  for (int essai = 0; essai < 300; ++essai) {
    std::vector<Integer> v(2000);
    for (Integer i = 0; i < 2000; ++i) v[i] = i;
    try {
      TMergeSort<Integer>::Sort(v.data(), 1999, auHasard);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Comparison method violates its general contract!");
      ++erreurs;
    }
    std::sort(v.begin(), v.end());
    for (Integer i = 0; i < 2000; ++i) ASSERT_EQ(v[i], i);  // still a permutation
  }
  EXPECT_GT(erreurs, 0);
}
