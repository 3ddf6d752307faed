#include "formats/toolkit/Type_CrypteAV11_0_0.h"

#include <algorithm>

namespace ql::Type_CrypteAV11_0_0 {

namespace {
template <std::size_t N>
TBytes Contenu(const std::array<Byte, N>& AAncien) {
  const std::size_t longueur = std::min<std::size_t>(AAncien[0], N - 1);
  return TBytes(AAncien.begin() + 1, AAncien.begin() + 1 + std::ptrdiff_t(longueur));
}
}  // namespace

TypeLoginCrypte ConvertirLogin(const TypeLoginCrypteAV11_0_0& AAncien) {
  TypeLoginCrypte r;
  ConvertirAncienLoginTableau(r, Contenu(AAncien));
  return r;
}

TypeMotDePasseCrypte ConvertirMotDePasse(const TypeMotDePasseCrypteAV11_0_0& AAncien) {
  TypeMotDePasseCrypte r;
  ConvertirAncienMotDePasse(r, Contenu(AAncien), false);
  return r;
}

}  // namespace ql::Type_CrypteAV11_0_0
