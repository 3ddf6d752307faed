#include "tables/tables/TableKel_Mention.h"

#include <iterator>

#include "platform/rtl/SysUtils.h"

namespace ql {
using namespace OutilsTables;

namespace TableKel_Mention {
namespace {
constexpr StringView LibellesPredefinis[] = {u"Félicitations", u"Encouragements", u"Avertissement de travail",
                                             u"Avertissement de conduite"};
}  // namespace
}  // namespace TableKel_Mention

TXiMention_Base::TXiMention_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeMention&)>(this, &TXiMention_Base::FiltreOrigineCreation));
}

void TXiMention::InitialiserArticle(TypeMention& AContenu) {
  TXiMention_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationMention::OCMent_Utilisateur;
}

TypeModeIndexation TXiMention::FiltreOrigineCreation(const TypeMention& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 4);
}

Cardinal TXiMention::ChercherParOrigineCreation(TypeOrigineCreationMention AOrigine) {
  if (FiltreOriginePredefinie(AOrigine, 4) != TypeModeIndexation::modeUnique) return 0;
  return ChercherPar(IndexOrigine, &TypeMention::OrigineCreation, AOrigine);
}

TypeOrigineCreationMention TXiMention::OrigineCreationDepuisLibelle(StringView ALibelle) {
  const auto& libelles = TableKel_Mention::LibellesPredefinis;
  for (std::size_t i = 0; i < std::size(libelles); ++i)
    if (AnsiSameText(ALibelle, libelles[i])) return TypeOrigineCreationMention(i + 1);
  return TypeOrigineCreationMention::OCMent_Utilisateur;
}

}  // namespace ql
