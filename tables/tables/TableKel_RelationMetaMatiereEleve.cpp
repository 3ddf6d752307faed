#include "tables/tables/TableKel_RelationMetaMatiereEleve.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiRelationMetaMatiereEleve_Base::TXiRelationMetaMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres,
                                                                   TXiMetaMatiere* AMetaMatieres)
    : FEleves(AEleves), FMatieres(AMatieres), FMetaMatieres(AMetaMatieres) {
  IndexMetaMatiereEleve = DeclarerIndex(true, {u"NumeroMetaMatiere", u"NumeroMatiere", u"NumeroEleve"});
  IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiRelationMetaMatiereEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationMetaMatiereEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, true);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, false);
}

std::vector<Cardinal> TXiRelationMetaMatiereEleve::ListeParMetaMatiere(Cardinal AMetaMatiere) {
  return ListePar(IndexMetaMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroMetaMatiere, AMetaMatiere);
}
std::vector<Cardinal> TXiRelationMetaMatiereEleve::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleve, &TypeRelationMetaMatiereEleve::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiRelationMetaMatiereEleve::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TypeRelationMetaMatiereEleve::NumeroMatiere, AMatiere);
}
std::vector<Cardinal> TXiRelationMetaMatiereEleve::ListeParMetaMatiereEleve(Cardinal AMetaMatiere, Cardinal AEleve) {
  return SelectionPar(
      IndexMetaMatiereEleve, [AEleve](Cardinal, const auto& AContenu) { return AContenu.NumeroEleve == AEleve; },
      &TypeRelationMetaMatiereEleve::NumeroMetaMatiere, AMetaMatiere);
}

}  // namespace ql
