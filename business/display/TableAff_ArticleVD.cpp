#include "business/display/TableAff_ArticleVD.h"

namespace ql {

TAffichageListeArticleVD::TAffichageListeArticleVD(Integer ANbTri) : FNbTri(ANbTri) {
  IndexAffichage = DeclarerIndexFonction(false, TComparaisonContenus(this, &TAffichageListeArticleVD::Comparer));
  IndexNumero = DeclarerIndex(true, {u"Numero"});
}

Integer TAffichageListeArticleVD::Comparer(const void* A, const void* B, Integer) {
  const auto& a = *static_cast<const TypeAffichageArticleVD*>(A);
  const auto& b = *static_cast<const TypeAffichageArticleVD*>(B);
  if (const Integer r = AnsiCompareText(a.Rang1, b.Rang1); r != 0 || FNbTri == 1) return r;
  if (const Integer r = AnsiCompareText(a.Rang2, b.Rang2); r != 0 || FNbTri == 2) return r;
  return AnsiCompareText(a.Rang3, b.Rang3);
}

Cardinal TAffichageListeArticleVD::LireLigne(Integer ANoLigne, TypeAffichageArticleVD& ALigne) {
  const Cardinal n = ANoLigne >= 1 ? IndexAffichage->NumeroDeRang(ANoLigne) : 0;
  if (n == 0 || !Lire(n, ALigne)) {
    ALigne = TypeAffichageArticleVD{};
    return 0;
  }
  return n;
}

Cardinal TAffichageListeArticleVD::LigneDuNumero(Cardinal ANumero) {
  TypeAffichageArticleVD cle;
  cle.Numero = ANumero;
  return IndexNumero->ChercherPremier(cle, 1);
}

}  // namespace ql
