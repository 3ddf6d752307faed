// Origin of a staff function: the users', or one of the five predefined roles, with the name
// and kind each predefined function is created with.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"
#include "tables/types/Type_GenreFonctionPersonnel.h"

namespace ql {

enum class TypeOrigineCreationFonctionPersonnel : Byte {
  OCFP_Utilisateur,
  OCFP_Professeur,
  OCFP_AssistanteSociale,
  OCFP_Proviseur,
  OCFP_Surveillant,
  OCFP_CPE
};
QL_ENUM(TypeOrigineCreationFonctionPersonnel, OCFP_Utilisateur, OCFP_Professeur, OCFP_AssistanteSociale,
        OCFP_Proviseur, OCFP_Surveillant, OCFP_CPE)

namespace Type_OrigineCreationFonctionPersonnel {
inline constexpr StringView RS_Utilisateur = u"Utilisateur";
inline constexpr StringView RS_Professeur = u"Professeur";
inline constexpr StringView RS_AssistanteSociale = u"Assistante sociale";
inline constexpr StringView RS_Proviseur = u"Proviseur";
inline constexpr StringView RS_Surveillant = u"Surveillant";
inline constexpr StringView RS_CPE = u"CPE";
}  // namespace Type_OrigineCreationFonctionPersonnel

// Indexed by the origin.
inline constexpr StringView NomsFonctionsPredefinies[] = {
    Type_OrigineCreationFonctionPersonnel::RS_Utilisateur, Type_OrigineCreationFonctionPersonnel::RS_Professeur,
    Type_OrigineCreationFonctionPersonnel::RS_AssistanteSociale, Type_OrigineCreationFonctionPersonnel::RS_Proviseur,
    Type_OrigineCreationFonctionPersonnel::RS_Surveillant, Type_OrigineCreationFonctionPersonnel::RS_CPE};
inline constexpr TypeGenreFonctionPersonnel GenresFonctionsPredefinies[] = {
    TypeGenreFonctionPersonnel::FP_Autre,       TypeGenreFonctionPersonnel::FP_Autre,
    TypeGenreFonctionPersonnel::FP_Administratif, TypeGenreFonctionPersonnel::FP_Direction,
    TypeGenreFonctionPersonnel::FP_Encadrement, TypeGenreFonctionPersonnel::FP_VieScolaire};

}  // namespace ql
