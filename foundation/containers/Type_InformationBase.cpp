#include "foundation/containers/Type_InformationBase.h"

namespace ql::Type_InformationBase {

TypeVersion VersionDepuisInfoBase(const TypeInfoBaseVersion& AInfo) {
  return Type_Version::FabriqueVersion(
      {static_cast<Byte>(AInfo.NoVersion), static_cast<Byte>(AInfo.NoSousVersion),
       static_cast<Byte>(AInfo.NoRelease), static_cast<Byte>(AInfo.NoSousRelease)},
      AInfo.NomApplication);
}

void InfoBaseDepuisVersion(const TypeVersion& AVersion, TypeInfoBaseVersion& AInfo) {
  const TypeVersion v = Type_Version::TronquerVersion(AVersion, 4);
  AInfo.NomApplication = v.NomApplication;
  AInfo.NoVersion = v.Numeros[0];
  AInfo.NoSousVersion = v.Numeros[1];
  AInfo.NoRelease = v.Numeros[2];
  AInfo.NoSousRelease = v.Numeros[3];
}

TypeInfoBasePaysDistribution PaysDistributionDepuisOrdinal(Byte AOrdinal) {
  return AOrdinal >= 1 && AOrdinal <= 7 ? static_cast<TypeInfoBasePaysDistribution>(AOrdinal)
                                        : TypeInfoBasePaysDistribution::IBP_FRANCE;
}

TypeInfoBaseTypeApplication TypeApplicationDepuisOrdinal(Byte AOrdinal) {
  return AOrdinal <= 8 ? static_cast<TypeInfoBaseTypeApplication>(AOrdinal)
                       : TypeInfoBaseTypeApplication::IBTA_NonDefini;
}

}  // namespace ql::Type_InformationBase
