// Success-flag wrappers over the pupil service and the course deletion: true once the operation
// has returned (and its result reports no failure), false when anything was raised.
#pragma once

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

struct TypeEleve;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

namespace VerEnveloppesEleve {

// Then the pupil cursor moves to the new pupil: whether it could.
bool CreerEleveDansClasse(const String& ANom, const String& APrenom, TDateTime ADateNaissance, Cardinal ANumeroClasse);
bool ModifierSurModele(Cardinal ANumero, TypeEleve& AEleve, bool ATenterDeRestaurer, bool AGererSortieEtablissement);
bool ModifierNom(Cardinal ANumero, const String& ANom);
bool ModifierNomEleveCourant(const String& ANom);
bool ModifierPrenom(Cardinal ANumero, const String& APrenom);
bool ModifierPrenomEleveCourant(const String& APrenom);
bool ModifierEmail(Cardinal ANumero, const String& AEmail);
bool ModifierEmailEleveCourant(const String& AEmail);
bool ModifierLogin(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierMotDePasse(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquer);
bool ModifierDateSortieEtablissement(Cardinal ANumero, TDateTime ADate);
bool ModifierRegimeEleve(Cardinal ANumero, Cardinal ANumeroRegime);
bool ModifierRegimeEleveEleveCourant(Cardinal ANumeroRegime);
// False: the active schooling; true: the previous one.
bool ModifierDateDebutScolarite(Cardinal ANumero, TDateTime ADate, bool AScolaritePrecedente);
// On failure AIdPrvTrouve is $FFFFFFFF.
bool ReserverIdPrvSiNonAttribue(Cardinal ANumero, Cardinal& AIdPrvTrouve);
// Skips an empty array.
bool ModifierRegimeTableau(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroRegime);
// Calls the service even for an empty array.
bool ModifierSexeTableau(TOpenArray<Cardinal> ANumeros, Byte ASexe);
// Option "cancel on error"; the result is not tested.
bool SupprimerLoginCASTableau(TOpenArray<Cardinal> ANumeros);
// Managed pupil by pupil, isolated guardians kept; skips an empty array.
bool SupprimerTableau(TOpenArray<Cardinal> ANumeros);
// Locked courses and courses on closed weeks included; the refusal given back is not tested.
bool SupprimerCours(Cardinal ACours);

}  // namespace VerEnveloppesEleve
}  // namespace ql
