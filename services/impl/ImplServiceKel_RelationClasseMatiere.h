// The class - subject relations.
#pragma once

#include "database/services/ServiceKel_RelationClasseMatiere.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceRelationClasseMatiere : public TServiceKelvra, public IServiceRelationClasseMatiere {
  QL_CLASS(TServiceRelationClasseMatiere, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(const TypeRelationClasseMatiere& ARelationClasseMatiere, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroClasse, Cardinal ANumeroMatiere, Cardinal APoids, Cardinal& ANumeroCree) override;
  void ModifierPoids(Cardinal ANumeroRelationClasseMatiere, Cardinal APoids) override;
  void Construire(Cardinal ANumeroClasse, TOpenArray<Cardinal> ATableauMatieres) override;
  void CreerParDefautSelonCours() override;
  void Supprimer(Cardinal ANumeroRelationClasseMatiere) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelations, TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiRelationClasseMatiere* Relations() const;
};

}  // namespace ql
