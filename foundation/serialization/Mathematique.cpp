#include "foundation/serialization/Mathematique.h"

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace {

template <typename T>
struct Bornes;
template <>
struct Bornes<SmallInt> {
  static constexpr SmallInt Plus = TMethodesMathematique::PlusInfini16;
  static constexpr SmallInt Moins = TMethodesMathematique::MoinsInfini16;
  static constexpr SmallInt Sous = TMethodesMathematique::SousLimite16;
};
template <>
struct Bornes<Integer> {
  static constexpr Integer Plus = TMethodesMathematique::PlusInfini32;
  static constexpr Integer Moins = TMethodesMathematique::MoinsInfini32;
  static constexpr Integer Sous = TMethodesMathematique::SousLimite32;
};

// Finite operands: the sum saturates at plus infinity, and a sum that reaches minus infinity
// or below becomes the below-range marker. Computed in 64 bits so that nothing wraps.
template <typename T>
bool AjouterFinis(T& AResultat, T AIncrement) {
  using B = Bornes<T>;
  const Int64 somme = Int64(AResultat) + Int64(AIncrement);
  if (AResultat >= 0) {
    AResultat = (AIncrement < 0 || somme <= B::Plus) ? static_cast<T>(somme) : B::Plus;
    return false;
  }
  if (AIncrement >= 0 || somme > B::Moins) {
    AResultat = static_cast<T>(somme);
    return false;
  }
  AResultat = B::Sous;
  return true;
}

template <typename T>
bool EstInfini(T v) {
  return v == Bornes<T>::Plus || v == Bornes<T>::Moins;
}

template <typename T>
bool Incrementer(T& AResultat, T AIncrement) {
  if (EstInfini(AResultat)) return AResultat == Bornes<T>::Moins;
  if (EstInfini(AIncrement)) {
    AResultat = AIncrement;
    return AResultat == Bornes<T>::Moins;
  }
  return AjouterFinis(AResultat, AIncrement);
}

constexpr std::array<Cardinal, 256> TableCrc(Cardinal polynomeReflechi) {
  std::array<Cardinal, 256> table{};
  for (Cardinal i = 0; i < 256; ++i) {
    Cardinal r = i;
    for (int b = 0; b < 8; ++b) r = (r & 1) ? (r >> 1) ^ polynomeReflechi : r >> 1;
    table[i] = r;
  }
  return table;
}

constexpr auto TableCrc16 = TableCrc(0xA001);
constexpr auto TableCrc32 = TableCrc(0xEDB88320);

Cardinal PasCrc(const std::array<Cardinal, 256>& table, Cardinal registre, Byte octet) {
  return table[(registre ^ octet) & 0xFF] ^ (registre >> 8);
}

void VerifierDiviseur(Integer ANum, Integer ADenom) {
  if (ADenom == 0) throw EDivByZero(SDivisionParZero);
  if (ANum == std::numeric_limits<Integer>::min() && ADenom == -1)
    throw EIntOverflow(SDebordementEntier);
}

}  // namespace

bool TMethodesMathematique::IncrementerSansDebordement(SmallInt& AResultat, SmallInt AIncrement) {
  return Incrementer(AResultat, AIncrement);
}

bool TMethodesMathematique::IncrementerSansDebordement(Integer& AResultat, Integer AIncrement) {
  return Incrementer(AResultat, AIncrement);
}

bool TMethodesMathematique::DebordeSurAjout(SmallInt& AResultat, SmallInt AIncrement) {
  if (EstInfini(AIncrement)) AResultat = AIncrement;
  if (EstInfini(AResultat)) return AResultat == MoinsInfini16;
  return AjouterFinis(AResultat, AIncrement);
}

Integer TMethodesMathematique::ProduitSansDebordement(Integer AVal1, Integer AVal2) {
  if (AVal1 == 0) return 0;
  // Magnitudes in 64 bits: the lowest Integer has no 32-bit absolute value.
  const Int64 abs1 = AVal1 < 0 ? -Int64(AVal1) : Int64(AVal1);
  const Int64 abs2 = AVal2 < 0 ? -Int64(AVal2) : Int64(AVal2);
  if (abs2 < PlusInfini32 / abs1) return AVal1 * AVal2;
  return ((AVal1 < 0) != (AVal2 < 0)) ? MoinsInfini32 : PlusInfini32;
}

Integer TMethodesMathematique::PourcentageValeur(Integer AValeur, Integer AMultiplicateur,
                                                 Integer AValeur100) {
  if (AValeur100 == 0) throw EDivByZero(SDivisionParZero);
  const Extended r = std::trunc(Extended(AValeur) * Extended(AMultiplicateur) / Extended(AValeur100));
  if (r > Extended(std::numeric_limits<Integer>::max()) ||
      r < Extended(std::numeric_limits<Integer>::min()))
    throw EIntOverflow(SDebordementEntier);
  return static_cast<Integer>(r);
}

bool TMethodesMathematique::EstNombrePremier(Cardinal ANombre) {
  if (ANombre % 2 == 0) return ANombre == 2;
  Cardinal limite = static_cast<Cardinal>(std::sqrt(static_cast<double>(ANombre)));
  // Guard the integer square root against rounding of the real one.
  while (UInt64(limite) * limite > ANombre) --limite;
  while (UInt64(limite + 1) * (limite + 1) <= ANombre) ++limite;
  for (Cardinal d = 3; d <= limite; d += 2)
    if (ANombre % d == 0) return false;
  return true;
}

