// Which pupils belong to which class and when, over the current base's pupil-resource relations
// (a relation belongs to a period when it starts on or before its end and ends on or after its
// start). Routines that move a cursor other than the one their contract names restore it.
#pragma once

#include <vector>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

class TBaseXiVer;

class TRelationClasseEleve {
 public:
  // The distinct pupils of the class over the period.
  static Integer NombreDElevesDeLaClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
  // The classes of the pupil over the period, each once, at the place of its latest relation in
  // the order (end date, class).
  static std::vector<Cardinal> ListeDesClassesDeLEleveNumeroSansDoublon(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                        TDateTime ADateFin);
  // The name of the class of relation ANumero (a missing relation raises).
  static String StrClasse(Cardinal ANumero);
  // "du dd/mm au dd/mm" ("/yy" added with AAvecAnnee), both ends brought into the school year.
  static String StrPeriode(Cardinal ANumero, bool AAvecAnnee);
  static String StrClasseEtPeriode(Cardinal ANumero, bool AAvecAnnee);
};

namespace VerRelationClasseEleve {
// The pupils of the class over the period, ascending.
std::vector<Cardinal> ListeElevesDeLaClasseEntreDates(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
Integer NombreDElevesDeLaClasseCouranteEntreDates(TDateTime ADateDebut, TDateTime ADateFin);
Integer NombreDElevesDeLaClasseEntreDates(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
Integer NombreDeClassesDeLEleveCourant(TDateTime ADateDebut, TDateTime ADateFin);
// The class relation of the current pupil covering the date when there is exactly one; else 0.
Cardinal RelationClasseDeLEleveCourantALaDate(TDateTime ADate);
// False for an empty array; else the last class of the year of the first pupil, and whether every
// other pupil has the same (0 and false at the first that differs).
bool ClasseCommuneDesEleves(TOpenArray<Cardinal> ATableauEleves, Cardinal& ANumeroClasse);
// The last class relation (greatest end) of the current pupil in the current class overlapping
// the period (the school year to the open end without dates): the relation cursor is left on it.
bool AccederDerniereRelationEleveCourantDansClasseCourante();
bool AccederDerniereRelationEleveCourantDansClasseCouranteEntreDates(TDateTime ADateDebut, TDateTime ADateFin);
// That relation's end (capped at the year's end) / start (at least the year's start); 0 when none.
TDateTime DateSortieEleveCourantDeLaClasseCourante(TDateTime ADateDebut, TDateTime ADateFin);
TDateTime DateEntreeEleveCourantDansLaClasseCourante(TDateTime ADateDebut, TDateTime ADateFin);
// Among the current pupil's class relations covering the date: the end of the one that starts
// first (capped at the year's end) / the start of the one that ends last (at least the year's
// start); 0 when none.
TDateTime DateFinClasseEleveCourantALaDate(TDateTime ADate);
TDateTime DateDebutClasseEleveCourantALaDate(TDateTime ADate);
// The start of the pupil's class relation overlapping the period that ends last; 0 when none.
TDateTime DateDebutClasseEleveEntreDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
// The end of the pupil's last relation in the class, formatted; empty without one, and with
// ASansFinDAnnee when it ends on the year's last day.
String StrDateSortieEleveDeLaClasse(Cardinal ANumeroEleve, Cardinal ANumeroClasse, StringView AFormat,
                                    bool ASansFinDAnnee);
// Moves the class cursor to the current pupil's last class of the year (left there).
bool AccederDerniereClasseEleveCourant();
bool DerniereClasseEleveCourantEstClasseCourante();
bool DerniereClasseEleveCourantEstDeTroisieme();
// A class relation, at any date, to a class of the third-year level.
bool ExisteEleveEnClasseDeTroisieme();

// Whether the pupil of the relation under the relation cursor has a grade in a teaching service
// of the relation's resource: for a class, a service of that class (its own or one of its
// groups'); for a group, a service of that group. (The class-deletion test asks whether grades of
// the class's pupils keep the class in use.)
bool EleveDeLaRelationCouranteANotesDansLeGroupe();
// Opening correction (when the base's option flags hold 8): the class relations without class,
// without pupil or starting after they end are deleted through the membership service in one
// call; a refusal is traced and the opening goes on.
void CorrigerRelationsClasseEleve(bool AOptionCorrection);
// Correction of bases whose data are older than version 12, on the base being opened (not the
// current one): every pupil-resource relation ending after the year's last day ends on it. The
// service's answer is not read and nothing it raises leaves the routine.
void CorrigerDatesFinRelationsRessourceEleve(TBaseXiVer& ABase);
}  // namespace VerRelationClasseEleve

}  // namespace ql
