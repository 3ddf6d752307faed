#include "tables/tables/TableKel_Correspondance.h"

namespace ql {
using namespace OutilsTables;
using TCorr = TypeCorrespondance;

TXiCorrespondance_Base::TXiCorrespondance_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                               TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FGroupes(AGroupes), FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
  IndexLibelles = DeclarerIndex(true, {u"Libelle1Tym", u"Libelle2Tym", u"Genre"});
  IndexGenreIdent = DeclarerIndex(false, {u"Genre", u"IdentVER"});
}

void TXiCorrespondance_Base::DeclarerReferences() {
  TXiClientServeur<TCorr>::DeclarerReferences();
  // The target comes from the base's kinds, by identifier.
  DeclarerReferenceParGenre(TypeInfoOf<TypeCorrespondanceRessourceTym>(), true, false, u"Genre", u"IdentVER");
}

std::vector<Cardinal> TXiCorrespondance::ListeParGenreVER(TypeCorrespondanceRessourceTym AGenre, Cardinal AIdent) {
  return ListePar(IndexGenreIdent, &TCorr::Genre, AGenre, &TCorr::IdentVER, AIdent);
}

}  // namespace ql
