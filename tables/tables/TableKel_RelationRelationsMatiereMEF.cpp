#include "tables/tables/TableKel_RelationRelationsMatiereMEF.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_RelationMatiereMEF.h"

namespace ql {
using namespace OutilsTables;
using TRRMM = TypeRelationRelationsMatiereMEF;

TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ARelations)
    : FRelations(ARelations) {
  IndexMereFille = DeclarerIndex(false, {u"NumeroRelationMere", u"NumeroRelationFille"});
  IndexFille = DeclarerIndex(true, {u"NumeroRelationFille"});
}

void TXiRelationRelationsMatiereMEF_Base::DeclarerReferences() {
  TXiClientServeur<TRRMM>::DeclarerReferences();
  DeclarerReference(u"NumeroRelationFille", FRelations, false);
  DeclarerReference(u"NumeroRelationMere", FRelations, false);
}

Cardinal TXiRelationRelationsMatiereMEF::ChercherParRelationFille(Cardinal ARelation) {
  return ChercherPar(IndexFille, &TRRMM::NumeroRelationFille, ARelation);
}

std::vector<Cardinal> TXiRelationRelationsMatiereMEF::ListeParRelationMere(Cardinal ARelation) {
  return ListePar(IndexMereFille, &TRRMM::NumeroRelationMere, ARelation);
}

Integer TXiRelationRelationsMatiereMEF::NombreFilles(Cardinal ARelation) {
  return CompterPar(IndexMereFille, &TRRMM::NumeroRelationMere, ARelation);
}

bool TXiRelationRelationsMatiereMEF::EstRelationIsolee(Cardinal ARelation) {
  const TypeRelationMatiereMEF* relation = ContenuSiExiste(*FRelations, ARelation);
  return relation && relation->NumeroRelationMere == ARelation && NombreFilles(ARelation) == 0;
}

std::vector<Cardinal> TXiRelationRelationsMatiereMEF::SelectionRelationsDeMEF(Cardinal AMEF, bool AAvecMeres,
                                                                              bool AAvecDesactivees) {
  TypeEnsembleCardinal relations;
  for (Cardinal n : SelectionPar(
           FRelations->IndexMEFMatiereModalite,
           [&](Cardinal ANumero, const TypeRelationMatiereMEF&AContenu) {
             if (!AAvecMeres && NombreFilles(ANumero) != 0) return false;
             return AAvecDesactivees || !AContenu.Desactivee;
           },
           &TypeRelationMatiereMEF::NumeroMEF, AMEF))
    relations.Ajouter(n);
  return NumerosDeEnsemble(relations);
}

}  // namespace ql
