// The names of teachers kept in the history of former years.
#pragma once

#include "engine/tables/BaseXi.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {

class TXiProfesseurHistorique;
class TRequetesVisuCivilite;
struct TypeProfesseurHistorique;

class TRequetesVisuProfesseurHistorique : public TRequetesVisu {
  QL_CLASS(TRequetesVisuProfesseurHistorique, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuProfesseurHistorique(TXiProfesseurHistorique* AProfesseurs, TRequetesVisuCivilite* AVisuCivilite)
      : FProfesseurs(AProfesseurs), FVisuCivilite(AVisuCivilite) {}

  String StrNomEtPrenomSelonMode(const TypeProfesseurHistorique& AProfesseur, TypeModeNomEtPrenom AMode) const;
  // Empty for an unknown number.
  String StrNomEtPrenomDeProfesseurHistorique(Cardinal AProfesseur, TypeModeNomEtPrenom AMode) const;

 private:
  TXiProfesseurHistorique* FProfesseurs;
  TRequetesVisuCivilite* FVisuCivilite;
};

}  // namespace ql
