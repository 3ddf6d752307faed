// The groups into which the rights of a teacher are gathered.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGroupeAutorisationsProfesseur : Byte {
  GAP_FichierDeNote,
  GAP_Eleve,
  GAP_Services,
  GAP_Notation,
  GAP_Competences,
  GAP_ReleveDeNotes_Bulletins,
  GAP_Appreciations,
  GAP_ResultatsOrientations,
  GAP_AbsencesEtRetards,
  GAP_Punitions,
  GAP_Sanctions,
  GAP_VieEtablissement,
  GAP_CahierDeTextes,
  GAP_Stages
};
QL_ENUM(TypeGroupeAutorisationsProfesseur, GAP_FichierDeNote, GAP_Eleve, GAP_Services, GAP_Notation,
        GAP_Competences, GAP_ReleveDeNotes_Bulletins, GAP_Appreciations, GAP_ResultatsOrientations,
        GAP_AbsencesEtRetards, GAP_Punitions, GAP_Sanctions, GAP_VieEtablissement,
        GAP_CahierDeTextes, GAP_Stages)

}  // namespace ql
