// Stable merge sort (natural runs, galloping merges) of an array under a comparison method.
#pragma once

#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/rtl/Delegate.h"
#include "platform/rtl/Object.h"

namespace ql {

namespace MergeSort {
// Raises Exception with the given message.
[[noreturn]] void Erreur(const char16_t* message);
}  // namespace MergeSort

template <typename T>
class TMergeSort : public TObject {
  QL_CLASS(TMergeSort, TObject)
  static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>);

 public:
  // Negative, zero or positive.
  using TComparaison = Delegate<Integer(T, T)>;

  TMergeSort() = delete;

  // Sorts positions 0 to high.
  template <typename Cmp = TComparaison>
  static void Sort(T* a, Integer high, const Cmp& cmp) {
    SortRange(a, high, cmp, high + 1, 0);
  }
  // Sorts positions fromIndex (inclusive) to toIndex (exclusive).
  template <typename Cmp = TComparaison>
  static void SortRange(T* a, Integer high, const Cmp& cmp, Integer toIndex, Integer fromIndex);

 private:
  static constexpr Integer MinMerge = 32;
  static constexpr Integer MinGallop = 7;
  static constexpr Integer TailleTmpInitiale = 256;
  static constexpr Integer TaillePileRuns = 85;

  template <typename Cmp>
  struct Etat;

  template <typename Cmp>
  static Integer CompterRun(T* a, Integer lo, Integer hi, const Cmp& cmp) {
    Integer runHi = lo + 1;
    if (runHi == hi) return 1;
    if (cmp(a[runHi++], a[lo]) < 0) {
      while (runHi < hi && cmp(a[runHi], a[runHi - 1]) < 0) ++runHi;
      for (Integer i = lo, j = runHi - 1; i < j; ++i, --j) {
        const T t = a[i];
        a[i] = a[j];
        a[j] = t;
      }
    } else {
      while (runHi < hi && cmp(a[runHi], a[runHi - 1]) >= 0) ++runHi;
    }
    return runHi - lo;
  }

  // Positions lo to start - 1 are sorted; inserts the others after their equals.
  template <typename Cmp>
  static void TriInsertion(T* a, Integer lo, Integer hi, Integer start, const Cmp& cmp) {
    if (start == lo) ++start;
    for (; start < hi; ++start) {
      const T pivot = a[start];
      Integer gauche = lo, droite = start;
      while (gauche < droite) {
        const Integer milieu = (gauche + droite) >> 1;
        if (cmp(pivot, a[milieu]) < 0)
          droite = milieu;
        else
          gauche = milieu + 1;
      }
      std::memmove(a + gauche + 1, a + gauche, std::size_t(start - gauche) * sizeof(T));
      a[gauche] = pivot;
    }
  }

  static Integer LongueurRunMin(Integer n) {
    Integer r = 0;
    while (n >= MinMerge) {
      r |= n & 1;
      n >>= 1;
    }
    return n + r;
  }

  // Position of key in a[base .. base + len): before the elements equal to it.
  template <typename Cmp>
  static Integer GalopGauche(const T& key, const T* a, Integer base, Integer len, Integer hint,
                             const Cmp& cmp) {
    Integer lastOfs = 0, ofs = 1;
    if (cmp(key, a[base + hint]) > 0) {
      const Integer maxOfs = len - hint;
      while (ofs < maxOfs && cmp(key, a[base + hint + ofs]) > 0) {
        lastOfs = ofs;
        ofs = Integer((Cardinal(ofs) << 1) + 1);
        if (ofs <= 0) ofs = maxOfs;
      }
      if (ofs > maxOfs) ofs = maxOfs;
      lastOfs += hint;
      ofs += hint;
    } else {
      const Integer maxOfs = hint + 1;
      while (ofs < maxOfs && cmp(key, a[base + hint - ofs]) <= 0) {
        lastOfs = ofs;
        ofs = Integer((Cardinal(ofs) << 1) + 1);
        if (ofs <= 0) ofs = maxOfs;
      }
      if (ofs > maxOfs) ofs = maxOfs;
      const Integer t = lastOfs;
      lastOfs = hint - ofs;
      ofs = hint - t;
    }
    ++lastOfs;
    while (lastOfs < ofs) {
      const Integer m = lastOfs + ((ofs - lastOfs) >> 1);
      if (cmp(key, a[base + m]) > 0)
        lastOfs = m + 1;
      else
        ofs = m;
    }
    return ofs;
  }

