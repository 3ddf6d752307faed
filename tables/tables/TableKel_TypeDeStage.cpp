#include "tables/tables/TableKel_TypeDeStage.h"

namespace ql {
using namespace OutilsTables;
using TTDS = TypeTypeDeStage;

TXiTypeDeStage_Base::TXiTypeDeStage_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TTDS&)>(this, &TXiTypeDeStage_Base::FiltrePredefini));
}

TypeModeIndexation TXiTypeDeStage::FiltrePredefini(const TTDS& AContenu) {
  return AContenu.OrigineCreation != TypeOrigineCreationTypeDeStage::OCTDS_Utilisateur
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

void TXiTypeDeStage::AjouterTypePredefini(Cardinal ANumero) {
  TypeEnsembleCardinal numeros = EtatPropre().NumerosTypesPredefinis;
  numeros.Ajouter(ANumero);
  ModifierEtat(&TypeEtatTypeDeStage::NumerosTypesPredefinis, numeros);
}

Cardinal TXiTypeDeStage::ChercherParLibelle(const String& ALibelle, bool ASansCasseNiAccents) {
  if (ASansCasseNiAccents) return ChercherParTexteTolerant(IndexLibelle, &TTDS::Libelle, ALibelle);
  return ChercherPar(IndexLibelle, &TTDS::Libelle, ALibelle);
}

Cardinal TXiTypeDeStage::ChercherParOrigineCreation(TypeOrigineCreationTypeDeStage AOrigine) {
  if (AOrigine == TypeOrigineCreationTypeDeStage::OCTDS_Utilisateur) return 0;
  return ChercherPar(IndexOrigine, &TTDS::OrigineCreation, AOrigine);
}

TypeOrigineCreationTypeDeStage TXiTypeDeStage::OrigineCreationDepuisLibelle(StringView ALibelle) {
  using O = TypeOrigineCreationTypeDeStage;
  const String libelle = Trim(ALibelle);
  if (AnsiSameText(libelle, TableKel_TypeDeStage::RS_DomaineProfessionnel)) return O::OCTDS_Pre_DomaineProfessionnel;
  if (AnsiSameText(libelle, TableKel_TypeDeStage::RS_Ouvrier)) return O::OCTDS_Pre_Ouvrier;
  if (AnsiSameText(libelle, TableKel_TypeDeStage::RS_EnEntreprise)) return O::OCTDS_Pre_EnEntreprise;
  return O::OCTDS_Utilisateur;
}

}  // namespace ql
