#include "platform/rtl/CollationFrancaise.h"

#include <unicode/ucol.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ql::CollationFrancaise {
namespace {

struct FermetureCollateur {
  void operator()(UCollator* c) const { ucol_close(c); }
};

const UChar* U(StringView s) { return reinterpret_cast<const UChar*>(s.data()); }

int Signe(int v) { return (v > 0) - (v < 0); }

int Comparer(UCollator* c, StringView a, StringView b) {
  return Signe(ucol_strcoll(c, U(a), static_cast<int32_t>(a.size()), U(b), static_cast<int32_t>(b.size())));
}

// The weights of one character at the first two strengths: the primary rank in the high bits,
// the rank of its one accent (0: none) in the low byte; 0 for a character the table does not
// know (the collator decides then).
struct TypeTablePoids {
  std::array<std::uint32_t, 256> Poids{};
};

// Letters, digits and punctuation of ASCII take their primary ranks from the collator; the
// accented letters of Latin-1 are their base letter with one accent, ranked by the collator too.
// Within the table, a comparison at secondary strength is then the comparison of the primary
// ranks, then of the accents from left to right (French here does not read accents backwards).
// The table is checked pair by pair against the collator; any disagreement disables it.
TypeTablePoids ConstruireTable() {
  TypeTablePoids t;
  UCollator* primaire = Collateur(TypeForce::Primaire);
  UCollator* secondaire = Collateur(TypeForce::Secondaire);
  const auto texte = [](Char c) { return String(1, c); };

  std::vector<Char> ascii;
  for (Char c = 0x20; c < 0x7F; ++c)
    if (Comparer(primaire, texte(c), u"") != 0) ascii.push_back(c);
  std::stable_sort(ascii.begin(), ascii.end(),
                   [&](Char a, Char b) { return Comparer(primaire, texte(a), texte(b)) < 0; });
  std::uint32_t rang = 0;
  for (std::size_t i = 0; i < ascii.size(); ++i) {
    if (i == 0 || Comparer(primaire, texte(ascii[i - 1]), texte(ascii[i])) < 0) ++rang;
    t.Poids[ascii[i]] = rang << 8;
  }

  UErrorCode err = U_ZERO_ERROR;
  const UNormalizer2* nfd = unorm2_getNFDInstance(&err);
  if (U_FAILURE(err)) return TypeTablePoids{};
  struct TypeAccentue {
    Char Lettre, Base, Accent;
  };
  std::vector<TypeAccentue> accentues;
  std::vector<Char> accents;
  for (Char c = 0xC0; c <= 0xFF; ++c) {
    UChar decomposition[4];
    err = U_ZERO_ERROR;
    const int32_t n = unorm2_getDecomposition(nfd, c, decomposition, 4, &err);
    if (U_FAILURE(err) || n != 2 || decomposition[0] >= 0x80 || t.Poids[decomposition[0]] == 0 ||
        decomposition[1] < 0x300 || decomposition[1] > 0x36F)
      continue;
    if (Comparer(primaire, texte(c), texte(decomposition[0])) != 0) continue;
    accentues.push_back({c, decomposition[0], decomposition[1]});
    if (std::find(accents.begin(), accents.end(), decomposition[1]) == accents.end())
      accents.push_back(decomposition[1]);
  }
  const auto avecA = [](Char accent) { return String{u'a', accent}; };
  std::stable_sort(accents.begin(), accents.end(),
                   [&](Char a, Char b) { return Comparer(secondaire, avecA(a), avecA(b)) < 0; });
  std::array<std::uint32_t, 0x70> rangAccent{};
  rang = 0;
  for (std::size_t i = 0; i < accents.size(); ++i) {
    if (i == 0 || Comparer(secondaire, avecA(accents[i - 1]), avecA(accents[i])) < 0) ++rang;
    rangAccent[accents[i] - 0x300] = rang;
  }
  for (const TypeAccentue& a : accentues) t.Poids[a.Lettre] = t.Poids[a.Base] | rangAccent[a.Accent - 0x300];

  std::vector<Char> connus;
  for (Char c = 0; c < 256; ++c)
    if (t.Poids[c] != 0) connus.push_back(c);
  for (Char a : connus)
    for (Char b : connus) {
      const int attendu = t.Poids[a] == t.Poids[b] ? 0 : (t.Poids[a] < t.Poids[b] ? -1 : 1);
      if (Comparer(secondaire, texte(a), texte(b)) != attendu) return TypeTablePoids{};
    }
  return t;
}

const TypeTablePoids& Table() {
  static const TypeTablePoids t = ConstruireTable();
  return t;
}

}  // namespace

UCollator* Collateur(TypeForce AForce) {
  thread_local std::unique_ptr<UCollator, FermetureCollateur> collateurs[3];
  auto& c = collateurs[static_cast<int>(AForce)];
  if (!c) {
    UErrorCode err = U_ZERO_ERROR;
    c.reset(ucol_open("fr", &err));
    if (U_FAILURE(err)) throw std::runtime_error("collator unavailable");
    ucol_setStrength(c.get(), AForce == TypeForce::Primaire     ? UCOL_PRIMARY
                              : AForce == TypeForce::Secondaire ? UCOL_SECONDARY
                                                                : UCOL_TERTIARY);
  }
  return c.get();
}

int ComparerTexteCollateur(StringView A, StringView B) { return Comparer(Collateur(TypeForce::Secondaire), A, B); }

int ComparerTexte(StringView A, StringView B) {
  const std::array<std::uint32_t, 256>& poids = Table().Poids;
  const std::size_t n = std::min(A.size(), B.size());
  int accent = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Char a = A[i], b = B[i];
    if (a > 0xFF || b > 0xFF) return ComparerTexteCollateur(A, B);
    const std::uint32_t pa = poids[a], pb = poids[b];
    if (pa == 0 || pb == 0) return ComparerTexteCollateur(A, B);
    if ((pa >> 8) != (pb >> 8)) return (pa >> 8) < (pb >> 8) ? -1 : 1;
    if (accent == 0 && pa != pb) accent = pa < pb ? -1 : 1;
  }
  // The longer text's remaining characters must all weigh something for it to come after.
  const StringView reste = A.size() > n ? A.substr(n) : B.substr(n);
  for (const Char c : reste)
    if (c > 0xFF || poids[c] == 0) return ComparerTexteCollateur(A, B);
  if (A.size() != B.size()) return A.size() < B.size() ? -1 : 1;
  return accent;
}

bool TableDesPoidsActive() { return Table().Poids[u'a'] != 0; }

bool MemeTexteSansAccents(StringView A, StringView B) { return Comparer(Collateur(TypeForce::Primaire), A, B) == 0; }

}  // namespace ql::CollationFrancaise
