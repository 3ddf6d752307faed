// Choices and search criteria shared by the absence and lateness screens.
#pragma once

#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

// The unit in which absences are counted.
enum class TypeChoixComptabilisation : Byte {
  HeuresDeCours,
  DemiJBrutes,
  DemiJCalculees,
  DemiJBulletin
};
QL_ENUM(TypeChoixComptabilisation, HeuresDeCours, DemiJBrutes, DemiJCalculees, DemiJBulletin)

// The kind of record a school-life list shows.
enum class TypeChoixRessourceAbsence : Byte {
  AbsencesEtRetards,
  Absences,
  Retards,
  AbsenceRepas,
  Infirmeries,
  AbsenceInternat
};
QL_ENUM(TypeChoixRessourceAbsence, AbsencesEtRetards, Absences, Retards, AbsenceRepas, Infirmeries,
        AbsenceInternat)

enum class TypeReponse : Byte { OUI, NON };
QL_ENUM(TypeReponse, OUI, NON)

// Filters on a yes/no property: the answers accepted (both: no filter).
using TypeRecevabilite = SetOf<TypeReponse, 0, 1>;
using TypeRegleeAdmin = SetOf<TypeReponse, 0, 1>;
using TypeEstMotifSante = SetOf<TypeReponse, 0, 1>;
using TypeEstHorsEtab = SetOf<TypeReponse, 0, 1>;

// A period given by its first and last date-times.
struct TypeDatePeriode {
  TDateTime Debut;
  TDateTime Fin;
};
QL_RECORD(TypeDatePeriode, Debut, Fin)

struct TypeCritereAbsence {
  TypeDatePeriode PeriodeNotation;
  bool QueCriterePeriode = false;
  TypeChoixComptabilisation ChoixUnite = TypeChoixComptabilisation::HeuresDeCours;
  bool AvecDuree = false;
  TypeRecevabilite Recevabilite;
  TypeRegleeAdmin RA;
  Cardinal DureeMinAbs = 0;
  Integer NbRetardMin = 0;
  TypeEstMotifSante EstMotifSante;
  TypeEstHorsEtab EstHorsEtab;
  bool RechercheMotif = false;
  TypeEnsembleCardinal ListeMotif;  // reason numbers, 0 for no reason
  bool SansCourrier = false;
  bool EnvoiUrgent = false;
  bool AvecMinEnvoi = false;
  bool AvecReponse = false;
  Integer NbMinEnvoi = 0;
  TDateTime DateDuJour;
};
using TypePtrCritereAbsence = TypeCritereAbsence*;

namespace Types_ParametreAbsence {

// The search criteria of the absence list and of the lateness list, and the captions of the six
// kinds of records, filled by the absence screens; empty at start.
extern TypeCritereAbsence CritereAbsence;
extern TypeCritereAbsence CritereRetard;
extern TableauEnum<TypeChoixRessourceAbsence, String> LibellesChoixRessourceAbsence;

// End of the process: releases the values.
void Finaliser();

}  // namespace Types_ParametreAbsence
}  // namespace ql
