// Links of the base's subjects to imported subjects; a link cut from the imported side keeps the
// imported code and number.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiMatiere;
class TXiMatiereGEP;

struct TypeRelationMatiereMatiereGEP {
  Cardinal Ident = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroMatiereGEP = 0;
  String CodeMatiereGEP;
  String MatriculeMatiereGEP;
};
QL_RECORD(TypeRelationMatiereMatiereGEP, Ident, NumeroMatiere, NumeroMatiereGEP, CodeMatiereGEP, MatriculeMatiereGEP)

class TXiRelationMatiereMatiereGEP_Base : public TXiClientServeur<TypeRelationMatiereMatiereGEP> {
  QL_CLASS(TXiRelationMatiereMatiereGEP_Base, TXiClientServeur<TypeRelationMatiereMatiereGEP>)

 public:
  TXiRelationMatiereMatiereGEP_Base(TXiMatiere* AMatieres, TXiMatiereGEP* AMatieresGEP);
  void DeclarerReferences() override;

 protected:
  TXiMatiere* FMatieres;
  TXiMatiereGEP* FMatieresGEP;
  TIndexComparaison<TypeRelationMatiereMatiereGEP>* IndexMatiereMatiereGEP;  // U (NumeroMatiere, NumeroMatiereGEP)
  TIndexComparaison<TypeRelationMatiereMatiereGEP>* IndexMatiereGEPMatiere;  // U (NumeroMatiereGEP, NumeroMatiere)
};

class TXiRelationMatiereMatiereGEP : public TXiRelationMatiereMatiereGEP_Base {
  QL_CLASS(TXiRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP_Base)

 public:
  using TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base;

  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  std::vector<Cardinal> ListeParMatiereGEP(Cardinal AMatiereGEP);
  // The imported subjects of the subject, in link order (0 for a cut link).
  std::vector<Cardinal> ListeMatieresGEPDeMatiere(Cardinal AMatiere);
  // The first imported subject of the subject that belongs to the establishment; 0 when none.
  // Raises EExceptionArticleInexistant for a link to a missing imported subject.
  Cardinal MatiereGEPDeMatiere(Cardinal AMatiere, Cardinal AEtablissementBase);
};

}  // namespace ql
