// Teachers' timetable constraints (one record per teacher): limits of hours, free days,
// shortened days and half-board days, counted in places of the time grid.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/types/Type_JoursSemaine.h"

namespace ql {

class TParametresGrille;

struct TypeContraintesProfesseur {
  Cardinal Ident = 0;
  ByteBool TravailEnDemiJournee;
  Cardinal MaxHeuresParJour = 0;
  Cardinal MaxHeuresMatin = 0;
  Cardinal MaxHeuresApresMidi = 0;
  Cardinal MaxMatinsTravailles = 0;
  Cardinal MaxApresMidisTravailles = 0;
  Cardinal JoursLibresGarantis = 0;
  Cardinal DemiJoursLibresGarantis = 0;
  Cardinal JoursEcourtesAuPlusTotGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTot = 0;
  Cardinal JoursEcourtesAuPlusTardGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension;
};
QL_RECORD(TypeContraintesProfesseur, Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi,
          MaxMatinsTravailles, MaxApresMidisTravailles, JoursLibresGarantis, DemiJoursLibresGarantis,
          JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
          NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)

class TXiContraintesProfesseur_Base : public TXiClientServeur<TypeContraintesProfesseur> {
  QL_CLASS(TXiContraintesProfesseur_Base, TXiClientServeur<TypeContraintesProfesseur>)
};

class TXiContraintesProfesseur : public TXiContraintesProfesseur_Base {
  QL_CLASS(TXiContraintesProfesseur, TXiContraintesProfesseur_Base)

 public:
  explicit TXiContraintesProfesseur(TParametresGrille* AGrille) : FGrille(AGrille) {}
  // Read from the grid at the time of the call: one sequence of shortening, its half-board days.
  void InitialiserArticle(TypeContraintesProfesseur& AContenu) override;

 private:
  TParametresGrille* FGrille;
};

}  // namespace ql
