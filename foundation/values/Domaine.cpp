#include "foundation/values/Domaine.h"

#include <algorithm>
#include <bit>

#include "foundation/values/Calendrier.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

// The school weeks that touch the month of that rank, within weeks 1 to 52; false when the
// month has none in the year.
bool SemainesDuMois(Integer ARang, TDateTime APremiereDate, Integer& ADebut, Integer& AFin) {
  if (ARang < 1 || ARang > 13) return false;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(static_cast<Byte>(ARang), ADebut, true, AFin,
                                                    APremiereDate);
  return ADebut >= 1 && ADebut <= AFin;
}

bool LireSemaine(StringView ATexte, Integer& ASemaine) {
  return TryStrToInt(ATexte, ASemaine) && ASemaine >= 1 && ASemaine <= 52;
}

}  // namespace

// The record's bytes in memory order: little-endian, FEmpty as the top byte.
static_assert(std::endian::native == std::endian::little);

UInt64 TypeDomaine::Bits() const { return std::bit_cast<UInt64>(*this); }

TypeDomaine TypeDomaine::DepuisBits(UInt64 ABits) { return std::bit_cast<TypeDomaine>(ABits); }

TypeDomaine TypeDomaine::operator+(const TypeDomaine& o) const {
  return DepuisBits((Bits() | o.Bits()) & MasqueSemainesDomaine);
}
TypeDomaine TypeDomaine::operator-(const TypeDomaine& o) const {
  return DepuisBits((Bits() & ~o.Bits()) & MasqueSemainesDomaine);
}
TypeDomaine TypeDomaine::operator^(const TypeDomaine& o) const {
  return DepuisBits((Bits() ^ o.Bits()) & MasqueSemainesDomaine);
}

bool TypeDomaine::Contient(Integer ASemaine) const {
  return ASemaine >= 1 && ASemaine <= 52 && (BitsMasques() >> ASemaine & 1u);
}

void TypeDomaine::Inclure(Integer ASemaine) {
  if (ASemaine < 0 || ASemaine > 55) return;
  Byte* octets = FSemaines.Octets();
  octets[ASemaine / 8] = static_cast<Byte>(octets[ASemaine / 8] | (1u << (ASemaine % 8)));
}

void TypeDomaine::InclureIntervalle(Integer A, Integer B) {
  if (B < A) return;
  // Weeks beyond the 56 bits are ignored by Inclure: no need to walk there.
  for (Integer s = std::max(A, 0); s <= std::min(B, 55); ++s) Inclure(s);
}

String TypeDomaine::ToString() const {
  String r = u"[";
  bool premier = true;
  for (Integer s = 1; s <= 52; ++s) {
    if (!Contient(s)) continue;
    Integer fin = s;
    while (fin < 52 && Contient(fin + 1)) ++fin;
    if (!premier) r += u',';
    premier = false;
    r += IntToStr(s);
    if (fin > s) r += u".." + IntToStr(fin);
    s = fin;
  }
  return r + u"]";
}

bool TypeDomaine::DepuisChaine(StringView AChaine) {
  *this = TypeDomaine();
  if (AChaine.size() < 2 || AChaine.front() != u'[' || AChaine.back() != u']') return false;
  const StringView dedans = AChaine.substr(1, AChaine.size() - 2);
  if (dedans.empty()) return true;
  std::size_t debut = 0;
  while (true) {
    const std::size_t virgule = dedans.find(u',', debut);
    const StringView morceau = dedans.substr(debut, virgule == StringView::npos
                                                        ? StringView::npos
                                                        : virgule - debut);
    const std::size_t points = morceau.find(u"..");
    Integer a, b;
    if (points != StringView::npos) {
      if (!LireSemaine(morceau.substr(0, points), a) || !LireSemaine(morceau.substr(points + 2), b))
        return false;
      InclureIntervalle(a, b);
    } else {
      if (!LireSemaine(morceau, a)) return false;
      Inclure(a);
    }
    if (virgule == StringView::npos) return true;
    debut = virgule + 1;
  }
}

Integer TypeDomaine::NombreSemaines() const { return std::popcount(BitsMasques()); }

Integer TypeDomaine::PremiereSemaine() const {
  const UInt64 b = BitsMasques();
  return b ? std::countr_zero(b) : 0;
}

Integer TypeDomaine::DerniereSemaine() const {
  const UInt64 b = BitsMasques();
  return b ? 63 - std::countl_zero(b) : 0;
}

Integer TypeDomaine::SemaineDeRang(Integer ARang) const {
  if (ARang < 1) return 0;
  Integer n = 0;
  for (Integer s = 1; s <= 52; ++s)
    if (Contient(s) && ++n == ARang) return s;
  return 0;
}

