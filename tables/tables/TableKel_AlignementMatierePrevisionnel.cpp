#include "tables/tables/TableKel_AlignementMatierePrevisionnel.h"

#include "tables/tables/TableKel_AlignementPrevisionnel.h"
#include "tables/tables/TableKel_Matiere.h"

namespace ql {
using namespace OutilsTables;
using TAMP = TypeAlignementMatierePrevisionnel;

TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements,
                                                                             TXiMatiere* AMatieres)
    : FAlignements(AAlignements), FMatieres(AMatieres) {
  IndexMatiereAlignement = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroAlignementPrev"});
  IndexAlignementMatiere = DeclarerIndex(false, {u"NumeroAlignementPrev", u"NumeroMatiere"});
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TAMP>::DeclarerReferences();
  DeclarerReference(u"NumeroAlignementPrev", FAlignements, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
}

void TXiAlignementMatierePrevisionnel_Base::ApresChargement() {
  TXiClientServeur<TAMP>::ApresChargement();
  if (const Cardinal vide = FMatieres->NumeroMatiereVide()) InterdireValeur(u"NumeroMatiere", vide);
}

std::vector<Cardinal> TXiAlignementMatierePrevisionnel::ListeParAlignementPrev(Cardinal AAlignement) {
  return ListePar(IndexAlignementMatiere, &TAMP::NumeroAlignementPrev, AAlignement);
}

std::vector<Cardinal> TXiAlignementMatierePrevisionnel::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiereAlignement, &TAMP::NumeroMatiere, AMatiere);
}

Cardinal TXiAlignementMatierePrevisionnel::LireParMatiereAlignementPrev(Cardinal AMatiere, Cardinal AAlignement) {
  return ChercherPar(IndexMatiereAlignement, &TAMP::NumeroMatiere, AMatiere, &TAMP::NumeroAlignementPrev, AAlignement);
}

}  // namespace ql
