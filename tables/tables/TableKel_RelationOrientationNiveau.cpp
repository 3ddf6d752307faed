#include "tables/tables/TableKel_RelationOrientationNiveau.h"

#include "tables/tables/TableKel_Nature.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Orientation.h"

namespace ql {
using namespace OutilsTables;

TXiRelationOrientationNiveau_Base::TXiRelationOrientationNiveau_Base(TXiNature* ANatures, TXiNiveau* ANiveaux,
                                                                     TXiOrientation* AOrientations)
    : FNatures(ANatures), FNiveaux(ANiveaux), FOrientations(AOrientations) {
  IndexNiveauOrientation = DeclarerIndex(true, {u"NumeroNiveau", u"NumeroOrientation"});
  IndexOrientationNiveau = DeclarerIndex(false, {u"NumeroOrientation", u"NumeroNiveau"});
  IndexNature = DeclarerIndex(false, {u"NumeroNature"});
}

void TXiRelationOrientationNiveau_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationOrientationNiveau>::DeclarerReferences();
  DeclarerReference(u"NumeroNature", FNatures, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReference(u"NumeroOrientation", FOrientations, false);
}

void TXiRelationOrientationNiveau::InitialiserArticle(TypeRelationOrientationNiveau& AContenu) {
  TXiRelationOrientationNiveau_Base::InitialiserArticle(AContenu);
  AContenu.NumeroNature = 0;
}

std::vector<Cardinal> TXiRelationOrientationNiveau::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveauOrientation, &TypeRelationOrientationNiveau::NumeroNiveau, ANiveau);
}

std::vector<Cardinal> TXiRelationOrientationNiveau::ListeParOrientation(Cardinal AOrientation) {
  return ListePar(IndexOrientationNiveau, &TypeRelationOrientationNiveau::NumeroOrientation, AOrientation);
}

std::vector<Cardinal> TXiRelationOrientationNiveau::ListeParNature(Cardinal ANature) {
  return ListePar(IndexNature, &TypeRelationOrientationNiveau::NumeroNature, ANature);
}

}  // namespace ql
