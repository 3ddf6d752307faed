// The teachers that belong to a subject department.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiPoleDisciplinaire;
class TXiProfesseur;

struct TypeRelationProfPoleDisciplinaire {
  Cardinal Ident = 0;
  Cardinal NumeroProf = 0;
  Cardinal NumeroPole = 0;
};
QL_RECORD(TypeRelationProfPoleDisciplinaire, Ident, NumeroProf, NumeroPole)

class TXiRelationProfPoleDisciplinaire_Base : public TXiClientServeur<TypeRelationProfPoleDisciplinaire> {
  QL_CLASS(TXiRelationProfPoleDisciplinaire_Base, TXiClientServeur<TypeRelationProfPoleDisciplinaire>)

 public:
  TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire* APoles, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;
  // From then on no member may be the reserved empty teacher.
  void ApresChargement() override;

 protected:
  TXiPoleDisciplinaire* FPoles;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationProfPoleDisciplinaire>* IndexPoleProf;  // U (NumeroPole, NumeroProf)
  TIndexComparaison<TypeRelationProfPoleDisciplinaire>* IndexProfPole;  // N (NumeroProf, NumeroPole)
};

class TXiRelationProfPoleDisciplinaire : public TXiRelationProfPoleDisciplinaire_Base {
  QL_CLASS(TXiRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire_Base)

 public:
  using TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base;

  std::vector<Cardinal> ListeParPole(Cardinal APole);
  std::vector<Cardinal> ListeParProf(Cardinal AProf);
};

}  // namespace ql
