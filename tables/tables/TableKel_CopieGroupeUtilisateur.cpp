#include "tables/tables/TableKel_CopieGroupeUtilisateur.h"

namespace ql {
using namespace OutilsTables;

TXiCopieGroupeUtilisateur_Base::TXiCopieGroupeUtilisateur_Base() {
  IndexNom = DeclarerIndex(false, {u"Nom"});
  IndexOriginal = DeclarerIndexFiltreMethode(
      {u"NumeroOriginal"}, Delegate<TypeModeIndexation(const TypeCopieGroupeUtilisateur&)>(
                               this, &TXiCopieGroupeUtilisateur_Base::FiltreNumeroOriginal));
}

TypeModeIndexation TXiCopieGroupeUtilisateur::FiltreNumeroOriginal(const TypeCopieGroupeUtilisateur& AContenu) {
  return AContenu.NumeroOriginal == 0 ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

Cardinal TXiCopieGroupeUtilisateur::ChercherParOriginal(Cardinal AOriginal) {
  return ChercherPar(IndexOriginal, &TypeCopieGroupeUtilisateur::NumeroOriginal, AOriginal);
}

}  // namespace ql
