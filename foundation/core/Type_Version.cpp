#include "foundation/core/Type_Version.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace ql {

bool TypeVersion::Egal(const TypeVersion& A, const TypeVersion& B) {
  return Type_Version::ComparerVersions(A, B) == 0;
}

bool TypeVersion::Different(const TypeVersion& A, const TypeVersion& B) {
  return Type_Version::ComparerVersions(A, B) != 0;
}

bool TypeVersion::InferieurOuEgal(const TypeVersion& A, const TypeVersion& B) {
  return Type_Version::ComparerVersions(A, B) <= 0;
}

bool TypeVersion::Superieur(const TypeVersion& A, const TypeVersion& B) {
  return Type_Version::ComparerVersions(A, B) > 0;
}

bool TypeVersion::SuperieurOuEgal(const TypeVersion& A, const TypeVersion& B) {
  return Type_Version::ComparerVersions(A, B) >= 0;
}

std::weak_ordering operator<=>(const TypeVersion& A, const TypeVersion& B) {
  const Integer c = Type_Version::ComparerVersions(A, B);
  return c < 0 ? std::weak_ordering::less
               : (c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
}

namespace Type_Version {

TypeVersion FabriqueVersion(const std::vector<Byte>& ANumeros, StringView ANomApplication) {
  return TypeVersion{ANumeros, String(ANomApplication)};
}

TypeVersion TronquerVersion(const TypeVersion& AVersion, Cardinal N) {
  TypeVersion r = AVersion;
  r.Numeros.resize(N, 0);
  return r;
}

String VersionEnTexte(const TypeVersion& AVersion, StringView ASeparateur, Integer ADebut) {
  // A negative start counts from the first number rather than reading before the array.
  const std::size_t debut = static_cast<std::size_t>(std::max<Integer>(ADebut, 0));
  String r;
  for (std::size_t i = debut; i < AVersion.Numeros.size(); ++i) {
    if (i > debut) r += ASeparateur;
    r += IntToStr(AVersion.Numeros[i]);
  }
  return r;
}

Integer ComparerVersions(const TypeVersion& A, const TypeVersion& B) {
  const std::size_t n = std::min(A.Numeros.size(), B.Numeros.size());
  for (std::size_t i = 0; i < n; ++i)
    if (A.Numeros[i] != B.Numeros[i]) return A.Numeros[i] < B.Numeros[i] ? -1 : 1;
  if (A.Numeros.size() == B.Numeros.size()) return 0;
  return A.Numeros.size() < B.Numeros.size() ? -1 : 1;
}

bool VersionInferieure(const TypeVersion& A, const TypeVersion& B) {
  return ComparerVersions(A, B) < 0;
}

}  // namespace Type_Version

}  // namespace ql
