// The subjects of a forecast alignment, one record per subject; never the subject table's
// default record once the base is loaded.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiAlignementPrevisionnel;
class TXiMatiere;

struct TypeAlignementMatierePrevisionnel {
  Cardinal Ident = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroAlignementPrev = 0;
};
QL_RECORD(TypeAlignementMatierePrevisionnel, Ident, NumeroMatiere, NumeroAlignementPrev)

class TXiAlignementMatierePrevisionnel_Base : public TXiClientServeur<TypeAlignementMatierePrevisionnel> {
  QL_CLASS(TXiAlignementMatierePrevisionnel_Base, TXiClientServeur<TypeAlignementMatierePrevisionnel>)

 public:
  TXiAlignementMatierePrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiMatiere* AMatieres);
  void DeclarerReferences() override;
  void ApresChargement() override;

 protected:
  TXiAlignementPrevisionnel* FAlignements;
  TXiMatiere* FMatieres;
  TIndexComparaison<TypeAlignementMatierePrevisionnel>*
      IndexMatiereAlignement;  // U (NumeroMatiere, NumeroAlignementPrev)
  TIndexComparaison<TypeAlignementMatierePrevisionnel>*
      IndexAlignementMatiere;  // N (NumeroAlignementPrev, NumeroMatiere)
};

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
  QL_CLASS(TXiAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel_Base)

 public:
  using TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base;

  std::vector<Cardinal> ListeParAlignementPrev(Cardinal AAlignement);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  Cardinal LireParMatiereAlignementPrev(Cardinal AMatiere, Cardinal AAlignement);
};

}  // namespace ql
