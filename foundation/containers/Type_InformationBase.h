// The version part of the base-information record kept in a base's history, and the readings of
// the stored country and application-kind bytes.
#pragma once

#include "foundation/core/Type_Version.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeInfoBasePaysDistribution : Byte {
  IBP_FRANCE,
  IBP_ITALIE,
  IBP_BELGIQUE,
  IBP_SUISSE,
  IBP_PAYSBAS,
  IBP_ALLEMAGNE,
  IBP_ANGLETERRE,
  IBP_MAROC
};
QL_ENUM(TypeInfoBasePaysDistribution, IBP_FRANCE, IBP_ITALIE, IBP_BELGIQUE, IBP_SUISSE,
        IBP_PAYSBAS, IBP_ALLEMAGNE, IBP_ANGLETERRE, IBP_MAROC)

enum class TypeInfoBaseTypeApplication : Byte {
  IBTA_Monoposte,
  IBTA_Client,
  IBTA_Serveur,
  IBTA_Relais,
  IBTA_ServeurHTTP,
  IBTA_Controleur,
  IBTA_ServiceWeb,
  IBTA_ClientAdministration,
  IBTA_Quillary,
  IBTA_NonDefini
};
QL_ENUM(TypeInfoBaseTypeApplication, IBTA_Monoposte, IBTA_Client, IBTA_Serveur, IBTA_Relais,
        IBTA_ServeurHTTP, IBTA_Controleur, IBTA_ServiceWeb, IBTA_ClientAdministration,
        IBTA_Quillary, IBTA_NonDefini)

struct TypeInfoBaseVersion {
  String NomApplication;
  Cardinal NoVersion = 0;
  Cardinal NoSousVersion = 0;
  Cardinal NoRelease = 0;
  Cardinal NoSousRelease = 0;
};
QL_RECORD(TypeInfoBaseVersion, NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease)

namespace Type_InformationBase {

// The four numbers, each on one byte, and the application name.
TypeVersion VersionDepuisInfoBase(const TypeInfoBaseVersion& AInfo);
// The first four numbers of the version (missing ones 0) and its name.
void InfoBaseDepuisVersion(const TypeVersion& AVersion, TypeInfoBaseVersion& AInfo);
// 1 to 7 keep their value; anything else is IBP_FRANCE.
TypeInfoBasePaysDistribution PaysDistributionDepuisOrdinal(Byte AOrdinal);
// 0 to 8 keep their value; anything else is IBTA_NonDefini.
TypeInfoBaseTypeApplication TypeApplicationDepuisOrdinal(Byte AOrdinal);

}  // namespace Type_InformationBase
}  // namespace ql
