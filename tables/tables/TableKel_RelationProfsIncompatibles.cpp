#include "tables/tables/TableKel_RelationProfsIncompatibles.h"

#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TRPI = TypeRelationProfsIncompatibles;

TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base(TXiProfesseur* AProfesseurs)
    : FProfesseurs(AProfesseurs) {
  IndexProf1Prof2 = DeclarerIndex(true, {u"NumeroProf1", u"NumeroProf2"});
  IndexProf2Prof1 = DeclarerIndex(false, {u"NumeroProf2", u"NumeroProf1"});
}

void TXiRelationProfsIncompatibles_Base::DeclarerReferences() {
  TXiClientServeur<TRPI>::DeclarerReferences();
  DeclarerReference(u"NumeroProf1", FProfesseurs, false);
  DeclarerReference(u"NumeroProf2", FProfesseurs, false);
}

void TXiRelationProfsIncompatibles_Base::ApresChargement() {
  TXiClientServeur<TRPI>::ApresChargement();
  const Cardinal vide = FProfesseurs->NumeroProfesseurVide();
  if (vide == 0) return;
  InterdireValeur(u"NumeroProf1", vide);
  InterdireValeur(u"NumeroProf2", vide);
}

std::vector<Cardinal> TXiRelationProfsIncompatibles::ListeParProf1(Cardinal AProf) {
  return ListePar(IndexProf1Prof2, &TRPI::NumeroProf1, AProf);
}

std::vector<Cardinal> TXiRelationProfsIncompatibles::ListeParProf2(Cardinal AProf) {
  return ListePar(IndexProf2Prof1, &TRPI::NumeroProf2, AProf);
}

std::vector<Cardinal> TXiRelationProfsIncompatibles::ListeParProf(Cardinal AProf) {
  std::vector<Cardinal> numeros = ListeParProf1(AProf);
  const std::vector<Cardinal> seconds = ListeParProf2(AProf);
  numeros.insert(numeros.end(), seconds.begin(), seconds.end());
  return numeros;
}

}  // namespace ql
