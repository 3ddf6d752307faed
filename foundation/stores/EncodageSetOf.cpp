#include "foundation/stores/EncodageSetOf.h"

#include <cstdint>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace ql {
namespace {

bool Contient(const TEncodageSetOf::TypeSet& e, int n) { return (e[n >> 3] >> (n & 7)) & 1; }

void Inclure(TEncodageSetOf::TypeSet& e, Int64 n) {
  const int o = static_cast<int>(((n % 256) + 256) % 256);
  e[o >> 3] = static_cast<Byte>(e[o >> 3] | (1u << (o & 7)));
}

// A decimal integer with an optional sign.
bool LireNombre(StringView s, Int64& n) {
  const String t = Trim(s);
  std::size_t i = 0;
  bool negatif = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negatif = t[i++] == u'-';
  if (i == t.size()) return false;
  Int64 v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return false;
    v = v * 10 + (t[i] - u'0');
    if (v > INT32_MAX + Int64(1)) return false;
  }
  n = negatif ? -v : v;
  return n >= INT32_MIN && n <= INT32_MAX;
}

std::vector<StringView> Decouper(StringView s, StringView separateur) {
  std::vector<StringView> parties;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t p = s.find(separateur, debut);
    if (p == StringView::npos) break;
    parties.push_back(s.substr(debut, p - debut));
    debut = p + separateur.size();
  }
  parties.push_back(s.substr(debut));
  return parties;
}

}  // namespace

String TEncodageSetOf::EncoderSetOfEnCHaine(const TypeSet& ensemble) {
  String r = u"[";
  bool premier = true;
  for (int n = 0; n < 256;) {
    if (!Contient(ensemble, n)) {
      ++n;
      continue;
    }
    int fin = n;
    while (fin + 1 < 256 && Contient(ensemble, fin + 1)) ++fin;
    if (!premier) r += u',';
    premier = false;
    r += IntToStr(n);
    if (fin > n) r += u".." + IntToStr(fin);
    n = fin + 1;
  }
  return r + u"]";
}

bool TEncodageSetOf::DecoderChaineEnSetOf(StringView texte, TypeSet& ensemble) {
  ensemble.fill(0);
  const String t = Trim(texte);
  if (t.size() < 2 || t.front() != u'[' || t.back() != u']') return false;
  const String dedans = Trim(StringView(t).substr(1, t.size() - 2));
  if (dedans.empty()) return true;
  for (StringView element : Decouper(dedans, u",")) {
    const std::vector<StringView> bornes = Decouper(element, u"..");
    Int64 debut = 0, fin = 0;
    if (bornes.size() == 1) {
      if (!LireNombre(bornes[0], debut)) return false;
      Inclure(ensemble, debut);
    } else if (bornes.size() == 2) {
      if (!LireNombre(bornes[0], debut) || !LireNombre(bornes[1], fin)) return false;
      // Members wrap modulo 256, so a range never needs more than 256 steps.
      for (Int64 n = debut; n <= fin && n - debut < 256; ++n) Inclure(ensemble, n);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace ql
