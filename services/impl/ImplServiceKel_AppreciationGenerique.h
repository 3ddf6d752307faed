// The appreciation bank.
#pragma once

#include "database/services/ServiceKel_AppreciationGenerique.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceAppreciationGenerique : public TServiceKelvra, public IServiceAppreciationGenerique {
  QL_CLASS(TServiceAppreciationGenerique, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(TypeAppreciationGenerique& AAppreciationGenerique, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroFamilleGenerique, const String& ALibelle, Cardinal ANumeroProfesseur,
             Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroAppreciationGenerique, const String& ALibelle) override;
  void Supprimer(Cardinal ANumeroAppreciationGenerique, bool AForcerSiParDefaut) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauAppreciationGeneriques,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiAppreciationGenerique* Textes() const;
};

}  // namespace ql
