// The import-report service as its callers see it: reports whose XML content is an external file
// of the reports' kind.
#pragma once

#include "foundation/core/I_Resultat.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_ProduitOrvalis.h"

namespace ql {

struct TDescriptionInterface;

class TFluxSerialisable;
class TListeProxiesServicesInvocables;

struct IServiceRapportDImport : virtual IInterface {
  QL_INTERFACE(IServiceRapportDImport, "{A6305D13-D851-4513-B915-07D0B56EDA45}")
  // The report and its file "<label>.xml" (the label made a file name); nil. An empty label or a
  // nil stream raises "Contexte d'appel incorrect".
  virtual IPtr<IResultat> Creer(const String& ALibelle, TDateTime ADate, Cardinal ACreateur,
                                TFluxSerialisable* AStreamFichier, const TypeProduitsMessage& AProduitsUtilisateurs,
                                Cardinal& ANumeroCree) = 0;
  // The file rewritten, the date and creator changed; nil.
  virtual IPtr<IResultat> Modifier(Cardinal ANumeroRapportDImport, TDateTime ADate, Cardinal ACreateur,
                                   TFluxSerialisable* AStreamFichier) = 0;
  // The report and its file; nil.
  virtual IPtr<IResultat> Supprimer(Cardinal ANumeroRapportDImport) = 0;
  virtual void RecupererStreamFichier(Cardinal ANumeroRapportDImport, Possede<TFluxSerialisable>& AStream) = 0;
};

const TDescriptionInterface& DescriptionInterface(const IServiceRapportDImport*);
// The service registered in the registry (see GetService).
IPtr<IServiceRapportDImport> GetServiceRapportDImport(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
