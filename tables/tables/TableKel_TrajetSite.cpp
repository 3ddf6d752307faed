#include "tables/tables/TableKel_TrajetSite.h"

#include "tables/tables/TableKel_Site.h"

namespace ql {
using namespace OutilsTables;
using TTS = TypeTrajetSite;

TXiTrajetSite_Base::TXiTrajetSite_Base(TXiSite* ASites) : FSites(ASites) {
  IndexSiteASiteB = DeclarerIndex(true, {u"NumeroSiteA", u"NumeroSiteB"});
  IndexSiteBSiteA = DeclarerIndex(false, {u"NumeroSiteB", u"NumeroSiteA"});
}

void TXiTrajetSite_Base::DeclarerReferences() {
  TXiClientServeur<TTS>::DeclarerReferences();
  DeclarerReference(u"NumeroSiteA", FSites, false);
  DeclarerReference(u"NumeroSiteB", FSites, false);
}

std::vector<Cardinal> TXiTrajetSite::ListeParSiteA(Cardinal ASite) { return ListePar(IndexSiteASiteB, &TTS::NumeroSiteA, ASite); }

std::vector<Cardinal> TXiTrajetSite::ListeParSiteB(Cardinal ASite) { return ListePar(IndexSiteBSiteA, &TTS::NumeroSiteB, ASite); }

}  // namespace ql
