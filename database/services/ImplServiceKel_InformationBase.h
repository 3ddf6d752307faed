// The service of the base's operation log: lines created from a model or an operation, their
// result changed, lines deleted one by one or over an array.
#pragma once

#include "database/services/ServiceKel_InformationBase.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceInformationBase : public TServiceKelvra, public virtual IServiceInformationBase {
  QL_CLASS(TServiceInformationBase, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(const TypeInformationBase& AInformationBase, bool AVraimentSurModele,
                      Cardinal& ANumeroCree) override;
  void Creer(TypeInfoBaseOperation AOperation, Cardinal& ANumeroCree) override;
  void ModifierResultatOperation(Cardinal ANumeroInformationBase,
                                 TypeInfoBaseResultatOperation AResultatOperation) override;
  void Supprimer(Cardinal ANumeroInformationBase) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauInformationsBase,
                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  // The base's log table; raises when the base has none.
  TXiInformationBase* Table() const;
  TXiInformationBase* TableSiPresente() const;
};

}  // namespace ql
