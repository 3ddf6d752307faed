// The archived classes: name and level of deleted classes that pupils' history still names.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

class TListeProxiesServicesInvocables;

// No operation opens a transaction.
struct IServiceClasseHistorique : virtual IInterface {
  QL_INTERFACE(IServiceClasseHistorique, "{B6BC5054-D9EB-408C-8366-26B7945794C8}")
  virtual void Creer(const String& ANom, const Cardinal ANumeroNiveau, Cardinal& ANumeroCree) = 0;
  virtual void Supprimer(Cardinal ANumeroClasseHistorique) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauClassesHistoriques,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceClasseHistorique)

IPtr<IServiceClasseHistorique> GetServiceClasseHistorique(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
