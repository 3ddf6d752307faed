// The running totals of a teacher's assignments in one meta-subject at one level, written by the
// assignment service's recomputations through this service.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_RelationProfMetaMatiere.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceRelationProfMetaMatiere : virtual IInterface {
  QL_INTERFACE(IServiceRelationProfMetaMatiere, "{854A3583-72A5-4450-9B35-7572B7058703}")
  virtual void CreerSurModele(const TypeRelationProfMetaMatiere& ARelationProfMetaMatiere, Cardinal& ANumeroCree) = 0;
  // Transactional; the teacher, the meta-subject and the level must exist; totals 0.
  virtual void Creer(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                     Cardinal& ANumeroCree) = 0;
  // The stored identifier is kept.
  virtual void Modifier(Cardinal ANumeroRelationProfMetaMatiere,
                        const TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) = 0;
  virtual void Supprimer(Cardinal ANumeroRelationProfMetaMatiere) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelationsProfMetaMatiere,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceRelationProfMetaMatiere)

IPtr<IServiceRelationProfMetaMatiere> GetServiceRelationProfMetaMatiere(
    const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
