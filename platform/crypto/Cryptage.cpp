#include "platform/crypto/Cryptage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/rtl/Aleatoire.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace Cryptage {

static_assert(std::endian::native == std::endian::little,
              "blocks hold their 16-bit words little-endian");

// The keystream's six starting values. Every writer and reader of scrambled data must use the
// same ones: stored logins and passwords are unreadable under other values.
constexpr std::array<Word, 6> ValeursDepart = {0x5A17, 0xC3E1, 0x0001, 0x9B4D, 0x2F68, 0x0007};
constexpr std::size_t TailleTable = 146;

class TFlotCle {
 public:
  TFlotCle(const Byte* entete, std::size_t longueur) {
    Word* w = FMots.data();
    std::copy(ValeursDepart.begin(), ValeursDepart.end(), FMots.begin());
    for (std::size_t k = 0; k < longueur; ++k) {
      const Word x = entete[k];
      Pas(w[0], w[1], w[2]);
      w[0] = Word(w[1] + x);
      Pas(w[0], w[4], w[2]);
      w[3] = Word(w[4] + x);
      Pas(w[3], w[1], w[2]);
      w[1] = Word(w[1] + x);
      Pas(w[3], w[4], w[2]);
      w[4] = Word(w[4] + x);
    }
    for (Word& mot : FTable) mot = Pas(w[0], w[1], w[2]);
  }

  Word Suivant() {
    Word* w = FMots.data();
    const std::size_t i = Pas(w[3], w[4], w[5]) % TailleTable;
    const Word mot = FTable[i];
    FTable[i] = Pas(w[0], w[1], w[2]);
    return mot;
  }

 private:
  // One step of the generator on (a, b) with counter c; its value is the new b.
  static Word Pas(Word& a, Word& b, Word& c) {
    const Word t = Word(a + b + c);
    c = Word(c + 1);
    a = b;
    b = Word((t << 8) | (t >> 8));
    return b;
  }

  std::array<Word, 6> FMots{};
  std::array<Word, TailleTable> FTable{};
};

constexpr std::size_t TailleEntete = 4;

void VerifierBloc(std::size_t taille) {
  if (taille < TailleEntete) throw ERangeError(SErreurVerificationEtendue);
}

std::vector<Byte> CopieDebrouillee(const void* bloc, std::size_t taille, bool impaireAutorisee) {
  VerifierBloc(taille);
  const Byte* octets = static_cast<const Byte*>(bloc);
  std::vector<Byte> copie(octets, octets + taille);
  // A zeroed block is what a new or absent record holds: it stands for the empty text.
  if (std::all_of(copie.begin(), copie.end(), [](Byte b) { return b == 0; })) return copie;
  Brouiller(copie.data(), taille, TailleEntete, impaireAutorisee);
  return copie;
}

// The keystream's first words for a header, kept per thread: comparing scrambled texts (the
// indexes on logins sort and search by them) would otherwise build the whole key table twice
// per comparison. Blocks are found by their 4-byte header, which is random for each value.
constexpr std::size_t MotsEnCache = 32;  // payloads up to 64 bytes (a login's)
struct TypeCleEnCache {
  std::uint32_t Entete = 0;
  bool Valide = false;
  std::array<Word, MotsEnCache> Mots{};
};
// 4,096 headers (about 300 KB, made at a thread's first comparison): a school's logins.
constexpr std::size_t TailleCacheCles = 4096;
using TypeCacheCles = std::array<TypeCleEnCache, TailleCacheCles>;
thread_local std::unique_ptr<TypeCacheCles> CacheCles;

const TypeCleEnCache& CleDeEntete(const Byte* entete) {
  std::uint32_t e;
  std::memcpy(&e, entete, sizeof e);
  if (!CacheCles) CacheCles = std::make_unique<TypeCacheCles>();
  TypeCleEnCache& c = (*CacheCles)[(e ^ (e >> 12) ^ (e >> 24)) % TailleCacheCles];
  if (!c.Valide || c.Entete != e) {
    TFlotCle flot(entete, TailleEntete);
    for (Word& mot : c.Mots) mot = flot.Suivant();
    c.Entete = e;
    c.Valide = true;
  }
  return c;
}

// The text of a block whose payload is even and at most 2 x MotsEnCache bytes, into `texte`
// (room for that many characters), cut at the first NUL: its length.
std::size_t DebrouillerTexteCourt(const Byte* bloc, std::size_t taille, Char* texte) {
  const std::size_t nombre = (taille - TailleEntete) / 2;
  if (std::all_of(bloc, bloc + taille, [](Byte b) { return b == 0; })) return 0;
  const TypeCleEnCache& cle = CleDeEntete(bloc);
  for (std::size_t k = 0; k < nombre; ++k) {
    Word mot;
    std::memcpy(&mot, bloc + TailleEntete + 2 * k, 2);
    mot ^= cle.Mots[k];
    if (mot == 0) return k;
    texte[k] = Char(mot);
  }
  return nombre;
}

