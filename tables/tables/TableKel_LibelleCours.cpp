#include "tables/tables/TableKel_LibelleCours.h"

namespace ql {
using namespace OutilsTables;
using OLibCours = TypeOrigineCreationLibelleCours;

TXiLibelleCours_Base::TXiLibelleCours_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode({u"OrigineCreation"},
                                            Delegate<TypeModeIndexation(const TypeLibelleCours&)>(
                                                this, &TXiLibelleCours_Base::FiltreOrigineCreation));
}

void TXiLibelleCours::InitialiserArticle(TypeLibelleCours& AContenu) {
  TXiLibelleCours_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OLibCours::OCLC_Utilisateur;
}

TypeModeIndexation TXiLibelleCours::FiltreOrigineCreation(const TypeLibelleCours& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(OLibCours::OCLC_Pre_TP));
}

bool TXiLibelleCours::EstPredefini(Cardinal ANumero) const {
  return Champ(*this, ANumero, &TypeLibelleCours::OrigineCreation) != OLibCours::OCLC_Utilisateur;
}

}  // namespace ql
