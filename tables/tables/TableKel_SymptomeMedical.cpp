#include "tables/tables/TableKel_SymptomeMedical.h"

#include <iterator>

#include "platform/rtl/SysUtils.h"

namespace ql {
using namespace OutilsTables;

namespace TableKel_SymptomeMedical {
namespace {
constexpr StringView LibellesPredefinis[] = {u"Brûlure", u"Coupure",        u"Fièvre",      u"Foulure",
                                             u"Maux de tête", u"Maux de ventre", u"Membre cassé"};
constexpr Integer NombrePredefinis = Integer(std::size(LibellesPredefinis));
}  // namespace
}  // namespace TableKel_SymptomeMedical

TXiSymptomeMedical_Base::TXiSymptomeMedical_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TypeSymptomeMedical&)>(this, &TXiSymptomeMedical_Base::FiltreOrigineCreation));
}

TypeModeIndexation TXiSymptomeMedical::FiltreOrigineCreation(const TypeSymptomeMedical& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, TableKel_SymptomeMedical::NombrePredefinis);
}

bool TXiSymptomeMedical::EstSymptomeUtilisateur(Cardinal ANumero) const {
  const TypeSymptomeMedical* s = ContenuSiExiste(*this, ANumero);
  return s && s->OrigineCreation == TypeOrigineCreationSymptomeMedical::OCSM_Utilisateur;
}

Cardinal TXiSymptomeMedical::ChercherParOrigineCreation(TypeOrigineCreationSymptomeMedical AOrigine) {
  if (FiltreOriginePredefinie(AOrigine, TableKel_SymptomeMedical::NombrePredefinis) != TypeModeIndexation::modeUnique)
    return 0;
  return ChercherPar(IndexOrigine, &TypeSymptomeMedical::OrigineCreation, AOrigine);
}

TypeOrigineCreationSymptomeMedical TXiSymptomeMedical::OrigineCreationDepuisLibelle(StringView ALibelle) {
  const auto& libelles = TableKel_SymptomeMedical::LibellesPredefinis;
  for (std::size_t i = 0; i < std::size(libelles); ++i)
    if (AnsiSameText(ALibelle, libelles[i])) return TypeOrigineCreationSymptomeMedical(i + 1);
  return TypeOrigineCreationSymptomeMedical::OCSM_Utilisateur;
}

}  // namespace ql
