// Kinds of staff function, with their labels and the order bases before version 21 stored.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreFonctionPersonnel : Byte {
  FP_Aucune,
  FP_Direction,
  FP_VieScolaire,
  FP_Administratif,
  FP_Encadrement,
  FP_Autre
};
QL_ENUM(TypeGenreFonctionPersonnel, FP_Aucune, FP_Direction, FP_VieScolaire, FP_Administratif, FP_Encadrement,
        FP_Autre)
using TypeEnsembleGenreFonctionPersonnel = SetOf<TypeGenreFonctionPersonnel, 0, 5>;

enum class TypeGenreFonctionPersonnelAvant21 : Byte {
  FPAvant21_Aucune,
  FPAvant21_Direction,
  FPAvant21_VieScolaire,
  FPAvant21_Encadrement,
  FPAvant21_Autre,
  FPAvant21_Administratif
};
QL_ENUM(TypeGenreFonctionPersonnelAvant21, FPAvant21_Aucune, FPAvant21_Direction, FPAvant21_VieScolaire,
        FPAvant21_Encadrement, FPAvant21_Autre, FPAvant21_Administratif)

namespace Type_GenreFonctionPersonnel {
inline constexpr StringView RS_Aucune = u"Aucun";
inline constexpr StringView RS_Direction = u"Cadre de Direction";
inline constexpr StringView RS_VieScolaire = u"Cadre de Vie scolaire";
inline constexpr StringView RS_Administratif = u"Administratif";
inline constexpr StringView RS_Encadrement = u"Surveillance";
inline constexpr StringView RS_Autre = u"Autre fonction";
}  // namespace Type_GenreFonctionPersonnel

// Indexed by the kind.
inline constexpr StringView LibellesGenreFonctionPersonnel[] = {
    Type_GenreFonctionPersonnel::RS_Aucune,        Type_GenreFonctionPersonnel::RS_Direction,
    Type_GenreFonctionPersonnel::RS_VieScolaire,   Type_GenreFonctionPersonnel::RS_Administratif,
    Type_GenreFonctionPersonnel::RS_Encadrement,   Type_GenreFonctionPersonnel::RS_Autre};

// The kinds of function whose staff may receive the parents' e-mails.
inline constexpr TypeEnsembleGenreFonctionPersonnel GenresFonctionDestinatairesParents{
    TypeGenreFonctionPersonnel::FP_Direction, TypeGenreFonctionPersonnel::FP_VieScolaire,
    TypeGenreFonctionPersonnel::FP_Administratif, TypeGenreFonctionPersonnel::FP_Autre};

}  // namespace ql
