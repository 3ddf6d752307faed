#include "tables/tables/TableKel_ContenuDeCours.h"

#include "tables/tables/TableKel_CategorieCahierDeTexte.h"

namespace ql {

TXiContenuDeCours_Base::TXiContenuDeCours_Base(TXiCategorieCahierDeTexte* ACategories) : FCategories(ACategories) {
  IndexCategorie = DeclarerIndex(false, {u"NumeroCategorie"});
}

void TXiContenuDeCours_Base::DeclarerReferences() {
  TXiClientServeur<TypeContenuDeCours>::DeclarerReferences();
  DeclarerReference(u"NumeroCategorie", FCategories, true);
}

}  // namespace ql
