#include "tables/tables/TableKel_PrefsOptim.h"

namespace ql {
using namespace OutilsTables;

TXiPrefsOptim_Base::TXiPrefsOptim_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FProfesseurs(AProfesseurs) {
  IndexGenreRessource = DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource"});
}

void TXiPrefsOptim_Base::DeclarerReferences() {
  TXiClientServeur<TypePrefsOptim>::DeclarerReferences();
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, false, u"GenreRessource", u"NumeroRessource");
}

void TXiPrefsOptim::InitialiserArticle(TypePrefsOptim& AContenu) {
  TXiPrefsOptim_Base::InitialiserArticle(AContenu);
  AContenu.Preference = TypePrefAmenagementOptim::paoAucune;
  AContenu.NbTrous = 2;
}

std::vector<Cardinal> TXiPrefsOptim::ListeParGenreRessourceRessource(Cardinal ARessource, TypeGenreRessource AGenre) {
  return ListePar(IndexGenreRessource, &TypePrefsOptim::GenreRessource, AGenre, &TypePrefsOptim::NumeroRessource,
                  ARessource);
}

}  // namespace ql
