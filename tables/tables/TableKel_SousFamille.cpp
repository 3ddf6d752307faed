#include "tables/tables/TableKel_SousFamille.h"

#include "tables/tables/TableKel_Famille.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiSousFamille_Base::TXiSousFamille_Base(TXiFamille* AFamilles) : FFamilles(AFamilles) {
  IndexFamilleNom = DeclarerIndex(true, {u"NumeroFamille", u"Nom"});
}

void TXiSousFamille_Base::DeclarerReferences() {
  TXiClientServeur<TypeSousFamille>::DeclarerReferences();
  DeclarerReference(u"NumeroFamille", FFamilles, false);
}

std::vector<Cardinal> TXiSousFamille::ListeParFamille(Cardinal AFamille) {
  return ListePar(IndexFamilleNom, &TypeSousFamille::NumeroFamille, AFamille);
}

Cardinal TXiSousFamille::NumeroFamilleDeSousFamille(Cardinal ASousFamille) const {
  return Champ(*this, ASousFamille, &TypeSousFamille::NumeroFamille);
}

}  // namespace ql
