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

// Older stored forms: the same fields in the same order.
using TypeNetAutorisationProfPrincipalTYMAvant20 = TypeAutorisationProfPrincipal;
using TypeNetAutorisationProfPrincipalVERAvant12 = TypeAutorisationProfPrincipal;
using TypeNetAutorisationProfPrincipalVERAvant11 = TypeAutorisationProfPrincipal;
using TypeNetAutorisationQuillaryTYMAvant20 = TypeAutorisationQuillary;
using TypeNetAutorisationQuillaryVERAvant12 = TypeAutorisationQuillary;
using TypeNetAutorisationQuillaryVERAvant11 = TypeAutorisationQuillary;

namespace Type_AutorisationQuillary {
void ConvertirAutorisationProfPrincipalTYMAvant20(const TypeNetAutorisationProfPrincipalTYMAvant20& AAncien,
                                                  TypeAutorisationProfPrincipal& ANouveau);
void ConvertirAutorisationProfPrincipalVERAvant12(const TypeNetAutorisationProfPrincipalVERAvant12& AAncien,
                                                  TypeAutorisationProfPrincipal& ANouveau);
void ConvertirAutorisationProfPrincipalVERAvant11(const TypeNetAutorisationProfPrincipalVERAvant11& AAncien,
                                                  TypeAutorisationProfPrincipal& ANouveau);
void ConvertirAutorisationQuillaryTYMAvant20(const TypeNetAutorisationQuillaryTYMAvant20& AAncien,
                                             TypeAutorisationQuillary& ANouveau);
void ConvertirAutorisationQuillaryVERAvant12(const TypeNetAutorisationQuillaryVERAvant12& AAncien,
                                             TypeAutorisationQuillary& ANouveau);
void ConvertirAutorisationQuillaryVERAvant11(const TypeNetAutorisationQuillaryVERAvant11& AAncien,
                                             TypeAutorisationQuillary& ANouveau);
}  // namespace Type_AutorisationQuillary

}  // namespace ql
