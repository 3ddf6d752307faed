// Father and child teacher forecasts. A forecast is the child of at most one father, and a link
// that would make a forecast its own ancestor is refused; the walks down the tree visit each
// forecast once.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiProfesseurPrevisionnel;

struct TypeRelationProfesseurPrevisionnel {
  Cardinal Ident = 0;
  Cardinal NumeroPere = 0;
  Cardinal NumeroFils = 0;
};
QL_RECORD(TypeRelationProfesseurPrevisionnel, Ident, NumeroPere, NumeroFils)

class TXiRelationProfesseurPrevisionnel_Base : public TXiClientServeur<TypeRelationProfesseurPrevisionnel> {
  QL_CLASS(TXiRelationProfesseurPrevisionnel_Base, TXiClientServeur<TypeRelationProfesseurPrevisionnel>)

 public:
  explicit TXiRelationProfesseurPrevisionnel_Base(TXiProfesseurPrevisionnel* AProfesseursPrev);
  void DeclarerReferences() override;

 protected:
  TXiProfesseurPrevisionnel* FProfesseursPrev;
  TIndexComparaison<TypeRelationProfesseurPrevisionnel>* IndexPereFils;  // U (NumeroPere, NumeroFils)
  TIndexComparaison<TypeRelationProfesseurPrevisionnel>* IndexFils;      // U (NumeroFils)
};

class TXiRelationProfesseurPrevisionnel : public TXiRelationProfesseurPrevisionnel_Base {
  QL_CLASS(TXiRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel_Base)

 public:
  using TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base;

  Cardinal ChercherParFils(Cardinal AFils);
  bool EstFils(Cardinal AProfesseurPrev) { return ChercherParFils(AProfesseurPrev) != 0; }
  // Every existing descendant of the forecast, ascending.
  std::vector<Cardinal> SelectionParPere(Cardinal APere);
  // The relation records of the whole tree below the forecast, ascending.
  std::vector<Cardinal> SelectionParPereBis(Cardinal APere);
  // The father of the forecast; the forecast itself when it is no child.
  Cardinal SelectionParFils(Cardinal AFils);
  // The forecasts wished for / proposed for the teacher; without ATous only those that are no
  // child.
  std::vector<Cardinal> ListeParProfSouhaite(Cardinal AProfesseur, bool ATous);
  std::vector<Cardinal> ListeParProfPropose(Cardinal AProfesseur, bool ATous);
  std::vector<Cardinal> ListeParProfProposeDeLaDiscipline(Cardinal AProfesseur, bool ATous);
  // Whether a link of AFils under APere (relation N being rewritten, 0 for a new one) would make
  // a forecast its own ancestor.
  bool FormeraitUnCycle(Cardinal APere, Cardinal AFils, Cardinal AIgnorer = 0);

  // A load that holds a loop goes one by one, where the link closing it is refused.
  bool CreerEnBloc(const std::vector<const void*>& AContenus, Cardinal& APremier) override;

 protected:
  Cardinal CreerXi(const void* AContenu) override;
  bool ModifierXi(Cardinal ANumero, const void* AContenu) override;

 private:
  std::vector<Cardinal> SansFils(std::vector<Cardinal> ANumeros, bool ATous);
};

}  // namespace ql
