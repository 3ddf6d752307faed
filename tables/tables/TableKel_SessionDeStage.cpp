#include "tables/tables/TableKel_SessionDeStage.h"

#include "tables/tables/TableKel_TypeDeStage.h"
#include "tables/tables/UtilitaireFormatage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TSDS = TypeSessionDeStage;

TXiSessionDeStage_Base::TXiSessionDeStage_Base(TXiTypeDeStage* ATypes) : FTypes(ATypes) {
  IndexTypeLibelle = DeclarerIndex(false, {u"NumeroTypeDeStage", u"Libelle"});
  IndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiSessionDeStage_Base::DeclarerReferences() {
  TXiClientServeur<TSDS>::DeclarerReferences();
  DeclarerReference(u"NumeroTypeDeStage", FTypes, false);
}

void TXiSessionDeStage::InitialiserArticle(TSDS& AContenu) {
  TXiSessionDeStage_Base::InitialiserArticle(AContenu);
  AContenu.NumeroTypeDeStage = NumeroTypeDeStageParDefaut();
}

Cardinal TXiSessionDeStage::NumeroTypeDeStageParDefaut() const { return FTypes->NumeroArticleParDefaut(); }

std::vector<Cardinal> TXiSessionDeStage::ListeParTypeDeStage(Cardinal AType) {
  return ListePar(IndexTypeLibelle, &TSDS::NumeroTypeDeStage, AType);
}

Cardinal TXiSessionDeStage::ChercherParTypeDeStageLibelle(Cardinal AType, const String& ALibelle,
                                                          bool ASansCasseNiAccents) {
  if (!ASansCasseNiAccents)
    return ChercherPar(IndexTypeLibelle, &TSDS::NumeroTypeDeStage, AType, &TSDS::Libelle, ALibelle);
  TypeParcoursIndexT<TSDS> parcours;
  IndexTypeLibelle->DebuterParcoursCle(parcours, Cle<TSDS>(&TSDS::NumeroTypeDeStage, AType, &TSDS::Libelle,
                                                           CleTolerante(ALibelle)),
                                       2);
  if (!IndexTypeLibelle->ParcoursSuivant(parcours)) return 0;
  const TSDS& session = parcours.FArticle->Contenu;
  return session.NumeroTypeDeStage == AType && !LibellesDifferents(session.Libelle, ALibelle) ? parcours.FNumero : 0;
}

}  // namespace ql
