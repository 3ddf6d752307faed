// Origin of a head teacher's opinion for the national diploma: the user's, or one of the five
// initial opinions, with their labels.
#pragma once

#include <iterator>

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationAvisChefDEtablissement : Byte {
  OCACDE_NonRempli,
  OCACDE_TresFavorable,
  OCACDE_Favorable,
  OCACDE_DoitFaireSesPreuves,
  OCACDE_CasSoumisAuJury,
  OCACDE_Defavorable
};
QL_ENUM(TypeOrigineCreationAvisChefDEtablissement, OCACDE_NonRempli, OCACDE_TresFavorable, OCACDE_Favorable,
        OCACDE_DoitFaireSesPreuves, OCACDE_CasSoumisAuJury, OCACDE_Defavorable)

inline constexpr StringView Type_OrigineCreationAvisChefDEtablissement_RS_NonRempli = u"Avis non rempli";
inline constexpr StringView Type_OrigineCreationAvisChefDEtablissement_RS_TresFavorable = u"Très favorable";
inline constexpr StringView Type_OrigineCreationAvisChefDEtablissement_RS_Favorable = u"Favorable";
inline constexpr StringView Type_OrigineCreationAvisChefDEtablissement_RS_DoitFaireSesPreuves =
    u"Doit faire ses preuves à l'examen";
inline constexpr StringView Type_OrigineCreationAvisChefDEtablissement_RS_CasSoumisAuJury = u"Cas soumis au jury";
inline constexpr StringView Type_OrigineCreationAvisChefDEtablissement_RS_Defavorable = u"Défavorable";

// Indexed by the origin.
inline constexpr StringView LibelleOrigineCreationAvisChefDEtablissement[] = {
    Type_OrigineCreationAvisChefDEtablissement_RS_NonRempli,
    Type_OrigineCreationAvisChefDEtablissement_RS_TresFavorable,
    Type_OrigineCreationAvisChefDEtablissement_RS_Favorable,
    Type_OrigineCreationAvisChefDEtablissement_RS_DoitFaireSesPreuves,
    Type_OrigineCreationAvisChefDEtablissement_RS_CasSoumisAuJury,
    Type_OrigineCreationAvisChefDEtablissement_RS_Defavorable};
static_assert(std::size(LibelleOrigineCreationAvisChefDEtablissement) ==
              TypeInfoTrait<TypeOrigineCreationAvisChefDEtablissement>::Nombre);

}  // namespace ql
