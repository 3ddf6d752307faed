#include "tables/tables/TableKel_RelationProfesseurProfesseurGEP.h"

#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_ProfesseurGEP.h"

namespace ql {
using namespace OutilsTables;
using TRPPG = TypeRelationProfesseurProfesseurGEP;

TXiRelationProfesseurProfesseurGEP_Base::TXiRelationProfesseurProfesseurGEP_Base(TXiProfesseur* AProfesseurs,
                                                                                 TXiProfesseurGEP* AProfesseursGEP)
    : FProfesseurs(AProfesseurs), FProfesseursGEP(AProfesseursGEP) {
  IndexProfesseurGEP = DeclarerIndex(false, {u"NumeroProfesseurGEP"});
  IndexProfesseurProfesseurGEP = DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroProfesseurGEP"});
}

void TXiRelationProfesseurProfesseurGEP_Base::DeclarerReferences() {
  TXiClientServeur<TRPPG>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReference(u"NumeroProfesseurGEP", FProfesseursGEP, true);
}

std::vector<Cardinal> TXiRelationProfesseurProfesseurGEP::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseurProfesseurGEP, &TRPPG::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiRelationProfesseurProfesseurGEP::ListeParProfesseurGEP(Cardinal AProfesseurGEP) {
  return ListePar(IndexProfesseurGEP, &TRPPG::NumeroProfesseurGEP, AProfesseurGEP);
}

}  // namespace ql
