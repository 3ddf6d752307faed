#include "tables/tables/TableKel_BasesProfesseurs.h"

#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TBP = TypeBasesProfesseurs;

TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  IndexProfesseurGeneration =
      DeclarerIndex(true, {u"NumeroProfesseur", u"NoGeneration", u"InfosRecuperees[ExportBaseProfesseur].Date"});
  IndexProfesseurImport = DeclarerIndex(false, {u"NumeroProfesseur", u"!InfosRecuperees[ImportBaseProfesseur].Date"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiBasesProfesseurs_Base::DeclarerReferences() {
  TXiClientServeur<TBP>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
}

std::vector<Cardinal> TXiBasesProfesseurs::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TBP::NumeroProfesseur, AProfesseur);
}

}  // namespace ql
