// The names of archived pupils of former years.
#pragma once

#include "engine/tables/BaseXi.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {

class TXiEleveHistorique;
struct TypeEleveHistorique;

class TRequetesVisuEleveHistorique : public TRequetesVisu {
  QL_CLASS(TRequetesVisuEleveHistorique, TRequetesVisu)

 public:
  explicit TRequetesVisuEleveHistorique(TXiEleveHistorique* AElevesHistorique) : FElevesHistorique(AElevesHistorique) {}

  static String StrNomEtPrenomSelonMode(const TypeEleveHistorique& AEleve, TypeModeNomEtPrenom AMode);

 private:
  TXiEleveHistorique* FElevesHistorique;
};

}  // namespace ql
