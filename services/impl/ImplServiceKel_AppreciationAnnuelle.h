// Annual appreciations.
#pragma once

#include "database/services/ServiceKel_AppreciationAnnuelle.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceAppreciationAnnuelle : public TServiceKelvra, public IServiceAppreciationAnnuelle {
  QL_CLASS(TServiceAppreciationAnnuelle, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(TypeAppreciationAnnuelle& AAppreciationAnnuelle, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau, Cardinal ANumeroService,
             const String& ALibelle, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroAppreciationAnnuelle, TypeAppreciationAnnuelle& AAppreciationAnnuelle) override;
  void ModifierLibelle(Cardinal ANumeroAppreciationAnnuelle, const String& ALibelle) override;
  void Supprimer(Cardinal ANumeroAppreciationAnnuelle) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiAppreciationAnnuelle* Appreciations() const;
};

}  // namespace ql
