// The subjects a teacher may replace in.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiMatiere;
class TXiProfesseur;

struct TypeRelationRemplacantMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroRemplacant = 0;
  Cardinal NumeroMatiere = 0;
};
QL_RECORD(TypeRelationRemplacantMatiere, Ident, NumeroRemplacant, NumeroMatiere)

class TXiRelationRemplacantMatiere_Base : public TXiClientServeur<TypeRelationRemplacantMatiere> {
  QL_CLASS(TXiRelationRemplacantMatiere_Base, TXiClientServeur<TypeRelationRemplacantMatiere>)

 public:
  TXiRelationRemplacantMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;
  // From then on neither the reserved empty subject nor the reserved empty teacher may be named.
  void ApresChargement() override;

 protected:
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationRemplacantMatiere>* IndexRemplacantMatiere;  // U (NumeroRemplacant, NumeroMatiere)
  TIndexComparaison<TypeRelationRemplacantMatiere>* IndexMatiereRemplacant;  // N (NumeroMatiere, NumeroRemplacant)
};

class TXiRelationRemplacantMatiere : public TXiRelationRemplacantMatiere_Base {
  QL_CLASS(TXiRelationRemplacantMatiere, TXiRelationRemplacantMatiere_Base)

 public:
  using TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base;

  Cardinal ChercherParRemplacantMatiere(Cardinal ARemplacant, Cardinal AMatiere);
  std::vector<Cardinal> ListeParRemplacant(Cardinal ARemplacant);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
};

}  // namespace ql
