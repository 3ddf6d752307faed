#include "tables/tables/TableKel_RelationCours.h"

#include "tables/tables/TableKel_Cours.h"

namespace ql {
using namespace OutilsTables;
using TRC = TypeRelationCours;

TXiRelationCours_Base::TXiRelationCours_Base(TXiCours* ACours) : FCours(ACours) {
  IndexPereFils = DeclarerIndex(false, {u"NumeroCoursPere", u"NumeroCoursFils"});
  IndexFils = DeclarerIndex(true, {u"NumeroCoursFils"});
}

void TXiRelationCours_Base::DeclarerReferences() {
  TXiClientServeur<TRC>::DeclarerReferences();
  DeclarerReference(u"NumeroCoursFils", FCours, false);
  DeclarerReference(u"NumeroCoursPere", FCours, false);
}

Cardinal TXiRelationCours::ChercherParCoursFils(Cardinal AFils) { return ChercherPar(IndexFils, &TRC::NumeroCoursFils, AFils); }

std::vector<Cardinal> TXiRelationCours::ListeParCoursFils(Cardinal AFils) {
  return ListePar(IndexFils, &TRC::NumeroCoursFils, AFils);
}

Cardinal TXiRelationCours::CoursPereOuLuiMeme(Cardinal ACours) {
  const Cardinal lien = ChercherParCoursFils(ACours);
  return lien != 0 ? Champ(*this, lien, &TRC::NumeroCoursPere) : ACours;
}

}  // namespace ql
