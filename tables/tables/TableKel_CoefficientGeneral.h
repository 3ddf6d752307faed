// General coefficients: the coefficient of one subject in one context (a simulation, a
// coefficient set of a class in a period, or a class in a period by default). A context has one
// coefficient per subject. The predefined periods share the coefficients stored under the first
// term; the readers fold a predefined period onto it before they search.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiClasse;
class TXiJeuCoefficient;
class TXiMatiere;
class TXiPeriodeNotation;
class TXiSimulation;

struct TypeCoefficientGeneral {
  Cardinal Ident = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroSimulation = 0;       // 0 outside a simulation
  Cardinal NumeroJeuCoefficient = 0;   // 0 for the default coefficients
  Cardinal NumeroClasse = 0;
  Cardinal NumeroPeriodeNotation = 0;
  Word Coefficient = 0;  // mark-encoded: 256 is 1.00
};
QL_RECORD(TypeCoefficientGeneral, Ident, NumeroMatiere, NumeroSimulation, NumeroJeuCoefficient, NumeroClasse,
          NumeroPeriodeNotation, Coefficient)

class TXiCoefficientGeneral_Base : public TXiClientServeur<TypeCoefficientGeneral> {
  QL_CLASS(TXiCoefficientGeneral_Base, TXiClientServeur<TypeCoefficientGeneral>)

 public:
  TXiCoefficientGeneral_Base(TXiClasse* AClasses, TXiJeuCoefficient* AJeuxCoefficient, TXiMatiere* AMatieres,
                             TXiPeriodeNotation* APeriodes, TXiSimulation* ASimulations);
  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiJeuCoefficient* FJeuxCoefficient;
  TXiMatiere* FMatieres;
  TXiPeriodeNotation* FPeriodes;
  TXiSimulation* FSimulations;

 protected:
  using TIndex = TIndexComparaison<TypeCoefficientGeneral>;
  TIndex* IndexContexte;                            // U (Matiere, Simulation, JeuCoefficient, Classe, PeriodeNotation)
  TIndex* IndexMatiereSimulation;                   // N (Matiere, Simulation)
  TIndex* IndexSimulationMatiere;                   // N (Simulation, Matiere)
  TIndex* IndexMatiereClasseJeuSimulationPeriode;   // N (Matiere, Classe, JeuCoefficient, Simulation, PeriodeNotation)
  TIndex* IndexClasseMatiereJeuSimulation;          // N (Classe, Matiere, JeuCoefficient, Simulation)
  TIndex* IndexJeuMatiere;                          // N (JeuCoefficient, Matiere)
  TIndex* IndexPeriodeClasse;                       // N (PeriodeNotation, Classe)
};

class TXiCoefficientGeneral : public TXiCoefficientGeneral_Base {
  QL_CLASS(TXiCoefficientGeneral, TXiCoefficientGeneral_Base)

 public:
  using TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base;
  void InitialiserArticle(TypeCoefficientGeneral& AContenu) override;

  // The first record of the subject in the simulation; 0 when none.
  Cardinal ChercherParMatiereSimulation(Cardinal AMatiere, Cardinal ASimulation);
  // The first record of exactly that context; 0 when none.
  Cardinal ChercherParMatiereClasseJeuSimulationPeriode(Cardinal AMatiere, Cardinal AClasse, Cardinal AJeuCoefficient,
                                                        Cardinal ASimulation, Cardinal APeriode);
  // By subject, coefficient set, simulation.
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  // By class, coefficient set, simulation, period.
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  // By subject.
  std::vector<Cardinal> ListeParSimulation(Cardinal ASimulation);
  // By subject.
  std::vector<Cardinal> ListeParJeuCoefficient(Cardinal AJeuCoefficient);
  // By class.
  std::vector<Cardinal> ListeParPeriodeNotation(Cardinal APeriode);
};

}  // namespace ql
