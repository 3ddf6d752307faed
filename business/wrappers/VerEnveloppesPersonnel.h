// Success-flag wrappers over the staff service, and over the authenticator service for the staff
// members' ENT and CAS identities. Array forms: an empty array calls nothing and answers true.
#pragma once

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/String.h"

namespace ql {

struct TypePersonnel;
struct TypeCoordonnees;
struct TypeAuthentifiant;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;
enum class TypeModeCalculLogin : Byte;

namespace VerEnveloppesPersonnel {

bool CreerPersonnel(const String& ANom, const String& APrenom, Cardinal& ANumeroCree);
// The service gets a copy of the record.
bool ModifierPersonnelSurModele(Cardinal ANumero, const TypePersonnel& APersonnel);
bool ModifierCivilitePersonnel(Cardinal ANumero, Cardinal ANumeroCivilite);
bool ModifierCivilitePersonnelTableau(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroCivilite);
bool ModifierNomPersonnel(Cardinal ANumero, const String& ANom);
bool ModifierPrenomPersonnel(Cardinal ANumero, const String& APrenom);
bool ModifierFonctionPersonnel(Cardinal ANumero, Cardinal ANumeroFonction);
bool ModifierFonctionPersonnelTableau(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroFonction);
bool ModifierPaysPersonnelTableau(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroPays);
bool ModifierAutorisationPersonnel(Cardinal ANumero, Cardinal ANumeroAutorisation);
bool ModifierAutorisationPersonnelTableau(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroAutorisation);
bool ModifierAutoriseSanctionPersonnel(Cardinal ANumero, bool AValeur);
bool ModifierAutoriseSanctionPersonnelTableau(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool ModifierLoginSelonModePersonnelTableau(TOpenArray<Cardinal> ANumeros, TypeModeCalculLogin AMode);
bool AffecterMotDePasseAleatoirePersonnelTableau(TOpenArray<Cardinal> ANumeros);
bool ModifierCoordonneesPersonnel(Cardinal ANumero, const TypeCoordonnees& ACoordonnees);
bool ModifierAuthentifiantPersonnel(Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant, bool AActualiserDate);
bool ModifierLoginInternetPersonnel(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierMotDePasseInternetPersonnel(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AMasquer);
bool ModifierLoginENTPersonnel(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierLoginCASPersonnel(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierLoginENTPersonnelTableau(TOpenArray<Cardinal> ANumeros);
bool ModifierDestinataireInfosGeneralesPersonnel(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireInfosGeneralesPersonnelTableau(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool ModifierDestinataireInfosParentPersonnel(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireInfosParentPersonnelTableau(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool ModifierAvecSMSPersonnel(Cardinal ANumero, bool AValeur);
bool ModifierAvecSMSPersonnelTableau(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool ModifierAccepteEmailPersonnel(Cardinal ANumero, bool AValeur);
bool ModifierAccepteEmailPersonnelTableau(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool ModifierAccepteCourrierPersonnel(Cardinal ANumero, bool AValeur);
bool ModifierAccepteCourrierPersonnelTableau(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool SupprimerPersonnelTableau(TOpenArray<Cardinal> ANumeros);

// False without a call when the staff member or his identity record does not exist.
bool SupprimerAuthentifiantENTPersonnel(Cardinal ANumero);
bool SupprimerAuthentifiantCASPersonnel(Cardinal ANumero);
bool SupprimerAuthentifiantsCASPersonnelTableau(TOpenArray<Cardinal> ANumeros);

}  // namespace VerEnveloppesPersonnel
}  // namespace ql