  // Position of key in a[base .. base + len): after the elements equal to it.
  template <typename Cmp>
  static Integer GalopDroite(const T& key, const T* a, Integer base, Integer len, Integer hint,
                             const Cmp& cmp) {
    Integer ofs = 1, lastOfs = 0;
    if (cmp(key, a[base + hint]) < 0) {
      const Integer maxOfs = hint + 1;
      while (ofs < maxOfs && cmp(key, a[base + hint - ofs]) < 0) {
        lastOfs = ofs;
        ofs = Integer((Cardinal(ofs) << 1) + 1);
        if (ofs <= 0) ofs = maxOfs;
      }
      if (ofs > maxOfs) ofs = maxOfs;
      const Integer t = lastOfs;
      lastOfs = hint - ofs;
      ofs = hint - t;
    } else {
      const Integer maxOfs = len - hint;
      while (ofs < maxOfs && cmp(key, a[base + hint + ofs]) >= 0) {
        lastOfs = ofs;
        ofs = Integer((Cardinal(ofs) << 1) + 1);
        if (ofs <= 0) ofs = maxOfs;
      }
      if (ofs > maxOfs) ofs = maxOfs;
      lastOfs += hint;
      ofs += hint;
    }
    ++lastOfs;
    while (lastOfs < ofs) {
      const Integer m = lastOfs + ((ofs - lastOfs) >> 1);
      if (cmp(key, a[base + m]) < 0)
        ofs = m;
      else
        lastOfs = m + 1;
    }
    return ofs;
  }

  static void Copier(const T* source, T* dest, Integer n) {
    std::memmove(dest, source, std::size_t(n) * sizeof(T));
  }
};

// The state of one sort: comparison, minimal gallop, temporary buffer (on the stack up to 256
// elements, then on the heap until the sort ends) and the stack of pending runs.
template <typename T>
template <typename Cmp>
struct TMergeSort<T>::Etat {
  T* A;
  const Cmp& Comparer;
  Integer MinGallopCourant = MinGallop;
  T TmpPile[TailleTmpInitiale];
  std::unique_ptr<T[]> TmpTas;
  T* Tmp = TmpPile;
  Integer TailleTmp = TailleTmpInitiale;
  Integer NbRuns = 0;
  Integer RunBase[TaillePileRuns];
  Integer RunLen[TaillePileRuns];

  Etat(T* a, const Cmp& cmp) : A(a), Comparer(cmp) {}

  void EmpilerRun(Integer base, Integer len) {
    // Unreachable for 32-bit lengths under the collapse rule; merging first keeps it safe.
    if (NbRuns == TaillePileRuns) FusionnerTout();
    RunBase[NbRuns] = base;
    RunLen[NbRuns] = len;
    ++NbRuns;
  }

  void Regrouper() {
    while (NbRuns > 1) {
      Integer n = NbRuns - 2;
      if (n > 0 && RunLen[n - 1] <= RunLen[n] + RunLen[n + 1]) {
        if (RunLen[n - 1] < RunLen[n + 1]) --n;
        FusionnerA(n);
      } else if (RunLen[n] <= RunLen[n + 1]) {
        FusionnerA(n);
      } else {
        break;
      }
    }
  }

  void FusionnerTout() {
    while (NbRuns > 1) {
      Integer n = NbRuns - 2;
      if (n > 0 && RunLen[n - 1] < RunLen[n + 1]) --n;
      FusionnerA(n);
    }
  }

