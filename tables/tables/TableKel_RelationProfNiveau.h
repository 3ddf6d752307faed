// The levels a teacher wishes or is given, with an order of preference and class counts.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Duree.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiNiveau;
class TXiProfesseur;

struct TypeRelationProfNiveau {
  Cardinal Ident = 0;
  Cardinal NumeroProf = 0;
  Cardinal NumeroNiveau = 0;
  Integer Ordre = 0;
  Integer NombreMaxClasses = 0;
  Integer NombreClasses = 0;
  TypeDuree DureeNiveau;
  ByteBool CreationManuelle;
};
QL_RECORD(TypeRelationProfNiveau, Ident, NumeroProf, NumeroNiveau, Ordre, NombreMaxClasses, NombreClasses, DureeNiveau,
          CreationManuelle)

namespace TableKel_RelationProfNiveau {
// Given to the level records made for a teacher, and restored on those not made by hand.
inline constexpr Integer NombreMaxClassesParDefaut = 2;
}  // namespace TableKel_RelationProfNiveau

class TXiRelationProfNiveau_Base : public TXiClientServeur<TypeRelationProfNiveau> {
  QL_CLASS(TXiRelationProfNiveau_Base, TXiClientServeur<TypeRelationProfNiveau>)

 public:
  TXiRelationProfNiveau_Base(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;
  // From then on no record may name the reserved empty teacher.
  void ApresChargement() override;

 protected:
  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationProfNiveau>* IndexProfNiveau;       // U (NumeroProf, NumeroNiveau)
  TIndexComparaison<TypeRelationProfNiveau>* IndexNiveauOrdreProf;  // N (NumeroNiveau, Ordre, NumeroProf)
  TIndexComparaison<TypeRelationProfNiveau>* IndexProfOrdreNiveau;  // N (NumeroProf, Ordre, NumeroNiveau)
};

class TXiRelationProfNiveau : public TXiRelationProfNiveau_Base {
  QL_CLASS(TXiRelationProfNiveau, TXiRelationProfNiveau_Base)

 public:
  using TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base;

  Cardinal ChercherParProfNiveau(Cardinal AProf, Cardinal ANiveau);
  // By order of preference, then by teacher.
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  // By order of preference, then by level.
  std::vector<Cardinal> ListeParProf(Cardinal AProf);
};

}  // namespace ql
