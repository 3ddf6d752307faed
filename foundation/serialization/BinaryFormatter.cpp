#include "foundation/serialization/BinaryFormatter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/OctetsLE.h"

namespace ql {

namespace {

constexpr Int64 TailleCopie = 64 * 1024;

// A read-only stream over bytes held elsewhere: lets an encoded string go through EcrireFlux
// without a second copy.
class TFluxOctets : public TStream {
 public:
  explicit TFluxOctets(std::string_view octets) : FOctets(octets) {}
  Int64 Read(void* buffer, Int64 count) override {
    const Int64 taille = GetSize();
    if (count <= 0 || FPosition >= taille) return 0;
    const Int64 n = std::min(count, taille - FPosition);
    std::memcpy(buffer, FOctets.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
  }
  Int64 Write(const void*, Int64) override { return 0; }
  Int64 Seek(Int64 offset, TSeekOrigin origin) override {
    const Int64 base = origin == TSeekOrigin::soBeginning ? 0
                       : origin == TSeekOrigin::soCurrent ? FPosition
                                                          : GetSize();
    if (base + offset < 0) return -1;
    FPosition = base + offset;
    return FPosition;
  }
  Int64 GetSize() override { return static_cast<Int64>(FOctets.size()); }
  void SetSize(Int64) override { throw EStreamError(u"Flux en lecture seule"); }

 private:
  std::string_view FOctets;
  Int64 FPosition = 0;
};

// The fewest bytes one value of the type can take on the stream: bounds the element count of
// a dynamic array by the bytes left before it is allocated.
Int64 TailleMinimale(PTypeInfo type) {
  switch (type->Kind) {
    case TTypeKind::tkInteger: return type->OrdType <= TOrdType::otUByte ? 1
                                      : type->OrdType <= TOrdType::otUWord ? 2 : 4;
    case TTypeKind::tkFloat:
      switch (type->FloatType) {
        case TFloatType::ftSingle: return 4;
        case TFloatType::ftDouble: return 8;
        case TFloatType::ftExtended: return 10;
        default: return 1;
      }
    case TTypeKind::tkInt64: return 8;
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkUString:
    case TTypeKind::tkClassRef:
    case TTypeKind::tkDynArray: return 4;
    case TTypeKind::tkSet: {
      const Int64 s = (((type->MaxValue & ~7) - (type->MinValue & ~7)) / 8) + 1;
      return std::max<Int64>(1, s);
    }
    default: return 1;
  }
}

}  // namespace

// ---- Raw transfer ----

Integer TBinaryFormatter::ErreurLecture() {
  if (GetLeverErreurs()) throw EReadError(SErreurLectureFlux);
  return -1;
}

Integer TBinaryFormatter::ErreurEcriture() {
  if (GetLeverErreurs()) throw EWriteError(SErreurEcritureFlux);
  return -1;
}

Int64 TBinaryFormatter::OctetsRestants() {
  TStream* flux = GetFlux();
  const Int64 position = flux->GetPosition();
  const Int64 taille = flux->GetSize();
  if (position < 0 || taille < position) return 0;
  return taille - position;
}

Integer TBinaryFormatter::EcrireDansFlux(const void* tampon, Integer nombre) {
  if (GetFlux()->Write(tampon, nombre) == nombre) return nombre;
  return ErreurEcriture();
}

Integer TBinaryFormatter::LireDepuisFlux(void* tampon, Integer nombre) {
  if (GetFlux()->Read(tampon, nombre) == nombre) return nombre;
  return ErreurLecture();
}

Integer TBinaryFormatter::EcrireOctets(const void* tampon, Integer nombre) {
  return EcrireDansFlux(tampon, nombre);
}

Integer TBinaryFormatter::LireOctets(void* tampon, Integer nombre) {
  return LireDepuisFlux(tampon, nombre);
}

// ---- Streams ----

Integer TBinaryFormatter::EcrireFlux(TStream* flux) {
  const Int64 taille = flux ? flux->GetSize() : 0;
  // A size the 4-byte prefix cannot hold is refused before anything is written.
  if (taille > std::numeric_limits<Integer>::max()) return ErreurEcriture();
  const Integer n = static_cast<Integer>(taille);
  const auto prefixe = ImageLE<Cardinal>(static_cast<Cardinal>(n));
  if (EcrireDansFlux(prefixe.data(), 4) < 0) return -1;
  if (n <= 0) return 4;
  flux->SetPosition(0);
  TStream* cible = GetFlux();
  std::vector<Byte> tampon(static_cast<std::size_t>(std::min<Int64>(n, TailleCopie)));
  Int64 copies = 0;
  while (copies < n) {
    const Int64 lus = flux->Read(tampon.data(), std::min<Int64>(n - copies, TailleCopie));
    if (lus <= 0) break;
    const Int64 ecrits = cible->Write(tampon.data(), lus);
    copies += ecrits;
    if (ecrits != lus) break;
  }
  if (copies != n) return ErreurEcriture();
  return 4 + n;
}

Integer TBinaryFormatter::LireFlux(TStream* flux) {
  Byte prefixe[4];
  if (LireDepuisFlux(prefixe, 4) < 0) return -1;
  const Integer n = static_cast<Integer>(PrendreLE<Cardinal>(prefixe));
  if (n == 0) return 4;
  // A writer never stores a negative size, nor more than it wrote: such a size is corrupt.
  if (n < 0 || n > OctetsRestants()) return ErreurLecture();
  TStream* source = GetFlux();
  std::vector<Byte> tampon(static_cast<std::size_t>(std::min<Int64>(n, TailleCopie)));
  Int64 copies = 0;
  while (copies < n) {
    const Int64 lus = source->Read(tampon.data(), std::min<Int64>(n - copies, TailleCopie));
    if (lus <= 0) break;
    const Int64 ecrits = flux->Write(tampon.data(), lus);
    copies += ecrits;
    if (ecrits != lus) break;
  }
  if (copies != n) return ErreurLecture();
  return 4 + n;
}

// ---- Simple values ----

namespace {
template <typename U>
Integer EcrireLE(TBinaryFormatter& f, U v) {
  const auto o = ImageLE<U>(v);
  return f.EcrireOctets(o.data(), static_cast<Integer>(o.size()));
}
template <typename U, typename T>
Integer LireLE(TBinaryFormatter& f, T& valeur) {
  Byte o[sizeof(U)];
  const Integer r = f.LireOctets(o, sizeof(U));
  if (r >= 0) valeur = std::bit_cast<T>(PrendreLE<U>(o));
  return r;
}
}  // namespace

Integer TBinaryFormatter::EcrireBoolean(ByteBool valeur) { return EcrireOctets(&valeur.Valeur, 1); }
Integer TBinaryFormatter::LireBoolean(ByteBool& valeur) {
  Byte b = 0;
  const Integer r = LireOctets(&b, 1);
  if (r >= 0) valeur = ByteBool::Brut(b);
  return r;
}
Integer TBinaryFormatter::EcrireChar(Char valeur) { return EcrireLE<Word>(*this, valeur); }
Integer TBinaryFormatter::LireChar(Char& valeur) { return LireLE<Word>(*this, valeur); }
Integer TBinaryFormatter::EcrireShortInt(ShortInt valeur) {
  return EcrireLE<Byte>(*this, std::bit_cast<Byte>(valeur));
}
Integer TBinaryFormatter::LireShortInt(ShortInt& valeur) { return LireLE<Byte>(*this, valeur); }
Integer TBinaryFormatter::EcrireSmallInt(SmallInt valeur) {
  return EcrireLE<Word>(*this, std::bit_cast<Word>(valeur));
}
Integer TBinaryFormatter::LireSmallInt(SmallInt& valeur) { return LireLE<Word>(*this, valeur); }
Integer TBinaryFormatter::EcrireLongInt(Integer valeur) {
  return EcrireLE<Cardinal>(*this, std::bit_cast<Cardinal>(valeur));
}
Integer TBinaryFormatter::LireLongInt(Integer& valeur) { return LireLE<Cardinal>(*this, valeur); }
Integer TBinaryFormatter::EcrireInt64(Int64 valeur) {
  return EcrireLE<UInt64>(*this, std::bit_cast<UInt64>(valeur));
}
Integer TBinaryFormatter::LireInt64(Int64& valeur) { return LireLE<UInt64>(*this, valeur); }
Integer TBinaryFormatter::EcrireByte(Byte valeur) { return EcrireLE<Byte>(*this, valeur); }
Integer TBinaryFormatter::LireByte(Byte& valeur) { return LireLE<Byte>(*this, valeur); }
Integer TBinaryFormatter::EcrireWord(Word valeur) { return EcrireLE<Word>(*this, valeur); }
Integer TBinaryFormatter::LireWord(Word& valeur) { return LireLE<Word>(*this, valeur); }
Integer TBinaryFormatter::EcrireLongWord(Cardinal valeur) {
  return EcrireLE<Cardinal>(*this, valeur);
}
Integer TBinaryFormatter::LireLongWord(Cardinal& valeur) {
  return LireLE<Cardinal>(*this, valeur);
}
Integer TBinaryFormatter::EcrireSingle(Single valeur) {
  return EcrireLE<Cardinal>(*this, std::bit_cast<Cardinal>(valeur));
}
Integer TBinaryFormatter::LireSingle(Single& valeur) { return LireLE<Cardinal>(*this, valeur); }
Integer TBinaryFormatter::EcrireDouble(Double valeur) {
  return EcrireLE<UInt64>(*this, std::bit_cast<UInt64>(valeur));
}
Integer TBinaryFormatter::LireDouble(Double& valeur) { return LireLE<UInt64>(*this, valeur); }

Integer TBinaryFormatter::EcrireExtended(Extended valeur) {
  const auto image = BinaryFormatter::EncoderExtended(valeur);
  return EcrireOctets(image.data(), static_cast<Integer>(image.size()));
}
Integer TBinaryFormatter::LireExtended(Extended& valeur) {
  Byte image[10];
  const Integer r = LireOctets(image, 10);
  if (r >= 0) valeur = BinaryFormatter::DecoderExtended(image);
  return r;
}

Integer TBinaryFormatter::EcrireDateTime(TDateTime valeur) { return EcrireDouble(valeur.Valeur); }
Integer TBinaryFormatter::LireDateTime(TDateTime& valeur) {
  Double d = 0;
  const Integer r = LireDouble(d);
  if (r >= 0) valeur = TDateTime(d);
  return r;
}

Integer TBinaryFormatter::EcrireString(const String& valeur) {
  const std::string octets = GetEncoding()->GetBytes(valeur);
  TFluxOctets flux(octets);
  return EcrireFlux(&flux);
}

Integer TBinaryFormatter::LireString(String& valeur) {
  TMemoryStream tampon;
  const Integer r = LireFlux(&tampon);
  if (r >= 0)
    valeur = GetEncoding()->GetString(std::string_view(
        reinterpret_cast<const char*>(tampon.Memory()), static_cast<std::size_t>(tampon.GetSize())));
  return r;
}

Integer TBinaryFormatter::EcrireGUID(const TGUID& valeur) {
  const auto octets = valeur.Octets();
  return EcrireOctets(octets.data(), static_cast<Integer>(octets.size()));
}
Integer TBinaryFormatter::LireGUID(TGUID& valeur) {
  Byte octets[16];
  const Integer r = LireOctets(octets, 16);
  if (r >= 0) valeur = TGUID::DepuisOctets(octets);
  return r;
}

// ---- Typed values ----

Integer TBinaryFormatter::EcrireValeur(const void* valeur, PTypeInfo type) {
  if (!type) return TCustomFormatter::EcrireValeur(valeur, type);
  switch (type->Kind) {
    case TTypeKind::tkEnumeration: {
      Cardinal v = 0;
      switch (type->OrdType) {
        case TOrdType::otUByte: v = Formatter::Charger<Byte>(valeur); break;
        case TOrdType::otUWord: v = Formatter::Charger<Word>(valeur); break;
        case TOrdType::otULong: v = Formatter::Charger<Cardinal>(valeur); break;
        default: break;
      }
      if (GetLeverErreurs() && (v < static_cast<Cardinal>(type->MinValue) ||
                                v > static_cast<Cardinal>(type->MaxValue)))
        throw ERangeError(SErreurEcritureFlux);
      return EcrireCardinal(v);
    }
    case TTypeKind::tkSet: {
      const Integer taille = static_cast<Integer>(TailleMinimale(type));
      const auto* octets = static_cast<const Byte*>(valeur);
      const Byte masqueBas = static_cast<Byte>((1u << (type->MinValue & 7)) - 1);
      const Byte masqueHaut = static_cast<Byte>(~((2u << (type->MaxValue & 7)) - 1));
      if (GetLeverErreurs() &&
          ((octets[0] & masqueBas) != 0 || (octets[taille - 1] & masqueHaut) != 0))
        throw ERangeError(SErreurEcritureFlux);
      return EcrireOctets(octets, taille);
    }
    case TTypeKind::tkDynArray: {
      if (!type->ElemType || !type->ElementTableau)
        throw Exception(u"Les éléments d'un tableau de type " + Utf8ToString(type->Name) +
                        u" n'ont pas d'informations de type à l'exécution");
      void* tableau = const_cast<void*>(valeur);  // element addresses only read here
      const Integer nombre = type->LongueurTableau(valeur);
      Integer total = EcrireInteger(nombre);
      for (Integer i = 0; i < nombre; ++i)
        total = Sommer(total, EcrireValeur(type->ElementTableau(tableau, i), type->ElemType));
      return total;
    }
    default: return TCustomFormatter::EcrireValeur(valeur, type);
  }
}

Integer TBinaryFormatter::LireValeur(void* valeur, PTypeInfo type) {
  if (!type) return TCustomFormatter::LireValeur(valeur, type);
  switch (type->Kind) {
    case TTypeKind::tkEnumeration: {
      Cardinal v = 0;
      const Integer r = LireCardinal(v);
      if (r <= 0) return r;
      if (v < static_cast<Cardinal>(type->MinValue) || v > static_cast<Cardinal>(type->MaxValue))
        throw ERangeError(SErreurLectureFlux);
      switch (type->OrdType) {
        case TOrdType::otUByte: Formatter::Ranger(valeur, static_cast<Byte>(v)); break;
        case TOrdType::otUWord: Formatter::Ranger(valeur, static_cast<Word>(v)); break;
        case TOrdType::otULong: Formatter::Ranger(valeur, v); break;
        default: break;
      }
      return r;
    }
    case TTypeKind::tkSet: {
      const Integer taille = static_cast<Integer>(TailleMinimale(type));
      std::array<Byte, 32> octets{};
      const Integer r = LireOctets(octets.data(), taille);
      if (r <= 0) return r;
      const Byte masqueBas = static_cast<Byte>((1u << (type->MinValue & 7)) - 1);
      const Byte masqueHaut = static_cast<Byte>(~((2u << (type->MaxValue & 7)) - 1));
      if ((octets[0] & masqueBas) != 0 || (octets[taille - 1] & masqueHaut) != 0)
        throw ERangeError(SErreurLectureFlux);
      std::memcpy(valeur, octets.data(), static_cast<std::size_t>(taille));
      return r;
    }
    case TTypeKind::tkDynArray: {
      if (!type->ElemType || !type->ElementTableau)
        throw Exception(u"Les éléments d'un tableau de type " + Utf8ToString(type->Name) +
                        u" n'ont pas d'informations de type à l'exécution");
      Integer nombre = 0;
      Integer total = LireInteger(nombre);
      if (total < 0) {
        type->DefinirLongueurTableau(valeur, 0);
        return -1;
      }
      // Checked before the array is allocated: each element takes at least a few bytes.
      if (nombre < 0 || nombre > OctetsRestants() / TailleMinimale(type->ElemType)) {
        type->DefinirLongueurTableau(valeur, 0);
        return ErreurLecture();
      }
      type->DefinirLongueurTableau(valeur, nombre);
      for (Integer i = 0; i < nombre; ++i)
        total = Sommer(total, LireValeur(type->ElementTableau(valeur, i), type->ElemType));
      return total;
    }
    default: return TCustomFormatter::LireValeur(valeur, type);
  }
}

// ---- TBinaryFormatterWithSize ----

TStream* TBinaryFormatterWithSize::GetFlux() {
  if (FProfondeur > 0) return FFluxImbriques[static_cast<std::size_t>(FProfondeur - 1)].get();
  return TBinaryFormatter::GetFlux();
}

Integer TBinaryFormatterWithSize::EcrireOctets(const void* tampon, Integer nombre) {
  const auto taille = ImageLE<Cardinal>(static_cast<Cardinal>(nombre));
  const Integer r = EcrireDansFlux(taille.data(), 4);
  if (r < 0) return -1;
  return Sommer(r, EcrireDansFlux(tampon, nombre));
}

Integer TBinaryFormatterWithSize::LireOctets(void* tampon, Integer nombre) {
  Byte taille[4];
  const Integer r = LireDepuisFlux(taille, 4);
  if (r < 0) return -1;
  const Integer stockee = static_cast<Integer>(PrendreLE<Cardinal>(taille));
  if (stockee == nombre) return Sommer(r, LireDepuisFlux(tampon, nombre));
  if (GetLeverErreurs()) throw EReadError(SErreurLectureFlux);
  // Skip the stored value so that the next one is read at its place; a size that cannot be a
  // value of this stream is not skipped (a negative one would move backwards).
  if (stockee >= 0 && stockee <= OctetsRestants())
    GetFlux()->Seek(stockee, TSeekOrigin::soCurrent);
  return -1;
}

TMemoryStream* TBinaryFormatterWithSize::FluxImbriqueCourant() {
  const auto profondeur = static_cast<std::size_t>(FProfondeur);
  if (FFluxImbriques.size() <= profondeur) {
    FFluxImbriques.push_back(CreerPossede<TMemoryStream>());
  } else {
    FFluxImbriques[profondeur]->Clear();
  }
  return FFluxImbriques[profondeur].get();
}

Integer TBinaryFormatterWithSize::DebuterEcritureBloc(const String& nom) {
  FluxImbriqueCourant();
  ++FProfondeur;
  return 0;
}

Integer TBinaryFormatterWithSize::TerminerEcritureBloc() {
  if (FProfondeur <= 0) return -1;
  TMemoryStream* bloc = FFluxImbriques[static_cast<std::size_t>(FProfondeur - 1)].get();
  --FProfondeur;
  return EcrireFlux(bloc);
}

Integer TBinaryFormatterWithSize::DebuterLectureBloc(const String& nom) {
  TMemoryStream* bloc = FluxImbriqueCourant();
  const Integer r = LireFlux(bloc);
  bloc->SetPosition(0);
  if (r >= 0) ++FProfondeur;
  return r;
}

Integer TBinaryFormatterWithSize::TerminerLectureBloc() {
  if (FProfondeur <= 0) return -1;
  --FProfondeur;
  return 0;
}

// ---- Extended codec ----

namespace BinaryFormatter {

namespace {
constexpr int BiaisExposant = 16383;
constexpr UInt64 BitEntier = UInt64(1) << 63;
}  // namespace

std::array<Byte, 10> EncoderExtended(Extended valeur) {
  const bool negatif = std::signbit(valeur);
  UInt64 mantisse = 0;
  int exposant = 0;  // biased, 15 bits
  if (std::isnan(valeur)) {
    exposant = 0x7FFF;
    mantisse = BitEntier | (UInt64(1) << 62);  // quiet NaN
  } else if (std::isinf(valeur)) {
    exposant = 0x7FFF;
    mantisse = BitEntier;
  } else if (valeur != 0) {
    const Extended absolue = std::fabs(valeur);
    int e2 = 0;
    const Extended fraction = std::frexp(absolue, &e2);  // absolue = fraction * 2^e2, [0.5, 1)
    exposant = e2 - 1 + BiaisExposant;
    if (exposant >= 1) {
      // 64 significant bits; a wider long double is rounded to nearest, even on ties.
      Extended m = std::nearbyint(std::ldexp(fraction, 64));
      if (m >= std::ldexp(Extended(1), 64)) {
        m = std::ldexp(Extended(1), 63);
        ++exposant;
      }
      mantisse = static_cast<UInt64>(m);
      if (exposant >= 0x7FFF) {
        exposant = 0x7FFF;
        mantisse = BitEntier;
      }
    } else {
      // Denormal of the 80-bit format: value = mantissa * 2^(1 - bias - 63).
      const Extended m = std::nearbyint(std::ldexp(absolue, BiaisExposant - 1 + 63));
      mantisse = static_cast<UInt64>(m);
      exposant = (mantisse & BitEntier) ? 1 : 0;
    }
  }
  std::array<Byte, 10> image{};
  for (int i = 0; i < 8; ++i) image[static_cast<std::size_t>(i)] = static_cast<Byte>(mantisse >> (8 * i));
  const Word haut = static_cast<Word>((negatif ? 0x8000 : 0) | (exposant & 0x7FFF));
  image[8] = static_cast<Byte>(haut);
  image[9] = static_cast<Byte>(haut >> 8);
  return image;
}

Extended DecoderExtended(const Byte* image10) {
  UInt64 mantisse = 0;
  for (int i = 0; i < 8; ++i) mantisse |= UInt64(image10[i]) << (8 * i);
  const Word haut = static_cast<Word>(image10[8] | (image10[9] << 8));
  const bool negatif = (haut & 0x8000) != 0;
  const int exposant = haut & 0x7FFF;
  Extended v;
  if (exposant == 0x7FFF) {
    v = (mantisse << 1) == 0 ? std::numeric_limits<Extended>::infinity()
                             : std::numeric_limits<Extended>::quiet_NaN();
  } else if (exposant == 0) {
    v = std::ldexp(static_cast<Extended>(mantisse), 1 - BiaisExposant - 63);
  } else {
    v = std::ldexp(static_cast<Extended>(mantisse), exposant - BiaisExposant - 63);
  }
  return negatif ? -v : v;
}

}  // namespace BinaryFormatter

}  // namespace ql
