// The member rooms of a group of rooms, with their order of preference. A member may itself be a
// group; a membership that would make a group contain itself is refused, and the walks up the
// chain stop at a room already met.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiSalle;

struct TypeRelationSalles {
  Cardinal Ident = 0;
  Cardinal NumeroGroupe = 0;
  Cardinal NumeroSalle = 0;
  Cardinal PrioriteSalle = 0;
};
QL_RECORD(TypeRelationSalles, Ident, NumeroGroupe, NumeroSalle, PrioriteSalle)

class TXiRelationSalles_Base : public TXiClientServeur<TypeRelationSalles> {
  QL_CLASS(TXiRelationSalles_Base, TXiClientServeur<TypeRelationSalles>)

 public:
  explicit TXiRelationSalles_Base(TXiSalle* ASalles);
  void DeclarerReferences() override;
  // From then on neither field may name the default room.
  void ApresChargement() override;

 protected:
  TXiSalle* FSalles;
  TIndexComparaison<TypeRelationSalles>* IndexGroupeSalle;     // U (NumeroGroupe, NumeroSalle)
  TIndexComparaison<TypeRelationSalles>* IndexSalleGroupe;     // N (NumeroSalle, NumeroGroupe)
  TIndexComparaison<TypeRelationSalles>* IndexGroupePriorite;  // N (NumeroGroupe, PrioriteSalle)
};

class TXiRelationSalles : public TXiRelationSalles_Base {
  QL_CLASS(TXiRelationSalles, TXiRelationSalles_Base)

 public:
  // What SelectionParGroupe keeps: single rooms, groups of rooms, the single rooms inside member
  // groups (combined with "or").
  static constexpr Integer SallesSimples = 1, GroupesDeSalles = 2, SallesDesSousGroupes = 4;

  using TXiRelationSalles_Base::TXiRelationSalles_Base;

  // Memberships of the room, by group.
  std::vector<Cardinal> ListeParSalle(Cardinal ASalle);
  // The group that directly holds the room (the lowest number); 0 when none.
  Cardinal GroupeDeSalle(Cardinal ASalle);
  // The outermost group holding the room; 0 when it is in no group.
  Cardinal GroupeRacineDeSalle(Cardinal ASalle);
  // The same, or the room itself when it is in no group.
  Cardinal GroupeRacineOuSalle(Cardinal ASalle);
  // The memberships of the group by member number; those of member groups expanded after them
  // (one level) when AQuoi holds SallesDesSousGroupes.
  std::vector<Cardinal> SelectionParGroupe(Cardinal AGroupe, Integer AQuoi);
  std::vector<Cardinal> SallesDuGroupe(Cardinal AGroupe, Integer AQuoi);
  // 0 no room; 1 single room in no group, 5 in a group in no group, 13 in a group itself in a
  // group; 2 a group in no group, 6 a group in a group.
  Integer SituationDeSalle(Cardinal ASalle);
  Integer NombreDOccurencesDuGroupe(Cardinal AGroupe, Integer AQuoi);
  Cardinal PrioriteMaxDuGroupe(Cardinal AGroupe);

  // Whether making ASalle a member of AGroupe would make a group contain itself (AIgnorer: a
  // membership left out, the one being modified).
  bool FormeraitUnCycle(Cardinal AGroupe, Cardinal ASalle, Cardinal AIgnorer = 0);

 protected:
  // A membership that would close a cycle is refused.
  Cardinal CreerXi(const void* AContenu) override;
  bool ModifierXi(Cardinal ANumero, const void* AContenu) override;
  // Loads go one by one, each checked.
  bool CreerEnBloc(const std::vector<const void*>&, Cardinal&) override { return false; }
};

}  // namespace ql
