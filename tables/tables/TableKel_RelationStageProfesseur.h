// The referent teachers of an internship, in hierarchical order, with their appraisal.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiProfesseur;
class TXiStage;

struct TypeRelationStageProfesseur {
  Cardinal Ident = 0;
  Cardinal NumeroStage = 0;
  Cardinal NumeroProfesseur = 0;
  Integer OrdreHierarchique = 0;
  String Appreciation;
};
QL_RECORD(TypeRelationStageProfesseur, Ident, NumeroStage, NumeroProfesseur, OrdreHierarchique, Appreciation)

class TXiRelationStageProfesseur_Base : public TXiClientServeur<TypeRelationStageProfesseur> {
  QL_CLASS(TXiRelationStageProfesseur_Base, TXiClientServeur<TypeRelationStageProfesseur>)

 public:
  TXiRelationStageProfesseur_Base(TXiProfesseur* AProfesseurs, TXiStage* AStages);
  void DeclarerReferences() override;

  Cardinal ChercherParStageProfesseur(Cardinal AStage, Cardinal AProfesseur);
  bool EstProfesseurDuStage(Cardinal AStage, Cardinal AProfesseur);
  // Empty when the teacher is no referent of the internship.
  String AppreciationDeStageEtProfesseur(Cardinal AStage, Cardinal AProfesseur);
  // In hierarchical order.
  std::vector<Cardinal> ListeParStage(Cardinal AStage);
  // The teachers of the internship: ascending, and in hierarchical order.
  std::vector<Cardinal> ArticlesParStageBis(Cardinal AStage);
  std::vector<Cardinal> ArticlesParStage(Cardinal AStage);
  std::vector<Cardinal> ArticlesParProfesseur(Cardinal AProfesseur);

 protected:
  TXiProfesseur* FProfesseurs;
  TXiStage* FStages;
  using TIndex = TIndexComparaison<TypeRelationStageProfesseur>;
  TIndex* IndexStageProfesseur;  // U (NumeroStage, NumeroProfesseur)
  TIndex* IndexStageOrdre;       // N (NumeroStage, OrdreHierarchique)
  TIndex* IndexProfesseurStage;  // N (NumeroProfesseur, NumeroStage)
};

class TXiRelationStageProfesseur : public TXiRelationStageProfesseur_Base {
  QL_CLASS(TXiRelationStageProfesseur, TXiRelationStageProfesseur_Base)

 public:
  using TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base;

  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  // Ascending, the teacher table's reserved teachers left out.
  std::vector<Cardinal> ListeProfesseursExtraitsAvecStage();
  std::vector<Cardinal> ListeProfesseursAvecStage();
  Integer NombreProfesseursAvecStage();
};

}  // namespace ql
