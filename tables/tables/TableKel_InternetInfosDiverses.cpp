#include "tables/tables/TableKel_InternetInfosDiverses.h"

#include "tables/tables/TableKel_InternetCategorie.h"
#include "tables/tables/TableKel_InternetEnumere.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TIID = TypeInternetInfosDiverses;

TXiInternetInfosDiverses_Base::TXiInternetInfosDiverses_Base(TXiInternetCategorie* ACategories,
                                                             TXiInternetEnumere* AEnumeres, TXiPersonnel* APersonnels,
                                                             TXiProfesseur* AProfesseurs)
    : FCategories(ACategories), FEnumeres(AEnumeres), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
  IndexEnumere = DeclarerIndex(false, {u"NumeroEnumere"});
  IndexTitre = DeclarerIndex(true, {u"Titre"});
  IndexPublication = DeclarerIndex(false, {u"DateDePublicationDebut", u"DateDePublicationFin"});
  IndexCategorie = DeclarerIndex(false, {u"NumeroCategorie"});
  IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiInternetInfosDiverses_Base::DeclarerReferences() {
  TXiClientServeur<TIID>::DeclarerReferences();
  DeclarerReference(u"NumeroCategorie", FCategories, false);
  DeclarerReference(u"NumeroEnumere", FEnumeres, true);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividu>(), false, true, u"GenreIndividu", u"NumeroIndividu");
}

std::vector<Cardinal> TXiInternetInfosDiverses::ListeParCategorie(Cardinal ACategorie) {
  return ListePar(IndexCategorie, &TIID::NumeroCategorie, ACategorie);
}

std::vector<Cardinal> TXiInternetInfosDiverses::ListeParEnumere(Cardinal AEnumere) {
  return ListePar(IndexEnumere, &TIID::NumeroEnumere, AEnumere);
}

std::vector<Cardinal> TXiInternetInfosDiverses::ListeParGenreIndividuIndividu(Cardinal AIndividu,
                                                                             TypeGenreIndividu AGenre) {
  return ListePar(IndexIndividu, &TIID::GenreIndividu, AGenre, &TIID::NumeroIndividu, AIndividu);
}

}  // namespace ql
