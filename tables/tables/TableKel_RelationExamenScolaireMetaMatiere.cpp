#include "tables/tables/TableKel_RelationExamenScolaireMetaMatiere.h"

#include <algorithm>

#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base(TXiExamenScolaire* AExamens,
                                                                                     TXiMetaMatiere* AMetaMatieres)
    : FExamens(AExamens), FMetaMatieres(AMetaMatieres) {
  IndexExamenMeta = DeclarerIndex(true, {u"NumeroExamenScolaire", u"NumeroMetaMatiere"});
  IndexExamenOrdre = DeclarerIndex(false, {u"NumeroExamenScolaire", u"Ordre"});
  IndexMeta = DeclarerIndex(false, {u"NumeroMetaMatiere"});
}

void TXiRelationExamenScolaireMetaMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationExamenScolaireMetaMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroExamenScolaire", FExamens, false);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, false);
}

Cardinal TXiRelationExamenScolaireMetaMatiere::ChercherParExamenScolaireMetaMatiere(Cardinal AExamen,
                                                                                    Cardinal AMetaMatiere) {
  return ChercherPar(IndexExamenMeta, &TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire, AExamen,
                     &TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere, AMetaMatiere);
}
std::vector<Cardinal> TXiRelationExamenScolaireMetaMatiere::ListeParExamenScolaire(Cardinal AExamen) {
  return ListePar(IndexExamenOrdre, &TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire, AExamen);
}
std::vector<Cardinal> TXiRelationExamenScolaireMetaMatiere::ListeParMetaMatiere(Cardinal AMetaMatiere) {
  return ListePar(IndexMeta, &TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere, AMetaMatiere);
}
std::vector<Cardinal> TXiRelationExamenScolaireMetaMatiere::MetaMatieresParExamenScolaire(Cardinal AExamen) {
  return ChampDesArticles(
      *this, ListePar(IndexExamenMeta, &TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire, AExamen),
      &TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere);
}
std::vector<Cardinal> TXiRelationExamenScolaireMetaMatiere::ExamensScolairesParMetaMatiere(Cardinal AMetaMatiere) {
  // One paper per (exam, meta-subject): the meta-subject's papers sorted by exam give the order
  // of the unique index.
  std::vector<Cardinal> examens = ChampDesArticles(*this, ListeParMetaMatiere(AMetaMatiere),
                                                   &TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire);
  std::sort(examens.begin(), examens.end());
  return examens;
}

}  // namespace ql
