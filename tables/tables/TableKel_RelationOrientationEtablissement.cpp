#include "tables/tables/TableKel_RelationOrientationEtablissement.h"

#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_Orientation.h"

namespace ql {
using namespace OutilsTables;

TXiRelationOrientationEtablissement_Base::TXiRelationOrientationEtablissement_Base(TXiEtablissement* AEtablissements,
                                                                                   TXiOrientation* AOrientations)
    : FOrientations(AOrientations), FEtablissements(AEtablissements) {
  IndexOrientationEtablissement = DeclarerIndex(true, {u"NumeroOrientation", u"NumeroEtablissement"});
  IndexEtablissementOrientation = DeclarerIndex(false, {u"NumeroEtablissement", u"NumeroOrientation"});
}

void TXiRelationOrientationEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationOrientationEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
  DeclarerReference(u"NumeroOrientation", FOrientations, false);
}

std::vector<Cardinal> TXiRelationOrientationEtablissement::ListeParOrientation(Cardinal AOrientation) {
  return ListePar(IndexOrientationEtablissement, &TypeRelationOrientationEtablissement::NumeroOrientation,
                  AOrientation);
}

std::vector<Cardinal> TXiRelationOrientationEtablissement::ListeParEtablissement(Cardinal AEtablissement) {
  return ListePar(IndexEtablissementOrientation, &TypeRelationOrientationEtablissement::NumeroEtablissement,
                  AEtablissement);
}

}  // namespace ql
