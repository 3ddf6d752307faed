#include "tables/tables/TableKel_RelationNiveauMetaMatiere.h"

#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {
using namespace OutilsTables;
using TRNMM = TypeRelationNiveauMetaMatiere;

TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux)
    : FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux) {
  IndexMetaNiveau = DeclarerIndex(true, {u"NumeroMetaMatiere", u"NumeroNiveau"});
  IndexNiveauAfficheOrdre = DeclarerIndex(false, {u"NumeroNiveau", u"!EstAffiche", u"Ordre"});
  IndexNiveauOrdre = DeclarerIndex(false, {u"NumeroNiveau", u"Ordre", u"Ident"});
}

void TXiRelationNiveauMetaMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TRNMM>::DeclarerReferences();
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, false);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
}

void TXiRelationNiveauMetaMatiere::InitialiserArticle(TRNMM& AContenu) {
  TXiRelationNiveauMetaMatiere_Base::InitialiserArticle(AContenu);
  AContenu.Ordre = 0;
  AContenu.EstAffiche = true;
  AContenu.NumeroNiveau = 0;
}

Cardinal TXiRelationNiveauMetaMatiere::ChercherParMetaMatiereNiveau(Cardinal AMetaMatiere, Cardinal ANiveau) {
  return ChercherPar(IndexMetaNiveau, &TRNMM::NumeroMetaMatiere, AMetaMatiere, &TRNMM::NumeroNiveau, ANiveau);
}

std::vector<Cardinal> TXiRelationNiveauMetaMatiere::ListeParMetaMatiere(Cardinal AMetaMatiere) {
  return ListePar(IndexMetaNiveau, &TRNMM::NumeroMetaMatiere, AMetaMatiere);
}

std::vector<Cardinal> TXiRelationNiveauMetaMatiere::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveauOrdre, &TRNMM::NumeroNiveau, ANiveau);
}

}  // namespace ql
