#include "platform/crypto/Hachage.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "platform/crypto/Cryptage.h"
#include "platform/crypto/CryptographieMS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace Hachage {

[[noreturn]] void LeverEchecHachage() {
  const unsigned long code = ERR_get_error();
  char texte[256] = {};
  if (code != 0) ERR_error_string_n(code, texte, sizeof texte);
  ERR_clear_error();
  throw Exception(Format(u"Échec de l'opération de hachage (0x%0:.8x) : %1:s",
                         {Cardinal(code), Utf8ToString(texte)}));
}

struct LibererCondensat {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
  void operator()(EVP_MD* m) const { EVP_MD_free(m); }
};

// One hash object per call, destroyed on every path.
class TObjetHachage {
 public:
  explicit TObjetHachage(const char* algorithme) {
    auto* contexte = static_cast<OSSL_LIB_CTX*>(TSingletonCryptographieMS::GetContexte());
    FAlgorithme.reset(EVP_MD_fetch(contexte, algorithme, nullptr));
    if (!FAlgorithme) LeverEchecHachage();
    FObjet.reset(EVP_MD_CTX_new());
    if (!FObjet || EVP_DigestInit_ex(FObjet.get(), FAlgorithme.get(), nullptr) != 1)
      LeverEchecHachage();
  }
  void Ajouter(const void* octets, std::size_t longueur) {
    if (longueur > 0 && EVP_DigestUpdate(FObjet.get(), octets, longueur) != 1) LeverEchecHachage();
  }
  void Terminer(void* condensat, std::size_t taille) {
    unsigned char valeur[EVP_MAX_MD_SIZE];
    unsigned int longueur = 0;
    if (EVP_DigestFinal_ex(FObjet.get(), valeur, &longueur) != 1) LeverEchecHachage();
    if (longueur != taille) throw Exception(u"La valeur de hachage n'a pas la taille attendue");
    std::copy(valeur, valeur + longueur, static_cast<Byte*>(condensat));
  }

 private:
  std::unique_ptr<EVP_MD, LibererCondensat> FAlgorithme;
  std::unique_ptr<EVP_MD_CTX, LibererCondensat> FObjet;
};

}  // namespace Hachage

void HacherOctets(const char* algorithme, const void* octets, std::size_t longueur, void* condensat,
                  std::size_t taille) {
  Hachage::TObjetHachage objet(algorithme);
  objet.Ajouter(octets, longueur);
  objet.Terminer(condensat, taille);
}

void HacherOctets(const char* algorithme, const TBytes& octets, void* condensat,
                  std::size_t taille) {
  HacherOctets(algorithme, octets.data(), octets.size(), condensat, taille);
}

void HacherTexte(const char* algorithme, StringView texte, void* condensat, std::size_t taille) {
  const std::string utf8 = StringToUtf8(texte);
  HacherOctets(algorithme, utf8.data(), utf8.size(), condensat, taille);
}

void HacherFlux(const char* algorithme, TStream& flux, void* condensat, std::size_t taille) {
  if (auto* memoire = dynamic_cast<TMemoryStream*>(&flux)) {
    HacherOctets(algorithme, memoire->Memory(), std::size_t(memoire->GetSize()), condensat, taille);
    return;
  }
  const Int64 position = flux.GetPosition();
  try {
    Hachage::TObjetHachage objet(algorithme);
    flux.SetPosition(0);
    std::unique_ptr<Byte[]> morceau(new Byte[Hachage::TailleMorceauFlux]);
    for (;;) {
      const Int64 lus = flux.Read(morceau.get(), Int64(Hachage::TailleMorceauFlux));
      if (lus <= 0) break;
      objet.Ajouter(morceau.get(), std::size_t(lus));
    }
    objet.Terminer(condensat, taille);
  } catch (...) {
    flux.SetPosition(position);
    throw;
  }
  flux.SetPosition(position);
}

TypeMD5 MD5(const void* octets, std::size_t longueur) {
  TypeMD5 r;
  HacherOctets(Hachage::AlgorithmeMD5, octets, longueur, r.Octets.data(), r.Octets.size());
  return r;
}

TypeMD5 MD5Texte(StringView texte) {
  TypeMD5 r;
  HacherTexte(Hachage::AlgorithmeMD5, texte, r.Octets.data(), r.Octets.size());
  return r;
}

TypeMD5 MD5Flux(TStream& flux) {
  TypeMD5 r;
  HacherFlux(Hachage::AlgorithmeMD5, flux, r.Octets.data(), r.Octets.size());
  return r;
}

TypeSHA256 SHA256Texte(StringView texte) {
  TypeSHA256 r;
  HacherTexte(Hachage::AlgorithmeSHA256, texte, r.Octets.data(), r.Octets.size());
  return r;
}

TypeSHA256 SHA256Flux(TStream& flux) {
  TypeSHA256 r;
  HacherFlux(Hachage::AlgorithmeSHA256, flux, r.Octets.data(), r.Octets.size());
  return r;
}

String MD5EnHexa(const TypeMD5& condensat) {
  return OctetsEnHexa(condensat.Octets.data(), condensat.Octets.size());
}

String SHA256EnHexa(const TypeSHA256& condensat) {
  return OctetsEnHexa(condensat.Octets.data(), condensat.Octets.size());
}

}  // namespace ql
