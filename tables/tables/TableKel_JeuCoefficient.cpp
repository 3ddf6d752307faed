#include "tables/tables/TableKel_JeuCoefficient.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_PeriodeNotation.h"

namespace ql {
using namespace OutilsTables;
using TJeuCoef = TypeJeuCoefficient;

TXiJeuCoefficient_Base::TXiJeuCoefficient_Base(TXiClasse* AClasses, TXiPeriodeNotation* APeriodes)
    : FClasses(AClasses), FPeriodes(APeriodes) {
  IndexClassePeriodeLibelle = DeclarerIndex(true, {u"NumeroClasse", u"NumeroPeriodeNotation", u"Libelle"});
  IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiJeuCoefficient_Base::DeclarerReferences() {
  TXiClientServeur<TJeuCoef>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodes, false);
}

std::vector<Cardinal> TXiJeuCoefficient::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClassePeriodeLibelle, &TJeuCoef::NumeroClasse, AClasse);
}

std::vector<Cardinal> TXiJeuCoefficient::ListeParPeriodeNotation(Cardinal APeriode) {
  return ListePar(IndexPeriode, &TJeuCoef::NumeroPeriodeNotation, APeriode);
}

}  // namespace ql
