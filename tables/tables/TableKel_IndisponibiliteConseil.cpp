#include "tables/tables/TableKel_IndisponibiliteConseil.h"

#include "tables/tables/TableKel_ConseilDeClasse.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TIC = TypeIndisponibiliteConseil;

TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base(TXiConseilDeClasse* AConseils) : FConseils(AConseils) {
  IndexConseilPlaceFin = DeclarerIndex(false, {u"NumeroConseil", u"PlaceFin"});
}

void TXiIndisponibiliteConseil_Base::DeclarerReferences() {
  TXiClientServeur<TIC>::DeclarerReferences();
  DeclarerReference(u"NumeroConseil", FConseils, false);
}

std::vector<Cardinal> TXiIndisponibiliteConseil::ListeParConseil(Cardinal AConseil) {
  return ListePar(IndexConseilPlaceFin, &TIC::NumeroConseil, AConseil);
}

std::vector<Cardinal> TXiIndisponibiliteConseil::ListeParCoursDuConseil(Cardinal ACours) {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ListeNumerosArticles()) {
    const TIC* indisponibilite = ContenuSiExiste(*this, n);
    // A missing council holds no course, not course 0.
    if (indisponibilite && FConseils->ArticleExiste(indisponibilite->NumeroConseil) &&
        FConseils->NumeroCours(indisponibilite->NumeroConseil) == ACours)
      numeros.push_back(n);
  }
  return numeros;
}

}  // namespace ql
