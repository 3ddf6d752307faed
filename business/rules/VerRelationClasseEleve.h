// Which pupils belong to which class and when, over the current base's pupil-resource relations
// (a relation belongs to a period when it starts on or before its end and ends on or after its
// start). Routines that move a cursor other than the one their contract names restore it.
#pragma once

#include <vector>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TRelationClasseEleve {
 public:
  // The distinct pupils of the class over the period.
  static Integer NombreDElevesDeLaClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
  // The classes of the pupil over the period, each once, at the place of its latest relation in
  // the order (end date, class).
  static std::vector<Cardinal> ListeDesClassesDeLEleveNumeroSansDoublon(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                        TDateTime ADateFin);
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
// Whether the pupil of the relation under the relation cursor has a grade in a teaching service
// of the relation's resource: for a class, a service of that class (its own or one of its
// groups'); for a group, a service of that group. (The class-deletion test asks whether grades of
// the class's pupils keep the class in use.)
bool EleveDeLaRelationCouranteANotesDansLeGroupe();
}  // namespace VerRelationClasseEleve

}  // namespace ql
