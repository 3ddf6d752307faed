// The operation log of the base: each creation, conversion, import and merge, with its date, its
// result and the application that did it. The newest line comes first in the index.
#pragma once

#include "engine/tables/Xi.h"
#include "foundation/containers/Type_InformationBase.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeInformationBase {
  Cardinal Ident = 0;
  TDateTime Date;
  TypeInfoBaseOperation Operation{};
  TypeInfoBaseResultatOperation ResultatOperation{};
  String ComplementInfo;
  TypeInfoBaseApplication ApplicationInfo;
  TypeInfoBaseVersion BaseInfo;
};
QL_RECORD(TypeInformationBase, Ident, Date, Operation, ResultatOperation, ComplementInfo, ApplicationInfo, BaseInfo)

class TXiInformationBase_Base : public TXiClientServeur<TypeInformationBase> {
  QL_CLASS(TXiInformationBase_Base, TXiClientServeur<TypeInformationBase>)

 public:
  TXiInformationBase_Base();

 protected:
  TIndexComparaison<TypeInformationBase>* IndexDate;  // N (!Date, Operation, ResultatOperation)
};

class TXiInformationBase : public TXiInformationBase_Base {
  QL_CLASS(TXiInformationBase, TXiInformationBase_Base)

 public:
  using TXiInformationBase_Base::TXiInformationBase_Base;

  // Now, a success, the running application as its information service describes it (none
  // registered: kind IBTA_NonDefini, version zero) and the program's country.
  void InitialiserArticle(TypeInformationBase& AContenu) override;
  // The date of the oldest operation; 0 for an empty log.
  TDateTime DatePremiereOperation();
  static bool EstOperationImportAuto(const TypeInformationBase& AContenu);
};

}  // namespace ql
