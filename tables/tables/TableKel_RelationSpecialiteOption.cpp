#include "tables/tables/TableKel_RelationSpecialiteOption.h"

#include "tables/tables/TableKel_Specialite.h"

namespace ql {
using namespace OutilsTables;
using TRSO = TypeRelationSpecialiteOption;

TXiRelationSpecialiteOption_Base::TXiRelationSpecialiteOption_Base(TXiClientServeur_* AOptions,
                                                                   TXiSpecialite* ASpecialites)
    : FOptions(AOptions), FSpecialites(ASpecialites) {
  IndexSpecialiteOption = DeclarerIndex(true, {u"NumeroSpecialite", u"NumeroOption"});
  IndexOptionSpecialite = DeclarerIndex(false, {u"NumeroOption", u"NumeroSpecialite"});
}

void TXiRelationSpecialiteOption_Base::DeclarerReferences() {
  TXiClientServeur<TRSO>::DeclarerReferences();
  DeclarerReference(u"NumeroOption", FOptions, false);
  DeclarerReference(u"NumeroSpecialite", FSpecialites, false);
}

Cardinal TXiRelationSpecialiteOption::ChercherParSpecialiteOption(Cardinal ASpecialite, Cardinal AOption) {
  return ChercherPar(IndexSpecialiteOption, &TRSO::NumeroSpecialite, ASpecialite, &TRSO::NumeroOption, AOption);
}
std::vector<Cardinal> TXiRelationSpecialiteOption::ListeParSpecialite(Cardinal ASpecialite) {
  return ListePar(IndexSpecialiteOption, &TRSO::NumeroSpecialite, ASpecialite);
}
std::vector<Cardinal> TXiRelationSpecialiteOption::ListeParOption(Cardinal AOption) {
  return ListePar(IndexOptionSpecialite, &TRSO::NumeroOption, AOption);
}

}  // namespace ql
