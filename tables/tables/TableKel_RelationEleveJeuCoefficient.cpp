#include "tables/tables/TableKel_RelationEleveJeuCoefficient.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_JeuCoefficient.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiRelationEleveJeuCoefficient_Base::TXiRelationEleveJeuCoefficient_Base(TXiEleve* AEleves, TXiJeuCoefficient* AJeux,
                                                                         TXiPeriodeNotation* APeriodes)
    : FEleves(AEleves), FJeux(AJeux), FPeriodes(APeriodes) {
  IndexElevePeriode = DeclarerIndex(true, {u"NumeroEleve", u"NumeroPeriodeNotation"});
  IndexPeriodeEleve = DeclarerIndex(false, {u"NumeroPeriodeNotation", u"NumeroEleve"});
  IndexJeuEleve = DeclarerIndex(false, {u"NumeroJeuCoefficient", u"NumeroEleve"});
}

void TXiRelationEleveJeuCoefficient_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEleveJeuCoefficient>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroJeuCoefficient", FJeux, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodes, false);
}

std::vector<Cardinal> TXiRelationEleveJeuCoefficient::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexElevePeriode, &TypeRelationEleveJeuCoefficient::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiRelationEleveJeuCoefficient::ListeParPeriodeNotation(Cardinal APeriode) {
  return ListePar(IndexPeriodeEleve, &TypeRelationEleveJeuCoefficient::NumeroPeriodeNotation, APeriode);
}
std::vector<Cardinal> TXiRelationEleveJeuCoefficient::ListeParJeuCoefficient(Cardinal AJeu) {
  return ListePar(IndexJeuEleve, &TypeRelationEleveJeuCoefficient::NumeroJeuCoefficient, AJeu);
}

}  // namespace ql
