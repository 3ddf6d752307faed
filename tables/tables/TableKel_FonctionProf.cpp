#include "tables/tables/TableKel_FonctionProf.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiFonctionProf_Base::TXiFonctionProf_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode({u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeFonctionProf&)>(
                                                                      this, &TXiFonctionProf_Base::FiltreOrigineCreation));
}

void TXiFonctionProf::AfterConstruction() {
  TXiFonctionProf_Base::AfterConstruction();
  FFonctionsPredefinies = Construire<TEnsembleNumerosArticles>(this);
}

TypeModeIndexation TXiFonctionProf::FiltreOrigineCreation(const TypeFonctionProf& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 6);
}

Cardinal TXiFonctionProf::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TypeFonctionProf::Libelle, ALibelle);
}

Cardinal TXiFonctionProf::ChercherParOrigineCreation(TypeOrigineCreationFonctionProf AOrigine) {
  return ChercherPar(IndexOrigine, &TypeFonctionProf::OrigineCreation, AOrigine);
}

}  // namespace ql
