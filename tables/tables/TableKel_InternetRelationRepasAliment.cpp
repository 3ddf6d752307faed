#include "tables/tables/TableKel_InternetRelationRepasAliment.h"

#include "tables/tables/TableKel_InternetAliment.h"
#include "tables/tables/TableKel_InternetRepas.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TIRRA = TypeInternetRelationRepasAliment;

TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base(TXiInternetAliment* AAliments,
                                                                           TXiInternetRepas* ARepas)
    : FAliments(AAliments), FRepas(ARepas) {
  IndexRepasAliment = DeclarerIndex(true, {u"NumeroInternetRepas", u"NumeroInternetAliment"});
  IndexAlimentRepas = DeclarerIndex(false, {u"NumeroInternetAliment", u"NumeroInternetRepas"});
}

void TXiInternetRelationRepasAliment_Base::DeclarerReferences() {
  TXiClientServeur<TIRRA>::DeclarerReferences();
  DeclarerReference(u"NumeroInternetAliment", FAliments, false);
  DeclarerReference(u"NumeroInternetRepas", FRepas, false);
}

Cardinal TXiInternetRelationRepasAliment_Base::ChercherParInternetRepasInternetAliment(Cardinal ARepas,
                                                                                      Cardinal AAliment) {
  return ChercherPar(IndexRepasAliment, &TIRRA::NumeroInternetRepas, ARepas, &TIRRA::NumeroInternetAliment, AAliment);
}

std::vector<Cardinal> TXiInternetRelationRepasAliment::ListeParInternetRepas(Cardinal ARepas) {
  return ListePar(IndexRepasAliment, &TIRRA::NumeroInternetRepas, ARepas);
}

std::vector<Cardinal> TXiInternetRelationRepasAliment::ListeParInternetAliment(Cardinal AAliment) {
  return ListePar(IndexAlimentRepas, &TIRRA::NumeroInternetAliment, AAliment);
}

}  // namespace ql
