// The appreciation bank: ready-made texts by family, shared (teacher 0) or a teacher's own.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_AppreciationGenerique.h"

namespace ql {

class TListeProxiesServicesInvocables;

// No operation opens a transaction.
struct IServiceAppreciationGenerique : virtual IInterface {
  QL_INTERFACE(IServiceAppreciationGenerique, "{946760E8-52DB-4734-98C3-6E409B960DB0}")
  virtual void CreerSurModele(TypeAppreciationGenerique& AAppreciationGenerique, Cardinal& ANumeroCree) = 0;
  virtual void Creer(Cardinal ANumeroFamilleGenerique, const String& ALibelle, Cardinal ANumeroProfesseur,
                     Cardinal& ANumeroCree) = 0;
  virtual void ModifierLibelle(Cardinal ANumeroAppreciationGenerique, const String& ALibelle) = 0;
  // AForcerSiParDefaut has no effect: no text of the bank is protected.
  virtual void Supprimer(Cardinal ANumeroAppreciationGenerique, bool AForcerSiParDefaut) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauAppreciationGeneriques,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceAppreciationGenerique)

IPtr<IServiceAppreciationGenerique> GetServiceAppreciationGenerique(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
