// Success-flag wrappers over the subject service of the current base. The current-record variants
// act on the subject under the subject cursor. Array forms: an empty array calls nothing and
// answers true.
#pragma once

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/String.h"

namespace ql::TraitementsKel_Matiere {

// Marks the subject extracted, straight in the table (the flag only chooses what lists show).
void MarquerMatiereExtraite(Cardinal ANumeroMatiere);
// The new subject, marked extracted; 0 when the creation failed.
Cardinal CreerMatiere(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
                      bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes);
// The same, then the new subject becomes current.
bool CreerMatiereEtAcceder(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
                           bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes);
bool ModifierCodeMatiere(Cardinal ANumeroMatiere, const String& ACode);
bool ModifierCodeMatiereCourante(const String& ACode);
bool ModifierLibelleMatiere(Cardinal ANumeroMatiere, const String& ALibelle);
bool ModifierLibelleMatiereCourante(const String& ALibelle);
bool ModifierLibelleLongMatiere(Cardinal ANumeroMatiere, const String& ALibelleLong);
bool ModifierMetaMatiereMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere);
bool ModifierMetaMatiereTableauMatieres(TOpenArray<Cardinal> ATableauMatieres, Cardinal ANumeroMetaMatiere);
bool AffecterMetaMatiereParDefautMatiere(Cardinal ANumeroMatiere, Integer ACouleurAAffecter);
bool ModifierEstSpecialiteMatiere(Cardinal ANumeroMatiere, bool AEstSpecialite);
bool ModifierEstLVEMatiere(Cardinal ANumeroMatiere, bool AEstLVE);
bool SupprimerTableauMatieres(TOpenArray<Cardinal> ATableauMatieres);

}  // namespace ql::TraitementsKel_Matiere
