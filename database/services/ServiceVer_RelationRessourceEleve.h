// What the year service uses of the product's pupil-membership service (the service itself, and
// the rest of its operations, come with its own subsystem).
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Interface.h"

namespace ql {

struct IServiceRelationRessourceEleve : virtual IInterface {
  QL_INTERFACE(IServiceRelationRessourceEleve, "{ABBB7A85-3474-4A6F-860C-3B7EB4C28D03}")
  // The pupil belongs to that class from one date to the other (0: to no class).
  virtual void AffecterEleveALaClasse(Cardinal ANumeroEleve, Cardinal ANumeroClasse, TDateTime ADateDebut,
                                      TDateTime ADateFin) = 0;
  virtual void AjouterEleveAuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                    TDateTime ADateFin) = 0;
  virtual void SupprimerEleveDuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                      TDateTime ADateFin) = 0;
  virtual IPtr<IResultat> ModifierDateFinTableau(TOpenArray<Cardinal> ATableauRelationRessourceEleve, TDateTime ADateFin,
                                                 TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelationsRessourceEleve, bool AGestionParEleve,
                                           bool ASupprimerLiensAuto, bool AGestionEleveDelegue,
                                           TypeOptionOperationTableau AOption) = 0;
};

}  // namespace ql
