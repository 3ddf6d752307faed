// Links of the base's teachers to imported teachers; a link cut from the imported side keeps the
// imported individual's identifier.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiProfesseur;
class TXiProfesseurGEP;

struct TypeRelationProfesseurProfesseurGEP {
  Cardinal Ident = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroProfesseurGEP = 0;
  String NumeroIndividuGEP;
};
QL_RECORD(TypeRelationProfesseurProfesseurGEP, Ident, NumeroProfesseur, NumeroProfesseurGEP, NumeroIndividuGEP)

class TXiRelationProfesseurProfesseurGEP_Base : public TXiClientServeur<TypeRelationProfesseurProfesseurGEP> {
  QL_CLASS(TXiRelationProfesseurProfesseurGEP_Base, TXiClientServeur<TypeRelationProfesseurProfesseurGEP>)

 public:
  TXiRelationProfesseurProfesseurGEP_Base(TXiProfesseur* AProfesseurs, TXiProfesseurGEP* AProfesseursGEP);
  void DeclarerReferences() override;

 protected:
  TXiProfesseur* FProfesseurs;
  TXiProfesseurGEP* FProfesseursGEP;
  TIndexComparaison<TypeRelationProfesseurProfesseurGEP>* IndexProfesseurGEP;  // N (NumeroProfesseurGEP)
  TIndexComparaison<TypeRelationProfesseurProfesseurGEP>*
      IndexProfesseurProfesseurGEP;  // U (NumeroProfesseur, NumeroProfesseurGEP)
};

class TXiRelationProfesseurProfesseurGEP : public TXiRelationProfesseurProfesseurGEP_Base {
  QL_CLASS(TXiRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP_Base)

 public:
  using TXiRelationProfesseurProfesseurGEP_Base::TXiRelationProfesseurProfesseurGEP_Base;

  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  std::vector<Cardinal> ListeParProfesseurGEP(Cardinal AProfesseurGEP);
};

}  // namespace ql