Integer TMethodesMathematique::PartieEntiere(Double AReel) {
  if (std::isnan(AReel)) throw EInvalidOperation(u"Opération en virgule flottante incorrecte");
  if (AReel > Double(PlusInfini32)) return PlusInfini32;
  if (AReel < Double(MoinsInfini32)) return MoinsInfini32;
  Integer r = static_cast<Integer>(std::floor(AReel));
  if (r < PlusInfini32 && Double(r) + 1.0 <= AReel) ++r;
  return r;
}

Integer TMethodesMathematique::ReelEnEntier(Mathematique::TypeArrondi AArrondi, Double AReel) {
  switch (AArrondi) {
    case Mathematique::TypeArrondi::ArrondiParDefaut:
      return PartieEntiere(AReel);
    case Mathematique::TypeArrondi::ArrondiAuPlusProche:
      return PartieEntiere(AReel + 0.5);
    case Mathematique::TypeArrondi::ArrondiParExces:
      return -PartieEntiere(-AReel);
  }
  // An unknown rounding kind: nearest integer, half to even, kept within the markers.
  return PartieEntiere(std::nearbyint(AReel));
}

Double TMethodesMathematique::EntierEnReel(Integer AEntier) {
  if (AEntier == MoinsInfini32) return -std::numeric_limits<Double>::infinity();
  if (AEntier == PlusInfini32) return std::numeric_limits<Double>::infinity();
  return AEntier;
}

Word TMethodesMathematique::Crc16(const void* ABuffer, Cardinal ATaille) {
  const auto* p = static_cast<const Byte*>(ABuffer);
  Cardinal registre = 0;
  for (Cardinal i = 0; i < ATaille; ++i) registre = PasCrc(TableCrc16, registre, p[i]);
  return static_cast<Word>(registre);
}

Cardinal TMethodesMathematique::Crc32(const void* ABuffer, Cardinal ATaille) {
  const auto* p = static_cast<const Byte*>(ABuffer);
  Cardinal registre = 0;
  for (Cardinal i = 0; i < ATaille; ++i) registre = PasCrc(TableCrc32, registre, p[i]);
  return registre;
}

Cardinal TMethodesMathematique::Crc32(StringView AChaine) {
  // Byte order fixed here rather than taken from memory, so the value is the same everywhere.
  Cardinal registre = 0;
  for (const Char c : AChaine) {
    registre = PasCrc(TableCrc32, registre, static_cast<Byte>(c & 0xFF));
    registre = PasCrc(TableCrc32, registre, static_cast<Byte>(c >> 8));
  }
  return registre;
}

Cardinal TMethodesMathematique::CompterElements(const void* AEnsemble, Cardinal ATaille) {
  const auto* p = static_cast<const Byte*>(AEnsemble);
  Cardinal n = 0;
  for (Cardinal i = 0; i < ATaille; ++i) n += static_cast<Cardinal>(std::popcount(p[i]));
  return n;
}

void TMethodesMathematique::Permuter(Integer& AVal1, Integer& AVal2) { std::swap(AVal1, AVal2); }

void TMethodesMathematique::Permuter(Cardinal& AVal1, Cardinal& AVal2) { std::swap(AVal1, AVal2); }

Integer TMethodesMathematique::DivExact(Integer ANum, Integer ADenom) {
  VerifierDiviseur(ANum, ADenom);
  const Integer q = ANum / ADenom;
  return (ANum < 0 && ANum % ADenom != 0) ? q - 1 : q;
}

void TMethodesMathematique::DivModExact(Integer ANum, Integer ADenom, Integer& AMod, Integer& ADiv) {
  VerifierDiviseur(ANum, ADenom);
  const Integer q = ANum / ADenom;
  const Integer r = ANum % ADenom;
  if (ANum < 0 && r != 0) {
    ADiv = q - 1;
    AMod = r + ADenom;
  } else {
    ADiv = q;
    AMod = r;
  }
}

namespace Mathematique {

namespace {
// Converts with the floating-point flags cleared, then raises for the flags the conversion set.
template <typename T>
T NarrowerControle(Extended AValeur) {
  std::fexcept_t etat;
  std::fegetexceptflag(&etat, FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  // volatile: the conversion must happen at run time, under the flags.
  volatile Extended source = AValeur;
  volatile T resultat = static_cast<T>(source);
  const int leves = std::fetestexcept(FE_ALL_EXCEPT);
  std::fesetexceptflag(&etat, FE_ALL_EXCEPT);
  if (leves & FE_INVALID) throw EInvalidOp(u"Opération en virgule flottante incorrecte");
  if (leves & FE_DIVBYZERO) throw EZeroDivide(u"Division par zéro en virgule flottante");
  if (leves & FE_OVERFLOW) throw EOverflow(u"Débordement de virgule flottante");
  if (leves & FE_UNDERFLOW) throw EUnderflow(u"Débordement négatif de virgule flottante");
  if (leves & FE_INEXACT) throw EInvalidOp(u"Opération en virgule flottante incorrecte");
  return resultat;
}
}  // namespace

Single EnSimpleControle(Extended AValeur) { return NarrowerControle<Single>(AValeur); }
Double EnDoubleControle(Extended AValeur) { return NarrowerControle<Double>(AValeur); }

bool DelaiNonDepasse(Cardinal AMaintenant, Cardinal ADebut, Cardinal ADelai) {
  return ADelai == 0 || static_cast<Cardinal>(AMaintenant - ADebut) <= ADelai;
}

}  // namespace Mathematique
}  // namespace ql
