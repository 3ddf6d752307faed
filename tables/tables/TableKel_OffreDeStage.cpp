#include "tables/tables/TableKel_OffreDeStage.h"

#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_SujetDeStage.h"
#include "tables/tables/TableKel_TypeDeStage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TODS = TypeOffreDeStage;

TXiOffreDeStage_Base::TXiOffreDeStage_Base(TXiEntreprise* AEntreprises, TXiSujetDeStage* ASujets,
                                           TXiTypeDeStage* ATypes)
    : FEntreprises(AEntreprises), FSujets(ASujets), FTypes(ATypes) {
  IndexEntrepriseType = DeclarerIndex(false, {u"NumeroEntreprise", u"NumeroTypeDeStage"});
  IndexTypeEntreprise = DeclarerIndex(false, {u"NumeroTypeDeStage", u"NumeroEntreprise"});
  IndexSujet = DeclarerIndex(false, {u"NumeroSujetDeStage"});
}

void TXiOffreDeStage_Base::DeclarerReferences() {
  TXiClientServeur<TODS>::DeclarerReferences();
  DeclarerReference(u"NumeroEntreprise", FEntreprises, false);
  DeclarerReference(u"NumeroSujetDeStage", FSujets, false);
  DeclarerReference(u"NumeroTypeDeStage", FTypes, false);
}

std::vector<Cardinal> TXiOffreDeStage_Base::ListeParTypeDeStage(Cardinal AType) {
  return ListePar(IndexTypeEntreprise, &TODS::NumeroTypeDeStage, AType);
}

std::vector<Cardinal> TXiOffreDeStage::ListeParEntreprise(Cardinal AEntreprise) {
  return ListePar(IndexEntrepriseType, &TODS::NumeroEntreprise, AEntreprise);
}

std::vector<Cardinal> TXiOffreDeStage::ListeParSujetDeStage(Cardinal ASujet) {
  return ListePar(IndexSujet, &TODS::NumeroSujetDeStage, ASujet);
}

}  // namespace ql