int ChiffreHexa(Char c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace Cryptage

void Brouiller(void* tampon, std::size_t longueur, std::size_t entete, bool impaireAutorisee) {
  if (entete > longueur) throw ERangeError(SErreurVerificationEtendue);
  const std::size_t utile = longueur - entete;
  if (!impaireAutorisee && utile % 2 != 0)
    throw ERangeError(u"La mémoire tampon de cryptage doit être de taille paire");
  Byte* octets = static_cast<Byte*>(tampon);
  Cryptage::TFlotCle flot(octets, entete);
  for (std::size_t k = 0; k + 2 <= utile; k += 2) {
    Word mot;
    std::memcpy(&mot, octets + entete + k, 2);
    mot ^= flot.Suivant();
    std::memcpy(octets + entete + k, &mot, 2);
  }
}

void BrouillerVersBloc(const void* source, std::size_t longueur, void* bloc, std::size_t taille,
                       bool impaireAutorisee) {
  Cryptage::VerifierBloc(taille);
  Byte* octets = static_cast<Byte*>(bloc);
  std::memset(octets, 0, taille);
  // A header of zero is never drawn, so that only an empty record is all zero bytes.
  Cardinal entete = 0;
  while (entete == 0) Aleatoire::OctetsCryptographiques(&entete, sizeof entete);
  std::memcpy(octets, &entete, Cryptage::TailleEntete);
  if (longueur > 0) std::memcpy(octets + Cryptage::TailleEntete, source, std::min(longueur, taille - Cryptage::TailleEntete));
  Brouiller(octets, taille, Cryptage::TailleEntete, impaireAutorisee);
}

void DebrouillerBloc(const void* bloc, std::size_t taille, void* destination,
                     std::size_t tailleDestination, bool impaireAutorisee) {
  const std::vector<Byte> copie = Cryptage::CopieDebrouillee(bloc, taille, impaireAutorisee);
  if (tailleDestination == 0) return;  // the destination may then be null: nothing to copy to
  const std::size_t n = std::min(tailleDestination, taille - Cryptage::TailleEntete);
  Byte* dest = static_cast<Byte*>(destination);
  std::memcpy(dest, copie.data() + Cryptage::TailleEntete, n);
  std::memset(dest + n, 0, tailleDestination - n);
}

void BrouillerTexte(StringView texte, void* bloc, std::size_t taille) {
  BrouillerVersBloc(texte.data(), texte.size() * sizeof(Char), bloc, taille, false);
}

String DebrouillerTexte(const void* bloc, std::size_t taille) {
  const std::vector<Byte> copie = Cryptage::CopieDebrouillee(bloc, taille, false);
  String texte((taille - Cryptage::TailleEntete) / 2, u'\0');
  std::memcpy(texte.data(), copie.data() + Cryptage::TailleEntete, texte.size() * sizeof(Char));
  texte.resize(std::min(texte.size(), texte.find(u'\0')));
  return texte;
}

RawByteString DebrouillerTexteAnsi(const void* bloc, std::size_t taille) {
  const std::vector<Byte> copie = Cryptage::CopieDebrouillee(bloc, taille, true);
  RawByteString texte(copie.begin() + Cryptage::TailleEntete, copie.end());
  texte.resize(std::min(texte.size(), texte.find('\0')));
  return texte;
}

Integer ComparerBlocsTexte(const void* a, const void* b, std::size_t taille) {
  if (std::memcmp(a, b, taille) == 0) return 0;
  int c;
  if (taille >= Cryptage::TailleEntete && (taille - Cryptage::TailleEntete) % 2 == 0 &&
      taille - Cryptage::TailleEntete <= 2 * Cryptage::MotsEnCache) {
    // Short blocks (logins, passwords) are unscrambled on the stack with the cached keystreams.
    std::array<Char, Cryptage::MotsEnCache> ta, tb;
    const std::size_t na = Cryptage::DebrouillerTexteCourt(static_cast<const Byte*>(a), taille, ta.data());
    const std::size_t nb = Cryptage::DebrouillerTexteCourt(static_cast<const Byte*>(b), taille, tb.data());
    c = AnsiCompareText(StringView(ta.data(), na), StringView(tb.data(), nb));
  } else {
    c = AnsiCompareText(DebrouillerTexte(a, taille), DebrouillerTexte(b, taille));
  }
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

String OctetsEnHexa(const void* octets, std::size_t nombre) {
  static constexpr char16_t Chiffres[] = u"0123456789ABCDEF";
  const Byte* p = static_cast<const Byte*>(octets);
  String texte(nombre * 2, u'0');
  for (std::size_t k = 0; k < nombre; ++k) {
    texte[2 * k] = Chiffres[p[k] >> 4];
    texte[2 * k + 1] = Chiffres[p[k] & 0x0F];
  }
  return texte;
}

bool HexaEnOctets(StringView texte, void* tampon, std::size_t nombre) {
  if (texte.size() != 2 * nombre) return false;
  for (Char c : texte)
    if (Cryptage::ChiffreHexa(c) < 0) return false;
  Byte* p = static_cast<Byte*>(tampon);
  for (std::size_t k = 0; k < nombre; ++k)
    p[k] = Byte(Cryptage::ChiffreHexa(texte[2 * k]) << 4 | Cryptage::ChiffreHexa(texte[2 * k + 1]));
  return true;
}

void HexaEnOctetsOuErreur(StringView texte, void* tampon, std::size_t nombre) {
  if (!HexaEnOctets(texte, tampon, nombre)) throw EConvertError(u"Valeur héxadécimale incorrecte");
}

}  // namespace ql
