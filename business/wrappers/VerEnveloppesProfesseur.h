// Success-flag wrappers over the teacher service, and over the authenticator service for the
// teachers' CAS logins: the screens change a teacher through them (true once the operation has
// returned, false when anything was raised; creations answer the new number, 0 on failure).
#pragma once

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

struct TypeProfesseur;
struct TypeCoordonnees;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

namespace VerEnveloppesProfesseur {

Cardinal CreerProfesseur(const String& ANom, const String& APrenom);
bool CreerProfesseurEtAcceder(const String& ANom, const String& APrenom);
bool ModifierProfesseurSurModele(Cardinal ANumero, TypeProfesseur& AProfesseur, bool ATenterDeRestaurer);
bool ModifierNomProfesseur(Cardinal ANumero, const String& ANom);
bool ModifierPrenomProfesseur(Cardinal ANumero, const String& APrenom);
bool ModifierEmailProfesseur(Cardinal ANumero, const String& AEmail);
bool ModifierCiviliteProfesseur(Cardinal ANumero, Cardinal ANumeroCivilite);
bool ModifierCiviliteProfesseurCourant(Cardinal ANumeroCivilite);
bool ModifierDisciplineProfesseur(Cardinal ANumero, Cardinal ANumeroDiscipline);
bool ModifierDisciplineProfesseurCourant(Cardinal ANumeroDiscipline);
bool ModifierDateNaissanceProfesseur(Cardinal ANumero, TDateTime ADate);
bool ModifierVilleNaissanceProfesseur(Cardinal ANumero, Cardinal ANumeroVille);
bool ModifierNumeroInseeProfesseur(Cardinal ANumero, const String& ANumeroInsee);
bool ModifierCoordonneesProfesseur(Cardinal ANumero, const TypeCoordonnees& ACoordonnees);
bool ModifierAccepteSMSProfesseur(Cardinal ANumero, bool AValeur);
bool ModifierAutorisationProfesseur(Cardinal ANumero, Cardinal ANumeroAutorisation);
bool ModifierPaysProfesseur(Cardinal ANumero, Cardinal ANumeroPays);
// The scrambled login reaches the service as its hexadecimal text.
bool ModifierLoginInternetProfesseur(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierNomJeuneFilleProfesseur(Cardinal ANumero, const String& ANom);
bool ModifierInspecteurProfesseur(Cardinal ANumero, Cardinal ANumeroInspecteur);
// The scrambled password reaches the service as its hexadecimal text.
bool ModifierMotDePasseQuillaryProfesseur(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse);
bool ModifierNumeroGenerationProfesseur(Cardinal ANumero, Cardinal ANumeroGeneration);
// Each element in list order; false when one failed (the others are still changed).
bool ModifierNumeroGenerationDesProfesseurs(TOpenArray<Cardinal> AListe, Cardinal ANumeroGeneration);
bool ModifierNUMENProfesseur(Cardinal ANumero, const String& ANUMEN);
bool ModifierAutorisationConsultationCDTProfesseur(Cardinal ANumero, bool AValeur);
// The array is emptied first.
bool ProfesseursSansPhoto(TCardinalDynArray& ANumeros);

// Array wrappers: an empty array calls nothing and answers true.
bool SupprimerProfesseurs(TOpenArray<Cardinal> ANumeros);
bool ModifierCiviliteDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroCivilite);
bool ModifierDisciplineDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroDiscipline);
bool ModifierAccepteSMSDesProfesseurs(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool ModifierAutorisationDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroAutorisation);
bool ModifierPaysDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal ANumeroPays);
bool InitialiserMotDePasseQuillaryDesProfesseurs(TOpenArray<Cardinal> ANumeros);
bool ModifierAutorisationConsultationCDTDesProfesseurs(TOpenArray<Cardinal> ANumeros, bool AValeur);

// The teacher's CAS authenticator, when he has one (true without a call otherwise).
bool SupprimerAuthentifiantCASProfesseur(Cardinal ANumero);
// The CAS authenticators of the existing teachers of the array, in array order, in one call.
bool SupprimerAuthentifiantsCASDesProfesseurs(TOpenArray<Cardinal> ANumeros);

}  // namespace VerEnveloppesProfesseur
}  // namespace ql
