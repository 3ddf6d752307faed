#include "tables/tables/TableKel_AlignementPrevisionnel.h"

#include "tables/tables/TableKel_Matiere.h"

namespace ql {
using namespace OutilsTables;
using TAlP = TypeAlignementPrevisionnel;

TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base(TXiMatiere* AMatieres) : FMatieres(AMatieres) {
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiAlignementPrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TAlP>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
}

void TXiAlignementPrevisionnel::InitialiserArticle(TAlP& AContenu) {
  TXiAlignementPrevisionnel_Base::InitialiserArticle(AContenu);
  AContenu.Couleur = CouleurParDefaut;
}

std::vector<Cardinal> TXiAlignementPrevisionnel::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TAlP::NumeroMatiere, AMatiere);
}

}  // namespace ql
