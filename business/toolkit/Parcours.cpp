#include "business/toolkit/Parcours.h"

namespace ql {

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
