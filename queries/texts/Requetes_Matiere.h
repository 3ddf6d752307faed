// Subject labels and colours.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiMatiere;
class TXiMetaMatiere;

class TRequetesMatiere : public TRequetesVisu {
  QL_CLASS(TRequetesMatiere, TRequetesVisu)

 public:
  TRequetesMatiere(TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres)
      : FMatieres(AMatieres), FMetaMatieres(AMetaMatieres) {}

  void StrLibelleMatiere(Cardinal AMatiere, String& ATexte) const;
  // Silver for a missing subject; its meta-subject's colour when it has one; else its own.
  Integer CouleurMatiere(Cardinal AMatiere) const;

 private:
  TXiMatiere* FMatieres;
  TXiMetaMatiere* FMetaMatieres;
};

}  // namespace ql
