// The archived classes.
#pragma once

#include "database/services/ServiceKel_ClasseHistorique.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClasseHistorique;

class TServiceClasseHistorique : public TServiceKelvra, public IServiceClasseHistorique {
  QL_CLASS(TServiceClasseHistorique, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void Creer(const String& ANom, const Cardinal ANumeroNiveau, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroClasseHistorique) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauClassesHistoriques,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiClasseHistorique* Classes() const;
};

}  // namespace ql
