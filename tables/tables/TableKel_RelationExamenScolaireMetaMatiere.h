// The papers of a school exam: its meta-subjects in order, with a paper code, a coefficient and
// optional or not-counted flags. One paper per (exam, meta-subject).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiExamenScolaire;
class TXiMetaMatiere;

struct TypeRelationExamenScolaireMetaMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroExamenScolaire = 0;
  Cardinal NumeroMetaMatiere = 0;
  Cardinal Ordre = 0;
  String CodeEpreuve;
  Word Coefficient = 0;
  bool Facultatif = false;
  bool NonCalculee = false;
};
QL_RECORD(TypeRelationExamenScolaireMetaMatiere, Ident, NumeroExamenScolaire, NumeroMetaMatiere, Ordre, CodeEpreuve,
          Coefficient, Facultatif, NonCalculee)

class TXiRelationExamenScolaireMetaMatiere_Base : public TXiClientServeur<TypeRelationExamenScolaireMetaMatiere> {
  QL_CLASS(TXiRelationExamenScolaireMetaMatiere_Base, TXiClientServeur<TypeRelationExamenScolaireMetaMatiere>)

 public:
  TXiRelationExamenScolaireMetaMatiere_Base(TXiExamenScolaire* AExamens, TXiMetaMatiere* AMetaMatieres);
  void DeclarerReferences() override;

  TXiExamenScolaire* FExamens;
  TXiMetaMatiere* FMetaMatieres;

 protected:
  using TIndex = TIndexComparaison<TypeRelationExamenScolaireMetaMatiere>;
  TIndex* IndexExamenMeta;   // U (NumeroExamenScolaire, NumeroMetaMatiere)
  TIndex* IndexExamenOrdre;  // N (NumeroExamenScolaire, Ordre)
  TIndex* IndexMeta;         // N (NumeroMetaMatiere)
};

// Papers may be modified and deleted as any record (the engine's answer).
class TXiRelationExamenScolaireMetaMatiere : public TXiRelationExamenScolaireMetaMatiere_Base {
  QL_CLASS(TXiRelationExamenScolaireMetaMatiere, TXiRelationExamenScolaireMetaMatiere_Base)

 public:
  using TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base;

  Cardinal ChercherParExamenScolaireMetaMatiere(Cardinal AExamen, Cardinal AMetaMatiere);
  // The exam's papers by Ordre.
  std::vector<Cardinal> ListeParExamenScolaire(Cardinal AExamen);
  std::vector<Cardinal> ListeParMetaMatiere(Cardinal AMetaMatiere);
  // Meta-subject numbers (not relation numbers) of the exam's papers, by meta-subject.
  std::vector<Cardinal> MetaMatieresParExamenScolaire(Cardinal AExamen);
  // Exam numbers of the papers on that meta-subject, by exam.
  std::vector<Cardinal> ExamensScolairesParMetaMatiere(Cardinal AMetaMatiere);
};

}  // namespace ql
