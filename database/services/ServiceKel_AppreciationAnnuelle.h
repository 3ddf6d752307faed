// Annual appreciations: one text per pupil, level, subject equivalence and teaching service (the
// last two may be 0).
#pragma once

#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_AppreciationAnnuelle.h"

namespace ql {

class TListeProxiesServicesInvocables;

// No operation opens a transaction.
struct IServiceAppreciationAnnuelle : virtual IInterface {
  QL_INTERFACE(IServiceAppreciationAnnuelle, "{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}")
  virtual void CreerSurModele(TypeAppreciationAnnuelle& AAppreciationAnnuelle, Cardinal& ANumeroCree) = 0;
  virtual void Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                     Cardinal ANumeroService, const String& ALibelle, Cardinal& ANumeroCree) = 0;
  virtual void Modifier(Cardinal ANumeroAppreciationAnnuelle, TypeAppreciationAnnuelle& AAppreciationAnnuelle) = 0;
  virtual void ModifierLibelle(Cardinal ANumeroAppreciationAnnuelle, const String& ALibelle) = 0;
  virtual void Supprimer(Cardinal ANumeroAppreciationAnnuelle) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceAppreciationAnnuelle)

IPtr<IServiceAppreciationAnnuelle> GetServiceAppreciationAnnuelle(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
