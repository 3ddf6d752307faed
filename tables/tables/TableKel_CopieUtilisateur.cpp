#include "tables/tables/TableKel_CopieUtilisateur.h"

namespace ql {
using namespace OutilsTables;

TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* ACopiesGroupe)
    : FCopiesGroupe(ACopiesGroupe) {
  IndexNom = DeclarerIndex(false, {u"Nom"});
  IndexOriginal = DeclarerIndexFiltreMethode(
      {u"NumeroOriginal"},
      Delegate<TypeModeIndexation(const TypeCopieUtilisateur&)>(this, &TXiCopieUtilisateur_Base::FiltreNumeroOriginal));
  IndexCopieGroupe = DeclarerIndex(false, {u"NumeroCopieGroupe"});
}

void TXiCopieUtilisateur_Base::DeclarerReferences() {
  TXiClientServeur<TypeCopieUtilisateur>::DeclarerReferences();
  DeclarerReference(u"NumeroCopieGroupe", FCopiesGroupe, true);
}

TypeModeIndexation TXiCopieUtilisateur::FiltreNumeroOriginal(const TypeCopieUtilisateur& AContenu) {
  return AContenu.NumeroOriginal == 0 ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

Cardinal TXiCopieUtilisateur::ChercherParOriginal(Cardinal AOriginal) {
  return ChercherPar(IndexOriginal, &TypeCopieUtilisateur::NumeroOriginal, AOriginal);
}

std::vector<Cardinal> TXiCopieUtilisateur::ListeParCopieGroupe(Cardinal ACopieGroupe) {
  return ListePar(IndexCopieGroupe, &TypeCopieUtilisateur::NumeroCopieGroupe, ACopieGroupe);
}

}  // namespace ql
