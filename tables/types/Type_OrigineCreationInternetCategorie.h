// Which predefined news category a record is, or a category made by a user.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationInternetCategorie : Byte {
  OCIC_Utilisateur,
  OCIC_Pre_Sorties,
  OCIC_Pre_EvenementsSportifs,
  OCIC_Pre_EvenementsArtistiques,
  OCIC_Pre_Divers
};
QL_ENUM(TypeOrigineCreationInternetCategorie, OCIC_Utilisateur, OCIC_Pre_Sorties, OCIC_Pre_EvenementsSportifs,
        OCIC_Pre_EvenementsArtistiques, OCIC_Pre_Divers)

}  // namespace ql
