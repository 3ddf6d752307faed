#include "tables/tables/TableKel_RelationOptionEtablissement.h"

#include "tables/tables/TableKel_Etablissement.h"

namespace ql {
using namespace OutilsTables;
using TROE = TypeRelationOptionEtablissement;

TXiRelationOptionEtablissement_Base::TXiRelationOptionEtablissement_Base(TXiEtablissement* AEtablissements,
                                                                         TXiClientServeur_* ARelationsSpecialiteOption)
    : FEtablissements(AEtablissements), FRelationsSpecialiteOption(ARelationsSpecialiteOption) {
  IndexOptionEtablissement = DeclarerIndex(true, {u"NumeroRelationSpecialiteOption", u"NumeroEtablissement"});
  IndexEtablissementOption = DeclarerIndex(false, {u"NumeroEtablissement", u"NumeroRelationSpecialiteOption"});
}

void TXiRelationOptionEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TROE>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
  DeclarerReference(u"NumeroRelationSpecialiteOption", FRelationsSpecialiteOption, false);
}

std::vector<Cardinal> TXiRelationOptionEtablissement::ListeParEtablissement(Cardinal AEtablissement) {
  return ListePar(IndexEtablissementOption, &TROE::NumeroEtablissement, AEtablissement);
}

std::vector<Cardinal> TXiRelationOptionEtablissement::ListeParRelationSpecialiteOption(Cardinal AOption) {
  return ListePar(IndexOptionEtablissement, &TROE::NumeroRelationSpecialiteOption, AOption);
}

}  // namespace ql
