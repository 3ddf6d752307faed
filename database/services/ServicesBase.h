// The services that write into a base: the checks that a record may be modified or deleted
// before an operation touches it (default records are protected).
#pragma once

#include "database/services/ServiceInvocable.h"

namespace ql {

class TBaseXi;

class TServicesBase : public TServiceInvocable {
  QL_CLASS(TServicesBase, TServiceInvocable)

 public:
  // Neither the registry nor the base is owned.
  TServicesBase(TListeProxiesServicesInvocables* ARegistre, TBaseXi* ABase);

  TBaseXi* GetBase() const { return FBase; }

  // EExceptionArticleInexistant unless ANumero is an existing record (0 never is); then the
  // default-record refusal (RefuserArticleParDefaut) when the table forbids changing it.
  static void VerifierArticleModifiable(TXi* ATable, Cardinal ANumero);
  // The same with the table's deletion permission.
  static void VerifierArticleSupprimable(TXi* ATable, Cardinal ANumero);

 private:
  TBaseXi* FBase;
};

}  // namespace ql
