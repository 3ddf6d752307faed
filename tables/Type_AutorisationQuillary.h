// A teacher's rights in this program and as form teacher (packed: one byte per boolean).
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

#pragma pack(push, 1)
struct TypeAutorisationProfPrincipal {
  ByteBool SaisieAppGenerale;
  ByteBool ModifAppAutresProfs;
  ByteBool ModifPhotoEleve;
  ByteBool ImpressionBulletin;
  ByteBool SaisieOrientation;
  ByteBool ModifierMaquetteReleve;
  ByteBool AccesModeConseilDeClasse;
};

struct TypeAutorisationQuillary {
  ByteBool SaisieNotes;
  ByteBool CreationSousService;
  ByteBool AccesOrientation;
  ByteBool AccesHistorique;
  ByteBool AccesAssistantSaisie;
  ByteBool AccesCorrecteurOrthographique;
  ByteBool SaisirNiveauA2;
  ByteBool SaisirB2i;
  TypeAutorisationProfPrincipal AutProfPrincipal;
};
#pragma pack(pop)
static_assert(sizeof(TypeAutorisationProfPrincipal) == 7 && sizeof(TypeAutorisationQuillary) == 15);

QL_RECORD(TypeAutorisationProfPrincipal, SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve, ImpressionBulletin,
          SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse)
QL_RECORD(TypeAutorisationQuillary, SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique,
          AccesAssistantSaisie, AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i, AutProfPrincipal)

}  // namespace ql
