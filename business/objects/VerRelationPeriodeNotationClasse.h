// The rules over the relations between a class and a grading period: the class's report-card
// template, coefficient, rounding, closings and school-life closing date in a period, the period of
// a rank of the class's rhythm, and the corrections of the file control. Routines that move a
// shared cursor put it back, except those that say they position it.
#pragma once

#include "business/toolkit/Parcours.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"
#include "tables/types/Type_Arrondi.h"
#include "tables/types/Type_GenreNotation.h"

namespace ql {

struct TypeRelationPeriodeNotationClasse;

class TRelationPeriodeNotationClasse {
 public:
  // The relation of exactly that class and period; 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
  // The record of that relation; false (AArticle unchanged) when there is none.
  static bool GetArticle(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                         TypeRelationPeriodeNotationClasse& AArticle);
};

namespace VerRelationPeriodeNotationClasse {

// Whether period P suits a class of that rhythm (the predefined periods are records 1 to 6).
bool PeriodeValidePourLeRythme(TypeGenreNotation AGenre, Cardinal APeriode);

// Position the relation cursor on the relation (left there); false when none (the cursor stays).
bool ChercherRelationPeriodeNotationClasse(Cardinal AClasse, Cardinal APeriode);
bool ChercherRelationDeLaClasseCourante(Cardinal APeriode);
// The template of the class in the period when the relation exists and the period suits the
// class's rhythm; else 0. The relation cursor is left on the relation.
Cardinal GetBulletinDeLaClasseCourante(Cardinal APeriode);
Cardinal GetBulletinDeLaClasse(Cardinal AClasse, Cardinal APeriode);
// 256 (1.00) / PasDArrondi when there is no relation.
Word GetCoefficientPeriodeDeLaClasse(Cardinal AClasse, Cardinal APeriode);
TypeArrondi GetArrondiPeriodeDeLaClasse(Cardinal AClasse, Cardinal APeriode);
bool AppClotureePourLaClasse(Cardinal APeriode, Cardinal AClasse);
// A class service: its class's relation is closed (marks or appreciations); a group service: one
// of its child services' class relation is.
bool PeriodeClotureePourLeService(Cardinal APeriode, Cardinal AService);
// A period of the school's own (neither 0 nor predefined): its end date; else the relation's
// school-life closing date, 0 without relation.
TDateTime DateClotureVSPeriodeDeLaClasse(Cardinal AClasse, Cardinal APeriode);
bool ClasseAPeriodeDeSonRythmeCloturee(Cardinal AClasse);
bool ClasseAUnePeriodeCloturee(Cardinal AClasse);
bool ClasseAUnePeriodeNonCloturee(Cardinal AClasse);
// The current class's relations with the periods below 6 use one template (those with none met
// before the first template aside).
bool MemeBulletinPourLesPeriodesDeLaClasseCourante();
// Rank 1..3 of a trimestrial class, 1..2 of a semestrial one, 1 of an annual one; else 0.
Cardinal GetPeriodeNotationDeRangDeLaClasseCourante(Cardinal ARang);
// The year parameters' date of the predefined period of that label; 0 for any other label.
TDateTime DateClotureVSParDefautDuLibelle(const String& ALibelle);
void InitialiserDateClotureVSRelationCourante();
// Walk callback: reopens the marks and appreciations of the current relation; answers false.
bool RouvrirNotesEtAppreciationsRelationCourante(void* AData);
bool ParcourirRelationsPeriodeNotationClasse(TRappelParcours ARappel, void* AData);
bool ParcourirRelationsDeLaClasseCourante(TRappelParcours ARappel, void* AData);
bool ParcourirRelationsDeLaPeriodeCourante(TRappelParcours ARappel, void* AData);
// The file control's correction; AOptionCorrection: the base's option flags hold 8.
void ControlerRelationsPeriodeNotationClasse(bool AOptionCorrection);

}  // namespace VerRelationPeriodeNotationClasse
}  // namespace ql
