// The state of a pupil's attestation and its labels.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeEtatAttestation : Byte { ATT_NonRempli, ATT_Delivree, ATT_NonDelivree };
QL_ENUM(TypeEtatAttestation, ATT_NonRempli, ATT_Delivree, ATT_NonDelivree)

namespace Type_EtatAttestation {
inline constexpr StringView RS_NonRempli = u"Non renseigné";
inline constexpr StringView RS_Delivree = u"Délivrée";
inline constexpr StringView RS_NonDelivree = u"Non délivrée";
}  // namespace Type_EtatAttestation

// "Non renseigné" for any value but the two states delivered and not delivered.
String LibelleEtatAttestation(TypeEtatAttestation AEtat);
// Exact, case-sensitive comparisons; ATT_NonRempli for any other text.
TypeEtatAttestation EtatAttestationDepuisLibelle(StringView ALibelle);

}  // namespace ql
