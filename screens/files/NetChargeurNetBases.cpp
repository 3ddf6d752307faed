#include "screens/files/NetChargeurNetBases.h"

#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"

namespace ql {

TNetChargeurNetBases::TNetChargeurNetBases(const String& ANomNetBase) {
  ListeNetBases::ChangerBaseCourante(0);
  FNetBases[ANomNetBase] = ListeNetBases::ObtenirNetBase(0);
}

TNetChargeurNetBases::~TNetChargeurNetBases() { ListeNetBases::ChangerBaseCourante(0); }

void TNetChargeurNetBases::FermerNetBases() {
  TListeNetBases& liste = ListeNetBases::ObtenirListeNetBases();
  for (const auto& [nom, base] : FNetBases) {
    const Integer rang = liste.RangNetBase(base);
    // A base the list no longer holds has nothing left to close.
    if (rang < 0) continue;
    ListeNetBases::ChangerBaseCourante(rang);
    base->FermerBaseXi();
  }
}

void TNetChargeurNetBases::AjouterNetBase(const String& ANomNetBase) {
  ++FDernierRangBase;
  FNetBases[ANomNetBase] = ListeNetBases::ObtenirNetBase(static_cast<Integer>(FDernierRangBase));
}

void TNetChargeurNetBases::RetirerNetBase(const String& ANomNetBase) { FNetBases.erase(ANomNetBase); }

TNetBase* TNetChargeurNetBases::ChoisirNetBase(const String& ANomNetBase) {
  const auto it = FNetBases.find(ANomNetBase);
  if (it == FNetBases.end()) return nullptr;
  const Integer rang = ListeNetBases::ObtenirListeNetBases().RangNetBase(it->second);
  if (rang < 0) return nullptr;
  ListeNetBases::ChangerBaseCourante(rang);
  return it->second;
}

}  // namespace ql
