#include "tables/tables/TableKel_RelationPeriodeNotationService.h"

#include <cmath>

#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {
using namespace OutilsTables;
using TRelPerServ = TypeRelationPeriodeNotationService;

TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base(TXiPeriodeNotation* APeriodes,
                                                                               TXiService* AServices)
    : FPeriodes(APeriodes), FServices(AServices) {
  IndexPeriodeService = DeclarerIndex(true, {u"NumeroPeriodeNotation", u"NumeroService"});
  IndexServicePeriode = DeclarerIndex(false, {u"NumeroService", u"NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationService_Base::DeclarerReferences() {
  TXiClientServeur<TRelPerServ>::DeclarerReferences();
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodes, true);
  DeclarerReference(u"NumeroService", FServices, false);
}

void TXiRelationPeriodeNotationService::InitialiserArticle(TRelPerServ& AContenu) {
  TXiRelationPeriodeNotationService_Base::InitialiserArticle(AContenu);
  AContenu.PeriodeActive = true;
  AContenu.AvecBonus = false;
  AContenu.CoefficientService = AContenu.CoefficientNoteHaute = AContenu.CoefficientNoteBasse = 256;
  AContenu.Arrondi = AContenu.ArrondiMoyClasseGroupe = TypeArrondi::PasDArrondi;
}

Cardinal TXiRelationPeriodeNotationService::ChercherRelation(Cardinal APeriode, Cardinal AService) {
  return ChercherPar(IndexPeriodeService, &TRelPerServ::NumeroPeriodeNotation, APeriode, &TRelPerServ::NumeroService,
                     AService);
}

Cardinal TXiRelationPeriodeNotationService::ChercherRelationPourService(Cardinal APeriode, Cardinal AService) {
  const Cardinal service =
      FServices->EstServiceClasseEtGroupe(AService) ? FServices->NumeroServiceDuGroupe(AService) : AService;
  return ChercherRelation(APeriode, service);
}

std::vector<Cardinal> TXiRelationPeriodeNotationService::ListeParPeriodeNotation(Cardinal APeriode) {
  return ListePar(IndexPeriodeService, &TRelPerServ::NumeroPeriodeNotation, APeriode);
}

std::vector<Cardinal> TXiRelationPeriodeNotationService::ListeParService(Cardinal AService) {
  return ListePar(IndexServicePeriode, &TRelPerServ::NumeroService, AService);
}

std::vector<Cardinal> TXiRelationPeriodeNotationService::ArticlesParService(Cardinal AService) {
  std::vector<Cardinal> periodes;
  for (Cardinal n : ListeParService(AService)) periodes.push_back(Champ(*this, n, &TRelPerServ::NumeroPeriodeNotation));
  return periodes;
}

Integer TXiRelationPeriodeNotationService::NombreECTSService(Cardinal APeriode, Cardinal AService) {
  if (APeriode == 0) return 0;
  return Champ(*this, ChercherRelationPourService(APeriode, AService), &TRelPerServ::NombreECTS);
}

String TXiRelationPeriodeNotationService::ECTSEnTexte(Integer ANombre) {
  return FormatFloat(u"0.###", ECTSEnReel(ANombre));
}

Integer TXiRelationPeriodeNotationService::ECTSDepuisReel(Double ANombre) {
  return Integer(std::nearbyint(ANombre * 1000.0));
}

}  // namespace ql
