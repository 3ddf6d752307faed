// The subjects of a class, with a weight. One record per (class, subject).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiClasse;
class TXiMatiere;

struct TypeRelationClasseMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal Poids = 0;
};
QL_RECORD(TypeRelationClasseMatiere, Ident, NumeroClasse, NumeroMatiere, Poids)

class TXiRelationClasseMatiere_Base : public TXiClientServeur<TypeRelationClasseMatiere> {
  QL_CLASS(TXiRelationClasseMatiere_Base, TXiClientServeur<TypeRelationClasseMatiere>)

 public:
  TXiRelationClasseMatiere_Base(TXiClasse* AClasses, TXiMatiere* AMatieres);
  void DeclarerReferences() override;
  // The reserved empty class and subject.
  void ApresChargement() override;

  TXiClasse* FClasses;
  TXiMatiere* FMatieres;

 protected:
  TIndexComparaison<TypeRelationClasseMatiere>* IndexClasseMatiere;  // U (NumeroClasse, NumeroMatiere)
  TIndexComparaison<TypeRelationClasseMatiere>* IndexMatiereClasse;  // N (NumeroMatiere, NumeroClasse)
};

class TXiRelationClasseMatiere : public TXiRelationClasseMatiere_Base {
  QL_CLASS(TXiRelationClasseMatiere, TXiRelationClasseMatiere_Base)

 public:
  using TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base;
  // Weight 1.
  void InitialiserArticle(TypeRelationClasseMatiere& AContenu) override;

  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  Cardinal LireParClasseMatiere(Cardinal AClasse, Cardinal AMatiere);
};

}  // namespace ql
