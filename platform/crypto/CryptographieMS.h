// The process-wide context of the cryptography provider (OpenSSL's library context with its
// default provider), acquired once and kept to the end of the process.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

class TSingletonCryptographieMS {
 public:
  // Loads the provider when not yet done; raises Exception "Le fournisseur cryptographique
  // "%s" n'a pas pu être chargé." when it cannot be loaded.
  static void Initialiser();
  // The context (opaque to callers outside the platform's crypto layer), loaded when needed.
  static void* GetContexte();
};

namespace CryptographieMS {
// Name of the provider asked for.
extern const char* const NomFournisseur;
void Initialiser();
void Finaliser();
}  // namespace CryptographieMS

}  // namespace ql
