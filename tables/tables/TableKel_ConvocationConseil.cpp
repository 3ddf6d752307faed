#include "tables/tables/TableKel_ConvocationConseil.h"

#include "tables/tables/TableKel_ConseilDeClasse.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TCVC = TypeConvocationConseil;

TXiConvocationConseil_Base::TXiConvocationConseil_Base(TXiConseilDeClasse* AConseils, TXiEleve* AEleves,
                                                       TXiPersonnel* APersonnels, TXiResponsable* AResponsables)
    : FConseils(AConseils), FEleves(AEleves), FPersonnels(APersonnels), FResponsables(AResponsables) {
  IndexConvoqueConseil = DeclarerIndex(true, {u"GenreConvoque", u"NumeroConvoque", u"NumeroConseil"});
  IndexConseilGenre = DeclarerIndexFiltreMethode(
      {u"NumeroConseil", u"GenreConvoque"},
      Delegate<TypeModeIndexation(const TCVC&)>(this, &TXiConvocationConseil_Base::FiltreIndexConseil));
}

void TXiConvocationConseil_Base::DeclarerReferences() {
  TXiClientServeur<TCVC>::DeclarerReferences();
  DeclarerReference(u"NumeroConseil", FConseils, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreConvocationConseil>(), false, false, u"GenreConvoque",
                            u"NumeroConvoque");
}

TypeModeIndexation TXiConvocationConseil::FiltreIndexConseil(const TCVC& AContenu) {
  return AContenu.GenreConvoque == TypeGenreConvocationConseil::GCC_President ? TypeModeIndexation::modeUnique
                                                                              : TypeModeIndexation::modeNonUnique;
}

Cardinal TXiConvocationConseil::ChercherParGenreConvoqueConvoqueConseil(TypeGenreConvocationConseil AGenre,
                                                                        Cardinal AConvoque, Cardinal AConseil) {
  return ChercherPar(IndexConvoqueConseil, &TCVC::GenreConvoque, AGenre, &TCVC::NumeroConvoque, AConvoque,
                     &TCVC::NumeroConseil, AConseil);
}

bool TXiConvocationConseil::ChercherParGenreConvoqueConvoqueConseilBis(TypeGenreConvocationConseil AGenre,
                                                                       Cardinal AConvoque, Cardinal AConseil,
                                                                       Cardinal& ANumero) {
  ANumero = ChercherParGenreConvoqueConvoqueConseil(AGenre, AConvoque, AConseil);
  return ANumero != 0;
}

std::vector<Cardinal> TXiConvocationConseil::ListeParConseil(Cardinal AConseil) {
  return ListePar(IndexConseilGenre, &TCVC::NumeroConseil, AConseil);
}

std::vector<Cardinal> TXiConvocationConseil::ListeParConseilGenreConvoque(Cardinal AConseil,
                                                                          TypeGenreConvocationConseil AGenre) {
  return ListePar(IndexConseilGenre, &TCVC::NumeroConseil, AConseil, &TCVC::GenreConvoque, AGenre);
}

std::vector<Cardinal> TXiConvocationConseil::ListeParGenreConvoqueConvoque(Cardinal AConvoque,
                                                                           TypeGenreConvocationConseil AGenre) {
  return ListePar(IndexConvoqueConseil, &TCVC::GenreConvoque, AGenre, &TCVC::NumeroConvoque, AConvoque);
}

std::vector<Cardinal> TXiConvocationConseil::SelectionParGenreConvoqueConvoque(Cardinal ASession, Cardinal AConvoque,
                                                                               TypeGenreConvocationConseil AGenre) {
  return SelectionPar(
      IndexConvoqueConseil,
      [&](Cardinal, const TCVC& AContenu) {
        const TypeConseilDeClasse* conseil = ContenuSiExiste(*FConseils, AContenu.NumeroConseil);
        return conseil && conseil->NumeroSession == ASession;
      },
      &TCVC::GenreConvoque, AGenre, &TCVC::NumeroConvoque, AConvoque);
}

}  // namespace ql
