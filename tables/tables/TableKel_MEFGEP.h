// Formations of the national import (MEF codes as the national files deliver them).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiMEFStat4GEP;

struct TypeMEFGEP {
  Cardinal Ident = 0;
  String Matricule;
  String Code;
  String Code2;
  String Libelle;
  String LibelleLong;
  Cardinal Effectif = 0;
  Cardinal NumeroMEFStat4 = 0;
};
QL_RECORD(TypeMEFGEP, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, NumeroMEFStat4)

class TXiMEFGEP_Base : public TXiClientServeur<TypeMEFGEP> {
  QL_CLASS(TXiMEFGEP_Base, TXiClientServeur<TypeMEFGEP>)

 public:
  explicit TXiMEFGEP_Base(TXiMEFStat4GEP* AMEFStat4);
  void DeclarerReferences() override;

 protected:
  TXiMEFStat4GEP* FMEFStat4;
  TIndexComparaison<TypeMEFGEP>* IndexCodes;     // U (Code, Code2)
  TIndexComparaison<TypeMEFGEP>* IndexMEFStat4;  // N (NumeroMEFStat4)
};

class TXiMEFGEP : public TXiMEFGEP_Base {
  QL_CLASS(TXiMEFGEP, TXiMEFGEP_Base)

 public:
  using TXiMEFGEP_Base::TXiMEFGEP_Base;
  std::vector<Cardinal> ListeParMEFStat4(Cardinal AMEFStat4);
};

}  // namespace ql
