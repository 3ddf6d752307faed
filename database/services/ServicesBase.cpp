#include "database/services/ServicesBase.h"

#include "engine/tables/XiObj.h"

namespace ql {

TServicesBase::TServicesBase(TListeProxiesServicesInvocables* ARegistre, TBaseXi* ABase)
    : TServiceInvocable(ARegistre), FBase(ABase) {}

void TServicesBase::VerifierArticleModifiable(TXi* ATable, Cardinal ANumero) {
  ATable->VerifierArticleExiste(ANumero, false);
  if (!ATable->EstModifiable(ANumero)) RefuserArticleParDefaut(ATable);
}

void TServicesBase::VerifierArticleSupprimable(TXi* ATable, Cardinal ANumero) {
  ATable->VerifierArticleExiste(ANumero, false);
  if (!ATable->EstSupprimable(ANumero)) RefuserArticleParDefaut(ATable);
}

}  // namespace ql
