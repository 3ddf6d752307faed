// The disciplines of the teaching inspectors.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiDiscipline;
class TXiInspecteurPedagogique;

struct TypeRelationInspecteurDiscipline {
  Cardinal Ident = 0;
  Cardinal NumeroInspecteur = 0;
  Cardinal NumeroDiscipline = 0;
};
QL_RECORD(TypeRelationInspecteurDiscipline, Ident, NumeroInspecteur, NumeroDiscipline)

class TXiRelationInspecteurDiscipline_Base : public TXiClientServeur<TypeRelationInspecteurDiscipline> {
  QL_CLASS(TXiRelationInspecteurDiscipline_Base, TXiClientServeur<TypeRelationInspecteurDiscipline>)

 public:
  TXiRelationInspecteurDiscipline_Base(TXiDiscipline* ADisciplines, TXiInspecteurPedagogique* AInspecteurs);
  void DeclarerReferences() override;

 protected:
  TXiDiscipline* FDisciplines;
  TXiInspecteurPedagogique* FInspecteurs;
  TIndexComparaison<TypeRelationInspecteurDiscipline>*
      IndexInspecteurDiscipline;  // U (NumeroInspecteur, NumeroDiscipline)
  TIndexComparaison<TypeRelationInspecteurDiscipline>*
      IndexDisciplineInspecteur;  // N (NumeroDiscipline, NumeroInspecteur)
};

class TXiRelationInspecteurDiscipline : public TXiRelationInspecteurDiscipline_Base {
  QL_CLASS(TXiRelationInspecteurDiscipline, TXiRelationInspecteurDiscipline_Base)

 public:
  using TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base;

  std::vector<Cardinal> ListeParInspecteur(Cardinal AInspecteur);
  std::vector<Cardinal> ListeParDiscipline(Cardinal ADiscipline);
  // The disciplines (not the links) of the inspector, ascending.
  std::vector<Cardinal> ArticlesParInspecteur(Cardinal AInspecteur);
};

}  // namespace ql
