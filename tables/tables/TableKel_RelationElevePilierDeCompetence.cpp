#include "tables/tables/TableKel_RelationElevePilierDeCompetence.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NiveauDAcquisition.h"
#include "tables/tables/TableKel_Palier.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {
using namespace OutilsTables;
using TRelElPil = TypeRelationElevePilierDeCompetence;

TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base(
    TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux, TXiPalier* APaliers, TXiPilierDeCompetence* APiliers,
    TXiService* AServices)
    : FEleves(AEleves), FNiveaux(ANiveaux), FPaliers(APaliers), FPiliers(APiliers), FServices(AServices) {
  IndexElevePilierPalierService =
      DeclarerIndex(true, {u"NumeroEleve", u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroService"});
  IndexPilierPalierEleve = DeclarerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroEleve"});
  IndexService = DeclarerIndex(false, {u"NumeroService"});
  IndexNiveauDAcquisition = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
  IndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
}

void TXiRelationElevePilierDeCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TRelElPil>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroNiveauDAcquisition", FNiveaux, true);
  DeclarerReference(u"NumeroPalier", FPaliers, false);
  DeclarerReference(u"NumeroPilierDeCompetence", FPiliers, false);
  DeclarerReference(u"NumeroService", FServices, true);
}

Cardinal TXiRelationElevePilierDeCompetence_Base::ChercherRelation(Cardinal AEleve, Cardinal APilier, Cardinal APalier,
                                                                   Cardinal AService) {
  return ChercherPar(IndexElevePilierPalierService, &TRelElPil::NumeroEleve, AEleve, &TRelElPil::NumeroPilierDeCompetence,
                     APilier, &TRelElPil::NumeroPalier, APalier, &TRelElPil::NumeroService, AService);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeParElevePilierDeCompetence(Cardinal AEleve,
                                                                                               Cardinal APilier) {
  return ListePar(IndexElevePilierPalierService, &TRelElPil::NumeroEleve, AEleve, &TRelElPil::NumeroPilierDeCompetence,
                  APilier);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeParElevePilierDeCompetencePalier(Cardinal AEleve,
                                                                                                     Cardinal APilier,
                                                                                                     Cardinal APalier) {
  return ListePar(IndexElevePilierPalierService, &TRelElPil::NumeroEleve, AEleve, &TRelElPil::NumeroPilierDeCompetence,
                  APilier, &TRelElPil::NumeroPalier, APalier);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeParElevesPilierDeCompetencePalier(
    const std::vector<Cardinal>& AEleves, Cardinal APilier, Cardinal APalier) {
  std::vector<Cardinal> relations;
  for (Cardinal eleve : AEleves) {
    const std::vector<Cardinal> deEleve = ListeParElevePilierDeCompetencePalier(eleve, APilier, APalier);
    relations.insert(relations.end(), deEleve.begin(), deEleve.end());
  }
  return relations;
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeParPilierDeCompetence(Cardinal APilier) {
  return ListePar(IndexPilierPalierEleve, &TRelElPil::NumeroPilierDeCompetence, APilier);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::EnsembleElevesDePilier(Cardinal APilier) {
  TypeEnsembleCardinal eleves;
  for (Cardinal n : ListeParPilierDeCompetence(APilier)) eleves.Ajouter(Champ(*this, n, &TRelElPil::NumeroEleve));
  return NumerosDeEnsemble(eleves);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeLVEA2DeEleve(Cardinal AEleve) {
  const Cardinal lve = FPiliers->NumeroPilierLVEA2();
  return lve == 0 ? std::vector<Cardinal>{} : ListeParElevePilierDeCompetence(AEleve, lve);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeLVEA2DeElevePalier(Cardinal AEleve,
                                                                                       Cardinal APalier) {
  const Cardinal lve = FPiliers->NumeroPilierLVEA2();
  return lve == 0 ? std::vector<Cardinal>{} : ListeParElevePilierDeCompetencePalier(AEleve, lve, APalier);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ServicesAvecClasse(
    const std::vector<Cardinal>& ARelations) const {
  TypeEnsembleCardinal services;
  for (Cardinal n : ARelations) {
    const Cardinal service = Champ(*this, n, &TRelElPil::NumeroService);
    if (service != 0 && FServices->NumeroClasse(service) != 0) services.Ajouter(service);
  }
  return NumerosDeEnsemble(services);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeServicesLVEA2DeEleve(Cardinal AEleve) {
  return ServicesAvecClasse(ListeLVEA2DeEleve(AEleve));
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeServicesLVEA2DeElevePalier(Cardinal AEleve,
                                                                                               Cardinal APalier) {
  return ServicesAvecClasse(ListeLVEA2DeElevePalier(AEleve, APalier));
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeServicesLVEA2DeElevePalier3(Cardinal AEleve) {
  const Cardinal p3 = FPaliers->NumeroPalier3();
  return p3 == 0 ? std::vector<Cardinal>{} : ListeServicesLVEA2DeElevePalier(AEleve, p3);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeServicesLVEA2Communs(
    const std::vector<Cardinal>& AEleves) {
  if (AEleves.empty()) return {};
  TypeEnsembleCardinal communs;
  communs.AffecterTableau(ListeServicesLVEA2DeEleve(AEleves.front()));
  for (std::size_t i = 1; i < AEleves.size() && communs.Count() > 0; ++i)
    communs.IntersecterTableau(ListeServicesLVEA2DeEleve(AEleves[i]));
  return NumerosDeEnsemble(communs);
}

Cardinal TXiRelationElevePilierDeCompetence_Base::ChercherLVEA2Palier3(Cardinal AEleve, Cardinal AService) {
  const Cardinal lve = FPiliers->NumeroPilierLVEA2(), p3 = FPaliers->NumeroPalier3();
  return lve == 0 || p3 == 0 ? 0 : ChercherRelation(AEleve, lve, p3, AService);
}

Cardinal TXiRelationElevePilierDeCompetence_Base::ChercherINFCOMPalier3(Cardinal AEleve) {
  const Cardinal infcom = FPiliers->NumeroPilierINFCOM(), p3 = FPaliers->NumeroPalier3();
  return infcom == 0 || p3 == 0 ? 0 : ChercherRelation(AEleve, infcom, p3, 0);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence_Base::ListeINFCOMPalier3DesEleves(
    const std::vector<Cardinal>& AEleves) {
  std::vector<Cardinal> relations;
  for (Cardinal eleve : AEleves)
    if (const Cardinal n = ChercherINFCOMPalier3(eleve); n != 0) relations.push_back(n);
  return relations;
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence::ListeRelationsDeEleve(Cardinal AEleve) {
  return ListePar(IndexElevePilierPalierService, &TRelElPil::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence::ListeParPilierDeCompetencePalier(Cardinal APilier,
                                                                                           Cardinal APalier) {
  return ListePar(IndexPilierPalierEleve, &TRelElPil::NumeroPilierDeCompetence, APilier, &TRelElPil::NumeroPalier,
                  APalier);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence::ListeParService(Cardinal AService) {
  return ListePar(IndexService, &TRelElPil::NumeroService, AService);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence::ListeParNiveauDAcquisition(Cardinal ANiveau) {
  return ListePar(IndexNiveauDAcquisition, &TRelElPil::NumeroNiveauDAcquisition, ANiveau);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence::ListeParPalier(Cardinal APalier) {
  return ListePar(IndexPalier, &TRelElPil::NumeroPalier, APalier);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence::ListePiliersDeEleve(Cardinal AEleve) {
  TypeEnsembleCardinal piliers;
  for (Cardinal n : ListeRelationsDeEleve(AEleve)) piliers.Ajouter(Champ(*this, n, &TRelElPil::NumeroPilierDeCompetence));
  return NumerosDeEnsemble(piliers);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence::ListeParPilierPalierEleve(Cardinal AEleve, Cardinal APalier,
                                                                                    bool APremiereSeulement) {
  std::vector<Cardinal> relations;
  if (AEleve == 0 || APalier == 0) return relations;
  for (Cardinal pilier : ListePiliersDeEleve(AEleve)) {
    const std::vector<Cardinal> dePilier = ListePar(IndexPilierPalierEleve, &TRelElPil::NumeroPilierDeCompetence, pilier,
                                                    &TRelElPil::NumeroPalier, APalier, &TRelElPil::NumeroEleve, AEleve);
    if (dePilier.empty()) continue;
    if (APremiereSeulement)
      relations.push_back(dePilier.front());
    else
      relations.insert(relations.end(), dePilier.begin(), dePilier.end());
  }
  return relations;
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence::ListePremieresParPilierDeElevePalier(Cardinal AEleve,
                                                                                               Cardinal APalier) {
  return ListeParPilierPalierEleve(AEleve, APalier, true);
}

std::vector<Cardinal> TXiRelationElevePilierDeCompetence::ListeParPilierDeCompetencePalierEleve(Cardinal AEleve,
                                                                                                Cardinal APalier) {
  return ListeParPilierPalierEleve(AEleve, APalier, false);
}

bool TXiRelationElevePilierDeCompetence::EstRenseignee(Cardinal ANumero) const {
  const TRelElPil* relation = ContenuSiExiste(*this, ANumero);
  return relation && (relation->NumeroNiveauDAcquisition != 0 || !relation->Observation.empty());
}

}  // namespace ql
