// The timetable constraints of a class: hours a day, a morning or an afternoon, worked mornings
// and afternoons of a week, guaranteed shortened days and the half-board days. Each class refers
// to one record.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_JoursSemaine.h"

namespace ql {

class TParametresGrille;

struct TypeContraintesClasse {
  Cardinal Ident = 0;
  ByteBool TravailEnDemiJournee;
  Cardinal MaxHeuresParJour = 0;
  Cardinal MaxHeuresMatin = 0;
  Cardinal MaxHeuresApresMidi = 0;
  Cardinal MaxMatinsTravailles = 0;
  Cardinal MaxApresMidisTravailles = 0;
  Cardinal JoursEcourtesAuPlusTotGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTot = 0;  // in places of the grid
  Cardinal JoursEcourtesAuPlusTardGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTard = 0;  // in places of the grid
  TypeJoursSemaine JoursConcernesDemiPension;    // worked columns of the grid
};
QL_RECORD(TypeContraintesClasse, Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi,
          MaxMatinsTravailles, MaxApresMidisTravailles, JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
          JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)

namespace TableKel_ContraintesClasse {
// The defaults that the timetable constraints of classes and of teachers share: 8 mornings and 8
// afternoons (one more than the days of a week: no limit), shortenings of one sequence, the
// grid's half-board columns, read at the time of the call. T is TypeContraintesClasse or
// TypeContraintesProfesseur.
template <typename T>
void InitialiserContraintes(T& AContenu, const TParametresGrille& AGrille);
}  // namespace TableKel_ContraintesClasse

class TXiContraintesClasse_Base : public TXiClientServeur<TypeContraintesClasse> {
  QL_CLASS(TXiContraintesClasse_Base, TXiClientServeur<TypeContraintesClasse>)
};

class TXiContraintesClasse : public TXiContraintesClasse_Base {
  QL_CLASS(TXiContraintesClasse, TXiContraintesClasse_Base)

 public:
  // The grid is not owned and must outlive the table.
  explicit TXiContraintesClasse(TParametresGrille* AParametresGrille) : FParametresGrille(AParametresGrille) {}

  // 8 mornings and 8 afternoons, shortenings of one sequence, the grid's half-board columns.
  void InitialiserArticle(TypeContraintesClasse& AContenu) override;

 private:
  TParametresGrille* FParametresGrille;
};

}  // namespace ql
