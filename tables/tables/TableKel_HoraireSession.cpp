#include "tables/tables/TableKel_HoraireSession.h"

#include "tables/tables/TableKel_SessionConseil.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using THS = TypeHoraireSession;

TXiHoraireSession_Base::TXiHoraireSession_Base(TXiSessionConseil* ASessions) : FSessions(ASessions) {
  IndexSessionPlace = DeclarerIndex(true, {u"NumeroSession", u"PlaceDansJour", u"PositionPlage"});
}

void TXiHoraireSession_Base::DeclarerReferences() {
  TXiClientServeur<THS>::DeclarerReferences();
  DeclarerReference(u"NumeroSession", FSessions, false);
}

void TXiHoraireSession::InitialiserArticle(THS& AContenu) {
  TXiHoraireSession_Base::InitialiserArticle(AContenu);
  AContenu.AffichageHeure[TypeSortie::Ecran] = true;
  AContenu.AffichageHeure[TypeSortie::Imprimante] = true;
}

std::vector<Cardinal> TXiHoraireSession::ListeParSession(Cardinal ASession) {
  return ListePar(IndexSessionPlace, &THS::NumeroSession, ASession);
}

}  // namespace ql
