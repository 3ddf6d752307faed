// The mentions a class council gives pupils for a period.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_Mention.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceMention : virtual IInterface {
  QL_INTERFACE(IServiceMention, "{D8C06B3A-4F51-4669-8614-89CFD8649A1D}")
  virtual void CreerSurModele(TypeMention& AMention, Cardinal& ANumeroCree) = 0;
  virtual void Creer(const String& ALibelle, Cardinal& ANumeroCree) = 0;
  virtual void ModifierLibelle(Cardinal ANumeroMention, const String& ALibelle) = 0;
  // Transactional: the pupils' period records that carry it, then the mention.
  virtual void Supprimer(Cardinal ANumeroMention) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauMentions,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceMention)

IPtr<IServiceMention> GetServiceMention(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
