// The level - grading period relations.
#pragma once

#include "database/services/ServiceKel_RelationNiveauPeriodeNotation.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceRelationNiveauPeriodeNotation : public TServiceKelvra, public IServiceRelationNiveauPeriodeNotation {
  QL_CLASS(TServiceRelationNiveauPeriodeNotation, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation,
                      Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationNiveauPeriodeNotation) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiRelationNiveauPeriodeNotation* Relations() const;
};

}  // namespace ql
