#include "engine/base/Type_ChaineCourte255.h"

#include "engine/base/NetDatabaseFormatter.h"

namespace ql::Type_ChaineCourte255 {

TypeVersion NetVersionEnVersion(const TypeNetVersion& ANetVersion) {
  return Type_Version::FabriqueVersion(
      {static_cast<Byte>(ANetVersion.NoVersion), static_cast<Byte>(ANetVersion.NoSousVersion),
       static_cast<Byte>(ANetVersion.NoRelease), static_cast<Byte>(ANetVersion.NoSousRelease)},
      ANetVersion.NomApplication.EnChaine());
}

TypeNetVersion VersionEnNetVersion(const TypeVersion& AVersion) {
  const TypeVersion v = Type_Version::TronquerVersion(AVersion, 4);
  TypeNetVersion r;
  r.NomApplication = TypeChaineCourte255Ansi::DepuisChaine(v.NomApplication);
  r.NoVersion = v.Numeros[0];
  r.NoSousVersion = v.Numeros[1];
  r.NoRelease = v.Numeros[2];
  r.NoSousRelease = v.Numeros[3];
  return r;
}

void Initialiser() {
  ChaineCourte::AttribuerFacettes<255>();
  ChaineCourte::AttribuerFacettesAnsi<255>();
}

}  // namespace ql::Type_ChaineCourte255
