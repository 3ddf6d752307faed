// Progression folders inside other folders: each relation places a child folder at a rank among
// its parent's children; a folder has at most one parent.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiDossierProgression;

struct TypeRelationDossierProgression {
  Cardinal Ident = 0;
  Cardinal NumeroPere = 0;
  Cardinal NumeroFils = 0;
  Integer Ordre = 0;  // rank among the parent's children
};
QL_RECORD(TypeRelationDossierProgression, Ident, NumeroPere, NumeroFils, Ordre)

class TXiRelationDossierProgression_Base : public TXiClientServeur<TypeRelationDossierProgression> {
  QL_CLASS(TXiRelationDossierProgression_Base, TXiClientServeur<TypeRelationDossierProgression>)

 public:
  explicit TXiRelationDossierProgression_Base(TXiDossierProgression* ADossiers);
  void DeclarerReferences() override;

  // The child folders, by child number.
  std::vector<Cardinal> ArticlesParPere(Cardinal ADossier);
  // The relation whose child is the folder, if any.
  std::vector<Cardinal> ListeParFils(Cardinal ADossier);
  bool EstDossierRacine(Cardinal ADossier);

  TXiDossierProgression* FDossiers;

 protected:
  TIndexComparaison<TypeRelationDossierProgression>* IndexPereFils;   // U (NumeroPere, NumeroFils)
  TIndexComparaison<TypeRelationDossierProgression>* IndexFils;       // U (NumeroFils)
  TIndexComparaison<TypeRelationDossierProgression>* IndexPereOrdre;  // N (NumeroPere, Ordre)
};

class TXiRelationDossierProgression : public TXiRelationDossierProgression_Base {
  QL_CLASS(TXiRelationDossierProgression, TXiRelationDossierProgression_Base)

 public:
  using TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base;

  Cardinal ChercherParPereFils(Cardinal APere, Cardinal AFils);
  // 0 for a top-level folder.
  Cardinal ChercherParFils(Cardinal ADossier);
  // The relations whose parent is the folder, by Ordre; from rank AOrdre on.
  std::vector<Cardinal> ListeParPere(Cardinal ADossier);
  std::vector<Cardinal> ListeParPereAPartirDeOrdre(Cardinal ADossier, Integer AOrdre);
  // The child folders, by Ordre.
  std::vector<Cardinal> DossiersFilsDePere(Cardinal ADossier);
  // The rank of the last child; 0 without children.
  Integer OrdreMaxParPere(Cardinal ADossier);
  Cardinal NumeroPereDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationDossierProgression::NumeroPere);
  }
  Cardinal NumeroFilsDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationDossierProgression::NumeroFils);
  }
  Integer OrdreDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationDossierProgression::Ordre);
  }
  // 0 for a top-level folder.
  Cardinal PereDeDossier(Cardinal ADossier) { return NumeroPereDeRelation(ChercherParFils(ADossier)); }
  // Whether B is an ancestor of A. The climb stops after as many steps as there are relations,
  // so a cycle in stored data answers false instead of looping.
  bool EstDescendantDe(Cardinal A, Cardinal B);
};

}  // namespace ql
