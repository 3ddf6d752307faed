#include "tables/tables/TableKel_Disponibilite.h"

#include <algorithm>

namespace ql {
using namespace OutilsTables;
using TD = TypeDisponibilite;

TXiDisponibilite_Base::TXiDisponibilite_Base(TXiClasse* AClasses, TXiCours* ACours, TXiProfesseur* AProfesseurs,
                                             TXiSalle* ASalles)
    : FClasses(AClasses), FCours(ACours), FProfesseurs(AProfesseurs), FSalles(ASalles) {
  IndexArticleGenreDisponibilite = DeclarerIndex(false, {u"GenreArticle", u"NumeroArticle", u"GenreDisponibilite"});
}

void TXiDisponibilite_Base::DeclarerReferences() {
  TXiClientServeur<TD>::DeclarerReferences();
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreArticleDispo>(), false, false, u"GenreArticle", u"NumeroArticle");
}

std::vector<Cardinal> TXiDisponibilite::ListeParGenreArticleArticle(Cardinal AArticle, TypeGenreArticleDispo AGenre) {
  return ListePar(IndexArticleGenreDisponibilite, &TD::GenreArticle, AGenre, &TD::NumeroArticle, AArticle);
}

std::vector<Cardinal> TXiDisponibilite::SelectionParGenreArticleArticle(Cardinal AArticle, TypeGenreArticleDispo AGenre,
                                                                        const TypeDomaine& ADomaine) {
  return SelectionPar(
      IndexArticleGenreDisponibilite,
      [&](Cardinal, const TD& AContenu) { return DomainesSeRencontrent(AContenu.DomaineDisponibilite, ADomaine); },
      &TD::GenreArticle, AGenre, &TD::NumeroArticle, AArticle);
}

std::vector<Cardinal> TXiDisponibilite::SelectionParGenreArticleArticleGenreDisponibilite(
    Cardinal AArticle, TypeGenreArticleDispo AGenre, TypeGenreDisponibilite AGenreDisponibilite,
    const TypeDomaine& ADomaine) {
  return SelectionPar(
      IndexArticleGenreDisponibilite,
      [&](Cardinal, const TD& AContenu) { return DomainesSeRencontrent(AContenu.DomaineDisponibilite, ADomaine); },
      &TD::GenreArticle, AGenre, &TD::NumeroArticle, AArticle, &TD::GenreDisponibilite, AGenreDisponibilite);
}

TypeTamponCellules AllouerTampon(std::size_t ATaille) { return TypeTamponCellules(ATaille, 0); }

void LibererTampon(TypeTamponCellules& ATampon) { TypeTamponCellules().swap(ATampon); }

void EffacerTampon(std::size_t ADecalage, std::size_t ANombre, TypeTamponCellules& ATampon) {
  if (ATampon.empty()) return;
  if (ADecalage > ATampon.size() || ANombre > ATampon.size() - ADecalage) throw ERangeError(SValeurHorsLimites);
  std::fill_n(ATampon.begin() + std::ptrdiff_t(ADecalage), ANombre, Byte(0));
}

}  // namespace ql
