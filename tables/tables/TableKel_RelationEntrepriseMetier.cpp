#include "tables/tables/TableKel_RelationEntrepriseMetier.h"

#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_Metier.h"

namespace ql {
using namespace OutilsTables;
using TREM = TypeRelationEntrepriseMetier;

TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base(TXiEntreprise* AEntreprises, TXiMetier* AMetiers)
    : FEntreprises(AEntreprises), FMetiers(AMetiers) {
  IndexEntrepriseMetier = DeclarerIndex(true, {u"NumeroEntreprise", u"NumeroMetier"});
  IndexMetier = DeclarerIndex(false, {u"NumeroMetier"});
}

void TXiRelationEntrepriseMetier_Base::DeclarerReferences() {
  TXiClientServeur<TREM>::DeclarerReferences();
  DeclarerReference(u"NumeroEntreprise", FEntreprises, false);
  DeclarerReference(u"NumeroMetier", FMetiers, false);
}

std::vector<Cardinal> TXiRelationEntrepriseMetier_Base::ArticlesParEntreprise(Cardinal AEntreprise) {
  std::vector<Cardinal> metiers;
  for (Cardinal n : ListePar(IndexEntrepriseMetier, &TREM::NumeroEntreprise, AEntreprise))
    metiers.push_back(Champ(*this, n, &TREM::NumeroMetier));
  return metiers;
}

std::vector<Cardinal> TXiRelationEntrepriseMetier::ListeParEntreprise(Cardinal AEntreprise) {
  return ListePar(IndexEntrepriseMetier, &TREM::NumeroEntreprise, AEntreprise);
}

std::vector<Cardinal> TXiRelationEntrepriseMetier::ListeParMetier(Cardinal AMetier) {
  return ListePar(IndexMetier, &TREM::NumeroMetier, AMetier);
}

}  // namespace ql
