#include "tables/tables/TableKel_CoefficientGeneral.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_JeuCoefficient.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Simulation.h"

namespace ql {
using namespace OutilsTables;
using TCoefGen = TypeCoefficientGeneral;

TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base(TXiClasse* AClasses, TXiJeuCoefficient* AJeuxCoefficient,
                                                       TXiMatiere* AMatieres, TXiPeriodeNotation* APeriodes,
                                                       TXiSimulation* ASimulations)
    : FClasses(AClasses),
      FJeuxCoefficient(AJeuxCoefficient),
      FMatieres(AMatieres),
      FPeriodes(APeriodes),
      FSimulations(ASimulations) {
  IndexContexte = DeclarerIndex(
      true, {u"NumeroMatiere", u"NumeroSimulation", u"NumeroJeuCoefficient", u"NumeroClasse", u"NumeroPeriodeNotation"});
  IndexMatiereSimulation = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroSimulation"});
  IndexSimulationMatiere = DeclarerIndex(false, {u"NumeroSimulation", u"NumeroMatiere"});
  IndexMatiereClasseJeuSimulationPeriode = DeclarerIndex(
      false, {u"NumeroMatiere", u"NumeroClasse", u"NumeroJeuCoefficient", u"NumeroSimulation", u"NumeroPeriodeNotation"});
  IndexClasseMatiereJeuSimulation =
      DeclarerIndex(false, {u"NumeroClasse", u"NumeroMatiere", u"NumeroJeuCoefficient", u"NumeroSimulation"});
  IndexJeuMatiere = DeclarerIndex(false, {u"NumeroJeuCoefficient", u"NumeroMatiere"});
  IndexPeriodeClasse = DeclarerIndex(false, {u"NumeroPeriodeNotation", u"NumeroClasse"});
}

void TXiCoefficientGeneral_Base::DeclarerReferences() {
  TXiClientServeur<TCoefGen>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, true);
  DeclarerReference(u"NumeroJeuCoefficient", FJeuxCoefficient, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodes, false);
  DeclarerReference(u"NumeroSimulation", FSimulations, true);
}

void TXiCoefficientGeneral::InitialiserArticle(TCoefGen& AContenu) {
  TXiCoefficientGeneral_Base::InitialiserArticle(AContenu);
  AContenu.Coefficient = 256;
  AContenu.NumeroJeuCoefficient = 0;
}

Cardinal TXiCoefficientGeneral::ChercherParMatiereSimulation(Cardinal AMatiere, Cardinal ASimulation) {
  return ChercherPar(IndexMatiereSimulation, &TCoefGen::NumeroMatiere, AMatiere, &TCoefGen::NumeroSimulation, ASimulation);
}

Cardinal TXiCoefficientGeneral::ChercherParMatiereClasseJeuSimulationPeriode(Cardinal AMatiere, Cardinal AClasse,
                                                                             Cardinal AJeuCoefficient,
                                                                             Cardinal ASimulation, Cardinal APeriode) {
  return ChercherPar(IndexMatiereClasseJeuSimulationPeriode, &TCoefGen::NumeroMatiere, AMatiere, &TCoefGen::NumeroClasse,
                     AClasse, &TCoefGen::NumeroJeuCoefficient, AJeuCoefficient, &TCoefGen::NumeroSimulation,
                     ASimulation, &TCoefGen::NumeroPeriodeNotation, APeriode);
}

std::vector<Cardinal> TXiCoefficientGeneral::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClasseMatiereJeuSimulation, &TCoefGen::NumeroClasse, AClasse);
}

std::vector<Cardinal> TXiCoefficientGeneral::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiereClasseJeuSimulationPeriode, &TCoefGen::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiCoefficientGeneral::ListeParSimulation(Cardinal ASimulation) {
  return ListePar(IndexSimulationMatiere, &TCoefGen::NumeroSimulation, ASimulation);
}

std::vector<Cardinal> TXiCoefficientGeneral::ListeParJeuCoefficient(Cardinal AJeuCoefficient) {
  return ListePar(IndexJeuMatiere, &TCoefGen::NumeroJeuCoefficient, AJeuCoefficient);
}

std::vector<Cardinal> TXiCoefficientGeneral::ListeParPeriodeNotation(Cardinal APeriode) {
  return ListePar(IndexPeriodeClasse, &TCoefGen::NumeroPeriodeNotation, APeriode);
}

}  // namespace ql
