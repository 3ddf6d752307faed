#include "tables/tables/TableKel_RelationProfNiveau.h"

#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TRPN = TypeRelationProfNiveau;

TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base(TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs)
    : FNiveaux(ANiveaux), FProfesseurs(AProfesseurs) {
  IndexProfNiveau = DeclarerIndex(true, {u"NumeroProf", u"NumeroNiveau"});
  IndexNiveauOrdreProf = DeclarerIndex(false, {u"NumeroNiveau", u"Ordre", u"NumeroProf"});
  IndexProfOrdreNiveau = DeclarerIndex(false, {u"NumeroProf", u"Ordre", u"NumeroNiveau"});
}

void TXiRelationProfNiveau_Base::DeclarerReferences() {
  TXiClientServeur<TRPN>::DeclarerReferences();
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReference(u"NumeroProf", FProfesseurs, false);
}

void TXiRelationProfNiveau_Base::ApresChargement() {
  TXiClientServeur<TRPN>::ApresChargement();
  if (const Cardinal vide = FProfesseurs->NumeroProfesseurVide()) InterdireValeur(u"NumeroProf", vide);
}

Cardinal TXiRelationProfNiveau::ChercherParProfNiveau(Cardinal AProf, Cardinal ANiveau) {
  return ChercherPar(IndexProfNiveau, &TRPN::NumeroProf, AProf, &TRPN::NumeroNiveau, ANiveau);
}

std::vector<Cardinal> TXiRelationProfNiveau::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveauOrdreProf, &TRPN::NumeroNiveau, ANiveau);
}

std::vector<Cardinal> TXiRelationProfNiveau::ListeParProf(Cardinal AProf) {
  return ListePar(IndexProfOrdreNiveau, &TRPN::NumeroProf, AProf);
}

}  // namespace ql
