// What the year service uses of the homework-book service (the service itself comes with its own subsystem).
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/Domaine.h"

namespace ql {

struct IServiceCahierDeTexte : virtual IInterface {
  QL_INTERFACE(IServiceCahierDeTexte, "{73E51E15-20FC-4FD7-89D8-B32B92FE0063}")
  virtual void ModifierDomaineSurModificationPremierLundi(Cardinal ACahierDeTexte, Integer ANombreSemaines,
                                                          const TypeDomaine& ADomaineAnnee) = 0;
  virtual IPtr<IResultat> VerifierTableauSurModificationDerniereDate(TOpenArray<Cardinal> ACahiersDeTexte,
                                                                     const TypeDomaine& ADomaineAnnee,
                                                                     TypeOptionOperationTableau AOption) = 0;
};

}  // namespace ql