  T* AssurerTmp(Integer besoin) {
    if (TailleTmp < besoin) {
      Cardinal taille = Cardinal(besoin);
      taille |= taille >> 1;
      taille |= taille >> 2;
      taille |= taille >> 4;
      taille |= taille >> 8;
      taille |= taille >> 16;
      ++taille;
      const Integer nouvelle = Integer(taille) < 0 ? besoin : Integer(taille);
      TmpTas = std::make_unique_for_overwrite<T[]>(std::size_t(nouvelle));
      Tmp = TmpTas.get();
      TailleTmp = nouvelle;
    }
    return Tmp;
  }

  void FusionnerA(Integer i) {
    Integer base1 = RunBase[i], len1 = RunLen[i];
    const Integer base2 = RunBase[i + 1];
    Integer len2 = RunLen[i + 1];
    RunLen[i] = len1 + len2;
    if (i == NbRuns - 3) {
      RunBase[i + 1] = RunBase[i + 2];
      RunLen[i + 1] = RunLen[i + 2];
    }
    --NbRuns;

    const Integer k = GalopDroite(A[base2], A, base1, len1, 0, Comparer);
    base1 += k;
    len1 -= k;
    if (len1 == 0) return;
    len2 = GalopGauche(A[base1 + len1 - 1], A, base2, len2, len2 - 1, Comparer);
    if (len2 == 0) return;
    if (len1 <= len2)
      FusionBasse(base1, len1, base2, len2);
    else
      FusionHaute(base1, len1, base2, len2);
  }

  void FusionBasse(Integer base1, Integer len1, Integer base2, Integer len2) {
    T* a = A;
    T* tmp = AssurerTmp(len1);
    Integer curseur1 = 0, curseur2 = base2, dest = base1;
    Copier(a + base1, tmp, len1);
    a[dest++] = a[curseur2++];
    if (--len2 == 0) {
      Copier(tmp + curseur1, a + dest, len1);
      return;
    }
    if (len1 == 1) {
      Copier(a + curseur2, a + dest, len2);
      a[dest + len2] = tmp[curseur1];
      return;
    }
    Integer minGallop = MinGallopCourant;
    for (;;) {
      Integer count1 = 0, count2 = 0;
      do {
        if (Comparer(a[curseur2], tmp[curseur1]) < 0) {
          a[dest++] = a[curseur2++];
          ++count2;
          count1 = 0;
          if (--len2 == 0) goto fin;
        } else {
          a[dest++] = tmp[curseur1++];
          ++count1;
          count2 = 0;
          if (--len1 == 1) goto fin;
        }
      } while ((count1 | count2) < minGallop);
      do {
        count1 = GalopDroite(a[curseur2], tmp, curseur1, len1, 0, Comparer);
        if (count1 != 0) {
          Copier(tmp + curseur1, a + dest, count1);
          dest += count1;
          curseur1 += count1;
          len1 -= count1;
          if (len1 <= 1) goto fin;
        }
        a[dest++] = a[curseur2++];
        if (--len2 == 0) goto fin;
        count2 = GalopGauche(tmp[curseur1], a, curseur2, len2, 0, Comparer);
        if (count2 != 0) {
          Copier(a + curseur2, a + dest, count2);
          dest += count2;
          curseur2 += count2;
          len2 -= count2;
          if (len2 == 0) goto fin;
        }
        a[dest++] = tmp[curseur1++];
        if (--len1 == 1) goto fin;
        --minGallop;
      } while (count1 >= MinGallop || count2 >= MinGallop);
      if (minGallop < 0) minGallop = 0;
      minGallop += 2;
    }
  fin:
    MinGallopCourant = minGallop < 1 ? 1 : minGallop;
    if (len1 == 1) {
      Copier(a + curseur2, a + dest, len2);
      a[dest + len2] = tmp[curseur1];
    } else if (len1 == 0) {
      MergeSort::Erreur(u"Comparison method violates its general contract!");
    } else {
      Copier(tmp + curseur1, a + dest, len1);
    }
  }

