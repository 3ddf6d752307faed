#include "tables/tables/TableKel_NaturePunition.h"

#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TNP = TypeNaturePunition;
using OCNP = TypeOrigineCreationNaturePunition;

TXiNaturePunition_Base::TXiNaturePunition_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexGenreLibelle = DeclarerIndex(true, {u"GenrePunition", u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TNP&)>(this, &TXiNaturePunition_Base::FiltreOrigineCreation));
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiNaturePunition_Base::DeclarerReferences() {
  TXiClientServeur<TNP>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiNaturePunition_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TNP::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiNaturePunition_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TNP::NumeroSMSType, ASMSType);
}

void TXiNaturePunition::InitialiserArticle(TNP& AContenu) {
  TXiNaturePunition_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OCNP::OCNP_Utilisateur;
  AContenu.GenrePunition = TypeGenrePunition::GP_Autre;
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroSMSType = 0;
}

TypeModeIndexation TXiNaturePunition::FiltreOrigineCreation(const TNP& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 4);
}

bool TXiNaturePunition::EstNatureUtilisateur(Cardinal ANumero) const {
  const TNP* nature = ContenuSiExiste(*this, ANumero);
  return nature && nature->OrigineCreation == OCNP::OCNP_Utilisateur;
}

Cardinal TXiNaturePunition::ChercherParOrigineCreation(TypeOrigineCreationNaturePunition AOrigine) {
  if (AOrigine == OCNP::OCNP_Utilisateur) return 0;
  return ChercherPar(IndexOrigine, &TNP::OrigineCreation, AOrigine);
}

TypeOrigineCreationNaturePunition TXiNaturePunition::OrigineCreationDepuisLibelle(StringView ALibelle) {
  static const StringView Libelles[] = {u"Exclusion de cours", u"Retenue", u"TIG", u"Devoir supplémentaires"};
  for (std::size_t i = 0; i < std::size(Libelles); ++i)
    if (AnsiSameText(ALibelle, Libelles[i])) return OCNP(i + 1);
  return OCNP::OCNP_Utilisateur;
}

}  // namespace ql
