// The teacher - meta-subject - level relations and their running totals.
#pragma once

#include "database/services/ServiceKel_RelationProfMetaMatiere.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceRelationProfMetaMatiere : public TServiceKelvra, public IServiceRelationProfMetaMatiere {
  QL_CLASS(TServiceRelationProfMetaMatiere, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(const TypeRelationProfMetaMatiere& ARelationProfMetaMatiere, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
             Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroRelationProfMetaMatiere,
                const TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) override;
  void Supprimer(Cardinal ANumeroRelationProfMetaMatiere) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelationsProfMetaMatiere,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiRelationProfMetaMatiere* Relations() const;
};

}  // namespace ql
