#include "business/toolkit/Parcours.h"

#include "database/base/BaseXiVer.h"
#include "engine/tables/XiCS.h"

namespace ql {

namespace {
// The cursors of the current base's tables, in declaration order.
std::vector<TGestionCourant_*> CurseursDeLaBaseCourante() {
  std::vector<TGestionCourant_*> curseurs;
  const TBaseXiVer* base = GetBaseCourante();
  if (!base) return curseurs;
  curseurs.reserve(std::size_t(base->NombreTables()));
  for (Integer i = 0; i < base->NombreTables(); ++i)
    if (TGestionCourant_* c = Parcours::Curseur(base->GetTableParIndice(i))) curseurs.push_back(c);
  return curseurs;
}
}  // namespace

void SauverTousLesCurseurs() {
  for (TGestionCourant_* c : CurseursDeLaBaseCourante()) c->Sauver();
}

void RestaurerTousLesCurseurs() {
  for (TGestionCourant_* c : CurseursDeLaBaseCourante()) c->Restaurer();
}

TGardeTousCurseurs::TGardeTousCurseurs() : FCurseurs(CurseursDeLaBaseCourante()) {
  for (TGestionCourant_* c : FCurseurs) c->Sauver();
}

TGardeTousCurseurs::~TGardeTousCurseurs() {
  for (TGestionCourant_* c : FCurseurs) c->Restaurer();
}

TGardeCurseur::TGardeCurseur(const TXiCourant* ATable) : FCurseur(Parcours::Curseur(ATable)) {
  if (FCurseur) FCurseur->Sauver();
}

TGardeCurseur::~TGardeCurseur() {
  if (FCurseur) FCurseur->Restaurer();
}

namespace Parcours {

TGestionCourant_* Curseur(const TXiCourant* ATable) { return TGestionCourant_::GetGestionCourant(ATable); }

Cardinal NumeroCourant(const TXiCourant* ATable) {
  const TGestionCourant_* curseur = Curseur(ATable);
  return curseur ? curseur->Numero() : 0;
}

bool Acceder(const TXiCourant* ATable, Cardinal ANumero) {
  TGestionCourant_* curseur = Curseur(ATable);
  return curseur && curseur->Acceder(ANumero);
}

bool ParcourirNumeros(const std::vector<Cardinal>& ANumeros, const TXiCourant* ATable, TRappelParcours ARappel,
                      void* AData) {
  TGardeCurseur garde(ATable);
  for (const Cardinal numero : ANumeros) {
    if (!Acceder(ATable, numero)) continue;  // deleted by an earlier callback
    if (ARappel(AData)) return true;
  }
  return false;
}

}  // namespace Parcours
}  // namespace ql
