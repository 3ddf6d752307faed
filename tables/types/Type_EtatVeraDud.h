// States of an account at the outside online education service, and their labels.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeEtatVeraDud : Byte {
  ELE_DemandeCreation,
  ELE_EchecCreation,
  ELE_Normal,
  ELE_DemandeModification,
  ELE_EchecModification,
  ELE_Fantome,
  ELE_DemandeSuppression,
};
QL_ENUM(TypeEtatVeraDud, ELE_DemandeCreation, ELE_EchecCreation, ELE_Normal,
        ELE_DemandeModification, ELE_EchecModification, ELE_Fantome, ELE_DemandeSuppression)

inline constexpr StringView Type_EtatVeraDud_RS_VeraDudNonActive = u"VeraDud non activé";
inline constexpr StringView Type_EtatVeraDud_RS_ErreurActivationVeraDud =
    u"Erreur d'activation de VeraDud";
inline constexpr StringView Type_EtatVeraDud_RS_VeraDudActif = u"VeraDud actif";
inline constexpr StringView Type_EtatVeraDud_RS_ModificationVeraDud = u"";
inline constexpr StringView Type_EtatVeraDud_RS_EchecModificationVeraDud = u"";
inline constexpr StringView Type_EtatVeraDud_RS_VeraDudFantome = u"";
inline constexpr StringView Type_EtatVeraDud_RS_SuppressionVeraDud = u"";

// The label of a state shown in the lists of people. A stored byte outside the enumeration
// raises ERangeError "Valeur hors limites" rather than reading past the labels.
StringView LibelleEtatVeraDud(TypeEtatVeraDud etat);

}  // namespace ql
