#include "tables/TableKel_LibelleCours.h"

namespace ql {
using namespace OutilsTables;
using OLC = TypeOrigineCreationLibelleCours;

TXiLibelleCours_Base::TXiLibelleCours_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode({u"OrigineCreation"},
                                            Delegate<TypeModeIndexation(const TypeLibelleCours&)>(
                                                this, &TXiLibelleCours_Base::FiltreOrigineCreation));
}

void TXiLibelleCours::InitialiserArticle(TypeLibelleCours& AContenu) {
  TXiLibelleCours_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OLC::OCLC_Utilisateur;
}

TypeModeIndexation TXiLibelleCours::FiltreOrigineCreation(const TypeLibelleCours& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(OLC::OCLC_Pre_TP));
}

bool TXiLibelleCours::EstPredefini(Cardinal ANumero) const {
  return Champ(*this, ANumero, &TypeLibelleCours::OrigineCreation) != OLC::OCLC_Utilisateur;
}

}  // namespace ql
