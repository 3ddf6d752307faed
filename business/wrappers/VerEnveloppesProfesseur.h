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
struct TypeAuthentifiant;
enum class TypeModeCalculLogin : Byte;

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

// Addresses, phones, flags, identities and logins; the array forms of the remaining values.
bool ModifierAdresse1Professeur(Cardinal ANumero, const String& ATexte);
bool ModifierAdresse2Professeur(Cardinal ANumero, const String& ATexte);
bool ModifierAdresse3Professeur(Cardinal ANumero, const String& ATexte);
bool ModifierAdresse4Professeur(Cardinal ANumero, const String& ATexte);
bool ModifierCodePostalProfesseur(Cardinal ANumero, const String& ATexte);
bool ModifierVilleProfesseur(Cardinal ANumero, const String& ATexte);
bool ModifierTelephoneFixeProfesseur(Cardinal ANumero, const String& ATexte);
bool ModifierTelephonePortableProfesseur(Cardinal ANumero, const String& ATexte);
bool ModifierIndicatifProfesseur(Cardinal ANumero, const String& ATexte);
bool ModifierAccepteEmailProfesseur(Cardinal ANumero, bool AValeur);
bool ModifierAccepteCourrierProfesseur(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireInfosGeneralesProfesseur(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireInfosParentProfesseur(Cardinal ANumero, bool AValeur);
bool ModifierAuthentifiantProfesseur(Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant, bool AActualiser);
bool ModifierAuthentifiantENTProfesseur(Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant, bool AActualiser);
bool ModifierAuthentifiantCASProfesseur(Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant, bool AActualiser);
bool ModifierAuthentifiantQuillaryProfesseur(Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant, bool AActualiser);
bool ModifierLoginCASProfesseur(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierLoginENTProfesseur(Cardinal ANumero, const TypeLoginCrypte& ALogin);
bool ModifierMotDePasseInternetProfesseur(Cardinal ANumero, const TypeMotDePasseCrypte& AMotDePasse, bool AValeur);
bool ModifierDiplomeDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal AValeur);
bool ModifierGradeDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal AValeur);
bool ModifierEchelonGradeDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal AValeur);
bool ModifierModaliteAffectationDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal AValeur);
bool ModifierModaliteServiceDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal AValeur);
bool ModifierDisciplineRecrutDesProfesseurs(TOpenArray<Cardinal> ANumeros, Cardinal AValeur);
bool ModifierDestinataireInfosGeneralesDesProfesseurs(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool ModifierDestinataireInfosParentDesProfesseurs(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool ModifierAccepteEmailDesProfesseurs(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool ModifierAccepteCourrierDesProfesseurs(TOpenArray<Cardinal> ANumeros, bool AValeur);
bool ModifierLoginInternetSelonModeDesProfesseurs(TOpenArray<Cardinal> ANumeros, TypeModeCalculLogin AMode);
bool ModifierLoginENTSelonModeDesProfesseurs(TOpenArray<Cardinal> ANumeros, TypeModeCalculLogin AMode);
bool ModifierAleatoirementMotDePasseInternetDesProfesseurs(TOpenArray<Cardinal> ANumeros);

}  // namespace VerEnveloppesProfesseur
}  // namespace ql
