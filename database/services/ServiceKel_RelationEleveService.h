// The pupil - (period, service) relations: a pupil's bonus mark in one service over one period.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

class TListeProxiesServicesInvocables;

// No operation opens a transaction.
struct IServiceRelationEleveService : virtual IInterface {
  QL_INTERFACE(IServiceRelationEleveService, "{67A2DCBB-7423-4850-B15C-F11236E5B95C}")
  virtual void Creer(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService, Word ABonus,
                     Cardinal& ANumeroCree) = 0;
  virtual void ModifierBonus(Cardinal ANumeroRelationEleveService, Word ABonus) = 0;
  virtual void ModifierRelationPeriodeNotationService(Cardinal ANumeroRelationEleveService,
                                                      Cardinal ANumeroRelationPeriodeNotationService) = 0;
  virtual void Supprimer(Cardinal ANumeroRelationEleveService) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelationsEleveService,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceRelationEleveService)

IPtr<IServiceRelationEleveService> GetServiceRelationEleveService(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