  void FusionHaute(Integer base1, Integer len1, Integer base2, Integer len2) {
    T* a = A;
    T* tmp = AssurerTmp(len2);
    Copier(a + base2, tmp, len2);
    Integer curseur1 = base1 + len1 - 1, curseur2 = len2 - 1, dest = base2 + len2 - 1;
    a[dest--] = a[curseur1--];
    if (--len1 == 0) {
      Copier(tmp, a + dest - (len2 - 1), len2);
      return;
    }
    if (len2 == 1) {
      dest -= len1;
      curseur1 -= len1;
      Copier(a + curseur1 + 1, a + dest + 1, len1);
      a[dest] = tmp[curseur2];
      return;
    }
    Integer minGallop = MinGallopCourant;
    for (;;) {
      Integer count1 = 0, count2 = 0;
      do {
        if (Comparer(tmp[curseur2], a[curseur1]) < 0) {
          a[dest--] = a[curseur1--];
          ++count1;
          count2 = 0;
          if (--len1 == 0) goto fin;
        } else {
          a[dest--] = tmp[curseur2--];
          ++count2;
          count1 = 0;
          if (--len2 == 1) goto fin;
        }
      } while ((count1 | count2) < minGallop);
      do {
        count1 = len1 - GalopDroite(tmp[curseur2], a, base1, len1, len1 - 1, Comparer);
        if (count1 != 0) {
          dest -= count1;
          curseur1 -= count1;
          len1 -= count1;
          Copier(a + curseur1 + 1, a + dest + 1, count1);
          if (len1 == 0) goto fin;
        }
        a[dest--] = tmp[curseur2--];
        if (--len2 == 1) goto fin;
        count2 = len2 - GalopGauche(a[curseur1], tmp, 0, len2, len2 - 1, Comparer);
        if (count2 != 0) {
          dest -= count2;
          curseur2 -= count2;
          len2 -= count2;
          Copier(tmp + curseur2 + 1, a + dest + 1, count2);
          if (len2 <= 1) goto fin;
        }
        a[dest--] = a[curseur1--];
        if (--len1 == 0) goto fin;
        --minGallop;
      } while (count1 >= MinGallop || count2 >= MinGallop);
      if (minGallop < 0) minGallop = 0;
      minGallop += 2;
    }
  fin:
    MinGallopCourant = minGallop < 1 ? 1 : minGallop;
    if (len2 == 1) {
      dest -= len1;
      curseur1 -= len1;
      Copier(a + curseur1 + 1, a + dest + 1, len1);
      a[dest] = tmp[curseur2];
    } else if (len2 == 0) {
      MergeSort::Erreur(u"Comparison method violates its general contract!");
    } else {
      Copier(tmp, a + dest - (len2 - 1), len2);
    }
  }
};

template <typename T>
template <typename Cmp>
void TMergeSort<T>::SortRange(T* a, Integer high, const Cmp& cmp, Integer toIndex,
                              Integer fromIndex) {
  if (fromIndex > toIndex) MergeSort::Erreur(u"fromIndex > toIndex");
  if (fromIndex < 0) MergeSort::Erreur(u"fromIndex < 0");
  if (toIndex > high + 1) MergeSort::Erreur(u"toIndex > arrayLen");

  Integer lo = fromIndex;
  Integer restants = toIndex - fromIndex;
  if (restants < 2) return;
  if (restants < MinMerge) {
    const Integer run = CompterRun(a, lo, toIndex, cmp);
    TriInsertion(a, lo, toIndex, lo + run, cmp);
    return;
  }

  Etat<Cmp> etat(a, cmp);
  const Integer runMin = LongueurRunMin(restants);
  do {
    Integer run = CompterRun(a, lo, toIndex, cmp);
    if (run < runMin) {
      const Integer force = restants <= runMin ? restants : runMin;
      TriInsertion(a, lo, lo + force, lo + run, cmp);
      run = force;
    }
    etat.EmpilerRun(lo, run);
    etat.Regrouper();
    lo += run;
    restants -= run;
  } while (restants != 0);
  etat.FusionnerTout();
}

}  // namespace ql
