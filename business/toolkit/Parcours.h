// The cursor guard and the walk templates of the business rules: a walk places the cursors of the
// tables it visits, calls the caller's callback on each record and leaves every cursor where it
// found it, also when the callback raises.
#pragma once

#include <utility>
#include <vector>

#include "engine/tables/XiCourant.h"
#include "platform/rtl/Types.h"

namespace ql {

// The walks' callback: the caller's data; true stops the walk.
using TRappelParcours = bool (*)(void* AData);

// Saves the position of a table's cursor and puts it back when it goes, on the normal path and
// when an exception leaves the scope. A table without cursor (or nil) is ignored.
class TGardeCurseur {
 public:
  explicit TGardeCurseur(const TXiCourant* ATable);
  ~TGardeCurseur();
  TGardeCurseur(const TGardeCurseur&) = delete;
  TGardeCurseur& operator=(const TGardeCurseur&) = delete;

 private:
  TGestionCourant_* FCurseur;
};

// Every table of the current base: pushes each cursor's position on its stack in the tables'
// declaration order, and pops them all back in the same order. Calls go in pairs; pairs nest.
void SauverTousLesCurseurs();
// A cursor whose stack is empty is left where it is.
void RestaurerTousLesCurseurs();

// The pair as a guard: saves every cursor of the current base and restores them when it goes,
// also when an exception leaves the scope. The base is the one current at construction.
class TGardeTousCurseurs {
 public:
  TGardeTousCurseurs();
  ~TGardeTousCurseurs();
  TGardeTousCurseurs(const TGardeTousCurseurs&) = delete;
  TGardeTousCurseurs& operator=(const TGardeTousCurseurs&) = delete;

 private:
  std::vector<TGestionCourant_*> FCurseurs;
};

namespace Parcours {
// The cursor of a table; nil for a nil table or one without cursor.
TGestionCourant_* Curseur(const TXiCourant* ATable);
// The number of the record under the table's cursor; 0 when none.
Cardinal NumeroCourant(const TXiCourant* ATable);
// Moves the cursor; false when the record does not exist (the cursor then stands on none).
bool Acceder(const TXiCourant* ATable, Cardinal ANumero);

// The twin of a "current record" operation: saves the table's cursor, moves it to ANumero and
// calls AOperation only when the record exists (else answers ADefaut), then restores the cursor.
template <typename F, typename R = decltype(std::declval<F&>()())>
R AvecCurseurSur(const TXiCourant* ATable, Cardinal ANumero, F&& AOperation, R ADefaut = R()) {
  TGardeCurseur garde(ATable);
  if (ANumero == 0 || !Acceder(ATable, ANumero)) return ADefaut;
  return AOperation();
}

// Table-order and list walks: visits the numbers in the order given (taken before the first
// call, so a callback may create, change or delete records), skipping those deleted meanwhile,
// with the table's cursor on each; stops at the first true and answers it. ARelies: further
// cursors the callbacks move, restored with the visited one.
bool ParcourirNumeros(const std::vector<Cardinal>& ANumeros, const TXiCourant* ATable, TRappelParcours ARappel,
                      void* AData);
// Relation walk: each relation of ARelations (still existing) places the relation table's cursor
// and the related table's cursor on the related record (AApparente(relation) -> number, 0 to
// skip); true at the first callback that answers true.
template <typename FApparente>
bool ParcourirRelations(const std::vector<Cardinal>& ARelations, const TXiCourant* ATableRelations,
                        const TXiCourant* ATableVisitee, FApparente&& AApparente, TRappelParcours ARappel,
                        void* AData) {
  TGardeCurseur gardeRelations(ATableRelations);
  TGardeCurseur gardeVisitee(ATableVisitee);
  for (const Cardinal relation : ARelations) {
    if (!Acceder(ATableRelations, relation)) continue;  // deleted by an earlier callback
    const Cardinal visite = AApparente(relation);
    if (visite == 0 || !Acceder(ATableVisitee, visite)) continue;
    if (ARappel(AData)) return true;
  }
  return false;
}
}  // namespace Parcours

}  // namespace ql
