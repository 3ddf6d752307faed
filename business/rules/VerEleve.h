// Rules and read operations over the pupils of the current base: finding a pupil, the texts the
// screens, prints and exports show for a pupil, and a few counts and lists. Operations named
// ...EleveCourant read the pupil under the pupil cursor; their twins by number leave the caller's
// cursor where it was. Texts of a pupil that does not exist are empty unless told otherwise.
#pragma once

#include <vector>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql {

struct TypeEleve;
struct TypePeriodeNotationCalcul;

class TEleve {
 public:
  // The pupil of base A_IBase with the same name, first name and birth date as AEleve (exact
  // comparison); 0 when none. Without base number: the current base.
  static Cardinal GetArticleNumero(Integer A_IBase, const TypeEleve& AEleve);
  static Cardinal GetArticleNumero(const TypeEleve& AEleve);
  // Something is left of the national identifier once leading and trailing characters below 33
  // are removed.
  static bool IneValid(const String& AIne);
  // "Nom Prenom"; raises EExceptionArticleInexistant for a number that is no pupil.
  static String StrNomEtPrenom(Cardinal ANumero);
  // "O" when the regional-language option is set, else "N"; raises for a number that is no pupil.
  static String StrOptionLangueRegionaleActive(Cardinal ANumero);
  // The pupils of ATableau, in its order, who take the regional-language option; raises for a
  // number that is no pupil.
  static std::vector<Cardinal> ListeDesElevesDuTableauAvecOptionLangueRegionale(TOpenArray<Cardinal> ATableau);

  // The subject services (not the sub-subject ones) among the services of the pupil's classes and
  // groups over the period, in walk order. The pupil cursor is left on the pupil.
  static std::vector<Cardinal> ListeNumeroServicesPeresEleve(Cardinal AEleveNumero, TDateTime ADateDebut,
                                                             TDateTime ADateFin);
  // Over the school year: whether one of the pupil's subject services teaches the subject / those
  // that do, in list order.
  static bool TrouverMatiereDansServicesDeLEleve(Cardinal ANumeroMatiere, Cardinal ANumeroEleve);
  static std::vector<Cardinal> ListeServicesDansLaMatiereNumeroPourEleveNumero(Cardinal ANumeroMatiere,
                                                                               Cardinal ANumeroEleve);
  // The pupils of a teaching service over the period's dates: a group service's pupils of the
  // group (those also in its class when it has one), in the group's relation order; else the
  // pupils of its class. Empty for a service that does not exist.
  static std::vector<Cardinal> ListeElevesDuServiceNumero(Cardinal ANumeroService,
                                                          const TypePeriodeNotationCalcul& APeriodeNotationCalcul);
};

namespace VerEleve {

// --- Look-ups (the cursor moves to the pupil found) ---
bool ChercherEleveParIdent(Cardinal AIdent);
bool ChercherEleveParNumeroNational(const String& ANumeroNational);
// The cursor does not move; 0 when no pupil has exactly that national number.
Cardinal NumeroEleveParNumeroNational(const String& ANumeroNational);

// --- Counts and lists ---
Integer NombreDEleves();
// AListe receives every pupil in record order; answers their count.
Integer ListeTousLesEleves(std::vector<Cardinal>& AListe);
// The pupils marked extracted (every pupil when all are).
Integer NombreDElevesExtraits();
bool EleveCourantAQuitteLEtablissement();
// Walk callback: adds the current pupil to the TypeEnsembleCardinal given as data.
bool AjouterEleveCourant(void* AEnsemble);

// --- Texts ---
String StrNumeroNationalEleveCourant();
String StrNumeroNationalEleve(Cardinal ANumero);
// In the short date format of the format settings; empty without birth date.
String StrDateDeNaissanceEleveCourant();
String StrDateDeNaissanceEleve(Cardinal ANumero);
// The long label of the pupil's regime (AInternatSeul: only a boarding one); AParentheses puts
// a non-empty text between parentheses.
String StrRegimeEleveCourant(bool AInternatSeul, bool AParentheses);
String StrRegimeEleve(Cardinal ANumero, bool AInternatSeul, bool AParentheses);
// The birth town with its department; empty without town table or town.
String StrVilleNaissanceEleveCourant();
String StrVilleNaissanceEleve(Cardinal ANumero);
String StrMEFEleveCourant();
String StrMEFEleve(Cardinal ANumero);
String StrNiveauASSR(Integer ANiveau);
// Splits at the first two spaces (a first space at position 1 keeps the whole text in AMot1);
// AMot3 keeps any further spaces.
void DecouperEnTroisMots(const String& ATexte, String& AMot1, String& AMot2, String& AMot3);
// The pupil exists and sits one of the two exams of the "SCP" series.
bool EleveAUnExamenSCP(Cardinal ANumero);

// One of the current pupil's services over the period is taught by the teacher under the
// teacher cursor.
bool EleveCourantAProfesseurCourant(TDateTime ADateDebut, TDateTime ADateFin);
// The pupils of the current level's classes over the school year, counted class by class.
Integer NombreDElevesDuNiveauCourant();
// The names of the pupil's classes over the period, in class-name order, joined by ", ".
String StrClassesEleveCourantSurLaPeriode(TDateTime ADateDebut, TDateTime ADateFin);
String StrClassesEleveSurLaPeriode(Cardinal ANumero, TDateTime ADateDebut, TDateTime ADateFin);
// The name of the current pupil's class at the date; empty when none.
String StrClasseEleveCourantALaDate(TDateTime ADate);
// The name of the class whose membership ends last over the period; empty when none.
String StrDerniereClasseEleveCourantSurLaPeriode(TDateTime ADateDebut, TDateTime ADateFin);
String StrClasseDeLEleveSurLaPeriode(Cardinal ANumero, TDateTime ADateDebut, TDateTime ADateFin);

// The pupil's scrambled login and the password as shown (the stored form of "*****" when it is
// hidden); the by-number forms answer the empty form for a number that is no pupil.
TypeLoginCrypte LoginEleveCourant();
TypeLoginCrypte LoginEleve(Cardinal ANumero);
TypeMotDePasseCrypte MotDePasseAfficheEleveCourant();
TypeMotDePasseCrypte MotDePasseAfficheEleve(Cardinal ANumero);
bool MotDePasseMasqueEleveCourant();

}  // namespace VerEleve
}  // namespace ql
