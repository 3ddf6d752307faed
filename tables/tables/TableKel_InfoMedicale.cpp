#include "tables/tables/TableKel_InfoMedicale.h"

namespace ql {
using namespace OutilsTables;

namespace TableKel_InfoMedicale {
constexpr Integer NombreInfosPredefinies = 23;
}  // namespace TableKel_InfoMedicale

TXiInfoMedicale_Base::TXiInfoMedicale_Base() {
  IndexTypeLibelle = DeclarerIndex(true, {u"TypeInfo", u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TypeInfoMedicale&)>(this, &TXiInfoMedicale_Base::FiltreOrigineCreation));
}

void TXiInfoMedicale::InitialiserArticle(TypeInfoMedicale& AContenu) {
  TXiInfoMedicale_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur;
}

TypeModeIndexation TXiInfoMedicale::FiltreOrigineCreation(const TypeInfoMedicale& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, TableKel_InfoMedicale::NombreInfosPredefinies);
}

void TXiInfoMedicale::ProtegerInfoMedicale(Cardinal ANumero) {
  TypeEnsembleCardinal proteges = EtatPropre().InfosProtegees;
  if (proteges.Ajouter(ANumero)) ModifierEtat(&TypeEtatInfoMedicale::InfosProtegees, proteges);
}

Cardinal TXiInfoMedicale::ChercherParOrigineCreation(TypeOrigineCreationInfoMedicale AOrigine) {
  if (FiltreOriginePredefinie(AOrigine, TableKel_InfoMedicale::NombreInfosPredefinies) !=
      TypeModeIndexation::modeUnique)
    return 0;
  return ChercherPar(IndexOrigine, &TypeInfoMedicale::OrigineCreation, AOrigine);
}

}  // namespace ql
