// The subjects a teacher teaches, the main one marked. One record per (subject, teacher).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiMatiere;
class TXiProfesseur;

struct TypeRelationProfMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroProf = 0;
  Cardinal NumeroMatiere = 0;
  bool MatierePrincipale = false;
  bool CreationManuelle = false;
};
QL_RECORD(TypeRelationProfMatiere, Ident, NumeroProf, NumeroMatiere, MatierePrincipale, CreationManuelle)

class TXiRelationProfMatiere_Base : public TXiClientServeur<TypeRelationProfMatiere> {
  QL_CLASS(TXiRelationProfMatiere_Base, TXiClientServeur<TypeRelationProfMatiere>)

 public:
  TXiRelationProfMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;
  // The reserved empty subject and teacher.
  void ApresChargement() override;

  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;

 protected:
  TIndexComparaison<TypeRelationProfMatiere>* IndexProf;           // N (NumeroProf, !MatierePrincipale, NumeroMatiere)
  TIndexComparaison<TypeRelationProfMatiere>* IndexMatiereProf;    // U (NumeroMatiere, NumeroProf)
};

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base {
  QL_CLASS(TXiRelationProfMatiere, TXiRelationProfMatiere_Base)

 public:
  using TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base;

  // The main subject first, then the others by subject.
  std::vector<Cardinal> ListeParProf(Cardinal AProf);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  // The teacher first, then the subject.
  Cardinal LireParMatiereProf(Cardinal AProf, Cardinal AMatiere);
};

}  // namespace ql
