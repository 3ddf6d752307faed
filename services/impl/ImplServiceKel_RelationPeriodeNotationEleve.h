// A pupil's records per grading period (mention and comment).
#pragma once

#include "database/services/ServiceKel_RelationPeriodeNotationEleve.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceRelationPeriodeNotationEleve : public TServiceKelvra, public IServiceRelationPeriodeNotationEleve {
  QL_CLASS(TServiceRelationPeriodeNotationEleve, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroPeriodeNotation, Cardinal ANumeroMention,
             Cardinal& ANumeroCree) override;
  void ModifierPeriodeNotation(Cardinal ANumero, Cardinal ANumeroPeriodeNotation) override;
  void ModifierMention(Cardinal ANumero, Cardinal ANumeroMention) override;
  void ModifierCommentaire(Cardinal ANumero, const String& ACommentaire) override;
  void Supprimer(Cardinal ANumero) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelations, TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiRelationPeriodeNotationEleve* Relations() const;
};

}  // namespace ql
