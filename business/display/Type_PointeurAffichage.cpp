#include "business/display/Type_PointeurAffichage.h"

namespace ql {

namespace {

Integer ComparerAffichageAscendant(const void* A, const void* B, Integer) {
  return TXiAffichage::ComparerRangs(*static_cast<const TypeAffichage*>(A), *static_cast<const TypeAffichage*>(B));
}

Integer ComparerAffichageDescendant(const void* A, const void* B, Integer) {
  return TXiAffichage::ComparerRangs(*static_cast<const TypeAffichage*>(B), *static_cast<const TypeAffichage*>(A));
}

}  // namespace

Integer TXiAffichage::ComparerRangs(const TypeAffichage& A, const TypeAffichage& B) {
  if (const Integer r = AnsiCompareText(A.Rang1, B.Rang1)) return r;
  if (const Integer r = AnsiCompareText(A.Rang2, B.Rang2)) return r;
  return AnsiCompareText(A.Rang3, B.Rang3);
}

TXiAffichage::TXiAffichage() {
  IndexAffichage = DeclarerIndexFonction(false, TComparaisonContenus(&ComparerAffichageAscendant));
  IndexAffichageInverse = DeclarerIndexFonction(false, TComparaisonContenus(&ComparerAffichageDescendant));
  IndexNumero = DeclarerIndex(true, {u"Numero"});
}

Cardinal TXiAffichage::LireAffichageALaPosition(TIndexXi* AIndex, Integer ARang, TypeAffichage& AContenu) {
  const Cardinal n = AIndex ? AIndex->NumeroDeRang(ARang) : 0;
  if (n == 0 || !Lire(n, AContenu)) {
    AContenu = TypeAffichage{};
    return 0;
  }
  return n;
}

Cardinal TXiAffichage::LigneDuNumero(Cardinal ANumero) {
  TypeAffichage cle;
  cle.Numero = ANumero;
  return IndexNumero->ChercherPremier(cle, 1);
}

std::vector<Cardinal> TXiAffichage::NumerosDansOrdreAffichage() {
  std::vector<Cardinal> r;
  const Integer nombre = IndexAffichage->NombreElements();
  r.reserve(std::size_t(nombre));
  TypeAffichage ligne;
  for (Integer rang = 1; rang <= nombre; ++rang)
    if (LireAffichageALaPosition(IndexAffichage, rang, ligne) != 0) r.push_back(ligne.Numero);
  return r;
}

}  // namespace ql
