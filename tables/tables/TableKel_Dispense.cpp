#include "tables/tables/TableKel_Dispense.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Matiere.h"

namespace ql {
using namespace OutilsTables;

TXiDispense_Base::TXiDispense_Base(TXiEleve* AEleves, TXiMatiere* AMatieres) : FEleves(AEleves), FMatieres(AMatieres) {
  IndexEleve = DeclarerIndex(true, {u"NumeroEleve", u"NumeroMatiere", u"DateDebut", u"DateFin"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiDispense_Base::DeclarerReferences() {
  TXiClientServeur<TypeDispense>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
}

std::vector<Cardinal> TXiDispense::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleve, &TypeDispense::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiDispense::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TypeDispense::NumeroMatiere, AMatiere);
}

}  // namespace ql
