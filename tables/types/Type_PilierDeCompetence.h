// The kinds of competence pillar of the common base.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypePilierDeCompetenceEnGenre : Byte { PC_Languefrancaise, PC_Languevivanteetrangere, PC_Mathematiqueetculturescientique, PC_Informationetcommunication, PC_Culturehumaniste, PC_Socialeetcivique, PC_Autonomieetinitiative, PC_CompetencesPersonnalisees };
QL_ENUM(TypePilierDeCompetenceEnGenre, PC_Languefrancaise, PC_Languevivanteetrangere, PC_Mathematiqueetculturescientique, PC_Informationetcommunication, PC_Culturehumaniste, PC_Socialeetcivique, PC_Autonomieetinitiative, PC_CompetencesPersonnalisees)

}  // namespace ql
