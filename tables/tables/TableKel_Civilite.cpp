#include "tables/tables/TableKel_Civilite.h"

namespace ql {
using namespace OutilsTables;

TXiCivilite_Base::TXiCivilite_Base() {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeCivilite&)>(this, &TXiCivilite_Base::FiltreOrigineCreation));
}

void TXiCivilite::InitialiserArticle(TypeCivilite& AContenu) {
  TXiCivilite_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationCivilite::OCC_Utilisateur;
}

TypeModeIndexation TXiCivilite::FiltreOrigineCreation(const TypeCivilite& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 4);
}

void TXiCivilite::AjouterCivilitePredefinie(Cardinal ANumero) {
  TypeEnsembleCardinal civilites = EtatPropre().CivilitesPredefinies;
  if (civilites.Ajouter(ANumero)) ModifierEtat(&TypeEtatCivilite::CivilitesPredefinies, civilites);
}

Cardinal TXiCivilite::ChercherParNom(const String& ANom) { return ChercherPar(IndexNom, &TypeCivilite::Nom, ANom); }

Cardinal TXiCivilite::ChercherParNomEx(const String& ANom, bool ATolerant) {
  return ATolerant ? ChercherParTexteTolerant(IndexNom, &TypeCivilite::Nom, ANom) : ChercherParNom(ANom);
}

Cardinal TXiCivilite::ChercherParOrigineCreation(TypeOrigineCreationCivilite AOrigine) {
  return ChercherPar(IndexOrigine, &TypeCivilite::OrigineCreation, AOrigine);
}

String TXiCivilite::NomCivilite(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeCivilite::Nom); }

bool TXiCivilite::EstCiviliteNommee(Cardinal ANumero) const {
  const TypeCivilite* civilite = ContenuSiExiste(*this, ANumero);
  return civilite && !Trim(civilite->Nom).empty();
}

TypeOrigineCreationCivilite OrigineCreationCiviliteDepuisLibelle(StringView ALibelle, Integer AOrigine) {
  using O = TypeOrigineCreationCivilite;
  const String libelle = Trim(ALibelle);
  if (AnsiSameText(libelle, u"M.")) return O::OCC_Pre_Monsieur;
  if (AnsiSameText(libelle, u"Mlle")) return O::OCC_Pre_Mademoiselle;
  if (AnsiSameText(libelle, u"Mme")) return O::OCC_Pre_Madame;
  if (AOrigine == 3 && AnsiSameText(libelle, u"M. et Mme")) return O::OCC_Pre_MonsieurMadame;
  if (AOrigine == 2 && AnsiSameText(libelle, u"M,Mme")) return O::OCC_Pre_MonsieurMadame;
  return O::OCC_Utilisateur;
}

}  // namespace ql
