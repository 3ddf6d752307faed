#include "tables/tables/TableKel_RelationDevoirService.h"

#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {
using namespace OutilsTables;
using TRelDevServ = TypeRelationDevoirService;

TXiRelationDevoirService_Base::TXiRelationDevoirService_Base(TXiDevoir* ADevoirs, TXiPeriodeNotation* APeriodes,
                                                             TXiService* AServices)
    : FDevoirs(ADevoirs), FPeriodes(APeriodes), FServices(AServices) {
  IndexDevoirService = DeclarerIndex(true, {u"NumeroDevoir", u"NumeroService"});
  IndexServiceDevoir = DeclarerIndex(false, {u"NumeroService", u"NumeroDevoir"});
  IndexServicePrincipale = DeclarerIndex(false, {u"NumeroService", u"NumeroPeriodeNotationPrincipale"});
  IndexServiceSecondaire = DeclarerIndex(false, {u"NumeroService", u"NumeroPeriodeNotationSecondaire"});
  IndexPrincipale = DeclarerIndex(false, {u"NumeroPeriodeNotationPrincipale"});
  IndexSecondaire = DeclarerIndex(false, {u"NumeroPeriodeNotationSecondaire"});
}

void TXiRelationDevoirService_Base::DeclarerReferences() {
  TXiClientServeur<TRelDevServ>::DeclarerReferences();
  DeclarerReference(u"NumeroDevoir", FDevoirs, false);
  DeclarerReference(u"NumeroPeriodeNotationPrincipale", FPeriodes, false);
  DeclarerReference(u"NumeroPeriodeNotationSecondaire", FPeriodes, true);
  DeclarerReference(u"NumeroService", FServices, false);
}

void TXiRelationDevoirService::InitialiserArticle(TRelDevServ& AContenu) {
  TXiRelationDevoirService_Base::InitialiserArticle(AContenu);
  AContenu.NumeroPeriodeNotationPrincipale = FPeriodes->NumeroPeriodePredefinie(TypeGenrePeriodeNotation::pnTrimestre1);
}

Cardinal TXiRelationDevoirService::ChercherParDevoirService(Cardinal ADevoir, Cardinal AService) {
  return ChercherPar(IndexDevoirService, &TRelDevServ::NumeroDevoir, ADevoir, &TRelDevServ::NumeroService, AService);
}
std::vector<Cardinal> TXiRelationDevoirService::ListeParDevoir(Cardinal ADevoir) {
  return ListePar(IndexDevoirService, &TRelDevServ::NumeroDevoir, ADevoir);
}
std::vector<Cardinal> TXiRelationDevoirService::ListeServicesDuDevoir(Cardinal ADevoir) {
  std::vector<Cardinal> services;
  for (Cardinal n : ListeParDevoir(ADevoir)) services.push_back(Champ(*this, n, &TRelDevServ::NumeroService));
  return services;
}
Cardinal TXiRelationDevoirService::PremierServiceDuDevoir(Cardinal ADevoir) {
  return Champ(*this, ChercherPar(IndexDevoirService, &TRelDevServ::NumeroDevoir, ADevoir), &TRelDevServ::NumeroService);
}
std::vector<Cardinal> TXiRelationDevoirService::ListeParService(Cardinal AService) {
  return ListePar(IndexServiceSecondaire, &TRelDevServ::NumeroService, AService);
}
std::vector<Cardinal> TXiRelationDevoirService::ListeParPeriodeNotationPrincipale(Cardinal APeriode) {
  return ListePar(IndexPrincipale, &TRelDevServ::NumeroPeriodeNotationPrincipale, APeriode);
}
std::vector<Cardinal> TXiRelationDevoirService::ListeParPeriodeNotationSecondaire(Cardinal APeriode) {
  return ListePar(IndexSecondaire, &TRelDevServ::NumeroPeriodeNotationSecondaire, APeriode);
}

}  // namespace ql
