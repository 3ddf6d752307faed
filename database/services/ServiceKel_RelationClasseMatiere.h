// The subjects each class is taught, with their weights.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_RelationClasseMatiere.h"

namespace ql {

class TListeProxiesServicesInvocables;

// No operation opens a transaction.
struct IServiceRelationClasseMatiere : virtual IInterface {
  QL_INTERFACE(IServiceRelationClasseMatiere, "{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}")
  virtual void CreerSurModele(const TypeRelationClasseMatiere& ARelationClasseMatiere, Cardinal& ANumeroCree) = 0;
  virtual void Creer(Cardinal ANumeroClasse, Cardinal ANumeroMatiere, Cardinal APoids, Cardinal& ANumeroCree) = 0;
  virtual void ModifierPoids(Cardinal ANumeroRelationClasseMatiere, Cardinal APoids) = 0;
  // The missing (class, subject) relations, weight 1; a refused creation does not stop it.
  virtual void Construire(Cardinal ANumeroClasse, TOpenArray<Cardinal> ATableauMatieres) = 0;
  // Every class's relations from the ordinary courses of the base.
  virtual void CreerParDefautSelonCours() = 0;
  virtual void Supprimer(Cardinal ANumeroRelationClasseMatiere) = 0;
  // Counts no success.
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelations,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceRelationClasseMatiere)

IPtr<IServiceRelationClasseMatiere> GetServiceRelationClasseMatiere(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
