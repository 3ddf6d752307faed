#include "tables/tables/TableKel_Stage.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_OffreDeStage.h"
#include "tables/tables/TableKel_SessionDeStage.h"
#include "tables/tables/TableKel_SujetDeStage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TStg = TypeStage;

TXiStage_Base::TXiStage_Base(TXiEleve* AEleves, TXiEntreprise* AEntreprises, TXiOffreDeStage* AOffres,
                             TXiSessionDeStage* ASessions, TXiSujetDeStage* ASujets)
    : FEleves(AEleves), FEntreprises(AEntreprises), FOffres(AOffres), FSessions(ASessions), FSujets(ASujets) {
  IndexSessionEleve = DeclarerIndex(false, {u"NumeroSessionDeStage", u"NumeroEleve"});
  IndexEntreprise = DeclarerIndex(false, {u"NumeroEntreprise"});
  IndexOffre = DeclarerIndex(false, {u"NumeroOffreDeStage"});
  IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
  IndexSujet = DeclarerIndex(false, {u"NumeroSujetDeStage"});
}

void TXiStage_Base::DeclarerReferences() {
  TXiClientServeur<TStg>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroEntreprise", FEntreprises, false);
  DeclarerReference(u"NumeroOffreDeStage", FOffres, true);
  DeclarerReference(u"NumeroSessionDeStage", FSessions, false);
  DeclarerReference(u"NumeroSujetDeStage", FSujets, false);
}

std::vector<Cardinal> TXiStage_Base::ListeStagesDeEleve(Cardinal AEleve) {
  return ListePar(IndexEleve, &TStg::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiStage_Base::ListeParEntreprise(Cardinal AEntreprise) {
  return ListePar(IndexEntreprise, &TStg::NumeroEntreprise, AEntreprise);
}

std::vector<Cardinal> TXiStage_Base::ListeParSessionDeStageEleve(Cardinal ASession, Cardinal AEleve) {
  return ListePar(IndexSessionEleve, &TStg::NumeroSessionDeStage, ASession, &TStg::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiStage_Base::ListeParSessionDeStageEleveEntreprise(Cardinal ASession, Cardinal AEleve,
                                                                           Cardinal AEntreprise) {
  return SelectionPar(
      IndexSessionEleve, [&](Cardinal, const TStg& AContenu) { return AContenu.NumeroEntreprise == AEntreprise; },
      &TStg::NumeroSessionDeStage, ASession, &TStg::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiStage::ListeParOffreDeStage(Cardinal AOffre) {
  return ListePar(IndexOffre, &TStg::NumeroOffreDeStage, AOffre);
}

std::vector<Cardinal> TXiStage::ListeParSessionDeStage(Cardinal ASession) {
  return ListePar(IndexSessionEleve, &TStg::NumeroSessionDeStage, ASession);
}

std::vector<Cardinal> TXiStage::ListeParSujetDeStage(Cardinal ASujet) {
  return ListePar(IndexSujet, &TStg::NumeroSujetDeStage, ASujet);
}

Cardinal TXiStage::NumeroEleveDuStage(Cardinal AStage) const { return Champ(*this, AStage, &TStg::NumeroEleve); }

Cardinal TXiStage::NumeroEntrepriseDuStage(Cardinal AStage) const {
  return Champ(*this, AStage, &TStg::NumeroEntreprise);
}

Cardinal TXiStage::NumeroSujetDuStage(Cardinal AStage) const { return Champ(*this, AStage, &TStg::NumeroSujetDeStage); }

}  // namespace ql
