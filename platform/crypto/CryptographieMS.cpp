#include "platform/crypto/CryptographieMS.h"

#include <openssl/crypto.h>
#include <openssl/provider.h>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace CryptographieMS {

const char* const NomFournisseur = "default";

namespace {
OSSL_LIB_CTX* ContexteCryptographieMS = nullptr;
OSSL_PROVIDER* FournisseurCryptographieMS = nullptr;
}  // namespace

void Initialiser() { TSingletonCryptographieMS::Initialiser(); }

void Finaliser() {
  if (FournisseurCryptographieMS) OSSL_PROVIDER_unload(FournisseurCryptographieMS);
  if (ContexteCryptographieMS) OSSL_LIB_CTX_free(ContexteCryptographieMS);
  FournisseurCryptographieMS = nullptr;
  ContexteCryptographieMS = nullptr;
}

}  // namespace CryptographieMS

void TSingletonCryptographieMS::Initialiser() {
  if (CryptographieMS::ContexteCryptographieMS) return;
  OSSL_LIB_CTX* contexte = OSSL_LIB_CTX_new();
  OSSL_PROVIDER* fournisseur = contexte ? OSSL_PROVIDER_load(contexte, CryptographieMS::NomFournisseur) : nullptr;
  if (!fournisseur) {
    if (contexte) OSSL_LIB_CTX_free(contexte);
    throw Exception(Format(u"Le fournisseur cryptographique \"%s\" n'a pas pu être chargé.",
                           {Utf8ToString(CryptographieMS::NomFournisseur)}));
  }
  CryptographieMS::ContexteCryptographieMS = contexte;
  CryptographieMS::FournisseurCryptographieMS = fournisseur;
}

void* TSingletonCryptographieMS::GetContexte() {
  Initialiser();
  return CryptographieMS::ContexteCryptographieMS;
}

}  // namespace ql
