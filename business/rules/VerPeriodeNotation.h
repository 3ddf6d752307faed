// Grading periods and the program's current period choice: which period is current, how a choice
// becomes a pair of dates, how a date falls into an official period, the texts of periods. The
// current choice is one process-wide state shared by every screen (user-interface thread only).
#pragma once

#include <array>
#include <vector>

#include "business/toolkit/Parcours.h"
#include "foundation/core/TypesUtiles.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/types/Type_PeriodeDeNotation.h"
#include "tables/types/Type_PeriodeNotationOfficielle.h"

namespace ql {

class TBaseXiVer;
struct TypePeriodeNotation;

class TPeriodeNotation {
 public:
  // The period of base A_IBase labelled ALibelle; 0 when none (or no such base).
  static Cardinal GetArticleNumero(Integer A_IBase, const String& ALibelle);
  static Cardinal GetArticleNumero(const String& ALibelle);
  // The predefined period of the rhythm holding the date, found by its label; 0 outside the year
  // (its last day included), for the rhythms Aucun and Multiple, or when no period has the label.
  static Cardinal GetArticleNumero(TypeGenreNotation AGenreNotation, TDateTime ADate);
  static TypePeriodeNotationOfficielle GetPeriodeOfficielle(TypeGenreNotation AGenreNotation, TDateTime ADate);
  static bool EstUnePeriodeNotationOfficielle(const TypePeriodeNotation& AArticle);
  static bool EstUnePeriodeNotationOfficielle(Cardinal ANumero);
  static String StrLibelle(Cardinal ANumero);
  // By number ranges: the predefined periods are records 1 to 6 (checked when a base opens,
  // VerPeriodeNotation::VerifierPeriodesPredefinies).
  static bool GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation AGenreNotation,
                                                             Cardinal ANumeroPeriodeNotation);
};

class TUtilitairePeriodeNotation {
 public:
  static Cardinal ConvertChoixParNotationEnNumeroPeriode(TypeGenreNotation AGenreNotation);
  static Cardinal ConvertNumeroPeriodeEnChoixParNotation(Cardinal ANumeroPeriode);
};

namespace VerPeriodeNotation {

// --- The current choice ---
TypeChoixNotation ChoixNotationCourant();
void SetChoixNotationCourant(TypeChoixNotation AChoix);
TypeChoixNotation ChoixNotationSauve();
bool ChoixNotationForce();
TypeGenreNotation GenreNotationCourant();
Cardinal NumeroPeriodeNotationCourante();
void SetNumeroPeriodeNotationCourante(Cardinal ANumero);
const TypePeriodeNotationCalcul& PeriodeNotationCalculCourante();
const std::array<Integer, 3>& CouleursPeriodes();
// The remembered position within each rhythm for the current base (1 year, 2..4 first to third
// period, 0 none).
Cardinal ChoixParNotation(TypeGenreNotation AGenreNotation);

// ATableauPeriodes: remembered period numbers, most recent first.
void InitialiserPeriodeNotationCourante(TOpenArray<Cardinal> ATableauPeriodes);
TypePeriodeNotationCalcul GetPeriodeNotationCalculCourante();
TypePeriodeNotationCalcul ConstruirePeriodeNotationCalcul(TypeChoixNotation AChoix, Cardinal ANumeroPeriode,
                                                          TDateTime ADateDebut, TDateTime ADateFin);
TypePeriodeNotationCalcul RemplirPeriodeNotationCalcul(Cardinal ANumeroPeriode);
Cardinal NumeroPeriodeNotationCouranteDuGenre(TypeGenreNotation AGenreNotation);
Cardinal NumeroPremierePeriodeDuGenre(TypeGenreNotation AGenreNotation);
void SauverPeriodeNotationCourante();
void RestaurerPeriodeNotationCourante();

// --- Periods ---
String StrNomPeriodeNotation(Cardinal ANumero);
String StrTrimestre(TypeNotationTrimestrielle ATrimestre);
String StrSemestre(TypeNotationSemestrielle ASemestre);
TypePeriodeDeNotation LireInfosPeriodeNotation(Cardinal ANumero);
bool PeriodeNotationADateDebut(Cardinal ANumero);
bool PeriodeNotationADateFin(Cardinal ANumero);
TDateTime DateDebutPeriodeNotationCourante();
TDateTime DateFinPeriodeNotationCourante();
bool EstDernierePeriodeDuRythme(Cardinal ANumero);
Integer RangPeriodeDansSonRythme(Cardinal ANumero);
Integer NombrePeriodesDuRythmeDeLaClasseCourante();
bool ParcourirPeriodesNotation(TRappelParcours ARappel, void* AData);
bool ParcourirPeriodesNotationOfficielles(TRappelParcours ARappel, void* AData);
Integer ComparerPeriodesNotationCalcul(const TypePeriodeNotationCalcul& A, const TypePeriodeNotationCalcul& B);
// Today brought into the school year, as both ends.
void DatesAujourdhuiDansLAnnee(TDateTime& ADebut, TDateTime& AFin);
// Whether period N fits the current choice (the assignment and assignment-service cursors give
// the assignment's date and periods for the between-dates and by-period choices).
bool PeriodeCorrespondAuChoixCourant(Cardinal ANumeroPeriode, bool AStrict);

// Callback of the class walks: adds the current class's rhythm to the set of rhythms AData
// points to (a TypeEnsembleGenreNotation).
bool AjouterGenreNotationDeLaClasseCourante(void* AData);
// The week around today: from the latest day (today included) on the grid's first week day, not
// before the year's start, for seven days at most, not past the calendar's last day.
void DatesSemaineCourante(TDateTime& ADebut, TDateTime& AFin);
// Whether a service of the current assignment fits the current choice (see the rules with the
// definition).
bool DevoirCourantDansPeriodeCourante(const Cardinal* APNumeroClasse);
bool DevoirCourantDansPeriodeCouranteStrict(const Cardinal* APNumeroClasse);
// The dates of period P for class C: P translated to the class's rhythm, the class's end dates of
// its periods read from its period-class relations (a predefined period) or from the period
// itself. A class that does not exist gives the whole year.
void DatesPeriodeNotationDeLaClasse(Cardinal ANumeroPeriode, Cardinal ANumeroClasse, TDateTime& ADateDebut,
                                    TDateTime& ADateFin);
// The class's end date of a period: a predefined period's is the closing date of the class's
// relation with it (0 when none), another period's its own end date.
TDateTime DateFinPeriodeDeLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriode);
// The predefined periods of the rhythms the classes use that some class with services still has
// open (marks and appreciations), in the order trimesters, semesters, year.
std::vector<Cardinal> ListePeriodesPredefiniesOuvertes();
// Opening correction (when the base's option flags hold 8): every pair (period, class) without
// relation gets one; a refused creation is passed over.
void CorrigerRelationsPeriodeNotationClasse(bool AOptionCorrection);

// Raises when a predefined period the base declares is not at its record (1 to 6 in kind order):
// the rules by number ranges would give wrong answers on such a base. Undeclared kinds pass.
void VerifierPeriodesPredefinies(TBaseXiVer& ABase);
// Back to the state of a program that has just loaded.
void Reinitialiser();

}  // namespace VerPeriodeNotation
}  // namespace ql
