// Period appreciations: one text per pupil, class, teaching service, grading period and rank
// (rank 8 holds an evolution sign instead of a text).
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_Appreciation.h"

namespace ql {

class TListeProxiesServicesInvocables;

// No operation opens a transaction.
struct IServiceAppreciation : virtual IInterface {
  QL_INTERFACE(IServiceAppreciation, "{573B8596-E97E-421C-B832-377AF69FEBBD}")
  virtual void CreerSurModele(TypeAppreciation& AAppreciation, Cardinal& ANumeroCree) = 0;
  // The pupil, the service and the period may be 0, the class may not.
  virtual void Creer(Cardinal ANumeroEleve, Cardinal ANumeroClasse, Cardinal ANumeroService, Cardinal ARangAppreciation,
                     Cardinal ANumeroPeriodeNotation, const String& AIntitule, Cardinal& ANumeroCree) = 0;
  virtual void Modifier(Cardinal ANumeroAppreciation, TypeAppreciation& AAppreciation) = 0;
  virtual void ModifierIntitule(Cardinal ANumeroAppreciation, const String& AIntitule) = 0;
  virtual void ModifierEvolution(Cardinal ANumeroAppreciation, TypeEvolution AEvolution) = 0;
  virtual void Supprimer(Cardinal ANumeroAppreciation) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauAppreciations,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceAppreciation)

IPtr<IServiceAppreciation> GetServiceAppreciation(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
