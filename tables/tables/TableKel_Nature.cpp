#include "tables/tables/TableKel_Nature.h"

#include <iterator>

#include "platform/rtl/SysUtils.h"

namespace ql {
using namespace OutilsTables;

namespace TableKel_Nature {
namespace {
constexpr StringView LibellesPredefinis[] = {u"Apprentissage", u"Passage", u"Redoublement", u"Réorientation",
                                             u"Vie active"};
}  // namespace
}  // namespace TableKel_Nature

TXiNature_Base::TXiNature_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeNature&)>(this, &TXiNature_Base::FiltreOrigineCreation));
}

void TXiNature::InitialiserArticle(TypeNature& AContenu) {
  TXiNature_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
}

TypeModeIndexation TXiNature::FiltreOrigineCreation(const TypeNature& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 5);
}

bool TXiNature::EstNatureUtilisateur(Cardinal ANumero) const {
  const TypeNature* n = ContenuSiExiste(*this, ANumero);
  return n && n->OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur;
}

Cardinal TXiNature::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TypeNature::Libelle, ALibelle);
}

Cardinal TXiNature::ChercherParOrigineCreation(TypeOrigineCreationNature AOrigine) {
  TypeNature cle{};
  cle.OrigineCreation = AOrigine;
  if (FiltreOrigineCreation(cle) != TypeModeIndexation::modeUnique) return 0;
  return ChercherPar(IndexOrigine, &TypeNature::OrigineCreation, AOrigine);
}

TypeOrigineCreationNature TXiNature::OrigineCreationDepuisLibelle(StringView ALibelle) {
  const String libelle = Trim(ALibelle);
  const auto& libelles = TableKel_Nature::LibellesPredefinis;
  for (std::size_t i = 0; i < std::size(libelles); ++i)
    if (AnsiSameText(libelle, libelles[i])) return TypeOrigineCreationNature(i + 1);
  return TypeOrigineCreationNature::OCN_Utilisateur;
}

}  // namespace ql
