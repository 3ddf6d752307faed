#include "tables/tables/TableKel_CategorieCahierDeTexte.h"

namespace ql {
using namespace OutilsTables;
using TCatCDT = TypeCategorieCahierDeTexte;
using OCCCDT = TypeOrigineCreationCategorieCahierDeTexte;

namespace TableKel_CategorieCahierDeTexte {
// Indexed by the origin.
constexpr StringView LibellesPredefinis[] = {u"",
                                             u"Cours",
                                             u"Correction",
                                             u"Devoir sur Table",
                                             u"Interrogation orale",
                                             u"Travaux dirigés",
                                             u"Travaux pratiques"};
}  // namespace TableKel_CategorieCahierDeTexte

TXiCategorieCahierDeTexte_Base::TXiCategorieCahierDeTexte_Base() {
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TCatCDT&)>(this, &TXiCategorieCahierDeTexte_Base::FiltreOrigineCreation));
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}

void TXiCategorieCahierDeTexte::InitialiserArticle(TCatCDT& AContenu) {
  TXiCategorieCahierDeTexte_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OCCCDT::OCCCDT_Utilisateur;
}

TypeModeIndexation TXiCategorieCahierDeTexte::FiltreOrigineCreation(const TCatCDT& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(OCCCDT::OCCCDT_Pre_TP));
}

bool TXiCategorieCahierDeTexte::EstCategorieUtilisateur(Cardinal ANumero) const {
  const TCatCDT* categorie = ContenuSiExiste(*this, ANumero);
  return categorie && categorie->OrigineCreation == OCCCDT::OCCCDT_Utilisateur;
}

OCCCDT TXiCategorieCahierDeTexte::OrigineDeLibelle(StringView ATexte) {
  using TableKel_CategorieCahierDeTexte::LibellesPredefinis;
  const String texte = Trim(ATexte);
  for (Integer o = 1; o <= Integer(OCCCDT::OCCCDT_Pre_TP); ++o)
    if (AnsiSameText(texte, LibellesPredefinis[o])) return OCCCDT(o);
  return OCCCDT::OCCCDT_Utilisateur;
}

}  // namespace ql
