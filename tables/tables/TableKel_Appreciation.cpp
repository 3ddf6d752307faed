#include "tables/tables/TableKel_Appreciation.h"

#include <algorithm>

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {
using namespace OutilsTables;
using TApp = TypeAppreciation;

TXiAppreciation_Base::TXiAppreciation_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiPeriodeNotation* APeriodes,
                                           TXiService* AServices)
    : FClasses(AClasses), FEleves(AEleves), FPeriodes(APeriodes), FServices(AServices) {
  IndexCle = DeclarerIndex(true, {u"NumeroEleve", u"NumeroClasse", u"NumeroService", u"NumeroPeriodeNotation", u"Rang"});
  IndexService = DeclarerIndex(false, {u"NumeroService"});
  IndexEleveService = DeclarerIndex(false, {u"NumeroEleve", u"NumeroService"});
  IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
  IndexClassePeriodeRang = DeclarerIndex(false, {u"NumeroClasse", u"NumeroPeriodeNotation", u"Rang"});
}

void TXiAppreciation_Base::DeclarerReferences() {
  TXiClientServeur<TApp>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroEleve", FEleves, true);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodes, true);
  DeclarerReference(u"NumeroService", FServices, true);
}

Cardinal TXiAppreciation::ChercherParEleveClasseServicePeriodeNotationRang(Cardinal AEleve, Cardinal AClasse,
                                                                           Cardinal AService, Cardinal APeriode,
                                                                           Cardinal ARang) {
  return ChercherPar(IndexCle, &TApp::NumeroEleve, AEleve, &TApp::NumeroClasse, AClasse, &TApp::NumeroService, AService,
                     &TApp::NumeroPeriodeNotation, APeriode, &TApp::Rang, ARang);
}
std::vector<Cardinal> TXiAppreciation::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClassePeriodeRang, &TApp::NumeroClasse, AClasse);
}
std::vector<Cardinal> TXiAppreciation::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveService, &TApp::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiAppreciation::ListeParPeriodeNotation(Cardinal APeriode) {
  return ListePar(IndexPeriode, &TApp::NumeroPeriodeNotation, APeriode);
}
std::vector<Cardinal> TXiAppreciation::ListeParService(Cardinal AService) {
  return ListePar(IndexService, &TApp::NumeroService, AService);
}

template <typename F>
Cardinal TXiAppreciation::LongueurMax(F&& ACondition) {
  return LongueurMaxTexte(*this, &TApp::Intitule, ACondition);
}

Cardinal TXiAppreciation::LongueurMaxBulletinProfesseur() {
  return LongueurMax([](const TApp& a) { return a.NumeroService != 0 && a.Rang != 0; });
}
Cardinal TXiAppreciation::LongueurMaxBulletinGenerale() {
  return LongueurMax([](const TApp& a) { return a.NumeroService == 0 && a.Rang >= 1 && a.Rang <= 6; });
}
Cardinal TXiAppreciation::LongueurMaxBulletinCPE() {
  return LongueurMax([](const TApp& a) { return a.NumeroService == 0 && a.Rang == 7; });
}
Cardinal TXiAppreciation::LongueurMaxReleveProfesseur() {
  return LongueurMax([](const TApp& a) { return a.NumeroService != 0 && a.Rang == 0; });
}
Cardinal TXiAppreciation::LongueurMaxReleveGenerale() {
  return LongueurMax([](const TApp& a) { return a.NumeroService == 0 && a.Rang == 0; });
}

}  // namespace ql
