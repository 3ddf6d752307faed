// The levels of secondary school known by default, and their default captions.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeEnumereLibelleNiveauParDefaut : Byte {
  NiveauBidon,
  NiveauSixieme,
  NiveauCinquieme,
  NiveauQuatrieme,
  NiveauTroisieme,
  NiveauSeconde,
  NiveauPremiere,
  NiveauTerminale
};
QL_ENUM(TypeEnumereLibelleNiveauParDefaut, NiveauBidon, NiveauSixieme, NiveauCinquieme,
        NiveauQuatrieme, NiveauTroisieme, NiveauSeconde, NiveauPremiere, NiveauTerminale)

namespace Type_EnumereLibelleNiveau {
// Empty for the placeholder level.
inline constexpr TableauEnum<TypeEnumereLibelleNiveauParDefaut, StringView> LibellesNiveauParDefaut{
    {u"", u"6EME", u"5EME", u"4EME", u"3EME", u"2NDE", u"1ERE", u"TERMINALE"}};
}  // namespace Type_EnumereLibelleNiveau

}  // namespace ql