bool TypeDomaine::PremiereSerie(Integer& ADebut, Integer& AFin) const {
  ADebut = PremiereSemaine();
  AFin = ADebut;
  if (ADebut == 0) return false;
  while (AFin < 52 && Contient(AFin + 1)) ++AFin;
  return AFin == DerniereSemaine();
}

TypeDomaineMensuel TypeDomaine::MoisCompletsDuDomaine(TDateTime APremiereDate) const {
  TypeDomaineMensuel mois;
  if (EstVide()) return mois;
  for (Integer m = 1; m <= 13; ++m) {
    Integer debut, fin;
    if (!SemainesDuMois(m, APremiereDate, debut, fin)) continue;
    bool complet = true;
    for (Integer s = debut; s <= fin && complet; ++s) complet = Contient(s);
    if (complet) mois.Include(static_cast<Byte>(m));
  }
  return mois;
}

// ---------------------------------------------------------------------------------------------

Integer TComparerDomaine::ComparerDomaines(const void* A, const void* B) {
  const UInt64 a = static_cast<const TypeDomaine*>(A)->BitsMasques();
  const UInt64 b = static_cast<const TypeDomaine*>(B)->BitsMasques();
  return a < b ? -1 : (a > b ? 1 : 0);
}

Integer TComparerDomaine::ComparerDomainesCompat(const void* A, const void* B) {
  const UInt64 a = static_cast<const TypeDomaine*>(A)->BitsMasques();
  const UInt64 b = static_cast<const TypeDomaine*>(B)->BitsMasques();
  const UInt64 difference = a ^ b;
  if (!difference) return 0;
  return (a >> std::countr_zero(difference) & 1u) ? -1 : 1;
}

Integer TSerializerDomaine::SerialiserDomaine(Boolean AMode, void* AContenu,
                                              IFormatterTypesSimples& AFormatter) {
  auto* d = static_cast<TypeDomaine*>(AContenu);
  if (!AMode) return AFormatter.EcrireInt64(static_cast<Int64>(d->Bits()));
  Int64 v = 0;
  const Integer r = AFormatter.LireInt64(v);
  if (r >= 0) *d = TypeDomaine::DepuisBits(static_cast<UInt64>(v));
  return r;
}

String TStringReprDomaine::ToStringRepr(const void* AContenu) {
  const auto* d = static_cast<const TypeDomaine*>(AContenu);
  String r = u"[";
  for (Integer s = 1; s <= 52; ++s) {
    if (!d->Contient(s)) continue;
    if (r.size() > 1) r += u',';
    r += IntToStr(s);
  }
  return r + u"]";
}

// ---------------------------------------------------------------------------------------------

namespace Domaine {

Integer NombreSemainesDuDomaine(const TypeDomaine& ADomaine) { return ADomaine.NombreSemaines(); }
Integer PremiereSemaineDuDomaine(const TypeDomaine& ADomaine) { return ADomaine.PremiereSemaine(); }
Integer DerniereSemaineDuDomaine(const TypeDomaine& ADomaine) { return ADomaine.DerniereSemaine(); }

TypeDomaine DomaineDesMois(const TypeDomaineMensuel& AMois, TDateTime APremiereDate) {
  TypeDomaine d;
  for (Integer m = 1; m <= 13; ++m) {
    Integer debut, fin;
    if (AMois.Contains(static_cast<Byte>(m)) && SemainesDuMois(m, APremiereDate, debut, fin))
      d.InclureIntervalle(debut, fin);
  }
  return d;
}

Integer PremierMois(const TypeDomaineMensuel& AMois) {
  for (Integer m = 1; m <= 13; ++m)
    if (AMois.Contains(static_cast<Byte>(m))) return m;
  return 0;
}

Integer DernierMois(const TypeDomaineMensuel& AMois) {
  for (Integer m = 13; m >= 1; --m)
    if (AMois.Contains(static_cast<Byte>(m))) return m;
  return 0;
}

void Initialiser() {
  // Attributes stay attached for the life of the process: bind them once.
  static const DefaultComparer comparer(TComparerDomaine::ClassInfo());
  static const DefaultSerializer serializer(TSerializerDomaine::ClassInfo());
  static const DefaultStringRepr repr(TStringReprDomaine::ClassInfo());
  static const bool attaches = [] {
    const PTypeInfo t = TypeInfoOf<TypeDomaine>();
    AttribuerType(t, &comparer);
    AttribuerType(t, &serializer);
    AttribuerType(t, &repr);
    return true;
  }();
  (void)attaches;
}

}  // namespace Domaine

}  // namespace ql
