#include "tables/tables/TableKel_AnneePrecedente.h"

namespace ql {
using namespace OutilsTables;
using TAnP = TypeAnneePrecedente;

TXiAnneePrecedente_Base::TXiAnneePrecedente_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

std::vector<Cardinal> TXiAnneePrecedente::ListeOrdonnee() {
  std::vector<Cardinal> annees;
  TypeParcoursIndexT<TAnP> parcours;
  IndexLibelle->DebuterParcours(parcours);
  while (IndexLibelle->ParcoursSuivant(parcours)) annees.push_back(parcours.FNumero);
  return annees;
}

}  // namespace ql
