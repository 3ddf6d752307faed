// The grade-like table the timing programs share: its record, its table with the two indexes of
// a grade book, and the 400,000 keys in entry order.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

// A grade: the assignment, the pupil and the mark (hundredths in the low byte).
struct TypeNoteBench {
  Cardinal Ident = 0;
  Cardinal NumeroDevoir = 0;
  Cardinal NumeroEleve = 0;
  SmallInt Note = 0;
};
QL_RECORD(TypeNoteBench, Ident, NumeroDevoir, NumeroEleve, Note)

class TXiNoteBench : public TXiClientServeur<TypeNoteBench> {
  QL_CLASS(TXiNoteBench, TXiClientServeur<TypeNoteBench>)

 public:
  TXiNoteBench() {
    IndexDevoirEleve = DeclarerIndex(true, {u"NumeroDevoir", u"NumeroEleve"});
    IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
  }
  TIndexComparaison<TypeNoteBench>* IndexDevoirEleve;
  TIndexComparaison<TypeNoteBench>* IndexEleve;
};

}  // namespace ql

namespace bench {

using ql::Cardinal;
using ql::Integer;

inline constexpr Cardinal NbDevoirs = 400;
inline constexpr Cardinal NbEleves = 1000;
inline constexpr Integer NbNotes = Integer(NbDevoirs * NbEleves);

struct TypeCle {
  Cardinal Devoir, Eleve;
};

// The grades in entry order: assignment by assignment, the pupils of each in a shuffled order.
inline std::vector<TypeCle> Cles() {
  std::vector<TypeCle> r;
  r.reserve(std::size_t(NbNotes));
  std::mt19937 alea(7);
  std::vector<Cardinal> eleves(NbEleves);
  for (Cardinal e = 0; e < NbEleves; ++e) eleves[e] = e + 1;
  for (Cardinal d = 1; d <= NbDevoirs; ++d) {
    std::shuffle(eleves.begin(), eleves.end(), alea);
    for (Cardinal e : eleves) r.push_back({d, e});
  }
  return r;
}

inline ql::SmallInt NoteInitiale(Integer i) { return ql::SmallInt((i % 20) << 8); }

}  // namespace bench
