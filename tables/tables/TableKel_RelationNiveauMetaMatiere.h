// The meta-subjects of a level, ranked, each shown or not; one relation per meta-subject and
// level.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiMetaMatiere;
class TXiNiveau;

struct TypeRelationNiveauMetaMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroMetaMatiere = 0;
  Cardinal Ordre = 0;
  ByteBool EstAffiche;
};
QL_RECORD(TypeRelationNiveauMetaMatiere, Ident, NumeroNiveau, NumeroMetaMatiere, Ordre, EstAffiche)

class TXiRelationNiveauMetaMatiere_Base : public TXiClientServeur<TypeRelationNiveauMetaMatiere> {
  QL_CLASS(TXiRelationNiveauMetaMatiere_Base, TXiClientServeur<TypeRelationNiveauMetaMatiere>)

 public:
  TXiRelationNiveauMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux);
  void DeclarerReferences() override;

  TXiMetaMatiere* FMetaMatieres;
  TXiNiveau* FNiveaux;

 protected:
  TIndexComparaison<TypeRelationNiveauMetaMatiere>* IndexMetaNiveau;           // U (NumeroMetaMatiere, NumeroNiveau)
  TIndexComparaison<TypeRelationNiveauMetaMatiere>* IndexNiveauAfficheOrdre;   // N (NumeroNiveau, !EstAffiche, Ordre)
  TIndexComparaison<TypeRelationNiveauMetaMatiere>* IndexNiveauOrdre;          // N (NumeroNiveau, Ordre, Ident)
};

class TXiRelationNiveauMetaMatiere : public TXiRelationNiveauMetaMatiere_Base {
  QL_CLASS(TXiRelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere_Base)

 public:
  using TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base;

  // Shown, rank 0.
  void InitialiserArticle(TypeRelationNiveauMetaMatiere& AContenu) override;
  Cardinal ChercherParMetaMatiereNiveau(Cardinal AMetaMatiere, Cardinal ANiveau);
  // By level.
  std::vector<Cardinal> ListeParMetaMatiere(Cardinal AMetaMatiere);
  // By rank, then identifier.
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
};

}  // namespace ql
