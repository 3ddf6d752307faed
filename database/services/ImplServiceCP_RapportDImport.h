// The import-report service: a report record and its XML content, an external file of the
// reports' kind written through the external-file service, created, rewritten and deleted
// together.
#pragma once

#include "database/services/ServiceCP_RapportDImport.h"
#include "database/services/ServicesBaseTransactionnel.h"

namespace ql {

class TBaseXi;
class TXiFichierExterne;
class TXiRapportDImport;

class TServiceRapportDImport : public TServicesBaseTransactionnel, public virtual IServiceRapportDImport {
  QL_CLASS(TServiceRapportDImport, TServicesBaseTransactionnel)

 public:
  // Nothing is owned.
  TServiceRapportDImport(TListeProxiesServicesInvocables* ARegistre, TBaseXi* ABase, TXiRapportDImport* ATable,
                         TXiFichierExterne* AFichiersExternes);

  // The report's file name: the label with every character that would make it a path (a
  // separator, a drive colon, a control character) replaced by "_", then ".xml".
  static String NomFichierRapport(const String& ALibelle);

  IPtr<IResultat> Creer(const String& ALibelle, TDateTime ADate, Cardinal ACreateur, TFluxSerialisable* AStreamFichier,
                        const TypeProduitsMessage& AProduitsUtilisateurs, Cardinal& ANumeroCree) override;
  IPtr<IResultat> Modifier(Cardinal ANumeroRapportDImport, TDateTime ADate, Cardinal ACreateur,
                           TFluxSerialisable* AStreamFichier) override;
  IPtr<IResultat> Supprimer(Cardinal ANumeroRapportDImport) override;
  void RecupererStreamFichier(Cardinal ANumeroRapportDImport, Possede<TFluxSerialisable>& AStream) override;

 protected:
  void EnregistrerProxies() override;
  // Told before a report is deleted; nothing here.
  virtual void AvantSuppression(Cardinal ANumeroRapportDImport) {}

 private:
  TXiRapportDImport* FTable;
  TXiFichierExterne* FFichiersExternes;
};

}  // namespace ql
