// Two questions about a class: which level-period relation applies to it for a grading period,
// and the default date of each of the six orientation entry steps, which follows the class's
// grading rhythm.
#pragma once

#include "engine/tables/BaseXi.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TParametresAnnee;
class TXiClasse;
class TXiPeriodeNotation;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TRequetesPlaces;

class TRequetesClasse : public TRequetesXi {
  QL_CLASS(TRequetesClasse, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesClasse(TParametresAnnee* AParametresAnnee, TXiClasse* AClasses, TXiPeriodeNotation* APeriodes,
                  TXiRelationNiveauPeriodeNotation* ARelationsNiveauPeriode,
                  TXiRelationPeriodeNotationClasse* ARelationsPeriodeClasse, TRequetesPlaces* ARequetesPlaces)
      : FParametresAnnee(AParametresAnnee),
        FClasses(AClasses),
        FPeriodes(APeriodes),
        FRelationsNiveauPeriode(ARelationsNiveauPeriode),
        FRelationsPeriodeClasse(ARelationsPeriodeClasse),
        FRequetesPlaces(ARequetesPlaces) {}

  // 0 when the period or the class does not exist.
  Cardinal GetRelationNiveauPeriodeDeLaClasse(Cardinal APeriode, Cardinal AClasse);
  // Step 0 to 5; the first day of the year for a class of no single rhythm or a step out of
  // range, 0 for a step the rhythm has no date for.
  TDateTime DateSaisieOrientationParDefaut(Cardinal AClasse, Integer AEtape);

 private:
  TParametresAnnee* FParametresAnnee;
  TXiClasse* FClasses;
  TXiPeriodeNotation* FPeriodes;
  TXiRelationNiveauPeriodeNotation* FRelationsNiveauPeriode;
  TXiRelationPeriodeNotationClasse* FRelationsPeriodeClasse;
  TRequetesPlaces* FRequetesPlaces;

  // The first working day after the class council of the predefined period of kind AGenre; 0
  // when no council date is kept.
  TDateTime DateApresConseil(Cardinal AClasse, Integer AGenre);
};

}  // namespace ql
