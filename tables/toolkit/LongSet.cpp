#include "tables/toolkit/LongSet.h"

#include <bit>
#include <cstring>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
namespace LongSet {

// The number of words of a set of N bits, checked against each array.
std::size_t NombreMots(Integer N, std::initializer_list<std::size_t> ATailles) {
  const std::size_t w = N <= 0 ? 0 : (std::size_t(N) + 31) / 32;
  for (const std::size_t t : ATailles)
    if (w > t) throw ERangeError(u"Ensemble de bits trop court");
  return w;
}

std::size_t MotDuBit(Word ABit, std::size_t ATaille) {
  const std::size_t mot = ABit / 32u;
  if (mot >= ATaille) throw ERangeError(u"Ensemble de bits trop court");
  return mot;
}

template <typename F>
void Combiner(TMethodesBitSet::MotsLus A, TMethodesBitSet::MotsLus B, TMethodesBitSet::Mots R, Integer N, F f) {
  const std::size_t w = NombreMots(N, {A.size(), B.size(), R.size()});
  for (std::size_t i = 0; i < w; ++i) R[i] = f(A[i], B[i]);
}

}  // namespace LongSet

void TMethodesBitSet::Clear(Mots ABitSet, Integer N) {
  const std::size_t w = LongSet::NombreMots(N, {ABitSet.size()});
  for (std::size_t i = 0; i < w; ++i) ABitSet[i] = 0;
}

bool TMethodesBitSet::IsEmpty(MotsLus ABitSet, Integer N) {
  const std::size_t w = LongSet::NombreMots(N, {ABitSet.size()});
  for (std::size_t i = 0; i < w; ++i)
    if (ABitSet[i] != 0) return false;
  return true;
}

void TMethodesBitSet::Fill(Word APremier, Word ADernier, Mots ABitSet, Integer N) {
  if (ADernier >= APremier) LongSet::MotDuBit(ADernier, ABitSet.size());
  Clear(ABitSet, N);
  if (ADernier < APremier) return;
  for (Cardinal b = APremier; b <= ADernier; ++b) ABitSet[b / 32] |= Cardinal(1) << (b % 32);
}

void TMethodesBitSet::IncludeBit(Word ABit, Mots ABitSet) {
  ABitSet[LongSet::MotDuBit(ABit, ABitSet.size())] |= Cardinal(1) << (ABit % 32);
}

void TMethodesBitSet::ExcludeBit(Word ABit, Mots ABitSet) {
  ABitSet[LongSet::MotDuBit(ABit, ABitSet.size())] &= ~(Cardinal(1) << (ABit % 32));
}

void TMethodesBitSet::IncludeOrExcludeBit(bool AInclure, Word ABit, Mots ABitSet) {
  if (AInclure)
    IncludeBit(ABit, ABitSet);
  else
    ExcludeBit(ABit, ABitSet);
}

void TMethodesBitSet::DoUnionWith(MotsLus A, MotsLus B, Mots AResult, Integer N) {
  LongSet::Combiner(A, B, AResult, N, [](Cardinal a, Cardinal b) { return a | b; });
}

void TMethodesBitSet::SubstractWith(MotsLus A, MotsLus B, Mots AResult, Integer N) {
  LongSet::Combiner(A, B, AResult, N, [](Cardinal a, Cardinal b) { return a & ~b; });
}

void TMethodesBitSet::DoIntersectionWith(MotsLus A, MotsLus B, Mots AResult, Integer N) {
  LongSet::Combiner(A, B, AResult, N, [](Cardinal a, Cardinal b) { return a & b; });
}

void TMethodesBitSet::DoXORWith(MotsLus A, MotsLus B, Mots AResult, Integer N) {
  LongSet::Combiner(A, B, AResult, N, [](Cardinal a, Cardinal b) { return a ^ b; });
}

bool TMethodesBitSet::IntersectWith(MotsLus A, MotsLus B, Integer N) {
  const std::size_t w = LongSet::NombreMots(N, {A.size(), B.size()});
  for (std::size_t i = 0; i < w; ++i)
    if ((A[i] & B[i]) != 0) return true;
  return false;
}

bool TMethodesBitSet::BitIsIncluded(Word ABit, MotsLus ABitSet) {
  return (ABitSet[LongSet::MotDuBit(ABit, ABitSet.size())] >> (ABit % 32)) & 1u;
}

bool TMethodesBitSet::IsEqualTo(MotsLus A, MotsLus B, Integer N) {
  const std::size_t w = LongSet::NombreMots(N, {A.size(), B.size()});
  for (std::size_t i = 0; i < w; ++i)
    if (A[i] != B[i]) return false;
  return true;
}

bool TMethodesBitSet::IsSubsetOf(MotsLus A, MotsLus B, Integer N) {
  const std::size_t w = LongSet::NombreMots(N, {A.size(), B.size()});
  for (std::size_t i = 0; i < w; ++i)
    if ((A[i] & ~B[i]) != 0) return false;
  return true;
}

Word TMethodesBitSet::FirstBit(MotsLus ABitSet) {
  for (std::size_t i = 0; i < ABitSet.size(); ++i)
    if (ABitSet[i] != 0) return Word(i * 32 + std::size_t(std::countr_zero(ABitSet[i])));
  return 0;
}

Word TMethodesBitSet::LastBit(MotsLus ABitSet) {
  for (std::size_t i = ABitSet.size(); i-- > 0;)
    if (ABitSet[i] != 0) return Word(i * 32 + 31 - std::size_t(std::countl_zero(ABitSet[i])));
  return 0;
}

Integer TMethodesBitSet::BitCount(MotsLus ABitSet, Integer N) {
  const std::size_t w = LongSet::NombreMots(N, {ABitSet.size()});
  Integer n = 0;
  for (std::size_t i = 0; i < w; ++i) n += std::popcount(ABitSet[i]);
  return n;
}

String TMethodesBitSet::TraceDebug(const BitSet& ABitSet) {
  const Cardinal bits = BitSetEnCardinal(ABitSet);
  String texte;
  Integer longueur = 0;
  // One position past bit 31, counted as absent, closes the last run.
  for (Integer b = 0; b <= 32; ++b) {
    if (b < 32 && ((bits >> b) & 1u)) {
      ++longueur;
      continue;
    }
    if (longueur == 0) continue;
    if (!texte.empty()) texte += u",";
    const Integer premier = b - longueur;
    texte += longueur >= 2 ? IntToStr(premier) + u".." + IntToStr(b - 1) : IntToStr(premier);
    longueur = 0;
  }
  return u"[" + texte + u"]";
}

Cardinal TMethodesBitSet::BitSetEnCardinal(const BitSet& ABitSet) {
  Cardinal v;
  std::memcpy(&v, ABitSet.Octets(), sizeof v);
  return v;
}

BitSet TMethodesBitSet::CardinalEnBitSet(Cardinal AValeur) {
  BitSet s;
  std::memcpy(s.Octets(), &AValeur, sizeof AValeur);
  return s;
}

}  // namespace ql
