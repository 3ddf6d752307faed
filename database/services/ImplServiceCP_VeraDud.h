// The service of the pupils' accounts on the outside e-mail platform: requests, their outcome,
// address and password changes, each in a transaction of its own.
#pragma once

#include "database/services/ServiceCP_VeraDud.h"
#include "database/services/ServicesBaseTransactionnel.h"

namespace ql {

class TBaseXi;
class TXiVeraDud;
struct TypeVeraDud;

class TServiceVeraDud : public TServicesBaseTransactionnel, public virtual IServiceVeraDud {
  QL_CLASS(TServiceVeraDud, TServicesBaseTransactionnel)

 public:
  // Nothing is owned.
  TServiceVeraDud(TListeProxiesServicesInvocables* ARegistre, TBaseXi* ABase, TXiVeraDud* ATable);

  void Creer(const String& AEmail, const String& AMotDePasse, Cardinal& ANumeroCree) override;
  IPtr<IResultat> ModifierSurSuccesCreation(Cardinal ANumeroVeraDud, const String& AGuid) override;
  IPtr<IResultat> ModifierSurEchecCreation(Cardinal ANumeroVeraDud, const String& AErreur) override;
  IPtr<IResultat> ModifierEmail(Cardinal ANumeroVeraDud, const String& AEmail) override;
  IPtr<IResultat> ModifierMotDePasse(Cardinal ANumeroVeraDud, const String& AMotDePasse) override;

 protected:
  void EnregistrerProxies() override;

 private:
  // In a transaction: the record checked, read, changed by AChangement, written back.
  template <typename F>
  IPtr<IResultat> ModifierArticle(Cardinal ANumero, F&& AChangement);

  TXiVeraDud* FTable;
};

}  // namespace ql
