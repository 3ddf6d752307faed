#include "tables/tables/TableKel_SecteurDActivite.h"

#include <iterator>

#include "platform/rtl/SysUtils.h"

namespace ql {
using namespace OutilsTables;

namespace TableKel_SecteurDActivite {
namespace {
constexpr StringView LibellesPredefinis[] = {u"Ens. agricole", u"Ens. général", u"Ens. techn. hôtelier",
                                             u"Ens. techn. industriel", u"Ens. techn. tertiaire"};
}  // namespace
}  // namespace TableKel_SecteurDActivite

TXiSecteurDActivite_Base::TXiSecteurDActivite_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
  IndexOrigine =
      DeclarerIndexFiltreMethode({u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeSecteurDActivite&)>(
                                                           this, &TXiSecteurDActivite_Base::FiltreOrigineCreation));
}

TypeModeIndexation TXiSecteurDActivite::FiltreOrigineCreation(const TypeSecteurDActivite& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 5);
}

Cardinal TXiSecteurDActivite::ChercherParOrigineCreation(TypeOrigineCreationSecteurDActivite AOrigine) {
  if (FiltreOrigineCreation(Cle<TypeSecteurDActivite>(&TypeSecteurDActivite::OrigineCreation, AOrigine)) !=
      TypeModeIndexation::modeUnique)
    return 0;
  return ChercherPar(IndexOrigine, &TypeSecteurDActivite::OrigineCreation, AOrigine);
}

TypeOrigineCreationSecteurDActivite TXiSecteurDActivite::OrigineCreationDepuisLibelle(StringView ALibelle) {
  const String libelle = Trim(ALibelle);
  const auto& libelles = TableKel_SecteurDActivite::LibellesPredefinis;
  for (std::size_t i = 0; i < std::size(libelles); ++i)
    if (AnsiSameText(libelle, libelles[i])) return TypeOrigineCreationSecteurDActivite(i + 1);
  return TypeOrigineCreationSecteurDActivite::OCSDA_Utilisateur;
}

}  // namespace ql
