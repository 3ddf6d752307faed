#include "tables/tables/TableKel_CoordonneesMemoire.h"

#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Ville.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base(TXiDepartement* ADepartements, TXiPays* APays, TXiVille* AVilles)
    : FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {
  IndexDepartement = DeclarerIndex(false, {u"NumeroDepartement"});
  IndexPays = DeclarerIndex(false, {u"NumeroPays"});
  IndexVille = DeclarerIndex(false, {u"NumeroVille"});
}

void TXiCoordonneesMemoire_Base::DeclarerReferences() {
  TXiClientServeur<TypeCoordonnees>::DeclarerReferences();
  DeclarerReference(u"NumeroDepartement", FDepartements, true);
  DeclarerReference(u"NumeroPays", FPays, true);
  DeclarerReference(u"NumeroVille", FVilles, true);
}

std::vector<Cardinal> TXiCoordonneesMemoire::ListeParPays(Cardinal APays) {
  return ListePar(IndexPays, &TypeCoordonnees::NumeroPays, APays);
}

std::vector<Cardinal> TXiCoordonneesMemoire::ListeParVille(Cardinal AVille) {
  return ListePar(IndexVille, &TypeCoordonnees::NumeroVille, AVille);
}

}  // namespace ql
