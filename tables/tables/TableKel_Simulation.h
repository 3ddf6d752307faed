// Simulations: a teacher's named what-if scenarios, in which subjects carry coefficients of their
// own. A name is unique for a teacher (and among the simulations without a teacher).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiProfesseur;

struct TypeSimulation {
  Cardinal Ident = 0;
  String Libelle;
  Cardinal NumeroProfesseur = 0;  // 0 for none
};
QL_RECORD(TypeSimulation, Ident, Libelle, NumeroProfesseur)

class TXiSimulation_Base : public TXiClientServeur<TypeSimulation> {
  QL_CLASS(TXiSimulation_Base, TXiClientServeur<TypeSimulation>)

 public:
  explicit TXiSimulation_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

  TXiProfesseur* FProfesseurs;

 protected:
  TIndexComparaison<TypeSimulation>* IndexProfesseurLibelle;  // U (NumeroProfesseur, Libelle)
};

class TXiSimulation : public TXiSimulation_Base {
  QL_CLASS(TXiSimulation, TXiSimulation_Base)

 public:
  using TXiSimulation_Base::TXiSimulation_Base;
  void InitialiserArticle(TypeSimulation& AContenu) override;

  // By name.
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
};

}  // namespace ql
