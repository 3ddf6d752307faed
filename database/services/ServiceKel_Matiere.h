// What the table formats and the business wrappers use of the subject service (the service
// itself, and the rest of its operations, come with its own subsystem). Every array operation
// ends with its option.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceMatiere : virtual IInterface {
  QL_INTERFACE(IServiceMatiere, "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}")
  using TTableau = TOpenArray<Cardinal>;
  using TOption = TypeOptionOperationTableau;

  // A subject; raises when refused (a duplicate code or label included).
  virtual void Creer(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
                     bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes, Cardinal& ANumeroCree) = 0;
  virtual void ModifierCode(Cardinal ANumeroMatiere, const String& ACode) = 0;
  virtual void ModifierLibelle(Cardinal ANumeroMatiere, const String& ALibelle) = 0;
  virtual void ModifierLibelleLong(Cardinal ANumeroMatiere, const String& ALibelleLong) = 0;
  virtual void ModifierMetaMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere) = 0;
  virtual IPtr<IResultat> ModifierMetaMatiereTableau(TTableau ATableauMatieres, Cardinal ANumeroMetaMatiere,
                                                     TOption AOption) = 0;
  virtual void AffecterMetaMatiereParDefaut(Cardinal ANumeroMatiere, Integer ACouleurAAffecter) = 0;
  virtual void ModifierEstSpecialite(Cardinal ANumeroMatiere, bool AEstSpecialite) = 0;
  virtual void ModifierEstLVE(Cardinal ANumeroMatiere, bool AEstLVE) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TTableau ATableauMatieres, TOption AOption) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceMatiere> GetServiceMatiere(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
