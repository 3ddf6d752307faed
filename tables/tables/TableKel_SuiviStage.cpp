#include "tables/tables/TableKel_SuiviStage.h"

#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_LieuDossier.h"
#include "tables/tables/TableKel_MaitreDeStage.h"
#include "tables/tables/TableKel_ObjetDossier.h"
#include "tables/tables/TableKel_SMSType.h"
#include "tables/tables/TableKel_Stage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TSuiviS = TypeSuiviStage;

TXiSuiviStage_Base::TXiSuiviStage_Base(TXiLettreType* ALettresTypes, TXiLieuDossier* ALieuxDossier,
                                       TXiMaitreDeStage* AMaitres, TXiObjetDossier* AObjetsDossier,
                                       TXiSMSType* ASMSTypes, TXiStage* AStages)
    : FLettresTypes(ALettresTypes),
      FLieuxDossier(ALieuxDossier),
      FMaitres(AMaitres),
      FObjetsDossier(AObjetsDossier),
      FSMSTypes(ASMSTypes),
      FStages(AStages) {
  IndexStageDate = DeclarerIndex(false, {u"NumeroStage", u"Date"});
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
  IndexMaitre = DeclarerIndex(false, {u"NumeroMaitreDeStage"});
  IndexObjet = DeclarerIndex(false, {u"NumeroObjetDossier"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSuiviStage_Base::DeclarerReferences() {
  TXiClientServeur<TSuiviS>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroLieuDossier", FLieuxDossier, true);
  DeclarerReference(u"NumeroMaitreDeStage", FMaitres, true);
  DeclarerReference(u"NumeroObjetDossier", FObjetsDossier, false);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
  DeclarerReference(u"NumeroStage", FStages, false);
}

std::vector<Cardinal> TXiSuiviStage_Base::ListeParLettreType(Cardinal ALettre) {
  return ListePar(IndexLettreType, &TSuiviS::NumeroLettreType, ALettre);
}

std::vector<Cardinal> TXiSuiviStage_Base::ListeParSMSType(Cardinal ASMS) {
  return ListePar(IndexSMSType, &TSuiviS::NumeroSMSType, ASMS);
}

void TXiSuiviStage::InitialiserArticle(TSuiviS& AContenu) {
  TXiSuiviStage_Base::InitialiserArticle(AContenu);
  AContenu.NumeroSMSType = 0;
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroLieuDossier = 0;
}

std::vector<Cardinal> TXiSuiviStage::ListeParStage(Cardinal AStage) {
  return ListePar(IndexStageDate, &TSuiviS::NumeroStage, AStage);
}

std::vector<Cardinal> TXiSuiviStage::ListeParLieuDossier(Cardinal ALieu) {
  return ListePar(IndexLieu, &TSuiviS::NumeroLieuDossier, ALieu);
}

std::vector<Cardinal> TXiSuiviStage::ListeParObjetDossier(Cardinal AObjet) {
  return ListePar(IndexObjet, &TSuiviS::NumeroObjetDossier, AObjet);
}

}  // namespace ql
