#include "tables/types/Type_EtatAttestation.h"

namespace ql {
using namespace Type_EtatAttestation;

String LibelleEtatAttestation(TypeEtatAttestation AEtat) {
  switch (AEtat) {
    case TypeEtatAttestation::ATT_Delivree: return String(RS_Delivree);
    case TypeEtatAttestation::ATT_NonDelivree: return String(RS_NonDelivree);
    default: return String(RS_NonRempli);
  }
}

TypeEtatAttestation EtatAttestationDepuisLibelle(StringView ALibelle) {
  if (ALibelle == RS_Delivree) return TypeEtatAttestation::ATT_Delivree;
  if (ALibelle == RS_NonDelivree) return TypeEtatAttestation::ATT_NonDelivree;
  return TypeEtatAttestation::ATT_NonRempli;
}

}  // namespace ql
