#include "tables/tables/TableKel_RelationEtablissementLV1.h"

#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_LV1.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TREL = TypeRelationEtablissementLV1;

TXiRelationEtablissementLV1_Base::TXiRelationEtablissementLV1_Base(TXiEtablissement* AEtablissements, TXiLV1* ALV1)
    : FEtablissements(AEtablissements), FLV1(ALV1) {
  IndexEtablissementLV1 = DeclarerIndex(true, {u"NumeroEtablissement", u"NumeroLV1"});
  IndexLV1Etablissement = DeclarerIndex(false, {u"NumeroLV1", u"NumeroEtablissement"});
}

void TXiRelationEtablissementLV1_Base::DeclarerReferences() {
  TXiClientServeur<TREL>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
  DeclarerReference(u"NumeroLV1", FLV1, false);
}

std::vector<Cardinal> TXiRelationEtablissementLV1::ListeParEtablissement(Cardinal AEtablissement) {
  return ListePar(IndexEtablissementLV1, &TREL::NumeroEtablissement, AEtablissement);
}

std::vector<Cardinal> TXiRelationEtablissementLV1::ListeParLV1(Cardinal ALV1) {
  return ListePar(IndexLV1Etablissement, &TREL::NumeroLV1, ALV1);
}

std::vector<Cardinal> TXiRelationEtablissementLV1::LV1ParEtablissement(Cardinal AEtablissement) {
  return ChampDesArticles(*this, ListeParEtablissement(AEtablissement), &TREL::NumeroLV1);
}

}  // namespace ql
