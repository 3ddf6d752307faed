// The transaction interfaces of bases and the information that a transaction carries beside its
// tables.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"

namespace ql {

struct ITransactionBase : virtual IInterface {
  QL_INTERFACE(ITransactionBase, "{74971933-46B2-426F-8A67-2ADF27A9B759}")
};

struct ITransactionNetBase : virtual IInterface {
  QL_INTERFACE(ITransactionNetBase, "{4EFC033F-B288-4A2A-9452-AB8150493605}")
};

struct IBaseTrans : virtual IInterface {
  QL_INTERFACE(IBaseTrans, "{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}")
};

struct INetBaseTrans : virtual IInterface {
  QL_INTERFACE(INetBaseTrans, "{4BED4A90-2294-434F-B03A-3D1026A57E8B}")
};

class TInfosTransactionSupplementaire : public TObject {
  QL_CLASS(TInfosTransactionSupplementaire, TObject)

 public:
  TInfosTransactionSupplementaire() = default;
  explicit TInfosTransactionSupplementaire(String nom) : FNom(std::move(nom)) {}

  virtual void Rollback() = 0;
  virtual void Commit() {}

  const String& GetNom() const { return FNom; }

 protected:
  String FNom;
};

}  // namespace ql
