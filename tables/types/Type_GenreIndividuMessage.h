// The kind of person a message is addressed to or is about, with its label, its code and its
// 32-bit stored form. The school base associates each kind with the table of those people.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreIndividuMessage : Byte {
  GIM_Professeur,
  GIM_Responsable,
  GIM_Eleve,
  GIM_Personnel,
  GIM_MaitreDeStage,
  GIM_IPR,
  GIM_RespEntreprise
};
QL_ENUM(TypeGenreIndividuMessage, GIM_Professeur, GIM_Responsable, GIM_Eleve, GIM_Personnel, GIM_MaitreDeStage,
        GIM_IPR, GIM_RespEntreprise)

namespace Type_GenreIndividuMessage {
inline constexpr StringView RS_Professeur = u"Professeur";
inline constexpr StringView RS_Responsable = u"Responsable";
inline constexpr StringView RS_Eleve = u"Elève";
inline constexpr StringView RS_Personnel = u"Personnel";
inline constexpr StringView RS_MaitreDeStage = u"Maître de stage";
inline constexpr StringView RS_IPR = u"Inspecteur";
inline constexpr StringView RS_RespEntreprise = u"Responsable d'entreprise";
}  // namespace Type_GenreIndividuMessage

// Empty outside the enumeration.
String LibelleGenreIndividuMessage(TypeGenreIndividuMessage AGenre);
// 100 to 106 (the SMS services give it with each recipient); 0 outside the enumeration.
Integer CodeGenreIndividuMessage(TypeGenreIndividuMessage AGenre);
// The ordinal, 0 to 6; ERangeError "Valeur hors limites" outside the enumeration.
Integer GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AGenre);

}  // namespace ql
